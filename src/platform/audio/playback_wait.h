#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <memory>

/**
 * A one-shot wait for the end of a sound. It is released when the sound ends,
 * fails or is stopped; it can also hand over to a newer wait, and whoever
 * waits on it then finishes together with the newer one.
 */
class PlaybackWait : public QObject
{
    Q_OBJECT
public:
    using Pointer = std::shared_ptr<PlaybackWait>;

    /** Ends the wait; \a error is empty when the sound ended or was stopped. Later calls do nothing. */
    void release(const QString &error = QString());
    /** Passes the waiters on to \a next; does nothing once released or handed over. */
    void handOver(Pointer next);

    bool isReleased() const { return m_released; }
    bool isHandedOver() const { return m_next != nullptr; }
    /** Released or handed over: this wait's own sound will not be waited for any more. */
    bool isSettled() const { return m_released || m_next; }
    QString error() const { return m_error; }

    /** Waits until \a wait, or the wait it was last handed over to, is released; gives that wait. */
    static QCoro::Task<Pointer> follow(Pointer wait);

Q_SIGNALS:
    void settled();

private:
    bool m_released = false;
    QString m_error;
    Pointer m_next;
};
