#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class BackendClient;
class SingleInstanceGuard;

/**
 * What the running instance does with the arguments of later launches. A launch that
 * arrives while start-up is still running waits, in order, and is handled once start-up
 * is done: its callback links go to the authentication client and the window comes to the
 * front. When start-up failed, a later launch brings the window that says so to the front.
 */
class ForwardedLaunches : public QObject
{
    Q_OBJECT
public:
    enum class State { Starting, Running, Failed };

    /** Listens to \a guard at once, so that no launch is lost during start-up. */
    explicit ForwardedLaunches(SingleInstanceGuard *guard, QObject *parent = nullptr);

    State state() const { return m_state; }
    /** The argument lists that wait for start-up to finish. */
    const QList<QStringList> &waiting() const { return m_waiting; }

    /** Start-up is done: what waited is handled now, every later launch at once. */
    void startupFinished(BackendClient *client, std::function<void()> bringToFront);
    /** Start-up failed: a launch that waited, and every later one, raises \a raiseErrorWindow. */
    void startupFailed(std::function<void()> raiseErrorWindow);

    /** Handles one forwarded argument list according to the state. */
    void receive(const QStringList &arguments);

private:
    State m_state = State::Starting;
    QList<QStringList> m_waiting;
    QPointer<BackendClient> m_client;
    std::function<void()> m_raise;
};
