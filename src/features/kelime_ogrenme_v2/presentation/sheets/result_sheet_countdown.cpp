/*
 * Two chained timers drive the countdown: a single-shot delay sets the remaining seconds back to
 * the full wait and starts the periodic timer, whose ticks lower them until closeRequested goes
 * out. With a wait of 2 and the default intervals, that request comes after 1700 + 2 × 1000 = 3700
 * ms.
 */
#include "features/kelime_ogrenme_v2/presentation/sheets/result_sheet_countdown.h"

ResultSheetCountdown::ResultSheetCountdown(QObject *parent)
    : QObject(parent)
{
    m_first.setSingleShot(true);
    m_first.setInterval(kIlkGecikmeMs);
    m_periodic.setInterval(kTikMs);
    connect(&m_first, &QTimer::timeout, this, [this] {
        if (!m_shown)
            return;
        m_countdownActive = true;
        m_remaining = m_waitSeconds;
        Q_EMIT changed();
        m_periodic.start();
    });
    connect(&m_periodic, &QTimer::timeout, this, &ResultSheetCountdown::tick);
}

void ResultSheetCountdown::setWaitSeconds(int seconds)
{
    if (m_waitSeconds == seconds)
        return;
    m_waitSeconds = seconds;
    Q_EMIT changed();
}

void ResultSheetCountdown::setIntervals(int firstMs, int tickMs)
{
    m_first.setInterval(firstMs);
    m_periodic.setInterval(tickMs);
}

void ResultSheetCountdown::start()
{
    m_shown = true;
    m_remaining = m_waitSeconds;
    Q_EMIT changed();
    m_first.start();
}

void ResultSheetCountdown::stop()
{
    m_shown = false;
    m_first.stop();
    m_periodic.stop();
}

void ResultSheetCountdown::tick()
{
    if (!m_shown) {
        m_periodic.stop();
        return;
    }
    --m_remaining;
    Q_EMIT changed();
    // Stops before the signal goes out, so one countdown asks once even if the receiver does not
    // call stop().
    if (m_remaining <= 0) {
        m_periodic.stop();
        Q_EMIT closeRequested();
    }
}
