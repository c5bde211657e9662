#include "platform/backend/storage_client.h"

#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/storage_key.h"

namespace {

QCoro::Task<QString> uploadWith(QPointer<BackendClient> client, QString bucket, QString path, QByteArray data,
                                FileOptions options)
{
    if (!client)
        throw BackendError::clientClosed();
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

StorageClient::StorageClient(BackendClient *client)
    : m_client(client)
{
}

StorageBucket StorageClient::from(const QString &bucket) const
{
    return StorageBucket(m_client, bucket);
}
