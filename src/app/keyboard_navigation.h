#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>
#include <QQuickWindow>

class QKeyEvent;

class Navigator;
class PopupHost;

/**
 * The keyboard and the extra mouse buttons in the root window: Enter activates the focused
 * button, a control that takes the focus is scrolled into view, and Back (Escape, Alt+Left,
 * the Back key or the mouse's back button) goes back from the top route while no sheet or
 * dialog is open: it closes the route, or asks its page when the page intercepts Back; a
 * guided tour counts as such a popup, and Back skips it. It also tells the views whether the
 * keyboard is in use, so that they mark the focused control then (also where a view moved the
 * focus itself) and not after every click, and it moves a focus that lands on a hidden item
 * to the first control shown around it. The first Tab after the mouse, while the focus rests on
 * a control a view put it on (Continue after an answer by the mouse), shows where the keyboard
 * is instead of leaving it: the learner did not choose that place and cannot see it before.
 */
class KeyboardNavigation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")
    /** True after a key press, false again after a mouse press or touch. */
    Q_PROPERTY(bool keyboardInUse READ keyboardInUse NOTIFY keyboardInUseChanged)

public:
    /** Room kept between a control scrolled into view and the edge of its scroll area. */
    static constexpr qreal kScrollMargin = 16;
    /** How long a focus on a hidden item may wait for the item to show before it moves on. */
    static constexpr int kHiddenFocusDelayMs = 500;

    KeyboardNavigation(Navigator *navigator, PopupHost *popups, QObject *parent = nullptr);

    /** Starts watching \a window (the root window); called by the root view. */
    Q_INVOKABLE void attach(QQuickWindow *window);

    bool keyboardInUse() const { return m_keyboardInUse; }

    /** Goes back from the top route (Navigator::back) if one can be closed and nothing is open over it. */
    bool back();
    /** Scrolls every scroll area around \a item so that it is in view. */
    static void ensureVisible(QQuickItem *item);
    /**
     * Makes the focus mark of the control \a item (its visualFocus) follow whether the keyboard
     * is in use, whoever moved the focus there; true when it changed the mark.
     */
    static bool showsKeyboardFocus(QQuickItem *item, bool keyboardInUse);

Q_SIGNALS:
    void keyboardInUseChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /**
     * Notes every key pressed in the window as the keyboard in use, before the window's own
     * filters, one of which may take the key for itself (an answer's number key).
     */
    class KeyUse;

    void setKeyboardInUse(bool inUse);
    /** A key is pressed in the window (before any filter takes it). */
    void notePress(const QKeyEvent *key);
    /** Whether \a item is a shown control that has the focus because a view put it there, not a click. */
    bool placedByView(QQuickItem *item) const;
    void onFocusChanged();
    void moveHiddenFocus();

    QPointer<Navigator> m_navigator;
    QPointer<PopupHost> m_popups;
    QPointer<QQuickWindow> m_window;
    bool m_keyboardInUse = false;
    QPointer<QQuickItem> m_hiddenFocus;
    QTimer m_hiddenFocusCheck;
    /** The item that had the focus before its latest change. */
    QPointer<QQuickItem> m_lastFocus;
    /** The focus came back from a closed popup and no key has moved it since. */
    bool m_focusFromPopup = false;
    /** The mouse or a touch was used after the last key. */
    bool m_pointerUsed = false;
    /** The Tab being pressed only shows the focus where it is. */
    bool m_tabShowsFocus = false;
    KeyUse *m_keyUse = nullptr;
};
