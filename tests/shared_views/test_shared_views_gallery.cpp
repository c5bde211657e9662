// The shared exercise views on the real root window: every gallery section opens without a
// QML warning in light and dark, Turkish and Arabic; the main interactions work.
// With QUILLAVAR_GALLERY_SHOTS set to a folder, each section is also saved as a PNG there.

#include "core/theme/color_contrast.h"
#include "core/services/popup_host.h"
#include "gallery_fixture.h"
#include "shared/presentation/widgets/son_cevaplar_sheet.h"
#include "shared/presentation/widgets/stats/quiz_stats_data.h"
#include "shared/providers/locale_provider.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>

namespace {

// Each name is handed to showSection and also starts the file name of that section's picture. The
// slider section is not listed here; its own contrast test opens it by name.
const QStringList kSections{QStringLiteral("results"),  QStringLiteral("stats"),    QStringLiteral("tiles"),
                            QStringLiteral("bars"),     QStringLiteral("modes"),     QStringLiteral("question"),
                            QStringLiteral("small"),    QStringLiteral("immersion"), QStringLiteral("quizgame")};

using Gallery = GalleryFixture;

} // namespace

// Walks four looks, two languages by two brightnesses, and in each one shows the nine sections and
// then five popups. A find that returns null ends the test at once, so the first missing view is
// the one reported. With pictures on, a look gives 9 + 5 = 14 of them, 56 for the whole run.
TEST_F(Gallery, EverySectionAndSheetOpensInLightAndDarkTurkishAndArabic)
{
    open(QStringLiteral("results"));
    // Read once before the loops. Without the folder the same views are still opened and checked;
    // just the waits for a finished picture and the saving are left out.
    const bool shots = !qEnvironmentVariable("QUILLAVAR_GALLERY_SHOTS").isEmpty();
    // The figures agree with one another: 32 correct, 7 partial and 9 wrong make the 48 of the
    // session, and 32 / 48 is the 0.67 given as accuracy. The partial count, the labels and the
    // criteria flag are filled in so that the optional parts appear, which the statistics test
    // below leaves out and expects hidden.
    QuizStatsData stats;
    stats.sessionTotal = 48;
    stats.sessionCorrect = 32;
    stats.sessionPartial = 7;
    stats.sessionWrong = 9;
    stats.sessionAccuracy = 0.67;
    stats.overallAccuracy = 0.74;
    stats.criteriaAccuracy = 0.61;
    stats.averageScore = 7.4;
    stats.answeredCount = 124;
    stats.poolSize = 200;
    stats.currentReason = KelimeSecimNedeni::odaklan;
    stats.wordTypeLabels = {QStringLiteral("NOUN")};
    stats.levelLabels = {QStringLiteral("A1"), QStringLiteral("A2")};
    stats.goetheB1 = true;
    stats.showCriteriaAccuracy = true;
    // "ich" occurs twice with a different last field, "gehen" and "sein", so the sheet has to cope
    // with rows that share their first label.
    stats.cells = QList<QuizHucreSatiri>{{QStringLiteral("ich"), 2, 5, 50, 6, false, QStringLiteral("gehen")},
                                         {QStringLiteral("du"), 5, 5, 100, 5, true, QStringLiteral("gehen")},
                                         {QStringLiteral("ich"), 0, 5, 0, 1, false, QStringLiteral("sein")}};
    // Three answers with 10, 8 and 0 as their score, so the sheet draws a full, a middling and a
    // failed one. The times are fixed, which keeps the pictures the same from run to run.
    QList<AnswerHistoryItem> answers;
    answerHistoryEkle(answers, {QStringLiteral("sein · du"), QStringLiteral("bist"), QStringLiteral("bist"), 10,
                                QDateTime(QDate(2025, 3, 1), QTime(9, 5, 3))});
    answerHistoryEkle(answers, {QStringLiteral("haben · er"), QStringLiteral("hatte"), QStringLiteral("hat"), 8,
                                QDateTime(QDate(2025, 3, 1), QTime(9, 5, 40))});
    answerHistoryEkle(answers, {QStringLiteral("werden · wir"), QStringLiteral("wird"), QStringLiteral("werden"), 0,
                                QDateTime(QDate(2025, 3, 1), QTime(9, 6, 12))});
    // Closes the one open popup and waits until the host counts none, so the next popup does not
    // open over the last. It needs an open request, because first() on an empty list is not
    // allowed; the find before each call has shown that the popup is there. The ASSERT leaves just
    // this lambda, so a timeout marks the test failed while the loop goes on.
    const auto closeSheet = [&] {
        app->popups()->openRequests().first()->close();
        ASSERT_TRUE(testing_support::waitUntil([&] { return app->popups()->openCount() == 0; }));
        QTest::qWait(250);
    };
    for (const QString &language : {QStringLiteral("tr"), QStringLiteral("ar")}) {
        for (const bool dark : {false, true}) {
            setLook(language, dark);
            // Keeps the pictures of the four looks apart: the results section is saved as
            // "results-tr-light", "results-ar-dark" and so on.
            const QString suffix = QLatin1Char('-') + language + (dark ? QStringLiteral("-dark") : QStringLiteral("-light"));
            for (const QString &section : kSections) {
                showSection(section);
                ASSERT_NE(find(QStringLiteral("gallerySection")), nullptr);
                if (shots) {
                    settle();
                    shot(section + suffix);
                }
            }
            QuizStatsSheet::show(*app->popups(), stats);
            ASSERT_NE(find(QStringLiteral("quizStatsSheet")), nullptr);
            if (shots) {
                settle();
                shot(QStringLiteral("sheet-stats") + suffix);
            }
            closeSheet();
            SonCevaplarSheet::show(*app->popups(), answers);
            ASSERT_NE(find(QStringLiteral("sonCevaplarSheet")), nullptr);
            if (shots) {
                QTest::qWait(400);
                shot(QStringLiteral("sheet-answers") + suffix);
            }
            closeSheet();
            app->popups()->open(QStringLiteral("MgSettingsSheet.qml"), {{QStringLiteral("sifatYazmaVar"), true}});
            ASSERT_NE(find(QStringLiteral("mgSettingsSheet")), nullptr);
            if (shots) {
                QTest::qWait(400);
                shot(QStringLiteral("sheet-settings") + suffix);
            }
            closeSheet();
            // The summary gets its figures ready made and not derived from each other here: 7 of 9
            // asked is 77.8 percent, passed as 77. PopupRequest::Dialog asks for a dialog where
            // the settings call above leaves the kind at its default.
            app->popups()->open(QStringLiteral("MgOturumOzeti.qml"),
                                {{QStringLiteral("dogru"), 7}, {QStringLiteral("hedef"), 10}, {QStringLiteral("sorulan"), 9},
                                 {QStringLiteral("dogruluk"), 77}},
                                PopupRequest::Dialog);
            ASSERT_NE(find(QStringLiteral("mgOturumOzeti")), nullptr);
            if (shots) {
                QTest::qWait(400);
                shot(QStringLiteral("dialog-summary") + suffix);
            }
            closeSheet();
            app->popups()->open(QStringLiteral("ColorLegendDialog.qml"), {}, PopupRequest::Dialog);
            ASSERT_NE(find(QStringLiteral("colorLegendDialog")), nullptr);
            if (shots) {
                QTest::qWait(400);
                shot(QStringLiteral("dialog-legend") + suffix);
            }
            closeSheet();
        }
    }
}

