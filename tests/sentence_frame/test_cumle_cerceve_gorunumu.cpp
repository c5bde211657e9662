// The sentence exercises' pre-session pages on the app's root window: the wizard frame's three
// layouts, its navigation and sidebar, the settings sheets' controls, the guided fallback's
// snack bar, and screenshots in both themes and script directions (with QUILLAVAR_SENTENCE_SHOTS
// set to a folder).

#include "core/services/app_services.h"
#include "core/theme/theme_provider.h"
#include "features/cumle_ogesi_belirleme/domain/providers/cumle_ogesi_belirleme_provider.h"
#include "features/cumle_olusturma/domain/providers/cumle_olusturma_provider.h"
#include "features/tempus_belirleme/domain/providers/tempus_belirleme_provider.h"
#include "question_test_support.h"
#include "root_view_fixture.h"
#include "shared/providers/locale_provider.h"

#include <QDir>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

// Fixture for one exercise page in a real root window. open() builds the state holders and starts
// the harness, which is told by name which exercise and part to show. The tests then act through
// clicks and read the result from the holders, the harness's counters or the visible items.
class CumleCerceve : public RootViewFixture
{
protected:
    // Starts the page for one exercise. All three holders are created and handed over whichever
    // exercise is named, so a test can read the one it needs. Without a client the holders work on
    // the local preference store alone. To open a second page in the same test, reset engine and
    // app first.
    void open(const QString &exercise, const QString &part, BackendClient *client = nullptr)
    {
        store = std::make_unique<PreferenceStore>(dir.filePath(u"exercise.json"_s));
        satzglied = std::make_unique<CumleOgesiBelirlemeProvider>(nullptr, client, store.get());
        tempus = std::make_unique<TempusBelirlemeProvider>(nullptr, client, store.get());
        cumle = std::make_unique<CumleOlusturmaProvider>(nullptr, client, store.get());
        // With a client the stored preferences are awaited before the window starts, so the page
        // opens on the user's saved state. This is done for the tense and sentence-building
        // holders only.
        if (client) {
            await(tempus->initPreferences());
            await(cumle->initPreferences());
        }
        startRoot(QStringLiteral(TEST_QML_DIR "/SentenceFrameHarness.qml"),
                  {{u"exercise"_s, exercise},
                   {u"part"_s, part},
                   {u"satzgliedProvider"_s, QVariant::fromValue<QObject *>(satzglied.get())},
                   {u"tempusProvider"_s, QVariant::fromValue<QObject *>(tempus.get())},
                   {u"cumleProvider"_s, QVariant::fromValue<QObject *>(cumle.get())}});
        harness = find(u"sentenceFrameHarness"_s);
        ASSERT_NE(harness, nullptr);
    }
    /** Gives the harness \a width by resizing the window. */
    void setWidth(int width)
    {
        // The harness is narrower than the window by whatever surrounds it, and the layouts depend
        // on the harness. If the window is 1000 wide and the harness 920, the difference is 80,
        // and a wanted width of 600 needs a window of 680.
        const int chrome = window->width() - int(harness->width());
        window->resize(width + chrome, 760);
        // A resize reaches the items some time after the call, so the exact width is awaited; the
        // short wait after it lets the layout settle before a test reads what is visible.
        ASSERT_TRUE(waitUntil([&] { return int(harness->width()) == width; }));
        QTest::qWait(30);
    }
    // An item that does not exist and one that is hidden, itself or through a parent, both count
    // as not visible. Tests can therefore ask about a layout whether it is unloaded or just
    // hidden.
    bool visible(const QString &objectName)
    {
        QQuickItem *item = findItem(window->contentItem(), objectName);
        return item && item->isVisible();
    }
    // Both changes are awaited, so a screenshot taken next shows the new language together with
    // the new theme.
    void setLook(const QString &language, bool dark)
    {
        await(app->localeProvider()->setLocale(AppLocale{language, {}}));
        await(app->themeProvider()->setThemeMode(dark ? ThemeProvider::ThemeMode::Dark : ThemeProvider::ThemeMode::Light));
    }
    void shot(const QString &name)
    {
        // Without the folder variable this returns at once, so ordinary tests may call it at no
        // cost.
        const QString folder = qEnvironmentVariable("QUILLAVAR_SENTENCE_SHOTS");
        if (folder.isEmpty())
            return;
        QTest::qWait(400);
        // The folder is created first, since saving an image does not create missing directories.
        QDir().mkpath(folder);
        window->grabWindow().save(folder + u'/' + name + u".png"_s);
    }
    // The fallback test points the shared services at a client that belongs to its own session.
    // The pointer is cleared here so that the next test does not meet a client that is gone.
    void TearDown() override
    {
        RootViewFixture::TearDown();
        appServices().backend = nullptr;
    }

