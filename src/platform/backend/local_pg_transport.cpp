/*
 * Serves the application's backend calls (sign-in, tables, procedures, stored files) with SQL sent
 * to a local PostgreSQL server and files kept on disk. Public methods build a statement and hand
 * it to request(), which puts the role-setting statement before it; catalog() and sweepFolders()
 * skip that step and go straight to execute(). execute() waits for a backend being prepared, runs
 * the statements on the one shared connection and may restart a stopped server. Answers come back
 * as JSON text, and error bodies become BackendError. Methods that use members after an await
 * check a QPointer first, because the transport may be destroyed meanwhile.
 */
#include "platform/backend/local_pg_transport.h"

#include "platform/backend/auth_wire.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/local_backend_launcher.h"
#include "platform/backend/local_backend_wait.h"
#include "platform/backend/pg_url.h"
#include "platform/backend/pq_library.h"
#include "platform/backend/storage_key.h"

#include <QCoro/QCoroFuture>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QStandardPaths>
#include <QRandomGenerator>
#include <QSet>
#include <QUrlQuery>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>
#include <filesystem>

namespace {

// Verifies the access token, takes over its claims and answers the role the
// request then runs as; see auth.begin_request in backend/local. The second
// parameter names this client for the per-client limits of the endpoints.
const QByteArray kBeginRequest = "SELECT set_config('role', auth.begin_request($1, $2), true)";

// Answers one JSON object per foreign key whose two tables are both in the public schema.
// Unnesting with ordinality keeps the constraint's column order, so entry i of from_columns refers
// to entry i of to_columns. Without coalesce, a schema with no foreign keys would give NULL
// instead of an empty array.
const QByteArray kForeignKeysSql = R"SQL(
        SELECT coalesce(json_agg(json_build_object(
            'name', c.conname, 'from', cl.relname, 'to', fcl.relname,
            'from_columns', (SELECT json_agg(a.attname ORDER BY k.ord)
                             FROM unnest(c.conkey) WITH ORDINALITY AS k(attnum, ord)
                             JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.attnum),
            'to_columns', (SELECT json_agg(a.attname ORDER BY k.ord)
                           FROM unnest(c.confkey) WITH ORDINALITY AS k(attnum, ord)
                           JOIN pg_attribute a ON a.attrelid = c.confrelid AND a.attnum = k.attnum))), '[]')::text
        FROM pg_constraint c
        JOIN pg_class cl ON cl.oid = c.conrelid
        JOIN pg_namespace n ON n.oid = cl.relnamespace
        JOIN pg_class fcl ON fcl.oid = c.confrelid
        JOIN pg_namespace fn ON fn.oid = fcl.relnamespace
        WHERE c.contype = 'f' AND n.nspname = 'public' AND fn.nspname = 'public')SQL";

// The names come in the order of the key, not of the table: a key declared as (b, a) gives
// ["b","a"]. A table without a primary key, or an unknown one, gives [].
const QByteArray kPrimaryKeySql = R"SQL(
        SELECT coalesce(json_agg(a.attname ORDER BY k.ord), '[]')::text
        FROM pg_constraint c
        JOIN pg_class cl ON cl.oid = c.conrelid
        JOIN pg_namespace n ON n.oid = cl.relnamespace
        CROSS JOIN LATERAL unnest(c.conkey) WITH ORDINALITY AS k(attnum, ord)
        JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.attnum
        WHERE c.contype = 'p' AND n.nspname = 'public' AND cl.relname = $1)SQL";

// Answers one object per overload of the name; procedures, aggregates and variadic functions are
// filtered out. PostgreSQL leaves proallargtypes and proargmodes NULL when a function has plain
// input arguments only, so the coalesce calls fall back to the input types and a mode array filled
// with 'i'. The mode filter then drops OUT and TABLE columns, which a caller does not pass.
const QByteArray kFunctionsSql = R"SQL(
        SELECT coalesce(json_agg(json_build_object(
            'schema', n.nspname, 'name', p.proname, 'set', p.proretset,
            'void', p.prorettype = 'void'::regtype, 'defaults', p.pronargdefaults,
            'args', (SELECT coalesce(json_agg(json_build_object('name', a.name, 'type', format_type(a.type, NULL))
                                              ORDER BY a.ord), '[]')
                     FROM unnest(coalesce(p.proallargtypes, p.proargtypes::oid[]),
                                 coalesce(p.proargmodes, array_fill('i'::"char", ARRAY[p.pronargs::int])),
                                 p.proargnames) WITH ORDINALITY AS a(type, mode, name, ord)
                     WHERE a.mode IN ('i', 'b')))), '[]')::text
        FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
        WHERE n.nspname = 'public' AND p.proname = $1 AND p.prokind = 'f' AND p.provariadic = 0)SQL";

QByteArray text(const QString &value)
{
    // As a statement parameter this is a present value even when the string is empty;
    // optionalText() is for values that may be absent.
    return value.toUtf8();
}

std::optional<QByteArray> optionalText(const std::optional<QString> &value)
{
    // Keeps "not given" apart from "given but empty": nullopt stays nullopt, and an empty string
    // becomes an engaged optional holding no bytes.
    if (!value)
        return std::nullopt;
    return value->toUtf8();
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonValue parseJsonValue(const std::optional<QByteArray> &value)
{
    // No value and an empty one both read as JSON null, so callers that go on with toObject() or
    // toArray() get an empty container instead of an exception.
    if (!value || value->isEmpty())
        return QJsonValue::Null;
    // The documents are wrapped so that a bare scalar ("42", "\"x\"") parses too.
    QJsonParseError error{};
    // For example 42 is parsed as [42], and first() below takes the 42 out again.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + *value + "]", &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) {
        throw BackendError(BackendError::Kind::Network, QStringLiteral("network"),
                           QStringLiteral("the backend answered with unreadable JSON: ") + error.errorString());
    }
    return doc.array().first();
}

