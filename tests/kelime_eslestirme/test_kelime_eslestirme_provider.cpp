// The word-matching game's state on fake sources and a hand-driven clock: scoring and combos,
// stars, lives, the countdown, pauses, stage counts, the endless refill and the stored result.

#include "oyun_test_fakes.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace oyun_test;
using namespace Qt::StringLiterals;

namespace {

/** Plays \a adimlar on a game of one stage of 10 pairs: 'C' a correct pair, 'W' a wrong one. */
struct SkorDurumu
{
    const char *adimlar;
    int skor;
    int combo;
    int enUzun;
    int kalanCan;
};

class Skorlama : public ::testing::TestWithParam<SkorDurumu>
{
};

} // namespace

TEST_P(Skorlama, TheScoreGrowsWithTheRunAndAWrongPairCostsALifeAndTheRun)
{
    const SkorDurumu d = GetParam();
    Oyun oyun({ciftler(20)});
    oyun.p->ciftSayisi = 10;
    oyun.p->turSayisiAyari = 2;
    oyun.p->canAyari = 5;
    oyun.p->oyunuBaslat();
    ASSERT_TRUE(oyun.p->playing());
    for (const char *c = d.adimlar; *c; ++c)
        *c == 'C' ? oyun.dogru() : oyun.yanlis();
    EXPECT_EQ(oyun.p->score(), d.skor);
    EXPECT_EQ(oyun.p->combo(), d.combo);
    EXPECT_EQ(oyun.p->longestCombo(), d.enUzun);
    EXPECT_EQ(oyun.p->livesLeft(), d.kalanCan);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Skorlama,
    ::testing::Values(SkorDurumu{"C", 10, 1, 1, 5}, SkorDurumu{"CC", 25, 2, 2, 5}, SkorDurumu{"CCC", 45, 3, 3, 5},
                      // Ten in a row: 10 + 15 + … + 55.
                      SkorDurumu{"CCCCCCCCCC", 325, 10, 10, 5}, SkorDurumu{"CCWC", 35, 1, 2, 4},
                      SkorDurumu{"WCC", 25, 2, 2, 4}, SkorDurumu{"CCCWWCC", 70, 2, 3, 3}, SkorDurumu{"W", 0, 0, 0, 4}));

TEST(KelimeEslestirmeProvider, StarsFollowTheShareOfLivesLeft)
{
    struct Durum
    {
        int kalan, baslangic, yildiz;
    };
    const Durum durumlar[] = {{3, 3, 3}, {2, 3, 2}, {1, 3, 1}, {0, 3, 0}, {5, 5, 3}, {4, 5, 3}, {3, 5, 2},
                              {2, 5, 2}, {1, 5, 1}, {0, 5, 0}, {7, 7, 3}, {6, 7, 3}, {5, 7, 3}, {4, 7, 2},
                              {3, 7, 2}, {2, 7, 1}, {1, 7, 1}, {0, 7, 0}, {0, 0, 0}, {1, 100, 1}, {0, 100, 0}};
    for (const Durum &d : durumlar)
        EXPECT_EQ(KelimeEslestirmeProvider::yildizHesapla(d.kalan, d.baslangic), d.yildiz)
            << d.kalan << " of " << d.baslangic;
}

TEST(KelimeEslestirmeProvider, TheStageCountFollowsTheRowsReceived)
{
    struct Durum
    {
        int satir;
        int asama;
        QString hata;
    };
    const Durum durumlar[] = {{20, 5, {}}, {13, 3, {}}, {30, 5, {}}, {4, 1, {}}, {3, 0, u"notEnoughWordsCountError:3"_s},
                              {0, 0, u"notEnoughWordsCountError:0"_s}};
    for (const Durum &d : durumlar) {
        Oyun oyun({ciftler(d.satir)});
        oyun.p->oyunuBaslat();
        EXPECT_EQ(oyun.istekler.value(0).adet, 20) << d.satir;
        EXPECT_EQ(oyun.p->errorText(), d.hata) << d.satir;
        EXPECT_FALSE(oyun.p->loading());
        if (d.hata.isEmpty()) {
            EXPECT_EQ(oyun.p->stageCount(), d.asama) << d.satir;
            EXPECT_TRUE(oyun.p->playing());
        } else {
            EXPECT_FALSE(oyun.p->playing());
            // No countdown runs for a game that never started.
            EXPECT_EQ(oyun.saat.bekleyen(), 0);
        }
    }
}

