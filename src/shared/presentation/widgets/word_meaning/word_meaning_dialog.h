#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class AppShell;

/**
 * The meaning of a tapped word, the one way every exercise shows it: for a guest the
 * members-only sheet; for a member the dictionary's translation in a dialog of its own
 * (nothing when the dictionary has none or is not loaded). Completes when what it
 * opened is closed, or at once when it opened nothing.
 */
QCoro::Task<void> showWordMeaningDialog(AppShell &app, QString word, QString pos);
/** The same with the guest test given. */
QCoro::Task<void> showWordMeaningDialog(AppShell &app, QString word, QString pos, bool misafir);
/** The QML file of the dialog. */
QString wordMeaningDialogComponent();
