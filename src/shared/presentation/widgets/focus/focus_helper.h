#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>
#include <QQuickWindow>

/**
 * Where the keyboard focus goes when a view moves it itself (a new question, a page that
 * comes on top, a sheet that opens): only to what the learner sees and can use, and never
 * away from a guided tour or a sheet that holds the keyboard — the move then waits until
 * they are gone.
 */
class FocusHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit FocusHelper(QObject *parent = nullptr);

    /** Whether \a item is on screen: in a window, visible with its parents, with a size. */
    Q_INVOKABLE static bool isShown(const QQuickItem *item);
    /** Whether \a item lies in a popup (a sheet or a dialog). */
    static bool inPopup(const QQuickItem *item);
    /**
     * The first control below \a root (in the order of its items) that takes the focus by Tab
     * and is shown and enabled; null when there is none.
     */
    Q_INVOKABLE static QQuickItem *firstFocusable(QQuickItem *root);
    /**
     * Gives \a item the keyboard focus if it is visible in a window and enabled. While a guided tour runs
     * over its window the item gets the focus when the tour ends; while a sheet or dialog
     * holds the keyboard (and \a item is not in it), once the focus leaves the popup.
     * False when \a item cannot take the focus.
     */
    Q_INVOKABLE static bool give(QQuickItem *item);
    /**
     * After a view inside \a scope took the focus as a whole (a page, a focus scope): when the
     * focus rests on an item that is no control, it goes to the first shown control inside that
     * item, else inside \a scope. Nothing happens while a guided tour or a popup holds the
     * keyboard.
     */
    Q_INVOKABLE static void settleIn(QQuickItem *scope);
    /**
     * The arrow keys in a grid of \a count controls laid out in rows of \a columns: the index
     * \a key (Qt::Key_Left/Right/Up/Down) moves to from \a index, or -1 when it leaves the
     * grid (the key is then not taken). Left and Right swap under a right-to-left layout
     * (\a mirrored); Down from a row above a shorter last row lands on its last control.
     */
    Q_INVOKABLE static int gridStep(int index, int count, int columns, int key, bool mirrored);
    /**
     * The arrow keys among the delegates of \a repeater (laid out in rows of \a columns, as for
     * gridStep): from the delegate at \a index, the focus goes to the next delegate in the key's
     * direction that is, or holds, a shown control taking the focus by Tab; delegates without one
     * (punctuation, a locked tile) are passed over. True when the focus moved, so the key is taken.
     */
    Q_INVOKABLE static bool arrowMove(QObject *repeater, int index, int columns, int key, bool mirrored);
    /** The control of the repeater's delegate at \a index (the delegate or the first inside it); null when none. */
    Q_INVOKABLE static QQuickItem *controlAt(QObject *repeater, int index);
};
