// The word-writing game's pure rules: how a typed answer is judged (full, partial or no credit),
// how the procedure's rows become questions, and the colours of the clock.

#include "features/kelime_yazma/data/repositories/kelime_yazma_repository.h"
#include "features/kelime_yazma/domain/providers/kelime_yazma_provider.h"
#include "features/kelime_yazma/presentation/screens/kelime_yazma_ayar_screen.h"
#include "features/kelime_yazma/presentation/screens/kelime_yazma_game_screen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Kredi
{
    const char *cevap;
    const char *beklenen;
    int puan;
    KySonuc sonuc;
};

class KismiKredi : public ::testing::TestWithParam<Kredi>
{
};

} // namespace

TEST_P(KismiKredi, AnAnswerEarnsFullPartialOrNoCredit)
{
    const Kredi k = GetParam();
    const KyDegerlendirme d = KelimeYazmaProvider::degerlendir(QString::fromUtf8(k.cevap), QString::fromUtf8(k.beklenen));
    EXPECT_EQ(d.puan, k.puan) << k.cevap << " / " << k.beklenen;
    EXPECT_EQ(d.sonuc, k.sonuc) << k.cevap << " / " << k.beklenen;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KismiKredi,
    ::testing::Values(
        // Exact, and equal apart from letter case.
        Kredi{"der Hund", "der Hund", 10, KySonuc::correct}, Kredi{"DER HUND", "der Hund", 10, KySonuc::correct},
        Kredi{"laufen", "laufen", 10, KySonuc::correct},
        // Umlauts are not folded: a missing one is a near miss, not a right answer.
        Kredi{"das Madchen", "das Mädchen", 9, KySonuc::partial},
        // Near misses at each band of partial credit.
        Kredi{"der Hunt", "der Hund", 9, KySonuc::partial}, Kredi{"die Hund", "der Hund", 9, KySonuc::partial},
        Kredi{"Bahnhof", "der Bahnhof", 8, KySonuc::partial}, Kredi{"Lehrer", "der Lehrer", 7, KySonuc::partial},
        Kredi{"Fenster", "das Fenster", 7, KySonuc::partial},
        // A short noun typed without its article is too far from "article word".
        Kredi{"Hund", "der Hund", 0, KySonuc::wrong}, Kredi{"Lexxxx", "Lehrer", 0, KySonuc::wrong},
        Kredi{"xyz", "laufen", 0, KySonuc::wrong}));

TEST(KelimeYazmaKurallar, TheSimilarityIsMeasuredWithoutLetterCase)
{
    EXPECT_DOUBLE_EQ(KelimeYazmaProvider::degerlendir(u"DER HUNT"_s, u"der Hund"_s).benzerlik, 0.95);
    EXPECT_DOUBLE_EQ(KelimeYazmaProvider::degerlendir(u"der hund"_s, u"Der Hund"_s).benzerlik, 1.0);
}

TEST(KelimeYazmaKurallar, RowsWithoutAWordOrATranslationAreSkippedAndNCaps)
{
    const QJsonArray rows = QJsonDocument::fromJson(R"([
        {"id": 1, "almanca": "Hund", "ceviri": "köpek", "kelime_turu": "NOUN", "kelime_artikel": "der"},
        {"id": 2, "almanca": "Katze", "ceviri": null, "kelime_turu": "NOUN", "kelime_artikel": "die"},
        {"id": 3, "almanca": "  ", "ceviri": "boş", "kelime_turu": "VERB", "kelime_artikel": null},
        {"id": 4, "almanca": null, "ceviri": "yok", "kelime_turu": "VERB", "kelime_artikel": null},
        {"id": 5, "almanca": " laufen", "ceviri": " koşmak ", "kelime_turu": null, "kelime_artikel": null},
        {"id": 6, "almanca": "Haus", "ceviri": "   ", "kelime_turu": "NOUN", "kelime_artikel": "das"},
        {"id": 7, "almanca": "schnell", "ceviri": "hızlı", "kelime_turu": "ADJ", "kelime_artikel": ""},
        {"id": 8, "almanca": "Baum", "ceviri": "ağaç", "kelime_turu": "NOUN", "kelime_artikel": "der"}
    ])").array();
    const QList<KelimeSorusu> sorular = KelimeYazmaRepository::satirlariOku(rows, 3);
    ASSERT_EQ(sorular.size(), 3);
    EXPECT_EQ(sorular[0].id, u"1"_s);
    EXPECT_EQ(sorular[0].dogruCevap(), u"der Hund"_s);
    // Delivered as they are; a missing word type is a noun, a missing article leaves the word alone.
    EXPECT_EQ(sorular[1].id, u"5"_s);
    EXPECT_EQ(sorular[1].almanca, u" laufen"_s);
    EXPECT_EQ(sorular[1].ceviri, u" koşmak "_s);
    EXPECT_EQ(sorular[1].kelimeTuru, u"NOUN"_s);
    EXPECT_EQ(sorular[1].dogruCevap(), u" laufen"_s);
    EXPECT_EQ(sorular[2].dogruCevap(), u"schnell"_s);
    // All usable rows when n allows.
    EXPECT_EQ(KelimeYazmaRepository::satirlariOku(rows, 10).size(), 4);
    EXPECT_THROW(KelimeYazmaRepository::satirlariOku(QJsonValue(u"x"_s), 3), std::exception);
}

