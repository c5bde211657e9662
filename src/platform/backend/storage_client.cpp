/*
 * Gives access to the objects of one bucket. The asynchronous StorageBucket methods pass copies of
 * the client pointer, bucket name and arguments to a free coroutine, so a temporary bucket may
 * disappear while the task runs. Each coroutine first makes sure that the client still exists,
 * then checks the key, and only then calls the client.
 */
#include "platform/backend/storage_client.h"

#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/storage_key.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

QCoro::Task<QString> uploadWith(QPointer<BackendClient> client, QString bucket, QString path, QByteArray data,
                                FileOptions options)
{
    if (!client)
        throw BackendError::clientClosed();
    // Checked before the request goes out, so a malformed key throws without anything being sent.
    checkStorageKey(bucket, path);
    co_return co_await client->uploadObject(bucket, path, data, options);
}

QCoro::Task<QString> signWith(QPointer<BackendClient> client, QString bucket, QString path, int expiresInSeconds)
{
    if (!client)
        throw BackendError::clientClosed();
    checkStorageKey(bucket, path);
    co_return co_await client->signObjectUrl(bucket, path, expiresInSeconds);
}

/** One page of a listing; the listing goes on while pages come full. */
constexpr int kListPage = 100;

QCoro::Task<QStringList> listWith(QPointer<BackendClient> client, QString bucket, QString folder)
{
    if (!client)
        throw BackendError::clientClosed();
    checkStorageKey(bucket, folder);
    QStringList paths;
    // Offsets run 0, 100, 200 and so on. A folder with 250 entries takes three pages; one with
    // exactly 200 also takes three, the last being empty.
    for (int offset = 0;; offset += kListPage) {
        const QJsonArray page = co_await client->listObjects(bucket, folder, kListPage, offset);
        for (const QJsonValue &entry : page) {
            const QJsonObject object = entry.toObject();
            // A sub-folder has no id.
            if (!object.value(QStringLiteral("id")).isNull() && !object.value(QStringLiteral("id")).isUndefined())
                paths.append(folder + u'/' + object.value(QStringLiteral("name")).toString());
        }
        // The full page size is compared, not the number of collected paths, because sub-folders
        // fill pages too. The client may be destroyed during the wait; the loop then ends with the
        // paths found so far.
        if (page.size() < kListPage || !client)
            break;
    }
    co_return paths;
}

QCoro::Task<QStringList> removeWith(QPointer<BackendClient> client, QString bucket, QStringList paths)
{
    if (!client)
        throw BackendError::clientClosed();
    // All paths are checked before the one request is made, so a single bad path means that none
    // is removed.
    for (const QString &path : std::as_const(paths))
        checkStorageKey(bucket, path);
    QStringList removed;
    if (paths.isEmpty())
        co_return removed;
    const QJsonArray answer = co_await client->removeObjects(bucket, paths);
    // The result is read from the answer, not from the arguments, so a path that the service did
    // not report is missing from it.
    for (const QJsonValue &object : answer)
        removed.append(object.toObject().value(QStringLiteral("name")).toString());
    co_return removed;
}

} // namespace

StorageBucket::StorageBucket(BackendClient *client, QString bucket)
    : m_client(client)
    , m_bucket(std::move(bucket))
{
}

QCoro::Task<QString> StorageBucket::upload(QString path, QByteArray data, FileOptions options) const
{
    return uploadWith(m_client, m_bucket, std::move(path), std::move(data), std::move(options));
}

// Not a coroutine: errors are thrown at the call itself, not at a later co_await.
QString StorageBucket::getPublicUrl(const QString &path) const
{
    if (!m_client)
        throw BackendError::clientClosed();
    checkStorageKey(m_bucket, path);
    return m_client->objectPublicUrl(m_bucket, path);
}

QCoro::Task<QString> StorageBucket::createSignedUrl(QString path, int expiresInSeconds) const
{
    return signWith(m_client, m_bucket, std::move(path), expiresInSeconds);
}

QCoro::Task<QStringList> StorageBucket::list(QString folder) const
{
    return listWith(m_client, m_bucket, std::move(folder));
}

QCoro::Task<QStringList> StorageBucket::remove(QStringList paths) const
{
    return removeWith(m_client, m_bucket, std::move(paths));
}

StorageClient::StorageClient(BackendClient *client)
    : m_client(client)
{
}

StorageBucket StorageClient::from(const QString &bucket) const
{
    return StorageBucket(m_client, bucket);
}
