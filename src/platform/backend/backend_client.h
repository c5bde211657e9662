#pragma once

#include "platform/backend/auth_client.h"
#include "platform/backend/query_builder.h"
#include "platform/backend/storage_client.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <memory>

class BackendError;
class BackendTransport;
class PreferenceStore;
class QNetworkAccessManager;

/** How a BackendClient is set up. */
struct BackendOptions
{
    /** https://<project>.supabase.co (the hosted REST services) or postgresql://... (the
     *  local backend; without a host: the local backend's socket folder, without a user:
     *  the role authenticator, e.g. postgresql:///quillavar). Plain http is
     *  accepted only for a loopback address. */
    QString url;
    /** The project's anonymous key (sent as apikey to the hosted services). */
    QString anonKey;
    /** Keeps the session across runs (key AuthClient::kSessionKey); none: this run only. */
    PreferenceStore *preferences = nullptr;
    /** Renews the session shortly before its access token expires. */
    bool autoRefreshToken = true;
    /** A renewal that failed on the network is tried again after this long, then after twice as
     *  long each time, at most five minutes apart. */
    int renewalRetryMs = 10000;
    /** Local backend only: the folder of the storage buckets (default: beside the socket folder). */
    QString localStorageRoot;
    /** Hosted services only: the network access to use (default: one of the client's own). */
    QNetworkAccessManager *network = nullptr;
};

/** The client of the backend service: authentication, table queries, procedure calls
 *  and file storage, over the hosted REST services or the local PostgreSQL alike. */
class BackendClient : public QObject
{
    Q_OBJECT
public:
    /** Chooses the transport by the URL's scheme; throws BackendError for a URL it
     *  cannot use or a hosted URL without an anonymous key. */
    explicit BackendClient(BackendOptions options, QObject *parent = nullptr);
    ~BackendClient() override;

    /** Restores the session of an earlier run (see AuthClient::restoreSession). */
    QCoro::Task<void> initialize();

    AuthClient *auth() const { return m_auth; }
    QueryBuilder from(const QString &table);
    /** Calls the procedure \a name with named parameters (null stays null); answers an
     *  array of rows for a set, an object for a record, else the value (null for void). */
    QCoro::Task<QJsonValue> rpc(QString name, QJsonObject params = {});
    StorageClient storage();

    QString url() const { return m_url; }
    bool isLocal() const { return m_local; }

    // Used by QueryBuilder and StorageBucket.
    QCoro::Task<QJsonValue> runTable(TableRequest request);
    QCoro::Task<QString> uploadObject(QString bucket, QString path, QByteArray data, FileOptions options);
    QString objectPublicUrl(const QString &bucket, const QString &path) const;
    QCoro::Task<QString> signObjectUrl(QString bucket, QString path, int expiresInSeconds);
    QCoro::Task<QJsonArray> listObjects(QString bucket, QString folder, int limit, int offset);
    QCoro::Task<QJsonArray> removeObjects(QString bucket, QStringList paths);

    /** Removes stored files that no object names, where the client keeps the files (the local
     *  backend): those of \a folder of \a bucket, or all when \a bucket is empty. Never fails: a
     *  failure is logged. */
    QCoro::Task<void> sweepStorage(QString bucket = {}, QString folder = {});

private:
    QCoro::Task<void> sessionCheck(QPointer<BackendClient> self, std::optional<QString> token, BackendError failure);

    QString m_url;
    bool m_local = false;
    std::unique_ptr<BackendTransport> m_transport;
    AuthClient *m_auth = nullptr;
};
