// The grammar drills' pool picker: window, reasons, avoided key and recent picks.

#include "shared/domain/mg_havuz_secici.h"

#include <QRandomGenerator>
#include <deque>
#include <gtest/gtest.h>

namespace {

// The tests run the picker over small hand-made pools. A pick sizes a window at the front of the
// pool from the mean accuracy, rolls for a reason, moves on to other reasons while the rolled one
// has no candidates, and then draws a candidate, drawing again if it was picked recently. Script
// fixes these numbers where the exact path matters, while seeded generators check results that
// must hold for any roll. The recent picks stay in the picker between calls, so tests that need
// independent picks make a new one each time.
struct Item
{
    int id;
    QString key;
    MiniGramerCekimStat stat;
};

using Secici = MgHavuzSecici<Item>;
using N = MiniGramerSecimNedeni;

Secici makeSecici()
{
    // The key is what a caller can ask to avoid, the id is what the recent queue remembers, and
    // the counts decide the window and the reasons.
    return Secici([](const Item &i) { return i.key; }, [](const Item &i) { return i.id; },
                  [](const Item &i) { return i.stat; });
}

/** A cell asked \a asked times with \a percent accuracy (no bonus). */
MiniGramerCekimStat cell(int asked, int percent)
{
    // Integer division rounds down: cell(5, 40) gives 2 correct and 3 wrong.
    const int correct = asked * percent / 100;
    return {asked, correct, asked - correct, 0};
}

// Ids and keys count from 1 in pool order, so an id also tells how far from the front an item
// lies.
QList<Item> pool(const QList<MiniGramerCekimStat> &stats)
{
    QList<Item> items;
    for (int i = 0; i < stats.size(); ++i)
        items.append({i + 1, QStringLiteral("k%1").arg(i + 1), stats.at(i)});
    return items;
}

/** A random source that gives scripted numbers (then 0) and counts the draws. */
struct Script
{
    std::deque<int> values;
    int draws = 0;
    MgRastgele source()
    {
        // The function refers to this object, so the script must outlive the pick that uses it.
        return [this](int bound) {
            ++draws;
            if (values.empty())
                return 0;
            const int v = values.front();
            values.pop_front();
            // A scripted number outside the range asked for fails the test, which catches a
            // candidate list shorter than the script assumes.
            EXPECT_LT(v, bound);
            return v;
        };
    }
};

} // namespace

TEST(MgHavuzSecici, EmptyPoolOrEverythingAvoidedGivesNothing)
{
    Secici secici = makeSecici();
    QRandomGenerator rng(1);
    EXPECT_FALSE(secici.sec({}, mgRastgele(rng)).has_value());
    // The two items differ in id but share the key, so avoiding that key leaves nothing to pick.
    QList<Item> twins{{1, QStringLiteral("sein"), {}}, {2, QStringLiteral("sein"), {}}};
    EXPECT_FALSE(secici.sec(twins, mgRastgele(rng), QStringLiteral("sein")).has_value());
}

TEST(MgHavuzSecici, APoolOfOneIsUsedEvenWhenItIsTheKeyToAvoid)
{
    Secici secici = makeSecici();
    QRandomGenerator rng(2);
    // Unlike the twins above, a single item is returned although its key is to be avoided.
    const QList<Item> one{{7, QStringLiteral("haben"), cell(4, 50)}};
    const auto pick = secici.sec(one, mgRastgele(rng), QStringLiteral("haben"));
    ASSERT_TRUE(pick.has_value());
    EXPECT_EQ(pick->id, 7);
}

TEST(MgHavuzSecici, TheAvoidedKeyIsNeverPicked)
{
    Secici secici = makeSecici();
    QRandomGenerator rng(3);
    const QList<Item> items = pool({{}, {}});
    // The same picker is used throughout, so k2 is already recent from the second round on. It
    // must still be returned: a recent pick is preferred to the avoided key.
    for (int i = 0; i < 50; ++i) {
        const auto pick = secici.sec(items, mgRastgele(rng), QStringLiteral("k1"));
        ASSERT_TRUE(pick.has_value());
        EXPECT_EQ(pick->key, QStringLiteral("k2"));
    }
}

