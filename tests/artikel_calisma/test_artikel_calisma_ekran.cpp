// The article practice in the real root window on the local backend: the wizard into a free
// session, answers by the buttons with their stored counters, a guided session through the stage
// intro and a stage change, the wizard in its three widths, a guest's Escape, a daily-tour visit
// that closes at its target, a report of a wrong meaning, and screenshots in both themes and
// script directions.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "core/theme/theme_provider.h"
#include "features/entitlement/entitlement_provider.h"
#include "features/artikel_calisma/domain/providers/artikel_calisma_provider.h"
#include "features/artikel_calisma/presentation/screens/artikel_calisma_quiz.h"
#include "shared/domain/gc_adim.h"
#include "shared/domain/gunluk_calisma_args.h"
#include "shared/providers/gunluk_calisma_provider.h"
#include "platform/backend/auth_client.h"
#include "shared/providers/locale_provider.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace artikel_calisma;
using testing_support::await;
using testing_support::waitUntil;
using namespace ui_test;

namespace {

// Serves both as the navigation route and as the key of the daily-tour step, so the counts written
// by the screen and those read from the tour meet on the same string.
const QString kRoute = u"/artikel_calisma"_s;

using ui_test::shotPath;

// Signs up a fresh account for each call, so counters and levels start empty, then sets the
// preferences that keep the run quiet and unobstructed. The tag only tells the accounts apart.
ArtikelProvider *uyeOl(AppRun &run, const QString &tag)
{
    await(run.client().auth()->signUp(backend_test::uniqueEmail(tag), kPassword));
    ArtikelProvider *p = run.state().get<ArtikelProvider>();
    // No sound device here: the answers play no sound and speak nothing; the tutorial stays away.
    p->updateSesEfekti(false);
    p->updateOtomatikSeslendirme(false);
    p->markCoachMarkGosterildi();
    p->updateBeklemeSuresiSaniye(1);
    return p;
}

// Waits up to ten seconds for the item. On a timeout it records a failure but still returns null,
// because a fatal ASSERT cannot be used in a function that returns a value; callers that need the
// item to go on assert on the result. Found does not mean visible: wizardBlockedHint is fetched
// this way and then expected to be invisible.
QQuickItem *gorunur(AppRun &run, const QString &name)
{
    QQuickItem *item = run.waitForItem(name, 10000);
    EXPECT_NE(item, nullptr) << name.toStdString();
    return item;
}

/** From the home screen to the screen, and free work chosen: the wizard comes. */
void serbestCalismaya(AppRun &run)
{
    // Home is opened first so that the exercise lies on top of a page and leaving it has somewhere
    // to go: depth 2 with the exercise open, 1 without it.
    run.openOn(u"/homepage"_s);
    run.state().navigator()->pushNamed(kRoute);
    // A fatal failure here ends only this helper, not the test. Callers therefore wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(run.waitForPage(u"artikelCalismaScreen"_s));
    run.click(gorunur(run, u"modCard_serbest"_s));
    run.click(gorunur(run, u"modContinueButton"_s));
}

// An item that is gone and one that is merely invisible both count as hidden. The lookup is
// repeated on every poll, since a pointer kept from before could dangle once the popup is
// destroyed. Returns false if the item is still visible when the wait runs out.
bool gizli(AppRun &run, const QString &name)
{
    return waitUntil([&] {
        QQuickItem *item = run.item(name);
        return !item || !item->isVisible();
    });
}

// A question is ready when a word is present, loading has ended and the session holds exactly the
// expected number of answers. The count alone is not enough: it already rises when the answer is
// given, before the next word has to be there. Numbering is by answers given, so the first
// question is 0.
bool soruHazir(ArtikelProvider *p, int cevaplanan)
{
    return waitUntil([&] { return p->mevcutKelime() && !p->yukleniyor() && p->oturumSoruSayisi() == cevaplanan; },
                     10000);
}

/** Presses the right article of the noun on screen, or another one, and closes the result sheet. */
void cevapla(AppRun &run, ArtikelProvider *p, bool dogru)
{
    // Read before the click, so that the wait below can tell this answer from the earlier ones. A
    // word must be loaded already, since it is dereferenced on the next line.
    const int sayi = p->oturumSoruSayisi();
    // The text may hold several accepted articles separated by spaces; the first of them is taken
    // as the right answer.
    const QString artikel = artikelMetniOf(*p->mevcutKelime()).split(u' ').first();
    QString etiket = artikel;
    if (!dogru) {
        for (const QString &a : {u"Der"_s, u"Die"_s, u"Das"_s}) {
            // Takes the first article that the noun does not accept. For "Der" that is Die; for
            // "Der Das" Der is passed over and Die is taken again; for "Die" it is Der. Comparing
            // whole words against the full list keeps a second accepted article from being pressed
            // as a wrong one. If all three were accepted, the label would stay the right one.
            if (!artikelMetniOf(*p->mevcutKelime()).split(u' ').contains(a)) {
                etiket = a;
                break;
            }
        }
    }
    run.click(gorunur(run, u"artikelButon_"_s + etiket));
    // The result sheet is dealt with only after the answer has been counted.
    ASSERT_TRUE(waitUntil([&] { return p->oturumSoruSayisi() == sayi + 1; }));
    run.click(gorunur(run, u"artikelSonucDevam"_s));
    // Waits until the sheet has gone, so that the next click reaches the quiz and not the closing
    // sheet.
    ASSERT_TRUE(gizli(run, u"artikelSonucSheet"_s));
}

// Reads the five article counters straight from the database as one comma-separated string, past
// the app's own state: total, right, wrong, points, average. One string lets a test compare the
// whole row at once. A NULL in any column would make the whole result NULL, as SQL concatenation
// does.
QString sayaclar(const QString &userId, qint64 kelimeId)
{
    return backend_test::adminValue(
        u"select soru_art_toplam || ',' || soru_art_dogru || ',' || soru_art_yanlis || ',' || soru_art_toplam_puan "
        "|| ',' || soru_art_ort from user_stat_kelime where user_id = '%1' and kelime_id = %2"_s.arg(userId)
            .arg(kelimeId));
}

} // namespace

