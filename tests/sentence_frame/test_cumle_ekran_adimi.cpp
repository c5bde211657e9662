// A sentence screen's learning-path step run without a signed-in user (so nothing is read or
// written on the backend): which route arguments start a step, a missing stage, the target rule
// of the holder's own target and of the step's target, and the completion that runs once.

#include "shared/domain/lernpfad_args.h"
#include "shared/presentation/sentence_frame/cumle_ekran_adimi.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

// A fake state holder. Tests set asamaVar, cevaplanan and hedef to steer the step; the hooks count
// set-ups and closings and remember the last set-up.
struct Holder
{
    bool asamaVar = true;
    bool aktif = false;
    int cevaplanan = 0;
    std::optional<int> hedef;
    int kurulum = 0;
    int kapanis = 0;
    std::pair<int, int> sonKurulum{0, 0};

    // The hooks capture this object by pointer, so it must outlive the step that uses them. The
    // tests declare the holder first, which destroys it last.
    CumleEkranAdimi::Kancalar kancalar()
    {
        CumleEkranAdimi::Kancalar k;
        k.hariciKur = [this](int hedefSoru, int asamaId) -> QCoro::Task<bool> {
            ++kurulum;
            // The hook receives the target before the stage, but the pair stores the stage first:
            // arguments for stage 3 with 25 questions are kept as (3, 25).
            sonKurulum = {asamaId, hedefSoru};
            aktif = asamaVar;
            co_return asamaVar;
        };
        k.hariciKapat = [this] {
            ++kapanis;
            aktif = false;
        };
        k.hariciAktif = [this] { return aktif; };
        k.cevaplanan = [this] { return cevaplanan; };
        k.hedefSoruSayisi = [this] { return hedef; };
        return k;
    }
};

QVariant adimArgs(int asamaId, int hedefSoru)
{
    return QVariant::fromValue(LernpfadYanMotorArgs{u"adim-1"_s, asamaId, hedefSoru});
}

} // namespace

TEST(CumleEkranAdimi, OnlyAStepRecordStartsAStep)
{
    // The wrong arguments include another learning-path record, so the record's type decides and
    // not merely the presence of one. An empty result means "no step here", unlike false, which
    // means a step whose stage is missing.
    for (const QVariant &arg : {QVariant(), QVariant(42), QVariant(u"/tempus"_s),
                                QVariant::fromValue(LernpfadOdevArgs{u"adim-1"_s})}) {
        Holder h;
        CumleEkranAdimi adim(h.kancalar(), u"[Test] "_s);
        EXPECT_EQ(await(adim.kur(arg, std::nullopt)), std::nullopt) << arg.typeName();
        EXPECT_FALSE(adim.aktif());
        EXPECT_EQ(h.kurulum, 0);
        EXPECT_FALSE(await(adim.cevapSonrasi()));
    }
}

TEST(CumleEkranAdimi, AStepSetsUpTheHoldersExternalSessionAndLeavingClosesIt)
{
    Holder h;
    CumleEkranAdimi adim(h.kancalar(), u"[Test] "_s);
    EXPECT_EQ(await(adim.kur(adimArgs(3, 25), std::nullopt)), std::optional<bool>(true));
    EXPECT_EQ(h.sonKurulum, std::make_pair(3, 25));
    EXPECT_TRUE(adim.aktif());
    EXPECT_FALSE(adim.kuruluyor());
    // The step notes the holder's answer count at set-up, which is 0 here.
    EXPECT_EQ(adim.baslangicSayac(), 0);
    adim.ayrilirken();
    EXPECT_EQ(h.kapanis, 1);
}

TEST(CumleEkranAdimi, AMissingStageDropsTheStepAndLeavesNoSessionToClose)
{
    Holder h;
    h.asamaVar = false;
    CumleEkranAdimi adim(h.kancalar(), u"[Test] "_s);
    EXPECT_EQ(await(adim.kur(adimArgs(99, 20), std::nullopt)), std::optional<bool>(false));
    EXPECT_FALSE(adim.aktif());
    EXPECT_FALSE(adim.kuruluyor());
    adim.ayrilirken();
    // The set-up failed, so no session was opened and leaving must not close one.
    EXPECT_EQ(h.kapanis, 0);
}

TEST(CumleEkranAdimi, TheTargetIsTheHoldersOwnOrTheSteps)
{
    struct Case
    {
        std::optional<int> holderHedef;
        int cevaplanan;
        int adimHedef;
        bool aktif;
        bool hedefte;
    };
    const Case cases[] = {
        {20, 19, 20, true, false}, {20, 20, 20, true, true},     // the holder's target
        {std::nullopt, 4, 5, true, false}, {std::nullopt, 5, 5, true, true}, // the step's target
        {3, 3, 20, true, true},                                  // whichever comes first
        {std::nullopt, 30, 5, false, false},                     // no external session: no step answer
    };
    for (const Case &c : cases) {
        Holder h;
        CumleEkranAdimi adim(h.kancalar(), u"[Test] "_s);
        // The step is set up before the case's values are assigned. The set-up hook overwrites
        // aktif with asamaVar, so an inactive session can only be produced afterwards, and the
        // answer count is still 0 when the step starts.
        ASSERT_EQ(await(adim.kur(adimArgs(1, c.adimHedef), std::nullopt)), std::optional<bool>(true));
        h.hedef = c.holderHedef;
        h.cevaplanan = c.cevaplanan;
        h.aktif = c.aktif;
        EXPECT_EQ(await(adim.cevapSonrasi()), c.hedefte) << c.cevaplanan << " of " << c.adimHedef;
    }
}

TEST(CumleEkranAdimi, TheCompletionRunsOnceAndTheSessionClosesWhenTheScreenIsLeft)
{
    Holder h;
    CumleEkranAdimi adim(h.kancalar(), u"[Test] "_s);
    ASSERT_EQ(await(adim.kur(adimArgs(1, 2), std::nullopt)), std::optional<bool>(true));
    h.cevaplanan = 2;
    // Completion is asked for twice in a row, as two triggers could do; the step must end up
    // completed with its session still open.
    await(adim.tamamla());
    await(adim.tamamla());
    EXPECT_TRUE(adim.tamamlandi());
    // The completion dialog shows over the finished session: it is still there.
    EXPECT_EQ(h.kapanis, 0);
    EXPECT_TRUE(h.aktif);
    // Closing is left to this call, which comes when the screen is left.
    adim.ayrilirken();
    EXPECT_EQ(h.kapanis, 1);
    EXPECT_FALSE(h.aktif);
}
