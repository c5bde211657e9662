// Idle CPU of whole screens: the application's root window opened offscreen (Qt Quick's
// software renderer, as on a machine without a GPU) on the welcome screen, a guest's home
// screen and an exercise, left alone after their entrance, and the CPU time the process
// uses meanwhile. Needs the test backend:
//
//   [IDLE_SECONDS=30] [IDLE_SETTLE=25] scripts/with-test-backend build/bench/idle_cpu/idle_cpu_routes
//
// Prints one line per screen: the share of one core over the measured span and the frames the
// window drew meanwhile.
//
// IdleCpu.EveryRoute opens every route of the table in turn, as a guest (each with no
// argument, which is how most of them are first reached: a chooser, a wizard or the first
// question), lets it settle for IDLE_ROUTE_SETTLE seconds (default 8) and measures the next
// IDLE_SECONDS; IDLE_ROUTES=/a,/b limits it to those routes, IDLE_SHOTS=<folder> saves what
// each route showed at the end:
//
//   scripts/with-test-backend build/bench/idle_cpu/idle_cpu_routes --gtest_filter=IdleCpu.EveryRoute

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "app/route_table.h"

#include <QEventLoop>
#include <QQuickWindow>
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

/** The share of one core the process used over the span, after the screen settled, and the
    frames \a window drew meanwhile. */
double idleShare(const char *screen, QQuickWindow *window = nullptr, int settleSeconds = g_settleSeconds)
{
    idleFor(settleSeconds * 1000);
    int frames = 0;
    QMetaObject::Connection counting;
    if (window)
        counting = QObject::connect(window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    const double before = cpuSeconds();
    idleFor(g_seconds * 1000);
    const double share = 100.0 * (cpuSeconds() - before) / g_seconds;
    QObject::disconnect(counting);
    std::printf("%-34s idle CPU over %d s (after %d s): %6.2f %% of a core, %5.1f frames/s\n", screen, g_seconds,
                settleSeconds, share, double(frames) / g_seconds);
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

TEST(IdleCpu, EveryRoute)
{
    REQUIRE_TEST_DATABASE();
    const int settle = qEnvironmentVariableIsSet("IDLE_ROUTE_SETTLE") ? qEnvironmentVariableIntValue("IDLE_ROUTE_SETTLE") : 8;
    QTemporaryDir profile;
    AppRun run(profile.path());
    ui_test::signInAsGuest(run);
    run.openOn(QStringLiteral("/homepage"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
    QStringList names = run.state().routes().names();
    if (const QString only = qEnvironmentVariable("IDLE_ROUTES"); !only.isEmpty())
        names = only.split(QLatin1Char(','));
    names.sort();
    for (const QString &name : names) {
        run.state().navigator()->pushNamedAndRemoveUntil(name);
        const bool opened = testing_support::waitUntil([&] {
            QQuickItem *page = run.currentPage();
            auto *entry = page ? page->property("routeEntry").value<RouteEntry *>() : nullptr;
            return entry && entry->name() == name;
        }, 15000);
        if (!opened) {
            std::printf("%-34s did not open\n", qPrintable(name));
            continue;
        }
        idleShare(qPrintable(name), run.window(), settle);
        if (const QString shots = qEnvironmentVariable("IDLE_SHOTS"); !shots.isEmpty())
            run.screenshot(shots + QLatin1Char('/') + QString(name).replace(QLatin1Char('/'), QLatin1Char('_')) + QStringLiteral(".png"));
    }
}
