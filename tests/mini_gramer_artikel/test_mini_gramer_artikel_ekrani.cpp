// The ein-words and possessive drills in the application's window on the local backend: an
// administrator reaches the ein-words drill from home through the mini-grammar hub, sets it up in
// the wizard (words by group, cases, summary), answers in the choice card and, with typing on, in
// the typing card; the possessive drill is reached the same way and answered wrongly (red and
// green). Screenshots of the wizard, both ein-words cards, the result sheet and the possessive
// card in light and dark, Turkish and Arabic; no view warning may appear (the fixture checks).

#include "view_page_fixture.h"

#include "app/navigator.h"
#include "features/entitlement/entitlement_provider.h"
#include "features/mini_gramer_10/domain/providers/mg_artikel_provider.h"
#include "features/mini_gramer_11/domain/providers/possesiv_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_lookup.h"
#include "platform/backend/backend_client.h"
#include "shared/data/services/mg_ayarlar_service.h"

#include <QTest>

using namespace Qt::StringLiterals;
using mini_gramer_10::ArtikelProvider;

namespace {

class ArtikelEkrani : public ui_test::ViewPageFixture
{
protected:
    void SetUp() override
    {
        ui_test::ViewPageFixture::SetUp();
        if (IsSkipped())
            return;
        backend_test::adminExec(u"update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(
            run->client().auth()->currentUser()->id));
        testing_support::await(run->state().entitlementProvider()->load());
        MgAyarlar *ayarlar = run->state().get<MgAyarlar>();
        ayarlar->updateOtomatikIlerleme(true);
        ayarlar->updateSesEfekti(false);
        ayarlar->updateCevapSeslendirme(false);
        ayarlar->updateSoruSeslendirme(false);
    }

    /** From home through the hub to the drill card \a kart and its page \a sayfa. */
    void hubdanAc(int kart, const QString &sayfa)
    {
        run->openOn(u"/homepage"_s);
        ASSERT_TRUE(run->waitForPage(u"homepage"_s));
        run->click(run->waitForItem(u"kategoriKarti_ogren"_s));
        ASSERT_TRUE(run->waitForPage(u"kategoriSayfasi"_s));
        run->click(run->waitForItem(u"modulKarti_/mini_gramer_hub"_s));
        ASSERT_TRUE(run->waitForPage(u"miniGramerHub"_s));
        run->click(run->waitForItem(u"featureCard_%1"_s.arg(kart)));
        ASSERT_TRUE(run->waitForPage(sayfa));
    }

    ArtikelProvider *drill() { return run->state().get<ArtikelProvider>(); }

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

TEST_F(ArtikelEkrani, TheEinWordsDrillIsSetUpFromTheHubAndAnsweredInBothCards)
{
    hubdanAc(17, u"miniGramerArtikelScreen"_s);
    ASSERT_NE(item(u"artikelWizard"_s), nullptr);
    // ein under Artikel, kein under Negativartikel, mein … euer under Possessivartikel.
    for (const auto &[grup, kelime] : {std::pair{u"Artikel"_s, u"ein"_s}, std::pair{u"Negativartikel"_s, u"kein"_s},
                                       std::pair{u"Possessivartikel"_s, u"mein"_s}}) {
        QQuickItem *baslik = item(u"artikelGrup_"_s + grup);
        ASSERT_NE(baslik, nullptr) << grup.toStdString();
        EXPECT_EQ(baslik->property("text").toString(), grup);
        ASSERT_NE(item(u"artikelKelime_"_s + kelime), nullptr);
        EXPECT_EQ(item(u"artikelKelime_"_s + kelime)->parentItem(), baslik->parentItem()) << kelime.toStdString();
    }
    EXPECT_FALSE(item(u"wizardNext"_s)->property("acik").toBool());
    run->click(item(u"artikelKelime_mein"_s));
    run->click(item(u"artikelKelime_ein"_s));
    EXPECT_TRUE(item(u"wizardNext"_s)->property("acik").toBool());
    shotInEveryLook(u"artikel_wizard_kelime"_s);
    // Each word's meaning is the catalogue's, in the interface language.
    for (const char *dil : {"ar", "en"}) {
        setLook(QString::fromLatin1(dil), false);
        const auto t = lookupAppLocalizations(QString::fromLatin1(dil));
        for (const auto &[kelime, anlam] : {std::pair{u"ein"_s, &AppLocalizations::anlamArtikelEin},
                                            std::pair{u"kein"_s, &AppLocalizations::anlamArtikelKein},
                                            std::pair{u"mein"_s, &AppLocalizations::anlamArtikelMein}})
            EXPECT_TRUE(item(u"artikelKelime_"_s + kelime)->property("alt").toString().startsWith((t.get()->*anlam)() + u" · "_s))
                << dil << " " << item(u"artikelKelime_"_s + kelime)->property("alt").toString().toStdString();
    }
    setLook(u"tr"_s, false);
    run->click(item(u"wizardNext"_s));
    run->click(item(u"artikelHal_nominativ"_s));
    run->click(item(u"artikelHal_akkusativ"_s));
    run->click(item(u"artikelHal_genitiv"_s));
    run->click(item(u"wizardNext"_s));
    EXPECT_EQ(item(u"artikelOzetKelimeler"_s)->property("deger").toString(), u"mein, ein"_s); // tap order
    EXPECT_TRUE(item(u"artikelOzetHucre"_s)->property("deger").toString().contains(u"7"_s));
    shotInEveryLook(u"artikel_wizard_ozet"_s);
    setLook(u"tr"_s, false);
    run->click(item(u"wizardNext"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return drill()->soruVar(); }, 8000));
    EXPECT_EQ(drill()->soru()->hucre.hal, MiniGramerSifatHal::dativ);

