#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QKeyEvent;
class QQmlEngine;

/**
 * A key belongs to the question that showed when it was pressed. When an exercise moves on (a
 * result's automatic continue, or the learner's own continue by a key), the learner may be
 * pressing Enter to go on in that very moment, twice, or holding it down; that press must not land
 * on what comes next (answer its first option, select its first word). For a short while after a
 * move the keys that act on a question (Enter, Space, typed characters and digits) reach no window,
 * and a key held down since before the move repeats into nothing until it is let go; Tab, the
 * arrows and Back still work.
 */
class KeyHold : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /**
     * How long after a move a pressed key still belongs to what has gone: a second press of a
     * learner who pressed twice to go on comes up to half a second after the first.
     */
    static constexpr int kHoldMs = 600;

    /** An exercise moved on by itself: the acting keys are held from now. */
    static void afterMove();
    /**
     * The learner took a continue: held as afterMove when a key took it (Enter, Space), the
     * press that comes next being a second one to go on; after a click, the keys are the learner's.
     */
    static void afterContinue();
    /** Whether a hold is running now. */
    static bool holding();
    /** Whether \a event is a key that acts on a question (and so is held). */
    static bool acts(const QKeyEvent *event);

    /** The one application-wide hold, for views; it stays owned by C++. */
    static KeyHold *create(QQmlEngine *, QJSEngine *);
    /** From views: the learner's continue moved the exercise on (see afterContinue). */
    Q_INVOKABLE void moved() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyHold(QObject *parent);
    static KeyHold *instance();

    /** Keys whose press was held: their release and their repeats are held too. */
    QList<int> m_heldKeys;
    /** Keys pressed anew since the last move: their repeats are the learner's own. */
    QList<int> m_pressedSinceMove;
    /** A move has happened: repeats of a key pressed before it are held. */
    bool m_moved = false;
    /** Since the last acting key went down or up at a window: a continue within a moment of it came by that key. */
    QElapsedTimer m_sinceKey;
    /** The learner's last press at a window was an acting key, not the mouse or a touch. */
    bool m_lastByKey = false;
};
