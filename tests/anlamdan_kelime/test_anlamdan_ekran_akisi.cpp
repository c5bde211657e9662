// The flow of the word-from-meaning screen without a window: which page stands, the marks of a
// choice answer and what follows the result sheet, the daily-tour target, the guest's way out,
// the session strip's values and the option states of the looks.

#include "features/anlamdan_kelime/domain/providers/anlamdan_kelime_provider.h"
#include "features/anlamdan_kelime/presentation/layouts/anlamdan_kurallari.h"
#include "features/anlamdan_kelime/presentation/screens/anlamdan_kelime_screen.h"
#include "l10n/app_localizations_lookup.h"
#include "shared/data/services/sfx_service.h"
#include "shared/presentation/widgets/session_strip.h"
#include "support/test_support.h"

#include "platform/prefs/preference_store.h"

#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

AnlamdanKelimeSorusu soru()
{
    AnlamdanKelimeSorusu s;
    s.kelimeId = 7;
    s.govde = u"Haus"_s;
    s.dogruCevap = u"das Haus"_s;
    s.artikeller = {u"das"_s};
    s.kelimeTuru = u"NOUN"_s;
    s.ceviri = u"ev"_s;
    s.secenekler = {u"der Tisch"_s, u"das Haus"_s, u"die Tür"_s, u"der Stuhl"_s};
    s.dogruIndex = 1;
    return s;
}

class AnlamdanAkisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s));
        provider = std::make_unique<AnlamdanKelimeProvider>(nullptr, nullptr, store.get());
        provider->updateSesEfekti(false);
        provider->updateCevapSonrasiSeslendirme(false);
        ekran = std::make_unique<AnlamdanKelimeScreenController>();
        ekran->setProvider(provider.get());
        provider->setDilFn([] { return u"tr"_s; });
        ekran->setMisafirMiForTest(false);
        ekran->setGecikmeler(0, 0);
        ekran->setServisler(nullptr, &sessiz);
    }

    /** A running session with a question on screen (no backend: the selection finds none). */
    void soruylaOturum()
    {
        provider->turDegistir(u"NOUN"_s);
        provider->seviyeDegistir(u"A1"_s);
        await(provider->oturumuBaslat(false));
        provider->setMevcutSoruForTest(soru());
    }

    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<AnlamdanKelimeProvider> provider;
    std::unique_ptr<AnlamdanKelimeScreenController> ekran;
    SfxService sessiz;
};

} // namespace

TEST_F(AnlamdanAkisTest, ThePageFollowsTheChoiceTheModeAndTheSession)
{
    EXPECT_EQ(ekran->sayfa(), u"mod_secim"_s);
    provider->updateCalismaModu(CalismaModu::rehberli);
    EXPECT_EQ(ekran->sayfa(), u"mod_secim"_s); // the choice stands until the learner continues
    ekran->modSecimiBitti();
    EXPECT_EQ(ekran->sayfa(), u"rehberli_stage"_s);
    provider->updateCalismaModu(CalismaModu::serbest);
    EXPECT_EQ(ekran->sayfa(), u"wizard"_s); // no second mode choice

    // The guided stage left its filters (A1 nouns) in the wizard.
    EXPECT_EQ(provider->seciliTurler(), QStringList{u"NOUN"_s});
    await(provider->oturumuBaslat(false));
    EXPECT_EQ(ekran->sayfa(), u"soru_modu"_s);
    EXPECT_TRUE(ekran->yeniSecimVar());

    // The new selection ends the session and brings the mode choice back.
    ekran->yeniSecim();
    EXPECT_FALSE(provider->oturumAktif());
    EXPECT_EQ(ekran->sayfa(), u"mod_secim"_s);
}

