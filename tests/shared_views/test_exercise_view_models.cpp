// The derived values of the shared exercise views: result panel, statistics sheet,
// last answers, answer tiles, app bar, session strip and smart selection panel.

#include "core/theme/app_theme.h"
#include "core/theme/color_scheme.h"
#include "l10n/app_localizations_lookup.h"
#include "shared/domain/mini_gramer_cekim_stat.h"
#include "shared/presentation/exercise_scaffold/exercise_app_bar.h"
#include "shared/presentation/exercise_scaffold/mg_oturum_ozeti.h"
#include "shared/presentation/question_views/quiz_answer_tiles.h"
#include "shared/presentation/result_view/result_view_hero.h"
#include "shared/presentation/widgets/akilli_secim.h"
#include "shared/presentation/widgets/session_strip.h"
#include "shared/presentation/widgets/son_cevaplar_sheet.h"
#include "shared/presentation/widgets/stats/quiz_stats_data.h"
#include "shared/presentation/widgets/stats/stat_cards.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

// One light theme for the whole file. The expected colours are read from it, so a change of
// palette does not break tests that are about which role is picked.
const AppTheme kLight = AppTheme::lightTheme();

} // namespace

// --- Result panel ------------------------------------------------------------------------

TEST(ResultViewHero, StatusStarsAndRingFromTheInputs)
{
    // The score sets the status: 10 is correct, 7 to 9 partly correct, 6 and below incorrect, with
    // three, two and no stars. The average weighs the old one by its count: four answers at 6.0
    // and a new 10 give (4 × 6.0 + 10) / 5 = 6.8, shown as 68 on the ring. Without earlier answers
    // the ring shows this score alone, labelled "this", and there is no trend.
    const struct
    {
        int score, previousCount;
        double previousAverage;
        int averagedScore;
        AnswerStatus status;
        int stars;
        double newAverage;
        int ringPercent;
        const char *label;
        int trend;
    } cases[] = {
        {10, 0, 0.0, 11, AnswerStatus::correct, 3, 10.0, 100, "this", 0}, // first answer: the score, not averagedScore
        {9, 0, 0.0, 9, AnswerStatus::partiallyCorrect, 2, 9.0, 90, "this", 0},
        {7, 0, 0.0, 7, AnswerStatus::partiallyCorrect, 2, 7.0, 70, "this", 0},
        {6, 0, 0.0, 6, AnswerStatus::incorrect, 0, 6.0, 60, "this", 0},
        {10, 4, 6.0, 10, AnswerStatus::correct, 3, 6.8, 68, "avg", 1},
        {3, 2, 6.0, 3, AnswerStatus::incorrect, 0, 5.0, 50, "avg", -1},
        {10, 99, 9.0, 10, AnswerStatus::correct, 3, 9.01, 90, "avg", 0}, // +0.01: stable
        {8, 99, 9.0, 8, AnswerStatus::partiallyCorrect, 2, 8.99, 90, "avg", 0}, // −0.01: stable
        {10, 1, 10.0, 12, AnswerStatus::correct, 3, 11.0, 100, "avg", 1}, // ring stops at 100, average does not
    };
    for (const auto &c : cases) {
        // averagedScore is what enters the average and can lie above 10: one answer at 10.0 and a
        // 12 give 11.0. The status and the stars still come from the plain score.
        const ResultViewDerived d = resultViewDerived(c.score, c.previousCount, c.previousAverage, c.averagedScore);
        const auto where = ::testing::Message() << c.score << " after " << c.previousCount << "×" << c.previousAverage;
        EXPECT_EQ(d.status, c.status) << where;
        EXPECT_EQ(d.stars, c.stars) << where;
        // Compared with a tolerance because the average is a quotient of doubles; 9.01 has no
        // exact binary form.
        EXPECT_NEAR(d.newAverage, c.newAverage, 1e-9) << where;
        EXPECT_EQ(d.ringPercent, c.ringPercent) << where;
        EXPECT_EQ(d.ringLabelKey, QString::fromLatin1(c.label)) << where;
        EXPECT_EQ(d.trend, c.trend) << where;
        // The fraction drives the drawing of the ring, so it has to stay within one full turn even
        // when the average is 11.0.
        EXPECT_LE(d.ringFraction, 1.0);
    }
    EXPECT_EQ(answerStatusText(AnswerStatus::partiallyCorrect), QStringLiteral("AnswerStatus.partiallyCorrect"));
}

