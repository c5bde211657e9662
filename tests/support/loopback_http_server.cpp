/*
 * Serves prepared answers over HTTP on the loopback interface from inside a Qt event loop. An
 * accepted socket carries its unparsed bytes in a dynamic property; when data arrives, whole
 * requests are cut off the front, recorded, signalled and then answered. A handler wins over the
 * queue, and the queue over the fallback. start() must have succeeded before port() or url() give
 * a usable address, because the system picks the port.
 */
#include "loopback_http_server.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace testing_support {

namespace {

const char *reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Buffered bytes of one connection until a whole request has arrived.
const char *kBufferProperty = "loopbackBuffer";

} // namespace

QByteArray RecordedRequest::header(QByteArrayView name) const
{
    // The first match wins when a header was sent twice; a missing header gives an empty array,
    // just like one sent with an empty value.
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

CannedResponse CannedResponse::json(int status, const QByteArray &body)
{
    CannedResponse r;
    r.status = status;
    r.headers = {{"Content-Type", "application/json"}};
    r.body = body;
    return r;
}

CannedResponse CannedResponse::text(int status, const QByteArray &body)
{
    CannedResponse r;
    r.status = status;
    r.headers = {{"Content-Type", "text/plain; charset=utf-8"}};
    r.body = body;
    return r;
}

LoopbackHttpServer::LoopbackHttpServer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    m_fallback.status = 404;
    connect(m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::onNewConnection);
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

bool LoopbackHttpServer::start()
{
    return m_server->listen(QHostAddress::LocalHost, 0);
}

void LoopbackHttpServer::stop()
{
    // Only listening ends here: connections already accepted stay open, and their delayed answers
    // are still sent.
    m_server->close();
}

quint16 LoopbackHttpServer::port() const
{
    return m_server->serverPort();
}

QUrl LoopbackHttpServer::url(const QString &path) const
{
    // The path goes in last, so an escape such as %20 in it is not taken for a placeholder; a path
    // that is not empty has to bring its own leading slash.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void LoopbackHttpServer::enqueue(CannedResponse response)
{
    m_queue.push_back(std::move(response));
}

void LoopbackHttpServer::setFallback(CannedResponse response)
{
    m_fallback = std::move(response);
}

void LoopbackHttpServer::setHandler(std::function<CannedResponse(const RecordedRequest &)> handler)
{
    m_handler = std::move(handler);
}

void LoopbackHttpServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackHttpServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray buffer = socket->property(kBufferProperty).toByteArray() + socket->readAll();
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            break;
        // Splitting at \n leaves the \r on the lines, which trimmed() removes; value() gives empty
        // text where a part is absent.
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        RecordedRequest request;
        request.method = requestLine.value(0);
        const QUrl target(QString::fromLatin1(requestLine.value(1)));
        request.path = target.path();
        request.query = QUrlQuery(target);
        qsizetype contentLength = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name.compare("content-length", Qt::CaseInsensitive) == 0)
                contentLength = value.toLongLong();
        }
        // The 4 is the length of the blank-line mark: with headerEnd 60 and a content length of 10
        // the request takes 74 bytes. With fewer in the buffer nothing is consumed, and the
        // headers are parsed afresh when more data comes.
        const qsizetype total = headerEnd + 4 + contentLength;
        if (buffer.size() < total)
            break;
        request.body = buffer.mid(headerEnd + 4, contentLength);
        buffer.remove(0, total);
        // Recorded before the signal, so a slot already finds the request in requests().
        m_requests.append(request);
        Q_EMIT requestReceived(request);
        answer(socket, request);
    }
    socket->setProperty(kBufferProperty, buffer);
}

void LoopbackHttpServer::answer(QTcpSocket *socket, const RecordedRequest &request)
{
    CannedResponse response;
    if (m_handler) {
        response = m_handler(request);
    } else if (!m_queue.empty()) {
        response = std::move(m_queue.front());
        m_queue.pop_front();
    } else {
        response = m_fallback;
    }

    // The socket deletes itself after a disconnect, perhaps before a delayed answer is due; the
    // guarded pointer then reads null and nothing is sent.
    QPointer<QTcpSocket> guard(socket);
    auto send = [guard, response]() {
        if (!guard || guard->state() != QAbstractSocket::ConnectedState)
            return;
        if (response.dropConnection) {
            guard->abort();
            return;
        }
        QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
        for (const auto &[name, value] : response.headers)
            out += name + ": " + value + "\r\n";
        out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        // One request per connection keeps the parser and the client's reuse simple.
        out += "Connection: close\r\n\r\n";
        out += response.body;
        guard->write(out);
        // Closes only after the bytes just written have gone out, whereas abort() above discards
        // what is pending and closes at once.
        guard->disconnectFromHost();
    };
    if (response.delayMs > 0)
        QTimer::singleShot(response.delayMs, socket, send);
    else
        send();
}

} // namespace testing_support
