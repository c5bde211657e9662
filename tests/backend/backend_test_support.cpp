/*
 * Gives the backend tests a way to the throw-away database beside the client under test, together
 * with helpers that build clients, accounts and whole databases. The addresses come from the
 * environment, and the SQL fixtures pass through run(), which borrows a pooled connection, sends
 * the text in one go and hands the connection back reset. A failing statement is recorded as a
 * gtest failure instead of being thrown, so the caller goes on with whatever rows it got.
 * OwnDatabaseTest builds on the same path for a database that is created and migrated before a
 * suite and dropped after it.
 */
#include "backend_test_support.h"

#include <QFile>

#include "support/test_support.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>
#include <libpq-fe.h>

namespace backend_test {

QString databaseUrl()
{
    return qEnvironmentVariable("QUILLAVAR_TEST_DB_URL");
}

QString adminUrl()
{
    return qEnvironmentVariable("QUILLAVAR_TEST_DB_ADMIN_URL");
}

QString storageRoot()
{
    return qEnvironmentVariable("QUILLAVAR_TEST_STORAGE_ROOT");
}

namespace {

/** One connection per URL for the program's fixtures: a new connection costs the server
 *  far more than a statement. Each use ends with the session as a new one would find it. */
class FixtureConnections
{
public:
    // The one instance is a static local of run(), so this happens at program exit. It closes the
    // connections lying in the pool; one that is taken out belongs to its taker until give().
    ~FixtureConnections()
    {
        for (PGconn *conn : std::as_const(m_connections))
            PQfinish(conn);
    }

    // Removes the connection from the pool, so a nested use of the same URL gets a second one
    // instead of sharing a session. A stale connection is replaced silently; an unreachable server
    // is recorded as a failure and answered with nullptr.
    PGconn *take(const QString &url)
    {
        PGconn *conn = m_connections.take(url);
        // A connection the server ended meanwhile (a database dropped with force, a
        // restart) shows it once the pending input is read.
        if (conn && (!PQconsumeInput(conn) || PQstatus(conn) != CONNECTION_OK
                     || PQtransactionStatus(conn) != PQTRANS_IDLE)) {
            PQfinish(conn);
            conn = nullptr;
        }
        if (!conn) {
            // PQconnectdb returns an object for a failed attempt too. Its message lives in that
            // object, so it is read before PQfinish frees it.
            conn = PQconnectdb(url.toUtf8().constData());
            if (PQstatus(conn) != CONNECTION_OK) {
                ADD_FAILURE() << "cannot reach the test database: " << PQerrorMessage(conn);
                PQfinish(conn);
                return nullptr;
            }
            // Notices, such as the one for "create table if not exists" on a table that exists,
            // would otherwise go to stderr.
            PQsetNoticeProcessor(conn, [](void *, const char *) {}, nullptr);
        }
        return conn;
    }