// The functions take the progress of the whole timeline from 0 to 1 and work out their own piece
// of it. Each one has to rest at its start value before its piece begins and at its end value
// afterwards, or parts of the panel would jump.
TEST(ResultViewHero, TimelinePiecesFollowTheirIntervals)
{
    EXPECT_EQ(ResultTimeline::easeOutBack(0), 0);
    // Compared exactly: the curve goes past 1 on the way, yet it has to land on 1 or the element
    // would keep a slightly wrong size.
    EXPECT_EQ(ResultTimeline::easeOutBack(1), 1);
    EXPECT_NEAR(ResultTimeline::easeOutBack(0.58), 1.1, 0.01) << "overshoots";
    // The shake is zero outside its piece and also at the sample points 0.1 and 0.45, so the panel
    // ends up where it started.
    for (const double m : {0.0, 0.1, 0.45, 0.8})
        EXPECT_EQ(ResultTimeline::shakeOffset(m), 0) << m;
    EXPECT_GT(std::abs(ResultTimeline::shakeOffset(0.2)), 1.0);
    // The number counts up between these points: still 0 at 0.09, under way at 0.25 and at the
    // full 10 by 0.4.
    EXPECT_EQ(ResultTimeline::shownScore(0.09, 10), 0);
    EXPECT_EQ(ResultTimeline::shownScore(0.4, 10), 10);
    EXPECT_GT(ResultTimeline::shownScore(0.25, 10), 0);
    // The punch is at its largest, 1.16, at 0.475 and back at exactly 1.0 by 0.56.
    EXPECT_NEAR(ResultTimeline::punchScale(0.475), 1.16, 1e-9);
    EXPECT_EQ(ResultTimeline::punchScale(0.56), 1.0);
    // The percentage starts later than the score: at 0.39 it still shows 0 although the score has
    // almost finished counting.
    EXPECT_EQ(ResultTimeline::shownPercent(0.39, 68), 0);
    EXPECT_EQ(ResultTimeline::shownPercent(0.85, 68), 68);
    EXPECT_NEAR(ResultTimeline::ringValue(1.0, 0.68), 0.68, 1e-12);
    EXPECT_EQ(ResultTimeline::interval(0.5, 0.5, 0.5), 0) << "an empty interval is widened, not divided by";
    // With the first two arguments at zero there is no sideways movement, so x stays exactly 0 and
    // the whole distance is downwards.
    const QPointF fallen = ResultTimeline::confettiPosition(0, 0, 84);
    EXPECT_EQ(fallen.x(), 0);
    EXPECT_GT(fallen.y(), 100) << "gravity pulls the confetti down";
}

// --- Statistics sheet --------------------------------------------------------------------

TEST(QuizStatsSheet, SessionBarWeightsShowEverySegmentThatHasAnswers)
{
    // Weights are rounded shares of 1000. Of 48 answers, 32 give 666.7, so 667; 7 give 145.8, so
    // 146; 9 give 187.5, so 188. The sum is 1001, which does no harm because weights only count in
    // relation to each other.
    const auto w = quiz_stats::barWeights(32, 7, 9);
    EXPECT_EQ(w.correct, 667);
    EXPECT_EQ(w.partial, 146);
    EXPECT_EQ(w.wrong, 188);
    const auto none = quiz_stats::barWeights(0, 0, 0);
    // With no answers the correct segment still gets weight 1, while the other two have no value
    // at all, which is different from a weight of zero.
    EXPECT_EQ(none.correct, 1);
    EXPECT_FALSE(none.partial.has_value());
    EXPECT_FALSE(none.wrong.has_value());
    const auto allWrong = quiz_stats::barWeights(0, 0, 5);
    EXPECT_EQ(allWrong.correct, 1) << "a sliver of the correct colour stays";
    EXPECT_EQ(allWrong.wrong, 1000);
}

