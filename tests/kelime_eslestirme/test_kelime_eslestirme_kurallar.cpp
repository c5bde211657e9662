// The word-matching game's rules without a backend: reading the pair rows, the set-up wizard's
// presets and sliders, the word-type names, the error messages, and what the game screen shows.

#include "oyun_test_fakes.h"
#include "support/test_support.h"

#include "core/services/konusma_servisi.h"
#include "features/kelime_eslestirme/presentation/screens/kelime_eslestirme_ayar_screen.h"
#include "features/kelime_eslestirme/presentation/screens/kelime_eslestirme_game_screen.h"
#include "shared/presentation/kelime_oyunu/oyun_constants.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_lookup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "shared/providers/locale_provider.h"

#include <gtest/gtest.h>

using namespace oyun_test;
using namespace Qt::StringLiterals;

namespace {

// Checks fixed inputs against expected figures and texts, with no database, no sound and no real
// waiting. The early tests call static functions on literal JSON, codes or seconds. The game tests
// wire a controller to a fake-backed game, start it, move a hand-driven clock and read back what
// the controller offers the screen. The wizard tests drive the set-up controller through its steps
// and sliders, then build a game from it and compare the numbers that game received.
QJsonValue json(const char *text)
{
    return QJsonDocument::fromJson(text).array();
}

/** Speech that only records what it was asked to say. */
class KayitliKonusma : public KonusmaServisi
{
public:
    QStringList soylenen;
    QCoro::Task<void> init() override { co_return; }
    // A QCoro task runs at once up to its first suspension, and this one never suspends, so the
    // word is in the list before the call returns. Tests can therefore check the list right after
    // a choice. The text is taken by value so that it lives in the coroutine frame.
    QCoro::Task<void> speakGerman(QString text) override
    {
        soylenen << text;
        co_return;
    }
    QCoro::Task<void> stop() override { co_return; }
    void dispose() override {}
    bool isSpeaking() const override { return false; }
    bool isInitialized() const override { return true; }
};

} // namespace

TEST(OyunRepository, RowsGetTheirArticleAndLoseThoseWithoutATranslation)
{
    // Only the translation decides whether a row stays: ids 8 (blank) and 9 (null) go, while 42,
    // 7, 10 and 11 stay in their order. The limit of 20 is far above six rows, so it plays no part
    // here.
    const QList<KelimeCiftiSatiri> rows = OyunRepository::satirlariOku(json(R"([
        {"id": 42, "almanca": "Lampe", "kelime_artikel": "die", "ceviri": "lamba"},
        {"id": 7, "almanca": "gehen", "kelime_artikel": null, "ceviri": "  gitmek "},
        {"id": 8, "almanca": "schnell", "kelime_artikel": "", "ceviri": "   "},
        {"id": 9, "almanca": "Tisch", "kelime_artikel": "der", "ceviri": null},
        {"id": 10, "almanca": null, "kelime_artikel": null, "ceviri": "boş"},
        {"id": 11, "almanca": "Haus", "kelime_artikel": "das", "ceviri": "ev", "extra": 1}
    ])"), 20);
    ASSERT_EQ(rows.size(), 4);
    // The whole map is compared: the numeric id has become text, the article is joined to the
    // word, and the article's own key is not carried over.
    EXPECT_EQ(rows[0], (KelimeCiftiSatiri{{u"id"_s, u"42"_s}, {u"almanca"_s, u"die Lampe"_s}, {u"ceviri"_s, u"lamba"_s}}));
    EXPECT_EQ(rows[1].value(u"almanca"_s), u"gehen"_s);
    // The translation is kept as it came, spaces and all.
    EXPECT_EQ(rows[1].value(u"ceviri"_s), u"  gitmek "_s);
    // A missing German word does not drop the row; it is kept with an empty text.
    EXPECT_EQ(rows[2].value(u"almanca"_s), QString());
    EXPECT_EQ(rows[3].value(u"almanca"_s), u"das Haus"_s);
}

