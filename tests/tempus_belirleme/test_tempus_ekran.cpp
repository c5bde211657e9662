// The tense exercise screen in the real root window on the local backend: the wizard into a free
// session, the new selection into a guided session through the stage intro, the learner's font
// scale on the sentence, a learning-path step that completes at its target (with the stored
// progress), a step whose stage is missing, and screenshots in both themes and script directions.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "core/theme/theme_provider.h"
#include "shared/domain/lernpfad_args.h"
#include "features/tempus_belirleme/domain/providers/tempus_belirleme_provider.h"
#include "features/tempus_belirleme/presentation/screens/tempus_belirleme_screen.h"
#include "platform/backend/auth_client.h"
#include "shared/presentation/question_views/theme_scope.h"
#include "shared/providers/locale_provider.h"

#include <QFont>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;
using namespace ui_test;

namespace {

const QString kRoute = u"/tempus_belirleme_calisma"_s;
const QString kPage = u"tempusBelirlemeScreen"_s;

using ui_test::shotPath;

// Signs up a new account under an address made from the tag and sets its preferences one after the
// other. Each write is awaited, so an exception from one surfaces here and not in the middle of
// the test.
TempusBelirlemeProvider *uyeOl(AppRun &run, const QString &tag)
{
    await(run.client().auth()->signUp(backend_test::uniqueEmail(tag), kPassword));
    TempusBelirlemeProvider *p = run.state().get<TempusBelirlemeProvider>();
    // No sound device here: the answers play and speak nothing.
    await(p->updateSesEfekti(false));
    await(p->updateOtomatikSeslendirme(false));
    await(p->updateBeklemeSuresi(1));
    return p;
}

// Waits up to ten seconds. A miss is recorded as a failure but does not stop the test, and null
// comes back; callers that go on to use the item wrap the call in ASSERT_NE. Some call it just for
// the wait and the check.
QQuickItem *gorunur(AppRun &run, const QString &name)
{
    QQuickItem *item = run.waitForItem(name, 10000);
    EXPECT_NE(item, nullptr) << name.toStdString();
    return item;
}

// An absent item counts as hidden, just like an invisible one. An item that never appeared
// therefore passes at once, and the check means something only after the item has been seen.
bool gizli(AppRun &run, const QString &name)
{
    return waitUntil([&] {
        QQuickItem *item = run.item(name);
        return !item || !item->isVisible();
    });
}

// Gives null when there is no page or its property holds another type, so tests check the result
// before use.
TempusBelirlemeController *ekranDenetcisi(AppRun &run)
{
    QQuickItem *page = run.currentPage();
    return page ? page->property("controller").value<TempusBelirlemeController *>() : nullptr;
}

// The count tells the new question from the one before it: right after an answer the count has
// already risen, but the answered question is still current. Only when the next one is loaded do
// all four conditions hold together. The first option must then be on screen as well, since the
// provider can be ready before the view.
bool soruHazir(AppRun &run, TempusBelirlemeProvider *p, int cevaplanan)
{
    return waitUntil([&] { return p->soru() && !p->yukleniyor() && !p->cevaplandi() && p->cevaplanan() == cevaplanan; },
                     20000)
           && run.waitForItem(u"tempusSik_0"_s, 5000) != nullptr;
}

/** Taps the right option (or a wrong one) of the question on screen and closes the result sheet by its button. */
void cevapla(AppRun &run, TempusBelirlemeProvider *p, bool dogru)
{
    // Both the count and the question are copied before the tap, because the tap changes the
    // provider's state.
    const int sayi = p->cevaplanan();
    const TempusSorusu soru = *p->soru();
    // A wrong answer is the option after the right one, wrapping at the end: with the right one at
    // 3 of 4 options, (3 + 1) % 4 taps option 0. This needs at least two options.
    const int index = dogru ? soru.dogruIndex : (soru.dogruIndex + 1) % soru.secenekler.size();
    run.click(gorunur(run, u"tempusSik_%1"_s.arg(index)));
    // A failed ASSERT leaves just this helper, not the test that called it; the test notices
    // through its own next check, such as the count passed to soruHazir.
    ASSERT_TRUE(waitUntil([&] { return p->cevaplanan() == sayi + 1; }));
    ASSERT_NE(gorunur(run, u"tempusResultSheet"_s), nullptr);
    run.click(gorunur(run, u"tempusDevam"_s));
    ASSERT_TRUE(gizli(run, u"tempusResultSheet"_s));
}

QString ilerleme(const QString &userId, const QString &adimId)
{
    // Joins state and counter into one text such as "acik 16", so a test compares both from a
    // single read of the stored row.
    return backend_test::adminValue(u"select durum || ' ' || sayac from user_lernpfad_ilerleme "
                                    "where user_id = '%1' and adim_id = '%2'"_s.arg(userId, adimId));
}

QString birAdim()
{
    // The step lends just its id; the tests pass the stage number and the target themselves in the
    // route's arguments.
    return backend_test::adminValue(u"select id from lernpfad_adim order by sira limit 1"_s);
}

// Searches the visual children depth first and returns the first match; the root's own name is not
// compared. It finds an item within one part of the window, such as the slider inside a single
// settings row.
QQuickItem *altOge(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = altOge(child, name))
            return found;
    }
    return nullptr;
}

