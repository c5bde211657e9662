#pragma once

#include <QList>
#include <QObject>

class QKeyEvent;

/**
 * A key belongs to the question that showed when it was pressed. When an exercise moves on by
 * itself (a result's automatic continue), the learner may be pressing Enter to go on in that very
 * moment; that press must not land on what comes next (answer its first option, select its first
 * word). For a short while after such a move the keys that act on a question (Enter, Space, typed
 * characters and digits) reach no window; Tab, the arrows and Back still do.
 */
class KeyHold : public QObject
{
    Q_OBJECT
public:
    /** How long after an automatic move a pressed key still belongs to what has gone. */
    static constexpr int kHoldMs = 400;

    /** An exercise moved on by itself: the acting keys are held for kHoldMs from now. */
    static void afterAutomaticMove();
    /** Whether a hold is running now. */
    static bool holding();
    /** Whether \a event is a key that acts on a question (and so is held). */
    static bool acts(const QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyHold(QObject *parent);
    /** Keys whose press was held: their release is held too. */
    QList<int> m_heldKeys;
};
