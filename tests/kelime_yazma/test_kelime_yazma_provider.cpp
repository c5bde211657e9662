// The word-writing game's state on fake sources and a hand-driven clock: partial credit in a run,
// combos, lives and missed words, the 1200 ms after an answer, the clock, the endless refill, the
// one-shot speech texts, replays and the one stored result per run.

#include "yazma_test_fakes.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace yazma_test;
using namespace Qt::StringLiterals;

namespace {

/**
 * Plays \a adimlar on a run of ten nouns with the article "der": 'C' the right answer, '9' an answer
 * one letter short (9 points, partial), 'W' a wrong one.
 */
struct Adimlar
{
    const char *adimlar;
    int skor;
    int combo;
    int enUzun;
    int can;
    int cozulen;
    int deneme;
};

class KismiKrediKosusu : public ::testing::TestWithParam<Adimlar>
{
};

/** An answer to "der WortN" that the evaluator gives 9 points: the last letter left out. */
QString yakinCevap(const QString &beklenen)
{
    return beklenen.chopped(1);
}

} // namespace

TEST_P(KismiKrediKosusu, PartialAnswersScoreTheirPointsBreakTheComboAndKeepTheLives)
{
    const Adimlar a = GetParam();
    Kosu k({sorular(10, 1, true)});
    k.p->oyunuBaslat();
    ASSERT_TRUE(k.p->playing());
    for (const char *c = a.adimlar; *c; ++c) {
        if (*c == 'C')
            k.dogru();
        else if (*c == 'W')
            k.yanlis();
        else {
            const QString cevap = yakinCevap(k.beklenen());
            ASSERT_EQ(KelimeYazmaProvider::degerlendir(cevap, k.beklenen()).sonuc, KySonuc::partial) << cevap.toStdString();
            k.cevap(cevap);
        }
    }
    EXPECT_EQ(k.p->score(), a.skor);
    EXPECT_EQ(k.p->combo(), a.combo);
    EXPECT_EQ(k.p->longestCombo(), a.enUzun);
    EXPECT_EQ(k.p->livesLeft(), a.can);
    EXPECT_EQ(k.p->solvedCount(), a.cozulen);
    EXPECT_EQ(k.p->correctAttempts(), a.cozulen);
    EXPECT_EQ(k.p->attempts(), a.deneme);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KismiKrediKosusu,
    ::testing::Values(
        // Five right in a row: 10, 15, 20, 25, 30.
        Adimlar{"CCCCC", 100, 5, 5, 5, 5, 5},
        // A partial answer adds its points, ends the run of right answers, and the next right one is 10 again.
        Adimlar{"CCCCC9C", 100 + 9 + 10, 1, 5, 5, 7, 7},
        Adimlar{"9", 9, 0, 0, 5, 1, 1}, Adimlar{"99", 18, 0, 0, 5, 2, 2},
        Adimlar{"C9CC", 10 + 9 + 10 + 15, 2, 2, 5, 4, 4},
        // A wrong answer costs a life and the combo, and solves nothing.
        Adimlar{"CCW", 25, 0, 2, 4, 2, 3}, Adimlar{"W9C", 9 + 10, 1, 1, 4, 2, 3}));

