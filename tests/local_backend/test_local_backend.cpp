// The application's own local backend on throw-away data folders: created at
// the first start, started when stopped, upgraded after a backup, a failed
// migration rolled back, a newer database refused, stale files recovered, and
// the server stopped when the application that started it quits.

#include "support/test_support.h"

#include "app/startup_progress.h"
#include "l10n/catalogue.h"
#include "platform/backend/local_backend_launcher.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

using testing_support::await;
using Outcome = LocalBackendLauncher::Outcome;
using Step = LocalBackendLauncher::Step;

namespace {

constexpr int kSlowMs = 600000; // creating a cluster on a busy machine

const QString kTools = QStringLiteral(QUILLAVAR_TOOLS_DIR);

struct Finished
{
    int code = -1;
    QString output;
};

Finished run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(kSlowMs);
    return Finished{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
               QString::fromUtf8(process.readAll())};
}

/** scripts/local-backend of \a tools on \a backendDir. */
Finished localBackend(const QString &backendDir, const QStringList &arguments, const QString &tools = kTools)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUILLAVAR_BACKEND_DIR"), backendDir);
    return run(QStringLiteral("bash"), QStringList{tools + QStringLiteral("/scripts/local-backend")} + arguments, env);
}

bool isRunning(const QString &backendDir)
{
    return localBackend(backendDir, {QStringLiteral("status")}).code == 0;
}

/** One value (or rows, one per line) from an owner's query; the server must run. */
QString sql(const QString &backendDir, const QString &statement)
{
    const Finished r = run(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-At"), QStringLiteral("-v"),
                                              QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"),
                                              backendDir + QStringLiteral("/run"), QStringLiteral("-U"),
                                              QStringLiteral("postgres"), QStringLiteral("-d"),
                                              QStringLiteral("quillavar"), QStringLiteral("-c"), statement});
    EXPECT_EQ(r.code, 0) << statement.toStdString() << "\n" << r.output.toStdString();
    return r.output.trimmed();
}

QStringList backups(const QString &backendDir)
{
    QStringList names = QDir(backendDir + QStringLiteral("/backups")).entryList({QStringLiteral("*.dump")}, QDir::Files);
    names.sort();
    return names;
}

/** A folder of the backend's tools that links to the real ones, with migrations of its own added. */
QString toolsWith(const QTemporaryDir &root, const QMap<QString, QByteArray> &extraMigrations,
                  const QMap<QString, QByteArray> &changedLocal = {})
{
    const QDir real(kTools);
    const QDir tools(root.filePath(QStringLiteral("tools")));
    tools.mkpath(QStringLiteral("backend/migrations"));
    tools.mkpath(QStringLiteral("backend/local"));
    QFile::link(real.filePath(QStringLiteral("scripts")), tools.filePath(QStringLiteral("scripts")));
    QFile::link(real.filePath(QStringLiteral("backend/migrate")), tools.filePath(QStringLiteral("backend/migrate")));
    QFile::link(real.filePath(QStringLiteral("backend/seed")), tools.filePath(QStringLiteral("backend/seed")));
    for (const QString &folder : {QStringLiteral("migrations"), QStringLiteral("local")}) {
        for (const QFileInfo &file : QDir(real.filePath(QStringLiteral("backend/") + folder)).entryInfoList({QStringLiteral("*.sql")})) {
            const QString target = tools.filePath(QStringLiteral("backend/%1/%2").arg(folder, file.fileName()));
            if (folder == u"local" && changedLocal.contains(file.fileName())) {
                QFile out(target);
                out.open(QIODevice::WriteOnly);
                QFile in(file.absoluteFilePath());
                in.open(QIODevice::ReadOnly);
                out.write(in.readAll() + changedLocal.value(file.fileName()));
            } else {
                QFile::link(file.absoluteFilePath(), target);
            }
        }
    }
    for (auto it = extraMigrations.cbegin(); it != extraMigrations.cend(); ++it) {
        QFile out(tools.filePath(QStringLiteral("backend/migrations/") + it.key()));
        out.open(QIODevice::WriteOnly);
        out.write(it.value());
    }
    return tools.absolutePath();
}

