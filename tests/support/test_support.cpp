#include "test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <algorithm>

namespace testing_support {

namespace {
std::mutex g_mutex;
QStringList g_lines;
QStringList g_warnings;
LogCapture *g_active = nullptr;

/**
 * Handles the events that are due, sleeping until one arrives or \a maxMs pass.
 * (QCoreApplication::processEvents with a time limit never sleeps: a wait built
 * on it keeps a core busy, which on a small machine starves the servers and the
 * tests running beside it.)
 */
void handleEventsFor(int maxMs)
{
    QTimer wake; // ends the sleep below when no event comes
    wake.setSingleShot(true);
    wake.start(std::max(maxMs, 0));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}
} // namespace

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // The condition may ask a server or a process: checked after every batch of
        // events, and at least every 10 ms.
        handleEventsFor(int(std::min<qint64>(10, deadline.remainingTime())));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

namespace detail {
bool spinUntilDone(const bool &done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done) {
        if (deadline.hasExpired())
            return false;
        handleEventsFor(int(std::min<qint64>(50, deadline.remainingTime())));
    }
    return true;
}
} // namespace detail

LogCapture::LogCapture()
{
    std::lock_guard lock(g_mutex);
    g_lines.clear();
    g_warnings.clear();
    g_active = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    std::lock_guard lock(g_mutex);
    g_active = nullptr;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    std::lock_guard lock(g_mutex);
    g_lines << msg;
    // Qt's own animation timer says this when a window's render loop stops its driver twice
    // (timing of the offscreen platform, not a fault of a view): it is logged, not counted.
    const bool qtTimerNote = msg.startsWith(QLatin1String("QUnifiedTimer::stopAnimationDriver"));
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && !qtTimerNote)
        g_warnings << msg;
    fprintf(stderr, "%s\n", qPrintable(msg));
}

QStringList LogCapture::lines() const
{
    std::lock_guard lock(g_mutex);
    return g_lines;
}

QStringList LogCapture::warnings() const
{
    std::lock_guard lock(g_mutex);
    return g_warnings;
}

bool LogCapture::contains(const QString &fragment) const
{
    std::lock_guard lock(g_mutex);
    for (const QString &line : g_lines)
        if (line.contains(fragment))
            return true;
    return false;
}

QString sourceDir()
{
    const QByteArray env = qgetenv("QUILLAVAR_SOURCE_DIR");
    return env.isEmpty() ? QStringLiteral(QUILLAVAR_SOURCE_DIR) : QString::fromLocal8Bit(env);
}

ScopedEnv::ScopedEnv(const char *name, const char *value)
    : m_name(name)
    , m_had(qEnvironmentVariableIsSet(name))
    , m_old(qgetenv(name))
{
    if (value)
        qputenv(name, QByteArray(value));
    else
        qunsetenv(name);
}

ScopedEnv::~ScopedEnv()
{
    if (m_had)
        qputenv(m_name, m_old);
    else
        qunsetenv(m_name);
}

} // namespace testing_support
