#include "shared/presentation/widgets/focus/key_hold.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJSEngine>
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

KeyHold *KeyHold::instance()
{
    if (!g_filter && QCoreApplication::instance())
        g_filter = new KeyHold(QCoreApplication::instance());
    return g_filter;
}

KeyHold *KeyHold::create(QQmlEngine *, QJSEngine *)
{
    KeyHold *hold = instance();
    QJSEngine::setObjectOwnership(hold, QJSEngine::CppOwnership);
    return hold;
}

void KeyHold::moved() const
{
    afterContinue();
}

void KeyHold::afterContinue()
{
    KeyHold *filter = instance();
    // The continue's click comes within the key's own handling; a mouse click comes with no key.
    constexpr int kSameMomentMs = 200;
    if (filter && filter->m_lastByKey && filter->m_sinceKey.isValid() && filter->m_sinceKey.elapsed() < kSameMomentMs)
        afterMove();
}

void KeyHold::afterMove()
{
    KeyHold *filter = instance();
    if (!filter)
        return;
    g_holdUntil = QDeadlineTimer(kHoldMs, Qt::PreciseTimer);
    g_holdSet = true;
    filter->m_moved = true;
    filter->m_pressedSinceMove.clear();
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
    // A key goes to the window first, then to the item with the focus: it is judged once, at the window.
    if (!watched->isWindowType())
        return false;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::TouchBegin) {
        m_lastByKey = false;
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const int code = key->key();
    if (!key->isAutoRepeat() && acts(key)) {
        m_sinceKey.start();
        m_lastByKey = true;
    }
    if (key->isAutoRepeat()) {
        // A repeat belongs to the press that began it: held when that press was held, or came
        // before the last move (the key has been down since, its press not seen anew).
        if (m_heldKeys.contains(code))
            return true;
        return m_moved && acts(key) && !m_pressedSinceMove.contains(code);
    }
    if (type == QEvent::KeyRelease) {
        if (!m_heldKeys.contains(code))
            return false;
        m_heldKeys.removeAll(code);
        return true;
    }
    if (!m_pressedSinceMove.contains(code))
        m_pressedSinceMove << code;
    if (!holding() || !acts(key))
        return false;
    if (!m_heldKeys.contains(code))
        m_heldKeys << code;
    return true;
}