// Reads three result panels of one page: panel 0 holds a correct answer, panel 1 one with two
// articles, panel 2 a wrong one met for the first time. The values are read after settle(), since
// the panels animate towards them and an earlier read could meet a number on its way.
TEST_F(Gallery, ResultPanelsEndTheirTimelineOnTheDerivedValues)
{
    open(QStringLiteral("results"));
    settle();
    // Correct after 4 answers averaging 6.0, with 11 entering the average: (24 + 11) / 5 = 7.0.
    EXPECT_EQ(text(QStringLiteral("resultRingPercent")), QStringLiteral("70"));
    // The panels use the same object names inside, so a part is looked up within its own panel. A
    // search through the whole page could return the part of another panel.
    QQuickItem *first = find(QStringLiteral("galleryHero_0"));
    auto *comparison = findItem(first, QStringLiteral("resultComparisonText"));
    ASSERT_NE(comparison, nullptr);
    EXPECT_NE(comparison->property("text").toString().indexOf(QStringLiteral("4× · 6,0 → ")), -1) << "the Turkish decimal comma";
    auto *bonus = findItem(first, QStringLiteral("resultBonusText"));
    EXPECT_EQ(bonus->property("text").toString(), QStringLiteral("🎯 +1 Bonus"));
    EXPECT_FALSE(findItem(first, QStringLiteral("resultCorrectAnswer"))->isVisible())
        << "a correct answer hides the correct-answer line";

    QQuickItem *partial = find(QStringLiteral("galleryHero_1"));
    auto *info = findItem(partial, QStringLiteral("resultCorrectAnswerInfo"));
    // The null check comes first in the condition and the assertion is fatal, so click never gets
    // a missing button.
    ASSERT_TRUE(info && info->isVisible()) << "two articles: the info button";
    click(info);
    // The article text is looked up after the click and from the page, not within the panel,
    // because the button is what brings it up. It is closed again before the third panel is
    // examined.
    ASSERT_NE(find(QStringLiteral("resultArticleText")), nullptr);
    EXPECT_NE(text(QStringLiteral("resultArticleText")).indexOf(QStringLiteral("der / das")), -1);
    click(find(QStringLiteral("resultArticleClose")));

    QQuickItem *wrong = find(QStringLiteral("galleryHero_2"));
    QQuickItem *firstTime = findItem(wrong, QStringLiteral("resultFirstTime"));
    EXPECT_TRUE(firstTime->isVisible());
    EXPECT_FALSE(findItem(wrong, QStringLiteral("resultComparison"))->isVisible());
    // The line's mark and words are drawn by the font each names (no empty box for a sign it lacks).
    for (QQuickItem *part : firstTime->childItems()) {
        // Children that are no text have neither a font nor a text to test.
        if (!part->inherits("QQuickText"))
            continue;
        // The metrics come from the font of this very part, because the mark and the words may
        // each name a different one.
        const QFontMetricsF metrics(part->property("font").value<QFont>());
        // toUcs4 gives whole code points. In UTF-16 an emoji is two surrogates, and neither half
        // could be looked up in a font. The space is let through because it draws nothing.
        for (const char32_t c : part->property("text").toString().toUcs4())
            EXPECT_TRUE(c == U' ' || metrics.inFontUcs4(c)) << "U+" << std::hex << unsigned(c) << " is not in "
                                                            << part->property("font").value<QFont>().family().toStdString();
    }
}

