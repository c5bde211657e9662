/*
 * Turns the first missing-output report of the run into one warning message.
 */
#include "core/services/ses_cikisi_uyarisi.h"

#include "core/services/messenger.h"
#include "platform/audio/audio_output_status.h"

SesCikisiUyarisi::SesCikisiUyarisi(Messenger *messenger, std::function<QString()> metin, QObject *parent)
    : QObject(parent)
    , m_messenger(messenger)
    , m_metin(std::move(metin))
{
    // Queued: a player reports from inside its own event handling.
    connect(&AudioOutputStatus::instance(), &AudioOutputStatus::outputMissing, this, &SesCikisiUyarisi::cikisYok,
            Qt::QueuedConnection);
}

void SesCikisiUyarisi::cikisYok()
{
    if (m_gosterildi || !m_messenger)
        return;
    // Set only once a messenger is there to show it, so a report without one does not use up the
    // notice.
    m_gosterildi = true;
    m_messenger->show(m_metin ? m_metin() : QString(), Messenger::Warning);
}