// One member goes through both ways of working in a single run, so the level chosen in the wizard
// is also seen to carry over into the guided session.
TEST(ArtikelEkran, TheWizardIntoAFreeSessionThenAGuidedSessionWithAStageChange)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    // The log capture and the profile directory sit outside the inner block. The app is destroyed
    // at the end of that block, so warnings raised during its shutdown are still captured and
    // checked, and the directory outlasts the app that uses it.
    testing_support::LogCapture log;
    {
        AppRun run(profile.path());
        // Declared after the run, so it is destroyed before it, while the app still exists.
        WritesSettled settled;
        ArtikelProvider *p = uyeOl(run, u"artikel-ekran"_s);
        const QString uid = run.client().auth()->currentUser()->id;
        // Mode choice → wizard: levels, then settings, then the quiz.
        ASSERT_NO_FATAL_FAILURE(serbestCalismaya(run));
        gorunur(run, u"artikelWizard"_s);
        // The word counts arrive asynchronously, and the count for the chosen level is checked
        // below.
        ASSERT_TRUE(waitUntil([&] { return p->kelimeSayilariYuklendi(); }));
        EXPECT_FALSE(gorunur(run, u"wizardBlockedHint"_s)->isVisible()) << "no warning before a try";
        run.click(gorunur(run, u"wizardNext"_s)); // no level yet: stays and says why
        EXPECT_TRUE(gorunur(run, u"wizardBlockedHint"_s)->isVisible());
        // The first step offers no way back, also after a refused Next.
        EXPECT_EQ(gorunur(run, u"wizardPrevious"_s)->isVisible(), false);
        run.click(gorunur(run, u"artikelSeviye_A1"_s));
        // Comparing the whole list also shows that no other level was chosen beforehand.
        ASSERT_TRUE(waitUntil([&] { return p->seciliSeviyeler() == QStringList{u"A1"_s}; }));
        EXPECT_GT(p->getArtikelKelimeSayisi(), 0);
        // The first Next leads from the levels to the settings, the second starts the quiz.
        run.click(gorunur(run, u"wizardNext"_s));
        ASSERT_NE(gorunur(run, u"artikelWizardSonEk"_s), nullptr);
        run.click(gorunur(run, u"wizardNext"_s));
        gorunur(run, u"artikelQuiz"_s);

        // A wrong answer: the counters of the stored row (a right one follows in the service's tests).
        ASSERT_TRUE(soruHazir(p, 0));
        // The id is kept before answering, because the current word moves on to the next one
        // afterwards.
        const qint64 ilk = ArtikelProvider::kelimeIdOf(*p->mevcutKelime());
        cevapla(run, p, false);
        ASSERT_TRUE(soruHazir(p, 1));
        // Polled, since the write may land after the next question is already on screen. A single
        // wrong answer on a new row gives "1,0,1,0,0": one asked, none right, one wrong, no
        // points, average zero.
        ASSERT_TRUE(waitUntil([&] { return sayaclar(uid, ilk) == u"1,0,1,0,0"_s; }));
        EXPECT_EQ(p->oturumYanlisSayisi(), 1);

        // The settings sheet changes the look; the quiz follows it.
        QMetaObject::invokeMethod(run.currentPage(), "showSettings");
        ASSERT_NE(gorunur(run, u"artikelAyarlarSheet"_s), nullptr);
        run.click(gorunur(run, u"segment_quizGame"_s));
        // The provider is checked before the sheet is closed, so a choice that only took effect on
        // closing would not pass.
        ASSERT_TRUE(waitUntil([&] { return p->gorunumTuru() == SoruGorunumTuru::quizGame; }));
        // Closes the sheet through the popup host. The list must not be empty for constFirst,
        // which the sheet found above ensures.
        run.state().popups()->openRequests().constFirst()->close();
        ASSERT_TRUE(gizli(run, u"artikelAyarlarSheet"_s));
        gorunur(run, u"artikelQuizGame"_s);

        // Guided work: new selection, the guided card, the stage intro, start.
        QMetaObject::invokeMethod(gorunur(run, u"artikelCalismaScreen"_s), "geri"); // nothing held: leaves
        // With home below it, leaving the exercise brings the depth from 2 down to 1.
        ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() <= 1; }));
        run.state().navigator()->pushNamed(kRoute);
        ASSERT_TRUE(run.waitForPage(u"artikelCalismaScreen"_s));
        run.click(gorunur(run, u"modCard_rehberli"_s));
        ASSERT_TRUE(waitUntil([&] { return p->calismaModu() == CalismaModu::rehberli; }));
        run.click(gorunur(run, u"modContinueButton"_s));
        gorunur(run, u"artikelRehberliStage"_s);
        run.click(gorunur(run, u"rehberliBaslat"_s));
        gorunur(run, u"artikelQuiz"_s);
        // A guided session counts as running only once it has been started, has a word and is no
        // longer loading. The longer limit leaves time for the first word to load.
        ASSERT_TRUE(waitUntil([&] { return p->rehberliBaslatildi() && p->mevcutKelime() && !p->yukleniyor(); }, 10000));
        EXPECT_EQ(p->seciliSeviyeler(), QStringList{u"A1"_s});
        // The count is read rather than taken to be zero, so the next check does not depend on
        // whether the guided session keeps the answers of the free one.
        const int n = p->oturumSoruSayisi();
        cevapla(run, p, true);
        ASSERT_TRUE(soruHazir(p, n + 1));
        // The stage has its own counter: it stands at 1 after this answer, so the wrong answer
        // from the free session is not part of it.
        EXPECT_EQ(p->asamaSoruSayaci(), 1);

        // A passed stage: the dialog opens once, its button clears the notice.
        p->setIlerlemeForTest(100, 80, 0.9);
        // The remaining answers go straight to the provider instead of through the buttons.
        // Together with the one clicked above they make ten right answers in the guided session,
        // on top of the progress set just before.
        for (int i = 0; i < 9; ++i)
            p->addAnswer(0, true, u"Der"_s, u"X"_s, u"Der"_s);
        ASSERT_TRUE(p->gecisBildirimi().has_value());
        // The stage index counts from zero while the dialog counts from one, so index 1 is shown
        // as stage 2 below.
        EXPECT_EQ(p->aktifAsama(), 1);
        ASSERT_NE(gorunur(run, u"artikelGecisDialog"_s), nullptr);
        EXPECT_EQ(gorunur(run, u"artikelGecisYeniAsama"_s)->property("text").toString(), u"Aşama 2: Temel"_s);
        run.click(gorunur(run, u"artikelGecisDevam"_s));
        // The notice in the provider is what the dialog follows, so it is checked first and the
        // dialog's disappearance after it.
        ASSERT_TRUE(waitUntil([&] { return !p->gecisBildirimi().has_value(); }));
        EXPECT_TRUE(gizli(run, u"artikelGecisDialog"_s));
        // Lets pending writes finish while the app and its connection still exist.
        await(p->yazmalarinBitmesi());
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

