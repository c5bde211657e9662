// The daily tour's band, preset sheet, editor and dialogs, and the daily-goal band and sheet, in
// the real root window on the local backend: clicked through, free of QML warnings, photographed.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "core/services/messenger.h"
#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "app/route_table.h"
#include "core/theme/theme_provider.h"
#include "shared/domain/gunluk_calisma_args.h"
#include "shared/providers/gunluk_calisma_provider.h"
#include "features/gunluk_calisma/presentation/gunluk_calisma_acici.h"
#include "l10n/catalogue.h"
#include "platform/backend/auth_client.h"
#include "shared/providers/locale_provider.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using ui_test::AppRun;

namespace {

// Builds a file: URL for a page under TEST_QML_DIR. The macro has to expand to a quoted string,
// because it is joined to the "/" literal at compile time.
QString testPage(const char *file)
{
    return QUrl::fromLocalFile(QStringLiteral(TEST_QML_DIR "/") + QLatin1String(file)).toString();
}

// Puts the pictures of these tests into one subfolder of the shared screenshot location; the names
// passed in end in the language and theme tag, so the four passes do not overwrite one another.
QString klasorShotPath(const QString &name)
{
    return ui_test::shotPath(u"gunluk_calisma/"_s + name);
}

/** One window with a new member signed in, in \a language and the light or dark theme. */
struct Pencere
{
    // Declared before run on purpose: members are destroyed in reverse order, so the app shuts
    // down while its profile directory still exists.
    QTemporaryDir profile;
    std::unique_ptr<AppRun> run;

    // Prepares the app completely before showing the page: account, language, theme and routes
    // first, then openOn(). The checks here are EXPECT and not ASSERT, because gtest's ASSERT
    // macros return from the function and cannot be used in a constructor; after a failure the
    // test body therefore still runs.
    Pencere(const QString &language = u"tr"_s, bool dark = false)
    {
        run = std::make_unique<AppRun>(profile.path());
        // A new account per window means that no preset, goal or progress is carried over from
        // another test, which the first checks of the band texts rely on.
        await(run->client().auth()->signUp(backend_test::uniqueEmail(u"gcview"_s), u"gorunum-sifre-1"_s));
        await(run->state().localeProvider()->setLocale(AppLocale{language, {}}));
        await(run->state().themeProvider()->setThemeMode(dark ? ThemeProvider::ThemeMode::Dark
                                                              : ThemeProvider::ThemeMode::Light));
        run->state().routes().add(u"/gc_test"_s, {testPage("GunlukCalismaTestSayfasi.qml"), {}, {}, {}});
        // Has to run before the page opens, so that the band never sees the routes the app
        // registers itself. Tests then decide with addExercise() which modules exist.
        withoutTourExercises();
        run->openOn(u"/gc_test"_s);
        EXPECT_TRUE(run->waitForPage(u"gcTestSayfasi"_s));
        // Band texts depend on the loaded tour state, so a test may read them only once loading
        // has ended.
        EXPECT_TRUE(testing_support::waitUntil([&] { return !provider()->yukleniyor(); }));
    }

