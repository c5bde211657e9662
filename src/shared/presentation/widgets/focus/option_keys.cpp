/*
 * Lets digit keys click the options of a Repeater by filtering the key presses of the window it
 * sits in, so the focus can be elsewhere. setOptions() and the Repeater's windowChanged both lead
 * to watch(), which keeps the filter on the current window. For a key press, optionFor() decides
 * whether the key counts now, optionAt() finds the control, pick() clicks it, and picked() is
 * emitted afterwards.
 */
#include "shared/presentation/widgets/focus/option_keys.h"

#include "core/utils/yeni_deger.h"
#include "shared/presentation/tutorial/coach_mark_helper.h"
#include "shared/presentation/widgets/focus/focus_helper.h"

#include <QKeyEvent>
#include <QQuickWindow>

OptionKeys::OptionKeys(QObject *parent) : QObject(parent) {}

void OptionKeys::setOptions(QQuickItem *options)
{
    if (m_options == options)
        return;
    // Without this, the former Repeater changing windows would still move the filter.
    disconnect(m_windowConnection);
    m_options = options;
    if (m_options)
        m_windowConnection = connect(m_options, &QQuickItem::windowChanged, this, &OptionKeys::watch);
    // The Repeater may have no window yet; windowChanged then brings the filter later.
    watch(m_options ? m_options->window() : nullptr);
    Q_EMIT optionsChanged();
}

void OptionKeys::setEnabled(bool enabled)
{
    if (yeniDeger(m_enabled, enabled))
        Q_EMIT enabledChanged();
}

void OptionKeys::watch(QQuickWindow *window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

QQuickItem *OptionKeys::optionFor(int key, Qt::KeyboardModifiers modifiers) const
{
    // Shift passes because some keyboard layouts need it for digits; Ctrl+1 and Alt+1 pick
    // nothing.
    if (modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return nullptr;
    // The Repeater's own visibility follows its parents': a page below another, a view of another look.
    if (key < Qt::Key_1 || key > Qt::Key_9 || !m_enabled || !m_options || !m_options->isVisible())
        return nullptr;
    QQuickWindow *w = m_options->window();
    if (!w || CoachMarkTour::runningIn(w))
        return nullptr;
    QQuickItem *focus = w->activeFocusItem();
    // A sheet or dialog over the question holds the keyboard; typed digits belong to a text field.
    if (FocusHelper::inPopup(focus) && !FocusHelper::inPopup(m_options))
        return nullptr;
    if (focus && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit")))
        return nullptr;
    // Key_1 to Key_9 are consecutive, so Key_3 gives index 2.
    return optionAt(key - Qt::Key_1);
}

QQuickItem *OptionKeys::optionAt(int index) const
{
    QQuickItem *delegate = nullptr;
    // itemAt is called by name because m_options is held as a plain QQuickItem; on an item without
    // that method the call fails and the answer is null.
    if (!m_options || index < 0
        || !QMetaObject::invokeMethod(m_options, "itemAt", Q_RETURN_ARG(QQuickItem *, delegate), Q_ARG(int, index))
        || !delegate)
        return nullptr;
    // optionControl wins when the delegate sets it; controlAt is asked only when it is missing or
    // null.
    QQuickItem *option = delegate->property("optionControl").value<QQuickItem *>();
    if (!option)
        option = FocusHelper::controlAt(m_options, index);
    if (!FocusHelper::isShown(option) || !option->isEnabled())
        return nullptr;
    return option;
}

void OptionKeys::pick(QQuickItem *option)
{
    if (!option)
        return;
    // A control's own click (a Qt Quick button), else its clicked signal for whoever listens.
    const QMetaObject *meta = option->metaObject();
    if (meta->indexOfMethod("click()") >= 0)
        QMetaObject::invokeMethod(option, "click");
    else if (meta->indexOfSignal("clicked()") >= 0)
        QMetaObject::invokeMethod(option, "clicked");
}

bool OptionKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (QQuickItem *option = optionFor(key->key(), key->modifiers())) {
            pick(option);
            Q_EMIT picked(key->key() - Qt::Key_1);
            // Consumes the press, so the focused item does not handle the digit too.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
