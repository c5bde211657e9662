/*
 * Keeps the current message and a single-shot timer that hides it. show() and hide() change the
 * state first and signal afterwards, so slots read the new values.
 */
#include "core/services/messenger.h"

#include <QTimer>

Messenger::Messenger(QObject *parent)
    : QObject(parent)
    , m_expiry(new QTimer(this))
{
    m_expiry->setSingleShot(true);
    connect(m_expiry, &QTimer::timeout, this, &Messenger::hide);
}

void Messenger::show(const QString &text, Kind kind, int durationMs)
{
    m_text = text;
    m_kind = kind;
    m_durationMs = durationMs;
    m_visible = true;
    ++m_serial;
    // A new message, the same text again included, gets its whole duration.
    if (m_viewAttached)
        m_expiry->start(m_durationMs);
    Q_EMIT changed();
    Q_EMIT shown(text, kind);
}

void Messenger::hide()
{
    m_expiry->stop();
    if (!m_visible)
        return;
    m_visible = false;
    Q_EMIT changed();
}

void Messenger::attachView()
{
    if (m_viewAttached)
        return;
    // Set once: a second attachView() returns early and cannot restart the running time.
    m_viewAttached = true;
    if (m_visible)
        m_expiry->start(m_durationMs);
}
