// The mode choice page, mastery card, question card, page shells, small shared views, wizard
// cards and the guided tour on the real root window.

#include "core/services/popup_host.h"
#include "gallery_fixture.h"
#include "shared/presentation/tutorial/coach_mark_helper.h"
#include "shared/presentation/widgets/icons/material_icon_helper.h"

#include <QJSEngine>
#include <QJSValue>
#include <QQmlEngine>
#include <algorithm>

namespace {

class Views : public GalleryFixture
{
protected:
    QQuickItem *page() { return find(QStringLiteral("sharedViewsGallery")); }
    int counter(const char *name) { return page()->property(name).toInt(); }
    // A null icon gives an empty string, so a failed lookup shows up as a failed comparison and
    // not as a crash.
    QString glyphOf(QQuickItem *icon) { return icon ? icon->property("text").toString() : QString(); }
};

} // namespace

// A tap on the card already chosen is reported like any other, so the change counter reaches 2
// after one tap on each card. The selection moves the check mark but leaves the cards in their
// places.
TEST_F(Views, ModeCardsReportTapsAndTheSelectionMovesItsLook)
{
    open(QStringLiteral("modes"));
    QQuickItem *guided = find(QStringLiteral("modCard_rehberli"));
    QQuickItem *free = find(QStringLiteral("modCard_serbest"));
    ASSERT_TRUE(guided && free);
    // The positions are compared in scene coordinates, which stay comparable even if the two cards
    // have different parents.
    EXPECT_LT(guided->mapToScene({0, 0}).y(), free->mapToScene({0, 0}).y()) << "guided card first";

    click(guided); // already selected: reported again
    EXPECT_EQ(counter("modeChanges"), 1);
    EXPECT_EQ(page()->property("modeSelected").toString(), QStringLiteral("rehberli"));

    click(free);
    EXPECT_EQ(counter("modeChanges"), 2);
    EXPECT_EQ(page()->property("modeSelected").toString(), QStringLiteral("serbest"));
    EXPECT_LT(guided->mapToScene({0, 0}).y(), free->mapToScene({0, 0}).y()) << "order does not follow the selection";
    // The check marks change by opacity, so the test gives them time to settle before it compares
    // with exactly 1 and 0.
    QTest::qWait(260);
    EXPECT_DOUBLE_EQ(findItem(free, QStringLiteral("modCardChecked"))->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(findItem(guided, QStringLiteral("modCardChecked"))->opacity(), 0.0);

    click(find(QStringLiteral("modContinueButton")));
    EXPECT_EQ(counter("continues"), 1);
}

TEST_F(Views, MasteryCardsShowTheRoundedValuesAndTheRightHint)
{
    open(QStringLiteral("modes"));
    // The inner names are the same on the different cards, so the card is found first and the
    // label is then searched inside it.
    const auto valueOf = [&](const char *card) {
        return findItem(find(QString::fromLatin1(card)), QStringLiteral("masteryValue"))->property("text").toString();
    };
    const auto hintOf = [&](const char *card) {
        return findItem(find(QString::fromLatin1(card)), QStringLiteral("masteryHint"))->property("text").toString();
    };
    // The figures read 80 of 80, yet the hint is still the one about the threshold. Equal figures
    // on the screen therefore do not mean that the stage is reached: the hint cannot be chosen
    // from the rounded text.
    EXPECT_EQ(valueOf("masteryBelow"), QStringLiteral("%80 / %80"));
    EXPECT_EQ(hintOf("masteryBelow"), app->catalogue()->current()->masteryThresholdHint());
    EXPECT_EQ(hintOf("masteryReached"), app->catalogue()->current()->nextStageUnlocked());
    // The second figure is shown as given, 120, and is not cut to 100.
    EXPECT_EQ(valueOf("masteryOver"), QStringLiteral("%100 / %120"));
}

// The cards on the page show different states side by side: empty, loading, with a coloured
// sentence, and being spoken. The speak button and the legend stay hidden while there is no
// sentence to act on.
TEST_F(Views, QuestionCardStatesButtonsAndLegend)
{
    open(QStringLiteral("question"));
    QQuickItem *empty = find(QStringLiteral("cardEmpty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(findItem(empty, QStringLiteral("questionCardEmpty"))->isVisible());
    EXPECT_FALSE(findItem(empty, QStringLiteral("questionCardSpeak"))->isVisible());
    EXPECT_FALSE(findItem(empty, QStringLiteral("questionCardLegend"))->isVisible());

    QQuickItem *loading = find(QStringLiteral("cardLoading"));
    QTest::qWait(350);
    EXPECT_TRUE(findItem(loading, QStringLiteral("questionCardLoading"))->isVisible());
    EXPECT_FALSE(findItem(loading, QStringLiteral("questionCardEmpty"))->isVisible());
    EXPECT_FALSE(findItem(loading, QStringLiteral("questionCardSpeak"))->isVisible());

    QQuickItem *sentence = find(QStringLiteral("cardSentence"));
    QQuickItem *speak = findItem(sentence, QStringLiteral("questionCardSpeak"));
    // The assertion ends the test if the button is not there or not visible, because the click
    // below needs a real item.
    ASSERT_TRUE(speak && speak->isVisible());
    EXPECT_TRUE(findItem(sentence, QStringLiteral("questionCardLegend"))->isVisible());
    EXPECT_EQ(glyphOf(findItem(sentence, QStringLiteral("questionCardSpeakIcon"))), MaterialIconHelper::glyph(QStringLiteral("volume_up_rounded")));
    click(speak);
    EXPECT_EQ(counter("speaks"), 1);

    QQuickItem *speaking = find(QStringLiteral("cardSpeaking"));
    EXPECT_FALSE(findItem(speaking, QStringLiteral("questionCardLegend"))->isVisible()) << "no colours: no legend";
    EXPECT_EQ(glyphOf(findItem(speaking, QStringLiteral("questionCardSpeakIcon"))),
              MaterialIconHelper::glyph(QStringLiteral("stop_circle_outlined")));
    // Both cards report to the same page counter, so the second tap brings it to 2 whichever icon
    // is shown.
    click(findItem(speaking, QStringLiteral("questionCardSpeak")));
    EXPECT_EQ(counter("speaks"), 2) << "the stop icon calls the same operation";

    click(findItem(sentence, QStringLiteral("questionCardLegend")));
    ASSERT_NE(find(QStringLiteral("colorLegendDialog")), nullptr);
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(find(QStringLiteral("legendRow_%1").arg(i)), nullptr) << i;
    click(find(QStringLiteral("colorLegendClose")));
    // The dialog may take a moment to go, so the test waits until the host counts no open popup.
    EXPECT_TRUE(testing_support::waitUntil([&] { return app->popups()->openCount() == 0; }));
}

// The card has two sentence items. The new text goes into the one not in use, and the two
// opacities change together, so there is no moment in which the card is blank between sentences.
TEST_F(Views, ANewSentenceCrossFadesOverTheOldOne)
{
    open(QStringLiteral("question"));
    QQuickItem *card = find(QStringLiteral("cardSentence"));
    QQuickItem *a = findItem(card, QStringLiteral("questionCardSentenceA"));
    QQuickItem *b = findItem(card, QStringLiteral("questionCardSentenceB"));
    // The first sentence must be fully shown before recording begins; the rest of its own fade-in
    // would otherwise end up among the frames.
    ASSERT_TRUE(testing_support::waitUntil([&] { return a->opacity() == 1.0; }));
    // Every frame of the change, as (old, new) opacities: a busy machine draws fewer of them.
    QList<std::pair<double, double>> frames;
    // A change of either item stores both opacities, so a pair shows the two sentences at the same
    // moment.
    auto record = [&] { frames.append({a->opacity(), b->opacity()}); };
    const QMetaObject::Connection fadeA = QObject::connect(a, &QQuickItem::opacityChanged, record);
    const QMetaObject::Connection fadeB = QObject::connect(b, &QQuickItem::opacityChanged, record);
    card->setProperty("tokens", QVariantList{QVariant(QVariantList{QStringLiteral("Hallo"), 1, QStringLiteral("hallo"), QStringLiteral("I")})});
    EXPECT_TRUE(testing_support::waitUntil([&] { return a->opacity() == 0.0 && b->opacity() == 1.0; }));
    // The recorder writes into a local list, so it is disconnected before the list is examined and
    // before the list goes away with the test.
    QObject::disconnect(fadeA);
    QObject::disconnect(fadeB);
    // One sample with both values strictly between 0 and 1 is enough. A pair such as (0.6, 0.4)
    // passes, while fading one after the other would give (0.4, 0) and later (0, 0.4), and neither
    // of those counts.
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [](const auto &f) {
        return f.first > 0.0 && f.first < 1.0 && f.second > 0.0 && f.second < 1.0;
    })) << "the old sentence fades out while the new one fades in";
    EXPECT_EQ(b->property("item").value<QQuickItem *>()->property("text").toString(), QStringLiteral("Hallo"));
}

TEST_F(Views, ShellsPaintTheirLookAndTheGameBarFollowsItsInputs)
{
    open(QStringLiteral("immersion"));
    setLook(QStringLiteral("tr"), true);
    QTest::qWait(600); // the theme change is animated
    // A QColor made from a plain number is fully opaque, so the comparison also demands that the
    // page colour has no transparency.
    EXPECT_EQ(find(QStringLiteral("immersionPage"))->property("color").value<QColor>(), QColor(0x1A1612));
    QQuickItem *paper = find(QStringLiteral("immersionPaper"));
    EXPECT_EQ(paper->property("border").value<QObject *>()->property("color").value<QColor>(), QColor(0x3A2F24));

    page()->setProperty("section", QStringLiteral("quizgame"));
    QQuickItem *shell = find(QStringLiteral("galleryQuizGame"));
    ASSERT_NE(shell, nullptr);
    QQuickItem *bar = find(QStringLiteral("gameBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(findItem(bar, QStringLiteral("gameBarLabel"))->property("text").toString(),
              app->catalogue()->current()->wordProgress(7, 20));
    // An invalid QVariant stands for no total at all, which is not the same as a total of 0: the
    // first hides the bar, the second shows it empty.
    shell->setProperty("total", QVariant());
    EXPECT_FALSE(bar->isVisible()) << "current without total: no bar";
    // With a total of 0 there is no ratio to compute from 7, and the fill must have a width of
    // exactly 0.
    shell->setProperty("total", 0);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(findItem(bar, QStringLiteral("gameBarFill"))->width(), 0.0);
    // The current value is still 7, so the ratio is 7 / 5 = 1.4. The fill is held at the width of
    // its track and does not run past it.
    shell->setProperty("total", 5);
    QQuickItem *fill = findItem(bar, QStringLiteral("gameBarFill"));
    EXPECT_DOUBLE_EQ(fill->width(), fill->parentItem()->width()) << "7 of 5: a full bar";
}

TEST_F(Views, SmallViewsReactAsTheirInputsSay)
{
    open(QStringLiteral("small"));
    // Both cards are tapped but one tap is counted, which shows that the card without an action
    // did not report.
    click(find(QStringLiteral("navActive")));
    click(find(QStringLiteral("navInactive")));
    EXPECT_EQ(counter("cardTaps"), 1) << "a card without an action ignores taps";
    const QColor inactiveTitle = findItem(find(QStringLiteral("navInactive")), QStringLiteral("navigableCardTitle"))
                                     ->property("color").value<QColor>();
    EXPECT_EQ(inactiveTitle, app->themeController()->current().scheme.onSurfaceVariant);

    EXPECT_EQ(find(QStringLiteral("spinnerLarge"))->property("strokeWidth").toDouble(), 3);
    EXPECT_EQ(find(QStringLiteral("spinnerSmall"))->property("strokeWidth").toDouble(), 2);

    // The fill is measured against its parent, the track, so the check holds at any window width.
    // The first step fills a quarter of it, and a step past the end fills it completely.
    QQuickItem *first = findItem(find(QStringLiteral("stepFirst")), QStringLiteral("stepProgressFill"));
    EXPECT_DOUBLE_EQ(first->width(), first->parentItem()->width() / 4);
    QQuickItem *past = findItem(find(QStringLiteral("stepPast")), QStringLiteral("stepProgressFill"));
    EXPECT_DOUBLE_EQ(past->width(), past->parentItem()->width());

    auto *responsive = find(QStringLiteral("galleryResponsive"));
    // The limits belong to the wider kind: 599.9 is still mobile, while exactly 600 is already
    // tablet and exactly 1024 is desktop.
    const struct
    {
        double width;
        const char *kind;
    } widths[] = {{599.9, "mobile"}, {600.0, "tablet"}, {1024.0, "desktop"}};
    for (const auto &w : widths) {
        responsive->setWidth(w.width);
        EXPECT_EQ(responsive->property("kind").toString(), QLatin1String(w.kind)) << w.width;
        // The name of the kind and the content built for it are checked apart, because the content
        // could stay behind when the width changes.
        EXPECT_EQ(responsive->property("item").value<QQuickItem *>()->property("text").toString(), QLatin1String(w.kind));
    }

    QQuickItem *b2 = find(QStringLiteral("levelChip_B2"));
    EXPECT_EQ(b2->property("shownIcon").toString(), QStringLiteral("stairs"));
    EXPECT_FALSE(findItem(find(QStringLiteral("levelChip_Goethe")), QStringLiteral("wizardChipIcon"))->isVisible());
    QQuickItem *badge = findItem(b2, QStringLiteral("wizardCheckBadge"));
    EXPECT_EQ(badge->scale(), 0.0);
    click(b2);
    EXPECT_TRUE(b2->property("selected").toBool());
    // The badge pops in with an animation: wait for its end, however slow the machine.
    EXPECT_TRUE(testing_support::waitUntil([&] { return badge->scale() == 1.0; })) << badge->scale();
}

TEST_F(Views, GuidedTourWalksTheTargetsAndReportsFinishOrSkip)
{
    open(QStringLiteral("question"));
    QQuickItem *card = find(QStringLiteral("cardSentence"));
    QQuickItem *speak = findItem(card, QStringLiteral("questionCardSpeak"));
    QQuickItem *hidden = findItem(find(QStringLiteral("cardEmpty")), QStringLiteral("questionCardSpeak"));
    ASSERT_TRUE(card && speak && hidden);
    EXPECT_TRUE(CoachMarkHelper::hasContext(speak));
    EXPECT_FALSE(CoachMarkHelper::hasContext(hidden));

    // A QJSValue belongs to the engine that made it, so the callbacks are created in the engine
    // that runs the card.
    QJSEngine *js = qmlEngine(card);
    // Both callbacks push into one log. Its length and order therefore tell which of them ran, how
    // often and in what sequence.
    const QJSValue calls = js->evaluate(QStringLiteral(
        "(function() { var log = []; return { log: log, finish: function() { log.push('finish') },"
        " skip: function() { log.push('skip') } } })()"));
    const QJSValue log = calls.property(QStringLiteral("log"));
    const QJSValue onFinish = calls.property(QStringLiteral("finish"));
    const QJSValue onSkip = calls.property(QStringLiteral("skip"));
    const auto target = [](QQuickItem *item, const char *title) {
        QVariantMap t = CoachMarkHelper::buildContent(QStringLiteral("bottom"), QStringLiteral("body"), QString::fromLatin1(title));
        t.insert(QStringLiteral("target"), QVariant::fromValue(item));
        return QVariant(t);
    };

    // The hidden target stands in the middle of the list, so a single tap must lead from "one"
    // straight to "two". A tap on the last step ends the tour.
    CoachMarkHelper::show(card, onFinish, onSkip, QStringLiteral("Skip"),
                          {target(card, "one"), target(hidden, "never"), target(speak, "two")});
    ASSERT_NE(find(QStringLiteral("coachMarkOverlay")), nullptr);
    EXPECT_EQ(find(QStringLiteral("coachMarkTitle"))->property("text").toString(), QStringLiteral("one"));
    click(find(QStringLiteral("coachMarkOverlay")));
    EXPECT_EQ(find(QStringLiteral("coachMarkTitle"))->property("text").toString(), QStringLiteral("two")) << "hidden targets are left out";
    click(find(QStringLiteral("coachMarkOverlay")));
    ASSERT_TRUE(testing_support::waitUntil([&] { return !window->findChild<QQuickItem *>(QStringLiteral("coachMarkOverlay")); }));
    // A length of 1 also proves that finishing did not report a skip as well.
    EXPECT_EQ(log.property(QStringLiteral("length")).toInt(), 1);
    EXPECT_EQ(log.property(0).toString(), QStringLiteral("finish"));

    // The log still holds the entry of the first tour, so the skip is expected at index 1 and the
    // length becomes 2.
    CoachMarkHelper::show(card, onFinish, onSkip, QStringLiteral("Skip"), {target(card, "one")});
    click(find(QStringLiteral("coachMarkSkip")));
    ASSERT_TRUE(testing_support::waitUntil([&] { return !window->findChild<QQuickItem *>(QStringLiteral("coachMarkOverlay")); }));
    EXPECT_EQ(log.property(1).toString(), QStringLiteral("skip"));
    EXPECT_EQ(log.property(QStringLiteral("length")).toInt(), 2);
}

// The highlight sits on its target once the page that started the tour while sliding in has
// settled (its layout moved the target after the tour began), and stays on it when the window
// is resized; the text beside it leaves it free.
TEST_F(Views, TheTourHighlightStaysOnItsTargetAfterTheSlideAndOnResize)
{
    open(QStringLiteral("question"));
    app->routes().add(QStringLiteral("/tour"),
                      {QUrl::fromLocalFile(QStringLiteral(TEST_QML_DIR "/TourPage.qml")).toString(), {}, {}, {}});
    app->navigator()->pushNamed(QStringLiteral("/tour"));
    QObject *stack = window->findChild<QObject *>(QStringLiteral("routeStack"));
    ASSERT_NE(stack, nullptr);
    QQuickItem *hole = find(QStringLiteral("coachMarkHole"));
    QQuickItem *target = find(QStringLiteral("tourTarget"));
    QQuickItem *text = find(QStringLiteral("coachMarkContent"));
    ASSERT_TRUE(hole && target && text);
    const qreal pad = CoachMarkHelper::kHolePadding;
    // The hole, the target and the text may have different parents and can move with their page,
    // so they are compared as rectangles of the scene.
    const auto sceneRect = [](QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    // The place is computed anew at each call because the target moves. With a padding of 8, for
    // example, a target of 40 by 20 at (100, 50) would need a hole of 56 by 36 at (92, 42).
    const auto expected = [&] { return sceneRect(target).adjusted(-pad, -pad, pad, pad); };
    const auto onTarget = [&] { return sceneRect(hole) == expected(); };

    // The page is still sliding while the stack is busy, and a match found during the slide would
    // say nothing about where the highlight ends up.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !stack->property("busy").toBool(); }));
    EXPECT_TRUE(testing_support::waitUntil(onTarget, 2000))
        << "the highlight's place is taken where the page stands, not where it slid from";
    EXPECT_FALSE(sceneRect(text).intersects(sceneRect(hole)));

    const QRectF before = expected();
    window->resize(820, 600);
    // The target has to move first. Without this wait the next check could pass at once, with the
    // hole and the target both still at the place they had before the resize.
    ASSERT_TRUE(testing_support::waitUntil([&] { return expected() != before; }));
    EXPECT_TRUE(testing_support::waitUntil(onTarget, 2000)) << "the highlight follows its target";
    EXPECT_FALSE(sceneRect(text).intersects(sceneRect(hole)));
}

// The tour's text and its skip control stand at the reading start and end: left and right in
// Turkish, right and left in Arabic, with the text read from its own side.
TEST_F(Views, TheTourReadsTheWayTheInterfaceDoes)
{
    open(QStringLiteral("question"));
    app->routes().add(QStringLiteral("/tour"),
                      {QUrl::fromLocalFile(QStringLiteral(TEST_QML_DIR "/TourPage.qml")).toString(), {}, {}, {}});
    for (const QString &language : {QStringLiteral("tr"), QStringLiteral("ar")}) {
        SCOPED_TRACE(language.toStdString());
        setLook(language, false);
        app->navigator()->pushNamed(QStringLiteral("/tour"));
        // The items of the previous round go away with their page, so the pointers start from null
        // and are looked up again until the new tour is shown.
        QQuickItem *text = nullptr;
        QQuickItem *title = nullptr;
        QQuickItem *skip = nullptr;
        ASSERT_TRUE(testing_support::waitUntil([&] {
            text = find(QStringLiteral("coachMarkContent"));
            title = find(QStringLiteral("coachMarkTitle"));
            skip = find(QStringLiteral("coachMarkSkip"));
            return text && title && skip && text->isVisible();
        }));
        const qreal w = window->contentItem()->width();
        const QRectF box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        const QRectF skipBox = skip->mapRectToScene(QRectF(0, 0, skip->width(), skip->height()));
        // The expected places are mirrored. In a window 800 wide the text box starts at 20 in
        // Turkish and ends at 780 in Arabic, and the skip control is in the opposite half.
        const bool rtl = language == QLatin1String("ar");
        if (rtl) {
            EXPECT_NEAR(box.right(), w - 20, 1.0);
            EXPECT_LT(skipBox.center().x(), w / 2);
            // The effective alignment is read because it includes mirroring; the plain
            // horizontalAlignment property keeps the value that was set.
            EXPECT_EQ(title->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
        } else {
            EXPECT_NEAR(box.left(), 20, 1.0);
            EXPECT_GT(skipBox.center().x(), w / 2);
            EXPECT_EQ(title->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignLeft));
        }
        // Escape closes the tour but leaves its page on the stack. The page is popped separately,
        // and the pause lets it leave before the next language pushes the same route.
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(testing_support::waitUntil([&] { return !find(QStringLiteral("coachMarkContent")); }));
        app->navigator()->pop();
        QTest::qWait(400);
    }
}

// The strip follows its figures as they change after every answer, also when the number of its
// items changes (free practice with a pool, then a guided stage).
TEST_F(Views, TheSessionStripShowsTheFiguresOfEveryAnswer)
{
    startRoot(QStringLiteral(TEST_QML_DIR "/StripPage.qml"));
    QQuickItem *page = find(QStringLiteral("stripPage"));
    ASSERT_NE(page, nullptr);
    // The labels are collected in the order of the item tree, from visible strip items with the
    // given name. A strip item that stayed behind after an update would therefore add texts and
    // fail the comparison.
    const auto texts = [&](const QString &name) {
        QStringList out;
        // The lambda calls itself to go down the tree, which needs a named std::function that it
        // can capture by reference.
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->objectName() == name && item->isVisible()) {
                // Just the labels directly under the strip item are taken. The left-to-right mark
                // U+200E is removed, since it is invisible and would make equal figures compare as
                // different.
                for (QQuickItem *child : item->childItems())
                    if (child->inherits("QQuickLabel"))
                        out << child->property("text").toString().remove(QChar(0x200E));
            }
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(page);
        return out;
    };
    EXPECT_EQ(texts(QStringLiteral("sessionStripRightItem")), (QStringList{QStringLiteral("#1"), QStringLiteral("0"),
                                                                           QStringLiteral("0"), QStringLiteral("0")}));
    // For answer 2 the right side reads #3, 2 correct, 1 wrong and 67, from 100 * 2 / 3 rounded.
    // The left side reads 42/120 and 50, the pool accuracy of 0.5 as a percentage.
    for (int answer = 1; answer <= 3; ++answer) {
        page->setProperty("veri", QVariantMap{{QStringLiteral("mode"), QStringLiteral("serbest")},
                                              {QStringLiteral("questionNo"), answer + 1},
                                              {QStringLiteral("correctCount"), answer},
                                              {QStringLiteral("wrongCount"), 1},
                                              {QStringLiteral("poolTotal"), 120},
                                              {QStringLiteral("poolAnswered"), 40 + answer},
                                              {QStringLiteral("poolAccuracy"), 0.5}});
        // The short wait runs the event loop so that the strip can take over the new figures
        // before they are read.
        QTest::qWait(20);
        EXPECT_EQ(texts(QStringLiteral("sessionStripRightItem")),
                  (QStringList{QStringLiteral("#%1").arg(answer + 1), QString::number(answer), QStringLiteral("1"),
                               QString::number(qRound(100.0 * answer / (answer + 1)))}));
        EXPECT_EQ(texts(QStringLiteral("sessionStripLeftItem")),
                  (QStringList{QStringLiteral("%1/120").arg(40 + answer), QStringLiteral("50")}));
    }
    // The whole map is replaced, so the pool figures are gone and the left side has to change over
    // to the stage, 2 of 10.
    page->setProperty("veri", QVariantMap{{QStringLiteral("mode"), QStringLiteral("rehberli")},
                                          {QStringLiteral("questionNo"), 5},
                                          {QStringLiteral("correctCount"), 4},
                                          {QStringLiteral("wrongCount"), 0},
                                          {QStringLiteral("stageNo"), 2},
                                          {QStringLiteral("stageCount"), 10},
                                          {QStringLiteral("shownPercent"), 40}});
    QTest::qWait(20);
    const QStringList guided = texts(QStringLiteral("sessionStripLeftItem"));
    // The size is asserted because first() must not be called on an empty list.
    ASSERT_EQ(guided.size(), 2);
    EXPECT_EQ(guided.first(), QStringLiteral("2/10"));
}