/** A file written beside its final place, or why it could not be. */
struct WrittenFile
{
    // Empty when the write failed.
    QString tempPath;
    // Empty on success; upload() decides by this field.
    QString error;
};

// Runs on a worker thread: uploads never make the window wait for the disk.
WrittenFile writeTemporaryFile(const QString &target, const QByteArray &data)
{
    // The temporary file lies in the target's own folder, so that the later rename stays within
    // one file system. Its leading dot is what filesIn() recognises a file still being written by.
    WrittenFile result;
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        result.error = QStringLiteral("cannot create the folder of ") + target;
        return result;
    }
    QFile file(QFileInfo(target).absolutePath() + QStringLiteral("/.upload-")
               + QString::number(QRandomGenerator::global()->generate64(), 36));
    // NewOnly refuses a name that already exists. The size comparison catches a short write, and
    // flush() brings out errors, such as a full disk, that buffering would otherwise hide until
    // the file is closed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(data) != data.size() || !file.flush()) {
        // Read before remove(), which closes the file and resets its error.
        result.error = file.errorString();
        file.remove();
        return result;
    }
    result.tempPath = file.fileName();
    return result;
}

/** A temporary upload file younger than this may belong to an upload still running. */
constexpr qint64 kUploadInFlightSeconds = 24 * 60 * 60;

/** The files stored in a bucket's folder: each by its object name, with its path on disk. */
struct StoredFiles
{
    // Relative to the bucket's folder, so they compare directly with the object names the database
    // holds.
    QStringList names;
    // Runs parallel to names: entry i of both lists is the same file, and sweepFolders() relies on
    // that.
    QStringList paths;
};

/** The files of \a folders (object names, "" for the bucket's top) of the bucket at \a bucketDir,
 *  or of the whole bucket when \a folders is empty. Files being written are left out. */
// Runs on a worker thread.
StoredFiles filesIn(const QString &bucketDir, const QStringList &folders)
{
    StoredFiles found;
    const QDir bucket(bucketDir);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto take = [&](const QFileInfo &file) {
        // A dot file changed 1 hour ago (3600 s) is skipped, while one changed 25 hours ago (90000
        // s, over the limit of 86400) is taken. Such a leftover has no row, so a sweep then
        // removes it.
        if (file.fileName().startsWith(u'.') && file.lastModified().toUTC().secsTo(now) < kUploadInFlightSeconds)
            return;
        found.names.append(bucket.relativeFilePath(file.absoluteFilePath()));
        found.paths.append(file.absoluteFilePath());
    };
    // Hidden is needed to see abandoned temporary files at all, since their names start with a
    // dot. Symbolic links are left out, so a link is not mistaken for a stored object.
    const QDir::Filters filter = QDir::Files | QDir::Hidden | QDir::NoSymLinks;
    // An empty list means the whole bucket with its subfolders, whereas a list holding one empty
    // string means just the files at the bucket's top.
    if (folders.isEmpty()) {
        QDirIterator it(bucketDir, filter, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            take(it.fileInfo());
        }
        return found;
    }
    for (const QString &folder : folders) {
        // Named folders are read without their subfolders, and a folder that does not exist simply
        // contributes nothing.
        const QDir dir(folder.isEmpty() ? bucketDir : bucket.absoluteFilePath(folder));
        for (const QFileInfo &file : dir.entryInfoList(filter, QDir::Name))
            take(file);
    }
    return found;
}

/** Removes \a paths, then the folders below \a bucketDir that this left empty. */
// Runs on a worker thread.
void removeFiles(const QString &bucketDir, const QStringList &paths)
{
    const QString top = QDir(bucketDir).absolutePath();
    for (const QString &path : paths) {
        // The result is ignored: a file that is already gone or cannot be deleted does not stop
        // the others.
        QFile::remove(path);
        QDir dir = QFileInfo(path).absoluteDir();
        // The added slash ends the climb at the bucket's own folder and keeps a sibling such as
        // avatars2 from matching avatars. With top /s/b and file /s/b/u/1/x, folder 1 goes, then u
        // if it is empty, and /s/b stays. Hidden entries count as content, so a folder with an
        // upload in progress is kept.
        while (dir.absolutePath().startsWith(top + u'/') && dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            // A folder is removed by name from its parent, hence the name is taken before cdUp()
            // moves dir there. After rmdir() dir already stands on the parent, ready for the next
            // round.
            const QString name = dir.dirName();
            if (!dir.cdUp() || !dir.rmdir(name))
                break;
        }
    }
}

/** The top-level folders of the storage root: the candidates for buckets. */
// Runs on a worker thread.
QStringList folderNamesIn(const QString &root)
{
    return QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
}

