#pragma once

#include "platform/backend/local_backend_launcher.h"

#include <QString>
#include <QVariantMap>

class AppLocalizations;

namespace quillavar {

/** Why start-up could not go on, for the text of the error window. */
enum class StartupFailure { Configuration, NewerDatabase, Database };

/** Why the local backend could not be made ready, in a sentence that names where; empty when unknown. */
QString startupCauseText(const AppLocalizations &t, const LocalBackendLauncher::Diagnosis &diagnosis);

/**
 * The properties of the start-up error window (StartupError.qml): the cause
 * first, with the command that mends it when one is known, then what failed,
 * the scripts' short account (\a detail) and the full \a log, plus the text the
 * window's copy button puts on the clipboard. \a t null: start-up failed before
 * it had a catalogue; the window's own literals stay.
 */
QVariantMap startupErrorProperties(const AppLocalizations *t, bool rightToLeft, StartupFailure failure,
                                   const LocalBackendLauncher::Diagnosis &diagnosis, const QString &detail,
                                   const QString &log);

} // namespace quillavar
