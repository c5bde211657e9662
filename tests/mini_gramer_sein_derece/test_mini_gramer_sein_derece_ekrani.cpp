// The drills "sein with an adjective" and "comparison" in the application's window on the local
// backend: an administrator reaches both from home through the mini-grammar hub and answers a
// question in each (choice, then typing with the umlaut keys); the free routes with typing on
// show a wrong answer on the result sheet and the card. Screenshots in light and dark, Turkish
// and Arabic; no view warning may appear (the fixture checks).

#include "view_page_fixture.h"

#include "app/navigator.h"
#include "core/services/app_services.h"
#include "shared/data/repositories/tts_repository.h"
#include "features/entitlement/entitlement_provider.h"
#include "features/mini_gramer_5/domain/providers/cumle_sein_provider.h"
#include "features/mini_gramer_6/domain/providers/derece_provider.h"
#include "platform/audio/audio_player.h"
#include "platform/backend/backend_client.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "support/recording_speech_engine.h"

#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class SeinDereceEkrani : public ui_test::ViewPageFixture
{
protected:
    /** No countdown, no sound and no speech: the test closes the sheet itself. */
    void sessiz()
    {
        MgAyarlar *ayarlar = run->state().get<MgAyarlar>();
        ayarlar->updateOtomatikIlerleme(false);
        ayarlar->updateSesEfekti(false);
        ayarlar->updateCevapSeslendirme(false);
        ayarlar->updateSoruSeslendirme(false);
    }

    CumleSeinProvider *sein() { return run->state().get<CumleSeinProvider>(); }
    DereceProvider *derece() { return run->state().get<DereceProvider>(); }

    /** The sheet says \a baslik; a screenshot when \a shot is given; closed by its button. */
    void sonucuKapat(const QString &baslik, const QString &shot = {})
    {
        ASSERT_NE(item(u"miniGramerSonucSheet"_s), nullptr);
        EXPECT_EQ(text(u"mgSonucBaslik"_s), baslik);
        if (!shot.isEmpty())
            shotInEveryLook(shot);
        run->click(item(u"mgSonucDevam"_s));
        ASSERT_TRUE(testing_support::waitUntil([&] { return run->state().popups()->openCount() == 0; }));
    }

    /** Types \a metin into the field named \a alan (as the keyboard would leave it). */
    void yaz(const QString &alan, const QString &metin)
    {
        QQuickItem *field = item(alan);
        ASSERT_NE(field, nullptr);
        field->setProperty("text", metin);
    }
};

} // namespace

