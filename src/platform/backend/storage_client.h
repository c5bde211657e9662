#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QStringList>

class BackendClient;

/** Options of an upload. */
struct FileOptions
{
    QString contentType = QStringLiteral("application/octet-stream");
    bool upsert = false; ///< replace an existing object instead of failing
};

/** One storage bucket of a BackendClient: uploads and links to its objects. */
class StorageBucket
{
public:
    StorageBucket(BackendClient *client, QString bucket);

    /** Stores \a data under \a path; answers the object's key ("bucket/path"). */
    QCoro::Task<QString> upload(QString path, QByteArray data, FileOptions options = {}) const;
    /** The link of an object of a public bucket. */
    QString getPublicUrl(const QString &path) const;
    /** A link that works for \a expiresInSeconds, for an object the user may read. */
    QCoro::Task<QString> createSignedUrl(QString path, int expiresInSeconds) const;
    /** The paths ("folder/name") of the objects directly in \a folder (not empty) that the user may see. */
    QCoro::Task<QStringList> list(QString folder) const;
    /** Removes the objects at \a paths that the user may remove, files and rows; answers the
     *  paths removed. */
    QCoro::Task<QStringList> remove(QStringList paths) const;

private:
    QPointer<BackendClient> m_client;
    QString m_bucket;
};

/** The storage of a BackendClient. */
class StorageClient
{
public:
    explicit StorageClient(BackendClient *client);
    StorageBucket from(const QString &bucket) const;

private:
    QPointer<BackendClient> m_client;
};
