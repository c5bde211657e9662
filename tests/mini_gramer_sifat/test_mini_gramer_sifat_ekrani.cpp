// The adjective-declension drill in the application's window on the local backend: an
// administrator reaches it from home through the mini-grammar hub, sets it up in the wizard
// (types, cases, summary) and answers a choice question; with typing on, the typing card takes a
// form built with the umlaut keys; a learning-path step opens on its first question without the
// wizard. Screenshots of the wizard, both cards and the result sheet in light and dark, Turkish
// and Arabic; no view warning may appear (the fixture checks).

#include "view_page_fixture.h"

#include "app/navigator.h"
#include "features/entitlement/entitlement_provider.h"
#include "shared/domain/lernpfad_args.h"
#include "features/mini_gramer_2/domain/providers/mini_gramer_sifat_provider.h"
#include "platform/backend/backend_client.h"
#include "shared/data/services/mg_ayarlar_service.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class SifatEkrani : public ui_test::ViewPageFixture
{
protected:
    /** No sound and no speech. */
    void sessiz()
    {
        MgAyarlar *ayarlar = run->state().get<MgAyarlar>();
        ayarlar->updateOtomatikIlerleme(true); // the drill's own sheet never counts down
        ayarlar->updateSesEfekti(false);
        ayarlar->updateCevapSeslendirme(false);
        ayarlar->updateSoruSeslendirme(false);
    }

    MiniGramerSifatProvider *drill() { return run->state().get<MiniGramerSifatProvider>(); }

    /** The sheet says \a baslik; a screenshot when \a shot is given; closed by its button. */
    void sonucuKapat(const QString &baslik, const QString &shot = {})
    {
        ASSERT_NE(item(u"miniGramerSonucSheet"_s), nullptr);
        EXPECT_EQ(text(u"mgSonucBaslik"_s), baslik);
        EXPECT_EQ(text(u"mgSonucDogruForm"_s), drill()->soru()->cumle());
        if (!shot.isEmpty())
            shotInEveryLook(shot);
        QTest::qWait(1500); // no countdown closes it
        ASSERT_NE(item(u"miniGramerSonucSheet"_s), nullptr);
        run->click(item(u"mgSonucDevam"_s));
        ASSERT_TRUE(testing_support::waitUntil([&] { return run->state().popups()->openCount() == 0; }));
    }
};

} // namespace

TEST_F(SifatEkrani, AnAdministratorSetsTheDrillUpFromTheHubAndAnswersInBothCards)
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
    run->click(run->waitForItem(u"featureCard_6"_s));
    ASSERT_TRUE(run->waitForPage(u"miniGramerSifatScreen"_s));

    // The wizard: two types, then only the dative and genitive, then the summary.
    run->click(item(u"sifatTip_stark"_s));
    run->click(item(u"sifatTip_schwach"_s));
    shotInEveryLook(u"sifat_wizard_tip"_s);
    setLook(u"tr"_s, false);
    run->click(item(u"wizardNext"_s));
    run->click(item(u"sifatHal_nominativ"_s));
    run->click(item(u"sifatHal_akkusativ"_s));
    run->click(item(u"wizardNext"_s));
    shotInEveryLook(u"sifat_wizard_ozet"_s);
    setLook(u"tr"_s, false);
    run->click(item(u"wizardNext"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return drill()->soruVar(); }, 8000));
    EXPECT_EQ(drill()->izinliHucreSayisi(), 16);
    const MiniGramerSifatHal hal = drill()->soru()->hucre.hal;
    EXPECT_TRUE(hal == MiniGramerSifatHal::dativ || hal == MiniGramerSifatHal::genitiv);

    // A wrong choice: the sheet says so and shows the phrase with the right form.
    shotInEveryLook(u"sifat_secme_karti"_s);
    setLook(u"tr"_s, false);
    const int dogru = drill()->soru()->dogruIndex;
    run->click(item(u"sifatSecenek%1"_s.arg((dogru + 1) % 4)));
    ASSERT_TRUE(testing_support::waitUntil([&] { return drill()->cevaplandi(); }));
    EXPECT_FALSE(drill()->sonDogru());
    sonucuKapat(u"Leider falsch"_s, u"sifat_sonuc"_s);
    ASSERT_TRUE(testing_support::waitUntil([&] { return drill()->soruVar() && !drill()->cevaplandi(); }));
    EXPECT_EQ(drill()->cevapSayisi(), 1);

    // Typing on: the next question in the typing card, with the umlaut keys under its field.
    run->state().get<MgAyarlar>()->updateYazmaModu(true);
    ASSERT_NE(item(u"sifatYazmaKarti"_s), nullptr);
    EXPECT_FALSE(item(u"sifatGonder"_s)->isEnabled());
    item(u"sifatAlan"_s)->setProperty("text", u"x"_s);
    run->click(item(u"umlautTusu0"_s)); // ä
    EXPECT_EQ(text(u"sifatAlan"_s), u"xä"_s);
    EXPECT_TRUE(item(u"sifatGonder"_s)->isEnabled());
    shotInEveryLook(u"sifat_yazma_karti"_s);
    setLook(u"tr"_s, false);
    item(u"sifatAlan"_s)->setProperty("text", u"  "_s);
    EXPECT_FALSE(item(u"sifatGonder"_s)->isEnabled());
    item(u"sifatAlan"_s)->setProperty("text", drill()->soru()->dogruForm);
    run->click(item(u"sifatGonder"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return drill()->cevaplandi(); }));
    EXPECT_TRUE(drill()->sonDogru());
    sonucuKapat(u"Richtig!"_s);
    ASSERT_TRUE(testing_support::waitUntil([&] { return drill()->soruVar() && !drill()->cevaplandi(); }));
    EXPECT_EQ(text(u"sifatAlan"_s), QString()); // a new card for a new question
    run->state().get<MgAyarlar>()->updateYazmaModu(false);
}

TEST_F(SifatEkrani, ALearningPathStepOpensOnItsFirstQuestionWithoutTheWizard)
{
    sessiz();
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    LernpfadMiniGramer2Args args;
    args.adimId = QStringLiteral("00000000-0000-4000-8000-00000000a002"); // unknown: nothing stored
    args.tipler = {u"stark"_s};
    run->state().navigator()->pushNamed(u"/lernpfad_miniGramer_2"_s, QVariant::fromValue(args));
    ASSERT_TRUE(run->waitForPage(u"miniGramerSifatScreen"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return drill()->soruVar(); }, 8000));
    EXPECT_EQ(drill()->aktifTip(), MiniGramerSifatTipi::stark);
    EXPECT_EQ(run->item(u"sifatWizard"_s), nullptr);
    run->click(item(u"sifatSecenek%1"_s.arg(drill()->soru()->dogruIndex)));
    ASSERT_TRUE(testing_support::waitUntil([&] { return drill()->cevaplandi(); }));
    sonucuKapat(u"Richtig!"_s);
    // Leaving the run closes the drill's session.
    run->state().navigator()->pop();
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return !drill()->oturumAktif(); }));
}
