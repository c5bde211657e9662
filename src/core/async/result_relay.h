#pragma once

#include <QObject>
#include <QVariant>

/**
 * Carries a result to the coroutine that awaits it. QCoro resumes a task that
 * awaits a signal through a queued call addressed to the signalling object;
 * when that object is deleted right after it signals, the call is dropped and
 * the task never resumes. A relay owned by the awaiting frame outlives it.
 */
class ResultRelay : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void finished(const QVariant &result);
};