    // The store is declared before the holders and so destroyed after them. They keep a plain
    // pointer to it, which makes this order matter.
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<CumleOgesiBelirlemeProvider> satzglied;
    std::unique_ptr<TempusBelirlemeProvider> tempus;
    std::unique_ptr<CumleOlusturmaProvider> cumle;
    // Not owned: the item belongs to the QML tree, is gone once the engine is reset, and is set
    // again by open().
    QQuickItem *harness = nullptr;
};

} // namespace

TEST_F(CumleCerceve, TheWizardChangesItsLayoutAcross600And1024)
{
    open(u"satzglied"_s, u"wizard"_s);
    // The widths stand on both sides of each limit: 1024 is the narrowest desktop layout and 1023
    // already landscape, 600 is the narrowest landscape and 599 already portrait. The final 1100
    // goes from the narrowest layout back to the widest, so growing is tested as well as
    // shrinking.
    const struct
    {
        int width;
        const char *layout;
    } widths[] = {{1280, "wizardDesktop"}, {1024, "wizardDesktop"}, {1023, "wizardLandscape"},
                  {600, "wizardLandscape"}, {599, "wizardPortrait"}, {1100, "wizardDesktop"}};
    for (const auto &w : widths) {
        SCOPED_TRACE(w.width);
        setWidth(w.width);
        // All three layouts are checked at each width, so two showing at once fails as surely as
        // the wrong one.
        for (const char *layout : {"wizardDesktop", "wizardLandscape", "wizardPortrait"})
            EXPECT_EQ(visible(QString::fromLatin1(layout)), qstrcmp(layout, w.layout) == 0) << layout;
        EXPECT_EQ(visible(u"wizardSidebar"_s), qstrcmp(w.layout, "wizardDesktop") == 0);
    }
}

TEST_F(CumleCerceve, TheWizardNavigatesAndMarksDoneStepsInTheSidebar)
{
    open(u"satzglied"_s, u"wizard"_s);
    // The sidebar belongs to the desktop layout, which needs at least 1024.
    setWidth(1200);
    EXPECT_FALSE(visible(u"wizardPrevious"_s)) << "no back control on the first step";
    EXPECT_TRUE(visible(u"level"_s));
    click(find(u"wizardNext"_s));
    ASSERT_NE(find(u"preset"_s), nullptr);
    // The check mark and the number carry the same object names in each step, so the search starts
    // from the item of the wanted step.
    const auto badge = [&](int step, const char *part) {
        return findItem(findItem(window->contentItem(), u"wizardSidebarStep%1"_s.arg(step)), QString::fromLatin1(part))->isVisible();
    };
    // After one move step 0 is done and shows its check mark, while the current step 1 and the
    // later step 2 still show their numbers.
    EXPECT_TRUE(badge(0, "wizardSidebarCheck"));
    EXPECT_TRUE(badge(1, "wizardSidebarNumber"));
    EXPECT_TRUE(badge(2, "wizardSidebarNumber"));
    click(find(u"wizardNext"_s));
    ASSERT_NE(find(u"summary"_s), nullptr);
    // On the last step the same control carries the start label, and pressing it raises the
    // harness's start counter instead of moving on.
    EXPECT_EQ(find(u"wizardNextLabel"_s)->property("text").toString(), app->catalogue()->current()->start());
    click(find(u"wizardNext"_s));
    EXPECT_EQ(harness->property("starts").toInt(), 1);
    EXPECT_TRUE(visible(u"summary"_s)) << "the last step stays after the start";
    click(find(u"wizardPrevious"_s));
    EXPECT_NE(find(u"preset"_s), nullptr);
}

