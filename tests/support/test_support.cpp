#include "test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace testing_support {

namespace {
std::mutex g_mutex;
QStringList g_lines;
QStringList g_warnings;
LogCapture *g_active = nullptr;
} // namespace

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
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
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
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