TEST_F(SeinDereceEkrani, AnAdministratorReachesBothDrillsFromHomeThroughTheHub)
{
    backend_test::adminExec(u"update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(
        run->client().auth()->currentUser()->id));
    testing_support::await(run->state().entitlementProvider()->load());
    sessiz();
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    run->click(run->waitForItem(u"kategoriKarti_ogren"_s));
    ASSERT_TRUE(run->waitForPage(u"kategoriSayfasi"_s));
    run->click(run->waitForItem(u"modulKarti_/mini_gramer_hub"_s));
    ASSERT_TRUE(run->waitForPage(u"miniGramerHub"_s));

    // sein im Satz (Präsens): a choice question.
    run->click(run->waitForItem(u"featureCard_10"_s));
    ASSERT_TRUE(run->waitForPage(u"cumleSeinScreen"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return sein()->soruVar(); }, 8000));
    EXPECT_EQ(sein()->zaman(), u"prasent"_s);
    EXPECT_EQ(text(u"seinCip"_s), u"sein · Präsens"_s);
    EXPECT_EQ(text(u"seinOzne"_s), sein()->soru()->kombinasyon.yuzey.kapitalize());
    const int dogru = sein()->soru()->dogruIndex;
    run->click(item(u"seinSecenek%1"_s.arg(dogru)));
    EXPECT_TRUE(testing_support::waitUntil([&] { return sein()->cevaplandi(); }));
    EXPECT_EQ(text(u"seinKutuMetni"_s), sein()->soru()->dogruForm);
    sonucuKapat(u"Richtig!"_s, u"sein_sonuc"_s);
    ASSERT_TRUE(testing_support::waitUntil([&] { return sein()->soruVar() && !sein()->cevaplandi(); }));
    EXPECT_EQ(sein()->ddSoruToplami(), 1);
    shotInEveryLook(u"sein_soru"_s);
    setLook(u"tr"_s, false);

    // Komparativ/Superlativ: back to the hub, the superlative card, a typed answer.
    run->state().navigator()->pop();
    ASSERT_TRUE(run->waitForPage(u"miniGramerHub"_s));
    run->click(run->waitForItem(u"featureCard_13"_s));
    ASSERT_TRUE(run->waitForPage(u"dereceScreen"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return derece()->soruVar(); }, 8000));
    EXPECT_EQ(derece()->form(), DereceFormu::superlativ);
    EXPECT_EQ(text(u"derecePozitiv"_s), derece()->soru()->sifat.pozitiv);
    // The umlaut keys append at the end and delete the last letter.
    yaz(u"dereceAlan"_s, u"x"_s);
    run->click(item(u"umlautTusu2"_s)); // ü
    run->click(item(u"umlautTusu3"_s)); // ß
    EXPECT_EQ(text(u"dereceAlan"_s), u"xüß"_s);
    run->click(item(u"umlautTusu4"_s));
    run->click(item(u"umlautTusu4"_s));
    run->click(item(u"umlautTusu4"_s));
    run->click(item(u"umlautTusu4"_s)); // on an empty field: nothing
    EXPECT_EQ(text(u"dereceAlan"_s), QString());
    yaz(u"dereceAlan"_s, derece()->soru()->beklenen.mid(3)); // without its "am"
    run->click(item(u"dereceGonder"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return derece()->cevaplandi(); }));
    EXPECT_TRUE(derece()->sonDogru());
    sonucuKapat(u"Richtig!"_s, u"derece_sonuc"_s);
    ASSERT_TRUE(testing_support::waitUntil([&] { return derece()->soruVar() && !derece()->cevaplandi(); }));
    EXPECT_EQ(text(u"dereceAlan"_s), QString());
    shotInEveryLook(u"derece_soru"_s);
}

TEST_F(SeinDereceEkrani, TheFreeRoutesTakeTypedAnswersAndShowAWrongOne)
{
    sessiz();
    run->state().get<MgAyarlar>()->updateYazmaModu(true);

    run->openOn(u"/lernpfad_miniGramer_5"_s);
    ASSERT_TRUE(run->waitForPage(u"cumleSeinScreen"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return sein()->soruVar(); }, 8000));
    EXPECT_EQ(sein()->soru()->tip, CumleSeinSoruTipi::yazma);
    EXPECT_FALSE(item(u"seinGonder"_s)->isEnabled()); // nothing typed yet
    yaz(u"seinAlan"_s, u"  "_s);
    EXPECT_FALSE(item(u"seinGonder"_s)->isEnabled());
    const QString yanlis = sein()->soru()->dogruForm == u"bin"_s ? u"bist"_s : u"bin"_s;
    yaz(u"seinAlan"_s, yanlis);
    run->click(item(u"seinGonder"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return sein()->cevaplandi(); }));
    EXPECT_EQ(text(u"seinKutuMetni"_s), yanlis);
    EXPECT_EQ(text(u"mgSonucVerilen"_s).section(u"→ "_s, -1), yanlis);
    sonucuKapat(u"Leider falsch"_s, u"sein_yazma_yanlis"_s);
    setLook(u"tr"_s, false);
    ASSERT_TRUE(testing_support::waitUntil([&] { return sein()->soruVar() && !sein()->cevaplandi(); }));
    shotInEveryLook(u"sein_yazma"_s);
    setLook(u"tr"_s, false);

    run->state().navigator()->pushNamed(u"/lernpfad_miniGramer_6"_s);
    ASSERT_TRUE(run->waitForPage(u"dereceScreen"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return derece()->soruVar(); }, 8000));
    EXPECT_EQ(derece()->form(), DereceFormu::komparativ);
    const QString beklenen = derece()->soru()->beklenen;
    yaz(u"dereceAlan"_s, u"falsch"_s);
    run->click(item(u"dereceGonder"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return derece()->cevaplandi(); }));
    EXPECT_EQ(text(u"dereceHata"_s), u"→ "_s + beklenen);
    sonucuKapat(u"Leider falsch"_s, u"derece_yanlis"_s);
}

