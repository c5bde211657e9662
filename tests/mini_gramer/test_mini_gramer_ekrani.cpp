// The auxiliary-verb drill in the application's window on the local backend: an administrator
// reaches it from home through the mini-grammar hub and answers a question (the result sheet and
// its button); the hub's free card starts on the group choice, then the verb choice, then the
// questions in the chosen tense. Screenshots of each in light and dark, Turkish and Arabic.

#include "mini_gramer_test_support.h"
#include "view_page_fixture.h"

#include "app/navigator.h"
#include "features/entitlement/entitlement_provider.h"
#include "features/mini_gramer/domain/providers/mini_gramer_provider.h"
#include "platform/backend/backend_client.h"
#include "shared/data/services/mg_ayarlar_service.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class MiniGramerEkrani : public ui_test::ViewPageFixture
{
protected:
    /** No countdown, no sound and no speech: the test closes the sheet itself, and no audio device answers here. */
    void sessiz()
    {
        MgAyarlar *ayarlar = run->state().get<MgAyarlar>();
        ayarlar->updateOtomatikIlerleme(false);
        ayarlar->updateSesEfekti(false);
        ayarlar->updateCevapSeslendirme(false);
        ayarlar->updateSoruSeslendirme(false);
    }

    MiniGramerProvider *drill() { return run->state().get<MiniGramerProvider>(); }

    /** Clicks the right option, checks the sheet and closes it by its button. */
    void dogruCevapla(const QString &shot = {})
    {
        ASSERT_TRUE(testing_support::waitUntil([&] { return drill()->soruVar(); }));
        const int dogru = drill()->soru()->dogruIndex;
        const QString form = drill()->soru()->secenekler.at(dogru);
        run->click(item(u"mgSecenek%1"_s.arg(dogru)));
        ASSERT_NE(item(u"miniGramerSonucSheet"_s), nullptr);
        EXPECT_EQ(text(u"mgSonucBaslik"_s), u"Richtig!"_s);
        EXPECT_TRUE(text(u"mgSonucDogruForm"_s).endsWith(u"→ "_s + form));
        EXPECT_FALSE(item(u"mgSonucVerilen"_s)->isVisible());
        if (!shot.isEmpty())
            shotInEveryLook(shot);
        run->click(item(u"mgSonucDevam"_s));
        ASSERT_TRUE(testing_support::waitUntil([&] { return run->state().popups()->openCount() == 0; }));
        ASSERT_TRUE(testing_support::waitUntil([&] { return drill()->soruVar() && !drill()->cevaplandi(); }));
    }
};

} // namespace

TEST_F(MiniGramerEkrani, AnAdministratorReachesTheDrillFromHomeThroughTheHub)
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
    run->click(run->waitForItem(u"featureCard_2"_s)); // haben · Präsens
    ASSERT_TRUE(run->waitForPage(u"miniGramerScreen"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return drill()->soruVar(); }));
    EXPECT_EQ(drill()->soru()->fiil.mastar, u"haben"_s);
    EXPECT_EQ(text(u"mgSoruZamanEtiketi"_s), u"haben · Präsens"_s);
    dogruCevapla(u"mini_gramer_sonuc"_s);
    shotInEveryLook(u"mini_gramer_soru"_s);
    EXPECT_EQ(drill()->ddSoruToplami(), 1);
}

TEST_F(MiniGramerEkrani, TheHubsFreeCardStartsOnTheGroupChoiceThenTheVerbChoice)
{
    sessiz();
    run->openOn(u"/mini_gramer_hub"_s);
    ASSERT_TRUE(run->waitForPage(u"miniGramerHub"_s));
    run->click(run->waitForItem(u"featureCard_0"_s)); // the drill in free practice
    ASSERT_TRUE(run->waitForPage(u"miniGramerScreen"_s));
    ASSERT_NE(item(u"mgGrupSecim"_s), nullptr);
    shotInEveryLook(u"mini_gramer_grup"_s);
    setLook(u"tr"_s, false);
    run->click(item(u"mgGrupKartiPrateritum"_s));
    ASSERT_NE(item(u"mgFiilSecim"_s), nullptr);
    shotInEveryLook(u"mini_gramer_fiil"_s);
    setLook(u"tr"_s, false);
    run->click(item(u"mgFiilKarti_werden"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return drill()->soruVar(); }));
    EXPECT_EQ(drill()->zaman(), u"prateritum"_s);
    EXPECT_EQ(text(u"mgSoruZamanEtiketi"_s), u"werden · Präteritum"_s);
    dogruCevapla();

    // By the keyboard: the new question's first option has the focus, the arrows walk the
    // options and stop at the ends, Enter answers with the option reached.
    const auto odakta = [&] {
        QQuickItem *odak = run->window()->activeFocusItem();
        return odak ? odak->objectName() : QString();
    };
    ASSERT_TRUE(testing_support::waitUntil([&] { return odakta() == u"mgSecenek0"_s; }, 3000)) << odakta().toStdString();
    const int n = int(drill()->soru()->secenekler.size());
    ASSERT_GE(n, 3);
    const struct { Qt::Key tus; int hedef; } adimlar[] = {
        {Qt::Key_Up, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1},
    };
    for (const auto &a : adimlar) {
        QTest::keyClick(run->window(), a.tus);
        EXPECT_EQ(odakta(), u"mgSecenek%1"_s.arg(a.hedef)) << int(a.tus);
    }
    for (int i = 0; i < n + 1; ++i)
        QTest::keyClick(run->window(), Qt::Key_Down);
    EXPECT_EQ(odakta(), u"mgSecenek%1"_s.arg(n - 1));
    const int cevaplar = drill()->ddSoruToplami();
    QTest::keyClick(run->window(), Qt::Key_Return);
    ASSERT_TRUE(testing_support::waitUntil([&] { return drill()->cevaplandi(); }, 3000));
    EXPECT_EQ(drill()->secilenIndex(), n - 1);
    EXPECT_EQ(drill()->ddSoruToplami(), cevaplar + 1);
}

// The answer's save goes out once the result is on screen; a learner who leaves the drill right
// after answering still has the answer stored.
TEST_F(MiniGramerEkrani, AnAnswerIsStoredWhenTheLearnerLeavesRightAfterIt)
{
    sessiz();
    run->openOn(u"/lernpfad_miniGramer_1"_s);
    ASSERT_TRUE(run->waitForPage(u"miniGramerScreen"_s));
    run->click(item(u"mgGrupKartiPrateritum"_s));
    run->click(item(u"mgFiilKarti_werden"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return drill()->soruVar(); }));
    const QString uid = run->client().auth()->currentUser()->id;
    ASSERT_EQ(mini_gramer_test::hucreToplami(uid, u"fiil_pt"_s), 0);
    run->click(item(u"mgSecenek%1"_s.arg(drill()->soru()->dogruIndex)));
    // Away at once: the screen and its result sheet go before the next frame.
    run->state().popups()->openRequests().constLast()->close();
    run->state().navigator()->pop();
    EXPECT_TRUE(testing_support::waitUntil(
        [&] { return mini_gramer_test::hucreToplami(uid, u"fiil_pt"_s) == 1; }, 5000));
}