    /** Keeps \a conn for the next fixture on \a url once nothing of this one is left
     *  (an open transaction, settings, roles, advisory locks, temporary tables). */
    void give(const QString &url, PGconn *conn)
    {
        // "discard all" is refused inside a transaction block, so a transaction left open or
        // aborted by the fixture is rolled back first.
        if (PQstatus(conn) == CONNECTION_OK && PQtransactionStatus(conn) != PQTRANS_IDLE)
            PQclear(PQexec(conn, "rollback"));
        PGresult *reset = PQexec(conn, "discard all");
        const bool clean = PQresultStatus(reset) == PGRES_COMMAND_OK && PQtransactionStatus(conn) == PQTRANS_IDLE;
        PQclear(reset);
        // A broken connection ends here as well, since its reset does not report success. It is
        // closed, and the next take() opens a new one.
        if (!clean) {
            PQfinish(conn);
            return;
        }
        // A nested use of this URL may have given back its own connection meanwhile. Inserting
        // over that pointer would leak it.
        if (PGconn *old = m_connections.value(url))
            PQfinish(old);
        m_connections.insert(url, conn);
    }

private:
    QHash<QString, PGconn *> m_connections;
};

// Values arrive in text form, so a boolean reads "t" or "f" and a count "4"; NULL becomes a null
// string. The result is empty when there is no connection.
QList<QStringList> run(const QString &sql, const QString &url)
{
    static FixtureConnections connections;
    // Resolved before the pool is asked, so an empty url and the owner's URL written out share one
    // connection.
    const QString target = url.isEmpty() ? adminUrl() : url;
    PGconn *conn = connections.take(target);
    if (!conn)
        return {};
    // Several statements may come at once: the rows are those of the last one
    // that answered rows.
    QList<QStringList> rows;
    if (!PQsendQuery(conn, sql.toUtf8().constData()))
        ADD_FAILURE() << "fixture SQL not sent: " << PQerrorMessage(conn);
    // The results must be read until there are none left, after an error too, or the connection
    // would not be idle when it is given back.
    while (PGresult *result = PQgetResult(conn)) {
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_TUPLES_OK) {
            // For "begin; update ...; select ...; rollback" only the select answers with rows; the
            // other three report PGRES_COMMAND_OK and leave its rows in place.
            rows.clear();
            for (int row = 0; row < PQntuples(result); ++row) {
                QStringList values;
                for (int column = 0; column < PQnfields(result); ++column)
                    values.append(PQgetisnull(result, row, column) ? QString() : QString::fromUtf8(PQgetvalue(result, row, column)));
                rows.append(values);
            }
        } else if (status != PGRES_COMMAND_OK) {
            ADD_FAILURE() << "fixture SQL failed: " << PQresultErrorMessage(result) << "\n" << sql.toStdString();
        }
        PQclear(result);
    }
    connections.give(target, conn);
    return rows;
}

} // namespace

void adminExec(const QString &sql)
{
    run(sql, {});
}

QString adminValue(const QString &sql)
{
    const QList<QStringList> rows = run(sql, {});
    return rows.isEmpty() || rows.first().isEmpty() ? QString() : rows.first().first();
}

QList<QStringList> adminRows(const QString &sql, const QString &url)
{
    return run(sql, url);
}

QString fillEveryAccountTable(const QString &account, const QString &student)
{
    QFile fixture(testing_support::sourceDir() + QStringLiteral("/tests/backend/every_account_table.sql"));
    if (!fixture.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << fixture.fileName().toStdString();
        return {};
    }
    // The settings and the script go out in one query because give() wipes session settings. The
    // false makes them last for the session and not just for a transaction. The ids are filled in
    // before the script is appended, so a percent sign in the script is left alone.
    run(QStringLiteral("select set_config('fixture.account', '%1', false), set_config('fixture.student', '%2', false);\n")
            .arg(account, student)
            + QString::fromUtf8(fixture.readAll()),
        {});
    return adminValue(QStringLiteral("select id from kurs where lehrer_id = '%1' and name = 'Fixture course'").arg(account));
}

namespace {
// The tables tests make for themselves in the shared database (named *_test_*, such as the notes
// tables of the account tests) are no tables of the app's: a full run has them, a single test not.
const QString kAccountColumnsSql = QStringLiteral(
    "select distinct n.nspname || '.' || r.relname || '.' || a.attname as spalte, c.conrelid, a.attname"
    " from pg_constraint c join pg_class r on r.oid = c.conrelid join pg_namespace n on n.oid = r.relnamespace"
    " join pg_attribute a on a.attrelid = c.conrelid and a.attnum = any (c.conkey)"
    " where c.contype = 'f' and c.confrelid in ('auth.users'::regclass, 'public.kullanicilar'::regclass)"
    " and r.relname not like '%\\_test\\_%'");
}

QStringList accountColumns()
{
    QStringList columns;
    // The catalogue query follows foreign keys, so a new table with a key to an account shows up
    // without a change here. A key over several columns yields one entry for each.
    for (const QStringList &row : run(QStringLiteral("select spalte from (%1) s order by 1").arg(kAccountColumnsSql), {}))
        columns.append(row.value(0));
    return columns;
}