// The sentence is shown by one of two items, and the coloured one counts when it is visible.
// Otherwise the plain one is read without a null check, so a question must be on screen when this
// is called.
double cumleBoyutu(AppRun &run)
{
    QQuickItem *renkli = run.item(u"tempusRenkliCumle"_s);
    if (renkli && renkli->isVisible())
        return renkli->property("baseSize").toDouble();
    return run.item(u"tempusDuzCumle"_s)->property("font").value<QFont>().pixelSize();
}

} // namespace

TEST(TempusEkran, TheResultSheetWearsTheChosenLookAndWaitsForItsButtonWithAutoAdvanceOff)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    // Declared after run and therefore destroyed before it, while the application still exists.
    // The other tests keep the same order.
    WritesSettled settled;
    TempusBelirlemeProvider *p = uyeOl(run, u"tempus-otomatik"_s);
    await(p->updateGorunumTuru(2));
    await(p->updateOtomatikIlerleme(false));
    run.openOn(u"/homepage"_s);
    run.state().navigator()->pushNamed(kRoute);
    ASSERT_TRUE(run.waitForPage(kPage));
    run.click(gorunur(run, u"modCard_serbest"_s));
    run.click(gorunur(run, u"modContinueButton"_s));
    // One tap for each of the wizard's three steps; the last one starts the session.
    for (int i = 0; i < 3; ++i)
        run.click(gorunur(run, u"wizardNext"_s));
    ASSERT_TRUE(soruHazir(run, p, 0));

    // Unlike cevapla, this leaves the result sheet open, so the test can watch how it closes.
    const auto cevapVer = [&] {
        const TempusSorusu soru = *p->soru();
        run.click(gorunur(run, u"tempusSik_%1"_s.arg(soru.dogruIndex)));
        return gorunur(run, u"tempusResultSheet"_s);
    };
    QQuickItem *sheet = cevapVer();
    ASSERT_NE(sheet, nullptr);
    // The false means that no attached object is created on demand: a sheet without its own scope
    // gives null and fails the next check, instead of reporting a fresh default.
    auto *kapsam = qobject_cast<ThemeScope *>(qmlAttachedPropertiesObject<ThemeScope>(sheet, false));
    ASSERT_NE(kapsam, nullptr);
    EXPECT_EQ(kapsam->look(), u"immersion"_s) << "the sheet wears the question look's theme";

    // Auto-advance off: long after the countdown would have ended, the sheet is still open.
    QTest::qWait(1700 + 1000 + 800);
    // The sheet is looked up anew and checked for null, since a closed one may have left the
    // window.
    EXPECT_TRUE(run.item(u"tempusResultSheet"_s) && run.item(u"tempusResultSheet"_s)->isVisible());
    EXPECT_FALSE(run.item(u"tempusGeriSayim"_s)->isVisible()) << "no countdown line";
    EXPECT_EQ(p->cevaplanan(), 1);
    EXPECT_TRUE(p->cevaplandi()) << "no next question yet";
    run.click(gorunur(run, u"tempusDevam"_s));
    ASSERT_TRUE(soruHazir(run, p, 1));

    // Auto-advance on: the sheet closes by itself and the next question comes.
    await(p->updateOtomatikIlerleme(true));
    // Nothing taps the button this time, so the sheet can only vanish by closing itself, and it
    // has the five seconds that waitUntil allows by default.
    ASSERT_NE(cevapVer(), nullptr);
    EXPECT_TRUE(gizli(run, u"tempusResultSheet"_s));
    ASSERT_TRUE(soruHazir(run, p, 2));
}

