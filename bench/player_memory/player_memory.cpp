// Resident memory of the process before, during and after a visit to the listening player: the
// application's root window offscreen on the local backend, the listening library, the first
// text's player with its audio loaded and played for a few seconds (audio output "null": no
// sound device here), back to the list, and the same again VISITS times. Needs the test backend:
//
//   [VISITS=3] [PLAY_SECONDS=3] scripts/with-test-backend build/bench/player_memory/player_memory
//
// Prints the RSS (and the part of it that is anonymous memory, /proc/self/status) at each step
// and the growth of each visit over the memory before the first one.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "features/hoeren_lesen/presentation/hoeren_oynatici_ekrani.h"
#include "platform/audio/audio_player.h"
#include "platform/backend/auth_client.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::waitUntil;
using ui_test::AppRun;

namespace {

const int g_visits = qEnvironmentVariableIntValue("VISITS") > 0 ? qEnvironmentVariableIntValue("VISITS") : 3;
const int g_playSeconds = qEnvironmentVariableIntValue("PLAY_SECONDS") > 0 ? qEnvironmentVariableIntValue("PLAY_SECONDS") : 3;

/** VmRSS and RssAnon of this process, in MiB. */
std::pair<double, double> rss()
{
    QFile status(u"/proc/self/status"_s);
    double total = 0, anon = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                total = line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
            else if (line.startsWith("RssAnon:"))
                anon = line.mid(8).trimmed().split(' ').first().toDouble() / 1024;
        }
    }
    return {total, anon};
}

void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double report(const char *step, int visit)
{
    if (const QString dir = qEnvironmentVariable("SMAPS_DIR"); !dir.isEmpty()) {
        QFile in(u"/proc/self/smaps"_s), out(dir + u"/visit%1-%2.smaps"_s.arg(visit).arg(QString::fromLatin1(step).left(6).replace(u' ', u'_')));
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write(in.readAll());
    }
    const auto [total, anon] = rss();
    const int threads = int(QDir(u"/proc/self/task"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    std::printf("visit %d %-34s RSS %7.1f MiB (anonymous %6.1f MiB), %d threads\n", visit, step, total, anon, threads);
    std::fflush(stdout);
    return total;
}

} // namespace

TEST(PlayerMemory, BeforeDuringAndAfterAVisit)
{
    REQUIRE_TEST_DATABASE();
    audio_backend::initialize(u"null"_s);
    QTemporaryDir profile;
    AppRun run(profile.path());
    testing_support::await(run.client().auth()->signUp(backend_test::uniqueEmail(u"oynatici"_s), backend_test::kPassword));
    run.openOn(u"/hoeren_calisma"_s);
    ASSERT_TRUE(run.waitForPage(u"calismaKutuphaneScreen"_s));
    run.click(run.waitForItem(u"kategoriKarti_0"_s, 10000));
    ASSERT_TRUE(run.waitForPage(u"calismaListeScreen"_s));
    idle(2000);
    const double before = report("list, before the player", 0);
    for (int visit = 1; visit <= g_visits; ++visit) {
        run.click(run.waitForItem(u"listeOgesi_0"_s, 10000));
        ASSERT_TRUE(run.waitForPage(u"hoerenOynaticiScreen"_s));
        const auto player = [&] {
            QQuickItem *page = run.currentPage();
            return page ? page->findChild<HoerenOynaticiController *>() : nullptr;
        };
        ASSERT_TRUE(waitUntil([&] { return player() && player()->oynaticiVar(); }, 15000));
        run.click(run.waitForItem(u"hoerenOynat"_s));
        idle(g_playSeconds * 1000);
        const double during = report("in the player, playing", visit);
        run.state().navigator()->pop();
        ASSERT_TRUE(run.waitForPage(u"calismaListeScreen"_s));
        idle(3000);
        const double after = report("back on the list", visit);
        std::printf("visit %d: the player held %.1f MiB; %.1f MiB more than before the first visit stay\n", visit,
                    during - after, after - before);
    }
}
