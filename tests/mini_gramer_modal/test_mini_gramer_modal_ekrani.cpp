// The modal-verb drills in the application's window on the local backend: from the mini-grammar
// hub a learner opens drill 8, chooses a verb, builds a word-order sentence with the token chips
// and answers a meaning question (no meaning hint there), leaves for the sentence exercise on
// modal verbs by the chooser's button, and opens drill 9 and answers a form. Screenshots in light
// and dark, Turkish and Arabic; no view warning may appear (the fixture checks).

#include "view_page_fixture.h"

#include "app/navigator.h"
#include "features/mini_gramer_8/domain/providers/modal_provider.h"
#include "features/mini_gramer_8/presentation/screens/modal_screen.h"
#include "features/mini_gramer_9/domain/providers/modal_cekim_provider.h"
#include "features/mini_gramer_9/presentation/screens/modal_cekim_screen.h"
#include "platform/audio/audio_player.h"
#include "platform/backend/backend_client.h"
#include "shared/data/services/mg_ayarlar_service.h"

#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

class ModalEkrani : public ui_test::ViewPageFixture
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

    ModalProvider *modal() { return run->state().get<ModalProvider>(); }

    void sonucuKapat(const QString &baslik, const QString &shot = {})
    {
        ASSERT_NE(item(u"miniGramerSonucSheet"_s), nullptr);
        EXPECT_EQ(text(u"mgSonucBaslik"_s), baslik);
        if (!shot.isEmpty())
            shotInEveryLook(shot);
        run->click(item(u"mgSonucDevam"_s));
        ASSERT_TRUE(testing_support::waitUntil([&] { return run->state().popups()->openCount() == 0; }));
    }

    /** Starts drill 8 again on \a tipler and chooses \a fiil on the chooser. */
    void yenidenBaslat(const QStringList &tipler, const QString &fiil)
    {
        testing_support::await(modal()->oturumuBaslat(tipler));
        ASSERT_TRUE(run->waitForItem(u"modalFiilSecim"_s));
        run->click(item(u"modalFiilKarti_"_s + fiil));
        ASSERT_TRUE(testing_support::waitUntil([&] { return modal()->soruVar(); }));
    }
};

} // namespace

