#include "core/services/messenger.h"

Messenger::Messenger(QObject *parent)
    : QObject(parent)
{
}

void Messenger::show(const QString &text, Kind kind, int durationMs)
{
    m_text = text;
    m_kind = kind;
    m_durationMs = durationMs;
    m_visible = true;
    ++m_serial;
    Q_EMIT changed();
    Q_EMIT shown(text, kind);
}

void Messenger::hide()
{
    if (!m_visible)
        return;
    m_visible = false;
    Q_EMIT changed();
}
