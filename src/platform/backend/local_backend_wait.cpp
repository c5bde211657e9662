/*
 * Holds back users of the local backend while a start runs in the background. hold() takes over a
 * running start and follow() awaits it, recording its outcome in m_starting and m_held before
 * emitting startFinished(). Each untilReady() caller loops over those flags; after a failure it
 * waits until retry() or giveUp() emits decided().
 */
#include "platform/backend/local_backend_wait.h"

#include "core/async/sinyal_bekleme.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLocalBackend)

namespace {

QString canonical(const QString &path)
{
    const QString found = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, so a folder not yet created is
    // compared by its cleaned absolute path.
    return found.isEmpty() ? QDir::cleanPath(QDir(path).absolutePath()) : found;
}

} // namespace

LocalBackendWait::LocalBackendWait(QObject *parent)
    : QObject(parent)
{
}

LocalBackendWait *LocalBackendWait::instance()
{
    static LocalBackendWait *wait = new LocalBackendWait;
    return wait;
}

bool LocalBackendWait::runs(const Result &result)
{
    using Outcome = LocalBackendLauncher::Outcome;
    // UpgradeFailed and BackupFailed count as running, since the server is up on the earlier
    // schema.
    return result.outcome != Outcome::Failed && result.outcome != Outcome::NewerDatabase;
}

void LocalBackendWait::hold(LocalBackendLauncher *launcher, QCoro::Task<Result> start)
{
    m_launcher = launcher;
    m_backendDir = launcher ? canonical(launcher->backendDir()) : QString();
    m_held = true;
    m_lastResult.reset();
    // Dropping the task does not cancel it: a QCoro task starts at once and runs on detached.
    auto followed = follow(std::move(start));
    Q_UNUSED(followed);
}

QCoro::Task<void> LocalBackendWait::follow(QCoro::Task<Result> start)
{
    QPointer<LocalBackendWait> self(this);
    m_starting = true;
    // The outcome defaults to Failed, so an exception below needs to fill in only the detail.
    Result result;
    try {
        result = co_await start;
    } catch (const std::exception &error) {
        result.detail = QString::fromUtf8(error.what());
    }
    // This object may have been destroyed during the await, so no member is touched before this
    // check.
    if (!self)
        co_return;
    m_starting = false;
    m_lastResult = result;
    if (runs(result)) {
        m_held = false;
        qCDebug(lcLocalBackend) << "the local backend made ready in the background runs";
    } else {
        qCWarning(lcLocalBackend).noquote() << "the local backend made ready in the background failed:" << result.detail;
    }
    Q_EMIT startFinished();
}

bool LocalBackendWait::requestsWait(const QString &backendDir) const
{
    return m_held && !m_backendDir.isEmpty() && canonical(backendDir) == m_backendDir;
}

QCoro::Task<bool> LocalBackendWait::untilReady()
{
    QPointer<LocalBackendWait> self(this);
    if (!m_held)
        co_return true;
    if (++m_waiters == 1)
        Q_EMIT waitStarted();
    bool ready = false;
    while (true) {
        if (m_starting) {
            auto finished = sinyaliBekle(this, &LocalBackendWait::startFinished);
            co_await finished;
            if (!self)
                co_return false;
            continue;
        }
        if (!m_held) {
            ready = true;
            break;
        }
        m_failed = true;
        Q_EMIT changed();
        auto decision = sinyalDegeriniBekle(this, &LocalBackendWait::decided);
        const std::optional<bool> answer = co_await decision;
        // No answer counts as giving up.
        const bool again = answer.value_or(false);
        if (!self)
            co_return false;
        m_failed = false;
        Q_EMIT changed();
        if (!again || !m_launcher)
            break;
        // One decision can resume several waiters; the first sets m_starting through follow(), and
        // the others then wait for that same start.
        if (!m_starting) {
            auto restarted = follow(m_launcher->ensureRunning());
            Q_UNUSED(restarted);
        }
    }
    // After giving up m_held stays set, so a later call asks again.
    if (--m_waiters == 0)
        Q_EMIT waitEnded();
    co_return ready;
}

void LocalBackendWait::retry()
{
    if (m_failed)
        Q_EMIT decided(true);
}

void LocalBackendWait::giveUp()
{
    if (m_failed)
        Q_EMIT decided(false);
}
