// The gate of guided stages, shared by every exercise with stages: the count of answers between two
// checks, the one-stage advance on a pass (the backend's verdict or the device's thresholds), the
// last stage that is never left, and an owner that goes away during a check.

#include "shared/domain/rehberli_asama_kapisi.h"
#include "support/test_support.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

/** A guided-stage counter over scripted mastery replies, recording what it asks and writes. */
struct ModCSahnesi
{
    // A check falls due at the 25th counted answer. The 100 differs from the 80 in the scripted
    // replies, so an 80 read later from gecisYuzdesi must have come from a reply.
    RehberliAsamaKapisi takip{25, 100};
    // Each request takes one reply from the front; an empty list plays the part of a reply that
    // did not arrive.
    QList<ModCMastery> cevaplar;
    QStringList olaylar;
    QObject sahip;

    // The reading, transition and loading hooks log before they answer, so olaylar keeps the call
    // order and a request without a reply still shows up. They capture this, so the scene must
    // outlive the task that runs them.
    RehberliAsamaKapisi::Kancalar kancalar()
    {
        return RehberliAsamaKapisi::Kancalar{
            u"[Test] "_s,
            [this](int asama) -> QCoro::Task<std::optional<ModCMastery>> {
                olaylar << u"mastery %1"_s.arg(asama);
                if (cevaplar.isEmpty())
                    co_return std::nullopt;
                co_return cevaplar.takeFirst();
            },
            [this](int asama, int yuzde) -> QCoro::Task<void> {
                // The percentage arrives here already rounded to a whole number: 83.46 is logged
                // as 83 and 83.5 as 84.
                olaylar << u"gecis %1 %2"_s.arg(asama).arg(yuzde);
                co_return;
            },
            [this]() -> QCoro::Task<bool> {
                // The stage is read when the load runs, so "yukle 4" after "gecis 3 83" shows that
                // the stage moved on between the two calls.
                olaylar << u"yukle %1"_s.arg(*takip.aktifAsama);
                co_return true;
            },
            [] {},
        };
    }

    void cevap(bool sayilir)
    {
        testing_support::await(takip.cevapSonrasi(sayilir, QPointer<QObject>(&sahip), kancalar()));
    }
};

ModCMastery mastery(double yuzde, bool gecti)
{
    // The verdict is passed in, not derived from yuzde and the 80, so a test can script the
    // backend's decision by itself.
    return ModCMastery{40, yuzde, 80, gecti};
}

} // namespace

TEST(RehberliAsamaKapisi, BackendAsksEveryTwentyFifthCountedAnswerAndAdvancesOneStage)
{
    ModCSahnesi s;
    s.takip.aktifAsama = 3;
    // These leave the counter one short of a check, and the uncounted answer after them must
    // neither raise it to 25 nor trigger a request.
    for (int i = 0; i < 24; ++i)
        s.cevap(true);
    s.cevap(false);
    EXPECT_TRUE(s.olaylar.isEmpty()) << "no request before the 25th counted answer";
    EXPECT_EQ(s.takip.sayac, 24);

    // A reading that does not pass still ends the round: the counter returns to 0 and the
    // percentage and threshold are taken over, but no notification is set.
    s.cevaplar = {mastery(61.2, false)};
    s.cevap(true);
    EXPECT_EQ(s.olaylar, QStringList{u"mastery 3"_s});
    EXPECT_EQ(s.takip.sayac, 0);
    EXPECT_DOUBLE_EQ(s.takip.ustalasildiYuzde, 61.2);
    EXPECT_EQ(s.takip.gecisYuzdesi, 80);
    EXPECT_FALSE(s.takip.bildirim.has_value());

    // A missing reply keeps the counter: the next counted answer asks again.
    s.olaylar.clear();
    // The 25th of these asks and gets nothing, so the counter stays at 25 instead of 0. That is
    // why the single answer below is enough for a second request.
    for (int i = 0; i < 25; ++i)
        s.cevap(true);
    EXPECT_EQ(s.takip.sayac, 25);
    s.cevaplar = {mastery(83.46, true)};
    s.cevap(true);
    // The first "mastery 3" is the unanswered request, the second the one that passes. The
    // transition gets the rounded 83, while the notification below keeps 83.46.
    EXPECT_EQ(s.olaylar, (QStringList{u"mastery 3"_s, u"mastery 3"_s, u"gecis 3 83"_s, u"yukle 4"_s}));
    EXPECT_EQ(s.takip.aktifAsama, 4);
    ASSERT_TRUE(s.takip.bildirim.has_value());
    EXPECT_EQ(*s.takip.bildirim, (ModCGecisBildirimi{3, 4, 83.46}));
}