QStringList accountColumnsNaming(const QString &id)
{
    QStringList columns;
    // query_to_xml runs a count built by format() for each column, and xpath takes the number out
    // of the resulting row element. Both arguments are filled in by one arg() call, so percent
    // signs inside the inserted query are not taken for markers.
    const QString sql = QStringLiteral(
        "select spalte from (%1) s where (xpath('/row/n/text()', query_to_xml(format('select count(*) as n from %s where %I = %L',"
        " s.conrelid::regclass, s.attname, '%2'), false, true, '')))[1]::text::int > 0 order by 1").arg(kAccountColumnsSql, id);
    for (const QStringList &row : run(sql, {}))
        columns.append(row.value(0));
    return columns;
}

void recordAnswers(const QString &userId, int count)
{
    // The daily count adds up: calls with 3 and then 5 leave 8. Homework is opened before the
    // update so that the update can reach the new rows too; the count there stops at 10000, so
    // 9998 plus 5 gives 10000.
    run(QStringLiteral("insert into user_daily_activity as d (user_id, tarih, kelime_tur, calisma_sayi) "
                       "values ('%1', current_date, 'test', %2) on conflict (user_id, tarih, kelime_tur) "
                       "do update set calisma_sayi = d.calisma_sayi + excluded.calisma_sayi;"
                       // The learner opened every active homework of their courses and gave these
                       // answers in each.
                       "insert into hausaufgabe_abgabe (hausaufgabe_id, schueler_id) "
                       "select h.id, e.schueler_id from hausaufgabe h join kurs_enrollment e on e.kurs_id = h.kurs_id "
                       "where e.schueler_id = '%1' and e.is_active and h.is_active on conflict do nothing;"
                       "update hausaufgabe_abgabe set kayitli_cevap = least(kayitli_cevap + %2, 10000) "
                       "where schueler_id = '%1' and status = 'offen'")
            .arg(userId)
            .arg(count),
        {});
}

QString accountRowsDigest(const QString &id)
{
    // The rows are sorted by their text before hashing, so the digest does not depend on their
    // physical order. The result reads "column=hash column=hash", sorted by column, and two
    // digests can be compared as plain strings.
    return adminValue(QStringLiteral(
        "select string_agg(s.spalte || '=' || (xpath('/row/h/text()', query_to_xml(format("
        "'select md5(coalesce(string_agg(x::text, ''|'' order by x::text), '''')) as h from %s x where %I = %L',"
        " s.conrelid::regclass, s.attname, '%2'), false, true, '')))[1]::text, ' ' order by s.spalte) from (%1) s")
                          .arg(kAccountColumnsSql, id));
}

SignedUpMember signedUpMember(const QString &tag, const QString &password)
{
    SignedUpMember m{localClient(), {}};
    testing_support::await(m.client->initialize());
    testing_support::await(m.client->auth()->signUp(uniqueEmail(tag), password));
    // Relies on the local backend opening a session at sign-up. A refused sign-up throws from the
    // line above, so no half-made member is returned.
    m.id = m.client->auth()->currentUser()->id;
    return m;
}

void ownerUpsert(const QString &table, const QJsonArray &rows, const QString &conflict)
{
    // The column list comes from the first object; without one the statement would have no
    // columns.
    if (rows.isEmpty())
        return;
    // Doubles inner quotes as SQL identifiers need it: a"b becomes "a""b".
    const auto quoted = [](const QString &name) { return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); };
    QStringList columns;
    QStringList updates;
    for (const QString &key : rows.first().toObject().keys()) {
        columns.append(quoted(key));
        updates.append(quoted(key) + QStringLiteral(" = excluded.") + quoted(key));
    }
    const QString json = QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
    // Rows with the keys id and n and the conflict "id" give: insert into t ("id", "n") select
    // "id", "n" ... on conflict (id) do update set "id" = excluded."id", "n" = excluded."n". The
    // dollar quotes let the JSON contain single quotes.
    adminExec(QStringLiteral("insert into %1 (%2) select %2 from jsonb_populate_recordset(null::%1, "
                             "$fixture$%3$fixture$::jsonb) on conflict (%4) do update set %5")
                  .arg(table, columns.join(QStringLiteral(", ")), json, conflict, updates.join(QStringLiteral(", "))));
}

QString adminUrlOf(const QString &database)
{
    // postgresql://user@/<database>?host=...: only the path changes.
    QString url = adminUrl();
    static const QRegularExpression path(QStringLiteral("^([a-z]+://[^/]*/)[^?]*"));
    return url.replace(path, QStringLiteral("\\1") + database);
}

