// The drills "plural" and "verb conjugation" in the application's window on the local backend: an
// administrator reaches both from home through the mini-grammar hub; the plural card's send button
// follows the typed text (spaces alone send nothing, the umlaut keys alone enable it), a wrong
// plural shows the similarity and, for an irregular plural, the hint; the verb drill opens on its
// class chooser in the hub card's tense and marks the wrong and the right option. Screenshots in
// light and dark, Turkish and Arabic; no view warning may appear (the fixture checks).

#include "view_page_fixture.h"

#include "app/navigator.h"
#include "features/entitlement/entitlement_provider.h"
#include "features/mini_gramer_3/domain/providers/cogul_provider.h"
#include "features/mini_gramer_4/domain/providers/fiil_cekim_provider.h"
#include "platform/backend/backend_client.h"
#include "shared/data/services/mg_ayarlar_service.h"

#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class CogulFiilEkrani : public ui_test::ViewPageFixture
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

    CogulProvider *cogul() { return run->state().get<CogulProvider>(); }
    FiilCekimProvider *fiil() { return run->state().get<FiilCekimProvider>(); }

    void sonucuKapat(const QString &baslik, const QString &shot = {})
    {
        ASSERT_NE(item(u"miniGramerSonucSheet"_s), nullptr);
        EXPECT_EQ(text(u"mgSonucBaslik"_s), baslik);
        if (!shot.isEmpty())
            shotInEveryLook(shot);
        tikla(u"mgSonucDevam"_s);
        ASSERT_TRUE(testing_support::waitUntil([&] { return run->state().popups()->openCount() == 0; }));
    }

    /** Clicks the item named \a ad once it is there. */
    void tikla(const QString &ad)
    {
        QQuickItem *hedef = run->waitForItem(ad);
        ASSERT_NE(hedef, nullptr) << ad.toStdString();
        run->click(hedef);
    }

    void yaz(const QString &alan, const QString &metin)
    {
        QQuickItem *field = item(alan);
        ASSERT_NE(field, nullptr);
        field->setProperty("text", metin);
    }
};

} // namespace

