/*
 * Turns the launcher's restart signals into notices through the messenger, with the text looked up
 * when the signal arrives, so it follows the language current at that moment.
 */
#include "app/local_backend_messages.h"

#include "core/services/messenger.h"
#include "l10n/catalogue.h"
#include "platform/backend/local_backend_launcher.h"

#include <QPointer>

namespace quillavar {

void reportLocalServerRestarts(LocalBackendLauncher &launcher, Messenger &messenger, Catalogue &catalogue)
{
    QPointer<Messenger> to(&messenger);
    QPointer<Catalogue> texts(&catalogue);
    // The messenger is the connection's context, so its destruction ends the connection; a
    // destroyed catalogue leaves the connection but no text, and nothing is shown.
    QObject::connect(&launcher, &LocalBackendLauncher::serverRestarted, &messenger, [to, texts]() {
        if (const AppLocalizations *t = texts ? texts->current() : nullptr)
            to->show(t->localBackendRestarted(), Messenger::Warning, 8000);
    });
    QObject::connect(&launcher, &LocalBackendLauncher::serverRestartFailed, &messenger, [to, texts](const QString &) {
        if (const AppLocalizations *t = texts ? texts->current() : nullptr)
            to->show(t->localBackendRestartFailed(), Messenger::Error, 15000);
    });
}

} // namespace quillavar