QString uniqueEmail(const QString &tag)
{
    // The tag keeps its case, so a test can pass capitals to see an address lowered. The suffix is
    // twelve random hex digits.
    return QStringLiteral("%1-%2@example.com").arg(tag, QUuid::createUuid().toString(QUuid::Id128).left(12));
}

std::unique_ptr<BackendClient> localClient(PreferenceStore *preferences)
{
    // The client comes back uninitialised; the caller awaits initialize() before using it.
    BackendOptions options;
    options.url = databaseUrl();
    options.anonKey = QStringLiteral("local");
    options.preferences = preferences;
    options.localStorageRoot = storageRoot();
    return std::make_unique<BackendClient>(options);
}

QString migratedDatabase(const QString &prefix, std::string *error)
{
    const QString name = prefix + QUuid::createUuid().toString(QUuid::Id128).left(12);
    // Sent alone, as "create database" cannot run inside a transaction. The name is not quoted, so
    // PostgreSQL lowers it; a prefix with capitals would no longer match the name in the URL.
    adminExec(QStringLiteral("create database %1").arg(name));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for the child process only; this program's own environment stays as it is.
    environment.insert(QStringLiteral("DATABASE_URL"), adminUrlOf(name));
    QProcess migrate;
    migrate.setProcessEnvironment(environment);
    migrate.start(testing_support::sourceDir() + QStringLiteral("/backend/migrate"), {QStringLiteral("--local")});
    // False after three minutes or when the runner could not be started. On success the error
    // string is not touched, so callers pass in an empty one.
    if (!migrate.waitForFinished(180000) || migrate.exitCode() != 0) {
        if (error)
            *error = "backend/migrate --local failed: " + migrate.readAllStandardError().toStdString();
    }
    return name;
}

std::unique_ptr<BackendClient> localClientOf(const QString &database)
{
    // The application's role, host and parameters stay; only the database changes. No preferences
    // are given here.
    QUrl url(databaseUrl());
    url.setPath(QLatin1Char('/') + database);
    BackendOptions options;
    options.url = url.toString(QUrl::FullyEncoded);
    options.anonKey = QStringLiteral("local");
    options.localStorageRoot = storageRoot();
    return std::make_unique<BackendClient>(options);
}

void OwnDatabaseTest::SetUpTestSuite()
{
    // Without a test database nothing is created, and SetUp() then skips each test.
    if (!databaseUrl().isEmpty())
        s_database = migratedDatabase(QStringLiteral("own_"), &s_error);
}

void OwnDatabaseTest::TearDownTestSuite()
{
    // Force ends sessions still open there, among them the pooled fixture connection to this
    // database.
    if (!s_database.isEmpty())
        adminExec(QStringLiteral("drop database if exists %1 with (force)").arg(s_database));
    // The members are shared by the suites of the program, so the next one must not find this name
    // or error.
    s_database.clear();
    s_error.clear();
}

void OwnDatabaseTest::SetUp()
{
    // The macro returns from SetUp() when it skips, so the check below runs only with a database.
    REQUIRE_TEST_DATABASE();
    ASSERT_TRUE(s_error.empty()) << "the migrations failed: " << s_error;
}

QList<QStringList> OwnDatabaseTest::sql(const QString &statements)
{
    return adminRows(statements, adminUrlOf(s_database));
}

QString OwnDatabaseTest::value(const QString &statement)
{
    const QList<QStringList> rows = sql(statement);
    return rows.isEmpty() || rows.first().isEmpty() ? QString() : rows.first().first();
}

QString OwnDatabaseTest::learner(const QString &tag)
{
    // The learner has no password and a confirmed address; "returning id" makes the insert answer
    // with a row for value() to read.
    return value(QStringLiteral("insert into auth.users (email, encrypted_password, email_confirmed_at, raw_app_meta_data) "
                                "values ('%1', null, now(), '{\"provider\": \"email\", \"providers\": [\"email\"]}') "
                                "returning id")
                     .arg(uniqueEmail(tag)));
}

} // namespace backend_test
