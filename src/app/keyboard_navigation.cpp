#include "app/keyboard_navigation.h"

#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "core/utils/yeni_deger.h"
#include "shared/presentation/tutorial/coach_mark_helper.h"
#include "shared/presentation/widgets/focus/focus_helper.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <utility>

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

/** Whether \a popup (a Qt Quick popup) closes on Escape. */
bool closesOnEscape(const QObject *popup)
{
    const QMetaObject *meta = popup->metaObject();
    const int enumIndex = meta->indexOfEnumerator("ClosePolicyFlag");
    if (enumIndex < 0)
        return false;
    const int escape = meta->enumerator(enumIndex).keyToValue("CloseOnEscape");
    return escape >= 0 && (popup->property("closePolicy").toInt() & escape);
}

/**
 * Whether a popup of a page itself that closes on Escape (a menu, a combo box's list, a dialog
 * that is not the popup host's) is open in \a window: Back is then its own, and closes it. Tool
 * tips and messages that stay by themselves (snack bars) do not count.
 */
bool pagePopupOpen(QQuickWindow *window)
{
    if (!window)
        return false;
    for (QQuickItem *child : window->contentItem()->childItems()) {
        if (!child->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem *item : child->childItems()) {
            const QObject *popup = item->parent();
            if (item->isVisible() && item->inherits("QQuickPopupItem") && popup && !popup->inherits("QQuickToolTip")
                && closesOnEscape(popup))
                return true;
        }
    }
    return false;
}

} // namespace

class KeyboardNavigation::KeyUse : public QObject
{
public:
    explicit KeyUse(KeyboardNavigation *navigation)
        : QObject(navigation)
        , m_navigation(navigation)
    {
        // The application's filters see an event before the filters of the object it goes to.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched == m_navigation->m_window)
            m_navigation->notePress(static_cast<QKeyEvent *>(event));
        return false;
    }

private:
    KeyboardNavigation *m_navigation;
};

KeyboardNavigation::KeyboardNavigation(Navigator *navigator, PopupHost *popups, QObject *parent)
    : QObject(parent)
    , m_navigator(navigator)
    , m_popups(popups)
{
    m_hiddenFocusCheck.setSingleShot(true);
    m_hiddenFocusCheck.setInterval(kHiddenFocusDelayMs);
    connect(&m_hiddenFocusCheck, &QTimer::timeout, this, &KeyboardNavigation::moveHiddenFocus);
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
    if (!m_keyUse)
        m_keyUse = new KeyUse(this);
}


void KeyboardNavigation::setKeyboardInUse(bool inUse)
{
    if (!yeniDeger(m_keyboardInUse, inUse))
        return;
    if (m_window)
        showsKeyboardFocus(m_window->activeFocusItem(), m_keyboardInUse);
    Q_EMIT keyboardInUseChanged();
}

void KeyboardNavigation::notePress(const QKeyEvent *key)
{
    // Judged before the keyboard counts as in use: the mark it brings rewrites the focus reason.
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    m_tabShowsFocus = tab && m_pointerUsed && !m_keyboardInUse && m_window && placedByView(m_window->activeFocusItem());
    m_pointerUsed = false;
    setKeyboardInUse(true);
}

bool KeyboardNavigation::placedByView(QQuickItem *item) const
{
    if (!item || !m_window || item == m_window->contentItem() || !item->activeFocusOnTab() || !item->isEnabled()
        || !FocusHelper::isShown(item))
        return false;
    const int index = item->metaObject()->indexOfProperty("focusReason");
    if (index < 0)
        return false;
    return Qt::FocusReason(item->metaObject()->property(index).read(item).toInt()) != Qt::MouseFocusReason;
}

bool KeyboardNavigation::back()
{
    if (m_popups && m_popups->openCount() > 0)
        return false;
    // A menu open over the page closes on Back by itself; the page stays.
    if (pagePopupOpen(m_window))
        return false;
    // A guided tour counts as a popup: Back skips it and leaves the page where it is.
    if (CoachMarkTour *tour = CoachMarkTour::runningIn(m_window)) {
        tour->skip();
        return true;
    }
    if (!m_navigator || !m_navigator->canPop())
        return false;
    return m_navigator->back();
}

bool KeyboardNavigation::showsKeyboardFocus(QQuickItem *item, bool keyboardInUse)
{
    // Controls mark their focus (visualFocus) only when it came by Tab, Backtab or a shortcut.
    // While the keyboard is in use a focus the views move themselves (page entry, the way
    // back, a sheet that opens, a new question) is as much the learner's as a Tab, so it gets
    // the same mark; once the mouse is used the mark goes.
    if (!item)
        return false;
    const int index = item->metaObject()->indexOfProperty("focusReason");
    if (index < 0)
        return false;
    const QMetaProperty property = item->metaObject()->property(index);
    if (!property.isWritable())
        return false;
    const auto reason = Qt::FocusReason(property.read(item).toInt());
    const bool visual = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason;
    if (keyboardInUse && !visual)
        return property.write(item, int(Qt::ShortcutFocusReason));
    if (!keyboardInUse && visual)
        return property.write(item, int(Qt::OtherFocusReason));
    return false;
}

void KeyboardNavigation::onFocusChanged()
{
    if (!m_window)
        return;
    QQuickItem *focus = m_window->activeFocusItem();
    // Focus that lands on something hidden is looked at again a moment later (a view that
    // fades in becomes visible with its first frame); still hidden then, it moves on.
    m_hiddenFocus = focus && focus != m_window->contentItem() && !focus->isVisible() ? focus : nullptr;
    if (m_hiddenFocus)
        m_hiddenFocusCheck.start();
    showsKeyboardFocus(focus, m_keyboardInUse);
    // The focus that a closing popup hands back to the page (to whatever control the page last
    // had, maybe far above) leaves the page where the learner was, until a key moves it again.
    if (FocusHelper::inPopup(m_lastFocus) && !FocusHelper::inPopup(focus))
        m_focusFromPopup = true;
    else if (FocusHelper::inPopup(focus))
        m_focusFromPopup = false;
    m_lastFocus = focus;
    // Only a move of the focus by the keyboard scrolls; a click lands where the user looks.
    if (m_keyboardInUse && !m_focusFromPopup)
        ensureVisible(focus);
}

void KeyboardNavigation::moveHiddenFocus()
{
    // Still on the same hidden item (an item of a closed overlay, a loader out of sight): the
    // first control the learner sees in the nearest shown view around it takes the focus.
    QQuickItem *focus = m_window ? m_window->activeFocusItem() : nullptr;
    if (!focus || focus != m_hiddenFocus || focus->isVisible())
        return;
    for (QQuickItem *around = focus->parentItem(); around; around = around->parentItem()) {
        if (!around->isVisible())
            continue;
        if (QQuickItem *target = FocusHelper::firstFocusable(around)) {
            target->forceActiveFocus(Qt::OtherFocusReason);
            return;
        }
    }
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
        m_focusFromPopup = false;
        QQuickItem *focus = m_window->activeFocusItem();
        if (std::exchange(m_tabShowsFocus, false)) {
            // The first Tab after the mouse shows the control the view gave the focus; the next one moves on.
            ensureVisible(focus);
            return true;
        }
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
        m_pointerUsed = true;
        setKeyboardInUse(false);
        return false;
    }
    case QEvent::TouchBegin:
        m_pointerUsed = true;
        setKeyboardInUse(false);
        return false;
    default:
        return false;
    }
}
