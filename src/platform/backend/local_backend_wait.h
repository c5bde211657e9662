#pragma once

#include "platform/backend/local_backend_launcher.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

/**
 * A start of the local backend the application does not wait for (a first run
 * creates the backend while the learner reads the welcome screen and the
 * onboarding): every request to that backend waits here until the start is
 * over. When it failed, failed() and detail() say so and the request waits
 * on until the learner tries again (retry(), a new start) or gives up (giveUp(),
 * the request fails).
 */
class LocalBackendWait : public QObject
{
    Q_OBJECT
    /** The start the requests wait for failed; the learner is to decide. */
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    /** The scripts' account of the failure. */
    Q_PROPERTY(QString detail READ detail NOTIFY changed)

public:
    using Result = LocalBackendLauncher::Result;

    explicit LocalBackendWait(QObject *parent = nullptr);

    /** The process's own (made on first use); views see it through StartupProgress. */
    static LocalBackendWait *instance();

    /** From now until a start succeeds, requests to \a launcher's backend wait for \a start. */
    void hold(LocalBackendLauncher *launcher, QCoro::Task<Result> start);

    /** Whether a request to the backend in \a backendDir waits now. */
    bool requestsWait(const QString &backendDir) const;
    /** Waits as the class says; true: the server runs. */
    QCoro::Task<bool> untilReady();

    bool failed() const { return m_failed; }
    QString detail() const { return m_lastResult ? m_lastResult->detail : QString(); }
    std::optional<Result> lastResult() const { return m_lastResult; }

    void retry();
    void giveUp();

Q_SIGNALS:
    void changed();
    /** The first request began to wait. */
    void waitStarted();
    /** No request waits any longer. */
    void waitEnded();
    /** The start under way ended (lastResult()). */
    void startFinished();
    void decided(bool again);

private:
    QCoro::Task<void> follow(QCoro::Task<Result> start);
    static bool runs(const Result &result);

    QPointer<LocalBackendLauncher> m_launcher;
    QString m_backendDir;
    bool m_held = false;
    bool m_starting = false;
    bool m_failed = false;
    int m_waiters = 0;
    std::optional<Result> m_lastResult;
};