TEST_F(ModalEkrani, TheModalDrillsOpenFromTheHubAndTakeTokensChoicesAndForms)
{
    // The sentence exercise plays its sentences: silently here.
    if (!audio_backend::isInitialized())
        audio_backend::initialize(u"null"_s);
    sessiz();
    run->openOn(u"/mini_gramer_hub"_s);
    ASSERT_TRUE(run->waitForPage(u"miniGramerHub"_s));
    run->click(run->waitForItem(u"featureCard_15"_s));
    ASSERT_TRUE(run->waitForPage(u"modalScreen"_s));
    ASSERT_TRUE(run->waitForItem(u"modalFiilSecim"_s));
    ASSERT_NE(item(u"modalFiilKarti_möchten"_s), nullptr);
    shotInEveryLook(u"modal_secim"_s);
    // The verb cards' line names the question kinds in the interface language.
    setLook(u"uk"_s, false);
    {
        ModalScreenController *secim = page()->findChild<ModalScreenController *>();
        ASSERT_NE(secim, nullptr);
        ASSERT_FALSE(secim->fiilKartlari().isEmpty());
        for (const QVariant &kart : secim->fiilKartlari())
            EXPECT_TRUE(kart.toMap().value(u"altBaslik"_s).toString().endsWith(u" · дієвідмінювання / значення / Satzbau"_s))
                << kart.toMap().value(u"altBaslik"_s).toString().toStdString();
    }
    setLook(u"tr"_s, false);

    // Word order: the chips in the right order, the remove button, the check button.
    yenidenBaslat({u"sira"_s}, u"dürfen"_s);
    const QStringList dogru = modal()->mevcutSoru()->dogruDizilim;
    EXPECT_FALSE(run->item(u"modalTokenSil"_s)->isVisible());
    EXPECT_EQ(text(u"modalCumle"_s), u"…"_s);
    ModalScreenController *ctl = page()->findChild<ModalScreenController *>();
    ASSERT_NE(ctl, nullptr);
    auto yerlestir = [&](const QString &token) {
        const int yer = int(ctl->havuzTokenlari().indexOf(token));
        ASSERT_GE(yer, 0) << token.toStdString();
        run->click(item(u"modalToken%1"_s.arg(yer)));
        ASSERT_TRUE(testing_support::waitUntil([&] { return ctl->dizilim().contains(token); }));
    };
    // The pool's chips stand centred in their row.
    {
        QQuickItem *havuz = item(u"modalTokenHavuzu"_s);
        ASSERT_NE(havuz, nullptr);
        QRectF kapsam;
        const auto ortada = [&] {
            kapsam = {};
            for (QQuickItem *cip : havuz->childItems())
                if (cip->objectName().startsWith(u"modalToken"_s) && cip->isVisible())
                    kapsam |= QRectF(cip->position(), cip->size());
            return !kapsam.isEmpty() && std::abs(kapsam.left() - (havuz->width() - kapsam.right())) <= 1.0;
        };
        // The row is placed when the positioner is next laid out, after the question has come.
        EXPECT_TRUE(testing_support::waitUntil(ortada, 3000))
            << "chips from " << kapsam.left() << " to " << kapsam.right() << " in " << havuz->width();
    }
    yerlestir(dogru.at(2));
    EXPECT_EQ(text(u"modalTokenSilMetni"_s), dogru.at(2));
    run->click(item(u"modalTokenSil"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return ctl->dizilim().isEmpty(); }));
    yerlestir(dogru.at(0));
    yerlestir(dogru.at(1));
    EXPECT_FALSE(ctl->kontrolVar()); // two of three placed: no check yet
    yerlestir(dogru.at(2));
    EXPECT_EQ(text(u"modalCumle"_s), dogru.join(u' '));
    shotInEveryLook(u"modal_satzbau"_s);
    setLook(u"tr"_s, false);
    run->click(item(u"modalKontrol"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return modal()->cevaplandi(); }));
    EXPECT_TRUE(modal()->sonDogru());
    sonucuKapat(u"Richtig!"_s, u"modal_satzbau_sonuc"_s);
    setLook(u"tr"_s, false);
    ASSERT_TRUE(testing_support::waitUntil([&] { return !modal()->cevaplandi(); }));
    EXPECT_TRUE(ctl->dizilim().isEmpty());

    // Meaning: no hint under the pill (it would be the answer); a wrong choice shows both.
    yenidenBaslat({u"anlam"_s, u"cekim"_s}, u"können"_s);
    for (int i = 0; i < 20 && modal()->soruTipi() != u"anlam"_s; ++i) {
        run->click(item(u"modalSecenek%1"_s.arg(modal()->cekimDogruIndeks())));
        sonucuKapat(u"Richtig!"_s);
        ASSERT_TRUE(testing_support::waitUntil([&] { return !modal()->cevaplandi(); }));
        // A conjugation question shows the verb's meaning as its hint.
        if (modal()->soruTipi() == u"cekim"_s) {
            EXPECT_FALSE(text(u"modalAnlamIpucu"_s).isEmpty());
        }
    }
    ASSERT_EQ(modal()->soruTipi(), u"anlam"_s);
    EXPECT_FALSE(run->item(u"modalAnlamIpucu"_s)->isVisible());
    EXPECT_EQ(text(u"modalIstem"_s), u"können"_s);
    const int yanlis = (modal()->anlamDogruIndeks() + 1) % 4;
    run->click(item(u"modalSecenek%1"_s.arg(yanlis)));
    ASSERT_TRUE(testing_support::waitUntil([&] { return modal()->cevaplandi(); }));
    EXPECT_FALSE(item(u"modalSecenek0"_s)->isEnabled());
    sonucuKapat(u"Leider falsch"_s, u"modal_anlam_yanlis"_s);
    setLook(u"tr"_s, false);

    // The new selection brings the chooser back; its button opens the sentence exercise.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !modal()->cevaplandi(); }));
    ctl->_yeniSecim();
    ASSERT_TRUE(run->waitForItem(u"modalFiilSecim"_s));
    run->click(item(u"mg8SaetzeButton"_s));
    ASSERT_TRUE(run->waitForPage(u"kelimeOgrenmeV2Screen"_s));
    run->state().navigator()->popUntil(u"/mini_gramer_hub"_s);
    ASSERT_TRUE(run->waitForPage(u"miniGramerHub"_s));

    // Drill 9: the forms of the six modal verbs, with its own state holder.
    run->click(run->waitForItem(u"featureCard_16"_s));
    ASSERT_TRUE(run->waitForPage(u"modalCekimScreen"_s));
    ModalCekimScreenController *cekim = page()->findChild<ModalCekimScreenController *>();
    ASSERT_NE(cekim, nullptr);
    ASSERT_TRUE(testing_support::waitUntil([&] { return cekim->provider() && cekim->provider()->soruVar(); }, 8000));
    EXPECT_NE(cekim->provider(), nullptr);
    EXPECT_TRUE(text(u"mgSoruZamanEtiketi"_s).startsWith(cekim->provider()->soru()->fiil.mastar + u" · "_s));
    shotInEveryLook(u"modal_cekim_soru"_s);
    setLook(u"tr"_s, false);
    run->click(item(u"mgSecenek%1"_s.arg(cekim->provider()->soru()->dogruIndex)));
    ASSERT_TRUE(testing_support::waitUntil([&] { return cekim->provider()->cevaplandi(); }));
    sonucuKapat(u"Richtig!"_s, u"modal_cekim_sonuc"_s);
    ASSERT_TRUE(testing_support::waitUntil([&] { return cekim->provider()->soruSayisi() == 1 && !cekim->provider()->cevaplandi(); }));

    // Question after question on the one card, every person reads in full, whichever came before
    // (a label kept at the width of an earlier, shorter person read "i…" for "ich").
    QSet<QString> kisiler;
    QStringList gorulen;
    for (int i = 0; i < 30; ++i) {
        ModalCekimProvider *p = cekim->provider();
        const QString kisi = p->soruKisiEtiketi();
        kisiler.insert(kisi);
        gorulen.append(kisi);
        QQuickItem *etiket = item(u"mgSoruKisi"_s);
        ASSERT_TRUE(testing_support::waitUntil([&] {
            return etiket->property("text").toString() == kisi && !etiket->property("truncated").toBool();
        }, 2000)) << gorulen.join(u", "_s).toStdString() << ": " << kisi.toStdString() << " is cut to "
                  << etiket->width();
        run->click(item(u"mgSecenek%1"_s.arg(p->soru()->dogruIndex)));
        ASSERT_TRUE(testing_support::waitUntil([&] { return p->cevaplandi(); }));
        sonucuKapat(u"Richtig!"_s);
        ASSERT_TRUE(testing_support::waitUntil([&] { return p->soruSayisi() == i + 2 && !p->cevaplandi(); }));
    }
    EXPECT_GE(kisiler.size(), 5);
}