TEST(TempusEkran, TheWizardIntoAFreeSessionThenTheNewSelectionIntoAGuidedOne)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    testing_support::LogCapture log;
    {
        // The inner block ends before the log is checked, so warnings written while the
        // application is torn down count as well.
        AppRun run(profile.path());
        WritesSettled settled;
        TempusBelirlemeProvider *p = uyeOl(run, u"tempus-ekran"_s);
        run.openOn(u"/homepage"_s);
        run.state().navigator()->pushNamed(kRoute);
        ASSERT_TRUE(run.waitForPage(kPage));
        TempusBelirlemeController *ctl = ekranDenetcisi(run);
        ASSERT_NE(ctl, nullptr);
        // Set up before the first question, so a reading aloud at any point of either session
        // would show in the count at the end.
        QSignalSpy okunan(ctl, &TempusBelirlemeController::seslendirildi);
        EXPECT_FALSE(ctl->yeniSecimVar());

        // Mode choice → the wizard's three steps → the question view.
        run.click(gorunur(run, u"modCard_serbest"_s));
        run.click(gorunur(run, u"modContinueButton"_s));
        gorunur(run, u"tempusWizardWidget"_s);
        EXPECT_EQ(ctl->govde(), u"wizard"_s);
        for (int i = 0; i < 3; ++i)
            run.click(gorunur(run, u"wizardNext"_s));
        ASSERT_TRUE(soruHazir(run, p, 0));
        EXPECT_EQ(ctl->govde(), u"soru"_s);
        EXPECT_TRUE(p->oturumAktif());
        EXPECT_EQ(p->calismaModu(), u"serbest"_s);
        EXPECT_TRUE(ctl->yeniSecimVar());
        gorunur(run, u"tempusSessionStrip"_s);

        // A right and a wrong answer through their result sheets; each brings the next question.
        cevapla(run, p, true);
        ASSERT_TRUE(soruHazir(run, p, 1));
        cevapla(run, p, false);
        ASSERT_TRUE(soruHazir(run, p, 2));
        // The new question puts the keyboard on its first option; the arrows walk the options
        // and stop at both ends.
        const auto odakta = [&] {
            QQuickItem *item = run.window()->activeFocusItem();
            return item ? item->objectName() : QString();
        };
        // The focus may arrive a little after the option itself, so it is waited for; the key
        // presses below start from option 0.
        ASSERT_TRUE(waitUntil([&] { return odakta() == u"tempusSik_0"_s; }, 3000)) << odakta().toStdString();
        const int sikSayisi = int(p->soru()->secenekler.size());
        ASSERT_GE(sikSayisi, 2);
        // Each row gives a key and the option that must hold the focus afterwards, going on from
        // the row before. With four options the focus goes 0, 1, 0, 1, 2, 1. With two, the second
        // Down stays at min(2, 1) = 1 and the last Up returns to 0, which tests the lower end too.
        const struct { Qt::Key tus; int hedef; } adimlar[] = {
            {Qt::Key_Up, 0}, {Qt::Key_Down, 1}, {Qt::Key_Left, 0}, {Qt::Key_Right, 1},
            {Qt::Key_Down, std::min(2, sikSayisi - 1)}, {Qt::Key_Up, std::min(2, sikSayisi - 1) - 1},
        };
        for (const auto &a : adimlar) {
            QTest::keyClick(run.window(), a.tus);
            EXPECT_EQ(odakta(), u"tempusSik_%1"_s.arg(a.hedef)) << int(a.tus);
        }
        EXPECT_EQ(p->dogruSayisi(), 1);
        EXPECT_EQ(p->yanlisSayisi(), 1);
        const QuizStatsData stats = ctl->istatistikVerisi();
        EXPECT_EQ(stats.sessionTotal, 2);
        // The accuracy is a fraction, not a percentage: one right answer out of two gives 0.5.
        EXPECT_DOUBLE_EQ(stats.sessionAccuracy, 0.5);
        EXPECT_EQ(stats.poolSize, 5);

        // The font-scale slider of the settings sheet changes the sentence.
        const double once = cumleBoyutu(run);
        QMetaObject::invokeMethod(run.currentPage(), "showSettings");
        ASSERT_NE(gorunur(run, u"tempusSettingsSheet"_s), nullptr);
        QQuickItem *slider = altOge(gorunur(run, u"settingFontSize"_s), u"sentenceSlider"_s);
        ASSERT_NE(slider, nullptr);
        // The arrow keys go to the item with the focus, so the slider has to take it first; four
        // steps must bring the scale above 1.3.
        slider->forceActiveFocus();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(run.window(), Qt::Key_Right);
        ASSERT_TRUE(waitUntil([&] { return p->yaziBoyutu() > 1.3; }));
        // Closes the sheet through the popup host. The list must not be empty here, which the
        // slider found in the open sheet shows.
        run.state().popups()->openRequests().constFirst()->close();
        ASSERT_TRUE(gizli(run, u"tempusSettingsSheet"_s));
        // Compares sizes on screen, not the stored setting: a sentence of 20 pixels has to grow
        // beyond 26.
        ASSERT_TRUE(waitUntil([&] { return cumleBoyutu(run) > once * 1.3; })) << once << " " << cumleBoyutu(run);
        await(p->updateYaziBoyutu(1.0));

        // The new selection ends the session and brings the mode choice back; guided work starts
        // from the stage intro.
        ctl->_onRestart();
        // Read straight after the call without a wait, so the restart has to end the session
        // before it returns.
        EXPECT_FALSE(p->oturumAktif());
        gorunur(run, u"tempusModSecimWidget"_s);
        run.click(gorunur(run, u"modCard_rehberli"_s));
        // The chosen mode has to reach the provider before the continue button is tapped, since
        // that button leads on according to the mode.
        ASSERT_TRUE(waitUntil([&] { return p->calismaModu() == u"rehberli"_s; }));
        run.click(gorunur(run, u"modContinueButton"_s));
        gorunur(run, u"rehberli_stage"_s);
        ASSERT_TRUE(waitUntil([&] { return run.item(u"stageIntroStart"_s) && run.item(u"stageIntroStart"_s)->isVisible(); },
                              10000));
        EXPECT_FALSE(p->oturumAktif());
        run.click(gorunur(run, u"stageIntroStart"_s));
        // The count is back at 0 although two questions were answered before: the guided session
        // counts afresh.
        ASSERT_TRUE(soruHazir(run, p, 0));
        EXPECT_EQ(p->calismaModu(), u"rehberli"_s);
        // The stage is optional, and this check guards the access in the next line.
        ASSERT_TRUE(p->modCAsama().has_value());
        EXPECT_EQ(p->seviye(), p->modCAsama()->seviye);
        cevapla(run, p, true);
        ASSERT_TRUE(soruHazir(run, p, 1));
        EXPECT_EQ(p->modCSayac(), 1);
        // Reading aloud is off: nothing was read on its own.
        EXPECT_EQ(okunan.count(), 0);
        p->oturumuBitir();
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

TEST(TempusEkran, AStepWithStoredProgressCompletesAtItsTargetAndRestoresTheLearnersSettings)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    testing_support::LogCapture log;
    AppRun run(profile.path());
    WritesSettled settled;
    TempusBelirlemeProvider *p = uyeOl(run, u"tempus-adim"_s);
    const QString uid = run.client().auth()->currentUser()->id;
    // This level and the free mode set next are the learner's own values; the step replaces them
    // while it runs, and the end of the test expects both back.
    await(p->updateSeviye(u"C1"_s));
    p->updateSeciliMod(u"serbest"_s);
    const QString adim = birAdim();
    ASSERT_FALSE(adim.isEmpty());
    // Stored before the page opens, so the visit starts from 15. With a target of 20, five answers
    // are left.
    backend_test::adminValue(u"insert into user_lernpfad_ilerleme (user_id, adim_id, durum, sayac) "
                             "values ('%1', '%2', 'acik', 15)"_s.arg(uid, adim));
    run.openOn(u"/homepage"_s);
    run.state().navigator()->pushNamed(kRoute, QVariant::fromValue(LernpfadYanMotorArgs{adim, 1, 20}));
    ASSERT_TRUE(run.waitForPage(kPage));
    TempusBelirlemeController *ctl = ekranDenetcisi(run);
    ASSERT_NE(ctl, nullptr);
    ASSERT_TRUE(soruHazir(run, p, 0));
    // Mode choice, wizard and intro are skipped; the step holds the stage's filters.
    EXPECT_TRUE(p->hariciOturum());
    EXPECT_EQ(p->calismaModu(), u"rehberli"_s);
    EXPECT_TRUE(ctl->lernpfad());
    EXPECT_FALSE(ctl->yeniSecimVar());

    // Every answer writes the start counter plus this visit's answers; the fifth completes.
    for (int i = 0; i < 4; ++i) {
        // Right and wrong answers alternate, and both move the step on: the stored counter goes
        // 16, 17, 18, 19. It is polled because the write may still be under way when the result
        // sheet closes.
        cevapla(run, p, i % 2 == 0);
        ASSERT_TRUE(waitUntil([&] { return ilerleme(uid, adim) == u"acik %1"_s.arg(16 + i); })) << ilerleme(uid, adim).toStdString();
        ASSERT_TRUE(soruHazir(run, p, i + 1));
    }
    cevapla(run, p, true);
    ASSERT_NE(gorunur(run, u"stepDoneDialog"_s), nullptr);
    // The text names the 5 answers of this visit and the target of 20, not the 15 from before.
    EXPECT_EQ(gorunur(run, u"stepDoneBody"_s)->property("text").toString(), texts(run).odevDoneBody(5, 20));
    // Read once without waiting: the finished state has to be stored by the time the dialog is up.
    EXPECT_EQ(ilerleme(uid, adim), u"tamam 20"_s);
    // No further question was fetched: the dialog shows over the finished session.
    EXPECT_EQ(p->cevaplanan(), 5);
    EXPECT_TRUE(p->cevaplandi());
    EXPECT_TRUE(p->soru().has_value());
    // Leaving the page closes the external session completely: the learner's own values are back
    // and nothing of the step is left.
    run.click(gorunur(run, u"stepDoneFinish"_s));
    ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == 1; }));
    // Waited for separately, as the external session may end only after the page has left the
    // stack.
    ASSERT_TRUE(waitUntil([&] { return !p->hariciOturum(); }));
    EXPECT_EQ(p->seviye(), u"C1"_s);
    EXPECT_EQ(p->calismaModu(), u"serbest"_s);
    EXPECT_FALSE(p->oturumAktif());
    EXPECT_FALSE(p->soru().has_value());
    EXPECT_EQ(p->cevaplanan(), 0);
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

