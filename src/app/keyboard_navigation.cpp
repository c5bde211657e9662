#include "app/keyboard_navigation.h"

#include "app/navigator.h"
#include "core/services/popup_host.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

bool isButton(QQuickItem *item)
{
    return item && item->inherits("QQuickAbstractButton");
}

bool isBackKey(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        return true;
    if (event->key() == Qt::Key_Back)
        return true;
    // Not QKeySequence::Back: on some platforms it holds Backspace, which edits text.
    return event->key() == Qt::Key_Left && event->modifiers() == Qt::AltModifier;
}

} // namespace

KeyboardNavigation::KeyboardNavigation(Navigator *navigator, PopupHost *popups, QObject *parent)
    : QObject(parent)
    , m_navigator(navigator)
    , m_popups(popups)
{
}

void KeyboardNavigation::attach(QQuickWindow *window)
{
    if (m_window == window)
        return;
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = window;
    if (!m_window)
        return;
    m_window->installEventFilter(this);
    connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &KeyboardNavigation::onFocusChanged);
}

void KeyboardNavigation::setKeyboardInUse(bool inUse)
{
    if (m_keyboardInUse == inUse)
        return;
    m_keyboardInUse = inUse;
    Q_EMIT keyboardInUseChanged();
}

bool KeyboardNavigation::back()
{
    if (!m_navigator || !m_navigator->canPop() || (m_popups && m_popups->openCount() > 0))
        return false;
    return m_navigator->back();
}

void KeyboardNavigation::onFocusChanged()
{
    // Only a move of the focus by the keyboard scrolls; a click lands where the user looks.
    if (m_window && m_keyboardInUse)
        ensureVisible(m_window->activeFocusItem());
}

void KeyboardNavigation::ensureVisible(QQuickItem *item)
{
    if (!item)
        return;
    for (QQuickItem *area = item->parentItem(); area; area = area->parentItem()) {
        if (!area->inherits("QQuickFlickable"))
            continue;
        auto *content = area->property("contentItem").value<QQuickItem *>();
        const qreal viewHeight = area->height();
        const qreal contentHeight = area->property("contentHeight").toReal();
        if (!content || contentHeight <= viewHeight)
            continue;
        const QRectF rect = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const qreal top = area->property("contentY").toReal();
        const qreal originY = area->property("originY").toReal();
        qreal wanted = top;
        if (rect.top() - kScrollMargin < top)
            wanted = rect.top() - kScrollMargin;
        else if (rect.bottom() + kScrollMargin > top + viewHeight)
            wanted = rect.bottom() + kScrollMargin - viewHeight;
        wanted = qBound(originY, wanted, originY + contentHeight - viewHeight);
        if (!qFuzzyCompare(wanted, top))
            area->setProperty("contentY", wanted);
    }
}

bool KeyboardNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        setKeyboardInUse(true);
        QQuickItem *focus = m_window->activeFocusItem();
        // Enter and Return activate the focused button as Space does.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && isButton(focus)
            && focus->isEnabled() && focus->isVisible()) {
            if (!key->isAutoRepeat()) {
                // The button is pressed and released as Space does it, so that it behaves
                // the same in every way (pressed look, clicked and its checks).
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                QCoreApplication::sendEvent(focus, &press);
                QCoreApplication::sendEvent(focus, &release);
            }
            return true;
        }
        if (isBackKey(key) && back())
            return true;
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::BackButton) {
            back();
            return true;
        }
        setKeyboardInUse(false);
        return false;
    }
    case QEvent::TouchBegin:
        setKeyboardInUse(false);
        return false;
    default:
        return false;
    }
}
