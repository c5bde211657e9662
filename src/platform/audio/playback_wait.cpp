/*
 * Settles a wait once, by release or hand-over, and lets a coroutine walk the chain of hand-overs.
 */
#include "platform/audio/playback_wait.h"

#include "core/async/sinyal_bekleme.h"

void PlaybackWait::release(const QString &error)
{
    if (isSettled())
        return;
    m_released = true;
    m_error = error;
    Q_EMIT settled();
}

void PlaybackWait::handOver(Pointer next)
{
    // A wait handed to itself would keep follow() looping forever, so that is refused along with
    // null.
    if (isSettled() || !next || next.get() == this)
        return;
    m_next = std::move(next);
    Q_EMIT settled();
}

QCoro::Task<PlaybackWait::Pointer> PlaybackWait::follow(Pointer wait)
{
    while (wait) {
        if (!wait->isSettled()) {
            auto settled = sinyaliBekle(wait.get(), &PlaybackWait::settled);
            co_await settled;
        }
        if (wait->isReleased())
            co_return wait;
        wait = wait->m_next;
    }
    co_return wait;
}