/** The storage service's answer to a listing or a removal: the array, or its error thrown. */
QJsonArray storageArray(const QJsonValue &answer)
{
    const QJsonObject error = answer.toObject();
    if (answer.isObject() && error.contains(QStringLiteral("statusCode"))) {
        // The status is read as a string: "404" becomes 404, and a field that is missing or not a
        // numeric string becomes 0.
        throw BackendError(BackendError::Kind::Storage, error.value(QStringLiteral("error")).toString(),
                           error.value(QStringLiteral("message")).toString(),
                           error.value(QStringLiteral("statusCode")).toString().toInt());
    }
    // An answer that is no array, such as null, yields an empty list.
    return answer.toArray();
}

/** An awaited value or the BackendError it failed with. */
struct Outcome
{
    // May be empty after a success too, when the statement gave no value, so error decides whether
    // the call failed.
    std::optional<QByteArray> value;
    // Set only when the awaited task threw a BackendError.
    std::optional<BackendError> error;
};

// Turns a failure into data, so that a caller can check its own lifetime and clean up before
// passing the error on. Exceptions of other types still propagate.
QCoro::Task<Outcome> attempt(QCoro::Task<std::optional<QByteArray>> task)
{
    Outcome outcome;
    try {
        outcome.value = co_await std::move(task);
    } catch (const BackendError &error) {
        outcome.error = error;
    }
    co_return outcome;
}

/** The host and user a connection URL names (empty when it names none). */
QPair<QString, QString> hostAndUserOf(const QString &url)
{
    // A plain postgresql:// URL is read here, so that libpq is not opened
    // before the first connection; anything else is left to libpq's parser.
    if (const std::optional<QPair<QString, QString>> simple = simplePgUrlHostAndUser(url))
        return *simple;
    const PqLibrary *pq = PqLibrary::get();
    if (!pq)
        throw BackendError(BackendError::Kind::Network, QStringLiteral("network"),
                           QStringLiteral("libpq cannot be loaded"));
    // libpq allocates both the message and the option array. Each is released with libpq's own
    // function after its text has been copied into a QString.
    char *error = nullptr;
    PQconninfoOption *options = pq->conninfoParse(url.toUtf8().constData(), &error);
    if (!options) {
        const QString message = error ? QString::fromUtf8(error).trimmed() : QStringLiteral("invalid URL");
        pq->freemem(error);
        throw BackendError(BackendError::Kind::Network, QStringLiteral("invalid_url"),
                           QStringLiteral("invalid backend URL: ") + message);
    }
    QString host;
    QString user;
    // The array ends with an entry whose keyword is null. The parser fills in values just for
    // options the string names and adds no defaults, so a missing host or user really comes out
    // empty here.
    for (PQconninfoOption *option = options; option->keyword; ++option) {
        if (qstrcmp(option->keyword, "host") == 0 && option->val)
            host = QString::fromUtf8(option->val);
        if (qstrcmp(option->keyword, "user") == 0 && option->val)
            user = QString::fromUtf8(option->val);
    }
    pq->conninfoFree(options);
    return {host, user};
}

// Gives the rows the form the request asked for. One row satisfies both single forms; no rows give
// null for MaybeSingle and an error for a strict single; two rows are an error for both.
QJsonValue singleShape(const QJsonArray &rows, TableRequest::Shape shape)
{
    if (shape == TableRequest::Shape::Rows)
        return rows;
    if (rows.size() == 1)
        return rows.first();
    if (rows.isEmpty() && shape == TableRequest::Shape::MaybeSingle)
        return QJsonValue::Null;
    // The code and the 406 status are those PostgREST uses for this case, so callers can handle
    // both backends alike.
    throw BackendError(BackendError::Kind::Database, QStringLiteral("PGRST116"),
                       QStringLiteral("JSON object requested, multiple (or no) rows returned"), 406,
                       QStringLiteral("The result contains %1 rows").arg(rows.size()));
}

} // namespace

// Throws BackendError when the URL cannot be read. The host decides more than the connection: the
// backend folder and the default storage folder are both derived from it.
LocalPgTransport::LocalPgTransport(const QString &url, const QString &storageRoot, QObject *parent)
    : QObject(parent)
{
    auto [host, user] = hostAndUserOf(url);
    // The whole URL travels as dbname, which libpq can expand into its parts. Entries appended
    // later come after it, and libpq keeps the last value of a repeated keyword, so the order of
    // this list matters.
    QList<QPair<QByteArray, QByteArray>> params{qMakePair(QByteArray("dbname"), url.toUtf8())};
    // A host that is an absolute path is, for libpq, the directory of a Unix socket; a URL without
    // a host therefore means the socket in the default backend's run folder.
    if (host.isEmpty()) {
        host = defaultBackendDir() + QStringLiteral("/run");
        params.append(qMakePair(QByteArray("host"), host.toUtf8()));
    }
    // The application's one login; never the system user's name, which could be
    // the database owner's.
    if (user.isEmpty())
        params.append(qMakePair(QByteArray("user"), QByteArray("authenticator")));
    params.append(qMakePair(QByteArray("application_name"), QByteArray("quillavar")));
    params.append(qMakePair(QByteArray("connect_timeout"), QByteArray("10")));
    m_connection = new PgConnection(params, this);
    // Made once per transport as 32 hexadecimal digits and sent with each request(), so all
    // requests of this object count as one client.
    m_clientId = QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    // Only a host whose last part is run marks a backend folder: /data/backend/run gives
    // /data/backend. For a host such as localhost the member stays empty.
    if (QFileInfo(host).fileName() == u"run")
        m_backendDir = QFileInfo(host).absolutePath();
    // An explicit root wins. Otherwise storage lies beside the socket folder: /data/backend/run
    // leads to /data/backend/storage.
    m_storageRoot = !storageRoot.isEmpty()
        ? storageRoot
        : QFileInfo(host).absoluteDir().absoluteFilePath(QStringLiteral("storage"));
}