TEST(TempusEkran, AStepWhoseStageIsMissingWarnsAndLeaves)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    WritesSettled settled;
    TempusBelirlemeProvider *p = uyeOl(run, u"tempus-eksik"_s);
    run.openOn(u"/homepage"_s);
    // No stage has the number 9999, while the step id is a real one, so the stage alone is what
    // cannot be found.
    run.state().navigator()->pushNamed(kRoute, QVariant::fromValue(LernpfadYanMotorArgs{birAdim(), 9999, 20}));
    // Proves that the page was really pushed; without it, the depth of 1 awaited next could also
    // mean that nothing had opened.
    ASSERT_EQ(run.state().navigator()->depth(), 2);
    ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == 1; }, 10000));
    EXPECT_FALSE(p->hariciOturum());
    EXPECT_FALSE(p->oturumAktif());
}

TEST(TempusEkran, LeavingAStepByBackClosesItsExternalSession)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    WritesSettled settled;
    TempusBelirlemeProvider *p = uyeOl(run, u"tempus-geri"_s);
    await(p->updateSeviye(u"B2"_s));
    run.openOn(u"/homepage"_s);
    run.state().navigator()->pushNamed(kRoute, QVariant::fromValue(LernpfadYanMotorArgs{birAdim(), 1, 20}));
    ASSERT_TRUE(run.waitForPage(kPage));
    ASSERT_TRUE(soruHazir(run, p, 0));
    ASSERT_TRUE(p->hariciOturum());
    // The first stage must bring a level other than B2, or the check after leaving would pass even
    // if nothing had been restored.
    EXPECT_NE(p->seviye(), u"B2"_s);
    run.state().navigator()->pop();
    ASSERT_TRUE(waitUntil([&] { return !p->hariciOturum(); }));
    EXPECT_EQ(p->seviye(), u"B2"_s);
    p->oturumuBitir();
}