TEST(RehberliAsamaKapisi, BackendPassesAtTheEndOfTheCurriculum)
{
    // Stage 12 gets a passing verdict too, yet only the request is logged: no transition, no load
    // and no notification follow at the last stage.
    const struct
    {
        int asama;
        double yuzde;
        QStringList olaylar;
        std::optional<int> sonra;
    } cases[] = {
        {11, 83.5, {u"mastery 11"_s, u"gecis 11 84"_s, u"yukle 12"_s}, 12},
        {12, 99.0, {u"mastery 12"_s}, 12},
    };
    for (const auto &c : cases) {
        ModCSahnesi s;
        s.takip.aktifAsama = c.asama;
        s.cevaplar = {mastery(c.yuzde, true)};
        // Calls the check directly, so no counted answers are needed to make it due.
        testing_support::await(s.takip.masteryKontrol(QPointer<QObject>(&s.sahip), s.kancalar()));
        EXPECT_EQ(s.olaylar, c.olaylar) << c.asama;
        EXPECT_EQ(s.takip.aktifAsama, c.sonra);
        EXPECT_EQ(s.takip.bildirim.has_value(), c.asama < 12);
    }
    ModCSahnesi none;
    EXPECT_EQ(testing_support::await(none.takip.masteryKontrol(QPointer<QObject>(&none.sahip), none.kancalar())),
              std::nullopt);
    EXPECT_TRUE(none.olaylar.isEmpty()) << "no stage, no request";
}

namespace {

/** A gate measured on the device, as the word-from-meaning and article exercises use it. */
struct YerelSahne
{
    explicit YerelSahne(int sonAsama, RehberliAsamaKapisi::Esikler esikler = {0.7, 0.7})
        : kapi(10, 70, sonAsama)
        , esikler(esikler)
    {
        // Stage 0 is a real stage here, unlike an unset aktifAsama, for which no reading is
        // requested.
        kapi.aktifAsama = 0;
    }

    RehberliAsamaKapisi kapi;
    RehberliAsamaKapisi::Esikler esikler;
    // Both readings are fractions from 0 to 1, like the thresholds; the notification carries the
    // mastery times 100.
    double mastery = 0;
    double kapsama = 0;
    QList<int> olcumler; ///< the counted answer at which each reading was taken
    QList<int> uygulanan; ///< the stages applied after a pass
    int cevap = 0;
    QObject sahip;

    RehberliAsamaKapisi::Kancalar kancalar()
    {
        return RehberliAsamaKapisi::yerelKancalar(
            u"[Test] "_s,
            [this](int) {
                olcumler << cevap;
                return RehberliAsamaKapisi::yerelOlcum(mastery, kapsama, esikler);
            },
            [this] { uygulanan << *kapi.aktifAsama; }, [] {});
    }

    void cevapla()
    {
        // Raised before the call so that a reading taken during it records the number of this
        // answer, counted from 1.
        ++cevap;
        // The hooks wait for nothing, so the check has run when the call returns.
        auto task = kapi.cevapSonrasi(true, QPointer<QObject>(&sahip), kancalar());
        ASSERT_TRUE(task.isReady());
    }
};

} // namespace

TEST(RehberliAsamaKapisi, ADeviceGateChecksAfterEveryTenthAnswer)
{
    YerelSahne s(7);
    for (int i = 0; i < 30; ++i)
        s.cevapla();
    EXPECT_EQ(s.olcumler, (QList<int>{10, 20, 30}));
    for (int i = 0; i < 4; ++i)
        s.cevapla();
    // The counter stands at 4 after 34 answers. Without the reset the sixth of the next nine would
    // bring it to 10 and cause a reading.
    s.kapi.sifirla();
    s.olcumler.clear();
    for (int i = 0; i < 9; ++i)
        s.cevapla();
    EXPECT_TRUE(s.olcumler.isEmpty());
    s.cevapla();
    EXPECT_EQ(s.olcumler.size(), 1);
    EXPECT_EQ(s.kapi.sayac, 0);
    EXPECT_EQ(s.kapi.aktifAsama, 0) << "never passed at mastery 0";
}