TEST_F(AnlamdanAkisTest, AChoiceIsMarkedAtOnceAndTheSheetDecidesWhatFollows)
{
    soruylaOturum();
    QSignalSpy sonuc(ekran.get(), &AnlamdanKelimeScreenController::sonucGoster);
    ekran->_cevapla(2);
    // Marked before anything else: the wrong pick and the right option.
    EXPECT_TRUE(ekran->cevaplandi());
    EXPECT_EQ(ekran->secilenIndex(), 2);
    EXPECT_EQ(ekran->dogruIndex(), 1);
    ekran->_cevapla(1); // a second tap while the answer shows
    ASSERT_TRUE(waitUntil([&] { return sonuc.count() == 1; }));
    EXPECT_EQ(sonuc.first().at(0).toInt(), 0);
    EXPECT_EQ(sonuc.first().at(1).toString(), u"das Haus"_s);
    EXPECT_EQ(sonuc.first().at(2).toString(), u"die Tür"_s);
    EXPECT_EQ(provider->oturumSoruSayisi(), 1);
    QTest::qWait(20);
    EXPECT_EQ(sonuc.count(), 1);

    // Automatic progress off: after the sheet the question stays, unmarked, and the way on is offered.
    provider->updateOtomatikIlerleme(false);
    ekran->sonucKapandi();
    EXPECT_FALSE(ekran->cevaplandi());
    EXPECT_EQ(ekran->secilenIndex(), -1);
    ASSERT_TRUE(provider->mevcutSoru());
    EXPECT_FALSE(provider->yukleniyor());
    EXPECT_TRUE(ekran->ileriVar());
    ekran->_cevapla(0); // the answered question takes no second answer
    QTest::qWait(20);
    EXPECT_EQ(sonuc.count(), 1);

    // Skipping finds no next word here: a clear empty state instead of the answered card.
    ekran->_skip();
    ASSERT_TRUE(waitUntil([&] { return !provider->yukleniyor(); }));
    EXPECT_FALSE(provider->mevcutSoru());
    EXPECT_FALSE(ekran->ileriVar());
}

TEST_F(AnlamdanAkisTest, AWrittenAnswerOfSpacesIsIgnoredAndTheWrittenViewGetsAWayOn)
{
    soruylaOturum();
    provider->updateOtomatikIlerleme(false);
    QSignalSpy sonuc(ekran.get(), &AnlamdanKelimeScreenController::sonucGoster);
    EXPECT_FALSE(ekran->_yaziliCevapla(u"   "_s));
    EXPECT_EQ(sonuc.count(), 0);
    EXPECT_TRUE(ekran->_yaziliCevapla(u" Das haus "_s));
    ASSERT_EQ(sonuc.count(), 1);
    EXPECT_EQ(sonuc.first().at(0).toInt(), 10);
    EXPECT_EQ(sonuc.first().at(2).toString(), u"Das haus"_s);
    EXPECT_FALSE(ekran->_yaziliCevapla(u"das Haus"_s)); // answered already
    ekran->sonucKapandi();
    EXPECT_TRUE(ekran->ileriVar());
}

TEST_F(AnlamdanAkisTest, TheDailyTourAsksTheRestOfItsTargetAndStartsAtOnce)
{
    provider->turDegistir(u"NOUN"_s);
    provider->seviyeDegistir(u"A1"_s);
    struct Case { int hedef, cozulen, kalan; };
    for (const Case c : {Case{30, 28, 2}, Case{30, 30, 1}, Case{30, 35, 1}, Case{5, 0, 5}}) {
        AnlamdanKelimeScreenController tur;
        tur.setProvider(provider.get());
        tur.setServisler(nullptr, &sessiz);
        await(tur._gcArgsIsle(QVariant::fromValue(GunlukCalismaArgs{c.hedef, c.cozulen})));
        EXPECT_EQ(tur._gcKalanHedef(), c.kalan) << c.hedef << "/" << c.cozulen;
        EXPECT_EQ(provider->hariciHedef(), c.kalan);
        EXPECT_TRUE(tur.modSecildi());
        EXPECT_TRUE(provider->oturumAktif()); // free mode with filters: a session at once
        EXPECT_FALSE(tur.yeniSecimVar());
        tur.ayrilirken();
        EXPECT_FALSE(provider->hariciOturum());
    }
}

TEST_F(AnlamdanAkisTest, TheTourTargetReachedClosesTheScreenWhenTheSheetCloses)
{
    provider->turDegistir(u"NOUN"_s);
    provider->seviyeDegistir(u"A1"_s);
    await(ekran->_gcArgsIsle(QVariant::fromValue(GunlukCalismaArgs{30, 28})));
    QSignalSpy kapat(ekran.get(), &AnlamdanKelimeScreenController::kapat);
    for (int i = 0; i < 2; ++i) {
        provider->setMevcutSoruForTest(soru());
        ASSERT_TRUE(ekran->_yaziliCevapla(u"das Haus"_s));
        EXPECT_EQ(ekran->gcCozulen(), 29 + i);
        ekran->sonucKapandi();
        EXPECT_EQ(kapat.count(), i); // the second answer reaches the target
    }
    // The page leaves on the finished question; the tour's session closes, and ends, once it is gone.
    EXPECT_TRUE(provider->oturumAktif());
    ekran->ayrilirken();
    EXPECT_FALSE(provider->hariciOturum());
    EXPECT_FALSE(provider->oturumAktif());
    EXPECT_EQ(provider->oturumSoruSayisi(), 0);
}

