// The case drills in the application's window on the local backend: an administrator reaches
// each from home through the mini-grammar hub, answers a question right and one wrong and sees the
// result sheet and the card's colours; a learning-path step opened on its route shows the guided
// strip. Screenshots in light and dark, Turkish and Arabic; no view warning may appear (the fixture
// checks).

#include "view_page_fixture.h"

#include "app/navigator.h"
#include "features/entitlement/entitlement_provider.h"
#include "shared/domain/lernpfad_args.h"
#include "features/mini_gramer_hal/domain/providers/hal_provider.h"
#include "platform/backend/backend_client.h"
#include "shared/data/services/mg_ayarlar_service.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class HalEkrani : public ui_test::ViewPageFixture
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

    HalProvider *drill(HalTuru hal)
    {
        switch (hal) {
        case HalTuru::akkusativ: return run->state().get<AkkusativProvider>();
        case HalTuru::dativ: return run->state().get<DativProvider>();
        case HalTuru::genitiv: return run->state().get<GenitivProvider>();
        }
        return nullptr;
    }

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
};

} // namespace

TEST_F(HalEkrani, AnAdministratorReachesTheThreeCaseDrillsFromHomeThroughTheHub)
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

    const struct
    {
        int kart;
        HalTuru hal;
        QString sayfa;
        QString ad;
    } drills[] = {{14, HalTuru::akkusativ, u"akkusativScreen"_s, u"akkusativ"_s},
                  {19, HalTuru::dativ, u"dativScreen"_s, u"dativ"_s},
                  {20, HalTuru::genitiv, u"genitivScreen"_s, u"genitiv"_s}};
    for (const auto &d : drills) {
        run->click(run->waitForItem(u"featureCard_%1"_s.arg(d.kart)));
        ASSERT_TRUE(run->waitForPage(d.sayfa));
        HalProvider *p = drill(d.hal);
        ASSERT_TRUE(testing_support::waitUntil([&] { return p->soruVar(); }, 8000)) << d.ad.toStdString();
        const HalSoru soru = *p->soru();
        EXPECT_EQ(text(u"halNomenCip"_s), soru.nomen.artikel + u' ' + soru.nomen.kelime);
        EXPECT_EQ(text(u"halNomTaraf"_s), soru.nomTaraf());
        EXPECT_EQ(text(u"halHedefYuzey"_s), soru.hedefYuzey() + u'.');
        // German nouns are written with their capital on both sides of the arrow ("ein Kind → ___ Kind").
        const QString isim = soru.katman == HalKatman::cogul ? soru.nomen.plural : soru.nomen.kelime;
        EXPECT_TRUE(text(u"halNomTaraf"_s).contains(u' ' + isim)) << text(u"halNomTaraf"_s).toStdString();
        EXPECT_TRUE(text(u"halHedefYuzey"_s).at(0).isUpper()) << text(u"halHedefYuzey"_s).toStdString();
        shotInEveryLook(d.ad + u"_soru"_s);
        setLook(u"tr"_s, false);

        // A right answer, then a wrong one.
        run->click(item(u"halSecenek%1"_s.arg(soru.dogruIndex)));
        ASSERT_TRUE(testing_support::waitUntil([&] { return p->cevaplandi(); }));
        sonucuKapat(u"Richtig!"_s);
        ASSERT_TRUE(testing_support::waitUntil([&] { return p->soruVar() && !p->cevaplandi(); }));
        const HalSoru ikinci = *p->soru();
        const int yanlis = (ikinci.dogruIndex + 1) % int(ikinci.secenekler.size());
        run->click(item(u"halSecenek%1"_s.arg(yanlis)));
        ASSERT_TRUE(testing_support::waitUntil([&] { return p->cevaplandi(); }));
        EXPECT_FALSE(p->sonDogru());
        sonucuKapat(u"Leider falsch"_s, d.ad + u"_yanlis"_s);
        setLook(u"tr"_s, false);
        EXPECT_EQ(p->soruSayisi(), 2);
        run->state().navigator()->pop();
        ASSERT_TRUE(run->waitForPage(u"miniGramerHub"_s));
        EXPECT_TRUE(p->oturumAktif()); // free practice keeps its session
    }
}

TEST_F(HalEkrani, AStepOpensTheGuidedStripAndLeavingClosesItsSession)
{
    sessiz();
    LernpfadMiniGramer12Args args;
    args.adimId = u"00000000-0000-0000-0000-000000000012"_s;
    args.duzey = u"A2"_s;
    args.hedefEleman = 10;
    args.gecisYuzde = 80;
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    run->state().navigator()->pushNamed(u"/lernpfad_miniGramer_12"_s, QVariant::fromValue(args));
    ASSERT_TRUE(run->waitForPage(u"dativScreen"_s));
    HalProvider *p = drill(HalTuru::dativ);
    ASSERT_TRUE(testing_support::waitUntil([&] { return p->soruVar(); }, 8000));
    shotInEveryLook(u"dativ_adim"_s);
    setLook(u"tr"_s, false);
    run->state().navigator()->pop();
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return !p->oturumAktif(); }));
    EXPECT_TRUE(p->ddHavuz().isEmpty());
}