TEST(TempusEkran, Screenshots)
{
    REQUIRE_TEST_DATABASE();
    for (const char *language : {"tr", "ar"}) {
        for (const int mode : {1, 2}) {
            // Every mix of language and theme gets its own profile, application and account, so no
            // setting or session carries over from one round to the next.
            QTemporaryDir profile;
            AppRun run(profile.path());
            WritesSettled settled;
            TempusBelirlemeProvider *p = uyeOl(run, u"tempus-foto"_s);
            // Language and theme are set before the page opens, so it is built with them from the
            // start.
            await(run.state().localeProvider()->setLocale(AppLocale{QLatin1String(language), {}}));
            await(run.state().themeProvider()->setThemeMode(ThemeProvider::ThemeMode(mode)));
            run.openOn(kRoute);
            ASSERT_TRUE(run.waitForPage(kPage));
            const QString suffix = u"_"_s + QLatin1String(language) + (mode == 2 ? u"_dark"_s : u"_light"_s);
            const auto shot = [&](const QString &name) {
                // Keeps the event loop running for 400 ms before the picture is taken, so that
                // transitions can finish.
                QTest::qWait(400);
                EXPECT_TRUE(run.screenshot(shotPath(u"tempus_ekran_"_s + name + suffix)));
            };
            run.click(gorunur(run, u"modCard_rehberli"_s));
            shot(u"mod_secim"_s);
            run.click(gorunur(run, u"modContinueButton"_s));
            ASSERT_TRUE(waitUntil([&] { return run.item(u"stageIntroStart"_s) && run.item(u"stageIntroStart"_s)->isVisible(); },
                                  10000));
            shot(u"asama"_s);
            // Goes from the stage intro to the free wizard, so a single run passes through the
            // screens of both modes.
            run.click(gorunur(run, u"stageIntroSwitchToFree"_s));
            gorunur(run, u"tempusWizardWidget"_s);
            shot(u"wizard"_s);
            for (int i = 0; i < 3; ++i)
                run.click(gorunur(run, u"wizardNext"_s));
            ASSERT_TRUE(soruHazir(run, p, 0));
            shot(u"soru"_s);
            const TempusSorusu soru = *p->soru();
            // Taps a wrong option and leaves the sheet open for the picture, which cevapla would
            // close.
            run.click(gorunur(run, u"tempusSik_%1"_s.arg((soru.dogruIndex + 1) % soru.secenekler.size())));
            gorunur(run, u"tempusResultSheet"_s);
            shot(u"sonuc"_s);
            run.click(gorunur(run, u"tempusDevam"_s));
            ASSERT_TRUE(soruHazir(run, p, 1));
            p->oturumuBitir();
        }
    }
}

