#include "platform/backend/pg_connection.h"

#include "platform/backend/pq_library.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QLoggingCategory>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <libpq-fe.h>

Q_LOGGING_CATEGORY(lcPg, "quillavar.backend.pg")

namespace {

int statusForSqlState(const QByteArray &state)
{
    if (state == "42501")
        return 403; // insufficient privilege, row-level security
    if (state == "23505" || state == "23503")
        return 409; // unique or foreign key violation
    if (state == "42883" || state == "42P01" || state == "42703")
        return 404; // no such function, table or column
    if (state.startsWith("08"))
        return 503;
    if (state.startsWith("57"))
        return 503;
    return 400;
}

void noticeToLog(void *, const char *message)
{
    qCDebug(lcPg) << "notice:" << QString::fromUtf8(message).trimmed();
}

} // namespace

BackendError backendErrorFromPg(const char *sqlState, const QString &message, const QString &detail,
                                const QString &hint)
{
    const QByteArray state = sqlState ? QByteArray(sqlState) : QByteArray();
    // The local auth and storage functions raise with these two codes and put
    // the hosted service's error code in the hint and its status in the detail.
    if (state == "QAUTH")
        return BackendError(BackendError::Kind::Auth, hint, message, detail.toInt());
    if (state == "QSTOR")
        return BackendError(BackendError::Kind::Storage, hint, message, detail.toInt());
    return BackendError(BackendError::Kind::Database, QString::fromLatin1(state), message,
                        statusForSqlState(state), detail, hint);
}

/** Waits until a batch's results are in. */
struct PgConnection::BatchFinished
{
    std::shared_ptr<Batch> batch;
    bool await_ready() const noexcept { return batch->finished; }
    void await_suspend(std::coroutine_handle<> waiter) const noexcept { batch->waiter = waiter; }
    void await_resume() const noexcept {}
};

PgConnection::PgConnection(QList<QPair<QByteArray, QByteArray>> params, QObject *parent)
    : QObject(parent)
    , m_params(std::move(params))
{
}

PgConnection::~PgConnection()
{
    dropConnection(QStringLiteral("the backend connection was closed"));
}

QCoro::Task<PgConnection::Values> PgConnection::run(QList<Statement> statements, bool *sent)
{
    QPointer<PgConnection> self(this);
    if (sent)
        *sent = false;
    co_await ensureConnected();
    if (!self)
        throw BackendError(BackendError::Kind::Network, QStringLiteral("network"),
                           QStringLiteral("the backend connection was closed"));
    auto batch = std::make_shared<Batch>();
    batch->statements = std::move(statements);
    batch->values.resize(batch->statements.size());
    send(batch);
    // Only the batch is touched after this point: the connection may be gone.
    BatchFinished finished{batch}; // named: GCC 12 mishandles temporaries that span a suspension
    co_await finished;
    if (sent)
        *sent = batch->dispatched;
    if (batch->error)
        throw *batch->error;
    co_return std::move(batch->values);
}

QCoro::Task<void> PgConnection::ensureConnected()
{
    // A connection whose server went away while it was idle may not have been
    // read since: reading now finds the end of it before a request is sent. A
    // server process that ends sends its last words first (an error an idle
    // connection takes as a notice), so the first read may take only those and
    // the second finds the end.
    const auto idleAndGone = [this] {
        return m_pq->consumeInput(m_conn) == 0 || m_pq->consumeInput(m_conn) == 0;
    };
    if (m_state == State::Ready && m_conn && m_pq->status(m_conn) == CONNECTION_OK && m_inFlight.isEmpty()
        && idleAndGone()) {
        dropConnection(QStringLiteral("connection to the backend was lost: ")
                       + QString::fromUtf8(m_pq->errorMessage(m_conn)).trimmed());
    }
    if (m_state == State::Ready && m_conn && m_pq->status(m_conn) == CONNECTION_OK)
        co_return;
    if (m_state == State::Ready)
        dropConnection(QStringLiteral("connection to the backend was lost"));
    if (!m_pq) {
        // libpq and what it brings are opened off the event loop, once per process.
        QPointer<PgConnection> self(this);
        QFuture<const PqLibrary *> loading = QtConcurrent::run(&PqLibrary::get);
        const PqLibrary *pq = co_await loading;
        if (!self)
            throw BackendError(BackendError::Kind::Network, QStringLiteral("network"),
                               QStringLiteral("the backend connection was closed"));
        if (!pq)
            throw BackendError(BackendError::Kind::Network, QStringLiteral("network"),
                               QStringLiteral("connection to the backend failed: libpq cannot be loaded"));
        m_pq = pq;
    }
    if (m_state == State::Disconnected)
        startConnecting();
    QFuture<void> connected = m_connected;
    co_await connected;
}