TEST(KelimeYazmaProvider, WhereTheCardShowsTheArticleTheNounAloneIsAWholeAnswer)
{
    // The card shows "der" above a noun: the word alone, or with its article, is right; only a word
    // whose article is not shown (not a noun) must be typed with it.
    const KelimeSorusu isim{u"1"_s, u"Bahnhof"_s, u"NOUN"_s, u"der"_s, u"istasyon"_s};
    const KelimeSorusu isimDegil{u"1"_s, u"Bahnhof"_s, u"ADV"_s, u"der"_s, u"istasyon"_s};
    const struct
    {
        const char *ad;
        KelimeSorusu soru;
        QString cevap;
        KySonuc sonuc;
        int skor;
    } cases[] = {
        {"the noun alone", isim, u"Bahnhof"_s, KySonuc::correct, 10},
        {"lower case", isim, u"bahnhof"_s, KySonuc::correct, 10},
        {"with its article", isim, u"der Bahnhof"_s, KySonuc::correct, 10},
        {"a letter short", isim, u"Bahnho"_s, KySonuc::partial, 9},
        {"another word", isim, u"Flughafen"_s, KySonuc::wrong, 0},
        {"article not shown", isimDegil, u"Bahnhof"_s, KySonuc::partial, 8},
        {"article not shown, typed", isimDegil, u"der Bahnhof"_s, KySonuc::correct, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ad);
        Kosu k({{c.soru, sorular(1, 2).first()}});
        k.p->oyunuBaslat();
        k.p->cevapGonder(c.cevap);
        EXPECT_EQ(k.p->lastResult(), c.sonuc);
        EXPECT_EQ(k.p->score(), c.skor);
        EXPECT_EQ(k.p->livesLeft(), c.sonuc == KySonuc::wrong ? 4 : 5);
        if (c.sonuc == KySonuc::correct)
            EXPECT_DOUBLE_EQ(k.p->lastSimilarity(), 1.0);
        // The whole expected answer is what is spoken after a right or partial answer.
        if (c.sonuc != KySonuc::wrong)
            EXPECT_EQ(k.p->takeSpeechAfterAnswer(), u"der Bahnhof"_s);
    }
}

TEST(KelimeYazmaProvider, TenRightAnswersInMediumScore325WithThreeStarsAndAWin)
{
    Kosu k({sorular(10)});
    k.kayitlar.enIyi = 300;
    QSignalSpy kayit(k.p.get(), &KelimeYazmaProvider::kayitTamamlandi);
    k.p->oyunuBaslat();
    EXPECT_EQ(k.repo->istenen, QList<int>{10});
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(k.p->playing()) << i;
        EXPECT_EQ(k.p->currentIndex(), i);
        // Surrounding blanks and letter case do not matter.
        k.cevap(u"  "_s + k.beklenen().toUpper() + u" "_s);
    }
    EXPECT_TRUE(k.p->finished());
    EXPECT_EQ(k.p->score(), 325);
    EXPECT_EQ(k.p->longestCombo(), 10);
    EXPECT_EQ(k.p->stars(), 3);
    EXPECT_TRUE(k.p->won());
    EXPECT_TRUE(k.p->newRecord());
    ASSERT_EQ(k.kayitlar.skorlar.size(), 1);
    const OyunSkorKaydi &s = k.kayitlar.skorlar[0];
    EXPECT_EQ(s.skor, 325);
    EXPECT_EQ(s.mod, u"medium"_s);
    EXPECT_TRUE(s.kazanildi);
    EXPECT_EQ(s.cozulenAdet, 10);
    EXPECT_EQ(s.toplamDeneme, 10);
    EXPECT_EQ(s.dogruDeneme, 10);
    EXPECT_EQ(s.kalanCan, 5);
    EXPECT_EQ(s.baslangicCan, 5);
    EXPECT_EQ(s.yildiz, 3);
    EXPECT_EQ(k.kayitlar.gunluk, QList<int>{325});
    EXPECT_EQ(kayit.size(), 1);
    // Nothing is left running once the run is over.
    EXPECT_EQ(k.saat.bekleyen(), 0);
}

TEST(KelimeYazmaProvider, FiveWrongAnswersEndTheRunAfterTheLastPause)
{
    Kosu k({sorular(10)});
    k.p->oyunuBaslat();
    for (int i = 0; i < 4; ++i)
        k.yanlis();
    k.p->cevapGonder(u"nein"_s);
    EXPECT_EQ(k.p->livesLeft(), 0);
    EXPECT_TRUE(k.p->playing());
    k.saat.ilerlet(1199);
    EXPECT_TRUE(k.p->playing());
    k.saat.ilerlet(1);
    EXPECT_TRUE(k.p->finished());
    EXPECT_EQ(k.p->stars(), 0);
    EXPECT_FALSE(k.p->won());
    EXPECT_FALSE(k.p->newRecord());
    ASSERT_EQ(k.kayitlar.skorlar.size(), 1);
    EXPECT_FALSE(k.kayitlar.skorlar[0].kazanildi);
    EXPECT_EQ(k.kayitlar.skorlar[0].toplamDeneme, 5);
}