TEST(OyunRepository, AtMostTheCountIsKeptAndHalfAgainIsAskedFor)
{
    QJsonArray many;
    // All thirty rows are usable, so the limit alone cuts the list, and it keeps the first ones.
    for (int i = 1; i <= 30; ++i)
        many.append(QJsonObject{{u"id"_s, i}, {u"almanca"_s, u"W%1"_s.arg(i)}, {u"ceviri"_s, u"k%1"_s.arg(i)}});
    const QList<KelimeCiftiSatiri> rows = OyunRepository::satirlariOku(many, 20);
    ASSERT_EQ(rows.size(), 20);
    EXPECT_EQ(rows.last().value(u"id"_s), u"20"_s);

    // The request is one and a half times the count, rounded up and held between 1 and 100: 3
    // gives 4.5 and so 5, 0 is raised to 1, and 90 gives 135, which is cut to 100. The surplus
    // makes up for rows dropped for want of a translation.
    const std::pair<int, int> asked[] = {{20, 30}, {40, 60}, {100, 100}, {3, 5}, {0, 1}, {1, 2}, {90, 100}};
    for (const auto &[adet, istek] : asked)
        EXPECT_EQ(OyunRepository::istenecekSatir(adet), istek) << adet;
}

TEST(OyunRepository, AnAnswerThatIsNoListOfRowsWithIdsIsAFailure)
{
    // In turn: an object instead of a list, a row with no id, an id that is text, and a list
    // element that is not an object.
    for (const char *bad : {R"({"id": 1})", R"([{"almanca": "Haus", "ceviri": "ev"}])", R"([{"id": "x", "ceviri": "ev"}])",
                            R"([3])"}) {
        const QJsonDocument doc = QJsonDocument::fromJson(bad);
        // The value is built by hand because the json helper would turn the object into an empty
        // array, and the case of a non-list answer would be lost.
        const QJsonValue value = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
        EXPECT_ANY_THROW(OyunRepository::satirlariOku(value, 10)) << bad;
    }
}

TEST(OyunConstants, WordTypeNamesComeFromTheCatalogueAndOtherCodesStay)
{
    const auto en = lookupAppLocalizations(u"en");
    EXPECT_EQ(oyun::kelimeTurleri(), (QStringList{u"NOUN"_s, u"VERB"_s, u"ADJ"_s, u"ADV"_s}));
    // Expected names are read from the same catalogue, so rewording a translation does not break
    // the test.
    EXPECT_EQ(oyun::turAdi(u"NOUN"_s, en.get()), en->noun());
    EXPECT_EQ(oyun::turAdi(u"VERB"_s, en.get()), en->verb());
    EXPECT_EQ(oyun::turAdi(u"ADJ"_s, en.get()), en->adjective());
    EXPECT_EQ(oyun::turAdi(u"ADV"_s, en.get()), en->adverb());
    EXPECT_EQ(oyun::turAdi(QString(), en.get()), QString());
    EXPECT_EQ(oyun::turAdi(u"CCONJ"_s, en.get()), u"CCONJ"_s);
}

TEST(KelimeEslestirmeGame, ErrorTextsBecomeMessages)
{
    const auto tr = lookupAppLocalizations(u"tr");
    EXPECT_EQ(KelimeEslestirmeGameController::_resolveError(u"notEnoughWordsError"_s, tr.get()), tr->notEnoughWordsError());
    // The error text carries its number after the colon, and that number is put into the
    // translated message.
    EXPECT_EQ(KelimeEslestirmeGameController::_resolveError(u"notEnoughWordsCountError:3"_s, tr.get()),
              tr->notEnoughWordsCountError(3));
    // A count that cannot be read as a number becomes 0 instead of failing.
    EXPECT_EQ(KelimeEslestirmeGameController::_resolveError(u"notEnoughWordsCountError:x"_s, tr.get()),
              tr->notEnoughWordsCountError(0));
    // A text that is none of the known keys, such as a backend's own message, reaches the player
    // unchanged.
    EXPECT_EQ(KelimeEslestirmeGameController::_resolveError(u"connection refused"_s, tr.get()), u"connection refused"_s);
    // The comparisons above use the same catalogue function on both sides, so they would pass even
    // if a translation left the number out. This line checks that it is there.
    EXPECT_TRUE(tr->notEnoughWordsCountError(3).contains(u'3'));
}

TEST(KelimeEslestirmeGame, TimeIsShownAsMinutesAndSeconds)
{
    // Minutes and seconds both have two digits, and a negative time is shown as zero.
    const std::pair<int, const char *> cases[] = {{120, "02:00"}, {90, "01:30"}, {59, "00:59"}, {0, "00:00"}, {300, "05:00"},
                                                  {-3, "00:00"}};
    for (const auto &[s, text] : cases)
        EXPECT_EQ(KelimeEslestirmeGameController::sureMetni(s), QString::fromLatin1(text)) << s;
}

