/*
 * Lists and removes an account's pictures in the storage bucket; removeAllBut joins the two steps
 * by listing, taking out the path to keep and removing the rest.
 */
#include "shared/data/repositories/profile_pictures.h"

#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"

#include <QPointer>

namespace profile_pictures {

QCoro::Task<QStringList> of(BackendClient *client, QString userId)
{
    if (!client)
        throw BackendError::clientClosed();
    co_return co_await client->storage().from(QString::fromLatin1(kBucket)).list(userId);
}

QCoro::Task<QStringList> remove(BackendClient *client, QStringList paths)
{
    if (!client)
        throw BackendError::clientClosed();
    co_return co_await client->storage().from(QString::fromLatin1(kBucket)).remove(paths);
}

QCoro::Task<QStringList> removeAllBut(BackendClient *client, QString userId, QString keep)
{
    // The client may be destroyed while the list is fetched; the QPointer then passes null to
    // remove, which throws clientClosed.
    QPointer<BackendClient> backend(client);
    QStringList stale = co_await of(backend, userId);
    stale.removeAll(keep);
    // With nothing stale, the storage gets no remove request.
    if (stale.isEmpty())
        co_return stale;
    co_return co_await remove(backend, stale);
}

} // namespace profile_pictures
