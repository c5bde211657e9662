#include "shared/presentation/widgets/focus/key_hold.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

namespace {

QDeadlineTimer g_holdUntil{QDeadlineTimer::Forever};
bool g_holdSet = false;
QPointer<KeyHold> g_filter;

} // namespace

KeyHold::KeyHold(QObject *parent)
    : QObject(parent)
{
    // The application's filters see a key before any window or item does, the options' number
    // keys and the window's Enter included.
    QCoreApplication::instance()->installEventFilter(this);
}

void KeyHold::afterAutomaticMove()
{
    if (!QCoreApplication::instance())
        return;
    if (!g_filter)
        g_filter = new KeyHold(QCoreApplication::instance());
    g_holdUntil = QDeadlineTimer(kHoldMs, Qt::PreciseTimer);
    g_holdSet = true;
}

bool KeyHold::holding()
{
    return g_holdSet && !g_holdUntil.hasExpired();
}

bool KeyHold::acts(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return true;
    default:
        break;
    }
    // Shortcuts with Control or Alt (Back is Alt+Left) are the learner's way around, not an answer.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

bool KeyHold::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // A key goes to the window first, then to the item with the focus: it is judged once, at the window.
    if (!watched->isWindowType())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (type == QEvent::KeyRelease) {
        if (key->isAutoRepeat() || !m_heldKeys.contains(key->key()))
            return false;
        m_heldKeys.removeAll(key->key());
        return true;
    }
    if (!holding() || !acts(key))
        return false;
    if (!m_heldKeys.contains(key->key()))
        m_heldKeys << key->key();
    return true;
}