/** The server is stopped when the test ends, whatever happened. */
struct StopAtEnd
{
    QString backendDir;
    ~StopAtEnd()
    {
        if (QFileInfo::exists(backendDir + QStringLiteral("/pgdata")))
            localBackend(backendDir, {QStringLiteral("stop")});
    }
};

class LocalBackend : public ::testing::Test
{
protected:
    // One cluster, created and filled once (by hand, as a developer would),
    // copied for every test that does not test the creation itself.
    static void SetUpTestSuite()
    {
        s_root = new QTemporaryDir;
        s_template = s_root->filePath(QStringLiteral("template"));
        const Finished created = localBackend(s_template, {QStringLiteral("start")});
        ASSERT_EQ(created.code, 0) << created.output.toStdString();
        ASSERT_EQ(localBackend(s_template, {QStringLiteral("stop")}).code, 0);
    }
    static void TearDownTestSuite()
    {
        delete s_root;
        s_root = nullptr;
    }

    /** A stopped copy of the filled cluster in a folder of this test. */
    QString copyOfTemplate()
    {
        const QString dir = m_dir.filePath(QStringLiteral("backend"));
        const Finished copied = run(QStringLiteral("cp"), {QStringLiteral("-a"), s_template, dir});
        EXPECT_EQ(copied.code, 0) << copied.output.toStdString();
        m_stop.backendDir = dir;
        return dir;
    }

    /** Starts the backend through a launcher and records the steps it went through. */
    LocalBackendLauncher::Result start(const QString &backendDir, const QString &tools = kTools,
                                       QList<Step> *steps = nullptr)
    {
        LocalBackendLauncher launcher(backendDir, tools);
        if (steps)
            QObject::connect(&launcher, &LocalBackendLauncher::stepChanged, [steps](Step step) { steps->append(step); });
        return await(launcher.ensureRunning(), kSlowMs);
    }

    // The whole program on fresh folders: nothing but the packaged settings.
    QProcessEnvironment environment(const QString &backendDir) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *sub : {"config", "data", "cache", "runtime"})
            QDir().mkpath(m_dir.filePath(QLatin1String(sub)));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("QUILLAVAR_BACKEND_DIR"), backendDir);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUILLAVAR_AUDIO_OUTPUT"), QStringLiteral("null"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quillavar.startup.debug=true"));
        env.remove(QStringLiteral("QUILLAVAR_CONFIG_ENDPOINT"));
        return env;
    }

    /** Starts \a program and waits until its output holds \a fragment. */
    bool launchUntil(QProcess &app, const QString &program, const QString &backendDir, const QString &fragment)
    {
        app.setProcessEnvironment(environment(backendDir));
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(program, {});
        if (!app.waitForStarted())
            return false;
        return testing_support::waitUntil([&] {
            m_output += QString::fromUtf8(app.readAll());
            return m_output.contains(fragment) || app.state() == QProcess::NotRunning;
        }, kSlowMs) && m_output.contains(fragment);
    }


    static QTemporaryDir *s_root;
    static QString s_template;
    QTemporaryDir m_dir;
    QString m_output;
    StopAtEnd m_stop;
};

QTemporaryDir *LocalBackend::s_root = nullptr;
QString LocalBackend::s_template;