TEST(KelimeEslestirmeGame, TheTimeBarTurnsOrangeAtHalfAndRedAtAQuarter)
{
    Oyun oyun({ciftler(20)});
    oyun.p->saniye = 90;
    KelimeEslestirmeGameController ctl;
    ctl.setProvider(oyun.p.get());
    oyun.p->oyunuBaslat();
    struct Durum
    {
        int gecen;
        const char *cubuk, *hap, *metin;
    };
    // Of 90 seconds, half is 45 and a quarter is 22.5. The bar is therefore orange from exactly 45
    // left, still orange at 23 and red at 22. The pill has no green state: it is orange until the
    // bar turns red.
    const Durum durumlar[] = {{0, "green", "orange", "01:30"}, {44, "green", "orange", "00:46"},
                              {45, "orange", "orange", "00:45"}, {67, "orange", "orange", "00:23"},
                              {68, "red", "red", "00:22"}};
    int gecti = 0;
    for (const Durum &d : durumlar) {
        // The clock keeps running between rows, so only the difference is added, in milliseconds:
        // from 45 to 67 it moves 22,000. The rows must stay in ascending order of elapsed time.
        oyun.saat.ilerlet((d.gecen - gecti) * 1000);
        gecti = d.gecen;
        EXPECT_EQ(ctl.zamanCubuguRengi(), QString::fromLatin1(d.cubuk)) << d.gecen;
        EXPECT_EQ(ctl.zamanHapRengi(), QString::fromLatin1(d.hap)) << d.gecen;
        EXPECT_EQ(ctl.zamanMetni(), QString::fromLatin1(d.metin)) << d.gecen;
    }
    // This reads the state left by the last row, with 22 seconds remaining.
    EXPECT_EQ(ctl.kalanSureSonucu(), u"22 sn"_s);
    // The unit is the interface language's.
    EXPECT_EQ(KelimeEslestirmeGameController::kalanSureMetni(22, lookupAppLocalizations(u"de").get()), u"22 Sek."_s);
    EXPECT_EQ(KelimeEslestirmeGameController::kalanSureMetni(22, lookupAppLocalizations(u"en").get()), u"22 s"_s);
}

TEST(KelimeEslestirmeGame, EndlessShowsTheStageAloneAFullBarAndInfinity)
{
    Oyun oyun({ciftler(40)});
    oyun.p->mod = KeMod::endless;
    oyun.p->saniye = 0;
    oyun.p->turSayisiAyari = 99;
    KelimeEslestirmeGameController ctl;
    ctl.setProvider(oyun.p.get());
    oyun.p->oyunuBaslat();
    EXPECT_EQ(ctl.asamaMetni(), u"1"_s);
    // With a configured time of 0 there is nothing to divide by, so the bar's share is fixed at
    // full.
    EXPECT_EQ(ctl.zamanOrani(), 1.0);
    EXPECT_EQ(ctl.zamanCubuguRengi(), u"green"_s);
    EXPECT_TRUE(ctl.zamanMetni().isEmpty());
    EXPECT_EQ(ctl.kalanSureSonucu(), u"∞"_s);
}