TEST(RehberliAsamaKapisi, DeviceThresholdsAreInclusiveAndTheLastStageIsNeverLeft)
{
    // With 7 as the last stage, stage 6 may still advance into it, while stage 7 stays put even at
    // full mastery and coverage. A value equal to its threshold passes; 0.69 against 0.7 does not.
    const struct
    {
        int asama;
        double mastery;
        double kapsama;
        RehberliAsamaKapisi::Esikler esikler;
        bool gecer;
    } cases[] = {
        {0, 0.7, 0.7, {0.7, 0.7}, true},
        {0, 0.7, 70.0 / 100.0, {0.7, 0.7}, true},
        {0, 0.7, 69.0 / 100.0, {0.7, 0.7}, false},
        {0, 0.69, 0.9, {0.7, 0.7}, false},
        {6, 1.0, 1.0, {0.7, 0.7}, true},
        {7, 1.0, 1.0, {0.7, 0.7}, false},
        // Without a coverage threshold (articles) the mastery alone decides.
        {2, 0.7, 0.0, {0.7, 0}, true},
        {2, 0.69, 1.0, {0.7, 0}, false},
    };
    for (const auto &c : cases) {
        YerelSahne s(7, c.esikler);
        s.kapi.aktifAsama = c.asama;
        s.mastery = c.mastery;
        s.kapsama = c.kapsama;
        // Ten answers make exactly one check, so a pass can move the gate by one stage at most.
        for (int i = 0; i < 10; ++i)
            s.cevapla();
        SCOPED_TRACE(testing::Message() << c.asama << " " << c.mastery << " " << c.kapsama);
        EXPECT_EQ(s.kapi.aktifAsama, c.gecer ? c.asama + 1 : c.asama);
        EXPECT_EQ(s.uygulanan, c.gecer ? QList<int>{c.asama + 1} : QList<int>{});
        EXPECT_EQ(s.kapi.bildirim.has_value(), c.gecer);
        if (c.gecer) {
            EXPECT_EQ(*s.kapi.bildirim, (ModCGecisBildirimi{c.asama, c.asama + 1, c.mastery * 100}));
        }
        EXPECT_EQ(s.kapi.sayac, 0);
    }
}

TEST(RehberliAsamaKapisi, AnOwnerGoneDuringTheReadingLeavesTheGateAsItWas)
{
    // With an interval of 1 the very first answer makes a check due.
    RehberliAsamaKapisi kapi(1, 80);
    kapi.aktifAsama = 4;
    auto sahip = std::make_unique<QObject>();
    QStringList olaylar;
    RehberliAsamaKapisi::Kancalar kancalar{
        u"[Test] "_s,
        [&](int) -> QCoro::Task<std::optional<ModCMastery>> {
            // Destroying the owner here clears the QPointer held by the check while it waits. The
            // reply still says passed, so only the missing owner can hold back the advance.
            sahip.reset();
            co_return ModCMastery{40, 95, 80, true};
        },
        [&](int, int) -> QCoro::Task<void> {
            olaylar << u"gecis"_s;
            co_return;
        },
        [&]() -> QCoro::Task<bool> {
            olaylar << u"yukle"_s;
            co_return true;
        },
        [&] { olaylar << u"bildir"_s; },
    };
    const std::optional<ModCMastery> reply =
        testing_support::await(kapi.cevapSonrasi(true, QPointer<QObject>(sahip.get()), kancalar));
    // The caller still gets the reply, but nothing is applied after it: the counter keeps its 1
    // instead of returning to 0, and neither transition nor load runs.
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(kapi.aktifAsama, 4);
    EXPECT_EQ(kapi.sayac, 1);
    EXPECT_FALSE(kapi.bildirim.has_value());
    EXPECT_EQ(olaylar, QStringList{u"bildir"_s}) << "only the count was announced, before the reading";
}
