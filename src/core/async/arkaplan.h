#pragma once

#include <QCoro/QCoroTask>
#include <QString>

/**
 * Runs \a gorev, a task started from a tap, a timer or a signal, to its end without awaiting it.
 * Nothing may escape such a task (an exception leaving an un-awaited task ends the process): a
 * failure is logged as \a hataOneki followed by the error, or dropped when the prefix is empty
 * (for tasks that log their own failures).
 */
void arkaplandaCalistir(QCoro::Task<void> &&gorev, QString hataOneki = {});