void PgConnection::startConnecting()
{
    m_connectPromise.emplace();
    m_connectPromise->start();
    m_connected = m_connectPromise->future();

    QList<const char *> keywords;
    QList<const char *> values;
    for (const auto &param : std::as_const(m_params)) {
        keywords.append(param.first.constData());
        values.append(param.second.constData());
    }
    keywords.append(nullptr);
    values.append(nullptr);
    m_conn = m_pq->connectStartParams(keywords.constData(), values.constData(), 1);
    if (!m_conn || m_pq->status(m_conn) == CONNECTION_BAD) {
        const QString reason = m_conn ? QString::fromUtf8(m_pq->errorMessage(m_conn)).trimmed()
                                       : QStringLiteral("out of memory");
        dropConnection(QStringLiteral("connection to the backend failed: ") + reason);
        return;
    }
    m_pq->setNoticeProcessor(m_conn, noticeToLog, nullptr);
    m_state = State::Connecting;
    // libpq asks for a writable socket before the first poll.
    watchSocket(false, true);
}

void PgConnection::pollConnect()
{
    switch (m_pq->connectPoll(m_conn)) {
    case PGRES_POLLING_READING:
        watchSocket(true, false);
        return;
    case PGRES_POLLING_WRITING:
        watchSocket(false, true);
        return;
    case PGRES_POLLING_OK:
        if (m_pq->setnonblocking(m_conn, 1) != 0 || m_pq->enterPipelineMode(m_conn) != 1) {
            dropConnection(QStringLiteral("connection to the backend failed: ")
                           + QString::fromUtf8(m_pq->errorMessage(m_conn)).trimmed());
            return;
        }
        m_state = State::Ready;
        watchSocket(true, false);
        m_connectPromise->finish();
        m_connectPromise.reset();
        return;
    case PGRES_POLLING_FAILED:
    default:
        dropConnection(QStringLiteral("connection to the backend failed: ")
                       + QString::fromUtf8(m_pq->errorMessage(m_conn)).trimmed());
        return;
    }
}

void PgConnection::watchSocket(bool read, bool write)
{
    const int socket = m_pq->socket(m_conn);
    if (socket != m_socket) {
        delete m_readNotifier;
        delete m_writeNotifier;
        m_readNotifier = nullptr;
        m_writeNotifier = nullptr;
        m_socket = socket;
        if (socket >= 0) {
            m_readNotifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
            m_writeNotifier = new QSocketNotifier(socket, QSocketNotifier::Write, this);
            connect(m_readNotifier, &QSocketNotifier::activated, this, &PgConnection::onReadable);
            connect(m_writeNotifier, &QSocketNotifier::activated, this, &PgConnection::onWritable);
        }
    }
    if (m_readNotifier)
        m_readNotifier->setEnabled(read);
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(write);
}

void PgConnection::onReadable()
{
    if (m_state == State::Connecting) {
        pollConnect();
        return;
    }
    if (m_state != State::Ready)
        return;
    if (m_pq->consumeInput(m_conn) == 0) {
        dropConnection(QStringLiteral("connection to the backend was lost: ")
                       + QString::fromUtf8(m_pq->errorMessage(m_conn)).trimmed());
        return;
    }
    processResults();
}

