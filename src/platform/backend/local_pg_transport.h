#pragma once

#include "platform/backend/backend_transport.h"
#include "platform/backend/pg_connection.h"
#include "platform/backend/pg_sql.h"

#include <QHash>
#include <QObject>

/** The backend on a private PostgreSQL (postgresql:// URLs): every request runs in one
 *  transaction as role authenticated or anon with the verified session's claims, so
 *  row-level security and auth.uid() apply as on the hosted service.
 *
 *  When the server is the application's own (a LocalBackendLauncher of this process
 *  keeps the folder of its socket), a request that finds the server gone has it
 *  started again and runs once more, provided it never reached the server; one that
 *  was cut off while it ran fails (it may have been applied), after the restart. */
class LocalPgTransport : public QObject, public BackendTransport
{
    Q_OBJECT
public:
    /** \a url is a libpq URL; without a host it means the local backend's socket folder,
     *  without a user the application's role "authenticator".
     *  \a storageRoot empty: the "storage" folder beside the socket folder. */
    explicit LocalPgTransport(const QString &url, const QString &storageRoot = {}, QObject *parent = nullptr);
    ~LocalPgTransport() override;

    /** The local backend's folder: $QUILLAVAR_BACKEND_DIR, else quillavar/backend in the
     *  user's data folder (the same place scripts/local-backend uses). */
    static QString defaultBackendDir();
    /** Whether \a url (postgresql://...) names no host, i.e. the local backend in defaultBackendDir(). */
    static bool namesDefaultBackend(const QString &url);

    QString storageRoot() const { return m_storageRoot; }

    QCoro::Task<QJsonObject> signUp(QString email, QString password, QJsonObject data) override;
    QCoro::Task<QJsonObject> signInWithPassword(QString email, QString password) override;
    QCoro::Task<QJsonObject> signInAnonymously(QJsonObject data) override;
    QCoro::Task<QJsonObject> refreshSession(QString refreshToken) override;
    QCoro::Task<QJsonObject> getUser(QString accessToken) override;
    QCoro::Task<QJsonObject> updateUser(QString accessToken, UserAttributes attributes) override;
    QCoro::Task<void> signOut(QString accessToken, SignOutScope scope) override;
    QCoro::Task<void> resend(QString type, QString email, QString redirectTo) override;
    QCoro::Task<void> recover(QString email, QString redirectTo) override;
    QUrl authorizeUrl(QString provider, QString redirectTo, QString codeChallenge) override;
    QCoro::Task<QJsonObject> exchangeCodeForSession(QString authCode, QString codeVerifier) override;

    QCoro::Task<QJsonValue> table(TableRequest request, std::optional<QString> accessToken) override;
    QCoro::Task<QJsonValue> rpc(QString name, QJsonObject params, std::optional<QString> accessToken) override;

    QCoro::Task<QString> upload(QString bucket, QString path, QByteArray data, QString contentType,
                                bool upsert, std::optional<QString> accessToken) override;
    QCoro::Task<QJsonArray> list(QString bucket, QString folder, int limit, int offset,
                                 std::optional<QString> accessToken) override;
    QCoro::Task<QJsonArray> remove(QString bucket, QStringList paths, std::optional<QString> accessToken) override;
    /** Removes the files that no object row names (files being written are left alone). */
    QCoro::Task<void> sweepStorage(QString bucket, QString folder) override;
    QUrl publicUrl(QString bucket, QString path) const override;
    QCoro::Task<QUrl> signedUrl(QString bucket, QString path, int expiresInSeconds,
                                std::optional<QString> accessToken) override;

private:
    /** Runs \a query as the session's role; answers its one value. \a reuse: the query's
     *  text is one that is sent again and again (kept prepared on the connection). */
    QCoro::Task<std::optional<QByteArray>> request(std::optional<QString> accessToken, pgsql::Query query,
                                                   bool reuse = false);
    /** Calls an auth endpoint function and turns its error answers into BackendError. */
    QCoro::Task<QJsonObject> authCall(std::optional<QString> accessToken, pgsql::Query query);
    QCoro::Task<QList<pgsql::ForeignKey>> foreignKeys();
    QCoro::Task<QStringList> primaryKey(QString table);
    QCoro::Task<QList<pgsql::FunctionInfo>> functions(QString name);
    QCoro::Task<QJsonValue> catalog(QByteArray sql, QList<std::optional<QByteArray>> params);
    /** Runs \a statements on the connection; see the class comment for a lost server. */
    QCoro::Task<PgConnection::Values> execute(QList<PgConnection::Statement> statements);
    /** Removes the files of \a folders of \a bucket (all of it when empty) that no row names. */
    QCoro::Task<void> sweepFolders(QString bucket, QStringList folders);
    QString objectPath(const QString &bucket, const QString &path) const;

    PgConnection *m_connection;
    /** The local backend's folder when the socket lies in its "run" folder (else empty). */
    QString m_backendDir;
    QByteArray m_clientId; ///< random, per transport: the "client" of the per-client limits
    QString m_storageRoot;
    std::optional<QList<pgsql::ForeignKey>> m_foreignKeys;
    QHash<QString, QStringList> m_primaryKeys;
    QHash<QString, QList<pgsql::FunctionInfo>> m_functions;
};