TEST(LocalBackendTools, AreFoundBesideTheProgram)
{
    struct Case
    {
        const char *name;
        QStringList files; // relative to the case's folder
        const char *programDir;
        const char *expected; // relative to the case's folder; empty: none
    };
    const QStringList complete{QStringLiteral("scripts/local-backend"), QStringLiteral("backend/migrate")};
    auto under = [](const QString &prefix, const QStringList &files) {
        QStringList out;
        for (const QString &f : files)
            out.append(prefix + f);
        return out;
    };
    const Case cases[] = {
        {"build tree", under(QStringLiteral("build/share/quillavar/"), complete), "build", "build/share/quillavar"},
        {"installed", under(QStringLiteral("usr/share/quillavar/"), complete), "usr/bin", "usr/share/quillavar"},
        {"no runner", {QStringLiteral("usr/share/quillavar/scripts/local-backend")}, "usr/bin", ""},
        {"nothing", {}, "usr/bin", ""},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        for (const QString &file : c.files) {
            QDir().mkpath(QFileInfo(dir.filePath(file)).absolutePath());
            QFile f(dir.filePath(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QDir().mkpath(dir.filePath(QLatin1String(c.programDir)));
        const QString found = LocalBackendLauncher::findTools(dir.filePath(QLatin1String(c.programDir)));
        const QString expected = *c.expected ? QDir(dir.filePath(QLatin1String(c.expected))).absolutePath() : QString();
        EXPECT_EQ(found, expected) << c.name;
    }
}

TEST(LocalBackendTools, DigestChangesWithANewMigrationOnly)
{
    QTemporaryDir root;
    const QString plain = toolsWith(root, {});
    const QByteArray before = LocalBackendLauncher::toolsDigest(plain);
    EXPECT_EQ(LocalBackendLauncher::toolsDigest(plain), before);
    QFile added(plain + QStringLiteral("/backend/migrations/9990_added.sql"));
    ASSERT_TRUE(added.open(QIODevice::WriteOnly));
    added.write("select 1;\n");
    added.close();
    EXPECT_NE(LocalBackendLauncher::toolsDigest(plain), before);
}

TEST_F(LocalBackend, StoppedServerIsStartedAndALaterStartFindsNothingToDo)
{
    const QString dir = copyOfTemplate();
    QList<Step> steps;
    const auto first = start(dir, kTools, &steps);
    ASSERT_EQ(first.outcome, Outcome::Ready) << first.detail.toStdString();
    EXPECT_TRUE(first.ranScripts);
    EXPECT_TRUE(steps.contains(Step::Start));
    EXPECT_FALSE(steps.contains(Step::Backup)) << "nothing new, so no backup";
    EXPECT_TRUE(isRunning(dir));
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("/.app-started")));

    const auto second = start(dir);
    EXPECT_EQ(second.outcome, Outcome::Ready);
    EXPECT_FALSE(second.ranScripts) << "a running server with everything applied needs no script";
}

TEST_F(LocalBackend, StaleServerFilesAreRecovered)
{
    QProcess unrelated; // a live process whose number a stale pid file may name
    unrelated.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(unrelated.waitForStarted());
    const qint64 gone = run(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")}).output.trimmed().toLongLong();
    ASSERT_GT(gone, 0);
    struct Case
    {
        const char *name;
        qint64 pid;
    };
    for (const Case &c : {Case{"pid of a process that is not the server", unrelated.processId()},
                          Case{"pid of no process", gone}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir scratch;
        const QString dir = scratch.filePath(QStringLiteral("backend"));
        ASSERT_EQ(run(QStringLiteral("cp"), {QStringLiteral("-a"), s_template, dir}).code, 0);
        StopAtEnd stop{dir};
        // What a crash leaves: a pid file that says "ready", a socket lock, and
        // the record of a complete start, so that only the pid check can tell.
        QFile pidFile(dir + QStringLiteral("/pgdata/postmaster.pid"));
        ASSERT_TRUE(pidFile.open(QIODevice::WriteOnly));
        pidFile.write(QStringLiteral("%1\n%2/pgdata\n1700000000\n5432\n%2/run\n\n  1234567     12345\nready   \n")
                          .arg(c.pid)
                          .arg(dir)
                          .toUtf8());
        pidFile.close();
        QFile lock(dir + QStringLiteral("/run/.s.PGSQL.5432.lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QStringLiteral("%1\n").arg(c.pid).toUtf8());
        lock.close();
        QFile digest(dir + QStringLiteral("/.applied-digest"));
        ASSERT_TRUE(digest.open(QIODevice::WriteOnly));
        digest.write(LocalBackendLauncher::toolsDigest(kTools) + "\n");
        digest.close();

        const auto result = start(dir);
        ASSERT_EQ(result.outcome, Outcome::Ready) << result.detail.toStdString();
        EXPECT_TRUE(result.ranScripts);
        EXPECT_TRUE(isRunning(dir));
        EXPECT_EQ(sql(dir, QStringLiteral("select 1")), QStringLiteral("1"));
    }
    unrelated.kill();
    unrelated.waitForFinished();
}

TEST_F(LocalBackend, TwoStartsAtOnceShareOneServer)
{
    const QString dir = copyOfTemplate();
    LocalBackendLauncher a(dir, kTools);
    LocalBackendLauncher b(dir, kTools);
    auto first = testing_support::start(a.ensureRunning());
    auto second = testing_support::start(b.ensureRunning());
    ASSERT_TRUE(testing_support::waitUntil([&] { return first->done && second->done; }, kSlowMs));
    ASSERT_FALSE(first->error);
    ASSERT_FALSE(second->error);
    EXPECT_EQ(first->value->outcome, Outcome::Ready) << first->value->detail.toStdString();
    EXPECT_EQ(second->value->outcome, Outcome::Ready) << second->value->detail.toStdString();
    EXPECT_TRUE(isRunning(dir));
}

TEST_F(LocalBackend, NewMigrationIsAppliedAfterABackupAndOnlyTheNewestBackupsStay)
{
    const QString dir = copyOfTemplate();
    ASSERT_EQ(localBackend(dir, {QStringLiteral("start")}).code, 0);
    sql(dir, QStringLiteral("select auth.sign_in_anonymously('{}'::jsonb)"));
    const QString learners = sql(dir, QStringLiteral("select count(*) from auth.users"));
    ASSERT_EQ(learners, QStringLiteral("1"));
    // Five backups of earlier updates; the update below makes a sixth.
    QDir().mkpath(dir + QStringLiteral("/backups"));
    for (int day = 1; day <= 5; ++day) {
        QFile old(dir + QStringLiteral("/backups/quillavar-2000010%1T000000.000Z.dump").arg(day));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }

    QTemporaryDir root;
    const QString tools = toolsWith(root, {{QStringLiteral("9990_added_in_an_update.sql"),
                                            "create table public.update_marker (id int primary key);\n"
                                            "insert into public.update_marker values (1);\n"}});
    QList<Step> steps;
    const auto result = start(dir, tools, &steps);
    ASSERT_EQ(result.outcome, Outcome::Ready) << result.detail.toStdString();
    EXPECT_TRUE(steps.contains(Step::Backup));
    EXPECT_TRUE(steps.contains(Step::Schema));
    EXPECT_LT(steps.indexOf(Step::Backup), steps.indexOf(Step::Schema)) << "the backup comes first";
    EXPECT_EQ(sql(dir, QStringLiteral("select count(*) from public.update_marker")), QStringLiteral("1"));
    EXPECT_EQ(sql(dir, QStringLiteral("select count(*) from quillavar_migrations.applied "
                                      "where name = '9990_added_in_an_update.sql'")),
              QStringLiteral("1"));
    EXPECT_EQ(sql(dir, QStringLiteral("select count(*) from auth.users")), learners);

    const QStringList kept = backups(dir);
    ASSERT_EQ(kept.size(), 5) << kept.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(kept.contains(QStringLiteral("quillavar-20000101T000000.000Z.dump"))) << "the oldest goes";
    const QString fresh = dir + QStringLiteral("/backups/") + kept.last();
    EXPECT_GT(QFileInfo(fresh).size(), 0);
    // The backup holds the learner's database as it was before the update.
    const Finished listing = run(QStringLiteral("pg_restore"), {QStringLiteral("-l"), fresh});
    ASSERT_EQ(listing.code, 0) << listing.output.toStdString();
    EXPECT_TRUE(listing.output.contains(QStringLiteral("TABLE DATA auth users")));
    EXPECT_FALSE(listing.output.contains(QStringLiteral("update_marker")));
}

TEST_F(LocalBackend, FailingMigrationIsRolledBackAndTheLearnersRowsStay)
{
    const QString dir = copyOfTemplate();
    ASSERT_EQ(localBackend(dir, {QStringLiteral("start")}).code, 0);
    sql(dir, QStringLiteral("select auth.sign_in_anonymously('{}'::jsonb)"));
    sql(dir, QStringLiteral("select auth.sign_in_anonymously('{}'::jsonb)"));

    QTemporaryDir root;
    const QString tools = toolsWith(root, {{QStringLiteral("9990_first_step.sql"), "create table public.step_one (id int);\n"},
                                           {QStringLiteral("9991_broken_step.sql"),
                                            "create table public.step_two (id int);\n"
                                            "delete from auth.users;\n"
                                            "select 1 / 0;\n"}});
    const auto result = start(dir, tools);
    EXPECT_EQ(result.outcome, Outcome::UpgradeFailed);
    EXPECT_TRUE(result.detail.contains(QStringLiteral("division by zero"))) << result.detail.toStdString();
    EXPECT_TRUE(isRunning(dir)) << "the application goes on with the schema it has";
    EXPECT_EQ(sql(dir, QStringLiteral("select count(*) from auth.users")), QStringLiteral("2"));
    EXPECT_EQ(sql(dir, QStringLiteral("select to_regclass('public.step_two') is null")), QStringLiteral("t"));
    EXPECT_EQ(sql(dir, QStringLiteral("select string_agg(name, ',' order by name) from quillavar_migrations.applied "
                                      "where name like '999%'")),
              QStringLiteral("9990_first_step.sql"))
        << "the step before the broken one stays applied";
    EXPECT_EQ(backups(dir).size(), 1);

    // Nothing is recorded as done: the next start tries again.
    const auto again = start(dir, tools);
    EXPECT_EQ(again.outcome, Outcome::UpgradeFailed);
    EXPECT_TRUE(again.ranScripts);
}

TEST_F(LocalBackend, NewerDatabaseIsRefusedAndLeftUntouched)
{
    const QString dir = copyOfTemplate();
    ASSERT_EQ(localBackend(dir, {QStringLiteral("start")}).code, 0);
    sql(dir, QStringLiteral("insert into quillavar_migrations.applied (kind, name, checksum) "
                            "values ('migrations', '9999_from_a_newer_version.sql', 'x')"));
    const QString snapshot = QStringLiteral("select string_agg(kind || name || checksum || applied_at, ';' order by kind, name) "
                                            "from quillavar_migrations.applied");
    const QString before = sql(dir, snapshot);
    ASSERT_EQ(localBackend(dir, {QStringLiteral("stop")}).code, 0);

    // A local file that changed would be applied again on a database of this version.
    QTemporaryDir root;
    const QString tools = toolsWith(root, {}, {{QStringLiteral("0001_platform.sql"), "\n-- changed\n"}});
    const auto result = start(dir, tools);
    EXPECT_EQ(result.outcome, Outcome::NewerDatabase);
    EXPECT_TRUE(result.detail.contains(QStringLiteral("9999_from_a_newer_version.sql"))) << result.detail.toStdString();
    EXPECT_EQ(sql(dir, snapshot), before);
    EXPECT_TRUE(backups(dir).isEmpty());
}

TEST_F(LocalBackend, ServerStartedByTheApplicationStopsWhenItQuitsOneStartedByHandStays)
{
    const QString dir = copyOfTemplate();
    {
        LocalBackendLauncher launcher(dir, kTools);
        ASSERT_EQ(await(launcher.ensureRunning(), kSlowMs).outcome, Outcome::Ready);
        launcher.stopAtExit();
        // The stop waits until the application has let go of the backend.
        QTest::qWait(500);
        EXPECT_TRUE(isRunning(dir));
    }
    EXPECT_TRUE(testing_support::waitUntil([&] { return !isRunning(dir); }, 30000));

    ASSERT_EQ(localBackend(dir, {QStringLiteral("start")}).code, 0);
    {
        LocalBackendLauncher launcher(dir, kTools);
        ASSERT_EQ(await(launcher.ensureRunning(), kSlowMs).outcome, Outcome::Ready);
        launcher.stopAtExit();
    }
    QTest::qWait(1500);
    EXPECT_TRUE(isRunning(dir)) << "a server started by hand keeps running";
}

TEST(StartupProgress, AppearsOnlyAfterAMomentAndNamesTheStepInTheInterfaceLanguage)
{
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.setLocale(u"ar"));
    LocalBackendLauncher launcher(QStringLiteral("/nonexistent"), QStringLiteral("/nonexistent"));
    StartupProgress progress(&catalogue);
    progress.begin(&launcher);
    EXPECT_FALSE(progress.isVisible()) << "a short wait shows nothing";
    Q_EMIT launcher.stepChanged(Step::Create);
    ASSERT_TRUE(testing_support::waitUntil([&] { return progress.isVisible(); }, 3000));
    EXPECT_EQ(progress.text(), catalogue.current()->localBackendStepCreate());
    EXPECT_EQ(progress.title(), catalogue.current()->localBackendPreparing());
    ASSERT_TRUE(catalogue.setLocale(u"tr"));
    EXPECT_EQ(progress.text(), catalogue.current()->localBackendStepCreate());
    progress.end();
    EXPECT_FALSE(progress.isVisible());

    progress.begin(&launcher);
    progress.end();
    QTest::qWait(StartupProgress::kDelayMs + 200);
    EXPECT_FALSE(progress.isVisible()) << "a wait that ended in time never shows the view";
}

TEST_F(LocalBackend, FirstStartCreatesTheBackendShowsTheWelcomeScreenAndStopsTheServerAtExit)
{
    const QString dir = m_dir.filePath(QStringLiteral("backend"));
    m_stop.backendDir = dir;
    QProcess app;
    ASSERT_TRUE(launchUntil(app, QStringLiteral(QUILLAVAR_BINARY), dir, QStringLiteral("First route /")))
        << m_output.toStdString();
    EXPECT_FALSE(m_output.contains(QStringLiteral("First route /homepage")));
    ASSERT_TRUE(isRunning(dir));
    EXPECT_NE(sql(dir, QStringLiteral("select count(*) from public.\"AlmancaKelimelerTablo\"")), QStringLiteral("0"))
        << "the learning content is loaded";

    ::kill(pid_t(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(30000));
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_TRUE(testing_support::waitUntil([&] { return !isRunning(dir); }, 30000))
        << "the server the application started stops with it";
}

TEST_F(LocalBackend, InstalledProgramGoesOnWhenAnUpdateFailsAndRefusesANewerDatabase)
{
    // An installed layout: the program in bin/, the scripts and SQL in share/quillavar.
    const QString prefix = m_dir.filePath(QStringLiteral("prefix"));
    QDir().mkpath(prefix + QStringLiteral("/bin"));
    QDir().mkpath(prefix + QStringLiteral("/share"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLAVAR_BINARY), prefix + QStringLiteral("/bin/quillavar")));
    QTemporaryDir root;
    const QString tools = toolsWith(root, {{QStringLiteral("9990_broken_step.sql"), "select 1 / 0;\n"}});
    ASSERT_TRUE(QFile::rename(tools, prefix + QStringLiteral("/share/quillavar")));

    const QString dir = copyOfTemplate();
    {
        QProcess app;
        EXPECT_TRUE(launchUntil(app, prefix + QStringLiteral("/bin/quillavar"), dir, QStringLiteral("First route /")))
            << m_output.toStdString();
        EXPECT_TRUE(m_output.contains(QStringLiteral("The update of the local backend failed"))) << m_output.toStdString();
        app.kill();
        app.waitForFinished();
    }

    ASSERT_TRUE(isRunning(dir) || localBackend(dir, {QStringLiteral("start")}).code == 0);
    sql(dir, QStringLiteral("insert into quillavar_migrations.applied (kind, name, checksum) "
                            "values ('migrations', '9999_from_a_newer_version.sql', 'x')"));
    m_output.clear();
    QProcess app;
    EXPECT_TRUE(launchUntil(app, prefix + QStringLiteral("/bin/quillavar"), dir, QStringLiteral("Start-up failed")))
        << m_output.toStdString();
    EXPECT_FALSE(m_output.contains(QStringLiteral("First route")));
    EXPECT_EQ(app.state(), QProcess::Running) << "the error window stays";
    app.kill();
    app.waitForFinished();
}

} // namespace