TEST_F(Gallery, TheResultPanelsClosingLineStartsWhereTheLanguageReads)
{
    // The first-time line and the comparison line stand at the reading start like the answers
    // above them: the left edge in Turkish, the right edge in Arabic.
    open(QStringLiteral("results"));
    // The section is shown again after each change of look, and the panels are looked up anew in
    // every round instead of being kept from the language before.
    for (const QString &language : {QStringLiteral("tr"), QStringLiteral("ar")}) {
        setLook(language, false);
        showSection(QStringLiteral("results"));
        settle();
        const bool rtl = language == QLatin1String("ar");
        // Two panels are needed because a panel shows one of these lines: the first has a
        // comparison with earlier answers, the third is a first attempt and hides its comparison.
        const struct
        {
            const char *hero;
            const char *line;
        } lines[] = {{"galleryHero_0", "resultComparison"}, {"galleryHero_2", "resultFirstTime"}};
        for (const auto &c : lines) {
            QQuickItem *hero = find(QString::fromLatin1(c.hero));
            ASSERT_NE(hero, nullptr);
            QQuickItem *line = findItem(hero, QString::fromLatin1(c.line));
            ASSERT_TRUE(line && line->isVisible()) << c.line;
            // value(0) gives a null pointer for a row without children, which the next assertion
            // catches; first() would not be allowed on an empty list.
            QQuickItem *lead = line->childItems().value(0);
            ASSERT_NE(lead, nullptr);
            // The first item of the row (its sign) touches the panel's start edge.
            const QRectF sign = lead->mapRectToItem(hero, QRectF(0, 0, lead->width(), lead->height()));
            // Both rectangles are in the panel's coordinates, so the start edge is 0 in Turkish
            // and the panel's width in Arabic. One pixel of tolerance takes up rounding.
            if (rtl)
                EXPECT_NEAR(sign.right(), hero->width(), 1.0) << c.line << " in Arabic";
            else
                EXPECT_NEAR(sign.left(), 0.0, 1.0) << c.line << " in Turkish";
            // The parts follow one another at the row's spacing: the rest of the row stays empty after them
            // (a row without a filler spread its parts across the width, the words far from their sign).
            QRectF previous = sign;
            // Starts at the second child, as the sign was measured above. Hidden parts and those
            // without a width of their own, such as a filler, are passed over and do not become
            // the previous part.
            for (QQuickItem *part : line->childItems().mid(1)) {
                if (!part->isVisible() || part->implicitWidth() <= 0)
                    continue;
                const QRectF r = part->mapRectToItem(hero, QRectF(0, 0, part->width(), part->height()));
                // The distance is measured in reading direction. In Turkish a sign ending at 20
                // and words starting at 28 give 8 and pass, while words starting at 60 give 40 and
                // fail. In Arabic the next part lies to the left, so the edges change roles.
                const qreal gap = rtl ? previous.left() - r.right() : r.left() - previous.right();
                EXPECT_LE(gap, 9.0) << c.line << (rtl ? " in Arabic" : " in Turkish");
                previous = r;
            }
        }
    }
}