TEST(KelimeEslestirmeGame, CardsShowSelectionWrongAndMatchedAndEachPairIsReadOnce)
{
    Oyun oyun({ciftler(20)});
    KelimeEslestirmeGameController ctl;
    KayitliKonusma konusma;
    ctl.setKonusmaServisi(&konusma);
    ctl.setProvider(oyun.p.get());
    oyun.p->oyunuBaslat();
    EXPECT_EQ(ctl.gorunum(), u"playing"_s);
    const QList<KelimeCifti> tur = oyun.p->turCiftleri();
    // Finds a card by its text in one column and gives an empty map when there is none. Every flag
    // of an empty map reads as false, so the checks for false below rely on earlier checks that
    // found the same card.
    const auto kart = [&](bool almanca, const QString &text) {
        for (const QVariant &v : almanca ? ctl.almancaKartlari() : ctl.ceviriKartlari())
            if (v.toMap().value(u"text"_s).toString() == text)
                return v.toMap();
        return QVariantMap{};
    };
    // The German column keeps the stage's order; the translations are the same set.
    ASSERT_EQ(ctl.almancaKartlari().size(), 4);
    EXPECT_EQ(ctl.almancaKartlari()[0].toMap().value(u"text"_s).toString(), tur[0].almanca);
    EXPECT_FALSE(kart(false, tur[3].ceviri).isEmpty());

    ctl.almancaSec(tur[0].almanca);
    EXPECT_TRUE(kart(true, tur[0].almanca).value(u"selected"_s).toBool());
    // The second choice completes the pair and judges it at once; no clock step is needed for a
    // correct one.
    ctl.ceviriSec(tur[0].ceviri);
    EXPECT_TRUE(kart(true, tur[0].almanca).value(u"matched"_s).toBool());
    EXPECT_TRUE(kart(false, tur[0].ceviri).value(u"justMatched"_s).toBool());
    EXPECT_EQ(konusma.soylenen, QStringList{tur[0].almanca});

    // The German word of one pair with the translation of another: both cards show the wrong
    // state, and the glow on the earlier match ends.
    ctl.almancaSec(tur[1].almanca);
    ctl.ceviriSec(tur[2].ceviri);
    EXPECT_TRUE(kart(true, tur[1].almanca).value(u"wrong"_s).toBool());
    EXPECT_TRUE(kart(false, tur[2].ceviri).value(u"wrong"_s).toBool());
    EXPECT_FALSE(kart(true, tur[0].almanca).value(u"justMatched"_s).toBool());
    // A wrong pair blocks input for 400 milliseconds. Without this step the next choices would be
    // ignored.
    oyun.saat.ilerlet(400);
    EXPECT_FALSE(kart(true, tur[1].almanca).value(u"wrong"_s).toBool());
    EXPECT_FALSE(kart(false, tur[2].ceviri).value(u"selected"_s).toBool());

    // A later correct pair glows the earlier matched card again, and reads only the new word.
    ctl.almancaSec(tur[1].almanca);
    ctl.ceviriSec(tur[1].ceviri);
    EXPECT_TRUE(kart(true, tur[0].almanca).value(u"justMatched"_s).toBool());
    EXPECT_EQ(konusma.soylenen, (QStringList{tur[0].almanca, tur[1].almanca}));
    // Pausing and resuming straight after a correct pair must not read its word a second time.
    ctl.durdur();
    ctl.devamEt();
    EXPECT_EQ(konusma.soylenen.size(), 2);

    // The missed pair is filed under the German word that was chosen, and it stays listed although
    // it was solved afterwards.
    ASSERT_EQ(ctl.kacirilanlar().size(), 1);
    EXPECT_EQ(ctl.kacirilanlar()[0].toMap().value(u"almanca"_s).toString(), tur[1].almanca);
}

TEST(KelimeEslestirmeGame, TheViewFollowsTheStateHolder)
{
    // Three pairs cannot fill a stage of four, so the start fails with the count 3, which the
    // message must show.
    Oyun bos({ciftler(3)});
    KelimeEslestirmeGameController ctl;
    EXPECT_EQ(ctl.gorunum(), u"loading"_s);
    ctl.setProvider(bos.p.get());
    bos.p->oyunuBaslat();
    EXPECT_EQ(ctl.gorunum(), u"error"_s);
    EXPECT_TRUE(ctl.hataMesaji().contains(u'3')) << ctl.hataMesaji().toStdString();

    Oyun oyun({ciftler(20)});
    // The same controller is handed a second game while the first still exists; from here its view
    // must come from the new one, not from the earlier error.
    ctl.setProvider(oyun.p.get());
    oyun.p->oyunuBaslat();
    EXPECT_EQ(ctl.gorunum(), u"playing"_s);
    oyun.p->_oyunuBitir();
    EXPECT_EQ(ctl.gorunum(), u"finished"_s);
}

TEST(KelimeEslestirmeAyar, OpeningAndGoingStraightOnGivesTheMediumPreset)
{
    KelimeEslestirmeAyarController ctl;
    // The first step can be left without choosing anything, because the medium preset is already
    // in force.
    EXPECT_TRUE(ctl.ileriAcik());
    ctl.ileri();
    EXPECT_EQ(ctl.adim(), 1);
    // Only a level: the button is inert; a try to go on shows the hint.
    ctl.seviyeSec(u"A1"_s);
    EXPECT_FALSE(ctl.ileriAcik());
    EXPECT_TRUE(ctl.ipucu().isEmpty());
    ctl.ileri();
    EXPECT_EQ(ctl.adim(), 1);
    EXPECT_FALSE(ctl.ipucu().isEmpty());
    // The second choice completes the step, which also clears the hint raised by the refused
    // attempt.
    ctl.turSec(u"VERB"_s);
    EXPECT_TRUE(ctl.ileriAcik());
    EXPECT_TRUE(ctl.ipucu().isEmpty());
    ctl.ileri();
    EXPECT_EQ(ctl.adim(), 2);
    // The built game belongs to the caller, hence the smart pointer.
    std::unique_ptr<KelimeEslestirmeProvider> oyun(ctl.oyunKur());
    EXPECT_EQ(oyun->mod, KeMod::medium);
    EXPECT_EQ(oyun->ciftSayisi, 4);
    EXPECT_EQ(oyun->turSayisiAyari, 5);
    EXPECT_EQ(oyun->saniye, 120);
    EXPECT_EQ(oyun->canAyari, 5);
    EXPECT_EQ(oyun->seviye, u"A1"_s);
    EXPECT_EQ(oyun->kelimeTuru, u"VERB"_s);
    // Without the application, the content language last set (Turkish at the start).
    EXPECT_EQ(oyun->dil, LocaleProvider::currentContentLanguage());
    // A choice can be changed but not cleared.
    ctl.seviyeSec(QString());
    // Neither an empty level nor a type outside the four offered codes replaces the earlier
    // choice.
    ctl.turSec(u"PRON"_s);
    EXPECT_EQ(ctl.seviye(), u"A1"_s);
    EXPECT_EQ(ctl.kelimeTuru(), u"VERB"_s);
}