TEST(QuizStatsSheet, CoverageFilterRingsAndCellsInTheViewModel)
{
    // 124 of 200 gives 62 %. The fields not set here keep their defaults, which is why the
    // criteria and the cells stay hidden, and a partial count of zero hides its entry as well.
    QuizStatsData d;
    d.poolSize = 200;
    d.answeredCount = 124;
    d.goetheB1 = true;
    d.sessionPartial = 0;
    QVariantMap vm = quiz_stats::viewModel(d, kLight);
    EXPECT_EQ(vm.value(QStringLiteral("coverageText")).toString(), QStringLiteral("%62"));
    EXPECT_FALSE(vm.value(QStringLiteral("showFilter")).toBool()) << "Goethe B1 alone opens no filter box";
    EXPECT_FALSE(vm.value(QStringLiteral("showPartial")).toBool());
    EXPECT_FALSE(vm.value(QStringLiteral("showCriteria")).toBool());
    EXPECT_FALSE(vm.value(QStringLiteral("showCells")).toBool());

    d.levelLabels = {QStringLiteral("A1")};
    // With the pool size at zero the 25 % can come only from coverageValue, so a given coverage is
    // used in place of the computed one.
    d.coverageValue = 0.25;
    d.poolSize = 0;
    vm = quiz_stats::viewModel(d, kLight);
    // Goethe B1 appears as a chip once a level has opened the filter box, and it comes after the
    // levels.
    EXPECT_EQ(vm.value(QStringLiteral("filterChips")).toStringList(), (QStringList{QStringLiteral("A1"), QStringLiteral("Goethe B1")}));
    EXPECT_EQ(vm.value(QStringLiteral("coverageText")).toString(), QStringLiteral("%25"));
    EXPECT_EQ(QuizStatsData{}.coverageRatio(), 0) << "an empty pool divides by nothing";
}

TEST(QuizStatsSheet, CellRowsTotalsAndGroups)
{
    // Two of five needed answers: progress 2 / 5 = 0.4 and three left. The 50 is the accuracy in
    // percent and the 6 the number of questions asked.
    const QuizHucreSatiri weak{QStringLiteral("ich"), 2, 5, 50, 6, false, QStringLiteral("gehen")};
    EXPECT_DOUBLE_EQ(weak.ilerleme(), 0.4);
    EXPECT_EQ(weak.kalan(), 3);
    EXPECT_TRUE(weak.dogrulukGoster());
    const QColor mid = quiz_stats::cellBarColor(kLight, weak);
    // The bar blends from the error colour towards purple by the progress of 0.4, not by the
    // accuracy of 50 %.
    EXPECT_EQ(mid, lerpColor(kLight.semantic.error, kLight.semantic.purple, 0.4));
    QuizHucreSatiri fewAsked = weak;
    // Two questions are too few for an accuracy worth showing; the six of the row above are
    // enough.
    fewAsked.soruSayisi = 2;
    EXPECT_FALSE(fewAsked.dogrulukGoster());
    QuizHucreSatiri done = weak;
    // Only the flag changes and the counts stay at 2 of 5, so the success colour follows tamam and
    // not the progress.
    done.tamam = true;
    EXPECT_EQ(quiz_stats::cellBarColor(kLight, done), kLight.semantic.success);
    // A goal of zero gives progress 0 in place of a division by zero, even with three answers
    // done.
    EXPECT_EQ((QuizHucreSatiri{QStringLiteral("x"), 3, 0, 0, 0, false, {}}).ilerleme(), 0) << "no goal";

    QuizStatsData d;
    // "ich" and "du" appear under both verbs, so rows can be told apart only by their group
    // together with their label.
    d.cells = QList<QuizHucreSatiri>{
        weak,
        {QStringLiteral("du"), 5, 5, 100, 5, true, QStringLiteral("gehen")},
        {QStringLiteral("ich"), 7, 5, 90, 8, true, QStringLiteral("sein")},
        {QStringLiteral("du"), 0, 5, 0, 0, false, QStringLiteral("sein")},
    };
    const auto groups = quiz_stats::groupedCells(*d.cells);
    ASSERT_EQ(groups.size(), 2);
    // Groups come in the order in which their first row appears, and rows keep their order within
    // a group.
    EXPECT_EQ(groups.at(0).first, QStringLiteral("gehen"));
    EXPECT_EQ(groups.at(1).first, QStringLiteral("sein"));
    EXPECT_EQ(groups.at(1).second.size(), 2);
    const auto totals = quiz_stats::cellTotals(*d.cells);
    // The sums are not capped per row: 2 + 5 + 7 + 0 = 14 of 4 × 5 = 20, with the "ich" row of
    // "sein" counted as 7 although it needs 5. What is left is 20 − 14 = 6.
    EXPECT_EQ(totals.done, 14);
    EXPECT_EQ(totals.needed, 20);
    EXPECT_EQ(totals.left, 6);

    const QVariantMap vm = quiz_stats::viewModel(d, kLight);
    // The first row of the first group is the weak one from above, so its texts can be checked
    // against known numbers.
    const QVariantList rows = vm.value(QStringLiteral("cellGroups")).toList().first().toMap().value(QStringLiteral("rows")).toList();
    EXPECT_EQ(rows.first().toMap().value(QStringLiteral("accuracyPrefix")).toString(), QStringLiteral("%50 · "));
    EXPECT_EQ(rows.first().toMap().value(QStringLiteral("statusColor")).value<QColor>(), kLight.semantic.error);
    EXPECT_EQ(rows.first().toMap().value(QStringLiteral("count")).toString(), QStringLiteral("2/5"));

    // Rows without a group name end up together in one group whose name has no value, which a view
    // can tell from an empty heading.
    const auto ungrouped = quiz_stats::groupedCells({{QStringLiteral("a"), 0, 1, 0, 0, false, {}}});
    ASSERT_EQ(ungrouped.size(), 1);
    EXPECT_FALSE(ungrouped.first().first.has_value());
}

