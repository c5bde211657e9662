/*
 * Emits outputMissing for every missing report, but missingChanged only when the shared flag
 * flips.
 */
#include "platform/audio/audio_output_status.h"

AudioOutputStatus &AudioOutputStatus::instance()
{
    static AudioOutputStatus status;
    return status;
}

void AudioOutputStatus::reportMissing(const QString &reason)
{
    const bool changed = !m_missing;
    // Set before the signals, so slots reading missing() see it.
    m_missing = true;
    Q_EMIT outputMissing(reason);
    if (changed)
        Q_EMIT missingChanged();
}

void AudioOutputStatus::reportAvailable()
{
    if (!m_missing)
        return;
    m_missing = false;
    Q_EMIT missingChanged();
}