TEST(KelimeYazmaKurallar, TheClockTurnsOrangeAtHalfAndRedBelowAQuarter)
{
    struct Durum
    {
        int kalan;
        const char *cubuk;
        const char *oge;
    };
    const Durum durumlar[] = {{120, "green", "orange"}, {60, "green", "orange"}, {59, "orange", "orange"},
                              {30, "orange", "orange"}, {29, "red", "red"},      {0, "red", "red"}};
    for (const Durum &d : durumlar) {
        EXPECT_EQ(KelimeYazmaGameController::cubukRengi(d.kalan, 120), QString::fromLatin1(d.cubuk)) << d.kalan;
        EXPECT_EQ(KelimeYazmaGameController::sureRengi(d.kalan, 120), QString::fromLatin1(d.oge)) << d.kalan;
    }
}

TEST(KelimeYazmaAyar, PresetsSlidersAndTheLevelStepGiveTheGameItsNumbers)
{
    const struct
    {
        QString mod;
        KyMod deger;
        int soru, saniye, can;
    } durumlar[] = {{u"easy"_s, KyMod::easy, 8, 180, 7},
                    {u"medium"_s, KyMod::medium, 10, 120, 5},
                    {u"hard"_s, KyMod::hard, 15, 90, 3},
                    {u"endless"_s, KyMod::endless, 999, 0, 3}};
    for (const auto &d : durumlar) {
        KelimeYazmaAyarController ctl;
        ctl.presetSec(d.mod);
        const std::unique_ptr<KelimeYazmaProvider> oyun(ctl.oyunKur());
        EXPECT_EQ(oyun->mod, d.deger) << d.mod.toStdString();
        EXPECT_EQ(oyun->soruSayisi, d.soru) << d.mod.toStdString();
        EXPECT_EQ(oyun->saniye, d.saniye) << d.mod.toStdString();
        EXPECT_EQ(oyun->canAyari, d.can) << d.mod.toStdString();
    }

    KelimeYazmaAyarController ctl;
    // The level-and-type step is left only with both chosen.
    ctl.ileri();
    ctl.seviyeSec(u"A2"_s);
    EXPECT_FALSE(ctl.ileriAcik());
    ctl.turSec(u"NOUN"_s);
    EXPECT_TRUE(ctl.ileriAcik());
    // Sliders: whole steps, seconds in steps of 15, within their ranges.
    ctl.soruSayisiKaydir(12.7);
    ctl.saniyeKaydir(104);
    ctl.canKaydir(40);
    std::unique_ptr<KelimeYazmaProvider> oyun(ctl.oyunKur());
    EXPECT_EQ(oyun->soruSayisi, 12);
    EXPECT_EQ(oyun->saniye, 90);
    EXPECT_EQ(oyun->canAyari, 10);
    EXPECT_EQ(oyun->seviye, u"A2"_s);
    EXPECT_EQ(oyun->kelimeTuru, u"NOUN"_s);
    ctl.saniyeKaydir(5);
    EXPECT_EQ(ctl.saniye(), 30);
    // Endless: the question and time rows do not move.
    ctl.presetSec(u"endless"_s);
    ctl.soruSayisiKaydir(20);
    ctl.saniyeKaydir(200);
    oyun.reset(ctl.oyunKur());
    EXPECT_EQ(oyun->soruSayisi, 999);
    EXPECT_EQ(oyun->saniye, 0);
}
