// The local transport on the event loop: it never blocks, runs requests side by side,
// keeps the sessions of requests on its one connection apart, recovers from a lost
// connection, and the migration runner applies each file once.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/local_pg_transport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <gtest/gtest.h>

using testing_support::await;
using testing_support::waitUntil;

namespace {

// The helper procedures are created once for the suite and stay in the shared test database.
// Between them they let a test hold a query open, recognise an answer, identify the server
// process, read the session a call ran with and fail on demand.
class LocalTransport : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Suite setup runs before SetUp, so it has to check for a database itself before it
        // connects.
        if (backend_test::databaseUrl().isEmpty())
            return;
        // "create or replace" lets the suite run again on a database that already has these
        // procedures. The grant is needed because requests run as anon or authenticated, not as
        // the admin who creates them. An exception raised without a code of its own, as in
        // transport_fail, reaches the client as P0001.
        backend_test::adminExec(QStringLiteral(R"SQL(
            create or replace function transport_sleep(p_seconds double precision) returns integer
              language sql as $$ select 1 from pg_sleep(p_seconds) $$;
            create or replace function transport_echo(p_n integer) returns integer
              language sql immutable as $$ select p_n $$;
            create or replace function transport_backend_pid() returns integer
              language sql stable as $$ select pg_backend_pid() $$;
            create or replace function transport_whoami() returns json
              language sql stable as $$
                select json_build_object('uid', auth.uid(), 'role', current_user, 'pid', pg_backend_pid()) $$;
            create or replace function transport_fail() returns integer
              language plpgsql as $$ begin raise exception 'refused on purpose'; end $$;
            grant execute on function transport_sleep(double precision), transport_echo(integer),
              transport_backend_pid(), transport_whoami(), transport_fail() to anon, authenticated;
        )SQL"));
    }

    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

TEST_F(LocalTransport, TheEventLoopKeepsRunningWhileTheDatabaseWorks)
{
    auto client = backend_test::localClient();
    await(client->initialize());
    // Declared before the timer, so it outlives the timer whose handler writes to it.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(10);
    QElapsedTimer elapsed;
    // Started before the request, so the lower bound of 400 ms proves that the query really slept
    // and the ticks were counted during that wait.
    elapsed.start();
    const QJsonValue result = await(client->rpc(QStringLiteral("transport_sleep"), QJsonObject{{QStringLiteral("p_seconds"), 0.4}}));
    EXPECT_EQ(result.toInt(), 1);
    EXPECT_GE(elapsed.elapsed(), 400);
    // A blocked loop would have ticked at most once.
    EXPECT_GE(ticks, 10);
}

TEST_F(LocalTransport, ManyRequestsAtOnceEachGetTheirOwnAnswer)
{
    auto client = backend_test::localClient();
    await(client->initialize());
    // The calls are all started before the first is awaited, so they are under way together. The
    // vector owns the tasks, which can be moved but not copied.
    std::vector<QCoro::Task<QJsonValue>> calls;
    for (int i = 0; i < 50; ++i)
        calls.push_back(client->rpc(QStringLiteral("transport_echo"), QJsonObject{{QStringLiteral("p_n"), i}}));
    // One of them fails; the others are not disturbed by it.
    auto failing = client->rpc(QStringLiteral("transport_echo"), QJsonObject{{QStringLiteral("p_n"), QStringLiteral("not a number")}});
    // Each call sent its own index, so an answer delivered to the wrong caller shows up as a wrong
    // number.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(await(std::move(calls[size_t(i)])).toInt(), i);
    // The text cannot be converted to the integer the procedure takes, so this call fails while
    // its neighbours succeed.
    EXPECT_THROW(await(std::move(failing)), BackendError);
    EXPECT_EQ(await(client->rpc(QStringLiteral("transport_echo"), QJsonObject{{QStringLiteral("p_n"), 7}})).toInt(), 7);
}

TEST_F(LocalTransport, ALostConnectionIsReplacedOnTheNextRequest)
{
    auto client = backend_test::localClient();
    await(client->initialize());
    // The process id stands for the connection: PostgreSQL serves each connection with a process
    // of its own, so a new id means a new connection.
    const int pid = await(client->rpc(QStringLiteral("transport_backend_pid"))).toInt();
    backend_test::adminExec(QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
    // The loss is noticed by itself, or at the latest by the next request.
    int answer = 0;
    // A request that meets the broken connection may fail, but only as a network error; any other
    // kind fails the test even if a later try succeeds.
    ASSERT_TRUE(waitUntil([&] {
        try {
            answer = await(client->rpc(QStringLiteral("transport_backend_pid"))).toInt();
            return true;
        } catch (const BackendError &error) {
            EXPECT_EQ(error.kind(), BackendError::Kind::Network);
            return false;
        }
    }));
    // Rules out an answer that still came from the old server process.
    EXPECT_NE(answer, pid);
}

TEST_F(LocalTransport, ARunawayQueryIsStoppedAndTheNextOneRuns)
{
    // Without a session the hosted limit of 3 seconds applies.
    auto client = backend_test::localClient();
    await(client->initialize());
    auto runaway = client->rpc(QStringLiteral("transport_sleep"), QJsonObject{{QStringLiteral("p_seconds"), 30}});
    // Sent while the long query still holds the connection, so it has to survive the cancellation
    // of the request ahead of it.
    auto next = client->rpc(QStringLiteral("transport_echo"), QJsonObject{{QStringLiteral("p_n"), 5}});
    QElapsedTimer elapsed;
    elapsed.start();
    try {
        await(std::move(runaway));
        FAIL() << "the query ran to its end";
    } catch (const BackendError &error) {
        // 57014 is query_canceled: the server stopped the statement, and the connection was not
        // simply dropped.
        EXPECT_EQ(error.code(), QStringLiteral("57014"));
    }
    // Ten seconds lie well above the 3-second limit, which leaves room for a slow machine, and
    // well below the 30 seconds the query asked for.
    EXPECT_LT(elapsed.elapsed(), 10000);
    EXPECT_EQ(await(std::move(next)).toInt(), 5);
}

TEST_F(LocalTransport, AClientClosedDuringARequestFailsItQuietly)
{
    auto client = backend_test::localClient();
    await(client->initialize());
    await(client->auth()->signInAnonymously());
    // Sleeps long enough to be still running when the client is destroyed two lines further down.
    auto pending = client->rpc(QStringLiteral("transport_sleep"), QJsonObject{{QStringLiteral("p_seconds"), 0.2}});
    auto rows = client->from(QStringLiteral("transport_missing")).select().execute();
    // The two tasks outlive the client that started them. Each must still end, with a
    // BackendError, and not wait for an answer that can no longer arrive.
    client.reset();
    EXPECT_THROW(await(std::move(pending)), BackendError);
    EXPECT_THROW(await(std::move(rows)), BackendError);
}

TEST_F(LocalTransport, TheShortLocalUrlReachesTheLocalBackendAsTheApplicationsRole)
{
    // The packaged default names neither the socket folder nor the role.
    const QByteArray previous = qgetenv("QUILLAVAR_BACKEND_DIR");
    // absolutePath() gives the folder that contains the storage root: for /x/backend/storage it is
    // /x/backend.
    qputenv("QUILLAVAR_BACKEND_DIR", QFileInfo(backend_test::storageRoot()).absolutePath().toLocal8Bit());
    BackendOptions options;
    // With three slashes the host part is empty, so the URL gives the database name and nothing
    // else.
    options.url = QStringLiteral("postgresql:///quillavar");
    BackendClient client(options);
    // Put back before the first request, so the variable must have been read while the client was
    // constructed. Later reads see the earlier value.
    qputenv("QUILLAVAR_BACKEND_DIR", previous);
    await(client.initialize());
    EXPECT_EQ(await(client.rpc(QStringLiteral("transport_echo"), QJsonObject{{QStringLiteral("p_n"), 3}})).toInt(), 3);
    await(client.auth()->signInAnonymously());
    EXPECT_TRUE(client.auth()->currentUser()->isAnonymous);
}

TEST_F(LocalTransport, AnUnreachableDatabaseIsANetworkError)
{
    BackendOptions options;
    // The PostgreSQL client library takes a host that begins with a slash as the folder of a Unix
    // socket, so no name lookup or network is involved.
    options.url = QStringLiteral("postgresql://authenticator@/quillavar?host=/nonexistent/socket/folder");
    BackendClient client(options);
    // Must succeed although nothing can be reached: the failure is expected from the first
    // request, inside the try block.
    await(client.initialize());
    try {
        await(client.rpc(QStringLiteral("transport_echo"), QJsonObject{{QStringLiteral("p_n"), 1}}));
        FAIL() << "a missing database answered";
    } catch (const BackendError &error) {
        EXPECT_EQ(error.kind(), BackendError::Kind::Network);
        // The message names the connection, which the sign-in screens classify as a network failure.
        EXPECT_TRUE(error.message().contains(QStringLiteral("connection"))) << error.message().toStdString();
    }
}

// The runner on a backend folder and a database of their own. Run on the shared test database
// against the source tree, it failed whenever the tree had moved on since that database was made
// at the start of the run (a migration added or a local file edited meanwhile, a merge), and it
// then applied the new file to the database every other test was using.
TEST_F(LocalTransport, TheMigrationRunnerAppliesEachFileOnce)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir backend(folder.filePath(QStringLiteral("backend")));
    ASSERT_TRUE(QDir().mkpath(backend.filePath(QStringLiteral("migrations"))));
    ASSERT_TRUE(QDir().mkpath(backend.filePath(QStringLiteral("local"))));
    const QString runnerPath = backend.filePath(QStringLiteral("migrate"));
    // The runner is told only the database and --local, so it is copied next to the folders whose
    // files it is to apply.
    ASSERT_TRUE(QFile::copy(testing_support::sourceDir() + QStringLiteral("/backend/migrate"), runnerPath));
    ASSERT_TRUE(QFile::setPermissions(runnerPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // A failed ASSERT leaves only this lambda, not the test, and it compiles here because the
    // lambda returns nothing.
    const auto write = [&](const QString &name, const QByteArray &sql) {
        QFile file(backend.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sql);
    };
    write(QStringLiteral("local/0001_stand_in.sql"), "create table if not exists runner_local (n integer);\n");
    // Written so that a second application cannot go unnoticed: creating the table again would
    // fail, and another insert would change the row count checked below.
    write(QStringLiteral("migrations/0001_first.sql"), "create table runner_rows (n integer);\ninsert into runner_rows values (1);\n");
    write(QStringLiteral("migrations/0002_second.sql"), "insert into runner_rows values (2);\n");

    // Id128 writes the UUID as plain hex digits without braces or hyphens, so the name needs no
    // quotes in SQL. The random part keeps runs at the same time apart.
    const QString database = QStringLiteral("runner_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    backend_test::adminExec(QStringLiteral("create database %1").arg(database));
    // Set up right after the database exists, so it is dropped however the test ends. "force"
    // closes sessions that are still connected, which would otherwise block the drop.
    const auto dropDatabase = qScopeGuard(
        [&] { backend_test::adminExec(QStringLiteral("drop database if exists %1 with (force)").arg(database)); });
    const QString url = backend_test::adminUrlOf(database);
    // Returns what the runner printed. It uses ADD_FAILURE because FAIL returns without a value
    // and would not compile in a lambda that returns a string; after a timeout the result is
    // empty.
    const auto run = [&]() -> QString {
        QProcess runner;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DATABASE_URL"), url);
        runner.setProcessEnvironment(environment);
        runner.start(runnerPath, {QStringLiteral("--local")});
        if (!runner.waitForFinished(60000)) {
            ADD_FAILURE() << "the runner did not end";
            return {};
        }
        EXPECT_EQ(runner.exitCode(), 0) << runner.readAllStandardError().toStdString();
        return QString::fromUtf8(runner.readAllStandardOutput());
    };

    // The first run starts from an empty database, so all three files must be announced. The
    // second migration inserts into the table the first creates, so it can only work in that
    // order.
    const QString first = run();
    for (const QString &file : {QStringLiteral("local 0001_stand_in.sql"), QStringLiteral("migrations 0001_first.sql"),
                                QStringLiteral("migrations 0002_second.sql")})
        EXPECT_TRUE(first.contains(QStringLiteral("applying ") + file)) << first.toStdString();
    const QString second = run();
    EXPECT_FALSE(second.contains(QStringLiteral("applying"))) << "everything had been applied already: " << second.toStdString();
    // One row from each migration: 1 + 1 = 2. Applying only the second file again would already
    // give 3.
    EXPECT_EQ(backend_test::adminRows(QStringLiteral("select count(*) from runner_rows"), url),
              QList<QStringList>{{QStringLiteral("2")}});
    // The order inside string_agg makes the text predictable, and a file recorded twice would
    // appear twice in it.
    EXPECT_EQ(backend_test::adminRows(QStringLiteral("select string_agg(kind || ' ' || name, ', ' order by kind, name) "
                                                     "from quillavar_migrations.applied"),
                                      url),
              QList<QStringList>{{QStringLiteral("local 0001_stand_in.sql, migrations 0001_first.sql, migrations 0002_second.sql")}});
}

// Requests of different sessions share the one connection, pipelined: each runs with its
// own token's user and role, whatever ran before it, and a failing one fails alone.
TEST_F(LocalTransport, EveryCallOnTheSharedConnectionRunsWithItsOwnSession)
{
    // Gives back a client with a signed-up account of its own. The two clients serve only to
    // obtain tokens and ids; the calls under test go through a separate transport.
    const auto signedUp = [](const QString &tag) {
        auto client = backend_test::localClient();
        await(client->initialize());
        await(client->auth()->signUp(backend_test::uniqueEmail(tag), QStringLiteral("correct horse")));
        return client;
    };
    auto alice = signedUp(QStringLiteral("claims-a"));
    auto bob = signedUp(QStringLiteral("claims-b"));
    const QString aliceToken = alice->auth()->currentSession()->accessToken;
    const QString bobToken = bob->auth()->currentSession()->accessToken;
    const QString aliceId = alice->auth()->currentUser()->id;
    const QString bobId = bob->auth()->currentUser()->id;
    QString forged = aliceToken;
    // Changes one character near the start of the token, in its header, which the signature
    // covers. The swap always yields a different character: an 'a' becomes 'b', anything else
    // becomes 'a'.
    forged[3] = forged[3] == u'a' ? u'b' : u'a';

    struct Call
    {
        // No value means a call without a session, which is expected to run as anon.
        std::optional<QString> token;
        QString procedure;
        QString expectedUser; ///< "" for no user
        QString expectedRole;
        QString expectedError; ///< the error code when the call must fail
    };
    const QString whoami = QStringLiteral("transport_whoami");
    const QString failing = QStringLiteral("transport_fail");
    // The order puts different sessions next to each other, so anything left over from the call
    // before would show: anon follows Alice, Alice follows the forged token, and anon follows
    // Bob's failed call.
    const QList<Call> calls{
        {aliceToken, whoami, aliceId, QStringLiteral("authenticated"), {}},
        {std::nullopt, whoami, {}, QStringLiteral("anon"), {}},
        {bobToken, whoami, bobId, QStringLiteral("authenticated"), {}},
        {forged, whoami, {}, {}, QStringLiteral("bad_jwt")},
        {aliceToken, whoami, aliceId, QStringLiteral("authenticated"), {}},
        {bobToken, failing, {}, {}, QStringLiteral("P0001")},
        {std::nullopt, whoami, {}, QStringLiteral("anon"), {}},
        {bobToken, whoami, bobId, QStringLiteral("authenticated"), {}},
        {std::nullopt, failing, {}, {}, QStringLiteral("P0001")},
        {aliceToken, whoami, aliceId, QStringLiteral("authenticated"), {}},
    };

    // Used directly because rpc() here takes the token with each call, which lets one connection
    // carry several sessions.
    LocalPgTransport transport(backend_test::databaseUrl(), backend_test::storageRoot());
    // The server process of the first successful answer; empty until then and kept across both
    // rounds.
    std::optional<qint64> connection;
    // The second round runs on the connection the first left behind.
    for (int round = 0; round < 2; ++round) {
        std::vector<QCoro::Task<QJsonValue>> pending;
        for (const Call &call : calls)
            pending.push_back(transport.rpc(call.procedure, {}, call.token));
        for (qsizetype i = 0; i < calls.size(); ++i) {
            const Call &call = calls.at(i);
            SCOPED_TRACE(QStringLiteral("round %1, call %2").arg(round).arg(i).toStdString());
            try {
                const QJsonObject answer = await(std::move(pending[size_t(i)])).toObject();
                // Reached only when the call answered, so an expected error that did not come is
                // reported here.
                EXPECT_TRUE(call.expectedError.isEmpty()) << "the call did not fail";
                // Without a user the uid is JSON null, which toString() turns into an empty
                // string, equal to the empty expectedUser.
                EXPECT_EQ(answer.value(QStringLiteral("uid")).toString(), call.expectedUser);
                EXPECT_EQ(answer.value(QStringLiteral("role")).toString(), call.expectedRole);
                const qint64 pid = answer.value(QStringLiteral("pid")).toInteger();
                // value_or(pid) compares the first answer with itself, so it passes; each later
                // answer must come from the same server process.
                EXPECT_EQ(connection.value_or(pid), pid) << "a failed call replaced the connection";
                connection = pid;
            } catch (const BackendError &error) {
                // For a call that should succeed the expected code is empty, so an error that
                // carries a code fails here.
                EXPECT_EQ(error.code(), call.expectedError) << error.message().toStdString();
            }
        }
    }
}

// A statement prepared on the connection whose procedure went away is reported as the
// missing procedure (not as a missing prepared statement), and works again once it is back.
TEST_F(LocalTransport, AProcedureDroppedWhileTheClientRunsIsReportedAndFoundAgain)
{
    // Run again after the drop, so it carries the grant with it: dropping a procedure also drops
    // the rights given on it.
    const QString create = QStringLiteral(
        "create or replace function transport_fleeting(p_n integer) returns integer "
        "  language sql immutable as $$ select p_n * 2 $$; "
        "grant execute on function transport_fleeting(integer) to anon, authenticated;");
    backend_test::adminExec(create);
    auto client = backend_test::localClient();
    await(client->initialize());
    const QString fleeting = QStringLiteral("transport_fleeting");
    const QJsonObject three{{QStringLiteral("p_n"), 3}};
    // 3 * 2 = 6. This call also gets the statement prepared on the first connection.
    EXPECT_EQ(await(client->rpc(fleeting, three)).toInt(), 6);

    // On a new connection the statement is prepared again; the procedure is gone by then.
    const int pid = await(client->rpc(QStringLiteral("transport_backend_pid"))).toInt();
    // Drop and termination go in one command string, so no request of this client can use the old
    // connection after the procedure has gone.
    backend_test::adminExec(QStringLiteral("drop function transport_fleeting(integer); select pg_terminate_backend(%1)")
                                .arg(pid));
    // Waits until another server process answers. Errors on the way are expected while the
    // connection is being replaced, so they only lead to another try.
    ASSERT_TRUE(waitUntil([&] {
        try {
            return await(client->rpc(QStringLiteral("transport_backend_pid"))).toInt() != pid;
        } catch (const BackendError &) {
            return false;
        }
    }));
    // Both are sent before either is awaited: the second relies on a statement whose preparation
    // fails for the first, and it must report the same cause.
    auto first = client->rpc(fleeting, three);
    auto second = client->rpc(fleeting, three);
    for (auto *call : {&first, &second}) {
        try {
            await(std::move(*call));
            ADD_FAILURE() << "a dropped procedure answered";
        } catch (const BackendError &error) {
            // 42883 is undefined_function. A missing prepared statement would be 26000, which says
            // nothing about the procedure.
            EXPECT_EQ(error.code(), QStringLiteral("42883")) << error.message().toStdString();
        }
    }

    backend_test::adminExec(create);
    // The failed preparation must not be remembered: the same client finds the procedure again
    // once it is back.
    EXPECT_EQ(await(client->rpc(fleeting, three)).toInt(), 6);
    // The same on the connection that prepared it: replaced, then called again.
    backend_test::adminExec(QStringLiteral("create or replace function transport_fleeting(p_n integer) returns integer "
                                           "  language sql immutable as $$ select p_n * 3 $$"));
    // 3 * 3 = 9, while a plan kept from the old body would still give 6. Replacing a procedure
    // without dropping it keeps its grants, so none is repeated here.
    EXPECT_EQ(await(client->rpc(fleeting, three)).toInt(), 9);
}

} // namespace