TEST(KelimeYazmaProvider, BlankAnswersAndAnswersDuringThePauseAfterOneCountNothing)
{
    Kosu k({sorular(10)});
    k.p->oyunuBaslat();
    QSignalSpy degisti(k.p.get(), &KelimeYazmaProvider::changed);
    k.p->cevapGonder(u"   "_s);
    k.p->cevapGonder(QString());
    EXPECT_EQ(degisti.size(), 0);
    EXPECT_EQ(k.p->attempts(), 0);
    EXPECT_FALSE(k.p->answerLocked());
    // The lock holds from an accepted answer until the next question.
    k.p->cevapGonder(u"falsch"_s);
    EXPECT_TRUE(k.p->answerLocked());
    k.p->cevapGonder(k.beklenen());
    EXPECT_EQ(k.p->attempts(), 1);
    EXPECT_EQ(k.p->livesLeft(), 4);
    k.saat.ilerlet(1200);
    EXPECT_FALSE(k.p->answerLocked());
    EXPECT_EQ(k.p->currentIndex(), 1);
    EXPECT_EQ(k.p->lastResult(), KySonuc::none);
}

TEST(KelimeYazmaProvider, AWordMissedTwiceIsListedOnceWithTheFirstTypedAnswer)
{
    // Endless repeats words across batches: the first word comes back in the second batch.
    Kosu k({sorular(1), sorular(1)});
    k.p->mod = KyMod::endless;
    k.p->soruSayisi = 999;
    k.p->saniye = 0;
    k.p->oyunuBaslat();
    k.cevap(u"  erste  "_s);
    ASSERT_TRUE(k.p->playing());
    EXPECT_EQ(k.p->currentIndex(), 1);
    k.cevap(u"zweite"_s);
    ASSERT_EQ(k.p->missedWords().size(), 1);
    EXPECT_EQ(k.p->missedWords()[0].dogruCevap, u"Wort1"_s);
    EXPECT_EQ(k.p->missedWords()[0].ceviri, u"kelime1"_s);
    EXPECT_EQ(k.p->missedWords()[0].yazilan, u"erste"_s);
}

TEST(KelimeYazmaProvider, TheClockEndsTheRunAtOnceEvenWhileAnAnswerIsShownAndSkipsPausedSeconds)
{
    Kosu k({sorular(10)});
    k.p->saniye = 5;
    k.p->oyunuBaslat();
    EXPECT_EQ(k.p->remainingSeconds(), 5);
    k.saat.ilerlet(2000);
    EXPECT_EQ(k.p->remainingSeconds(), 3);
    k.p->durdur();
    k.saat.ilerlet(3000);
    EXPECT_EQ(k.p->remainingSeconds(), 3);
    k.p->devamEt();
    k.saat.ilerlet(2000);
    EXPECT_EQ(k.p->remainingSeconds(), 1);
    k.p->cevapGonder(k.beklenen());
    EXPECT_EQ(k.p->lastResult(), KySonuc::correct);
    k.saat.ilerlet(1000);
    EXPECT_TRUE(k.p->finished());
    EXPECT_EQ(k.p->remainingSeconds(), 0);
    // The pause after the answer finds the run over and changes nothing; one result is stored.
    EXPECT_EQ(k.p->currentIndex(), 0);
    k.saat.ilerlet(5000);
    EXPECT_EQ(k.p->currentIndex(), 0);
    EXPECT_EQ(k.kayitlar.skorlar.size(), 1);
    // Ended on its first question of ten: lives left, but not won.
    EXPECT_FALSE(k.kayitlar.skorlar[0].kazanildi);
    EXPECT_EQ(k.p->stars(), 3);
}

