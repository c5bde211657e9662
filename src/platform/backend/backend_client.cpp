/*
 * Gives table queries, procedure calls and file storage one path to the backend, whichever
 * transport the URL selects. An operation made for a user first awaits an access token from the
 * auth client, checks that this client still exists, and then hands its arguments and the token to
 * the transport. Table and procedure calls also report a refused token to the auth client before
 * their error goes on to the caller. The transport is owned here and shared with the auth client,
 * so it must be made first and destroyed last.
 */
#include "platform/backend/backend_client.h"

#include "platform/backend/backend_error.h"
#include "platform/backend/local_pg_transport.h"
#include "platform/backend/supabase_http_transport.h"

#include <QDebug>
#include <QHostAddress>
#include <QPointer>
#include <QUrl>

namespace {

/** Whether the backend refused the request's access token itself (not what the token may do). */
bool tokenRefused(const BackendError &error)
{
    // The local backend names it; the hosted REST service answers 401 with its JWT codes.
    return error.code() == u"bad_jwt" || (error.status() == 401 && error.code().startsWith(u"PGRST3"));
}

bool isLoopback(const QString &host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

BackendClient::BackendClient(BackendOptions options, QObject *parent)
    : QObject(parent)
    , m_url(options.url.trimmed())
{
    // The scheme alone decides the transport; a URL without one has an empty scheme and ends in
    // the last branch, which throws.
    const QString scheme = QUrl(m_url).scheme().toLower();
    if (scheme == u"postgresql" || scheme == u"postgres") {
        m_local = true;
        m_transport = std::make_unique<LocalPgTransport>(m_url, options.localStorageRoot);
    } else if (scheme == u"https" || scheme == u"http") {
        const QUrl url(m_url);
        // Tokens travel in every request: plain http only where nothing leaves the machine.
        if (!url.isValid() || url.host().isEmpty() || (scheme == u"http" && !isLoopback(url.host()))) {
            throw BackendError(BackendError::Kind::Network, QStringLiteral("invalid_url"),
                               QStringLiteral("the backend URL must be https (http only for this machine): ") + m_url);
        }
        if (options.anonKey.isEmpty()) {
            throw BackendError(BackendError::Kind::Network, QStringLiteral("invalid_key"),
                               QStringLiteral("the hosted backend needs its anonymous key"));
        }
        m_transport = std::make_unique<SupabaseHttpTransport>(url, options.anonKey, options.network);
    } else {
        throw BackendError(BackendError::Kind::Network, QStringLiteral("invalid_url"),
                           QStringLiteral("unsupported backend URL: ") + m_url);
    }
    // The auth client gets a bare pointer to the transport, so this must follow the branches
    // above; a constructor that throws there has made no auth client yet.
    m_auth = new AuthClient(m_transport.get(), options.preferences, options.autoRefreshToken, this);
    m_auth->setRenewalRetryDelay(options.renewalRetryMs);
}

// Left to QObject's own clean-up, the child would be deleted only after the member m_transport was
// already gone.
BackendClient::~BackendClient()
{
    // The auth client uses the transport: it goes first.
    delete m_auth;
    m_auth = nullptr;
}

QCoro::Task<void> BackendClient::initialize()
{
    co_await m_auth->restoreSession();
}

QueryBuilder BackendClient::from(const QString &table)
{
    return QueryBuilder(this, table);
}

StorageClient BackendClient::storage()
{
    return StorageClient(this);
}

QCoro::Task<QJsonValue> BackendClient::runTable(TableRequest request)
{
    if (request.table.isEmpty()) {
        throw BackendError(BackendError::Kind::Database, QStringLiteral("42P01"),
                           QStringLiteral("a table name is required"), 404);
    }
    // An update or delete without a filter would touch every row the user may
    // reach; it is refused as the hosted database's safe-update guard does.
    if (request.filters.isEmpty() && request.action == TableRequest::Action::Update) {
        throw BackendError(BackendError::Kind::Database, QStringLiteral("21000"),
                           QStringLiteral("UPDATE requires a WHERE clause"), 400);
    }
    if (request.filters.isEmpty() && request.action == TableRequest::Action::Delete) {
        throw BackendError(BackendError::Kind::Database, QStringLiteral("21000"),
                           QStringLiteral("DELETE requires a WHERE clause"), 400);
    }
    // The client may be destroyed while the token is awaited, for instance during a renewal;
    // m_transport may be touched only once self is known to be set.
    QPointer<BackendClient> self(this);
    const std::optional<QString> token = co_await m_auth->accessToken();
    if (!self)
        throw BackendError::clientClosed();
    // C++ allows no co_await inside a catch handler, so the error is copied out and dealt with
    // after the block.
    std::optional<BackendError> failure;
    try {
        // The await has to stay inside the try for a failure to be caught here. The request is
        // moved away, but the token is kept because sessionCheck needs the very one that was
        // refused.
        co_return co_await m_transport->table(std::move(request), token);
    } catch (const BackendError &error) {
        failure = error;
    }
    co_await sessionCheck(self, token, *failure);
    throw *failure;
}

// Does nothing when the client is gone, when the request carried no token, or when the failure has
// another cause: status 401 with PGRST301 counts as a refused token, 403 with 42501 does not.
QCoro::Task<void> BackendClient::sessionCheck(QPointer<BackendClient> self, std::optional<QString> token,
                                              BackendError failure)
{
    // A session ended elsewhere is found out at once, not at the next renewal: the request's
    // failure reaches its caller after the account change (to no one) has been told.
    if (self && token && tokenRefused(failure))
        co_await m_auth->requestRefused(*token);
}

QCoro::Task<QJsonValue> BackendClient::rpc(QString name, QJsonObject params)
{
    if (name.isEmpty()) {
        throw BackendError(BackendError::Kind::Database, QStringLiteral("PGRST202"),
                           QStringLiteral("a procedure name is required"), 404);
    }
    QPointer<BackendClient> self(this);
    const std::optional<QString> token = co_await m_auth->accessToken();
    if (!self)
        throw BackendError::clientClosed();
    // As in runTable, the failure outlives the catch block so that the session can be checked
    // before it is thrown on.
    std::optional<BackendError> failure;
    try {
        co_return co_await m_transport->rpc(std::move(name), std::move(params), token);
    } catch (const BackendError &error) {
        failure = error;
    }
    co_await sessionCheck(self, token, *failure);
    throw *failure;
}

// The arguments are taken by value because the coroutine still needs them after it has been
// suspended for the token.
QCoro::Task<QString> BackendClient::uploadObject(QString bucket, QString path, QByteArray data, FileOptions options)
{
    QPointer<BackendClient> self(this);
    const std::optional<QString> token = co_await m_auth->accessToken();
    if (!self)
        throw BackendError::clientClosed();
    co_return co_await m_transport->upload(bucket, path, data, options.contentType, options.upsert, token);
}

QString BackendClient::objectPublicUrl(const QString &bucket, const QString &path) const
{
    // Full encoding keeps the address usable as plain text: a space in the path appears as %20.
    return m_transport->publicUrl(bucket, path).toString(QUrl::FullyEncoded);
}

QCoro::Task<QString> BackendClient::signObjectUrl(QString bucket, QString path, int expiresInSeconds)
{
    QPointer<BackendClient> self(this);
    const std::optional<QString> token = co_await m_auth->accessToken();
    if (!self)
        throw BackendError::clientClosed();
    // Nothing after this await touches a member, so self needs no second test.
    const QUrl url = co_await m_transport->signedUrl(bucket, path, expiresInSeconds, token);
    co_return url.toString(QUrl::FullyEncoded);
}

QCoro::Task<QJsonArray> BackendClient::listObjects(QString bucket, QString folder, int limit, int offset)
{
    QPointer<BackendClient> self(this);
    const std::optional<QString> token = co_await m_auth->accessToken();
    if (!self)
        throw BackendError::clientClosed();
    co_return co_await m_transport->list(bucket, folder, limit, offset, token);
}

QCoro::Task<QJsonArray> BackendClient::removeObjects(QString bucket, QStringList paths)
{
    QPointer<BackendClient> self(this);
    const std::optional<QString> token = co_await m_auth->accessToken();
    if (!self)
        throw BackendError::clientClosed();
    co_return co_await m_transport->remove(bucket, paths, token);
}

// Runs without an access token, unlike the other storage calls.
QCoro::Task<void> BackendClient::sweepStorage(QString bucket, QString folder)
{
    try {
        // The client is not used again after this await; the handler below reads only the
        // exception. It catches std::exception, the base of BackendError, so file system or other
        // standard errors are logged as well.
        co_await m_transport->sweepStorage(bucket, folder);
    } catch (const std::exception &e) {
        qDebug().noquote() << "Storage: the files that no object names were not removed:" << QString::fromUtf8(e.what());
    }
}
