// What the request roles (anon, authenticated) can reach in a database built from the
// backend's SQL alone, against the list in backend/exposure.txt: a migration cannot
// open a procedure or a table by accident, and the list cannot go stale.

#include "backend_test_support.h"
#include "support/test_support.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

const QString kListFile = QStringLiteral("backend/exposure.txt");

/** "function auth.uid()" or "table public.x" → the roles, in the list's form. */
using Exposure = QMap<QString, QString>;

Exposure readList(QString *error)
{
    QFile file(testing_support::sourceDir() + u'/' + kListFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read ") + kListFile;
        return {};
    }
    static const QRegularExpression line(QStringLiteral(
        R"(^(function)\s+(\S+\(.*\))\s+((?:anon|authenticated)(?:\s+(?:anon|authenticated))?)$|^(table)\s+(\S+)\s+(anon)$)"));
    Exposure list;
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        const QString text = QString::fromUtf8(file.readLine()).simplified();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch()) {
            *error += QStringLiteral("%1:%2: not a line of the list: %3\n").arg(kListFile).arg(number).arg(text);
            continue;
        }
        const bool function = !match.captured(1).isEmpty();
        const QString kind = function ? match.captured(1) : match.captured(4);
        const QString object = function ? match.captured(2) : match.captured(5);
        QStringList roles = (function ? match.captured(3) : match.captured(6)).split(u' ');
        roles.sort();
        list.insert(kind + u' ' + object, roles.join(u' '));
    }
    return list;
}

/** What the two roles reach in the database at \a url, as the list writes it. */
Exposure reachable(const QString &url)
{
    // Functions: every one outside the system schemas that is not part of an
    // installed extension. Tables and views: those anon may read.
    const QString sql = QStringLiteral(R"SQL(
        with f as (
          select 'function ' || n.nspname || '.' || p.proname || '(' || oidvectortypes(p.proargtypes) || ')' as object,
                 concat_ws(' ', case when has_function_privilege('anon', p.oid, 'execute') then 'anon' end,
                                case when has_function_privilege('authenticated', p.oid, 'execute') then 'authenticated' end) as roles
          from pg_proc p join pg_namespace n on n.oid = p.pronamespace
          where n.nspname not in ('pg_catalog', 'information_schema') and n.nspname not like 'pg\_%'
            and not exists (select 1 from pg_depend d
                            where d.classid = 'pg_proc'::regclass and d.objid = p.oid and d.deptype = 'e')),
        t as (
          select 'table ' || n.nspname || '.' || c.relname as object, 'anon' as roles
          from pg_class c join pg_namespace n on n.oid = c.relnamespace
          where c.relkind in ('r', 'p', 'v', 'm', 'f')
            and n.nspname not in ('pg_catalog', 'information_schema') and n.nspname not like 'pg\_%'
            and has_any_column_privilege('anon', c.oid, 'select'))
        select object, roles from f where roles <> ''
        union all select object, roles from t)SQL");
    Exposure found;
    for (const QStringList &row : backend_test::adminRows(sql, url))
        found.insert(row.value(0), row.value(1));
    return found;
}

class BackendExposure : public ::testing::Test
{
protected:
    // A database of its own, shared by the tests of this file: the tests that run
    // beside these add fixtures to the shared one, and only what the backend's SQL
    // creates counts here.
    static void SetUpTestSuite()
    {
        if (backend_test::databaseUrl().isEmpty())
            return;
        s_database = QStringLiteral("exposure_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        backend_test::adminExec(QStringLiteral("create database %1").arg(s_database));
        s_url = backend_test::adminUrlOf(s_database);
        QProcess runner;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DATABASE_URL"), s_url);
        runner.setProcessEnvironment(environment);
        runner.start(testing_support::sourceDir() + QStringLiteral("/backend/migrate"), {QStringLiteral("--local")});
        s_migrated = runner.waitForFinished(180000) && runner.exitCode() == 0;
        if (!s_migrated)
            s_error = runner.readAllStandardError().toStdString();
    }

    static void TearDownTestSuite()
    {
        if (!s_database.isEmpty())
            backend_test::adminExec(QStringLiteral("drop database if exists %1 with (force)").arg(s_database));
    }

    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        ASSERT_TRUE(s_migrated) << "backend/migrate --local failed: " << s_error;
    }

    /** The first value of \a sql on the database built from the backend's SQL alone. */
    static QString schemaValue(const QString &sql) { return backend_test::adminRows(sql, s_url).value(0).value(0); }

    static inline QString s_database;
    static inline QString s_url;
    static inline bool s_migrated = false;
    static inline std::string s_error;
};