// The numbers: a step of ten with three already done leaves a target of seven for this visit. Four
// answers bring the step to 7, all seven bring it to 10.
TEST(ArtikelEkran, ADailyTargetOfSevenClosesTheScreenAndMarksTheStep)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    WritesSettled settled;
    ArtikelProvider *p = uyeOl(run, u"artikel-tur"_s);
    run.openOn(u"/homepage"_s);
    GunlukCalismaProvider *tur = run.state().get<GunlukCalismaProvider>();
    // The tour has to finish loading first, so that the load cannot overwrite the preset chosen
    // next.
    ASSERT_TRUE(waitUntil([&] { return !tur->yukleniyor(); }));
    await(tur->presetSec(GcPreset::serbest, QList<GcAdim>{GcAdim{kRoute, 10, 0, false}}));
    // The tour is reset before the three answers are written, so that they are the only progress
    // the step starts with.
    await(tur->turuSifirla());
    tur->cevapYaz(kRoute, 3);
    p->updateSeciliSeviyeler({u"A1"_s});
    // An earlier session left answers in the counters: the visit counts from zero.
    p->setMevcutKelimeForTest(QJsonObject{{u"id"_s, 1}});
    // If these five were counted, only two of the seven would be left and the visit would close
    // too early.
    for (int i = 0; i < 5; ++i)
        p->addAnswer(0, true, u"Der"_s, u"X"_s, u"Der"_s);
    run.state().navigator()->pushNamed(kRoute, QVariant::fromValue(GunlukCalismaArgs{10, 3}));
    ASSERT_TRUE(run.waitForPage(u"artikelCalismaScreen"_s));
    ASSERT_TRUE(waitUntil([&] { return p->hariciOturum() && p->mevcutKelime() && !p->yukleniyor(); }, 10000));
    // Ten wanted minus three done, both taken from the arguments passed with the route.
    EXPECT_EQ(p->hariciHedef(), 7);
    EXPECT_EQ(p->oturumSoruSayisi(), 0);
    EXPECT_NE(gorunur(run, u"gcTurGostergesi"_s), nullptr);
    // Reads the step's solved count by its route. The -1 for a missing step keeps that case apart
    // from a step with nothing solved.
    const auto cozulen = [&] {
        for (const GcAdim &adim : tur->adimlar()) {
            if (adim.rota == kRoute)
                return adim.cozulen;
        }
        return -1;
    };
    // Right and wrong answers alternate, since both count towards the target.
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(soruHazir(p, i)) << i;
        cevapla(run, p, i % 2 == 0);
        // After the fourth answer the step stands at 3 + 4 = 7, which shows that progress is
        // passed on during the visit and not just when it closes.
        if (i == 3) {
            EXPECT_EQ(cozulen(), 7);
        }
    }
    // Nobody presses back: the session ends and the page leaves by itself after the seventh result
    // sheet is closed.
    ASSERT_TRUE(waitUntil([&] { return !p->hariciOturum(); }));
    ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == 1; }));
    // Without this flag the loop would pass silently if the tour held no step for this route.
    bool bulundu = false;
    for (const GcAdim &adim : tur->adimlar()) {
        if (adim.rota == kRoute) {
            bulundu = true;
            EXPECT_TRUE(adim.tamam);
            EXPECT_EQ(adim.cozulen, 10);
        }
    }
    EXPECT_TRUE(bulundu);
    await(p->yazmalarinBitmesi());
}