LocalPgTransport::~LocalPgTransport() = default;

QString LocalPgTransport::defaultBackendDir()
{
    const QByteArray configured = qgetenv("QUILLAVAR_BACKEND_DIR");
    // A variable that is set but empty counts as not set.
    if (!configured.isEmpty())
        return QString::fromLocal8Bit(configured);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/quillavar/backend");
}

// Tells whether a URL leads to the folder of defaultBackendDir(), that is, whether it is a
// PostgreSQL URL without a host. The scheme is checked first, so that a web address does not reach
// libpq's parser.
bool LocalPgTransport::namesDefaultBackend(const QString &url)
{
    const QString scheme = QUrl(url).scheme().toLower();
    if (scheme != u"postgresql" && scheme != u"postgres")
        return false;
    try {
        return hostAndUserOf(url).first.isEmpty();
    } catch (const BackendError &) {
        // An unreadable URL, or a libpq that cannot be loaded, counts as "no" here, while the
        // constructor would throw for the same URL.
        return false;
    }
}

QCoro::Task<std::optional<QByteArray>> LocalPgTransport::request(std::optional<QString> accessToken,
                                                                 pgsql::Query query, bool reuse)
{
    // Both go out together and run as one transaction: the role and claims set by
    // the first end with it, so that no other request ever runs with them.
    QList<PgConnection::Statement> statements{
        {kBeginRequest, {optionalText(accessToken), m_clientId}, true},
        {query.sql, query.params, reuse},
    };
    const PgConnection::Values values = co_await execute(std::move(statements));
    // Value 0 is the role answered by kBeginRequest, value 1 the result of the caller's query.
    // QList::value() gives an empty optional if the second is missing.
    co_return values.value(1);
}

// The common path of the account calls. The auth functions can report a refusal as a JSON body in
// a statement that succeeded, so the body is examined here and turned into an exception; failures
// of the statement itself are already thrown by request().
QCoro::Task<QJsonObject> LocalPgTransport::authCall(std::optional<QString> accessToken, pgsql::Query query)
{
    const std::optional<QByteArray> value = co_await request(std::move(accessToken), std::move(query));
    const QJsonObject answer = parseJsonValue(value).toObject();
    if (isAuthErrorBody(answer))
        throw authErrorFromBody(answer, 0);
    co_return answer;
}

QCoro::Task<QJsonObject> LocalPgTransport::signUp(QString email, QString password, QJsonObject data)
{
    // No access token exists yet. Returning the task without awaiting is sound because the
    // arguments are copied into the query, which authCall() takes by value into its own frame.
    return authCall(std::nullopt, pgsql::Query("SELECT auth.sign_up($1, $2, $3::jsonb)::text",
                                               {text(email), text(password), json(data)}));
}

QCoro::Task<QJsonObject> LocalPgTransport::signInWithPassword(QString email, QString password)
{
    return authCall(std::nullopt, pgsql::Query("SELECT auth.sign_in_with_password($1, $2)::text",
                                               {text(email), text(password)}));
}

QCoro::Task<QJsonObject> LocalPgTransport::signInAnonymously(QJsonObject data)
{
    return authCall(std::nullopt, pgsql::Query("SELECT auth.sign_in_anonymously($1::jsonb)::text", {json(data)}));
}

QCoro::Task<QJsonObject> LocalPgTransport::refreshSession(QString refreshToken)
{
    // The refresh token is the credential here and goes as a parameter; no access token
    // accompanies it.
    return authCall(std::nullopt, pgsql::Query("SELECT auth.refresh_session($1)::text", {text(refreshToken)}));
}

QCoro::Task<QJsonObject> LocalPgTransport::getUser(QString accessToken)
{
    // The statement names no user: who is meant follows from the access token that request() sends
    // ahead of it.
    return authCall(accessToken, pgsql::Query("SELECT auth.get_user()::text"));
}

QCoro::Task<QJsonObject> LocalPgTransport::updateUser(QString accessToken, UserAttributes attributes)
{
    // Attributes the caller did not set go out as absent parameters, which keeps them distinct
    // from attributes set to an empty string or an empty object.
    return authCall(accessToken,
                    pgsql::Query("SELECT auth.update_user($1, $2, $3::jsonb, $4)::text",
                                 {optionalText(attributes.email), optionalText(attributes.password),
                                  attributes.data ? std::optional<QByteArray>(json(*attributes.data))
                                                  : std::nullopt,
                                  optionalText(attributes.currentPassword)}));
}

QCoro::Task<void> LocalPgTransport::signOut(QString accessToken, SignOutScope scope)
{
    pgsql::Query query("SELECT auth.sign_out($1)::text", {text(signOutScopeName(scope))});
    // The answer is dropped, but awaiting it still lets a refusal reach the caller as an
    // exception.
    co_await authCall(accessToken, std::move(query));
}

QCoro::Task<void> LocalPgTransport::resend(QString type, QString email, QString redirectTo)
{
    // An empty redirect address is sent as an absent parameter, not as an empty string; recover()
    // does the same.
    pgsql::Query query("SELECT auth.resend($1, $2, $3)::text",
                       {text(type), text(email),
                        redirectTo.isEmpty() ? std::nullopt : std::optional<QByteArray>(text(redirectTo))});
    co_await authCall(std::nullopt, std::move(query));
}