TEST(AccuracyRingCard, ColourThresholdsAndRingSize)
{
    // The limits belong to the better colour: 0.7 is already success and 0.4 already warning,
    // while 0.69 and 0.39 fall one step lower. Values outside 0 to 1 take the colour of the nearer
    // end.
    const struct
    {
        double x;
        QColor color;
    } cases[] = {{0.7, kLight.semantic.success},  {0.69, kLight.semantic.warning}, {0.4, kLight.semantic.warning},
                 {0.39, kLight.semantic.error},   {1.3, kLight.semantic.success},  {-0.2, kLight.semantic.error}};
    for (const auto &c : cases)
        EXPECT_EQ(accuracyColorOf(kLight, c.x), c.color) << c.x;
    // The ring and its stroke grow with the space but stop: a width of 100 gives 90 and 9, while
    // 300 gives only 150 and 12.
    EXPECT_EQ(accuracyRingGeometry(100).side, 90);
    EXPECT_EQ(accuracyRingGeometry(100).stroke, 9);
    EXPECT_EQ(accuracyRingGeometry(300).side, 150);
    EXPECT_EQ(accuracyRingGeometry(300).stroke, 12);
    // 73.5 rounds up to 74, and the percent sign stands in front, as Turkish writes it.
    EXPECT_EQ(StatCards::percentText(0.735), QStringLiteral("%74"));
}

// --- Last answers ------------------------------------------------------------------------

