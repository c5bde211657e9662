/*
 * Declares the BackendTransport whose network operations are QCoro coroutines: a caller awaits a
 * Task and gets JSON, a string, a URL or nothing once the answer is in. authorizeUrl() and
 * publicUrl() return a plain QUrl instead, so they need no co_await. Arguments come by value
 * because a coroutine copies its parameters into its frame, where a reference could dangle after
 * the first suspension. QObject must stay the first base class, as moc requires.
 */
#pragma once

#include "platform/backend/backend_transport.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>

class HttpClient;
class QNetworkAccessManager;

/** The hosted backend over its REST dialects: the auth service (/auth/v1), tables and
 *  procedures (/rest/v1) and storage (/storage/v1), with the anonymous key as apikey and
 *  the session's access token as bearer; requests go through the app's HttpClient. */
class SupabaseHttpTransport : public QObject, public BackendTransport
{
    Q_OBJECT
public:
    /* With a parent, QObject ownership applies and the parent deletes the transport, so nothing
       else may own it as well. */
    SupabaseHttpTransport(QUrl baseUrl, QString anonKey, QNetworkAccessManager *network = nullptr,
                          QObject *parent = nullptr);
    ~SupabaseHttpTransport() override;

    QCoro::Task<QJsonObject> signUp(QString email, QString password, QJsonObject data) override;
    QCoro::Task<QJsonObject> signInWithPassword(QString email, QString password) override;
    QCoro::Task<QJsonObject> signInAnonymously(QJsonObject data) override;
    QCoro::Task<QJsonObject> refreshSession(QString refreshToken) override;
    QCoro::Task<QJsonObject> getUser(QString accessToken) override;
    QCoro::Task<QJsonObject> updateUser(QString accessToken, UserAttributes attributes) override;
    QCoro::Task<void> signOut(QString accessToken, SignOutScope scope) override;
    QCoro::Task<void> resend(QString type, QString email, QString redirectTo) override;
    QCoro::Task<void> recover(QString email, QString redirectTo) override;
    /* The challenge is derived from a verifier that the caller has to keep:
       exchangeCodeForSession() needs that verifier along with the returned code. */
    QUrl authorizeUrl(QString provider, QString redirectTo, QString codeChallenge) override;
    QCoro::Task<QJsonObject> exchangeCodeForSession(QString authCode, QString codeVerifier) override;

    QCoro::Task<QJsonValue> table(TableRequest request, std::optional<QString> accessToken) override;
    QCoro::Task<QJsonValue> rpc(QString name, QJsonObject params, std::optional<QString> accessToken) override;

    QCoro::Task<QString> upload(QString bucket, QString path, QByteArray data, QString contentType,
                                bool upsert, std::optional<QString> accessToken) override;
    QCoro::Task<QJsonArray> list(QString bucket, QString folder, int limit, int offset,
                                 std::optional<QString> accessToken) override;
    QCoro::Task<QJsonArray> remove(QString bucket, QStringList paths, std::optional<QString> accessToken) override;
    QUrl publicUrl(QString bucket, QString path) const override;
    QCoro::Task<QUrl> signedUrl(QString bucket, QString path, int expiresInSeconds,
                                std::optional<QString> accessToken) override;

    /** A table request in the REST dialect's query form (exposed for tests). */
    static QString tableQuery(const TableRequest &request);

private:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    struct Answer
    {
        /* No HTTP status is 0, so an Answer that was never filled in cannot pass for a successful
           one. */
        int status = 0;
        QByteArray body;
    };

    enum class Service { Auth, Rest, Storage };

    QCoro::Task<Answer> send(QByteArray method, QUrl url, QByteArray body, Headers headers,
                             std::optional<QString> accessToken);
    QCoro::Task<QJsonObject> authRequest(QByteArray method, QString path, QString query, QJsonObject body,
                                         std::optional<QString> accessToken);
    QUrl endpoint(const QString &path, const QString &query = {}) const;

    QUrl m_base;
    QString m_anonKey;
    /* Has no initialiser here, so the constructor must set it before a request can use it. */
    HttpClient *m_http;
};