QCoro::Task<void> LocalPgTransport::recover(QString email, QString redirectTo)
{
    pgsql::Query query("SELECT auth.recover($1, $2)::text",
                       {text(email),
                        redirectTo.isEmpty() ? std::nullopt : std::optional<QByteArray>(text(redirectTo))});
    co_await authCall(std::nullopt, std::move(query));
}

QUrl LocalPgTransport::authorizeUrl(QString, QString, QString)
{
    // No identity provider can be reached from the local backend.
    throw BackendError(BackendError::Kind::Auth, QStringLiteral("validation_failed"),
                       QStringLiteral("Unsupported provider: provider is not enabled"), 400);
}

QCoro::Task<QJsonObject> LocalPgTransport::exchangeCodeForSession(QString, QString)
{
    throw BackendError(BackendError::Kind::Auth, QStringLiteral("flow_state_not_found"),
                       QStringLiteral("invalid flow state, no valid flow state found"), 404);
    // Not reached, yet needed: a co_return makes the function a coroutine, so the exception
    // travels in the task to whoever awaits it instead of leaving the call itself.
    co_return QJsonObject();
}

// Runs one statement without kBeginRequest, so it is executed as the connection's login and not
// under a caller's role. The statement must answer a single JSON text.
QCoro::Task<QJsonValue> LocalPgTransport::catalog(QByteArray sql, QList<std::optional<QByteArray>> params)
{
    QList<PgConnection::Statement> statements;
    statements.append(PgConnection::Statement{std::move(sql), std::move(params)});
    const PgConnection::Values values = co_await execute(std::move(statements));
    co_return parseJsonValue(values.value(0));
}

// Every statement of this class passes through here. It adds two things to a plain run: waiting
// while the backend is still being prepared, and at most one repetition after a lost server has
// been brought back.
QCoro::Task<PgConnection::Values> LocalPgTransport::execute(QList<PgConnection::Statement> statements)
{
    // Each await below can outlast this object, so self is checked before members are used again.
    QPointer<LocalPgTransport> self(this);
    // A backend being created while the learner reads the first screens: the
    // first request that needs it waits for it (the window shows the progress).
    if (LocalBackendWait *wait = LocalBackendWait::instance(); wait->requestsWait(m_backendDir)) {
        const bool ready = co_await wait->untilReady();
        if (!self)
            throw BackendError::clientClosed();
        if (!ready) {
            const auto last = wait->lastResult();
            throw BackendError(BackendError::Kind::Network, QStringLiteral("local_backend_stopped"),
                               QStringLiteral("the learning database could not be prepared"), 503,
                               last ? last->detail : QString());
        }
    }
    // run() consumes the list it is given, so a copy is kept for the possible second attempt.
    const QList<PgConnection::Statement> again = statements;
    // Set through the pointer by run(); it lives in this coroutine's frame and so stays valid
    // across the await.
    bool sent = false;
    // The error is carried out of the handler because C++ does not allow co_await inside a catch
    // block, and the recovery below has to await.
    std::optional<BackendError> failure;
    try {
        PgConnection::Values values = co_await m_connection->run(std::move(statements), &sent);
        co_return values;
    } catch (const BackendError &error) {
        // Errors the database itself reports, such as a refused policy, go straight to the caller:
        // restarting the server would not change them.
        if (error.kind() != BackendError::Kind::Network || !self)
            throw;
        failure = error;
    }
    // Without a launcher in charge of this folder there is nothing to restart, and the original
    // error stands.
    QPointer<LocalBackendLauncher> keeper = LocalBackendLauncher::managing(m_backendDir);
    if (!keeper)
        throw *failure;
    const bool running = co_await keeper->recoverServer();
    if (!self)
        throw BackendError::clientClosed();
    // Worded without "connection" or "network": nothing here is the learner's
    // internet connection.
    if (!running) {
        throw BackendError(BackendError::Kind::Network, QStringLiteral("local_backend_stopped"),
                           QStringLiteral("the learning database stopped and could not be started again"), 503,
                           failure->message());
    }
    // A request cut off while it ran may have been applied: it is not sent twice.
    if (sent)
        throw *failure;
    // A failure of this second attempt goes to the caller unchanged; there is no third.
    PgConnection::Values values = co_await m_connection->run(again);
    co_return values;
}

QCoro::Task<QList<pgsql::ForeignKey>> LocalPgTransport::foreignKeys()
{
    // The optional also remembers an answer of no keys, so an empty result is not asked for again.
    if (m_foreignKeys)
        co_return QList<pgsql::ForeignKey>(*m_foreignKeys); // a copy: QCoro moves from a returned lvalue
    QPointer<LocalPgTransport> self(this);
    const QJsonValue answer = co_await catalog(kForeignKeysSql,
                                               {});
    if (!self)
        throw BackendError::clientClosed();
    QList<pgsql::ForeignKey> keys;
    for (const QJsonValue &value : answer.toArray()) {
        const QJsonObject object = value.toObject();
        pgsql::ForeignKey key;
        key.name = object.value(QStringLiteral("name")).toString();
        key.fromTable = object.value(QStringLiteral("from")).toString();
        key.toTable = object.value(QStringLiteral("to")).toString();
        // Both column lists keep the order of the query, so equal positions form a pair.
        for (const QJsonValue &column : object.value(QStringLiteral("from_columns")).toArray())
            key.fromColumns.append(column.toString());
        for (const QJsonValue &column : object.value(QStringLiteral("to_columns")).toArray())
            key.toColumns.append(column.toString());
        keys.append(key);
    }
    m_foreignKeys = keys;
    co_return keys;
}