// The wizard's switch rows keep their icon clear of their title, at the start of the row: on the
// left in Turkish, on the right in Arabic.
TEST(TempusEkran, TheWizardsSwitchRowsKeepTheirIconsClearOfTheirTitles)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    for (const char *language : {"tr", "ar"}) {
        SCOPED_TRACE(language);
        const bool rtl = QLatin1String(language) == "ar"_L1;
        QTemporaryDir profile;
        AppRun run(profile.path());
        WritesSettled settled;
        // The provider is not needed here, just the new account and its settings.
        uyeOl(run, u"tempus-satir"_s);
        await(run.state().localeProvider()->setLocale(AppLocale{QLatin1String(language), {}}));
        run.openOn(kRoute);
        ASSERT_TRUE(run.waitForPage(kPage));
        run.click(gorunur(run, u"modCard_serbest"_s));
        run.click(gorunur(run, u"modContinueButton"_s));
        gorunur(run, u"tempusWizardWidget"_s);
        // Taps on until the row is visible, at most three times, so the test does not depend on
        // which wizard step holds the switches.
        for (int i = 0; i < 3 && !(run.item(u"wizardAutoPronunciation"_s) && run.item(u"wizardAutoPronunciation"_s)->isVisible()); ++i)
            run.click(gorunur(run, u"wizardNext"_s));
        ASSERT_NE(gorunur(run, u"wizardAutoPronunciation"_s), nullptr);
        QTest::qWait(400);
        for (const char *name : {"wizardAutoPronunciation", "wizardAutoAdvance", "wizardSoundEffects"}) {
            SCOPED_TRACE(name);
            const QString row = QString::fromLatin1(name);
            // Scene coordinates make the two comparable even if they sit in different parents.
            const QRectF icon = sceneRect(run.item(row + u"Icon"_s));
            const QRectF title = sceneRect(run.item(row + u"Title"_s));
            // An empty rectangle intersects nothing, so without these two checks an item that has
            // no size would pass the overlap test.
            ASSERT_FALSE(icon.isEmpty());
            ASSERT_FALSE(title.isEmpty());
            EXPECT_FALSE(icon.intersects(title)) << "the icon covers the title";
            // With the icon's centre at 30 and the title's at 120 the comparison is false, which
            // is right for Turkish; in Arabic the icon has to have the larger x.
            EXPECT_EQ(icon.center().x() > title.center().x(), rtl) << "the icon stands at the row's start";
        }
        if (rtl)
            run.screenshot(shotPath(u"tempus_wizard_ayarlar_ar"_s));
        run.state().navigator()->pop();
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}