TEST(KelimeYazmaProvider, EndingTheRunTwiceStoresOneResult)
{
    Kosu k({sorular(10)});
    k.p->oyunuBaslat();
    k.p->_oyunuBitir();
    k.p->_oyunuBitir();
    EXPECT_EQ(k.kayitlar.skorlar.size(), 1);
    EXPECT_EQ(k.kayitlar.gunluk.size(), 1);
}

TEST(KelimeYazmaProvider, TheEndlessModeRefillsByFortyAndEndsWonWhenTheWordsRunOut)
{
    Kosu k({sorular(2), sorular(1, 3)});
    k.p->mod = KyMod::endless;
    k.p->soruSayisi = 999;
    k.p->saniye = 0;
    k.p->oyunuBaslat();
    EXPECT_EQ(k.saat.bekleyen(), 0); // no clock in endless
    k.dogru();
    k.dogru();
    ASSERT_TRUE(k.p->playing());
    EXPECT_EQ(k.p->questions().size(), 3);
    EXPECT_EQ(k.beklenen(), u"Wort3"_s);
    k.dogru();
    // The third fetch comes back empty: the run ends, won with its lives.
    EXPECT_TRUE(k.p->finished());
    EXPECT_EQ(k.repo->istenen, (QList<int>{40, 40, 40}));
    EXPECT_EQ(k.p->score(), 10 + 15 + 20);
    ASSERT_EQ(k.kayitlar.skorlar.size(), 1);
    EXPECT_TRUE(k.kayitlar.skorlar[0].kazanildi);
    EXPECT_EQ(k.kayitlar.skorlar[0].mod, u"endless"_s);
}

TEST(KelimeYazmaProvider, AShortListEndsAfterItsLastWordAndIsNotWon)
{
    Kosu k({sorular(3)});
    k.p->oyunuBaslat();
    k.dogru();
    k.dogru();
    k.dogru();
    EXPECT_TRUE(k.p->finished());
    ASSERT_EQ(k.kayitlar.skorlar.size(), 1);
    EXPECT_FALSE(k.kayitlar.skorlar[0].kazanildi);
}

TEST(KelimeYazmaProvider, EachWordIsHandedOutForSpeechOnceAndNothingAfterAWrongAnswer)
{
    Kosu k({sorular(5, 1, true)});
    k.p->oyunuBaslat();
    EXPECT_EQ(k.p->takeSpeechOnLoad(), u"der Wort1"_s);
    EXPECT_EQ(k.p->takeSpeechOnLoad(), QString());
    k.p->cevapGonder(u"der Wort1"_s);
    EXPECT_EQ(k.p->takeSpeechAfterAnswer(), u"der Wort1"_s);
    k.saat.ilerlet(1200);
    EXPECT_EQ(k.p->takeSpeechOnLoad(), u"der Wort2"_s);
    k.p->cevapGonder(u"nichts"_s);
    EXPECT_EQ(k.p->takeSpeechAfterAnswer(), QString());
}

TEST(KelimeYazmaProvider, StartFailuresShowTheErrorAndPlayAgainStartsAfresh)
{
    {
        Kosu k(QList<QList<KelimeSorusu>>{});
        k.p->oyunuBaslat();
        EXPECT_EQ(k.p->errorText(), u"notEnoughWordsError"_s);
        EXPECT_FALSE(k.p->loading());
        EXPECT_FALSE(k.p->playing());
    }
    {
        Kosu k({sorular(3)});
        k.repo->hata = true;
        k.p->oyunuBaslat();
        EXPECT_EQ(k.p->errorText(), u"connection refused"_s);
        k.p->_oyunuBitir();
        EXPECT_TRUE(k.kayitlar.skorlar.isEmpty());
    }
    // Play again after a lost run: configured lives, score 0 and the best score read again.
    Kosu k({sorular(10), sorular(10, 11)});
    k.p->canAyari = 3;
    k.p->oyunuBaslat();
    k.dogru();
    k.yanlis();
    k.yanlis();
    k.yanlis();
    ASSERT_TRUE(k.p->finished());
    k.kayitlar.enIyi = 10;
    k.p->oyunuBaslat();
    EXPECT_TRUE(k.p->playing());
    EXPECT_EQ(k.p->livesLeft(), 3);
    EXPECT_EQ(k.p->score(), 0);
    EXPECT_EQ(k.p->bestScoreOrZero(), 10);
    EXPECT_EQ(k.kayitlar.enIyiOkuma, 2);
    EXPECT_TRUE(k.p->missedWords().isEmpty());
    EXPECT_EQ(k.beklenen(), u"Wort11"_s);
}