    GunlukCalismaProvider *provider() { return run->state().get<GunlukCalismaProvider>(); }
    const AppLocalizations *t() { return run->state().catalogue()->current(); }
    // Waits for the item and reads its property directly, so use it only for objects the test has
    // good reason to expect.
    QString text(const QString &objectName) { return run->waitForItem(objectName)->property("text").toString(); }
    // Waits for the item before clicking, so it can follow an action that opens something. The
    // ASSERT leaves only this helper: a missing item is reported, but the calling test goes on to
    // its next line.
    void click(const QString &objectName)
    {
        QQuickItem *item = run->waitForItem(objectName);
        ASSERT_NE(item, nullptr) << objectName.toStdString();
        run->click(item);
    }
    /** The item named \a name inside the item named \a parent. */
    QQuickItem *child(const QString &parent, const QString &name)
    {
        // Needed where an object name occurs more than once in the window, such as the segments of
        // the editor's target rows. The search is depth first over the visual children; the parent
        // itself is not compared, and the result is null if the parent never appears or has no
        // such descendant.
        QQuickItem *root = run->waitForItem(parent);
        // A std::function and not a plain auto lambda, because the lambda calls itself by name.
        std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *node) -> QQuickItem * {
            for (QQuickItem *c : node->childItems()) {
                if (c->objectName() == name)
                    return c;
                if (QQuickItem *hit = find(c))
                    return hit;
            }
            return nullptr;
        };
        return root ? find(root) : nullptr;
    }
    // Waits for the popup to appear, so it suits a check that something is open. For the opposite
    // use noPopups(), which waits for the closing, or openCount().
    bool popupOpen(const QString &objectName) { return run->waitForItem(objectName) != nullptr; }
    // Waits until the host has no popup left at all. After a step that closes an editor lying on a
    // sheet, this therefore checks that both are gone.
    bool noPopups() { return testing_support::waitUntil([&] { return run->state().popups()->openCount() == 0; }); }
    /** The window starts without the tour's exercises (the app registers some); the tests add stand-ins. */
    void withoutTourExercises()
    {
        // Copies the routes to keep into a second table and assigns it back into the same object.
        // The table is not changed while its names are being walked, and references to it held
        // elsewhere stay valid.
        RouteTable &routes = run->state().routes();
        RouteTable kept;
        for (const QString &name : routes.names()) {
            if (!GunlukCalismaProvider::serbestSecimHavuzu().contains(name))
                kept.add(name, *routes.find(name));
        }
        routes = kept;
    }
    /** Exercises that exist in this window: a stand-in page for each route. */
    void addExercise(const QString &route) { run->state().routes().add(route, {testPage("GcSahteEgzersiz.qml"), {}, {}, {}}); }

    /** Answers for the open stand-in exercise: reports \a solved and leaves, finishing the step at its target. */
    GunlukCalismaArgs answer(int solved)
    {
        EXPECT_TRUE(run->waitForPage(u"sahteEgzersiz"_s));
        RouteEntry *entry = run->state().navigator()->current();
        // Arguments that cannot be read become a default value, so the caller's comparison fails
        // with a readable difference instead of the helper crashing.
        const GunlukCalismaArgs args = GunlukCalismaArgs::from(entry->arguments()).value_or(GunlukCalismaArgs{});
        // The count passed is the step's total so far, not an increment: a step left at 5 is
        // finished with answer(30), not answer(25).
        provider()->cevapYaz(entry->name(), solved);
        // With a target of 30, answer(5) leaves the step open and answer(30) completes it.
        if (solved >= args.hedefSoru)
            provider()->adimTamamlandi(entry->name());
        // Leaves only after the answers and the completion are reported, so the tour loop finds
        // the step in its final state when it resumes. The entry is not used after this line.
        run->state().navigator()->pop();
        EXPECT_TRUE(run->waitForPage(u"gcTestSayfasi"_s));
        return args;
    }
};

