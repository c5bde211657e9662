#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <chrono>
#include <optional>
#include <stdexcept>

#include <QNetworkAccessManager>

/** Header list of a request or response; names keep their case, look-ups ignore it. */
using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

/** Why a request got no HTTP answer. `None` means the server answered (with any status). */
enum class HttpNetworkError {
    None,
    Timeout, ///< the per-request time-out ran out; the request was abandoned
    ConnectionRefused,
    HostNotFound,
    RemoteClosed, ///< the server closed the connection before a full answer
    Ssl,
    Cancelled,
    Other,
};

/** The body of a request: bytes plus the content type they are sent with. */
struct HttpBody
{
    QByteArray bytes;
    QByteArray contentType;

    /** An object or array as a document, any other value as its JSON literal. */
    static HttpBody json(const QJsonValue &value);
    static HttpBody raw(QByteArray bytes, QByteArray contentType = "application/octet-stream");
    bool isEmpty() const { return bytes.isEmpty() && contentType.isEmpty(); }
};

/** Everything a request carries besides its method, URL and body. */
struct HttpOptions
{
    HttpHeaders headers;
    /** Added to the URL's own query. */
    QUrlQuery query;
    /** How long the whole request may take; unset: the client's default, zero: no limit. */
    std::optional<std::chrono::milliseconds> timeout;
};

/** One request for `HttpClient::send`. */
struct HttpRequest
{
    QByteArray method = "GET";
    QUrl url;
    HttpBody body;
    HttpOptions options;
};

/** The outcome of a request: the server's answer, or why there was none. */
struct HttpResponse
{
    /** HTTP status; 0 when there was no answer. */
    int status = 0;
    HttpHeaders headers;
    QByteArray body;
    HttpNetworkError error = HttpNetworkError::None;
    /** Readable detail of `error`; empty when the server answered. */
    QString errorText;

    bool isNetworkError() const { return error != HttpNetworkError::None; }
    /** The server answered with a 2xx status. */
    bool isSuccess() const { return !isNetworkError() && status >= 200 && status < 300; }
    /** The value of header \a name (first one, case-insensitive), or an empty array. */
    QByteArray header(QByteArrayView name) const;
    QString text() const { return QString::fromUtf8(body); }
    /** The body as JSON (any value, also a bare number or string); none when it does not parse. */
    std::optional<QJsonValue> json(QString *parseError = nullptr) const;
    /** One line for logs: the network error, or the status. */
    QString describe() const;
    /** Returns this response when it is a success; throws `HttpError` otherwise. */
    const HttpResponse &orThrow() const;
};

/** A failed request, for callers that prefer exceptions; carries the whole response. */
class HttpError : public std::runtime_error
{
public:
    explicit HttpError(HttpResponse response);
    const HttpResponse &response() const { return m_response; }

private:
    HttpResponse m_response;
};

/** Whether \a host is a loopback name or address, the only hosts plain http may reach with a secret. */
bool isLoopbackHttpHost(const QString &host);

/** Sends HTTP requests through an injected QNetworkAccessManager and reports failures as values. */
class HttpClient : public QObject
{
    Q_OBJECT
public:
    /** \a network must outlive every request sent through this client. */
    explicit HttpClient(QNetworkAccessManager *network, QObject *parent = nullptr);
    /** A client with a network access of its own, made when it is first needed: a program that
     *  may never go to the network does not pay for it at start. */
    explicit HttpClient(QObject *parent = nullptr);

    /** The network access requests go through (made now if the client makes its own). */
    QNetworkAccessManager *network();

    /** Time-out of requests that set none (30 s unless changed; zero: no limit). */
    std::chrono::milliseconds defaultTimeout() const { return m_defaultTimeout; }
    void setDefaultTimeout(std::chrono::milliseconds timeout) { m_defaultTimeout = timeout; }

    /** Sends \a request; never throws for transport or HTTP failures. */
    QCoro::Task<HttpResponse> send(HttpRequest request);

    QCoro::Task<HttpResponse> get(QUrl url, HttpOptions options = {});
    QCoro::Task<HttpResponse> post(QUrl url, HttpBody body, HttpOptions options = {});
    QCoro::Task<HttpResponse> patch(QUrl url, HttpBody body, HttpOptions options = {});
    QCoro::Task<HttpResponse> put(QUrl url, HttpBody body, HttpOptions options = {});
    QCoro::Task<HttpResponse> deleteResource(QUrl url, HttpOptions options = {}, HttpBody body = {});

private:
    QPointer<QNetworkAccessManager> m_network;
    /** Made with no network access: it makes its own on first use. */
    bool m_ownNetwork = false;
    std::chrono::milliseconds m_defaultTimeout{30000};
};