QCoro::Task<QStringList> LocalPgTransport::primaryKey(QString table)
{
    if (m_primaryKeys.contains(table))
        co_return m_primaryKeys.value(table);
    QPointer<LocalPgTransport> self(this);
    QList<std::optional<QByteArray>> params{text(table)};
    const QJsonValue answer = co_await catalog(kPrimaryKeySql, std::move(params));
    if (!self)
        throw BackendError::clientClosed();
    QStringList columns;
    for (const QJsonValue &column : answer.toArray())
        columns.append(column.toString());
    // An empty list is remembered as well, unlike in functions().
    m_primaryKeys.insert(table, columns);
    co_return columns;
}

QCoro::Task<QList<pgsql::FunctionInfo>> LocalPgTransport::functions(QString name)
{
    if (m_functions.contains(name))
        co_return m_functions.value(name);
    QPointer<LocalPgTransport> self(this);
    QList<std::optional<QByteArray>> params{text(name)};
    const QJsonValue answer = co_await catalog(kFunctionsSql, std::move(params));
    if (!self)
        throw BackendError::clientClosed();
    QList<pgsql::FunctionInfo> result;
    for (const QJsonValue &value : answer.toArray()) {
        const QJsonObject object = value.toObject();
        pgsql::FunctionInfo function;
        function.schema = object.value(QStringLiteral("schema")).toString();
        function.name = object.value(QStringLiteral("name")).toString();
        function.returnsSet = object.value(QStringLiteral("set")).toBool();
        function.returnsVoid = object.value(QStringLiteral("void")).toBool();
        const QJsonArray args = object.value(QStringLiteral("args")).toArray();
        const int defaults = object.value(QStringLiteral("defaults")).toInt();
        for (qsizetype i = 0; i < args.size(); ++i) {
            const QJsonObject arg = args.at(i).toObject();
            // PostgreSQL's defaults belong to the last input arguments. With 3 arguments and 1
            // default, i >= 2 marks just the third as optional; with 0 defaults the condition is
            // never true.
            function.arguments.append({arg.value(QStringLiteral("name")).toString(),
                                       arg.value(QStringLiteral("type")).toString(), i >= args.size() - defaults});
        }
        result.append(function);
    }
    // An unknown name is not remembered: a migration may add it while we run.
    if (!result.isEmpty())
        m_functions.insert(name, result);
    co_return result;
}

QCoro::Task<QJsonValue> LocalPgTransport::table(TableRequest request, std::optional<QString> accessToken)
{
    QPointer<LocalPgTransport> self(this);
    const QList<pgsql::SelectItem> select = pgsql::parseSelect(request.columns);
    QList<pgsql::ForeignKey> keys;
    // Foreign keys matter only when related tables are embedded in rows that will be answered;
    // other requests are spared the catalog query.
    if (pgsql::hasEmbedding(select) && (request.action == TableRequest::Action::Select || request.returning)) {
        keys = co_await foreignKeys();
        if (!self)
            throw BackendError::clientClosed();
    }
    QStringList primary;
    // An upsert that names no conflict columns falls back to the table's primary key, which has to
    // be known before the SQL is built.
    if (request.action == TableRequest::Action::Upsert && request.onConflict.isEmpty()) {
        primary = co_await primaryKey(request.table);
        if (!self)
            throw BackendError::clientClosed();
    }
    const pgsql::Query query = pgsql::buildTableQuery(request, select, keys, primary);
    // The parameter request hides the method of that name, hence this->.
    const std::optional<QByteArray> value = co_await this->request(std::move(accessToken), query);
    const bool answersRows = request.action == TableRequest::Action::Select || request.returning;
    // A write that was not asked to return rows answers null, and the requested shape is not
    // applied to it.
    if (!answersRows)
        co_return QJsonValue(QJsonValue::Null);
    co_return singleShape(parseJsonValue(value).toArray(), request.shape);
}

QCoro::Task<QJsonValue> LocalPgTransport::rpc(QString name, QJsonObject params, std::optional<QString> accessToken)
{
    QPointer<LocalPgTransport> self(this);
    const QList<pgsql::FunctionInfo> candidates = co_await functions(name);
    if (!self)
        throw BackendError::clientClosed();
    // Overloads share a name, so the names of the given parameters go into the choice as well.
    const pgsql::FunctionInfo function = pgsql::chooseFunction(name, candidates, params.keys());
    const pgsql::Query query = pgsql::buildRpcQuery(function, params);
    // A procedure is called with the same text every time (the values travel as a
    // parameter), so the server parses and plans it once per connection.
    const std::optional<QByteArray> value = co_await request(std::move(accessToken), query, true);
    co_return parseJsonValue(value);
}

QString LocalPgTransport::objectPath(const QString &bucket, const QString &path) const
{
    // Checked before a path is formed from it. upload(), remove(), publicUrl() and signedUrl()
    // take their paths from here and so share this check.
    checkStorageKey(bucket, path);
    return QDir(m_storageRoot).absoluteFilePath(bucket + u'/' + path);
}