TEST_F(SeinDereceEkrani, EachQuestionIsReadOnceAndAnAnsweredOneIsNotReadAgain)
{
    if (!audio_backend::isInitialized())
        audio_backend::initialize(u"null"_s);
    QStringList said;
    const auto oncekiSes = appServices().konusmaServisi;
    appServices().konusmaServisi = [&said](QObject *parent) {
        return new TtsService([&said] { return std::make_unique<testing_support::RecordingSpeechEngine>(said, 0.05); },
                              parent);
    };
    const auto geriAl = qScopeGuard([&] { appServices().konusmaServisi = oncekiSes; });
    sessiz();
    run->state().get<MgAyarlar>()->updateSoruSeslendirme(true);
    run->state().get<MgAyarlar>()->updateYazmaModu(true);

    run->openOn(u"/lernpfad_miniGramer_6"_s);
    ASSERT_TRUE(run->waitForPage(u"dereceScreen"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return derece()->soruVar() && said.size() == 1; }, 10000))
        << said.join(u" | "_s).toStdString();
    EXPECT_TRUE(said.first().endsWith(derece()->soru()->sifat.pozitiv)) << said.first().toStdString();

    // The answer changes the run's counts while the sheet shows the answered question.
    yaz(u"dereceAlan"_s, u"falsch"_s);
    run->click(item(u"dereceGonder"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return derece()->cevaplandi(); }));
    QTest::qWait(300);
    EXPECT_EQ(said.size(), 1) << said.join(u" | "_s).toStdString();
    sonucuKapat(u"Leider falsch"_s);
    // The next question is read once.
    ASSERT_TRUE(testing_support::waitUntil([&] { return said.size() == 2; }, 10000)) << said.join(u" | "_s).toStdString();
    QTest::qWait(300);
    EXPECT_EQ(said.size(), 2) << said.join(u" | "_s).toStdString();
}

TEST_F(SeinDereceEkrani, TheMeaningsAreInTheLearnersContentLanguage)
{
    sessiz();
    const auto anlam = [](const QString &sifat, const QString &dil) {
        return backend_test::adminValue(u"select a.anlam from mg_sifat_anlamlari a join mg_sifatlar s on s.id = a.sifat_id "
                                        "where s.pozitiv = '%1' and a.dil = '%2'"_s
                                            .arg(sifat, dil));
    };
    for (const QString &dil : {u"ar"_s, u"en"_s}) {
        SCOPED_TRACE(dil.toStdString());
        // The content language is the interface's (but German's).
        testing_support::await(run->state().localeProvider()->setLocale(AppLocale{dil, {}}));
        ASSERT_EQ(run->state().localeProvider()->contentLanguage(), dil);
        run->openOn(u"/lernpfad_miniGramer_5"_s);
        ASSERT_TRUE(run->waitForPage(u"cumleSeinScreen"_s));
        ASSERT_TRUE(testing_support::waitUntil([&] { return sein()->soruVar(); }, 8000));
        const QString sifat = sein()->soru()->kombinasyon.sifat.sifat;
        EXPECT_EQ(text(u"seinAnlam"_s), sifat + u" — "_s + anlam(sifat, dil));

        run->state().navigator()->pushNamed(u"/lernpfad_miniGramer_6"_s);
        ASSERT_TRUE(run->waitForPage(u"dereceScreen"_s));
        ASSERT_TRUE(testing_support::waitUntil([&] { return derece()->soruVar(); }, 8000));
        const QString pozitiv = derece()->soru()->sifat.pozitiv;
        ASSERT_FALSE(anlam(pozitiv, dil).isEmpty());
        EXPECT_EQ(derece()->anlam(), anlam(pozitiv, dil));
        EXPECT_TRUE(item(u"dereceAnlam"_s)->isVisible());
    }
}