TEST(MgHavuzSecici, WindowIsTheFrontOfThePoolByMeanAccuracy)
{
    const struct
    {
        // The sum of the items' accuracies in percent. The window is n × (mean + 0.2), rounded up
        // and at most n. The rows with 300 and 301 lie on both sides of a whole number: 5 stays 5
        // and 5.01 becomes 6, so an error in rounding would show.
        qint64 percentSum;
        qint64 n;
        int window;
    } cases[] = {
        {0, 10, 2},     // nothing known: ceil(10 × 0.2)
        {0, 3, 1},      // ceil(0.6)
        {0, 1, 1},
        {350, 10, 6},   // mean 0.35: ceil(10 × 0.55) = 6 (5.5 up)
        {300, 10, 5},   // mean 0.3: exactly 5
        {301, 10, 6},   // a hair above 5
        {1000, 10, 10}, // mean 1: ceil(12) clamped to n
        {800, 10, 10},  // mean 0.8: exactly n
        {790, 10, 10},  // 9.9 up
    };
    for (const auto &c : cases) {
        mg_havuz::Ortalamalar o;
        o.dogrulukToplami = c.percentSum;
        o.ogeSayisi = c.n;
        EXPECT_EQ(mg_havuz::pencereBoyu(o), c.window) << c.percentSum << "/" << c.n;
    }
}

TEST(MgHavuzSecici, RollsMapToReasonsAtTheirBoundaries)
{
    // The first and last roll of each range: 15 of the 100 rolls go to `yeni`, 35 to `odaklan`, 30
    // to `guclendirme` and 20 to `tam`.
    const struct
    {
        int roll;
        N reason;
    } cases[] = {{0, N::yeni},         {14, N::yeni},  {15, N::odaklan}, {49, N::odaklan},
                 {50, N::guclendirme}, {79, N::guclendirme}, {80, N::tam}, {99, N::tam}};
    for (const auto &c : cases)
        EXPECT_EQ(mg_havuz::zarNedeni(c.roll), c.reason) << c.roll;
}

TEST(MgHavuzSecici, ReasonsAreTriedRolledFirstThenFocusReinforceNewFull)
{
    using Order = std::array<N, 4>;
    // The rolled reason moves to the front and is not repeated; the other three keep their
    // relative order.
    EXPECT_EQ(mg_havuz::denemeSirasi(N::yeni), (Order{N::yeni, N::odaklan, N::guclendirme, N::tam}));
    EXPECT_EQ(mg_havuz::denemeSirasi(N::odaklan), (Order{N::odaklan, N::guclendirme, N::yeni, N::tam}));
    EXPECT_EQ(mg_havuz::denemeSirasi(N::guclendirme), (Order{N::guclendirme, N::odaklan, N::yeni, N::tam}));
    EXPECT_EQ(mg_havuz::denemeSirasi(N::tam), (Order{N::tam, N::odaklan, N::guclendirme, N::yeni}));
}

TEST(MgHavuzSecici, NothingAskedPicksFromTheFrontFifthAsNew)
{
    Secici secici = makeSecici();
    // Ten items without any answers give a window of 2. With nothing asked the reason must come
    // out as `yeni` whatever the roll, and the id cannot go above 2.
    const QList<Item> items = pool(QList<MiniGramerCekimStat>(10));
    for (quint32 seed = 0; seed < 200; ++seed) {
        QRandomGenerator rng(seed);
        const auto pick = secici.sec(items, mgRastgele(rng));
        ASSERT_TRUE(pick.has_value());
        EXPECT_LE(pick->id, 2) << "seed " << seed;
        EXPECT_EQ(secici.sonNeden(), N::yeni);
    }
}

TEST(MgHavuzSecici, AllKnownPerfectlySplitsReinforceAndFullByAskedCount)
{
    // Every item at 100 %: the window is the whole pool, nothing is new or weak.
    // Asked counts 2, 2, 8, 8: the mean is 5, so ids 1-2 are `guclendirme`, 3-4 `tam`.
    const QList<Item> items = pool({cell(2, 100), cell(2, 100), cell(8, 100), cell(8, 100)});
    QSet<int> seen;
    for (quint32 seed = 0; seed < 300; ++seed) {
        // A new picker for each seed keeps earlier picks from influencing the draw. Rolls for
        // `yeni` or `odaklan` find nothing and end at `guclendirme`, so both halves of the pool
        // are reached.
        Secici secici = makeSecici();
        QRandomGenerator rng(seed);
        const auto pick = secici.sec(items, mgRastgele(rng));
        ASSERT_TRUE(pick.has_value());
        seen.insert(pick->id);
        EXPECT_EQ(secici.sonNeden(), pick->id <= 2 ? N::guclendirme : N::tam) << "seed " << seed;
    }
    EXPECT_EQ(seen, (QSet<int>{1, 2, 3, 4}));
}