    // A wrong choice: the sheet shows the prompt filled with the right form.
    shotInEveryLook(u"artikel_secme_karti"_s);
    setLook(u"tr"_s, false);
    const ArtikelSoru soru = *drill()->soru();
    run->click(item(u"artikelSecenek%1"_s.arg((soru.dogruIndex + 1) % 4)));
    ASSERT_TRUE(testing_support::waitUntil([&] { return drill()->cevaplandi(); }));
    EXPECT_EQ(text(u"mgSonucDogruForm"_s), soru.cumle());
    EXPECT_EQ(text(u"mgSonucEtiket"_s), soru.hucre.etiket());
    sonucuKapat(u"Leider falsch"_s, u"artikel_sonuc"_s);
    ASSERT_TRUE(testing_support::waitUntil([&] { return drill()->soruVar() && !drill()->cevaplandi(); }));

    // Typing on: the typing card; its send button follows the field.
    run->state().get<MgAyarlar>()->updateYazmaModu(true);
    ASSERT_NE(item(u"artikelYazmaKarti"_s), nullptr);
    EXPECT_FALSE(item(u"artikelGonder"_s)->isEnabled());
    item(u"artikelAlan"_s)->setProperty("text", u"m"_s);
    EXPECT_TRUE(item(u"artikelGonder"_s)->isEnabled());
    shotInEveryLook(u"artikel_yazma_karti"_s);
    setLook(u"tr"_s, false);
    item(u"artikelAlan"_s)->setProperty("text", u" "_s);
    EXPECT_FALSE(item(u"artikelGonder"_s)->isEnabled());
    item(u"artikelAlan"_s)->setProperty("text", drill()->soru()->dogruForm);
    run->click(item(u"artikelGonder"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return drill()->cevaplandi(); }));
    sonucuKapat(u"Richtig!"_s);
    ASSERT_TRUE(testing_support::waitUntil([&] { return drill()->soruVar() && !drill()->cevaplandi(); }));
    EXPECT_EQ(text(u"artikelAlan"_s), QString());
    run->state().get<MgAyarlar>()->updateYazmaModu(false);
    EXPECT_EQ(drill()->soruSayisi(), 2);
}

TEST_F(ArtikelEkrani, ThePossessiveDrillOpensFromTheHubAndMarksAWrongChoice)
{
    hubdanAc(18, u"possesivScreen"_s);
    auto *p = qobject_cast<PossesivProvider *>(page()->property("provider").value<QObject *>());
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(testing_support::waitUntil([&] { return p->soruVar(); }, 8000));
    EXPECT_EQ(text(u"mgSoruKisi"_s), p->soru()->kisi.etiket);
    const int dogru = p->soru()->dogruIndex;
    const int yanlis = (dogru + 1) % 4;
    run->click(item(u"mgSecenek%1"_s.arg(yanlis)));
    ASSERT_TRUE(testing_support::waitUntil([&] { return p->cevaplandi(); }));
    EXPECT_FALSE(p->sonDogru());
    // The card behind the sheet: the chosen option red, the right one green, all disabled.
    EXPECT_FALSE(item(u"mgSecenek%1"_s.arg(dogru))->isEnabled());
    EXPECT_TRUE(item(u"mgSecenek%1"_s.arg(dogru))->property("dogruMu").toBool());
    EXPECT_TRUE(item(u"mgSecenek%1"_s.arg(yanlis))->property("yanlisSecim").toBool());
    closeTopPopup();
    ASSERT_TRUE(testing_support::waitUntil([&] { return p->soruVar() && !p->cevaplandi(); }));
    shotInEveryLook(u"possesiv_karti"_s);
}