TEST_F(CogulFiilEkrani, AnAdministratorReachesBothDrillsFromHomeThroughTheHub)
{
    backend_test::adminExec(u"update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(
        run->client().auth()->currentUser()->id));
    testing_support::await(run->state().entitlementProvider()->load());
    sessiz();
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    tikla(u"kategoriKarti_ogren"_s);
    ASSERT_TRUE(run->waitForPage(u"kategoriSayfasi"_s));
    tikla(u"modulKarti_/mini_gramer_hub"_s);
    ASSERT_TRUE(run->waitForPage(u"miniGramerHub"_s));

    // Plurals: the card of the noun, typed answers.
    tikla(u"featureCard_7"_s);
    ASSERT_TRUE(run->waitForPage(u"cogulScreen"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return cogul()->soruVar(); }, 8000));
    const CogulKelime ilk = cogul()->soru()->kelime;
    EXPECT_TRUE(text(u"cogulKelime"_s).endsWith(u"</font> "_s + ilk.kelime)) << text(u"cogulKelime"_s).toStdString();
    EXPECT_FALSE(item(u"cogulGonder"_s)->isEnabled());
    yaz(u"cogulAlan"_s, u"   "_s);
    EXPECT_FALSE(item(u"cogulGonder"_s)->isEnabled());
    QMetaObject::invokeMethod(item(u"cogulAlan"_s), "accepted"); // the done key sends nothing either
    EXPECT_FALSE(cogul()->cevaplandi());
    yaz(u"cogulAlan"_s, QString());
    tikla(u"umlautTusu0"_s); // ä alone
    EXPECT_EQ(text(u"cogulAlan"_s), u"ä"_s);
    EXPECT_TRUE(item(u"cogulGonder"_s)->isEnabled());
    const QString yanlisCogul = ilk.kelime + u"x"_s;
    yaz(u"cogulAlan"_s, yanlisCogul);
    tikla(u"cogulGonder"_s);
    ASSERT_TRUE(testing_support::waitUntil([&] { return cogul()->cevaplandi(); }));
    EXPECT_FALSE(cogul()->sonDogru());
    EXPECT_FALSE(item(u"cogulAlan"_s)->isEnabled());
    EXPECT_EQ(text(u"mgSonucVerilen"_s), ilk.gosterim() + u" → "_s + yanlisCogul);
    EXPECT_EQ(text(u"mgSonucDogruForm"_s), ilk.gosterim() + u" → die "_s + ilk.plural);
    EXPECT_TRUE(item(u"mgSonucBenzerlik"_s)->isVisible());
    EXPECT_EQ(item(u"mgSonucIpucu"_s)->isVisible(), ilk.duzensizMi());
    sonucuKapat(u"Leider falsch"_s, u"cogul_yanlis"_s);
    ASSERT_TRUE(testing_support::waitUntil([&] { return cogul()->soruVar() && !cogul()->cevaplandi(); }));
    EXPECT_EQ(text(u"cogulAlan"_s), QString());
    // A right answer with the article: neither the answer given nor a similarity.
    yaz(u"cogulAlan"_s, u"die "_s + cogul()->soru()->kelime.plural);
    QMetaObject::invokeMethod(item(u"cogulAlan"_s), "accepted");
    ASSERT_TRUE(testing_support::waitUntil([&] { return cogul()->cevaplandi(); }));
    EXPECT_TRUE(cogul()->sonDogru());
    EXPECT_FALSE(item(u"mgSonucBenzerlik"_s)->isVisible());
    EXPECT_FALSE(item(u"mgSonucIpucu"_s)->isVisible());
    sonucuKapat(u"Richtig!"_s);
    ASSERT_TRUE(testing_support::waitUntil([&] { return cogul()->soruVar() && !cogul()->cevaplandi(); }));
    shotInEveryLook(u"cogul_soru"_s);
    setLook(u"tr"_s, false);

    // Verb conjugation in the past: the chooser first, then four options.
    run->state().navigator()->pop();
    ASSERT_TRUE(run->waitForPage(u"miniGramerHub"_s));
    tikla(u"featureCard_9"_s);
    ASSERT_TRUE(run->waitForPage(u"fiilCekimScreen"_s));
    ASSERT_NE(run->waitForItem(u"fiilAyrimSecim"_s), nullptr);
    shotInEveryLook(u"fiil_secim"_s);
    setLook(u"tr"_s, false);
    tikla(u"fiilAyrim_trennbar"_s);
    ASSERT_TRUE(testing_support::waitUntil([&] { return fiil()->soruVar(); }, 8000));
    EXPECT_EQ(fiil()->zaman(), u"prateritum"_s);
    const FiilCekimSoru soru = *fiil()->soru();
    EXPECT_EQ(text(u"mgSoruZamanEtiketi"_s), soru.fiil.kelime + u" · Präteritum · trennbar"_s);
    const int yanlis = (soru.dogruIndex + 1) % 4;
    tikla(u"mgSecenek%1"_s.arg(yanlis));
    ASSERT_TRUE(testing_support::waitUntil([&] { return fiil()->cevaplandi(); }));
    EXPECT_EQ(text(u"mgSonucDogruForm"_s), text(u"mgSoruKisi"_s) + u" → "_s + soru.secenekler.at(soru.dogruIndex));
    sonucuKapat(u"Leider falsch"_s, u"fiil_yanlis"_s);
    ASSERT_TRUE(testing_support::waitUntil([&] { return fiil()->soruVar() && !fiil()->cevaplandi(); }));
    shotInEveryLook(u"fiil_soru"_s);
    // The German prompt reads left to right under Arabic too: the person stands before the gap.
    setLook(u"ar"_s, false);
    QTest::qWait(100);
    QQuickItem *kisi = item(u"mgSoruKisi"_s);
    ASSERT_NE(kisi, nullptr);
    EXPECT_LT(kisi->mapToScene(QPointF(0, 0)).x(), kisi->window()->width() / 2.0);
}
