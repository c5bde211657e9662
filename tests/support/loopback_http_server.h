#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <deque>
#include <functional>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace testing_support {

/** One request as the loopback server received it. */
struct RecordedRequest
{
    QByteArray method;
    /** Decoded path, without the query. */
    QString path;
    QUrlQuery query;
    /** Header names as sent; use `header()` for a case-insensitive look-up. */
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(QByteArrayView name) const;
};

/** A canned answer; `delayMs` holds it back, `dropConnection` closes without answering. */
struct CannedResponse
{
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delayMs = 0;
    bool dropConnection = false;

    static CannedResponse json(int status, const QByteArray &body);
    static CannedResponse text(int status, const QByteArray &body);
};

/** A tiny HTTP/1.1 server on 127.0.0.1 for tests: answers from a queue and records every request. */
class LoopbackHttpServer : public QObject
{
    Q_OBJECT
public:
    explicit LoopbackHttpServer(QObject *parent = nullptr);
    ~LoopbackHttpServer() override;

    /** Listens on a free loopback port; false when that fails. */
    bool start();
    void stop();
    quint16 port() const;
    /** "http://127.0.0.1:<port>" followed by \a path. */
    QUrl url(const QString &path = QString()) const;

    /** Answers are used in the order they were queued, one per request. */
    void enqueue(CannedResponse response);
    /** Answers requests for which nothing is queued (default: 404 with an empty body). */
    void setFallback(CannedResponse response);
    /** Computes the answer from the request; takes precedence over the queue when set. */
    void setHandler(std::function<CannedResponse(const RecordedRequest &)> handler);

    const QList<RecordedRequest> &requests() const { return m_requests; }
    int requestCount() const { return static_cast<int>(m_requests.size()); }
    void clearRequests() { m_requests.clear(); }

Q_SIGNALS:
    void requestReceived(const testing_support::RecordedRequest &request);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const RecordedRequest &request);

    QTcpServer *m_server;
    std::deque<CannedResponse> m_queue;
    CannedResponse m_fallback;
    std::function<CannedResponse(const RecordedRequest &)> m_handler;
    QList<RecordedRequest> m_requests;
};

} // namespace testing_support