TEST_F(AnlamdanAkisTest, AGuestLeavesFreelyBeforeTenAnswersAndIsAskedOnceAfter)
{
    ekran->setMisafirMiForTest(true);
    ekran->misafirBaslangici();
    ASSERT_TRUE(ekran->misafirOturumu());
    EXPECT_TRUE(provider->misafir());
    ASSERT_TRUE(waitUntil([&] { return !provider->yukleniyor(); }));
    EXPECT_TRUE(ekran->geriTutuluyor());
    EXPECT_FALSE(ekran->istatistikVar());
    for (int i = 0; i < 9; ++i) {
        provider->setMevcutSoruForTest(soru());
        provider->cevapKontrol(1);
    }
    EXPECT_FALSE(ekran->misafirGeriIstegi()); // 9 answers: the screen closes
    provider->setMevcutSoruForTest(soru());
    provider->cevapKontrol(1);
    EXPECT_TRUE(ekran->misafirGeriIstegi()); // 10: the prompt, once
    EXPECT_FALSE(ekran->misafirGeriIstegi());
}

TEST_F(AnlamdanAkisTest, TheSessionStripShowsTheStageAndAGuestsRunningNumber)
{
    // The stage's word types read in the interface language.
    struct Case { const char *dil; int asama; QString blok; };
    for (const Case &c : {Case{"tr", 0, u"A1 · İsim"_s}, Case{"tr", 1, u"A1 · İsim+Fiil"_s},
                          Case{"tr", 3, u"A1-A2 · Tüm türler"_s}, Case{"en", 0, u"A1 · Noun"_s},
                          Case{"en", 1, u"A1 · Noun+Verb"_s}, Case{"en", 3, u"A1-A2 · All types"_s},
                          Case{"ru", 1, u"A1 · Существительное+Глагол"_s}, Case{"de", 3, u"A1-A2 · Alle Wortarten"_s}}) {
        SCOPED_TRACE(c.dil);
        const std::unique_ptr<AppLocalizations> katalog = lookupAppLocalizations(QString::fromLatin1(c.dil));
        QTemporaryDir d;
        PreferenceStore s(d.filePath(u"p.json"_s));
        await(s.setInt(u"anlamdan_kelime_aktif_asama"_s, c.asama));
        await(s.setString(u"anlamdan_kelime_calisma_modu"_s, u"rehberli"_s));
        AnlamdanKelimeProvider p(nullptr, nullptr, &s);
        await(p._loadAyarlar());
        AnlamdanKelimeScreenController e;
        e.setKatalog(katalog.get());
        e.setProvider(&p);
        const SessionStripData d2 = e.seritVerisi().value<SessionStripData>();
        EXPECT_EQ(d2.stageBlock.value_or(QString()), c.blok);
        EXPECT_EQ(d2.stageNo.value_or(0), c.asama + 1);
        EXPECT_EQ(d2.threshold.value_or(0), 70);
    }

    ekran->setMisafirMiForTest(true);
    ekran->misafirBaslangici();
    ASSERT_TRUE(waitUntil([&] { return !provider->yukleniyor(); }));
    for (int i = 0; i < 31; ++i) {
        provider->setMevcutSoruForTest(soru());
        provider->cevapKontrol(0);
    }
    const SessionStripData d = ekran->seritVerisi().value<SessionStripData>();
    EXPECT_EQ(d.questionNo, 1); // a guest counts 1 to 30 and starts again
    EXPECT_TRUE(d.numberOnly);
    EXPECT_FALSE(d.poolTotal.has_value());
}

TEST(AnlamdanKurallariTest, OptionStates)
{
    struct Case { int index; bool cevaplandi; int secilen, dogru; const char *durum; };
    const Case cases[] = {
        {0, false, 0, 0, "idle"}, {1, true, 1, 1, "dogru"}, {0, true, 1, 1, "idle"},
        {2, true, 2, 1, "yanlis"}, {1, true, 2, 1, "dogru"}, {3, true, 2, 1, "idle"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AnlamdanKurallari::sikDurumu(c.index, c.cevaplandi, c.secilen, c.dogru), QLatin1String(c.durum))
            << c.index << c.cevaplandi << c.secilen << c.dogru;
    EXPECT_EQ(AnlamdanKurallari::sikIndeksi({u"a"_s, u"b"_s, u"b"_s}, u"b"_s), 1);
    EXPECT_EQ(AnlamdanKurallari::sikIndeksi({u"a"_s}, u"c"_s), -1);
}
