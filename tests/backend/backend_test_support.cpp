#include "backend_test_support.h"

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

QString run(const QString &sql, bool wantValue)
{
    PGconn *conn = PQconnectdb(adminUrl().toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        ADD_FAILURE() << "cannot reach the test database: " << PQerrorMessage(conn);
        PQfinish(conn);
        return {};
    }
    PQsetNoticeProcessor(conn, [](void *, const char *) {}, nullptr);
    PGresult *result = PQexec(conn, sql.toUtf8().constData());
    QString value;
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        ADD_FAILURE() << "fixture SQL failed: " << PQresultErrorMessage(result) << "\n" << sql.toStdString();
    else if (wantValue && PQntuples(result) > 0 && !PQgetisnull(result, 0, 0))
        value = QString::fromUtf8(PQgetvalue(result, 0, 0));
    PQclear(result);
    PQfinish(conn);
    return value;
}

} // namespace

void adminExec(const QString &sql)
{
    run(sql, false);
}

QString adminValue(const QString &sql)
{
    return run(sql, true);
}

QString uniqueEmail(const QString &tag)
{
    return QStringLiteral("%1-%2@example.com").arg(tag, QUuid::createUuid().toString(QUuid::Id128).left(12));
}

std::unique_ptr<BackendClient> localClient(PreferenceStore *preferences)
{
    BackendOptions options;
    options.url = databaseUrl();
    options.anonKey = QStringLiteral("local");
    options.preferences = preferences;
    options.localStorageRoot = storageRoot();
    return std::make_unique<BackendClient>(options);
}

} // namespace backend_test
