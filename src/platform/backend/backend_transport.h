#pragma once

#include "platform/backend/auth_types.h"
#include "platform/backend/table_request.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QJsonValue>
#include <QUrl>
#include <optional>

/** The wire behind BackendClient: the hosted REST services or the local database.
 *  Every operation throws BackendError on failure. The authentication calls answer
 *  with the auth service's JSON (a token response, a user object, or {}). An access
 *  token of nullopt means a request without a session (role anon). */
class BackendTransport
{
public:
    virtual ~BackendTransport() = default;

    virtual QCoro::Task<QJsonObject> signUp(QString email, QString password, QJsonObject data) = 0;
    virtual QCoro::Task<QJsonObject> signInWithPassword(QString email, QString password) = 0;
    virtual QCoro::Task<QJsonObject> signInAnonymously(QJsonObject data) = 0;
    virtual QCoro::Task<QJsonObject> refreshSession(QString refreshToken) = 0;
    virtual QCoro::Task<QJsonObject> getUser(QString accessToken) = 0;
    virtual QCoro::Task<QJsonObject> updateUser(QString accessToken, UserAttributes attributes) = 0;
    virtual QCoro::Task<void> signOut(QString accessToken, SignOutScope scope) = 0;
    virtual QCoro::Task<void> resend(QString type, QString email, QString redirectTo) = 0;
    virtual QCoro::Task<void> recover(QString email, QString redirectTo) = 0;
    /** The provider's authorisation address for a PKCE flow with this challenge. */
    virtual QUrl authorizeUrl(QString provider, QString redirectTo, QString codeChallenge) = 0;
    virtual QCoro::Task<QJsonObject> exchangeCodeForSession(QString authCode, QString codeVerifier) = 0;

    /** Rows (array), one row (object), at most one row (object or null), or null for a
     *  write that returns nothing. */
    virtual QCoro::Task<QJsonValue> table(TableRequest request, std::optional<QString> accessToken) = 0;
    /** The procedure's result: an array for a set, an object for a record, else the value. */
    virtual QCoro::Task<QJsonValue> rpc(QString name, QJsonObject params,
                                        std::optional<QString> accessToken) = 0;

    /** Stores the file; answers with its key ("bucket/path"). */
    virtual QCoro::Task<QString> upload(QString bucket, QString path, QByteArray data,
                                        QString contentType, bool upsert,
                                        std::optional<QString> accessToken) = 0;
    /** What lies directly in \a folder of the bucket ("" for its top), as the storage lists it:
     *  objects with "name" (relative to the folder) and "id"; a sub-folder has a null id. */
    virtual QCoro::Task<QJsonArray> list(QString bucket, QString folder, int limit, int offset,
                                         std::optional<QString> accessToken) = 0;
    /** Removes the objects at \a paths that the caller may remove, files and rows; answers the
     *  removed objects (each with its "name"). */
    virtual QCoro::Task<QJsonArray> remove(QString bucket, QStringList paths,
                                           std::optional<QString> accessToken) = 0;
    /** Removes stored files that no object names, where the files are the client's to keep
     *  (the local backend's storage folder): those of \a folder of \a bucket, or of every bucket
     *  when \a bucket is empty; nothing elsewhere. */
    virtual QCoro::Task<void> sweepStorage(QString bucket, QString folder)
    {
        Q_UNUSED(bucket)
        Q_UNUSED(folder)
        co_return;
    }
    virtual QUrl publicUrl(QString bucket, QString path) const = 0;
    virtual QCoro::Task<QUrl> signedUrl(QString bucket, QString path, int expiresInSeconds,
                                        std::optional<QString> accessToken) = 0;
};