TEST(MgHavuzSecici, ARollWithoutCandidatesFallsBackInOrder)
{
    // Items: a weak one (40 %), a strong rarely asked one (100 %, 2×), a strong often asked one (100 %, 10×).
    // Mean accuracy 0.8 → window ceil(3 × 1.0) = 3. No new item, so a roll of `yeni` goes on to `odaklan`.
    const QList<Item> items = pool({cell(5, 40), cell(2, 100), cell(10, 100)});
    const struct
    {
        int roll;
        int expectedId;
        N reason;
    } cases[] = {
        {0, 1, N::odaklan},      // yeni: none → odaklan
        {20, 1, N::odaklan},     // odaklan
        {60, 2, N::guclendirme}, // guclendirme: asked 2 < mean 17/3
        {90, 3, N::tam},         // tam: asked 10 ≥ mean
    };
    for (const auto &c : cases) {
        Secici secici = makeSecici();
        // The first number is the roll and the second the index among the candidates; 0 takes the
        // first candidate.
        Script script{{c.roll, 0}};
        const auto pick = secici.sec(items, script.source());
        ASSERT_TRUE(pick.has_value());
        EXPECT_EQ(pick->id, c.expectedId) << c.roll;
        EXPECT_EQ(secici.sonNeden(), c.reason) << c.roll;
    }
}

TEST(MgHavuzSecici, ARecentPickIsDrawnAgainAtMostThreeTimesThenTaken)
{
    // One weak item among strong ones: the only `odaklan` candidate, already recent.
    const QList<Item> items = pool({cell(5, 0), cell(5, 100), cell(5, 100)});
    Secici secici = makeSecici();
    Script first{{20, 0}};
    ASSERT_EQ(secici.sec(items, first.source())->id, 1);

    Script again{{20, 0, 0, 0, 0}};
    const auto pick = secici.sec(items, again.source());
    ASSERT_TRUE(pick.has_value());
    EXPECT_EQ(pick->id, 1);
    EXPECT_EQ(again.draws, 1 + 1 + 3) << "the roll, the draw and three more draws";
    // The repeated id is queued a second time and not merged with the first.
    EXPECT_EQ(secici.sonIdler(), (std::deque<int>{1, 1}));
}

TEST(MgHavuzSecici, ARecentPickIsReplacedWhenAnotherCandidateComesUp)
{
    // The mean is 110/3, about 37 %, so the window is 1.7 rounded up to 2. Items 1 and 2 are in it
    // and both weak, which gives the draw an alternative.
    const QList<Item> items = pool({cell(5, 0), cell(10, 10), cell(5, 100)});
    Secici secici = makeSecici();
    Script first{{20, 0}};
    ASSERT_EQ(secici.sec(items, first.source())->id, 1);
    // After the roll, index 0 hits the recent item 1 and index 1 then gives item 2. That one is
    // not recent, so drawing stops after three numbers.
    Script again{{20, 0, 1}};
    EXPECT_EQ(secici.sec(items, again.source())->id, 2);
    EXPECT_EQ(again.draws, 3);
}

TEST(MgHavuzSecici, RecentQueueKeepsTheLatestFifteenUntilReset)
{
    // Equal counts put each item exactly at the mean of 4, which is enough for `tam`, and perfect
    // accuracy opens the window to all 20.
    QList<MiniGramerCekimStat> stats(20, cell(4, 100));
    const QList<Item> items = pool(stats);
    Secici secici = makeSecici();
    // One picker makes all 16 picks, and no id comes twice, so no redraw uses up the script.
    for (int i = 0; i < 16; ++i) {
        // Roll 90 (`tam`, every item qualifies), then pick candidate i.
        Script script{{90, i}};
        ASSERT_EQ(secici.sec(items, script.source())->id, i + 1);
    }
    // Sixteen picks went in and fifteen remain, so ids 2 to 16 are left, oldest at the front.
    ASSERT_EQ(secici.sonIdler().size(), 15u);
    EXPECT_EQ(secici.sonIdler().front(), 2) << "the first pick has left the queue";
    EXPECT_EQ(secici.sonIdler().back(), 16);
    secici.sifirla();
    EXPECT_TRUE(secici.sonIdler().empty());
}
