// The first run, clicked through in the real root window on the local backend.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "core/services/messenger.h"
#include "platform/backend/auth_client.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using ui_test::AppRun;

namespace {

// Lets the plain char names in the shot table reach the harness's function. The qualified call
// matters: unqualified, the name would find this wrapper instead.
QString shotPath(const char *name)
{
    return ui_test::shotPath(QLatin1String(name));
}

} // namespace

TEST(FirstRun, WelcomeLanguageOnboardingHomeAndRestart)
{
    // Finishing onboarding signs in a guest, so this run needs a backend that answers. The tests
    // that open with offline set do without one.
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    // Declared outside both blocks, because the second start has to find on disk what the first
    // one left there.
    QTemporaryDir profile;
    {
        // The block ends the first app before another one opens the same profile folder.
        AppRun run(profile.path());
        run.open();
        ASSERT_EQ(run.initialRoute(), QStringLiteral("/"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
        EXPECT_EQ(run.waitForItem(QStringLiteral("taglineText"))->property("text").toString(), QStringLiteral("Deutsch lernen"));

        // The language sheet: German, then Russian as the content language.
        run.click(run.waitForItem(QStringLiteral("languageButton")));
        QQuickItem *german = run.waitForItem(QStringLiteral("interfaceCard_de"));
        ASSERT_NE(german, nullptr);
        QTest::qWait(1400); // the cards have staggered in
        // The content cards stay hidden until an interface language has been picked. Nothing can
        // be waited for here, so the fixed pause above gives a wrongly shown card time to appear.
        EXPECT_FALSE(run.item(QStringLiteral("contentCard_en"))->isVisible());
        run.click(german);
        ASSERT_TRUE(testing_support::waitUntil([&] { return run.state().localeProvider()->languageCode() == QLatin1String("de"); }));
        QQuickItem *russian = run.waitForItem(QStringLiteral("contentCard_ru"));
        ASSERT_NE(russian, nullptr);
        EXPECT_TRUE(run.item(QStringLiteral("contentCard_en"))->property("selected").toBool()) << "English before any choice";
        run.click(russian);
        ASSERT_TRUE(testing_support::waitUntil([&] { return run.state().localeProvider()->contentLanguage() == QLatin1String("ru"); }));
        // Only the language sheet is open, so the first request is the sheet's own.
        run.state().popups()->openRequests().constFirst()->close();
        ASSERT_TRUE(testing_support::waitUntil([&] { return run.state().popups()->openCount() == 0; }));

        // Continue leads to onboarding the first time.
        run.click(run.waitForItem(QStringLiteral("continueButton")));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("onboardingScreen")));
        QQuickItem *mainButton = run.waitForItem(QStringLiteral("mainButton"));
        EXPECT_EQ(mainButton->property("text").toString(), QStringLiteral("Weiter")) << "German texts";
        run.click(mainButton);
        // The dot of the current page is the wide one. Dots count from 0, so dot_1 wider than 20
        // means that the second page is reached.
        ASSERT_TRUE(testing_support::waitUntil([&] { return run.item(QStringLiteral("dot_1"))->width() > 20; }));
        run.click(mainButton);
        ASSERT_TRUE(testing_support::waitUntil([&] { return run.item(QStringLiteral("dot_2"))->width() > 20; }));
        // The last page finishes; a second quick press starts nothing more.
        run.click(mainButton);
        run.click(mainButton);
        // The wait is longer than the others because the guest session has to come back from the
        // backend first.
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage"), 15000));
        EXPECT_FALSE(run.state().navigator()->canPop()) << "home is the only route";
        ASSERT_TRUE(run.client().auth()->currentUser().has_value());
        EXPECT_TRUE(run.client().auth()->currentUser()->isAnonymous);
        // The flag alone does not lead home on the next start: the following test sets it without
        // a session and still begins on the welcome screen.
        EXPECT_EQ(run.prefs().getBool(QStringLiteral("onboarding_goruldu")), true);
        // The restarted app reads the preferences from disk, so they must be written out before
        // this block ends.
        testing_support::await(run.prefs().flush());
    }
    {
        AppRun restarted(profile.path());
        restarted.open();
        EXPECT_EQ(restarted.initialRoute(), QStringLiteral("/homepage"));
        EXPECT_TRUE(restarted.waitForPage(QStringLiteral("homepage")));
        EXPECT_EQ(restarted.state().localeProvider()->languageCode(), QStringLiteral("de"));
    }
    // Only warnings that mention qml, in either case, fail the test, but the whole log is printed
    // to help. The capture was made before both runs, so it covers the restart too.
    EXPECT_TRUE(log.warnings().filter(QStringLiteral("qml"), Qt::CaseInsensitive).isEmpty())
        << log.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST(FirstRun, UnreachableBackendShowsTheNetworkErrorAndStays)
{
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    // With the flag already set, Continue asks for a guest session at once. Without it the click
    // would open onboarding, as in the test above, and no network error would be seen here.
    testing_support::await(run.prefs().setBool(QStringLiteral("onboarding_goruldu"), true));
    run.open();
    ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
    // Looks the indicator up on each call, since it exists only while work is going on; a missing
    // one counts as not spinning.
    const auto spinning = [&] {
        QQuickItem *indicator = run.item(QStringLiteral("continueBusyIndicator"));
        return indicator && indicator->isVisible() && indicator->property("running").toBool();
    };
    EXPECT_FALSE(spinning()) << "no busy indicator before Continue";
    // The attempt may fail before the click returns, so the indicator is caught as it is made.
    QQuickItem *loader = run.item(QStringLiteral("continueBusyLoader"));
    ASSERT_NE(loader, nullptr);
    // The loader has to be empty before the click, so that a child seen later can only come from
    // the attempt.
    ASSERT_TRUE(loader->childItems().isEmpty());
    bool seenSpinning = false;
    // The signal comes when a child is added and again when it is removed. The flag therefore
    // stays true once set; taking the current state alone would lose it on removal.
    QObject::connect(loader, &QQuickItem::childrenChanged, loader, [&] {
        seenSpinning = seenSpinning || !loader->childItems().isEmpty();
    });
    run.click(run.waitForItem(QStringLiteral("continueButton")));
    ASSERT_TRUE(testing_support::waitUntil([&] { return run.state().messenger()->isVisible(); }, 10000));
    EXPECT_EQ(run.state().messenger()->kind(), Messenger::Error);
    // Compared with the catalogue in use, so the check holds in whichever language the profile
    // starts.
    EXPECT_EQ(run.state().messenger()->text(), run.state().catalogue()->current()->guestNetworkError());
    EXPECT_EQ(run.currentPage()->objectName(), QStringLiteral("welcomeScreen"));
    EXPECT_TRUE(seenSpinning) << "the button shows that it works while the guest session is asked for";
    EXPECT_FALSE(spinning()) << "the indicator goes once the attempt has ended";
}

TEST(FirstRun, OnboardingSkipWithoutBackendKeepsTheFlagUnset)
{
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    run.open();
    // Opens onboarding directly, without going through Continue.
    run.state().navigator()->pushPage(QStringLiteral("OnboardingScreen.qml"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("onboardingScreen")));
    run.click(run.waitForItem(QStringLiteral("skipButton")));
    ASSERT_TRUE(testing_support::waitUntil([&] { return run.state().messenger()->isVisible(); }, 10000));
    // The flag is written only after the guest session exists, so a failed attempt leaves
    // onboarding to be shown again. The message above marks the end of the attempt; checked
    // earlier, the flag would be missing in either case.
    EXPECT_FALSE(run.prefs().contains(QStringLiteral("onboarding_goruldu")));
    EXPECT_EQ(run.currentPage()->objectName(), QStringLiteral("onboardingScreen"));
}

TEST(FirstRun, WelcomeScreenshots)
{
    struct Shot
    {
        const char *name;
        const char *language;
        int themeMode;
    };
    // Each shot gets its own profile and app, so no language or theme carries over. Mode 1 is
    // light and 2 is dark, as the names say.
    for (const Shot &shot : {Shot{"welcome_tr_light", "tr", 1}, Shot{"welcome_tr_dark", "tr", 2},
                             Shot{"welcome_ar_light", "ar", 1}, Shot{"welcome_ar_dark", "ar", 2}}) {
        QTemporaryDir profile;
        AppRun run(profile.path(), /*offline=*/true);
        // Language and theme are set before the window opens, so the entrance already plays in
        // them.
        testing_support::await(run.state().localeProvider()->setLocale(AppLocale{QLatin1String(shot.language), {}}));
        testing_support::await(run.state().themeProvider()->setThemeMode(ThemeProvider::ThemeMode(shot.themeMode)));
        run.open();
        ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
        QTest::qWait(1500); // the entrance has played
        EXPECT_TRUE(run.screenshot(shotPath(shot.name))) << shot.name;
    }
}

TEST(FirstRun, OnboardingWhosePreferenceWriteFailsDoesNotSpinForever)
{
    // The guest session must succeed here, otherwise the flow would stop before it reaches the
    // preference write.
    REQUIRE_TEST_DATABASE();
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // Leaves an empty plain file behind. No folder can be made below a file, so blocker/profile
    // can never come into being.
    blocker.close();
    // The profile folder lies below a plain file: every preference write fails.
    testing_support::LogCapture log;
    AppRun run(dir.filePath(QStringLiteral("blocker/profile")));
    run.open();
    run.state().navigator()->pushPage(QStringLiteral("OnboardingScreen.qml"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("onboardingScreen")));
    run.click(run.waitForItem(QStringLiteral("skipButton")));
    ASSERT_TRUE(testing_support::waitUntil([&] { return run.state().messenger()->isVisible(); }, 10000));
    EXPECT_EQ(run.state().messenger()->kind(), Messenger::Error);
    EXPECT_EQ(run.currentPage()->objectName(), QStringLiteral("onboardingScreen"));
    // Starts as true, so the test fails if the loop finds no matching object.
    bool busy = true;
    // The state holder is recognised by having both properties; busy alone could also belong to
    // some other object on the page.
    for (QObject *child : run.currentPage()->findChildren<QObject *>())
        if (child->metaObject()->indexOfProperty("busy") >= 0 && child->metaObject()->indexOfProperty("pageIndex") >= 0)
            busy = child->property("busy").toBool();
    EXPECT_FALSE(busy) << "the button is usable again";
    // An error message would appear for a failed session as well. The log line tells the two
    // apart, as it names the flag that could not be written.
    EXPECT_TRUE(log.contains(QStringLiteral("onboarding_goruldu yazılamadı"))) << "the guest session was made; the flag write failed";
}