void PgConnection::onWritable()
{
    if (m_state == State::Connecting) {
        pollConnect();
        return;
    }
    if (m_state == State::Ready)
        flush();
}

void PgConnection::flush()
{
    const int result = m_pq->flush(m_conn);
    if (result < 0) {
        dropConnection(QStringLiteral("connection to the backend was lost: ")
                       + QString::fromUtf8(m_pq->errorMessage(m_conn)).trimmed());
        return;
    }
    watchSocket(true, result == 1);
}

namespace {

// Prepared statements kept per connection; texts beyond them are sent as they are.
constexpr qsizetype kMaxPrepared = 256;

BackendError errorOfResult(const PqLibrary *pq, const PGresult *result)
{
    return backendErrorFromPg(pq->resultErrorField(result, PG_DIAG_SQLSTATE),
                              QString::fromUtf8(pq->resultErrorField(result, PG_DIAG_MESSAGE_PRIMARY)),
                              QString::fromUtf8(pq->resultErrorField(result, PG_DIAG_MESSAGE_DETAIL)),
                              QString::fromUtf8(pq->resultErrorField(result, PG_DIAG_MESSAGE_HINT)));
}

} // namespace

bool PgConnection::prepare(const Statement &statement, std::shared_ptr<Prepared> &prepared)
{
    prepared = m_prepared.value(statement.sql);
    if (prepared || m_prepared.size() >= kMaxPrepared)
        return true;
    prepared = std::make_shared<Prepared>();
    prepared->sql = statement.sql;
    prepared->name = "quillavar_" + QByteArray::number(++m_lastPreparedName);
    // In a pipeline segment of its own: a request that fails before it cannot
    // skip it, and its own failure fails only the statements that run it.
    if (m_pq->sendPrepare(m_conn, prepared->name.constData(), prepared->sql.constData(),
                          int(statement.params.size()), nullptr)
            != 1
        || m_pq->pipelineSync(m_conn) != 1) {
        return false;
    }
    m_prepared.insert(prepared->sql, prepared);
    m_inFlight.enqueue(Segment{nullptr, prepared});
    return true;
}

void PgConnection::send(const std::shared_ptr<Batch> &batch)
{
    const auto lost = [this, &batch] {
        batch->error = BackendError(BackendError::Kind::Network, QStringLiteral("network"),
                                    QStringLiteral("connection to the backend was lost: ")
                                        + QString::fromUtf8(m_pq->errorMessage(m_conn)).trimmed());
        finishBatch(batch);
        dropConnection(batch->error->message());
    };
    batch->prepared.resize(batch->statements.size());
    for (qsizetype i = 0; i < batch->statements.size(); ++i) {
        if (batch->statements.at(i).reuse && !prepare(batch->statements.at(i), batch->prepared[i]))
            return lost();
    }
    for (qsizetype i = 0; i < batch->statements.size(); ++i) {
        const Statement &statement = batch->statements.at(i);
        QList<const char *> values;
        values.reserve(statement.params.size());
        for (const auto &param : statement.params)
            values.append(param ? param->constData() : nullptr);
        // Text parameters: the server infers each one's type from where it is used.
        const std::shared_ptr<Prepared> &prepared = batch->prepared.at(i);
        const int sent = prepared
            ? m_pq->sendQueryPrepared(m_conn, prepared->name.constData(), int(values.size()), values.constData(),
                                      nullptr, nullptr, 0)
            : m_pq->sendQueryParams(m_conn, statement.sql.constData(), int(values.size()), nullptr,
                                    values.constData(), nullptr, nullptr, 0);
        if (sent != 1)
            return lost();
    }
    if (m_pq->pipelineSync(m_conn) != 1)
        return lost();
    batch->dispatched = true;
    m_inFlight.enqueue(Segment{batch, nullptr});
    flush();
}

