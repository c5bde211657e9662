/*
 * Sends HTTP requests through a QNetworkAccessManager and turns each outcome into an HttpResponse.
 * The verb methods only fill in an HttpRequest; send() merges the query, sets the headers,
 * enforces the time limit and sorts the result. An answer with a 4xx or 5xx status comes back as a
 * status, whereas a transport failure comes back as an HttpNetworkError with status 0. send()
 * itself does not throw for either; callers who want an exception use orThrow().
 */
#include "platform/http/http_client.h"

#include <QCoro/QCoroNetworkReply>
#include <QJsonArray>
#include <QHostAddress>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

Q_LOGGING_CATEGORY(lcHttp, "quillavar.http")

namespace {

HttpNetworkError classify(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
        return HttpNetworkError::None;
    case QNetworkReply::ConnectionRefusedError:
        return HttpNetworkError::ConnectionRefused;
    case QNetworkReply::HostNotFoundError:
        return HttpNetworkError::HostNotFound;
    case QNetworkReply::RemoteHostClosedError:
        return HttpNetworkError::RemoteClosed;
    case QNetworkReply::SslHandshakeFailedError:
        return HttpNetworkError::Ssl;
    case QNetworkReply::TimeoutError:
        return HttpNetworkError::Timeout;
    case QNetworkReply::OperationCanceledError:
        return HttpNetworkError::Cancelled;
    default:
        return HttpNetworkError::Other;
    }
}

// Qt reports 4xx/5xx answers as reply errors too; those are answers, not
// transport failures, and go back to the caller as a status.
bool isHttpStatusError(QNetworkReply::NetworkError error)
{
    // These are Qt's error codes, not HTTP statuses: a 404 arrives as ContentNotFoundError (203)
    // and a 500 as InternalServerError (401).
    const int code = static_cast<int>(error);
    // Qt reports an HTTP 400 answer as ProtocolInvalidOperationError (302): it is
    // an answer like any other 4xx, not a failure of the network.
    return (code >= 201 && code < 300) || (code >= 401 && code < 500)
        || error == QNetworkReply::ProtocolInvalidOperationError;
}

QString errorName(HttpNetworkError error)
{
    switch (error) {
    case HttpNetworkError::None:
        return QStringLiteral("none");
    case HttpNetworkError::Timeout:
        return QStringLiteral("timeout");
    case HttpNetworkError::ConnectionRefused:
        return QStringLiteral("connection refused");
    case HttpNetworkError::HostNotFound:
        return QStringLiteral("host not found");
    case HttpNetworkError::RemoteClosed:
        return QStringLiteral("connection closed");
    case HttpNetworkError::Ssl:
        return QStringLiteral("TLS failure");
    case HttpNetworkError::Cancelled:
        return QStringLiteral("cancelled");
    case HttpNetworkError::Other:
        return QStringLiteral("network failure");
    }
    return {};
}

} // namespace