// Stores one object in a fixed order: temporary file, row, rename, tidying. A refusal by the
// database thus leaves an existing file untouched, and the answer is the Key the database
// reported.
QCoro::Task<QString> LocalPgTransport::upload(QString bucket, QString path, QByteArray data, QString contentType,
                                              bool upsert, std::optional<QString> accessToken)
{
    const QString target = objectPath(bucket, path);
    QPointer<LocalPgTransport> self(this);

    // The contents go to a temporary file beside the target first; the row is
    // recorded under the caller's role (the bucket's policies decide), and only
    // then does the file take its name.
    QFuture<WrittenFile> writing = QtConcurrent::run(writeTemporaryFile, target, data);
    const WrittenFile written = co_await writing;
    if (!self) {
        // The temporary file has no owner left once the transport is gone, so it is removed here.
        QFile::remove(written.tempPath);
        throw BackendError::clientClosed();
    }
    if (!written.error.isEmpty()) {
        throw BackendError(BackendError::Kind::Storage, QStringLiteral("InternalError"),
                           QStringLiteral("the file could not be stored: ") + written.error, 500);
    }
    const QJsonObject metadata{
        {QStringLiteral("size"), qint64(data.size())},
        {QStringLiteral("mimetype"), contentType},
    };
    pgsql::Query query("SELECT storage.upload_object($1, $2, $3::jsonb, $4::boolean)::text",
                       {text(bucket), text(path), json(metadata), QByteArray(upsert ? "true" : "false")});
    // A refusal must remove the temporary file before it reaches the caller.
    const Outcome outcome = co_await attempt(request(std::move(accessToken), std::move(query)));
    if (!self)
        throw BackendError::clientClosed();
    if (outcome.error) {
        QFile::remove(written.tempPath);
        // 42501 is PostgreSQL's code for insufficient privilege.
        if (outcome.error->code() == u"42501") {
            // The hosted storage answers a refused policy like this.
            throw BackendError(BackendError::Kind::Storage, QStringLiteral("Unauthorized"),
                               QStringLiteral("new row violates row-level security policy"), 403);
        }
        throw *outcome.error;
    }
    const QJsonObject answer = parseJsonValue(outcome.value).toObject();
    // The second way to refuse: the statement succeeded, but its JSON carries a status, and here
    // too the temporary file must go.
    if (answer.contains(QStringLiteral("statusCode"))) {
        QFile::remove(written.tempPath);
        throw BackendError(BackendError::Kind::Storage, answer.value(QStringLiteral("error")).toString(),
                           answer.value(QStringLiteral("message")).toString(),
                           answer.value(QStringLiteral("statusCode")).toString().toInt());
    }
    std::error_code renameError;
    // On POSIX systems the rename replaces an existing target in one step, so a reader sees the
    // old contents or the new, not a part. The error_code overload reports failure without
    // throwing, which leaves room for the cleanup.
    std::filesystem::rename(written.tempPath.toStdString(), target.toStdString(), renameError);
    if (renameError) {
        QFile::remove(written.tempPath);
        throw BackendError(BackendError::Kind::Storage, QStringLiteral("InternalError"),
                           QStringLiteral("the file could not be stored: ")
                               + QString::fromStdString(renameError.message()),
                           500);
    }
    // An object stored here can replace others of its folder (a profile picture does): their
    // rows are gone, and their files go with them now. A failure here leaves them to the next
    // sweep; the upload itself has succeeded.
    try {
        // u1/a.png gives the folder u1, and a.png gives an empty string. The list holds one entry
        // either way; an empty list would make filesIn() go through the whole bucket.
        const qsizetype slash = path.lastIndexOf(u'/');
        const QStringList folder{slash < 0 ? QString() : path.left(slash)};
        co_await sweepFolders(bucket, folder);
    } catch (const BackendError &error) {
        qDebug().noquote() << QStringLiteral("Storage: the folder of %1 was not tidied: %2").arg(path, error.message());
    }
    co_return answer.value(QStringLiteral("Key")).toString();
}

QCoro::Task<QJsonArray> LocalPgTransport::list(QString bucket, QString folder, int limit, int offset,
                                               std::optional<QString> accessToken)
{
    // An empty folder means the bucket's top and is no key by itself, so a placeholder takes its
    // place and the bucket's name is still checked.
    checkStorageKey(bucket, folder.isEmpty() ? QStringLiteral("x") : folder);
    pgsql::Query query("SELECT storage.list_objects($1, $2, $3::integer, $4::integer)::text",
                       {text(bucket), text(folder), QByteArray::number(limit), QByteArray::number(offset)});
    const std::optional<QByteArray> value = co_await request(std::move(accessToken), std::move(query));
    co_return storageArray(parseJsonValue(value));
}

QCoro::Task<QJsonArray> LocalPgTransport::remove(QString bucket, QStringList paths, std::optional<QString> accessToken)
{
    QStringList files;
    // All paths are checked before the first row is touched, so one bad path stops the whole
    // removal. Entry i of files belongs to entry i of paths.
    for (const QString &path : std::as_const(paths))
        files.append(objectPath(bucket, path));
    QPointer<LocalPgTransport> self(this);
    // The rows go under the caller's role (the bucket's policies decide), then the files of the
    // rows that went.
    pgsql::Query query("SELECT storage.remove_objects($1, $2::jsonb)::text",
                       {text(bucket), QJsonDocument(QJsonArray::fromStringList(paths)).toJson(QJsonDocument::Compact)});
    const std::optional<QByteArray> value = co_await request(std::move(accessToken), std::move(query));
    const QJsonArray removed = storageArray(parseJsonValue(value));
    if (!self)
        throw BackendError::clientClosed();
    QStringList gone;
    for (const QJsonValue &object : removed) {
        // The database answers the objects it really removed. If a, b and c were asked for and
        // just c comes back, index 2 picks c's file and the other two stay on disk.
        const qsizetype at = paths.indexOf(object.toObject().value(QStringLiteral("name")).toString());
        if (at >= 0)
            gone.append(files.at(at));
    }
    const QString bucketDir = QDir(m_storageRoot).absoluteFilePath(bucket);
    QFuture<void> removing = QtConcurrent::run(removeFiles, bucketDir, gone);
    co_await removing;
    co_return removed;
}

