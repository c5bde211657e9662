/*
 * Clears two leftover login entries from the given store and finishes normally even when a write
 * throws a standard exception.
 */
#include "features/auth/presentation/legacy_credentials.h"

#include "platform/prefs/preference_store.h"

#include <QDebug>

QCoro::Task<void> removeLegacyCredentials(PreferenceStore &prefs)
{
    const QString email = QStringLiteral("email");
    const QString password = QStringLiteral("password");
    if (!prefs.contains(email) && !prefs.contains(password))
        co_return;
    // Both leave the store at once; the writes are awaited afterwards.
    QCoro::Task<void> removingEmail = prefs.remove(email);
    QCoro::Task<void> removingPassword = prefs.remove(password);
    for (QCoro::Task<void> *write : {&removingEmail, &removingPassword}) {
        try {
            // The try block sits inside the loop, so a failed first write does not keep the second
            // from being awaited.
            co_await std::move(*write);
        } catch (const std::exception &e) {
            qWarning().noquote() << "The legacy login preferences could not be removed:" << e.what();
        }
    }
}