bool isLoopbackHttpHost(const QString &host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

HttpBody HttpBody::json(const QJsonValue &value)
{
    QByteArray bytes;
    if (value.isObject())
        bytes = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    else if (value.isArray())
        bytes = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    else {
        // A scalar has no document form: write it inside an array and keep the element.
        bytes = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        // Takes off the two brackets: true is written as [true], 6 bytes, and the 4 in the middle
        // are kept.
        bytes = bytes.mid(1, bytes.size() - 2);
    }
    return HttpBody{bytes, QByteArrayLiteral("application/json")};
}

HttpBody HttpBody::raw(QByteArray bytes, QByteArray contentType)
{
    return HttpBody{std::move(bytes), std::move(contentType)};
}

QByteArray HttpResponse::header(QByteArrayView name) const
{
    // The first header with the name wins. A missing header and one with an empty value both give
    // an empty array.
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

std::optional<QJsonValue> HttpResponse::json(QString *parseError) const
{
    // Wrapping in an array lets a bare scalar parse as well as an object or array.
    QByteArray wrapped;
    wrapped.reserve(body.size() + 2);
    wrapped.append('[').append(body).append(']');
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(wrapped, &error);
    // The count catches what the added brackets would let through: the body 1,2 parses as an array
    // of two, and an empty body as an array of none. Neither is a parse error, hence the separate
    // text below.
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1) {
        if (parseError)
            *parseError = error.error != QJsonParseError::NoError ? error.errorString()
                                                                   : QStringLiteral("not a single JSON value");
        return std::nullopt;
    }
    return doc.array().at(0);
}

QString HttpResponse::describe() const
{
    // A time limit of 500 ms, for example, reads "timeout: no answer within 500 ms".
    if (isNetworkError())
        return errorText.isEmpty() ? errorName(error) : errorName(error) + QStringLiteral(": ") + errorText;
    return QStringLiteral("HTTP %1").arg(status);
}

const HttpResponse &HttpResponse::orThrow() const
{
    if (!isSuccess())
        throw HttpError(*this);
    // Returned for chaining. The reference is to this response, so it must not outlive it; the
    // exception carries its own copy.
    return *this;
}

// The base class is initialised before the member, so describe() still sees the full response
// before it is moved from.
HttpError::HttpError(HttpResponse response)
    : std::runtime_error(response.describe().toStdString())
    , m_response(std::move(response))
{
}

HttpClient::HttpClient(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , m_network(network)
{
}

HttpClient::HttpClient(QObject *parent)
    : QObject(parent)
    , m_ownNetwork(true)
{
}

QNetworkAccessManager *HttpClient::network()
{
    // The client's own manager is created on first use and, as its child, deleted with it. Without
    // a manager and without the flag the result is null, which send() reports as an error.
    if (!m_network && m_ownNetwork)
        m_network = new QNetworkAccessManager(this);
    return m_network;
}

QCoro::Task<HttpResponse> HttpClient::get(QUrl url, HttpOptions options)
{
    return send(HttpRequest{"GET", std::move(url), {}, std::move(options)});
}

QCoro::Task<HttpResponse> HttpClient::post(QUrl url, HttpBody body, HttpOptions options)
{
    return send(HttpRequest{"POST", std::move(url), std::move(body), std::move(options)});
}

QCoro::Task<HttpResponse> HttpClient::patch(QUrl url, HttpBody body, HttpOptions options)
{
    return send(HttpRequest{"PATCH", std::move(url), std::move(body), std::move(options)});
}

QCoro::Task<HttpResponse> HttpClient::put(QUrl url, HttpBody body, HttpOptions options)
{
    return send(HttpRequest{"PUT", std::move(url), std::move(body), std::move(options)});
}

// The body is last because a DELETE seldom has one; send() picks the Qt call according to whether
// it is empty.
QCoro::Task<HttpResponse> HttpClient::deleteResource(QUrl url, HttpOptions options, HttpBody body)
{
    return send(HttpRequest{"DELETE", std::move(url), std::move(body), std::move(options)});
}

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request)
{
    HttpResponse response;
    QNetworkAccessManager *const access = network();
    if (!access) {
        response.error = HttpNetworkError::Other;
        response.errorText = QStringLiteral("no network access manager");
        co_return response;
    }

    QUrl url = request.url;
    if (!request.options.query.isEmpty()) {
        // Starts from the query already in the URL, so ?a=1 with the option a=2 becomes ?a=1&a=2.
        // Items are passed on fully encoded because addQueryItem() expects that form; an & inside
        // a value stays %26 and does not split it.
        QUrlQuery merged(url);
        for (const auto &[key, value] : request.options.query.queryItems(QUrl::FullyEncoded))
            merged.addQueryItem(key, value);
        url.setQuery(merged);
    }

    QNetworkRequest networkRequest(url);
    bool hasContentType = false;
    for (const auto &[name, value] : request.options.headers) {
        // setRawHeader() overwrites, so of two options with the same name the later one is sent.
        networkRequest.setRawHeader(name, value);
        if (name.compare("content-type", Qt::CaseInsensitive) == 0)
            hasContentType = true;
    }
    // A content type given among the headers takes precedence over the one that comes with the
    // body.
    if (!hasContentType && !request.body.contentType.isEmpty())
        networkRequest.setRawHeader("Content-Type", request.body.contentType);

    // The comparisons below are case-sensitive, so "get" has to become "GET" first.
    const QByteArray method = request.method.toUpper();
    QNetworkReply *reply = nullptr;
    // The plain get and delete calls used here carry no body, so a request with one goes out as a
    // custom request.
    if (method == "GET" && request.body.bytes.isEmpty())
        reply = access->get(networkRequest);
    else if (method == "DELETE" && request.body.bytes.isEmpty())
        reply = access->deleteResource(networkRequest);
    else
        reply = access->sendCustomRequest(networkRequest, method, request.body.bytes);

    // A limit of zero or less turns the timeout off, since the timer is then never started.
    const std::chrono::milliseconds timeout = request.options.timeout.value_or(m_defaultTimeout);
    bool timedOut = false;
    QTimer timer;
    timer.setSingleShot(true);
    // A coarse timer may fire 5 % early; the limit is part of the behaviour.
    timer.setTimerType(Qt::PreciseTimer);
    if (timeout.count() > 0) {
        // The late answer of an abandoned request is dropped with its reply.
        QObject::connect(&timer, &QTimer::timeout, reply, [reply, &timedOut]() {
            // Set before abort(), which emits finished() and may resume the coroutine below at
            // once. The flag lives in the coroutine frame, so the reference stays valid while
            // send() is suspended.
            timedOut = true;
            reply->abort();
        });
        timer.start(timeout);
    }

    co_await reply;
    timer.stop();

    const QNetworkReply::NetworkError qtError = reply->error();
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Comes first because the abort shows up as OperationCanceledError, which would otherwise be
    // classified as Cancelled. In the next branch a 404 is left alone, but a connection lost after
    // a 200 status line has both a status and a real failure, and counts as RemoteClosed.
    if (timedOut) {
        response.status = 0;
        response.error = HttpNetworkError::Timeout;
        response.errorText = QStringLiteral("no answer within %1 ms").arg(timeout.count());
    } else if (qtError != QNetworkReply::NoError && !(response.status > 0 && isHttpStatusError(qtError))) {
        response.error = classify(qtError);
        response.errorText = reply->errorString();
    }
    if (!response.isNetworkError()) {
        response.headers = reply->rawHeaderPairs();
        response.body = reply->readAll();
    } else {
        // A failure may come after a status was received. Clearing it keeps a partial answer from
        // looking like a success, and its body is not read.
        response.status = 0;
    }
    // Deferred because this code may be running inside the reply's own finished() signal, where
    // deleting it directly would be unsafe.
    reply->deleteLater();

    // The query and user info are left out, as they can carry tokens or passwords.
    qCDebug(lcHttp).noquote() << method << url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo) << "->"
                              << response.describe();
    co_return response;
}
