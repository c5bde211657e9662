#pragma once

#include "platform/backend/backend_error.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QQueue>
#include <coroutine>
#include <memory>
#include <optional>

struct pg_conn;
struct pg_result;
struct PqLibrary;
class QSocketNotifier;

/** One libpq connection on the Qt event loop: never blocks, pipelines requests, and
 *  runs each request's statements in one transaction of their own. */
class PgConnection : public QObject
{
    Q_OBJECT
public:
    /** One SQL statement and its parameters, all sent as text (nullopt is NULL). */
    struct Statement
    {
        QByteArray sql;
        QList<std::optional<QByteArray>> params;
        /** The text is one the client sends again and again: it is prepared once per
         *  connection (parsed and planned once) and later statements of the same text
         *  run the prepared one. */
        bool reuse = false;
    };
    /** The first column of the first row of each statement (nullopt for NULL or no row). */
    using Values = QList<std::optional<QByteArray>>;

    /** \a params are libpq connection keywords and values ("dbname" may hold a URL). */
    explicit PgConnection(QList<QPair<QByteArray, QByteArray>> params, QObject *parent = nullptr);
    ~PgConnection() override;

    /** Runs \a statements in one transaction (all or nothing) and answers their values.
     *  Throws BackendError: Kind::Network when the database cannot be reached,
     *  Kind::Database (or Auth/Storage, by SQLSTATE) for the first failing statement.
     *  \a sent, when given, tells afterwards whether the request went out whole (false:
     *  the server cannot have run it, e.g. it could not be reached). */
    QCoro::Task<Values> run(QList<Statement> statements, bool *sent = nullptr);

private:
    enum class State { Disconnected, Connecting, Ready };
    /** A statement prepared on the current connection under a name of its own. */
    struct Prepared
    {
        QByteArray sql;
        QByteArray name;
        /** Why the server refused to prepare it; statements that ran it fail with this. */
        std::optional<BackendError> error;
    };
    struct Batch
    {
        QList<Statement> statements;
        /** Per statement, the prepared statement it runs (null: sent with its text). */
        QList<std::shared_ptr<Prepared>> prepared;
        Values values;
        std::optional<BackendError> error;
        bool finished = false;
        /** Handed to the connection whole, with its sync: the server may have run it. */
        bool dispatched = false;
        /** The request waiting for the answer; resumed from the event loop. */
        std::coroutine_handle<> waiter;
    };
    struct BatchFinished;
    /** One pipeline segment (up to a sync) whose results are awaited, in the order sent:
     *  the preparation of a statement or a request's batch. */
    struct Segment
    {
        std::shared_ptr<Batch> batch;
        std::shared_ptr<Prepared> prepare;
        int index = 0;
        bool gotResult = false;
    };

    QCoro::Task<void> ensureConnected();
    void startConnecting();
    void pollConnect();
    void onReadable();
    void onWritable();
    void flush();
    void processResults();
    void send(const std::shared_ptr<Batch> &batch);
    void finishBatch(const std::shared_ptr<Batch> &batch);
    /** Sets \a prepared to the statement prepared for \a statement's text, sending it
     *  for preparation when it is new here (null when the connection keeps no more);
     *  false when the connection failed. */
    bool prepare(const Statement &statement, std::shared_ptr<Prepared> &prepared);
    void handleResult(Segment &segment, const pg_result *result);
    void watchSocket(bool read, bool write);
    void dropConnection(const QString &reason);

    QList<QPair<QByteArray, QByteArray>> m_params;
    /** The loaded libpq; set before the first connection is started. */
    const PqLibrary *m_pq = nullptr;
    pg_conn *m_conn = nullptr;
    State m_state = State::Disconnected;
    int m_socket = -1;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    std::optional<QPromise<void>> m_connectPromise;
    QFuture<void> m_connected;
    QQueue<Segment> m_inFlight;
    /** The statements prepared on the current connection, by their text. */
    QHash<QByteArray, std::shared_ptr<Prepared>> m_prepared;
    quint64 m_lastPreparedName = 0;
};

/** A libpq error turned into the client's error type (the SQLSTATE decides the kind). */
BackendError backendErrorFromPg(const char *sqlState, const QString &message, const QString &detail,
                                const QString &hint);