TEST(ArtikelEkran, AReportOfAWrongMeaningLandsInTheReports)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    WritesSettled settled;
    ArtikelProvider *p = uyeOl(run, u"artikel-rapor"_s);
    const QString uid = run.client().auth()->currentUser()->id;
    // Set in advance because a visit with a target goes to the quiz without the wizard, where a
    // level would otherwise be chosen.
    p->updateSeciliSeviyeler({u"A1"_s});
    run.openOn(u"/homepage"_s);
    run.state().navigator()->pushNamed(kRoute, QVariant::fromValue(GunlukCalismaArgs{20, 0}));
    ASSERT_TRUE(run.waitForPage(u"artikelCalismaScreen"_s));
    ASSERT_TRUE(soruHazir(p, 0));
    // The report is sent through the quiz's own controller, not through a menu. The cast gives
    // null if the property holds something else, hence the assertion.
    auto *quiz = gorunur(run, u"artikelQuiz"_s)->property("controller").value<ArtikelCalismaQuizController *>();
    ASSERT_NE(quiz, nullptr);
    // The spy is connected before the call, so that even a result emitted at once is counted.
    QSignalSpy sonuc(quiz, &ArtikelCalismaQuizController::raporSonucu);
    quiz->raporGonder();
    ASSERT_TRUE(waitUntil([&] { return sonuc.count() == 1; }));
    EXPECT_TRUE(sonuc.first().first().toBool());
    // The stored row must name both the kind of report and the word still on screen; no answer has
    // been given, so the current word is the reported one.
    EXPECT_EQ(backend_test::adminValue(u"select rapor_tipi || ':' || kelime_id from kelime_raporlari where user_id = '%1'"_s
                                           .arg(uid)),
              u"anlam_yanlis:"_s + QString::number(ArtikelProvider::kelimeIdOf(*p->mevcutKelime())));
    await(p->yazmalarinBitmesi());
}