// A slider's track shows the part still to go on every surface, light and dark: the unfilled
// track against the surface around it at 3:1 or more, as a control's marks need.
TEST_F(Gallery, ASlidersUnfilledTrackStandsOutOnEverySurface)
{
    // This section stands outside kSections, so the gallery walk above does not cover it.
    open(QStringLiteral("sliders"));
    for (const bool dark : {false, true}) {
        setLook(QStringLiteral("tr"), dark);
        showSection(QStringLiteral("sliders"));
        QTest::qWait(200);
        // The colours are read from the rendered window and not from the theme, so blending and
        // opacity count in the result. One grab serves all the surfaces of a theme.
        const QImage frame = window->grabWindow();
        for (const char *surface : {"scaffoldBackground", "surface", "surfaceContainerLow", "surfaceContainer",
                                    "surfaceContainerHigh", "surfaceContainerHighest"}) {
            SCOPED_TRACE(std::string(surface) + (dark ? " dark" : " light"));
            // The surface name is the end of the slider's object name, so a name added to the list
            // needs a matching slider in the gallery.
            QQuickItem *track = findItem(find(QStringLiteral("gallerySlider_") + QLatin1String(surface)),
                                         QStringLiteral("dbSliderTrack"));
            ASSERT_NE(track, nullptr);
            const QRectF r = track->mapRectToScene(QRectF(0, 0, track->width(), track->height()));
            // The grab is in device pixels while items use logical ones. A window 800 wide grabbed
            // at 1600 gives 2, and the point (300, 100) is read at (600, 200). Without the factor
            // a high-density screen would sample the wrong place.
            const double scale = frame.width() / double(window->width());
            // Three quarters along: past the handle, in the part still to go; the surface 12 px above.
            const QPointF onTrack(r.left() + r.width() * 0.75, r.center().y());
            const QColor drawn = frame.pixelColor((onTrack * scale).toPoint());
            const QColor around = frame.pixelColor((QPointF(onTrack.x(), r.top() - 12) * scale).toPoint());
            EXPECT_GE(color_contrast::ratio(drawn, around), color_contrast::kControl)
                << drawn.name().toStdString() << " on " << around.name().toStdString();
        }
    }
}