TEST_F(CumleCerceve, SentenceBuildingBlocksNextAndSaysWhyOnlyAfterATryOnTheLevelStep)
{
    open(u"cumle"_s, u"wizard"_s);
    setWidth(800);
    QQuickItem *next = find(u"wizardNext"_s);
    // The control is dimmed and marked as not open, yet it still receives clicks. It has to,
    // because the click on the blocked control is what brings up the hint.
    EXPECT_FALSE(next->property("acik").toBool());
    EXPECT_DOUBLE_EQ(next->opacity(), 0.4);
    EXPECT_FALSE(visible(u"wizardBlockedHint"_s)) << "no warning before the learner tried to go on";
    click(next);
    EXPECT_NE(find(u"level_B1"_s), nullptr) << "a blocked step stays";
    EXPECT_TRUE(visible(u"wizardBlockedHint"_s)) << "a try to go on without a level says why";
    click(find(u"level_B1"_s));
    EXPECT_EQ(cumle->seciliSeviyeler(), QStringList{u"B1"_s});
    EXPECT_TRUE(next->property("acik").toBool());
    // The opacity may pass through values between 0.4 and 1 when the control opens, so the end
    // value is awaited rather than read at once.
    EXPECT_TRUE(waitUntil([&] { return qFuzzyCompare(next->opacity(), 1.0); }));
    EXPECT_FALSE(visible(u"wizardBlockedHint"_s));
    click(next);
    ASSERT_NE(find(u"zorluk"_s), nullptr);
    click(find(u"zorluk_zor"_s));
    EXPECT_EQ(cumle->zorlukMetni(), u"zor"_s);
    // The call is a toggle: B1 is already selected, so this removes it and leaves the difficulty
    // step without any level.
    cumle->seciliSeviyeDegistir(u"B1"_s);
    EXPECT_FALSE(find(u"wizardNext"_s)->property("acik").toBool()) << "no level: the start is blocked too";
    click(find(u"wizardNext"_s));
    EXPECT_EQ(harness->property("starts").toInt(), 0);
    EXPECT_FALSE(visible(u"wizardBlockedHint"_s)) << "the hint belongs to the level step";
}

// Each step asks its own question: the difficulty step does not repeat the level step's.
TEST_F(CumleCerceve, TheDifficultyStepAsksItsOwnQuestion)
{
    open(u"cumle"_s, u"wizard"_s);
    setWidth(800);
    click(find(u"level_A1"_s));
    click(find(u"wizardNext"_s));
    QQuickItem *baslik = find(u"zorlukBaslik"_s);
    ASSERT_NE(baslik, nullptr);
    const AppLocalizations *t = app->catalogue()->current();
    EXPECT_EQ(baslik->property("description").toString(), t->selectDifficultyDesc());
    // The second comparison would also fail if the catalogue gave both steps the same sentence,
    // which the first one alone cannot notice.
    EXPECT_NE(baslik->property("description").toString(), t->selectLevelDesc());
}

TEST_F(CumleCerceve, SettingsSheetsHandEachChangeToTheirStateHolder)
{
    open(u"satzglied"_s, u"settings"_s);
    // The old value is remembered and only a change is expected, so the test does not depend on
    // the default.
    const bool ses = satzglied->sesEfekti();
    click(find(u"settingSoundEffects"_s));
    EXPECT_TRUE(waitUntil([&] { return satzglied->sesEfekti() != ses; }));
    click(find(u"segment_quizGame"_s));
    EXPECT_TRUE(waitUntil([&] { return satzglied->gorunumTuru() == 1; }));
    EXPECT_EQ(find(u"lookDescription"_s)->property("text").toString(), app->catalogue()->current()->viewTypeQuizDesc());
    click(find(u"segment_quizGame"_s)); // the selected segment cannot be deselected
    // Nothing is meant to happen, so there is no change to wait for: a wait for the value 1 would
    // succeed at once. The pause gives a wrong deselection time to arrive.
    QTest::qWait(50);
    EXPECT_EQ(satzglied->gorunumTuru(), 1);

    // Sliders share one object name, so the search is limited to the row of the delay setting.
    QQuickItem *delay = findItem(find(u"settingDelay"_s), u"sentenceSlider"_s);
    ASSERT_NE(delay, nullptr);
    delay->setProperty("value", 3.4);
    // Writing the value from code is not a drag by the user, so the signal that reports one is
    // sent by hand; the page hands the value on after it.
    QMetaObject::invokeMethod(delay, "moved");
    EXPECT_TRUE(waitUntil([&] { return satzglied->beklemeSuresiSaniye() == 3; })) << "whole seconds only";
    EXPECT_EQ(findItem(find(u"settingDelay"_s), u"sliderValueText"_s)->property("text").toString(),
              u"3 "_s + app->catalogue()->current()->secondsSuffix());
}