TEST(ArtikelEkran, AGuestGoesStraightToTheQuiz)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    WritesSettled settled;
    signInAsGuest(run);
    ArtikelProvider *p = run.state().get<ArtikelProvider>();
    p->updateSesEfekti(false);
    p->updateOtomatikSeslendirme(false);
    p->markCoachMarkGosterildi();
    run.openOn(kRoute);
    ASSERT_TRUE(run.waitForPage(u"artikelCalismaScreen"_s));
    // Neither a mode nor a level is chosen by this test, so reaching a loaded word shows that a
    // guest skips both steps.
    ASSERT_TRUE(waitUntil([&] { return p->misafir() && p->mevcutKelime() && !p->yukleniyor(); }, 10000));
    EXPECT_EQ(p->seciliSeviyeler(), QStringList{u"A1"_s});
    // Passes as well when the mode choice was never created.
    EXPECT_TRUE(gizli(run, u"artikelModSecim"_s));
    cevapla(run, p, true);
    EXPECT_EQ(p->oturumDogruSayisi(), 1);
    await(p->yazmalarinBitmesi());
}

/** The wizard in its three widths: the sidebar from 1024, the side panel from 600, one column below. */
TEST(ArtikelEkran, TheWizardInItsThreeWidths)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    testing_support::LogCapture log;
    {
        AppRun run(profile.path());
        WritesSettled settled;
        ArtikelProvider *p = uyeOl(run, u"artikel-genislik"_s);
        ASSERT_NO_FATAL_FAILURE(serbestCalismaya(run));
        QQuickItem *wizard = gorunur(run, u"artikelWizard"_s);
        ASSERT_NE(wizard, nullptr);
        ASSERT_TRUE(waitUntil([&] { return p->kelimeSayilariYuklendi(); }));
        // B1 is clicked before A1 on purpose: the list must keep the order of choice, which a
        // sorted list would not show.
        run.click(gorunur(run, u"artikelSeviye_B1"_s));
        run.click(gorunur(run, u"artikelSeviye_A1"_s));
        ASSERT_TRUE(waitUntil([&] { return p->seciliSeviyeler() == (QStringList{u"B1"_s, u"A1"_s}); }));

        // The window's width reaches the wizard whole, so the limits are those of the window.
        const struct { int width; int height; const char *kind; const char *layout; } sizes[] = {
            {1280, 800, "desktop", "wizardDesktop"},   {1024, 760, "desktop", "wizardDesktop"},
            {1023, 760, "tablet", "wizardLandscape"},  {800, 700, "tablet", "wizardLandscape"},
            {600, 760, "tablet", "wizardLandscape"},   {599, 760, "mobile", "wizardPortrait"},
            {420, 820, "mobile", "wizardPortrait"}};
        // The sizes sit on both sides of each limit: 1024 and 1023 for the desktop, 600 and 599
        // for the side panel.
        for (const auto &size : sizes) {
            SCOPED_TRACE(size.width);
            run.window()->resize(size.width, size.height);
            // Resizing takes effect later, so the new width is awaited before the layout is
            // judged; otherwise the layout of the previous size could be read.
            ASSERT_TRUE(waitUntil([&] { return qRound(wizard->width()) == size.width; }));
            ASSERT_TRUE(waitUntil([&] { return wizard->property("layoutKind").toString() == QLatin1String(size.kind); }));
            QQuickItem *layout = gorunur(run, QLatin1String(size.layout));
            ASSERT_NE(layout, nullptr);
            EXPECT_TRUE(layout->isVisible());
            // Only the desktop has the sidebar of steps; the step labels, the badge and the buttons are always there.
            EXPECT_EQ(run.item(u"wizardSidebar"_s) != nullptr && run.item(u"wizardSidebar"_s)->isVisible(),
                      QLatin1String(size.kind) == u"desktop"_s);
            EXPECT_TRUE(gorunur(run, u"artikelWizardRozet"_s)->isVisible());
            EXPECT_TRUE(gorunur(run, u"wizardNext"_s)->isVisible());
            // One picture per layout is enough; the pause lets the new layout settle first.
            if (size.width == 1280 || size.width == 800 || size.width == 420) {
                QTest::qWait(300);
                EXPECT_TRUE(run.screenshot(shotPath(u"artikel_wizard_"_s + QLatin1String(size.kind))));
            }
        }

        // The landscape side panel: 280 wide, holding the count badge; the step content beside it.
        run.window()->resize(800, 700);
        ASSERT_TRUE(waitUntil([&] { return wizard->property("layoutKind").toString() == u"tablet"_s; }));
        QQuickItem *rozet = gorunur(run, u"artikelWizardRozet"_s);
        // Badge and chip have different parents, so both are mapped to the wizard before being
        // held against its 280 limit: the badge must end by it, the chip must begin at or after
        // it.
        const QRectF rozetRect = rozet->mapRectToItem(wizard, QRectF(0, 0, rozet->width(), rozet->height()));
        EXPECT_LE(rozetRect.right(), 280.0);
        QQuickItem *chip = gorunur(run, u"artikelSeviye_A1"_s);
        EXPECT_GE(chip->mapToItem(wizard, QPointF(0, 0)).x(), 280.0);

        // On to the settings on the desktop: step 1 is done in the sidebar, step 2 current; Get Started starts.
        run.window()->resize(1280, 800);
        ASSERT_TRUE(waitUntil([&] { return wizard->property("layoutKind").toString() == u"desktop"_s; }));
        run.click(gorunur(run, u"wizardNext"_s));
        ASSERT_NE(gorunur(run, u"artikelWizardSonEk"_s), nullptr);
        // The done step reads in full (its writing keeps its contrast on the band) and shows the
        // check; the current one shows its number.
        QQuickItem *ilkAdim = gorunur(run, u"wizardSidebarStep0"_s);
        EXPECT_NEAR(ilkAdim->opacity(), 1.0, 0.001);
        // The search is limited to the step, because both steps hold children with the same object
        // names.
        EXPECT_TRUE(ilkAdim->findChild<QQuickItem *>(u"wizardSidebarCheck"_s)->isVisible());
        QQuickItem *ikinciAdim = gorunur(run, u"wizardSidebarStep1"_s);
        EXPECT_NEAR(ikinciAdim->opacity(), 1.0, 0.001);
        EXPECT_FALSE(ikinciAdim->findChild<QQuickItem *>(u"wizardSidebarCheck"_s)->isVisible());
        EXPECT_TRUE(ikinciAdim->findChild<QQuickItem *>(u"wizardSidebarNumber"_s)->isVisible());
        run.click(gorunur(run, u"wizardNext"_s));
        gorunur(run, u"artikelQuiz"_s);
        ASSERT_TRUE(soruHazir(p, 0));
        EXPECT_EQ(p->seciliSeviyeler(), (QStringList{u"B1"_s, u"A1"_s}));

        // The administrator entry follows the role, also when it arrives while the quiz is open.
        const auto menude = [&](const QString &value) {
            // Reads the app bar's entries afresh on each call, so it can be polled while the menu
            // changes. Each entry is a map, identified by its "value".
            for (const QVariant &entry : gorunur(run, u"exerciseAppBar"_s)->property("entries").toList()) {
                if (entry.toMap().value(u"value"_s).toString() == value)
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(menude(u"settings"_s));
        EXPECT_FALSE(menude(u"admin"_s));
        backend_test::adminExec(u"update kullanicilar set app_role = 'admin' where id = '%1'"_s
                                    .arg(run.client().auth()->currentUser()->id));
        // The role was changed directly in the database, so the app learns of it through this
        // reload. The quiz stays open meanwhile.
        await(run.state().entitlementProvider()->load());
        ASSERT_TRUE(waitUntil([&] { return menude(u"admin"_s); }));
        run.click(gorunur(run, u"exerciseMore"_s));
        run.click(gorunur(run, u"exerciseMenu_admin"_s));
        EXPECT_NE(gorunur(run, u"artikelAdminSheet"_s), nullptr);
        await(p->yazmalarinBitmesi());
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

/** A guest's Escape: below ten answers it leaves at once; after ten the sign-up prompt comes first, once. */
TEST(ArtikelEkran, AGuestsEscapeAsksToSignUpAfterTenAnswers)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    testing_support::LogCapture log;
    {
        AppRun run(profile.path());
        WritesSettled settled;
        signInAsGuest(run);
        ArtikelProvider *p = run.state().get<ArtikelProvider>();
        p->updateSesEfekti(false);
        p->updateOtomatikSeslendirme(false);
        p->markCoachMarkGosterildi();
        p->updateBeklemeSuresiSaniye(1);
        run.openOn(u"/homepage"_s);
        Navigator *nav = run.state().navigator();
        const auto ac = [&] {
            // Waiting for a count of zero makes sure the answers of an earlier visit are not
            // carried into the new one, where they would shift the limit of ten.
            nav->pushNamed(kRoute);
            ASSERT_TRUE(run.waitForPage(u"artikelCalismaScreen"_s));
            ASSERT_TRUE(waitUntil([&] { return p->misafir() && p->oturumSoruSayisi() == 0; }));
            ASSERT_TRUE(soruHazir(p, 0));
        };
        // Sent as a real key press to the window, so it takes the same path as a learner's
        // keyboard.
        const auto escape = [&] { QTest::keyClick(run.window(), Qt::Key_Escape); };

        // Nine answers: Escape leaves straight away.
        ac();
        // Nine is the last count below the limit, the next visit's ten the first at it.
        for (int i = 0; i < 9; ++i)
            ASSERT_NO_FATAL_FAILURE(cevapla(run, p, i % 2 == 0));
        escape();
        ASSERT_TRUE(waitUntil([&] { return nav->depth() == 1; }));
        EXPECT_EQ(run.state().popups()->openCount(), 0);

        // Ten answers: Escape holds the screen and asks; closing the prompt (Escape again) leaves.
        ac();
        for (int i = 0; i < 10; ++i)
            ASSERT_NO_FATAL_FAILURE(cevapla(run, p, true));
        escape();
        QQuickItem *sheet = gorunur(run, u"guestLockSheet"_s);
        ASSERT_NE(sheet, nullptr);
        // Still home plus exercise: the prompt is up, but nothing has been closed yet.
        EXPECT_EQ(nav->depth(), 2);
        EXPECT_EQ(gorunur(run, u"guestLockTitle"_s)->property("text").toString(), texts(run).guestV2ExitTitle());
        QTest::qWait(300);
        EXPECT_TRUE(run.screenshot(shotPath(u"artikel_misafir_cikis"_s)));
        // This second Escape goes to the prompt. Closing it also completes the exit that was held
        // back, so the depth falls to 1 without a third press.
        escape();
        ASSERT_TRUE(waitUntil([&] { return nav->depth() == 1; }));
        EXPECT_EQ(run.state().popups()->openCount(), 0);

        // The exercise goes while the prompt is up (the route changes under it): closing the
        // prompt then leaves the page now on top where it is, rather than closing it instead.
        nav->pushNamed(u"/mini_gramer_hub"_s);
        ac();
        for (int i = 0; i < 10; ++i)
            ASSERT_NO_FATAL_FAILURE(cevapla(run, p, true));
        escape();
        ASSERT_NE(gorunur(run, u"guestLockSheet"_s), nullptr);
        // Home, hub and exercise make three pages. After the exercise is taken away below, the hub
        // is on top and must stay there.
        ASSERT_EQ(nav->depth(), 3);
        nav->pop();
        ASSERT_TRUE(waitUntil([&] { return nav->depth() == 2; }));
        // Gives the page change time to finish before Escape is pressed.
        QTest::qWait(600);
        escape();
        ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 0; }));
        // A wrongly closed page would go shortly after the prompt. The pause gives that time to
        // happen; checked at once, the depth could still read 2.
        QTest::qWait(600);
        EXPECT_EQ(nav->depth(), 2) << "the page below the exercise was closed in its place";
        EXPECT_EQ(nav->current()->name(), u"/mini_gramer_hub"_s);
        await(p->yazmalarinBitmesi());
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

TEST(ArtikelEkran, Screenshots)
{
    REQUIRE_TEST_DATABASE();
    // Two languages times two themes make four runs, each with its own profile and account, so no
    // choice carries over from one to the next.
    for (const char *language : {"tr", "ar"}) {
        for (const int mode : {1, 2}) {
            QTemporaryDir profile;
            AppRun run(profile.path());
            WritesSettled settled;
            ArtikelProvider *p = uyeOl(run, u"artikel-foto"_s);
            // Language and theme are applied before the page opens, so it is built with them from
            // the start.
            await(run.state().localeProvider()->setLocale(AppLocale{QLatin1String(language), {}}));
            await(run.state().themeProvider()->setThemeMode(ThemeProvider::ThemeMode(mode)));
            run.openOn(kRoute);
            ASSERT_TRUE(run.waitForPage(u"artikelCalismaScreen"_s));
            const QString suffix = u"_"_s + QLatin1String(language) + (mode == 2 ? u"_dark"_s : u"_light"_s);
            // The pause lets sheets and page changes come to rest. A name such as "quiz" in Arabic
            // and dark becomes "artikel_quiz_ar_dark".
            const auto shot = [&](const QString &name) {
                QTest::qWait(450);
                EXPECT_TRUE(run.screenshot(shotPath(u"artikel_"_s + name + suffix)));
            };
            run.click(gorunur(run, u"modCard_rehberli"_s));
            shot(u"mod_secim"_s);
            run.click(gorunur(run, u"modContinueButton"_s));
            gorunur(run, u"artikelRehberliStage"_s);
            shot(u"asama"_s);
            run.click(gorunur(run, u"serbesteGec"_s));
            gorunur(run, u"artikelWizard"_s);
            ASSERT_TRUE(waitUntil([&] { return p->kelimeSayilariYuklendi(); }));
            // The chip is clicked only if A1 is not chosen yet; the wait after it holds in both
            // cases.
            if (!p->seciliSeviyeler().contains(u"A1"_s))
                run.click(gorunur(run, u"artikelSeviye_A1"_s));
            ASSERT_TRUE(waitUntil([&] { return p->seciliSeviyeler().contains(u"A1"_s); }));
            // The sidebar's step writing keeps to the reading side, also a subtitle of Latin
            // letters and digits alone ("A1 – C2") in a right-to-left layout.
            if (QQuickItem *adim = run.item(u"wizardSidebarStep0"_s); adim && adim->isVisible()) {
                // The effective alignment is compared, because under mirroring the side actually
                // used can differ from the one that was set.
                const int beklenen = QLatin1String(language) == u"ar"_s ? Qt::AlignRight : Qt::AlignLeft;
                for (const QString &ad : {u"wizardSidebarTitle"_s, u"wizardSidebarSubtitle"_s}) {
                    QQuickItem *yazi = adim->findChild<QQuickItem *>(ad);
                    ASSERT_NE(yazi, nullptr) << ad.toStdString();
                    EXPECT_EQ(yazi->property("effectiveHorizontalAlignment").toInt(), beklenen)
                        << language << " " << ad.toStdString() << " " << yazi->property("text").toString().toStdString();
                }
            } else {
                // Without this branch a missing sidebar would skip the alignment checks unnoticed.
                ADD_FAILURE() << "the wizard's sidebar is not shown";
            }
            shot(u"wizard"_s);
            run.click(gorunur(run, u"wizardNext"_s));
            run.click(gorunur(run, u"wizardNext"_s));
            ASSERT_TRUE(soruHazir(p, 0));
            shot(u"quiz"_s);
            // Die is pressed whatever the noun is, so the picture may show either a right or a
            // wrong result.
            run.click(gorunur(run, u"artikelButon_Die"_s));
            gorunur(run, u"artikelSonucSheet"_s);
            shot(u"sonuc"_s);
            run.click(gorunur(run, u"artikelSonucDevam"_s));
            ASSERT_TRUE(soruHazir(p, 1));
            QMetaObject::invokeMethod(run.currentPage(), "showSettings");
            gorunur(run, u"artikelAyarlarSheet"_s);
            shot(u"ayarlar"_s);
            await(p->yazmalarinBitmesi());
        }
    }
}

// The first-use tour over the question: at the widths a learner uses, its text stands clear of
// Der, Die and Das and of the highlighted part, step after step.
TEST(ArtikelEkran, TheTourTextCoversNoArticleButton)
{
    REQUIRE_TEST_DATABASE();
    // Unlike in the other guest tests, the tutorial is not marked as shown here, so it appears
    // over the first question.
    for (const QSize boyut : {QSize(1100, 800), QSize(900, 700)}) {
        SCOPED_TRACE(boyut.width());
        QTemporaryDir profile;
        AppRun run(profile.path());
        WritesSettled settled;
        signInAsGuest(run);
        ArtikelProvider *p = run.state().get<ArtikelProvider>();
        p->updateSesEfekti(false);
        p->updateOtomatikSeslendirme(false);
        run.openOn(u"/homepage"_s);
        // Resized before the exercise is pushed, so the tour is placed for this size from the
        // start.
        run.window()->resize(boyut);
        run.state().navigator()->pushNamed(kRoute);
        ASSERT_TRUE(run.waitForPage(u"artikelCalismaScreen"_s));
        ASSERT_TRUE(soruHazir(p, 0));
        QQuickItem *tur = run.waitForItem(u"coachMarkOverlay"_s, 8000);
        ASSERT_NE(tur, nullptr);
        const int adimlar = int(tur->property("targets").toList().size());
        // A fixed count keeps the loop below from passing with no steps at all.
        ASSERT_EQ(adimlar, 2);
        for (int i = 0; i < adimlar; ++i) {
            // Each click leads to the next step, so its index is awaited before positions are
            // measured.
            ASSERT_TRUE(waitUntil([&] { return tur->property("index").toInt() == i; })) << i;
            QTest::qWait(500); // the page has slid in and the text has its place
            // Text, highlight and buttons have different parents; scene coordinates make their
            // rectangles comparable.
            const QRectF metin = sceneRect(run.item(u"coachMarkContent"_s));
            // An empty rectangle intersects nothing, so the checks below would pass without a text
            // to test.
            ASSERT_FALSE(metin.isEmpty());
            EXPECT_FALSE(metin.intersects(sceneRect(run.item(u"coachMarkHole"_s)))) << "step " << i;
            for (const QString &a : {u"Der"_s, u"Die"_s, u"Das"_s}) {
                const QRectF buton = sceneRect(run.item(u"artikelButon_"_s + a));
                EXPECT_FALSE(metin.intersects(buton))
                    << "step " << i << ": the text (y " << metin.top() << " to " << metin.bottom() << ") lies over "
                    << a.toStdString() << " (y " << buton.top() << " to " << buton.bottom() << ")";
            }
            EXPECT_TRUE(run.screenshot(shotPath(u"artikel_tur_%1_%2"_s.arg(boyut.width()).arg(i))));
            // A click on the overlay moves on by one step, and on the last step it ends the tour.
            run.click(tur);
        }
        // The overlay must be gone altogether after the last step, not just invisible.
        EXPECT_TRUE(waitUntil([&] { return !run.item(u"coachMarkOverlay"_s); }));
    }
}