// The actions are watched through the page's lastAction property. The unknown value has to be
// tried first, while lastAction is still empty; later it would hold the last action chosen and the
// check would mean something else.
TEST_F(Gallery, AppBarMenuRunsTheChosenAction)
{
    open(QStringLiteral("bars"));
    QQuickItem *page = find(QStringLiteral("sharedViewsGallery"));
    QQuickItem *bar = find(QStringLiteral("galleryAppBar"));
    ASSERT_NE(bar, nullptr);
    // A QML function takes its untyped parameters as QVariant, so the text has to be wrapped in
    // one or the call finds no matching method.
    QMetaObject::invokeMethod(bar, "select", Q_ARG(QVariant, QStringLiteral("nothing")));
    EXPECT_EQ(page->property("lastAction").toString(), QString()) << "an unknown value does nothing";
    click(find(QStringLiteral("exerciseNewSelection")));
    EXPECT_EQ(page->property("lastAction").toString(), QStringLiteral("newSelection"));
    click(find(QStringLiteral("exerciseMore")));
    // The entries are looked up after the click that opens the menu. The null check is fatal
    // because the entry is clicked next.
    QQuickItem *stats = find(QStringLiteral("exerciseMenu_stats"));
    ASSERT_NE(stats, nullptr);
    EXPECT_NE(find(QStringLiteral("exerciseMenu_admin")), nullptr);
    click(stats);
    EXPECT_EQ(page->property("lastAction").toString(), QStringLiteral("stats"));
}

// Compares a group that still takes an answer with one already settled. The same tile is tapped in
// both: the first has to report it once, the second has to stay silent.
TEST_F(Gallery, AnswerTilesReportTapsUntilTheAnswerIsSettled)
{
    open(QStringLiteral("tiles"));
    QQuickItem *picked = find(QStringLiteral("tilesPicked"));
    QQuickItem *settled = find(QStringLiteral("tilesWrong"));
    ASSERT_TRUE(picked && settled);
    // The signal is declared in QML and has no C++ member to point to, so the spy is connected by
    // the signature in text form.
    QSignalSpy pickedSpy(picked, SIGNAL(optionSelected(QVariant)));
    QSignalSpy settledSpy(settled, SIGNAL(optionSelected(QVariant)));
    click(findItem(picked, QStringLiteral("quizTile_0")));
    ASSERT_EQ(pickedSpy.count(), 1);
    // The signal carries the chosen option itself as a map, not its index, so the word can be read
    // straight from it.
    EXPECT_EQ(pickedSpy.first().first().toMap().value(QStringLiteral("AlmancaKelime")).toString(), QStringLiteral("Hund"));
    click(findItem(settled, QStringLiteral("quizTile_0")));
    EXPECT_EQ(settledSpy.count(), 0) << "locked tiles ignore taps";
    EXPECT_FALSE(findItem(settled, QStringLiteral("quizTileSpeak_0"))->isVisible());
    QQuickItem *forms = find(QStringLiteral("tilesForms"));
    EXPECT_TRUE(findItem(forms, QStringLiteral("quizTileSpeak_0")) != nullptr);
}

