#pragma once

#include "platform/backend/backend_error.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QQueue>
#include <memory>
#include <optional>

struct pg_conn;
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
    };
    /** The first column of the first row of each statement (nullopt for NULL or no row). */
    using Values = QList<std::optional<QByteArray>>;

    /** \a params are libpq connection keywords and values ("dbname" may hold a URL). */
    explicit PgConnection(QList<QPair<QByteArray, QByteArray>> params, QObject *parent = nullptr);
    ~PgConnection() override;

    /** Runs \a statements in one transaction (all or nothing) and answers their values.
     *  Throws BackendError: Kind::Network when the database cannot be reached,
     *  Kind::Database (or Auth/Storage, by SQLSTATE) for the first failing statement. */
    QCoro::Task<Values> run(QList<Statement> statements);

private:
    enum class State { Disconnected, Connecting, Ready };
    struct Batch
    {
        QList<Statement> statements;
        Values values;
        int index = 0;
        bool gotResult = false;
        std::optional<BackendError> error;
        QPromise<Values> promise;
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
    QQueue<std::shared_ptr<Batch>> m_inFlight;
};

/** A libpq error turned into the client's error type (the SQLSTATE decides the kind). */
BackendError backendErrorFromPg(const char *sqlState, const QString &message, const QString &detail,
                                const QString &hint);