TEST_F(BackendExposure, TheRequestRolesReachExactlyWhatTheListNames)
{
    QString error;
    const Exposure expected = readList(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const Exposure found = reachable(s_url);
    ASSERT_FALSE(found.isEmpty());

    QStringList problems;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        const auto listed = expected.constFind(it.key());
        if (listed == expected.cend()) {
            problems << QStringLiteral("unexpected: %1 is reachable by %2. If clients are meant to call it, add the line\n"
                                       "    %1  %2\n  to %3; if not, revoke it in the migration that made it.")
                            .arg(it.key(), it.value(), kListFile);
        } else if (*listed != it.value()) {
            problems << QStringLiteral("different roles: %1 is reachable by %2, but %3 lists %4. Grant or revoke in a "
                                       "migration, or correct its line in the list.")
                            .arg(it.key(), it.value(), kListFile, *listed);
        }
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!found.contains(it.key())) {
            problems << QStringLiteral("missing: %3 lists %1 for %2, but the migrated database does not let them reach "
                                       "it (renamed, dropped or not granted). Grant it, or remove or correct its line in %3.")
                            .arg(it.key(), it.value(), kListFile);
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

TEST_F(BackendExposure, NewObjectsAreClosedAndNoTemporaryTablesAreAllowed)
{
    // What a later migration creates without granting anything stays closed.
    backend_test::adminRows(QStringLiteral(R"SQL(
        create function public.exposure_new() returns integer language sql as 'select 1';
        create function ic.exposure_new() returns integer language sql as 'select 1';
        create table public.exposure_new (id integer);
    )SQL"),
                            s_url);
    const QList<QStringList> rows = backend_test::adminRows(QStringLiteral(R"SQL(
        select has_function_privilege(r, 'public.exposure_new()', 'execute'),
               has_function_privilege(r, 'ic.exposure_new()', 'execute'),
               has_database_privilege(r, current_database(), 'temporary'),
               (r = 'anon') and has_table_privilege(r, 'public.exposure_new', 'select')
        from unnest(array['anon', 'authenticated']) r)SQL"),
                                                            s_url);
    ASSERT_EQ(rows.size(), 2);
    for (const QStringList &row : rows)
        EXPECT_EQ(row.join(u','), QStringLiteral("f,f,f,f"));
}

} // namespace

TEST_F(BackendExposure, EveryColumnThatNamesAnAccountGoesWithTheAccount)
{
    // A key to an account either removes the row with the account or empties the column.
    EXPECT_EQ(schemaValue(QStringLiteral(
                  "select string_agg(c.conrelid::regclass || ' ' || c.conname, ', ') from pg_constraint c"
                  " where c.contype = 'f' and c.confrelid in ('auth.users'::regclass, 'public.kullanicilar'::regclass)"
                  " and c.confdeltype not in ('c', 'n')")),
              QString());
    // A column of ids that refers to nothing is none that could name an account unseen: every uuid
    // column of the app's tables is part of a key to another table, or a key of its own made by the server.
    EXPECT_EQ(schemaValue(QStringLiteral(
                  "select string_agg(c.table_schema || '.' || c.table_name || '.' || c.column_name, ', ')"
                  " from information_schema.columns c"
                  " join information_schema.tables t on t.table_schema = c.table_schema and t.table_name = c.table_name"
                  "  and t.table_type = 'BASE TABLE'"
                  " where c.table_schema in ('public', 'ic') and c.data_type = 'uuid'"
                  " and not exists (select 1 from pg_constraint k join pg_attribute a on a.attrelid = k.conrelid"
                  "                  and a.attnum = any (k.conkey)"
                  "                 where k.conrelid = (quote_ident(c.table_schema) || '.' || quote_ident(c.table_name))::regclass"
                  "                   and a.attname = c.column_name"
                  "                   and (k.contype = 'f' or (k.contype = 'p' and c.column_default like 'gen_random_uuid()%')))")),
              QString());
}

TEST_F(BackendExposure, EveryListArgumentOfAProcedureIsBounded)
{
    // Each public procedure with a list argument refuses more than 10,000 elements before anything else.
    EXPECT_EQ(schemaValue(QStringLiteral(
                  "select string_agg(p.oid::regprocedure::text, ', ') from pg_proc p"
                  " join pg_namespace n on n.oid = p.pronamespace"
                  " where n.nspname = 'public' and position('ic.liste_siniri' in p.prosrc) = 0"
                  " and exists (select 1 from unnest(p.proargtypes::oid[]) t(oid) join pg_type ty on ty.oid = t.oid"
                  "             where ty.typcategory = 'A')")),
              QString());
}