TEST(SonCevaplarSheet, CardsByScoreWithTimeAndChip)
{
    const QDateTime at(QDate(2025, 3, 1), QTime(9, 5, 3));
    // The limits are those of the result panel: 10, then 7 to 9, then 6 and below. A wholly
    // correct answer leaves out the line with the correct answer because it would only repeat what
    // was typed.
    const struct
    {
        int score;
        const char *title;
        const char *icon;
        const char *color;
        bool correctLine;
    } cases[] = {
        {10, "Doğru!", "check_circle", "#4CAF50", false},
        {9, "Kısmen Doğru!", "check_circle_outline", "#FF9800", true},
        {7, "Kısmen Doğru!", "check_circle_outline", "#FF9800", true},
        {6, "Yanlış!", "cancel", "#F44336", true},
        {0, "Yanlış!", "cancel", "#F44336", true},
    };
    for (const auto &c : cases) {
        // The given answer is the right one in every case here, so the card's look can follow only
        // from the score. Without localizations the titles are the Turkish ones.
        const AnswerHistoryCard card = answerHistoryCard({QStringLiteral("sein · du"), QStringLiteral("bist"),
                                                          QStringLiteral("bist"), c.score, at},
                                                         nullptr);
        EXPECT_EQ(card.title, QString::fromUtf8(c.title)) << c.score;
        EXPECT_EQ(card.icon, QString::fromLatin1(c.icon)) << c.score;
        EXPECT_EQ(card.color, QString::fromLatin1(c.color)) << c.score;
        EXPECT_EQ(card.showCorrectAnswer, c.correctLine) << c.score;
        EXPECT_EQ(card.chip, QStringLiteral("+%1").arg(c.score));
        // The parts are padded to two digits, so 9:05:03 is shown as 09:05:03.
        EXPECT_EQ(card.time, QStringLiteral("09:05:03"));
    }
    const auto english = lookupAppLocalizations(u"en");
    // The given answer holds markup characters and the correct one is a number, not a string. The
    // first has to be escaped, or a rich text view would read <a> as a tag and not show it.
    const AnswerHistoryCard card = answerHistoryCard({QStringLiteral("p"), QStringLiteral("<a>"), 5, 8, at}, english.get());
    EXPECT_EQ(card.title, QStringLiteral("Partially Correct!"));
    EXPECT_TRUE(card.line.endsWith(QStringLiteral("Your answer: &lt;a&gt;"))) << card.line.toStdString();
    EXPECT_EQ(card.correctAnswer, QStringLiteral("5")) << "answers are shown through their text form";
}

TEST(SonCevaplarSheet, TheListKeepsTheNewestFifty)
{
    QList<AnswerHistoryItem> list;
    // One more than the list holds. New answers go in at the front, so after 0 to 50 the list runs
    // from 50 down to 1 and the answer numbered 0 has dropped off the end.
    for (int i = 0; i < 51; ++i)
        answerHistoryEkle(list, {QString::number(i), {}, {}, 10, {}});
    ASSERT_EQ(list.size(), 50);
    EXPECT_EQ(list.first().prompt, QStringLiteral("50"));
    EXPECT_EQ(list.last().prompt, QStringLiteral("1")) << "the oldest answer left";
}

// --- Answer tiles ------------------------------------------------------------------------

