// Idle CPU of whole screens: the application's root window opened offscreen (Qt Quick's
// software renderer, as on a machine without a GPU) on the welcome screen, a guest's home
// screen and an exercise, left alone after their entrance, and the CPU time the process
// uses meanwhile. Needs the test backend:
//
//   [IDLE_SECONDS=30] [IDLE_SETTLE=25] scripts/with-test-backend build/bench/idle_cpu/idle_cpu_routes
//
// Prints one line per screen: the share of one core over the measured span.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/resource.h>

using ui_test::AppRun;

namespace {

const int g_seconds = qEnvironmentVariableIntValue("IDLE_SECONDS") > 0 ? qEnvironmentVariableIntValue("IDLE_SECONDS") : 30;
const int g_settleSeconds = qEnvironmentVariableIsSet("IDLE_SETTLE") ? qEnvironmentVariableIntValue("IDLE_SETTLE") : 25;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

/** Runs the event loop for \a ms without waking it: QTest::qWait polls every 10 ms, which
    alone costs about 2 % of a core and would hide what the screen itself does. */
void idleFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

/** The share of one core the process used over the span, after the screen settled. */
double idleShare(const char *screen)
{
    idleFor(g_settleSeconds * 1000);
    const double before = cpuSeconds();
    idleFor(g_seconds * 1000);
    const double share = 100.0 * (cpuSeconds() - before) / g_seconds;
    std::printf("%-28s idle CPU over %d s (after %d s): %.2f %% of a core\n", screen, g_seconds, g_settleSeconds, share);
    std::fflush(stdout);
    return share;
}

} // namespace

TEST(IdleCpu, Welcome)
{
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    run.openOn(QStringLiteral("/"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
    idleShare("welcome screen");
}

TEST(IdleCpu, GuestHome)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    ui_test::signInAsGuest(run);
    run.openOn(QStringLiteral("/homepage"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
    idleShare("home screen (guest)");
}

TEST(IdleCpu, Exercise)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    ui_test::signInAsGuest(run);
    run.openOn(QStringLiteral("/homepage"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
    run.state().navigator()->pushNamed(QStringLiteral("/artikel_calisma"));
    QTest::qWait(1000);
    idleShare("article exercise");
}