TEST_F(CumleCerceve, TheFontScaleTextWritesThePercentageAsTheLanguageDoes)
{
    const struct
    {
        const char *exercise;
        const char *text;
    } sheets[] = {{"tempus", "%130"}, {"cumle", "%130"}};
    // A scale of 1.3 is written as 130 percent with the sign in front, as Turkish does. Both
    // sheets must format it alike.
    for (const auto &s : sheets) {
        SCOPED_TRACE(s.exercise);
        open(QString::fromLatin1(s.exercise), u"settings"_s);
        QQuickItem *font = findItem(find(u"settingFontSize"_s), u"sentenceSlider"_s);
        ASSERT_NE(font, nullptr);
        font->setProperty("value", 1.3);
        QMetaObject::invokeMethod(font, "moved");
        EXPECT_TRUE(waitUntil([&] {
            return findItem(find(u"settingFontSize"_s), u"sliderValueText"_s)->property("text").toString()
                   == QString::fromUtf8(s.text);
        }));
        if (qstrcmp(s.exercise, "cumle") == 0) {
            EXPECT_FALSE(visible(u"settingsLevels"_s)) << "no level selected: no levels row";
            cumle->seciliSeviyeDegistir(u"A2"_s);
            EXPECT_TRUE(waitUntil([&] { return visible(u"settingsLevels"_s); }));
        }
        // The QML tree uses objects of the app, so the engine goes first and the app after it.
        // Both must be gone before open() starts the next page.
        engine.reset();
        app.reset();
    }
}

TEST_F(CumleCerceve, AGuidedStageThatCannotLoadShowsTheSnackBarAndSelectsFreeWork)
{
    REQUIRE_TEST_DATABASE();
    const question_test::Session alice = question_test::member(u"sfv-fallback"_s);
    // Stage 99 lies beyond the twelve stages, so loading it must fail. It is written into the
    // profile before open(), which reads the preferences once at the start.
    backend_test::adminExec(
        u"update kullanici_profilleri set preferences = jsonb_build_object('tempus_belirleme', '{\"modC\":{\"aktifAsama\":99}}'::jsonb) where id = '%1'"_s
            .arg(alice.userId));
    appServices().backend = alice.client.get();
    open(u"tempus"_s, u"mode"_s, alice.client.get());
    click(find(u"modCard_rehberli"_s));
    EXPECT_TRUE(waitUntil([&] { return tempus->calismaModu() == u"rehberli"_s; }));
    click(find(u"modContinueButton"_s));
    // The load goes through the backend before it can fail, hence the longer limit of ten seconds.
    EXPECT_TRUE(waitUntil([&] { return app->messenger()->isVisible(); }, 10000));
    EXPECT_EQ(app->messenger()->text(), app->catalogue()->current()->modcGuidedFallback());
    EXPECT_EQ(app->messenger()->kind(), Messenger::Error);
    EXPECT_TRUE(waitUntil([&] { return tempus->calismaModu() == u"serbest"_s; }));
    EXPECT_EQ(harness->property("choices").toInt(), 0) << "the learner stays on the page";
    shot(u"tempus_fallback"_s);
}

TEST_F(CumleCerceve, ScreenshotsInBothThemesAndDirections)
{
    if (qEnvironmentVariableIsEmpty("QUILLAVAR_SENTENCE_SHOTS"))
        GTEST_SKIP() << "set QUILLAVAR_SENTENCE_SHOTS to a folder to take them";
    const struct
    {
        const char *exercise, *part;
        int width;
    } pages[] = {{"satzglied", "mode", 900}, {"tempus", "wizard", 1280}, {"satzglied", "wizard", 800},
                 {"cumle", "wizard", 480},   {"satzglied", "settings", 900}, {"tempus", "settings", 900},
                 {"cumle", "settings", 900}, {"cumle", "mode", 480}};
    for (const auto &p : pages) {
        open(QString::fromLatin1(p.exercise), QString::fromLatin1(p.part));
        setWidth(p.width);
        // This page is moved one step on with free choice selected, so the picture shows the
        // preset step rather than the level step.
        if (qstrcmp(p.part, "wizard") == 0 && qstrcmp(p.exercise, "satzglied") == 0) {
            satzglied->updatePreset(SatzgliedPreset::serbest);
            click(find(u"wizardNext"_s));
        }
        // Turkish runs left to right and Arabic right to left. With two themes that makes four
        // pictures a page, 32 for the eight pages, with names such as tempus_wizard_ar_dark.png.
        for (const char *language : {"tr", "ar"})
            for (bool dark : {false, true}) {
                setLook(QString::fromLatin1(language), dark);
                shot(u"%1_%2_%3_%4"_s.arg(QLatin1String(p.exercise), QLatin1String(p.part), QLatin1String(language),
                                          dark ? u"dark"_s : u"light"_s));
            }
        engine.reset();
        app.reset();
    }
}
