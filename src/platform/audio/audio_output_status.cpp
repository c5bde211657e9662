#include "platform/audio/audio_output_status.h"

AudioOutputStatus &AudioOutputStatus::instance()
{
    static AudioOutputStatus status;
    return status;
}

void AudioOutputStatus::reportMissing(const QString &reason)
{
    Q_EMIT outputMissing(reason);
}