// Removes files that no row names, in three steps: list the files on a worker thread, ask the
// database which names it knows, delete the rest. It stops quietly if the transport goes away, but
// errors of the query are thrown to the caller.
QCoro::Task<void> LocalPgTransport::sweepFolders(QString bucket, QStringList folders)
{
    QPointer<LocalPgTransport> self(this);
    const QString bucketDir = QDir(m_storageRoot).absoluteFilePath(bucket);
    // The files are looked at before the rows: a file is renamed into place only after its row
    // was committed, so a file seen here whose row is not seen below has none.
    QFuture<StoredFiles> looking = QtConcurrent::run(filesIn, bucketDir, folders);
    const StoredFiles files = co_await looking;
    if (!self || files.names.isEmpty())
        co_return;
    // Asked by the client's own login, outside any request: which names have a row.
    PgConnection::Statement storedNames;
    storedNames.sql = QByteArrayLiteral("SELECT storage.stored_names($1, $2::jsonb)::text");
    storedNames.params.append(text(bucket));
    storedNames.params.append(QJsonDocument(QJsonArray::fromStringList(files.names)).toJson(QJsonDocument::Compact));
    QList<PgConnection::Statement> statements;
    statements.append(storedNames);
    const PgConnection::Values values = co_await execute(statements);
    if (!self)
        co_return;
    const QJsonValue stored = parseJsonValue(values.value(0));
    if (!stored.isArray())
        co_return; // no bucket of that name: not ours to tidy
    QSet<QString> named;
    for (const QJsonValue &name : stored.toArray())
        named.insert(name.toString());
    QStringList unnamed;
    for (qsizetype i = 0; i < files.names.size(); ++i) {
        // An expired temporary file ends up here too, since its dotted name has no row.
        if (!named.contains(files.names.at(i)))
            unnamed.append(files.paths.at(i));
    }
    if (unnamed.isEmpty())
        co_return;
    qDebug().noquote() << QStringLiteral("Storage: %1 file(s) of \"%2\" that no object names removed")
                              .arg(QString::number(unnamed.size()), bucket);
    QFuture<void> removing = QtConcurrent::run(removeFiles, bucketDir, unnamed);
    co_await removing;
}

// With a bucket it tidies a single folder, without its subfolders. Without one it goes through
// every folder name folderNamesIn() finds, and sweepFolders() leaves alone those the database does
// not know as buckets.
QCoro::Task<void> LocalPgTransport::sweepStorage(QString bucket, QString folder)
{
    if (!bucket.isEmpty()) {
        checkStorageKey(bucket, folder.isEmpty() ? QStringLiteral("x") : folder);
        // One entry even when the folder is empty, which limits the sweep to the files at the
        // bucket's top.
        const QStringList folders{folder};
        co_await sweepFolders(bucket, folders);
        co_return;
    }
    QPointer<LocalPgTransport> self(this);
    QFuture<QStringList> listing = QtConcurrent::run(folderNamesIn, m_storageRoot);
    const QStringList buckets = co_await listing;
    // Left empty on purpose: filesIn() then descends into all subfolders.
    const QStringList wholeBucket;
    for (const QString &name : buckets) {
        // Checked on each round, because the sweep before it may have outlasted the transport.
        if (!self)
            co_return;
        co_await sweepFolders(name, wholeBucket);
    }
}

QUrl LocalPgTransport::publicUrl(QString bucket, QString path) const
{
    // No request is made, so the URL says nothing about whether the file or its row exists.
    return QUrl::fromLocalFile(objectPath(bucket, path));
}

QCoro::Task<QUrl> LocalPgTransport::signedUrl(QString bucket, QString path, int expiresInSeconds,
                                              std::optional<QString> accessToken)
{
    // Built before the request: a bad key fails without a query, and no member is needed after the
    // await, so no lifetime check follows.
    QUrl url = QUrl::fromLocalFile(objectPath(bucket, path));
    pgsql::Query query("SELECT storage.sign_object($1, $2, $3)::text",
                       {text(bucket), text(path), QByteArray::number(expiresInSeconds)});
    const std::optional<QByteArray> value = co_await request(std::move(accessToken), std::move(query));
    const QJsonObject answer = parseJsonValue(value).toObject();
    if (answer.contains(QStringLiteral("statusCode"))) {
        throw BackendError(BackendError::Kind::Storage, answer.value(QStringLiteral("error")).toString(),
                           answer.value(QStringLiteral("message")).toString(),
                           answer.value(QStringLiteral("statusCode")).toString().toInt());
    }
    // The link's expiry travels in its query; the media layer checks it.
    QUrlQuery expiry;
    // The expiry is the one the database answered, not computed here; toInteger() reads it as a
    // 64-bit number and gives 0 if the field is missing.
    expiry.addQueryItem(QStringLiteral("expires"), QString::number(answer.value(QStringLiteral("expires_at")).toInteger()));
    url.setQuery(expiry);
    co_return url;
}