// Walks the light preset from first choice to restart. It has three modules of 30 questions, hence
// the 90 in the expected texts, and exercises are added midway to show that the tour looks up
// routes when it needs them.
TEST(GunlukCalismaViews, TheTourRunsModuleAfterModuleAndPassesOverMissingExercises)
{
    REQUIRE_TEST_DATABASE();
    // Lives outside the inner block, so warnings raised while the window is being torn down are
    // captured too and checked after the block.
    testing_support::LogCapture log;
    {
        Pencere w;
        EXPECT_EQ(w.text(u"bandMetin"_s), w.t()->gcBandStart());

        // No preset yet: the sheet has no start button; a preset brings it.
        w.click(u"gunlukCalismaBandi"_s);
        ASSERT_TRUE(w.popupOpen(u"gunlukCalismaSheet"_s));
        EXPECT_FALSE(w.run->item(u"gcSheetButon"_s)->isVisible());
        w.click(u"preset_hafif"_s);
        // The choice reaches the provider some time after the click, so the test waits for it
        // before reading what the sheet shows.
        ASSERT_TRUE(testing_support::waitUntil([&] { return w.provider()->aktifPreset() == GcPreset::hafif; }));
        EXPECT_EQ(w.text(u"gcSheetButon"_s), w.t()->gcStart());
        EXPECT_TRUE(w.run->item(u"preset_hafif"_s)->property("secili").toBool());

        // None of the tour's exercises exists yet: nothing opens, and the learner is told.
        w.click(u"gcSheetButon"_s);
        ASSERT_TRUE(w.noPopups());
        ASSERT_TRUE(testing_support::waitUntil([&] { return w.run->state().messenger()->isVisible(); }));
        EXPECT_EQ(w.run->state().messenger()->text(), w.t()->gcNoModuleAvailable());
        // A depth of 1 means the test page is still alone on the stack: no exercise was pushed,
        // not even briefly left behind.
        EXPECT_EQ(w.run->state().navigator()->depth(), 1);
        EXPECT_EQ(w.text(u"bandUyari"_s), w.t()->gcModuleUnavailable());

        // Two of the three exist: the band now starts the first.
        w.addExercise(u"/cumlede_kelime_calisma"_s);
        w.addExercise(u"/cumle_siralama_calisma"_s);
        // With a preset chosen and a module available, the same band that opened the sheet before
        // now goes straight into the exercise.
        w.click(u"gunlukCalismaBandi"_s);
        // The expected pair is the target and the count already solved: 30 questions to do, none
        // done yet.
        EXPECT_EQ(w.answer(5), (GunlukCalismaArgs{30, 0}));
        // Left early: the loop ends and the band shows the new totals.
        QTest::qWait(100);
        // The absence of a dialog cannot be waited for, so the fixed pause above gives a wrongly
        // opened one time to appear before the count is read.
        EXPECT_EQ(w.run->state().popups()->openCount(), 0);
        EXPECT_EQ(w.text(u"bandMetin"_s), w.t()->gcBandResume(w.t()->modKelimeOgrenme(), 5, 90));

        // Resumed with the count so far; finished: the next existing module is offered.
        w.click(u"gunlukCalismaBandi"_s);
        // The 5 answers from the first visit come back as the starting count, and 30 then meets
        // the target and completes the step.
        EXPECT_EQ(w.answer(30), (GunlukCalismaArgs{30, 5}));
        ASSERT_TRUE(w.popupOpen(u"gcModulSonuDialog"_s));
        EXPECT_EQ(w.text(u"gcModulSonuMetin"_s), w.t()->gcModuleDoneBody(30, 30, w.t()->cardSentences()));
        QTest::qWait(200);
        // The key is sent to the window and not to a button, so the test passes only if the dialog
        // has keyboard focus and its default action is to go on.
        QTest::keyClick(w.run->window(), Qt::Key_Return); // the next module is the dialog's default
        EXPECT_EQ(w.answer(30), (GunlukCalismaArgs{30, 0}));
        // Only the missing exercise is left: no dialog, the learner is told.
        ASSERT_TRUE(testing_support::waitUntil([&] { return w.run->state().messenger()->isVisible(); }));
        EXPECT_EQ(w.run->state().popups()->openCount(), 0);

        // It lands: the last module finishes the tour with the tour-done dialog.
        w.addExercise(u"/anlamdan_kelimeye_calisma"_s);
        w.click(u"gunlukCalismaBandi"_s);
        w.answer(30);
        ASSERT_TRUE(w.popupOpen(u"gcTurTamamDialog"_s));
        // Three completed modules of 30 make the 90 of the closing text.
        EXPECT_EQ(w.text(u"gcTurTamamMetin"_s), w.t()->gcTourDoneBody(90));
        w.click(u"gcFinishTour"_s);
        ASSERT_TRUE(w.noPopups());
        EXPECT_EQ(w.text(u"bandMetin"_s), w.t()->gcBandDone());

        // A done tour: the band opens the sheet, whose button restarts the tour and runs it.
        w.click(u"gunlukCalismaBandi"_s);
        ASSERT_TRUE(w.popupOpen(u"gunlukCalismaSheet"_s));
        EXPECT_EQ(w.text(u"gcSheetButon"_s), w.t()->gcRestart());
        w.click(u"gcSheetButon"_s);
        // A restart opens the first module with a count of 0 again. The total afterwards is 3 and
        // not 93, which shows that the finished round was cleared.
        EXPECT_EQ(w.answer(3), (GunlukCalismaArgs{30, 0}));
        EXPECT_FALSE(w.provider()->turTamam());
        EXPECT_EQ(w.provider()->toplamCozulen(), 3);
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

// Covers leaving the tour from the dialog between two modules, and choosing presets once a tour
// has begun: the running tour keeps its steps and the learner gets a message about the change.
TEST(GunlukCalismaViews, PauseEndsTheLoopAndANewPresetAfterTheStartWaitsForTomorrow)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        Pencere w;
        for (const QString &route : GunlukCalismaProvider::serbestSecimHavuzu())
            w.addExercise(route);
        await(w.provider()->presetSec(GcPreset::hafif));
        w.click(u"gunlukCalismaBandi"_s);
        w.answer(30);
        ASSERT_TRUE(w.popupOpen(u"gcModulSonuDialog"_s));
        w.click(u"gcPause"_s);
        ASSERT_TRUE(w.noPopups());
        EXPECT_TRUE(w.run->waitForPage(u"gcTestSayfasi"_s));

        // The band of a started tour resumes; the sheet is reached through a done tour or no preset,
        // so open it directly as the home screen's menu would.
        auto sheet = testing_support::start(gunlukCalismaSheetAc(&w.run->state(), w.run->item(u"gunlukCalismaBandi"_s)));
        ASSERT_TRUE(w.popupOpen(u"gunlukCalismaSheet"_s));
        EXPECT_EQ(w.text(u"gcSheetButon"_s), w.t()->gcResume());
        // Going to another preset and back ends on the one the tour began with. The message is
        // still expected, so it depends on a choice having been made and not on a difference
        // between the presets.
        w.click(u"preset_rutin"_s);
        w.click(u"preset_hafif"_s);
        ASSERT_TRUE(testing_support::waitUntil([&] { return w.provider()->aktifPreset() == GcPreset::hafif; }));
        w.click(u"gcSheetButon"_s);
        ASSERT_TRUE(testing_support::waitUntil([&] { return w.run->state().messenger()->isVisible(); }));
        EXPECT_EQ(w.run->state().messenger()->text(), w.t()->gcPresetChangedInfo())
            << "the flag stays once a new preset was picked";
        EXPECT_EQ(w.answer(4), (GunlukCalismaArgs{30, 0})) << "today's tour goes on with the next module";
        // The sheet's coroutine also covers the run started from its button and works on the
        // window's state, so it must end before the window leaves scope.
        ASSERT_TRUE(testing_support::waitUntil([&] { return sheet->done; }));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

// Opens the free preset's editor from the sheet, saves a selection, and then reopens the editor
// directly to check that it is filled from what was stored.
TEST(GunlukCalismaViews, TheEditorSavesTheTickedModulesInPoolOrder)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        Pencere w;
        w.click(u"gunlukCalismaBandi"_s);
        ASSERT_TRUE(w.popupOpen(u"gunlukCalismaSheet"_s));
        EXPECT_EQ(w.run->item(u"preset_serbest"_s)->property("altBaslik").toString(), w.t()->gcPresetSerbestDesc());
        w.click(u"preset_serbest"_s);
        ASSERT_TRUE(w.popupOpen(u"serbestPresetEditoru"_s));
        // With nothing ticked the editor shows its hint and blocks saving, so a free preset cannot
        // be stored empty from here.
        EXPECT_TRUE(w.run->item(u"gcEditorMinOne"_s)->isVisible());
        EXPECT_FALSE(w.run->item(u"gcEditorKaydet"_s)->isEnabled());

        // Ticked in the reverse of the expected order: the saved list below begins with the second
        // module clicked, so the order comes from the pool and not from the clicks.
        w.click(u"modul_/lesen_calisma"_s);
        w.click(u"modul_/cumlede_kelime_calisma"_s);
        w.run->click(w.child(u"hedef_/lesen_calisma"_s, u"segment_50"_s));
        // 80 is the untouched target of 30 for one module plus the 50 just picked for the other.
        EXPECT_EQ(w.text(u"gcEditorTotal"_s), w.t()->gcEditorTotal(80));
        w.click(u"gcEditorKaydet"_s);
        // Saving has to close the editor and the sheet beneath it.
        ASSERT_TRUE(w.noPopups());
        EXPECT_EQ(w.provider()->aktifPreset(), GcPreset::serbest);
        EXPECT_EQ(w.provider()->moduller(),
                  QList<GcAdim>({{u"/cumlede_kelime_calisma"_s, 30, 0, false}, {u"/lesen_calisma"_s, 50, 0, false}}));
        EXPECT_EQ(w.provider()->adimlar(), w.provider()->moduller()) << "the tour had not started";

        // Opened again, the editor starts from the stored modules.
        auto editor = testing_support::start(serbestPresetEditoruAc(&w.run->state()));
        ASSERT_TRUE(w.popupOpen(u"serbestPresetEditoru"_s));
        EXPECT_TRUE(w.run->item(u"modul_/lesen_calisma"_s)->property("checked").toBool());
        EXPECT_FALSE(w.run->item(u"modul_/artikel_calisma"_s)->property("checked").toBool());
        EXPECT_EQ(w.text(u"gcEditorTotal"_s), w.t()->gcEditorTotal(80));
        // Closes through the popup request and not through a button, which stands for dismissing
        // the editor without saving.
        w.run->state().popups()->openRequests().constFirst()->close();
        ASSERT_TRUE(testing_support::waitUntil([&] { return editor->done; }));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

// Follows the goal from none to saved, changed and removed. The band counts 12 questions in this
// window throughout, so the goals of 10 and 30 show the reached and the unfinished state.
TEST(GunlukCalismaViews, TheGoalSheetSavesOnlyWhenAskedAndRecommendsTheSpotAskedMost)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        Pencere w;
        EXPECT_EQ(w.text(u"hedefMetin"_s), w.t()->tzSetup());
        w.click(u"gunlukHedefBandi"_s);
        ASSERT_TRUE(w.popupOpen(u"gunlukHedefSheet"_s));
        EXPECT_TRUE(w.run->item(u"segment_20"_s)->property("marked").toBool()) << "20 without a goal";
        EXPECT_FALSE(w.run->item(u"tzRemove"_s)->isVisible());
        QQuickItem *oneri = w.run->item(u"hedefOneri"_s);
        ASSERT_TRUE(oneri->isVisible());

        // The suggestion only picks 20; closing the sheet otherwise stores nothing.
        w.click(u"segment_50"_s);
        w.click(u"tzRecApply"_s);
        EXPECT_TRUE(w.run->item(u"segment_20"_s)->property("marked").toBool());
        w.run->state().popups()->openRequests().constFirst()->close();
        ASSERT_TRUE(w.noPopups());
        // Leaves time for an unwanted save to reach the band, since the text is expected to stay
        // as it was.
        QTest::qWait(200);
        EXPECT_EQ(w.text(u"hedefMetin"_s), w.t()->tzSetup());

        w.click(u"gunlukHedefBandi"_s);
        ASSERT_TRUE(w.popupOpen(u"gunlukHedefSheet"_s));
        w.click(u"segment_10"_s);
        w.click(u"tzSave"_s);
        ASSERT_TRUE(w.noPopups());
        // 12 is at least 10, so the goal counts as reached. The band is polled because its text
        // may follow the closing of the sheet with a delay.
        ASSERT_TRUE(testing_support::waitUntil([&] { return w.text(u"hedefMetin"_s) == w.t()->tzReached(12, 10); }));

        w.click(u"gunlukHedefBandi"_s);
        ASSERT_TRUE(w.popupOpen(u"gunlukHedefSheet"_s));
        w.click(u"segment_30"_s);
        w.click(u"tzSave"_s);
        ASSERT_TRUE(testing_support::waitUntil([&] { return w.text(u"hedefMetin"_s) == w.t()->tzProgress(12, 30); }));
        // 12 of 30 questions give a bar value of 0.4.
        EXPECT_DOUBLE_EQ(w.run->item(u"hedefCubuk"_s)->property("value").toDouble(), 0.4);

        w.click(u"gunlukHedefBandi"_s);
        ASSERT_TRUE(w.popupOpen(u"gunlukHedefSheet"_s));
        w.click(u"tzRemove"_s);
        ASSERT_TRUE(testing_support::waitUntil([&] { return w.text(u"hedefMetin"_s) == w.t()->tzSetup(); }));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

// Every face of the views in Turkish and Arabic, light and dark; the pictures are for the eye.
TEST(GunlukCalismaViews, Screenshots)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    // Each combination of language and theme gets a window and an account of its own, so the four
    // passes start from the same empty state. Arabic also shows the layout mirrored from right to
    // left.
    for (const QString &language : {u"tr"_s, u"ar"_s}) {
        for (bool dark : {false, true}) {
            const QString tag = language + (dark ? u"_dark"_s : u"_light"_s);
            Pencere w(language, dark);
            w.addExercise(u"/cumlede_kelime_calisma"_s);
            w.addExercise(u"/cumle_siralama_calisma"_s);
            w.run->screenshot(klasorShotPath(u"band_baslat_"_s + tag));

            w.click(u"gunlukCalismaBandi"_s);
            ASSERT_TRUE(w.popupOpen(u"gunlukCalismaSheet"_s));
            w.click(u"preset_rutin"_s);
            // The fixed pauses before the pictures let transitions finish, so that no half-opened
            // popup is photographed.
            QTest::qWait(300);
            w.run->screenshot(klasorShotPath(u"sheet_"_s + tag));
            w.click(u"preset_serbest"_s);
            ASSERT_TRUE(w.popupOpen(u"serbestPresetEditoru"_s));
            w.click(u"modul_/cumlede_kelime_calisma"_s);
            w.click(u"modul_/sayilarla_pratik"_s);
            QTest::qWait(300);
            w.run->screenshot(klasorShotPath(u"editor_"_s + tag));
            w.run->state().popups()->openRequests().constFirst()->close();
            ASSERT_TRUE(w.noPopups());

            // Sets the preset through the provider because the editor was closed without saving.
            // The tour has not started yet, so the choice applies to today's steps.
            await(w.provider()->presetSec(GcPreset::hafif));
            w.click(u"gunlukCalismaBandi"_s);
            w.answer(30);
            ASSERT_TRUE(w.popupOpen(u"gcModulSonuDialog"_s));
            QTest::qWait(300);
            w.run->screenshot(klasorShotPath(u"modul_sonu_"_s + tag));
            w.click(u"gcPause"_s);
            ASSERT_TRUE(w.noPopups());
            QTest::qWait(300);
            w.run->screenshot(klasorShotPath(u"band_devam_"_s + tag));

            w.click(u"gunlukHedefBandi"_s);
            ASSERT_TRUE(w.popupOpen(u"gunlukHedefSheet"_s));
            QTest::qWait(300);
            w.run->screenshot(klasorShotPath(u"hedef_sheet_"_s + tag));
            // Saved with the preselected goal, as this new member has not set one.
            w.click(u"tzSave"_s);
            ASSERT_TRUE(w.noPopups());

            // Completes the two remaining steps directly in the provider; the first of them has no
            // route in this window and could not be opened.
            w.provider()->cevapYaz(u"/anlamdan_kelimeye_calisma"_s, 30);
            w.provider()->adimTamamlandi(u"/anlamdan_kelimeye_calisma"_s);
            w.provider()->adimTamamlandi(u"/cumle_siralama_calisma"_s);
            // The paused tour has no loop running that would show the closing dialog, so the test
            // opens it itself.
            auto done = testing_support::start(_turTamamDialogGoster(&w.run->state()));
            ASSERT_TRUE(w.popupOpen(u"gcTurTamamDialog"_s));
            QTest::qWait(300);
            w.run->screenshot(klasorShotPath(u"tur_tamam_"_s + tag));
            w.click(u"gcFinishTour"_s);
            ASSERT_TRUE(w.noPopups());
            QTest::qWait(300);
            w.run->screenshot(klasorShotPath(u"band_tamam_"_s + tag));
        }
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

} // namespace