void PgConnection::processResults()
{
    while (m_conn && !m_inFlight.isEmpty()) {
        if (m_pq->isBusy(m_conn))
            return;
        PGresult *result = m_pq->getResult(m_conn);
        Segment &segment = m_inFlight.head();
        if (!result) {
            // The end of one statement's results; a NULL before any result
            // means nothing more has arrived yet.
            if (!segment.gotResult)
                return;
            ++segment.index;
            segment.gotResult = false;
            continue;
        }
        if (m_pq->resultStatus(result) == PGRES_PIPELINE_SYNC) {
            m_pq->clear(result);
            const Segment done = m_inFlight.dequeue();
            if (done.batch)
                finishBatch(done.batch);
            continue;
        }
        segment.gotResult = true;
        handleResult(segment, result);
        m_pq->clear(result);
    }
}

void PgConnection::handleResult(Segment &segment, const PGresult *result)
{
    const ExecStatusType status = m_pq->resultStatus(result);
    if (segment.prepare) {
        if (status == PGRES_COMMAND_OK || segment.prepare->error)
            return;
        segment.prepare->error = errorOfResult(m_pq, result);
        // A later request prepares the text again (a migration may have mended it).
        if (m_prepared.value(segment.prepare->sql) == segment.prepare)
            m_prepared.remove(segment.prepare->sql);
        return;
    }
    Batch &batch = *segment.batch;
    switch (status) {
    case PGRES_TUPLES_OK:
        if (segment.index < batch.values.size() && m_pq->ntuples(result) > 0 && m_pq->nfields(result) > 0
            && !m_pq->getisnull(result, 0, 0)) {
            batch.values[segment.index] = QByteArray(m_pq->getvalue(result, 0, 0), m_pq->getlength(result, 0, 0));
        }
        return;
    case PGRES_COMMAND_OK:
    case PGRES_PIPELINE_ABORTED:
        return;
    case PGRES_FATAL_ERROR:
    default:
        if (batch.error)
            return;
        batch.error = errorOfResult(m_pq, result);
        // A statement whose preparation failed reports why, not that it does not exist.
        if (segment.index < batch.prepared.size()) {
            const std::shared_ptr<Prepared> &prepared = batch.prepared.at(segment.index);
            if (prepared && prepared->error && batch.error->code() == u"26000")
                batch.error = prepared->error;
        }
        return;
    }
}

void PgConnection::finishBatch(const std::shared_ptr<Batch> &batch)
{
    batch->finished = true;
    // Not waiting yet (it failed while it was being sent): run() goes on by itself.
    if (!batch->waiter)
        return;
    // The request goes on from the event loop, never inside the connection's own
    // handlers: it may start the next request or close the connection.
    QTimer::singleShot(0, [batch] { std::exchange(batch->waiter, {}).resume(); });
}

void PgConnection::dropConnection(const QString &reason)
{
    delete m_readNotifier;
    delete m_writeNotifier;
    m_readNotifier = nullptr;
    m_writeNotifier = nullptr;
    m_socket = -1;
    if (m_conn) {
        m_pq->finish(m_conn);
        m_conn = nullptr;
    }
    m_state = State::Disconnected;
    // Prepared statements live and die with their connection.
    m_prepared.clear();
    const BackendError error(BackendError::Kind::Network, QStringLiteral("network"), reason);
    if (m_connectPromise) {
        qCWarning(lcPg) << reason;
        m_connectPromise->setException(std::make_exception_ptr(error));
        m_connectPromise->finish();
        m_connectPromise.reset();
    }
    while (!m_inFlight.isEmpty()) {
        const Segment segment = m_inFlight.dequeue();
        if (!segment.batch)
            continue;
        segment.batch->error = error;
        finishBatch(segment.batch);
    }
}