TEST(QuizAnswerTiles, TilesFromTheirOptionMaps)
{
    // The tile shows yuzeyForm when there is one and AlmancaKelime otherwise. The four maps cover
    // a surface form that differs, one that differs only in case, none at all, and one that is
    // present but null.
    const QVariantMap hunde{{QStringLiteral("AlmancaKelime"), QStringLiteral("Hund")},
                            {QStringLiteral("yuzeyForm"), QStringLiteral("Hunde")}};
    const QVariantMap hund{{QStringLiteral("AlmancaKelime"), QStringLiteral("Hund")},
                           {QStringLiteral("yuzeyForm"), QStringLiteral("hund")}};
    const QVariantMap katze{{QStringLiteral("AlmancaKelime"), QStringLiteral("Katze")}};
    const QVariantMap nullForm{{QStringLiteral("AlmancaKelime"), QStringLiteral("Maus")}, {QStringLiteral("yuzeyForm"), QVariant()}};
    const QString dontKnow = QStringLiteral("bilmiyorum");

    // The arguments are the option, the selected answer, the text of the "don't know" option and
    // the correct answer; an empty last one means the question is still open.
    QuizTile t = quizTileOf(hunde, {}, dontKnow, {});
    EXPECT_EQ(t.label, QStringLiteral("Hunde"));
    EXPECT_EQ(t.lemma, QStringLiteral("Hund"));
    EXPECT_EQ(t.speakText, QStringLiteral("Hunde"));
    EXPECT_FALSE(quizTileOf(hund, {}, dontKnow, {}).lemma.has_value()) << "differs only in case";
    // One tile with a lemma line is enough to change the ratio of the whole grid from 2.8 to 2.2,
    // so all tiles keep the same shape.
    EXPECT_EQ(quizTileAspectRatio({katze, hunde}), 2.2);
    EXPECT_EQ(quizTileAspectRatio({katze, nullForm}), 2.8) << "a null surface form counts as none";

    // Selected but not yet resolved: the tile takes the primary colour and can still be changed.
    // Once a correct answer is given, as in the calls further down, the tile is locked and shows
    // right or wrong.
    t = quizTileOf(katze, QStringLiteral("Katze"), dontKnow, {});
    EXPECT_TRUE(t.isSelected);
    EXPECT_FALSE(t.isLocked);
    EXPECT_EQ(quizTileLook(t, kLight).background, kLight.scheme.primary);

    t = quizTileOf(katze, QStringLiteral("Katze"), dontKnow, QStringLiteral("Katze"));
    EXPECT_TRUE(t.isCorrect);
    EXPECT_FALSE(t.isWrong);
    EXPECT_EQ(quizTileLook(t, kLight).markIcon, QStringLiteral("check_rounded"));

    t = quizTileOf(katze, QStringLiteral("Katze"), dontKnow, QStringLiteral("Hund"));
    EXPECT_TRUE(t.isWrong);
    EXPECT_TRUE(t.isLocked);
    EXPECT_EQ(quizTileLook(t, kLight).background, kLight.semantic.error);
    // The right tile is marked although another one was chosen. The match is made on the lemma
    // "Hund", not on the label "Hunde" that the tile shows.
    EXPECT_TRUE(quizTileOf(hunde, QStringLiteral("Katze"), dontKnow, QStringLiteral("Hund")).isCorrect);

    const QuizTile dk = quizTileOf({{QStringLiteral("AlmancaKelime"), dontKnow}}, {}, dontKnow, {});
    EXPECT_TRUE(dk.isDontKnow);
    EXPECT_EQ(quizTileLook(dk, kLight).background, kLight.scheme.secondaryContainer);

    // An option map without any keys gives a tile with empty texts.
    const QuizTile empty = quizTileOf({}, {}, dontKnow, {});
    EXPECT_EQ(empty.label, QString());
    EXPECT_EQ(empty.speakText, QString());
    // The grid fills the width up to 599; at 600 it changes to a narrower 490.
    EXPECT_EQ(QuizTiles::gridWidth(600), 490);
    EXPECT_EQ(QuizTiles::gridWidth(599), 599);
}

// --- App bar and session strip -----------------------------------------------------------

TEST(ExerciseAppBar, MenuEntriesFollowTheGivenActions)
{
    auto values = [](const QList<ExerciseMenuEntry> &entries) {
        QStringList out;
        for (const auto &e : entries)
            out << e.value;
        return out;
    };
    EXPECT_TRUE(exerciseMenuEntries({}, nullptr).isEmpty());
    // Every action is offered but the session has not started, so history and statistics are held
    // back: there is nothing to show in them yet.
    ExerciseAppBarActions all{true, true, true, true, true, false};
    EXPECT_EQ(values(exerciseMenuEntries(all, nullptr)),
              (QStringList{QStringLiteral("settings"), QStringLiteral("tutorial"), QStringLiteral("admin")}));
    all.sessionStarted = true;
    const auto entries = exerciseMenuEntries(all, nullptr);
    // Once the session runs, the two entries slot in before "admin", so the order is fixed and
    // does not depend on when an entry became available.
    EXPECT_EQ(values(entries), (QStringList{QStringLiteral("settings"), QStringLiteral("tutorial"), QStringLiteral("history"),
                                            QStringLiteral("stats"), QStringLiteral("admin")}));
    QStringList labels;
    for (const auto &e : entries)
        labels << e.label;
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Ayarlar"), QStringLiteral("Nasıl Kullanılır"), QStringLiteral("Son Cevaplar"),
                                   QStringLiteral("İstatistikler"), QStringLiteral("Admin")}));
    // Without localizations the texts fall back to Turkish; with them, the key is looked up in the
    // language given, as in the German check below.
    EXPECT_EQ(exerciseAppBarText(nullptr, QStringLiteral("newSelection")), QStringLiteral("Yeni Seçim"));
    EXPECT_EQ(exerciseAppBarText(nullptr, QStringLiteral("moreActions")), QStringLiteral("Diğer"));
    const auto german = lookupAppLocalizations(u"de");
    EXPECT_EQ(exerciseAppBarText(german.get(), QStringLiteral("statistics")), QStringLiteral("Statistiken"));
}

