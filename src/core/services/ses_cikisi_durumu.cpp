/*
 * Passes the shared audio output status on to QML, reading it afresh at each call and storing
 * nothing.
 */
#include "core/services/ses_cikisi_durumu.h"

#include "platform/audio/audio_output_status.h"

SesCikisiDurumu::SesCikisiDurumu(QObject *parent) : QObject(parent)
{
    connect(&AudioOutputStatus::instance(), &AudioOutputStatus::missingChanged, this, &SesCikisiDurumu::changed);
}

bool SesCikisiDurumu::yok() const
{
    return AudioOutputStatus::instance().missing();
}