TEST(KelimeEslestirmeProvider, AFailedFetchBecomesTheErrorText)
{
    Oyun oyun({});
    oyun.repo->hata = true;
    oyun.p->oyunuBaslat();
    EXPECT_FALSE(oyun.p->loading());
    EXPECT_FALSE(oyun.p->playing());
    EXPECT_TRUE(oyun.p->errorText().contains(u"connection refused"_s)) << oyun.p->errorText().toStdString();
    EXPECT_TRUE(oyun.kayitlar.skorlar.isEmpty());
}

TEST(KelimeEslestirmeProvider, TheCountdownEndsTheGameOneTickAfterZeroAndStoresOnce)
{
    Oyun oyun({ciftler(20)});
    oyun.p->oyunuBaslat();
    EXPECT_EQ(oyun.p->remainingSeconds(), 120);
    oyun.saat.ilerlet(1000);
    EXPECT_EQ(oyun.p->remainingSeconds(), 119);
    oyun.saat.ilerlet(119'000);
    EXPECT_EQ(oyun.p->remainingSeconds(), 0);
    EXPECT_TRUE(oyun.p->playing());
    oyun.saat.ilerlet(1000);
    EXPECT_TRUE(oyun.p->finished());
    EXPECT_FALSE(oyun.p->playing());
    // The player confirms ending after the time ran out: still one game, one result.
    oyun.p->_oyunuBitir();
    oyun.saat.ilerlet(10'000);
    ASSERT_EQ(oyun.kayitlar.skorlar.size(), 1);
    EXPECT_EQ(oyun.kayitlar.gunluk.size(), 1);
    EXPECT_EQ(oyun.saat.bekleyen(), 0);
}

TEST(KelimeEslestirmeProvider, PausingStopsTheClockAndTheChoices)
{
    Oyun oyun({ciftler(20)});
    oyun.p->oyunuBaslat();
    oyun.saat.ilerlet(5000);
    const QString almanca = oyun.p->turCiftleri().first().almanca;
    oyun.p->almancaSec(almanca);
    oyun.p->durdur();
    oyun.saat.ilerlet(60'000);
    EXPECT_EQ(oyun.p->remainingSeconds(), 115);
    oyun.p->ceviriSec(oyun.ceviriOf(almanca));
    EXPECT_EQ(oyun.p->score(), 0);
    oyun.p->devamEt();
    // The same selection is still there after the pause.
    EXPECT_EQ(oyun.p->selectedAlmanca(), almanca);
    oyun.saat.ilerlet(999);
    EXPECT_EQ(oyun.p->remainingSeconds(), 115);
    oyun.saat.ilerlet(1);
    EXPECT_EQ(oyun.p->remainingSeconds(), 114);
}

TEST(KelimeEslestirmeProvider, AWrongPairLocksTheInputFor400MillisecondsAndListsTheMissedWordOnce)
{
    Oyun oyun({ciftler(20)});
    oyun.p->oyunuBaslat();
    const QList<KelimeCifti> tur = oyun.p->turCiftleri();
    oyun.p->almancaSec(tur[0].almanca);
    oyun.p->ceviriSec(tur[1].ceviri);
    EXPECT_TRUE(oyun.p->inputLocked());
    EXPECT_EQ(oyun.p->lastResult(), MatchResult::wrong);
    EXPECT_EQ(oyun.p->wrongAlmanca(), tur[0].almanca);
    // The two chosen cards stay selected while they show the wrong state.
    EXPECT_EQ(oyun.p->selectedCeviri(), tur[1].ceviri);
    oyun.p->almancaSec(tur[2].almanca);
    EXPECT_EQ(oyun.p->selectedAlmanca(), tur[0].almanca);
    oyun.saat.ilerlet(399);
    EXPECT_TRUE(oyun.p->inputLocked());
    oyun.saat.ilerlet(1);
    EXPECT_FALSE(oyun.p->inputLocked());
    EXPECT_EQ(oyun.p->lastResult(), MatchResult::none);
    EXPECT_TRUE(oyun.p->selectedAlmanca().isEmpty());
    EXPECT_TRUE(oyun.p->selectedCeviri().isEmpty());
    // The same German word missed again is listed once, with its own translation.
    oyun.p->almancaSec(tur[0].almanca);
    oyun.p->ceviriSec(tur[2].ceviri);
    oyun.saat.ilerlet(400);
    ASSERT_EQ(oyun.p->kacirilanlar().size(), 1);
    EXPECT_EQ(oyun.p->kacirilanlar()[0].almanca, tur[0].almanca);
    EXPECT_EQ(oyun.p->kacirilanlar()[0].ceviri, tur[0].ceviri);
    EXPECT_EQ(oyun.p->livesLeft(), 3);
}

TEST(KelimeEslestirmeProvider, TheLastLifeEndsTheGameAfterTheLockLostWithoutStars)
{
    Oyun oyun({ciftler(20)});
    oyun.p->canAyari = 2;
    oyun.p->oyunuBaslat();
    oyun.dogru();
    oyun.yanlis();
    oyun.yanlis(false);
    EXPECT_TRUE(oyun.p->playing());
    oyun.saat.ilerlet(400);
    EXPECT_TRUE(oyun.p->finished());
    EXPECT_FALSE(oyun.p->won());
    EXPECT_EQ(oyun.p->stars(), 0);
    ASSERT_EQ(oyun.kayitlar.skorlar.size(), 1);
    const KeSkorKaydi k = oyun.kayitlar.skorlar[0];
    EXPECT_EQ(k.skor, 10);
    EXPECT_EQ(k.cozulenAdet, 1);
    EXPECT_EQ(k.dogruDeneme, 1);
    EXPECT_EQ(k.toplamDeneme, 3);
    EXPECT_EQ(k.kalanCan, 0);
    EXPECT_EQ(k.baslangicCan, 2);
    EXPECT_EQ(k.mod, u"medium"_s);
    EXPECT_FALSE(k.kazanildi);
    // Choices after the end are ignored.
    oyun.dogru();
    EXPECT_EQ(oyun.p->score(), 10);
}

TEST(KelimeEslestirmeProvider, TheThirdCorrectPairOfARunGivesAMediumImpact)
{
    Oyun oyun({ciftler(20)});
    oyun.p->ciftSayisi = 10;
    oyun.p->turSayisiAyari = 2;
    oyun.p->oyunuBaslat();
    QList<KelimeEslestirmeProvider::Haptik> hisler;
    QObject::connect(oyun.p.get(), &KelimeEslestirmeProvider::haptik, [&](auto h) { hisler << h; });
    oyun.dogru();
    oyun.dogru();
    oyun.dogru();
    oyun.yanlis(false);
    using H = KelimeEslestirmeProvider::Haptik;
    EXPECT_EQ(hisler, (QList<H>{H::hafif, H::hafif, H::orta, H::agir}));
}

TEST(KelimeEslestirmeProvider, ChoosingKeepsOrMovesTheSelectionAndIgnoresMatchedCards)
{
    Oyun oyun({ciftler(20)});
    oyun.p->oyunuBaslat();
    const QList<KelimeCifti> tur = oyun.p->turCiftleri();
    oyun.p->almancaSec(tur[0].almanca);
    oyun.p->almancaSec(tur[0].almanca);
    EXPECT_EQ(oyun.p->selectedAlmanca(), tur[0].almanca);
    oyun.p->almancaSec(tur[1].almanca);
    EXPECT_EQ(oyun.p->selectedAlmanca(), tur[1].almanca);
    oyun.p->ceviriSec(tur[1].ceviri);
    EXPECT_EQ(oyun.p->lastResult(), MatchResult::correct);
    EXPECT_EQ(oyun.p->okunacakKelime(), tur[1].almanca);
    oyun.p->almancaSec(tur[1].almanca);
    EXPECT_TRUE(oyun.p->selectedAlmanca().isEmpty());
    oyun.p->ceviriSec(tur[1].ceviri);
    EXPECT_TRUE(oyun.p->selectedCeviri().isEmpty());
    EXPECT_EQ(oyun.p->attempts(), 1);
}

TEST(KelimeEslestirmeProvider, AGameWonInTheLastStageIsStoredWithItsFigures)
{
    Oyun oyun({ciftler(8)});
    oyun.p->ciftSayisi = 4;
    oyun.p->turSayisiAyari = 2;
    oyun.p->seviye = u"A1"_s;
    oyun.p->kelimeTuru = u"NOUN"_s;
    oyun.p->mod = KeMod::hard;
    oyun.kayitlar.enIyi = 50;
    oyun.p->oyunuBaslat();
    EXPECT_EQ(oyun.p->bestScoreOrZero(), 50);
    for (int i = 0; i < 4; ++i)
        oyun.dogru();
    EXPECT_EQ(oyun.p->currentStage(), 2);
    oyun.dogru();
    oyun.yanlis();
    for (int i = 0; i < 3; ++i)
        oyun.dogru();
    ASSERT_TRUE(oyun.p->finished());
    EXPECT_TRUE(oyun.p->won());
    EXPECT_TRUE(oyun.p->newRecord());
    EXPECT_EQ(oyun.p->stars(), 3);
    ASSERT_EQ(oyun.kayitlar.skorlar.size(), 1);
    const KeSkorKaydi k = oyun.kayitlar.skorlar[0];
    // 10+15+20+25+30, then a wrong pair, then 10+15+20.
    EXPECT_EQ(k.skor, 145);
    EXPECT_EQ(k.enUzunCombo, 5);
    EXPECT_EQ(k.cozulenAdet, 8);
    EXPECT_EQ(k.toplamDeneme, 9);
    EXPECT_EQ(k.mod, u"hard"_s);
    EXPECT_EQ(k.seviye, u"A1"_s);
    EXPECT_EQ(k.kelimeTuru, u"NOUN"_s);
    EXPECT_TRUE(k.kazanildi);
    EXPECT_EQ(oyun.kayitlar.gunluk, QList<int>{145});
}

TEST(KelimeEslestirmeProvider, AScoreOfZeroIsNeverARecord)
{
    Oyun oyun({ciftler(20)});
    oyun.p->oyunuBaslat();
    oyun.p->_oyunuBitir();
    EXPECT_TRUE(oyun.p->finished());
    EXPECT_FALSE(oyun.p->newRecord());
}

TEST(KelimeEslestirmeProvider, OnlyAScoreAboveTheBestIsANewRecord)
{
    // One correct pair scores 10.
    const struct
    {
        int enIyi;
        bool rekor;
    } cases[] = {{0, true}, {9, true}, {10, false}, {11, false}, {200, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.enIyi);
        Oyun oyun({ciftler(20)});
        oyun.kayitlar.enIyi = c.enIyi;
        oyun.p->oyunuBaslat();
        oyun.dogru();
        oyun.p->_oyunuBitir();
        ASSERT_TRUE(oyun.p->finished());
        ASSERT_EQ(oyun.p->score(), 10);
        EXPECT_EQ(oyun.p->newRecord(), c.rekor);
    }
}

TEST(KelimeEslestirmeProvider, ARestartBeginsAgainWithTheConfiguredLives)
{
    Oyun oyun({ciftler(20)});
    oyun.p->canAyari = 3;
    oyun.p->oyunuBaslat();
    oyun.dogru();
    oyun.yanlis();
    oyun.yanlis();
    oyun.yanlis();
    ASSERT_TRUE(oyun.p->finished());
    oyun.p->oyunuBaslat();
    EXPECT_TRUE(oyun.p->playing());
    EXPECT_EQ(oyun.p->livesLeft(), 3);
    EXPECT_EQ(oyun.p->startingLives(), 3);
    EXPECT_EQ(oyun.p->score(), 0);
    EXPECT_EQ(oyun.p->currentStage(), 1);
    EXPECT_TRUE(oyun.p->kacirilanlar().isEmpty());
    EXPECT_FALSE(oyun.p->finished());
    EXPECT_EQ(oyun.p->remainingSeconds(), 120);
}

TEST(KelimeEslestirmeProvider, EndlessAsksTenStagesAheadAndRefillsWhenTheListRunsOut)
{
    Oyun oyun({ciftler(40, 1), ciftler(40, 101), {}});
    oyun.p->mod = KeMod::endless;
    oyun.p->turSayisiAyari = 99;
    oyun.p->saniye = 0;
    oyun.p->oyunuBaslat();
    EXPECT_EQ(oyun.istekler.value(0).adet, 40);
    EXPECT_EQ(oyun.p->stageCount(), 99);
    // No countdown in endless mode.
    EXPECT_EQ(oyun.saat.bekleyen(), 0);
    for (int asama = 0; asama < 10; ++asama)
        for (int i = 0; i < 4; ++i)
            oyun.dogru();
    ASSERT_EQ(oyun.istekler.size(), 2);
    EXPECT_EQ(oyun.istekler[1].adet, 40);
    EXPECT_EQ(oyun.p->currentStage(), 11);
    EXPECT_EQ(oyun.p->tumCiftler().size(), 80);
    EXPECT_EQ(oyun.p->turCiftleri().size(), 4);
    EXPECT_TRUE(oyun.p->turCiftleri()[0].id.toInt() > 100);
    // A refill that brings nothing ends the game instead of showing an empty stage.
    for (int asama = 0; asama < 10; ++asama)
        for (int i = 0; i < 4; ++i)
            oyun.dogru();
    EXPECT_EQ(oyun.istekler.size(), 3);
    EXPECT_TRUE(oyun.p->finished());
    EXPECT_TRUE(oyun.p->won());
    EXPECT_EQ(oyun.p->solvedCount(), 80);
}

// A game the learner ends earns stars for the share of its pairs solved (never more than its
// lives give), sets no record and is won only with every pair solved; in the endless mode the
// share is of the pairs shown so far, and it is won with one pair solved. The stored row says the
// same. A game that ends by itself keeps the stars of its lives.
TEST(KelimeEslestirmeProvider, AGameTheLearnerEndsEarnsStarsForWhatWasSolvedAndNoRecord)
{
    const struct
    {
        const char *adimlar; // 'C' a correct pair, 'W' a wrong one
        KeMod mod;
        int yildiz;
        bool kazanildi;
    } cases[] = {
        // The medium preset: 20 pairs, 5 lives.
        {"", KeMod::medium, 0, false},
        {"CCC", KeMod::medium, 1, false},           // 3 of 20
        {"CCCCCCCC", KeMod::medium, 2, false},      // 8 of 20: 40 %
        {"CCCCCCCCCCCCCC", KeMod::medium, 3, false}, // 14 of 20: 70 %
        {"WWWCCCCCCCCCCCCCC", KeMod::medium, 2, false}, // the lives give 2
        // Endless: of the pairs shown (4 a stage).
        {"", KeMod::endless, 0, false},
        {"C", KeMod::endless, 1, true},
        {"CCC", KeMod::endless, 3, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.adimlar);
        SCOPED_TRACE(KelimeOyunuTemeli::modAdi(c.mod).toStdString());
        Oyun oyun({ciftler(40)});
        oyun.kayitlar.enIyi = 5;
        oyun.p->mod = c.mod;
        if (c.mod == KeMod::endless) {
            oyun.p->turSayisiAyari = 99;
            oyun.p->saniye = 0;
            oyun.p->canAyari = 3;
        }
        oyun.p->oyunuBaslat();
        ASSERT_TRUE(oyun.p->playing());
        for (const char *s = c.adimlar; *s; ++s)
            *s == 'C' ? oyun.dogru() : oyun.yanlis();
        oyun.p->erkenBitir();
        ASSERT_TRUE(oyun.p->finished());
        EXPECT_TRUE(oyun.p->endedEarly());
        EXPECT_EQ(oyun.p->stars(), c.yildiz);
        EXPECT_EQ(oyun.p->won(), c.kazanildi);
        EXPECT_FALSE(oyun.p->newRecord()) << "score " << oyun.p->score() << " over a best of 5";
        ASSERT_EQ(oyun.kayitlar.skorlar.size(), 1);
        EXPECT_EQ(oyun.kayitlar.skorlar[0].yildiz, c.yildiz);
        EXPECT_EQ(oyun.kayitlar.skorlar[0].kazanildi, c.kazanildi);
        // A second end, by the clock or the learner, changes nothing.
        oyun.p->erkenBitir();
        oyun.p->_oyunuBitir();
        EXPECT_EQ(oyun.kayitlar.skorlar.size(), 1);
    }

    // Ended by itself (the time), the same 3 pairs keep the stars of the lives and may be a record.
    Oyun oyun({ciftler(40)});
    oyun.kayitlar.enIyi = 5;
    oyun.p->oyunuBaslat();
    for (int i = 0; i < 3; ++i)
        oyun.dogru();
    oyun.saat.ilerlet(122'000);
    ASSERT_TRUE(oyun.p->finished());
    EXPECT_FALSE(oyun.p->endedEarly());
    EXPECT_EQ(oyun.p->stars(), 3);
    EXPECT_TRUE(oyun.p->newRecord());

    // A restart forgets an early end.
    oyun.p->oyunuBaslat();
    oyun.p->erkenBitir();
    ASSERT_TRUE(oyun.p->endedEarly());
    oyun.p->oyunuBaslat();
    EXPECT_FALSE(oyun.p->endedEarly());
}