namespace {

// Reduces the items to their texts so that a whole part of the strip can be compared in one check.
QStringList texts(const QList<SessionStripItem> &items)
{
    QStringList out;
    for (const auto &i : items)
        out << i.text;
    return out;
}

// A strip in guided mode with every other field at its default; tests assign it anew to drop what
// earlier checks have set.
SessionStripData guided()
{
    SessionStripData d;
    d.mode = CalismaModu::rehberli;
    return d;
}

} // namespace

TEST(SessionStrip, RightPartCountsAndAccuracyColour)
{
    SessionStripData d;
    SessionStripView v = sessionStripView(d, false, kLight);
    // The question number comes first and the session's share last. With no questions the share is
    // 0, not a division by zero, and takes the error colour.
    EXPECT_EQ(texts(v.rightItems), (QStringList{QStringLiteral("#0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(v.rightItems.last().color, QColor(0xE53935));
    d.questionNo = 10;
    d.correctCount = 8;
    EXPECT_EQ(sessionStripView(d, false, kLight).rightItems.last().color, QColor(0x43A047)) << "0.8 is success";
    // The share is taken of the questions asked: 5 of 10 is 0.5 although no wrong answer has been
    // counted. 0.8 and 0.5 themselves already belong to the better colour.
    d.correctCount = 5;
    EXPECT_EQ(sessionStripView(d, false, kLight).rightItems.last().color, QColor(0xFB8C00)) << "0.5 is warning";
    // The second argument selects the dark look, which has its own shade for the same step.
    EXPECT_EQ(sessionStripView(d, true, kLight).rightItems.last().color, QColor(0xFFB703));
    d.numberOnly = true;
    EXPECT_EQ(texts(sessionStripView(d, false, kLight).rightItems), QStringList{QStringLiteral("#10")});
}

// Two answers right of three: the ratio rounds to 67, a drill that rounds its shares down gives 66
// and the strip shows what the drill gives, as its verb chips beside it do.
TEST(SessionStrip, TheSessionShareIsTheExercisesOwnWhenItGivesOne)
{
    SessionStripData d;
    d.questionNo = 3;
    d.correctCount = 2;
    d.wrongCount = 1;
    EXPECT_EQ(sessionStripView(d, false, kLight).rightItems.last().text, QStringLiteral("67"));
    // Once the exercise sets its own percentage the strip shows that and no longer computes one: 2
    // of 3 is 66.7, which the strip would round to 67 and this function cuts to 66.
    d.sessionPercent = MgOturumOzeti::dogrulukYuzde(2, 3);
    EXPECT_EQ(sessionStripView(d, false, kLight).rightItems.last().text, QStringLiteral("66"));
    EXPECT_EQ((MiniGramerCekimStat{3, 2, 1, 0}.dogrulukYuzde()), 66) << "a verb's share of the same answers";
}

TEST(SessionStrip, FreeModeLeftPart)
{
    SessionStripData d;
    d.poolTotal = 240;
    d.poolAccuracy = 0.645;
    SessionStripView v = sessionStripView(d, false, kLight);
    // The pool comes first and its accuracy second, with 64.5 rounded up to 65. dotBefore is an
    // index into these items, so 1 puts the dot between the two.
    EXPECT_EQ(texts(v.leftItems), (QStringList{QStringLiteral("0/240"), QStringLiteral("65")}));
    EXPECT_EQ(v.dotBefore, 1);
    // From here on, each step removes what the strip showed before and reveals the next choice:
    // the pool, then the label, then nothing at all, or an ellipsis while loading.
    d.poolTotal = 0;
    d.label = QStringLiteral("3 / 30");
    v = sessionStripView(d, false, kLight);
    EXPECT_EQ(texts(v.leftItems), QStringList{QStringLiteral("3 / 30")});
    d.label = QString();
    v = sessionStripView(d, false, kLight);
    EXPECT_FALSE(v.hasLeft) << "only the right part, starting at the left";
    d.isLoading = true;
    EXPECT_EQ(texts(sessionStripView(d, false, kLight).leftItems), QStringList{QStringLiteral("…")});
}

TEST(SessionStrip, GuidedModeLeftPart)
{
    SessionStripData d = guided();
    // The text rounds 79.5 to 80 but the colour is chosen from the exact value, so the goal can
    // read as reached while the colour still says it is not. The loading flag does not replace a
    // mastery that is already known.
    d.mastery = 79.5;
    d.isLoading = true;
    SessionStripView v = sessionStripView(d, false, kLight);
    EXPECT_EQ(texts(v.leftItems), QStringList{QStringLiteral("%80 → %80")});
    EXPECT_EQ(v.leftItems.last().color, kLight.scheme.onSurface) << "79.5 is below 80";
    d.mastery = 80;
    EXPECT_EQ(sessionStripView(d, false, kLight).leftItems.last().color, QColor(0x43A047));

    d = guided();
    // With a stage the left part has a chip, the stage count and the progress. At 100 the goal on
    // the right of the arrow reads 100 as well, not the usual 80.
    d.shownPercent = 100;
    d.stageBlock = QStringLiteral("B1");
    d.stageNo = 3;
    d.stageCount = 8;
    v = sessionStripView(d, true, kLight);
    EXPECT_EQ(v.chipText, QStringLiteral("B1"));
    EXPECT_EQ(texts(v.leftItems), (QStringList{QStringLiteral("3/8"), QStringLiteral("%100 → %100")}));
    EXPECT_EQ(v.leftItems.last().color, QColor(0x06D6A0));
    EXPECT_EQ(v.dotBefore, 1);

    d = guided();
    // In guided mode a label takes the place of the default progress text; taking it away again
    // brings back "%0 → %80".
    d.label = QStringLiteral("Blok 2");
    EXPECT_EQ(texts(sessionStripView(d, false, kLight).leftItems), QStringList{QStringLiteral("Blok 2")});
    d.label.reset();
    v = sessionStripView(d, false, kLight);
    EXPECT_EQ(texts(v.leftItems), QStringList{QStringLiteral("%0 → %80")});
    // The progress is the only item here, so its index is 0, where it was 1 behind the stage
    // count.
    EXPECT_EQ(v.dotBefore, 0) << "the dot stands before the mastery";
}

TEST(AkilliSecim, ReasonColoursAndTexts)
{
    // Leaves the localizations out by default, so most checks read the built-in Turkish texts and
    // only the last ones name a language.
    const auto info = [](KelimeSecimNedeni n, const AppLocalizations *t = nullptr) {
        return akilliSecimNedenBilgisi(n, t, kLight);
    };
    EXPECT_EQ(info(KelimeSecimNedeni::yeni).color, kLight.semantic.info);
    // Shares the colour of "yeni", so these two reasons are told apart by emoji and label, not by
    // colour.
    EXPECT_EQ(info(KelimeSecimNedeni::gelisim).color, kLight.semantic.info);
    EXPECT_EQ(info(KelimeSecimNedeni::odaklan).color, kLight.semantic.warning);
    EXPECT_EQ(info(KelimeSecimNedeni::guclendirme).color, kLight.semantic.success);
    EXPECT_EQ(info(KelimeSecimNedeni::gelisim).emoji, QStringLiteral("🌱"));
    EXPECT_EQ(info(KelimeSecimNedeni::gelisim).label, QStringLiteral("GELİŞİM"));
    EXPECT_TRUE(info(KelimeSecimNedeni::gelisim).description.isEmpty()) << "no card for it";
    const auto english = lookupAppLocalizations(u"en");
    EXPECT_EQ(info(KelimeSecimNedeni::yeni, english.get()).sentence,
              QStringLiteral("A word you're meeting for the first time — an introduction."));
    EXPECT_EQ(info(KelimeSecimNedeni::guclendirme, english.get()).label, QStringLiteral("REINFORCE"));
}