// The data leaves out what the first test fills in: 32 + 16 already make 48, so no partial answers
// remain, and neither labels nor the criteria flag are set. The three parts for these must then be
// present but hidden, which is why they are looked up and asked for isVisible() and not expected
// to be null.
TEST_F(Gallery, StatisticsSheetShowsItsSections)
{
    open(QStringLiteral("stats"));
    QuizStatsData data;
    data.sessionTotal = 48;
    data.sessionCorrect = 32;
    data.sessionWrong = 16;
    data.poolSize = 200;
    data.answeredCount = 124;
    data.currentReason = KelimeSecimNedeni::gelisim;
    data.cells = QList<QuizHucreSatiri>{{QStringLiteral("ich"), 2, 5, 50, 6, false, QStringLiteral("gehen")},
                                        {QStringLiteral("du"), 5, 5, 100, 5, true, QStringLiteral("gehen")}};
    QuizStatsSheet::show(*app->popups(), data);
    ASSERT_NE(find(QStringLiteral("quizStatsSheet")), nullptr);
    EXPECT_FALSE(findItem(window->contentItem(), QStringLiteral("statPartial"))->isVisible());
    EXPECT_FALSE(findItem(window->contentItem(), QStringLiteral("statsFilterBox"))->isVisible());
    EXPECT_FALSE(findItem(window->contentItem(), QStringLiteral("criteriaRing"))->isVisible());
    EXPECT_TRUE(find(QStringLiteral("statsCells"), false)->isVisible());
    QQuickItem *sheet = find(QStringLiteral("quizStatsSheet"));
    auto *sentence = findItem(sheet, QStringLiteral("currentReasonLabel"));
    ASSERT_NE(sentence, nullptr);
    // Just the opening sign is compared, so the wording after it may change without breaking the
    // test.
    EXPECT_TRUE(sentence->property("text").toString().startsWith(QStringLiteral("🌱 ")));
    app->popups()->openRequests().first()->close();
}

// Opens the sheet twice, first without answers and then with two. The stats section serves merely
// as the page beneath.
TEST_F(Gallery, LastAnswersSheetCountsAndShowsTheEmptyState)
{
    open(QStringLiteral("stats"));
    SonCevaplarSheet::show(*app->popups(), {});
    ASSERT_NE(find(QStringLiteral("sonCevaplarSheet")), nullptr);
    EXPECT_TRUE(find(QStringLiteral("noAnswersYet"))->isVisible());
    // Compared with the catalogue's own text for zero, so the check holds in whatever language is
    // current.
    EXPECT_EQ(text(QStringLiteral("answersCountPill")), app->catalogue()->current()->answersCount(0));
    app->popups()->openRequests().first()->close();
    // The empty sheet has to be gone before the second one opens, or the lookups that follow could
    // meet the old one.
    ASSERT_TRUE(testing_support::waitUntil([&] { return app->popups()->openCount() == 0; }));

    QList<AnswerHistoryItem> items;
    answerHistoryEkle(items, {QStringLiteral("sein · du"), QStringLiteral("bist"), QStringLiteral("bist"), 10,
                              QDateTime(QDate(2025, 3, 1), QTime(9, 5, 3))});
    // Added second and expected as answerCard_0: the sheet lists the newest answer first. Being
    // wrong, it shows the correct form and "+0", while the right answer below it hides that line.
    answerHistoryEkle(items, {QStringLiteral("haben · er"), QStringLiteral("habt"), QStringLiteral("hat"), 0,
                              QDateTime(QDate(2025, 3, 1), QTime(9, 6, 0))});
    SonCevaplarSheet::show(*app->popups(), items);
    QQuickItem *newest = find(QStringLiteral("answerCard_0"));
    ASSERT_NE(newest, nullptr);
    EXPECT_TRUE(findItem(newest, QStringLiteral("answerCorrect"))->isVisible());
    EXPECT_EQ(findItem(newest, QStringLiteral("answerChip"))->property("text").toString(), QStringLiteral("+0"));
    QQuickItem *older = find(QStringLiteral("answerCard_1"));
    EXPECT_FALSE(findItem(older, QStringLiteral("answerCorrect"))->isVisible());
    // The time given as 9, 5, 3 must come out with leading zeros.
    EXPECT_EQ(findItem(older, QStringLiteral("answerTime"))->property("text").toString(), QStringLiteral("09:05:03"));
    app->popups()->openRequests().first()->close();
}
