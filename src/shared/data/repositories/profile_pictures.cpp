#include "shared/data/repositories/profile_pictures.h"

#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"

#include <QPointer>

namespace profile_pictures {

QCoro::Task<QStringList> removeAllBut(BackendClient *client, QString userId, QString keep)
{
    QPointer<BackendClient> backend(client);
    if (!backend)
        throw BackendError::clientClosed();
    const StorageBucket bucket = backend->storage().from(QString::fromLatin1(kBucket));
    QStringList stale = co_await bucket.list(userId);
    stale.removeAll(keep);
    if (stale.isEmpty())
        co_return stale;
    if (!backend)
        throw BackendError::clientClosed();
    co_return co_await backend->storage().from(QString::fromLatin1(kBucket)).remove(stale);
}

} // namespace profile_pictures