TEST(KelimeYazmaProvider, AFirstScoreSetsARecordAndAZeroScoreNever)
{
    Kosu k({sorular(10), sorular(10)});
    k.p->oyunuBaslat();
    k.p->_oyunuBitir();
    EXPECT_FALSE(k.p->newRecord());
    k.p->oyunuBaslat();
    k.dogru();
    k.p->_oyunuBitir();
    EXPECT_TRUE(k.p->newRecord());
}

TEST(KelimeYazmaProvider, OnlyAScoreAboveTheBestIsANewRecord)
{
    // The score of one right answer, with no best yet.
    int skor = 0;
    {
        Kosu k({sorular(10)});
        k.p->oyunuBaslat();
        k.dogru();
        k.p->_oyunuBitir();
        skor = k.p->score();
        ASSERT_GT(skor, 0);
    }
    const struct
    {
        int enIyi;
        bool rekor;
    } cases[] = {{skor - 1, true}, {skor, false}, {skor + 1, false}, {skor * 10, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.enIyi);
        Kosu k({sorular(10)});
        k.kayitlar.enIyi = c.enIyi;
        k.p->oyunuBaslat();
        k.dogru();
        k.p->_oyunuBitir();
        ASSERT_EQ(k.p->score(), skor);
        EXPECT_EQ(k.p->newRecord(), c.rekor);
    }
}

// A run the learner ends earns stars for the share of its questions solved (never more than its
// lives give), sets no record and is won only with every question solved; in the endless mode the
// share is of the questions shown so far. The stored row says the same.
TEST(KelimeYazmaProvider, ARunTheLearnerEndsEarnsStarsForWhatWasSolvedAndNoRecord)
{
    const struct
    {
        const char *adimlar; // 'C' right, 'W' wrong
        KyMod mod;
        int yildiz;
        bool kazanildi;
    } cases[] = {
        // The medium preset: 10 questions, 5 lives.
        {"", KyMod::medium, 0, false},
        {"C", KyMod::medium, 1, false},
        {"CCCC", KyMod::medium, 2, false},
        {"CCCCCCC", KyMod::medium, 3, false},
        {"WWWWCCCCC", KyMod::medium, 1, false}, // the lives give 1
        // Endless: of the questions shown (the one on screen included).
        {"", KyMod::endless, 0, false},
        {"CC", KyMod::endless, 2, true}, // 2 of 3
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.adimlar);
        SCOPED_TRACE(KelimeOyunuTemeli::modAdi(c.mod).toStdString());
        Kosu k({sorular(40)});
        k.kayitlar.enIyi = 5;
        k.p->mod = c.mod;
        if (c.mod == KyMod::endless) {
            k.p->soruSayisi = 999;
            k.p->saniye = 0;
            k.p->canAyari = 3;
        }
        k.p->oyunuBaslat();
        ASSERT_TRUE(k.p->playing());
        for (const char *s = c.adimlar; *s; ++s)
            *s == 'C' ? k.dogru() : k.yanlis();
        k.p->erkenBitir();
        ASSERT_TRUE(k.p->finished());
        EXPECT_TRUE(k.p->endedEarly());
        EXPECT_EQ(k.p->stars(), c.yildiz);
        EXPECT_EQ(k.p->won(), c.kazanildi);
        EXPECT_FALSE(k.p->newRecord()) << "score " << k.p->score() << " over a best of 5";
        ASSERT_EQ(k.kayitlar.skorlar.size(), 1);
        EXPECT_EQ(k.kayitlar.skorlar[0].yildiz, c.yildiz);
        EXPECT_EQ(k.kayitlar.skorlar[0].kazanildi, c.kazanildi);
    }
}