TEST(KelimeEslestirmeAyar, PresetsAndSlidersGiveTheGameItsNumbers)
{
    struct Durum
    {
        QString mod;
        KeMod deger;
        int cift, tur, saniye, can;
    };
    const Durum durumlar[] = {{u"easy"_s, KeMod::easy, 3, 3, 180, 7},
                              {u"medium"_s, KeMod::medium, 4, 5, 120, 5},
                              {u"hard"_s, KeMod::hard, 6, 8, 90, 3},
                              {u"endless"_s, KeMod::endless, 4, 99, 0, 3}};
    for (const Durum &d : durumlar) {
        // A fresh controller for each preset keeps values from the previous row from leaking in.
        KelimeEslestirmeAyarController ctl;
        ctl.presetSec(d.mod);
        std::unique_ptr<KelimeEslestirmeProvider> oyun(ctl.oyunKur());
        EXPECT_EQ(oyun->mod, d.deger) << d.mod.toStdString();
        EXPECT_EQ(oyun->ciftSayisi, d.cift) << d.mod.toStdString();
        EXPECT_EQ(oyun->turSayisiAyari, d.tur) << d.mod.toStdString();
        EXPECT_EQ(oyun->saniye, d.saniye) << d.mod.toStdString();
        EXPECT_EQ(oyun->canAyari, d.can) << d.mod.toStdString();
    }

    KelimeEslestirmeAyarController ctl;
    ctl.presetSec(u"hard"_s);
    // Moving one slider changes that number alone: 6.4 is rounded to 6 lives, while the mode and
    // the other figures remain those of the hard preset.
    ctl.canKaydir(6.4);
    std::unique_ptr<KelimeEslestirmeProvider> zor(ctl.oyunKur());
    EXPECT_EQ(zor->mod, KeMod::hard);
    EXPECT_EQ(zor->canAyari, 6);
    EXPECT_EQ(zor->ciftSayisi, 6);
    EXPECT_EQ(zor->turSayisiAyari, 8);

    // Endless: the stage and time rows do not move; the easy preset brings them back.
    ctl.presetSec(u"endless"_s);
    EXPECT_TRUE(ctl.endless());
    ctl.turSayisiKaydir(7);
    ctl.saniyeKaydir(200);
    std::unique_ptr<KelimeEslestirmeProvider> sonsuz(ctl.oyunKur());
    EXPECT_EQ(sonsuz->turSayisiAyari, 99);
    EXPECT_EQ(sonsuz->saniye, 0);
    ctl.presetSec(u"easy"_s);
    EXPECT_FALSE(ctl.endless());
    EXPECT_EQ(ctl.ciftSayisi(), 3);
    EXPECT_EQ(ctl.turSayisi(), 3);
    EXPECT_EQ(ctl.saniye(), 180);
    EXPECT_EQ(ctl.can(), 7);

    // Seconds in steps of 15, rounded down; every slider stays in its range.
    const std::pair<double, int> saniyeler[] = {{30, 30}, {44.9, 30}, {45, 45}, {299, 285}, {300, 300}, {10, 30}, {400, 300}};
    for (const auto &[deger, saniye] : saniyeler) {
        ctl.saniyeKaydir(deger);
        EXPECT_EQ(ctl.saniye(), saniye) << deger;
    }
    ctl.ciftSayisiKaydir(11);
    EXPECT_EQ(ctl.ciftSayisi(), 10);
    // The stage slider rounds to the nearest whole number, so 1.5 becomes 2, unlike the seconds,
    // which are rounded down.
    ctl.turSayisiKaydir(1.5);
    EXPECT_EQ(ctl.turSayisi(), 2);
    // Sliders do not change the chosen mode, even when the figures no longer match its preset.
    EXPECT_EQ(ctl.mod(), u"easy"_s);
}
