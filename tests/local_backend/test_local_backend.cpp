// The application's own local backend on throw-away data folders: created at
// the first start, started when stopped, upgraded after a backup, a failed
// migration rolled back, a newer database refused, stale files recovered, the
// server stopped when the application that started it quits, a server that
// dies while the application runs started again, backups verified and restored.

#include "support/test_support.h"

#include "app/app_state.h"
#include "app/local_backend_messages.h"
#include "app/navigator.h"
#include "app/qml_engine_setup.h"
#include "platform/prefs/preference_store.h"
#include "core/services/messenger.h"
#include "app/startup_progress.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/local_backend_launcher.h"
#include "platform/backend/local_backend_wait.h"
#include "shared/providers/profile_provider.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <unistd.h>

using testing_support::await;
using Outcome = LocalBackendLauncher::Outcome;
using Step = LocalBackendLauncher::Step;

namespace {

// Ten minutes in milliseconds. It is an upper limit for waits that normally end much sooner: run()
// and the await calls return as soon as the work is done, so a generous value costs a passing test
// nothing.
constexpr int kSlowMs = 600000; // creating a cluster on a busy machine

// The macro has to expand to a string literal, since QStringLiteral takes nothing else. These are
// the tools that localBackend(), backUp() and the fixture's start() use unless a test hands in a
// folder built by toolsWith().
const QString kTools = QStringLiteral(QUILLAVAR_TOOLS_DIR);
// The learners' accounts: every account but those the seed makes (accounts without a password,
// marked "seed" in their app metadata: the demo courses' teacher and two members, and the twenty
// demo accounts of the administrators' user list).
const QString kLearnerCount = QStringLiteral(
    "select count(*) from auth.users where not raw_app_meta_data ? 'seed'");

// The result of one child program. The code starts at -1, which no check for 0 accepts, and the
// output holds standard output and standard error together, because the tests look for error
// messages as well as results in it.
struct Finished
{
    int code = -1;
    QString output;
};

// Blocks the calling thread until the program ends, without turning the test's event loop. A
// program ended by a signal gives -1 instead of an exit code, so it cannot pass for a success.
// Tests that have to act while a program runs use a QProcess of their own.
Finished run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    // A fresh process object for each call, so neither output nor an exit code of an earlier run
    // can leak into this result.
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(kSlowMs);
    return Finished{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
               QString::fromUtf8(process.readAll())};
}

/** PostgreSQL's program \a name from the server's own folder (the one the scripts use),
 *  not the version-choosing wrapper in PATH, which costs more than the program's work. */
QString pgProgram(const QString &name)
{
    // Looked up once per test process and kept, since the folder does not change while the tests
    // run. When no folder is found, the bare name goes to QProcess, which searches PATH.
    static const QString bin = LocalBackendLauncher::serverBinDir();
    return bin.isEmpty() ? name : bin + QLatin1Char('/') + name;
}

/** scripts/local-backend of \a tools on \a backendDir. */
Finished localBackend(const QString &backendDir, const QStringList &arguments, const QString &tools = kTools)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The one variable that tells the script which cluster to work on; the rest of the environment
    // is inherited. A call without it would not be tied to the test's throw-away folder.
    env.insert(QStringLiteral("QUILLAVAR_BACKEND_DIR"), backendDir);
    // Started through bash with the script as its argument, so the script needs no executable bit.
    // The caller's arguments follow it one by one and are not split again by a shell.
    return run(QStringLiteral("bash"), QStringList{tools + QStringLiteral("/scripts/local-backend")} + arguments, env);
}

// Asks the script and takes exit code 0 for yes. A script that fails for another reason reads as
// "not running" too. Each call starts a new bash process, which matters when it is polled inside
// waitUntil.
bool isRunning(const QString &backendDir)
{
    return localBackend(backendDir, {QStringLiteral("status")}).code == 0;
}

/** One value (or rows, one per line) from an owner's query; the server must run. */
QString sql(const QString &backendDir, const QString &statement)
{
    // -X skips a developer's psqlrc and -At leaves out headings and alignment, so a single value
    // comes back bare and can be compared with a string. The host is a folder, which makes psql
    // use the Unix socket in it. Each call is a session of its own: settings made in one statement
    // string are gone in the next call.
    const Finished r = run(pgProgram(QStringLiteral("psql")), {QStringLiteral("-X"), QStringLiteral("-At"), QStringLiteral("-v"),
                                              QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"),
                                              backendDir + QStringLiteral("/run"), QStringLiteral("-U"),
                                              QStringLiteral("postgres"), QStringLiteral("-d"),
                                              QStringLiteral("quillavar"), QStringLiteral("-c"), statement});
    // An expectation and not an assertion, because gtest's ASSERT macros can be used only in
    // functions that return void. After a failed query the returned text is psql's message, so the
    // caller's comparison normally fails as well.
    EXPECT_EQ(r.code, 0) << statement.toStdString() << "\n" << r.output.toStdString();
    return r.output.trimmed();
}

/** Kills the cluster's server with SIGKILL, as a crash would, and waits until
 *  every process of it is gone. */
void killServer(const QString &backendDir)
{
    // PostgreSQL writes the process number of its main process on the first line of this file. The
    // assertions in this function leave this function only; the calling test goes on and meets the
    // failure in its next check.
    QFile pidFile(backendDir + QStringLiteral("/pgdata/postmaster.pid"));
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const pid_t postmaster = pid_t(pidFile.readLine().trimmed().toLongLong());
    // Guards the kill below: kill() given 0 signals the caller's own process group, and a negative
    // number signals a group as well, so a file that could not be parsed must not get that far.
    ASSERT_GT(postmaster, 0);
    // Its children (the backends and helpers) outlive it for a moment.
    QList<pid_t> children;
    // The numeric names in /proc are the running processes; the other folders there are passed
    // over by the conversion check.
    for (const QFileInfo &proc : QDir(QStringLiteral("/proc")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const pid_t pid = pid_t(proc.fileName().toLongLong(&numeric));
        if (!numeric)
            continue;
        // A process may end between the listing and this open. Its file is then gone, and it is
        // simply no longer a child to wait for.
        QFile stat(proc.filePath() + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The line reads "pid (name) state ppid ...", and the name may itself hold spaces or
        // brackets, so the split begins after the last bracket and the space behind it. "4242
        // (postgres) S 4200 ..." becomes "S 4200 ...": field 0 is the state, field 1 the parent,
        // here 4200.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toLongLong() == postmaster)
            children.append(pid);
    }
    // The children had to be collected before this: once their parent is dead the kernel gives
    // them another one, and the parent number no longer leads to them.
    ASSERT_EQ(::kill(postmaster, SIGKILL), 0);
    children.append(postmaster);
    EXPECT_TRUE(testing_support::waitUntil([&] {
        // A process counts as left over while its working folder is still this cluster's data
        // folder. Checking the number alone could wait for an unrelated process that was given the
        // same number after the server's process ended.
        for (pid_t pid : std::as_const(children)) {
            if (QFileInfo::exists(QStringLiteral("/proc/%1/cwd").arg(pid))
                && QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).canonicalFilePath()
                       == QFileInfo(backendDir + QStringLiteral("/pgdata")).canonicalFilePath())
                return false;
        }
        // No collected process works in the data folder any more. A test may now start a new
        // server there without meeting helpers of the dead one.
        return true;
    }, 30000)) << "the server's processes end";
}

/** Writes a copy of the running database to \a path as the backups are written (pg_dump's custom format). */
void dumpTo(const QString &backendDir, const QString &path)
{
    // Writes the dump alone, without the checksum file that pgc_backup puts beside its own. The
    // caller chooses the name, which lets a test create backups that look years old. The folder
    // has to exist already.
    const Finished dumped = run(pgProgram(QStringLiteral("pg_dump")), {QStringLiteral("-Fc"), QStringLiteral("-h"),
                                                            backendDir + QStringLiteral("/run"), QStringLiteral("-U"),
                                                            QStringLiteral("postgres"), QStringLiteral("-d"),
                                                            QStringLiteral("quillavar"), QStringLiteral("-f"), path});
    ASSERT_EQ(dumped.code, 0) << dumped.output.toStdString();
}

/** One backup of the running database by the backend's own scripts, as before an update. */
Finished backUp(const QString &backendDir)
{
    // The words after the command text become $0, $1 and $2 of the shell: "backup", the tools
    // folder and the backend's folder. Passed like this and quoted, a path with spaces or quotes
    // stays one word, which it would not if it were pasted into the command.
    return run(QStringLiteral("bash"),
               {QStringLiteral("-c"), QStringLiteral("source \"$1/scripts/lib/pg-cluster.sh\" && pgc_backup \"$2\""),
                QStringLiteral("backup"), kTools, backendDir});
}

// The pattern matches names that end in .dump, so checksums, .partial files and those set aside as
// .damaged are left out. The names carry the time with the year first, so sorting by name sorts by
// age: first() is the oldest and last() the newest. A missing folder gives an empty list.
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
    // These two are real folders, unlike the linked ones below, because files are added to them.
    // Were they links, the extra migrations would be written into the project's own source tree.
    tools.mkpath(QStringLiteral("backend/migrations"));
    tools.mkpath(QStringLiteral("backend/local"));
    QFile::link(real.filePath(QStringLiteral("scripts")), tools.filePath(QStringLiteral("scripts")));
    QFile::link(real.filePath(QStringLiteral("backend/migrate")), tools.filePath(QStringLiteral("backend/migrate")));
    QFile::link(real.filePath(QStringLiteral("backend/seed")), tools.filePath(QStringLiteral("backend/seed")));
    for (const QString &folder : {QStringLiteral("migrations"), QStringLiteral("local")}) {
        for (const QFileInfo &file : QDir(real.filePath(QStringLiteral("backend/") + folder)).entryInfoList({QStringLiteral("*.sql")})) {
            const QString target = tools.filePath(QStringLiteral("backend/%1/%2").arg(folder, file.fileName()));
            // A changed file becomes a copy with the text appended; writing through a link would
            // change the original. With "-- changed" for 0001_platform.sql that file alone differs
            // from the real set, and its siblings stay links.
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
    // The key is the file name and the value its SQL. The tests number theirs 999x. Each file is
    // closed at the end of its turn, so its contents are on disk before a launcher reads the
    // folder.
    for (auto it = extraMigrations.cbegin(); it != extraMigrations.cend(); ++it) {
        QFile out(tools.filePath(QStringLiteral("backend/migrations/") + it.key()));
        out.open(QIODevice::WriteOnly);
        out.write(it.value());
    }
    // The folder lives inside the caller's temporary folder, which therefore has to stay in scope
    // for as long as the path is used.
    return tools.absolutePath();
}

/** The server is stopped when the test ends, whatever happened. */
struct StopAtEnd
{
    // May be filled in after construction: the fixture's own guard starts with no folder and gets
    // one from copyOfTemplate(), or from a test that creates its cluster itself.
    QString backendDir;
    ~StopAtEnd()
    {
        // A test that failed before it had a cluster has no data folder there, and so nothing to
        // stop. Being a destructor, this also runs when an assertion leaves the test early.
        if (QFileInfo::exists(backendDir + QStringLiteral("/pgdata")))
            localBackend(backendDir, {QStringLiteral("stop")});
    }
};

// Fixture for tests that need a real cluster. The usual course is copyOfTemplate(), then a start
// through a launcher or the script, then checks through sql() and the backups folder. The template
// itself is never started again once it is filled, so the tests do not affect each other, whatever
// they do to their copies.
class LocalBackend : public ::testing::Test
{
protected:
    // One cluster, created and filled once (by hand, as a developer would),
    // copied for every test that does not test the creation itself. A test run
    // names one made for all of its parts (template.sh); else it is made here.
    static void SetUpTestSuite()
    {
        // A cluster named here belongs to whoever made it: s_root stays null, so the teardown
        // deletes nothing. It has to be stopped, because the tests copy it file by file.
        const QString shared = qEnvironmentVariable("QUILLAVAR_TEST_LOCAL_BACKEND_TEMPLATE");
        if (!shared.isEmpty()) {
            s_template = shared;
            // PostgreSQL keeps this file at the top of each data folder it has created. Its
            // presence tells a real cluster from an empty or mistyped path before the tests fail
            // one by one on their copies.
            ASSERT_TRUE(QFileInfo::exists(shared + QStringLiteral("/pgdata/PG_VERSION")))
                << "no filled cluster in " << shared.toStdString();
            return;
        }
        // On the heap and freed in TearDownTestSuite, so that the folder goes when the suite ends
        // and not at some point during the destruction of static objects.
        s_root = new QTemporaryDir;
        s_template = s_root->filePath(QStringLiteral("template"));
        const Finished created = localBackend(s_template, {QStringLiteral("start")});
        ASSERT_EQ(created.code, 0) << created.output.toStdString();
        // Stopped before anything copies it. The files of a running server are not consistent with
        // each other, and each copy would also inherit a pid file that names the template's
        // server.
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
        // A fixed name inside the test's folder, so call this once per test: with the folder
        // already there, cp would put the second copy inside the first. Tests that need a cluster
        // per case copy the template into scratch folders instead.
        const QString dir = m_dir.filePath(QStringLiteral("backend"));
        // -a keeps the permissions. PostgreSQL refuses a data folder that others may write to, so
        // a copy made with default modes might not start at all.
        const Finished copied = run(QStringLiteral("cp"), {QStringLiteral("-a"), s_template, dir});
        EXPECT_EQ(copied.code, 0) << copied.output.toStdString();
        // From here on the server is stopped at the end of the test, even one that is started
        // later or by a program under test.
        m_stop.backendDir = dir;
        return dir;
    }

    /** Starts the backend through a launcher and records the steps it went through. */
    LocalBackendLauncher::Result start(const QString &backendDir, const QString &tools = kTools,
                                       QList<Step> *steps = nullptr)
    {
        // The launcher lives for this call only. stopAtExit() is not called on it, so the server
        // goes on running after the return and the test can query it.
        LocalBackendLauncher launcher(backendDir, tools);
        // Connected before ensureRunning(), so the first steps are recorded too. The list belongs
        // to the caller and is filled while await turns the event loop.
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
        // The XDG rules ask that the runtime folder be open to its owner alone, and Qt complains
        // about one that is not. mkpath creates it with the usual, wider modes.
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Home and the four XDG folders all lead into the test's folder, so a developer's own
        // settings and session neither influence the program nor get changed by it.
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("QUILLAVAR_BACKEND_DIR"), backendDir);
        // Qt's offscreen platform draws without a display, so the program also runs where there is
        // no desktop session.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUILLAVAR_AUDIO_OUTPUT"), QStringLiteral("null"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quillavar.startup.debug=true"));
        // Taken out and not just left alone: a developer who has it set in the shell would
        // otherwise pass that setting on to the program under test.
        env.remove(QStringLiteral("QUILLAVAR_CONFIG_ENDPOINT"));
        return env;
    }

    /** Starts \a program and waits until its output holds \a fragment. */
    bool launchUntil(QProcess &app, const QString &program, const QString &backendDir, const QString &fragment)
    {
        // An empty program: go on watching the one already running.
        if (!program.isEmpty()) {
            // The environment and the merged channels have to be set before the start; a running
            // process does not take them over.
            app.setProcessEnvironment(environment(backendDir));
            app.setProcessChannelMode(QProcess::MergedChannels);
            app.start(program, {});
            if (!app.waitForStarted())
                return false;
        }
        return testing_support::waitUntil([&] {
            // Output is collected across reads and across calls, so a fragment cut in two by the
            // pipe is still found. It also means that a fragment seen earlier satisfies a later
            // call at once, so a test that starts a second program clears m_output first.
            m_output += QString::fromUtf8(app.readAll());
            // The end of the program ends the wait as well, which saves the ten minutes after a
            // crash. The second look at the output then decides whether the fragment was there or
            // the program just stopped.
            return m_output.contains(fragment) || app.state() == QProcess::NotRunning;
        }, kSlowMs) && m_output.contains(fragment);
    }


    // Owns the template folder that this suite made itself; null while a shared template from the
    // environment is used.
    static QTemporaryDir *s_root;
    static QString s_template;
    // Fresh for each test, as gtest constructs the fixture anew each time. It holds the cluster
    // copy, the program's home folders and the test's own files.
    QTemporaryDir m_dir;
    QString m_output;
    // Declared after m_dir and so destroyed before it: the server is stopped while its data folder
    // still exists. The other way round, the folder would be deleted under a running server.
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
    // Both files have to be there before a folder counts as the tools. The case "no runner" has
    // the script without backend/migrate and expects nothing to be found.
    const QStringList complete{QStringLiteral("scripts/local-backend"), QStringLiteral("backend/migrate")};
    auto under = [](const QString &prefix, const QStringList &files) {
        QStringList out;
        for (const QString &f : files)
            out.append(prefix + f);
        return out;
    };
    // Two layouts are accepted. With the program in build/ the tools are in build/share/quillavar,
    // directly below it; with the program in usr/bin they are in usr/share/quillavar, beside its
    // parent's other folders.
    const Case cases[] = {
        {"build tree", under(QStringLiteral("build/share/quillavar/"), complete), "build", "build/share/quillavar"},
        {"installed", under(QStringLiteral("usr/share/quillavar/"), complete), "usr/bin", "usr/share/quillavar"},
        {"no runner", {QStringLiteral("usr/share/quillavar/scripts/local-backend")}, "usr/bin", ""},
        {"nothing", {}, "usr/bin", ""},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        // Empty files are enough, since the search goes by what exists and does not run anything.
        for (const QString &file : c.files) {
            QDir().mkpath(QFileInfo(dir.filePath(file)).absolutePath());
            QFile f(dir.filePath(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QDir().mkpath(dir.filePath(QLatin1String(c.programDir)));
        const QString found = LocalBackendLauncher::findTools(dir.filePath(QLatin1String(c.programDir)));
        // An empty expectation stands for "none" and turns into a null string, which Qt compares
        // as equal to any empty one. Without this branch the case's own folder would be expected.
        const QString expected = *c.expected ? QDir(dir.filePath(QLatin1String(c.expected))).absolutePath() : QString();
        EXPECT_EQ(found, expected) << c.name;
    }
}

TEST(LocalBackendTools, DigestChangesWithANewMigrationOnly)
{
    QTemporaryDir root;
    const QString plain = toolsWith(root, {});
    const QByteArray before = LocalBackendLauncher::toolsDigest(plain);
    // The same folder asked twice has to give the same digest. If it did not, a launcher would
    // find something new at each start and never skip its scripts.
    EXPECT_EQ(LocalBackendLauncher::toolsDigest(plain), before);
    QFile added(plain + QStringLiteral("/backend/migrations/9990_added.sql"));
    ASSERT_TRUE(added.open(QIODevice::WriteOnly));
    added.write("select 1;\n");
    // QFile buffers what is written, so the file has to be closed before the digest reads it;
    // until then it might look empty.
    added.close();
    EXPECT_NE(LocalBackendLauncher::toolsDigest(plain), before);
}

TEST_F(LocalBackend, StoppedServerIsStartedAndALaterStartFindsNothingToDo)
{
    const QString dir = copyOfTemplate();
    QList<Step> steps;
    // The template was filled by the script, not by a launcher, so this first start goes through
    // the scripts although there is no new migration. That is also why no backup is expected.
    const auto first = start(dir, kTools, &steps);
    ASSERT_EQ(first.outcome, Outcome::Ready) << first.detail.toStdString();
    EXPECT_TRUE(first.ranScripts);
    EXPECT_TRUE(steps.contains(Step::Start));
    EXPECT_FALSE(steps.contains(Step::Backup)) << "nothing new, so no backup";
    EXPECT_TRUE(isRunning(dir));
    // The marker that the application, and not somebody by hand, started this server. It decides
    // later whether the server stops with the application.
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("/.app-started")));

    // The server still runs from the first start, since start() does not stop it. This call
    // therefore tests the shortest path, where nothing has to be launched or applied.
    const auto second = start(dir);
    EXPECT_EQ(second.outcome, Outcome::Ready);
    EXPECT_FALSE(second.ranScripts) << "a running server with everything applied needs no script";
}

TEST_F(LocalBackend, AStoppedServerWithEverythingAppliedIsStartedWithoutTheScripts)
{
    const QString dir = copyOfTemplate();
    // A start that applied everything records it; the server then stops, as when the application quits.
    ASSERT_EQ(start(dir).outcome, Outcome::Ready);
    ASSERT_EQ(localBackend(dir, {QStringLiteral("stop")}).code, 0);
    ASSERT_FALSE(isRunning(dir));
    // Removed so that its return further down can only come from the second start and not be left
    // over from the first.
    QFile::remove(dir + QStringLiteral("/.app-started"));

    QList<Step> steps;
    const auto result = start(dir, kTools, &steps);
    ASSERT_EQ(result.outcome, Outcome::Ready) << result.detail.toStdString();
    // ranScripts is true whenever the start had something to do, even if the launcher did it
    // without a script. The empty log on the next line is what tells the two apart, because it
    // would hold the scripts' output.
    EXPECT_TRUE(result.ranScripts) << "the server had to be started";
    EXPECT_TRUE(result.log.isEmpty()) << "no script ran: " << result.log.toStdString();
    EXPECT_TRUE(steps.contains(Step::Start));
    EXPECT_EQ(steps.constLast(), Step::Ready);
    EXPECT_TRUE(isRunning(dir));
    EXPECT_EQ(sql(dir, QStringLiteral("select count(*) > 0 from public.\"AlmancaKelimelerTablo\"")), QStringLiteral("t"));
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("/.app-started"))) << "the application stops it when it quits";
    // The scripts can stop it (their lock was let go).
    EXPECT_EQ(localBackend(dir, {QStringLiteral("stop")}).code, 0);
    EXPECT_FALSE(isRunning(dir));
}

TEST_F(LocalBackend, AStoppedServerIsStartedOnABusyMachineWhoseEventLoopIsHeldUp)
{
    const QString dir = copyOfTemplate();
    // A complete start first, so that the launcher has its record that everything is applied. The
    // second start then launches the server directly, which is the path whose wait is under test;
    // the empty log below confirms it.
    ASSERT_EQ(start(dir).outcome, Outcome::Ready);
    ASSERT_EQ(localBackend(dir, {QStringLiteral("stop")}).code, 0);

    // A busy machine: the launched server is slow to get ready, and the event loop is held up
    // again and again meanwhile, so that the server's writes to its files and the time limit of
    // the launcher's wait for them fall due in the same turn. The wait ends once each time, and
    // the start goes on to the end. (The server is held with SIGSTOP from its first write until
    // the third hold-up, so that it is not ready before the wait has run into its time limit.)
    struct Held
    {
        // Zero means that no process is held. The destructor lets the server go on if an assertion
        // leaves the test early: a process stopped by SIGSTOP does not act on an ordinary request
        // to end, so the fixture's stop would hang on it.
        pid_t pid = 0;
        ~Held() { release(); }
        void release()
        {
            // std::exchange clears the number as it sends the signal, so a second release() does
            // nothing. The timer, the end of the test and the destructor may all call it.
            if (pid > 0)
                ::kill(std::exchange(pid, 0), SIGCONT);
        }
    } server;
    int holdUps = 0;
    QTimer busy;
    // Much shorter than the 300 ms for which each turn blocks. The timer is due again almost as
    // soon as the loop comes back, which leaves the launcher only brief turns between the
    // hold-ups.
    busy.setInterval(5);
    QObject::connect(&busy, &QTimer::timeout, [&] {
        if (++holdUps == 1) {
            // The first hold-up lasts until the server has written its pid file, without a turn
            // of the loop: the change is seen after the hold-up, when the time limit is due too.
            for (int tries = 0; server.pid == 0 && tries < 10000; ++tries) {
                // The file may be missing or not yet written in full. Both read as 0, and the loop
                // tries again after a millisecond, at most 10000 times, so a server that never
                // appears cannot hold the test for ever.
                QFile pidFile(dir + QStringLiteral("/pgdata/postmaster.pid"));
                const qint64 pid = pidFile.open(QIODevice::ReadOnly) ? pidFile.readLine().trimmed().toLongLong() : 0;
                if (pid > 0 && ::kill(pid_t(pid), SIGSTOP) == 0)
                    server.pid = pid_t(pid);
                else
                    ::usleep(1000);
            }
        }
        ::usleep(300 * 1000);
        // By the third turn at least 900 ms have been spent blocking, with the server stopped
        // since the first. After this the server can become ready and the launcher's wait can
        // succeed.
        if (holdUps == 3)
            server.release();
    });
    LocalBackendLauncher launcher(dir, kTools);
    QList<Step> steps;
    // The hold-ups begin with the Start step and not before, so they fall into the time in which
    // the launcher waits for the server it has just launched.
    QObject::connect(&launcher, &LocalBackendLauncher::stepChanged, [&](Step step) {
        steps.append(step);
        if (step == Step::Start)
            busy.start();
    });
    const auto result = await(launcher.ensureRunning(), kSlowMs);
    busy.stop();
    server.release();
    // With fewer than three the timer would not have released the server, and the situation
    // described above would not have come about; the test would then prove nothing.
    EXPECT_GE(holdUps, 3);
    ASSERT_EQ(result.outcome, Outcome::Ready) << result.detail.toStdString();
    EXPECT_TRUE(result.log.isEmpty()) << "the server was launched without the scripts: " << result.log.toStdString();
    EXPECT_TRUE(steps.contains(Step::Start));
    EXPECT_TRUE(isRunning(dir));
    EXPECT_EQ(sql(dir, QStringLiteral("select 1")), QStringLiteral("1"));
}

TEST_F(LocalBackend, StaleServerFilesAreRecovered)
{
    QProcess unrelated; // a live process whose number a stale pid file may name
    unrelated.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(unrelated.waitForStarted());
    // The shell prints its own process number and has ended by the time run() returns, so the
    // number was real but no longer belongs to a live process.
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
        // A folder for each case, because the second must not find what the first one's start put
        // in order. It is declared before the guard below and so deleted after the server is
        // stopped.
        QTemporaryDir scratch;
        const QString dir = scratch.filePath(QStringLiteral("backend"));
        ASSERT_EQ(run(QStringLiteral("cp"), {QStringLiteral("-a"), s_template, dir}).code, 0);
        StopAtEnd stop{dir};
        // What a crash leaves: a pid file that says "ready", a socket lock, and
        // the record of a complete start, so that only the pid check can tell.
        QFile pidFile(dir + QStringLiteral("/pgdata/postmaster.pid"));
        ASSERT_TRUE(pidFile.open(QIODevice::WriteOnly));
        // The first argument is the pid, the one thing that differs between the cases. The second
        // fills both places where the file names this copy's own folders. Everything else looks
        // like the file of a healthy server, so the launcher cannot tell from the folders or the
        // status line that it is stale.
        pidFile.write(QStringLiteral("%1\n%2/pgdata\n1700000000\n5432\n%2/run\n\n  1234567     12345\nready   \n")
                          .arg(c.pid)
                          .arg(dir)
                          .toUtf8());
        pidFile.close();
        QFile lock(dir + QStringLiteral("/run/.s.PGSQL.5432.lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QStringLiteral("%1\n").arg(c.pid).toUtf8());
        lock.close();
        // Without this record the launcher would run the scripts in any case and recover by
        // accident. With it, the files claim that nothing is left to do, and a launcher that
        // believed them would report a server that does not exist.
        QFile digest(dir + QStringLiteral("/.applied-digest"));
        ASSERT_TRUE(digest.open(QIODevice::WriteOnly));
        digest.write(LocalBackendLauncher::toolsDigest(kTools) + "\n");
        digest.close();

        const auto result = start(dir);
        ASSERT_EQ(result.outcome, Outcome::Ready) << result.detail.toStdString();
        EXPECT_TRUE(result.ranScripts);
        EXPECT_TRUE(isRunning(dir));
        // A query through the socket proves more than the status: the stale socket lock was
        // replaced, and a server really answers.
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
    // testing_support::start begins the task without waiting for it, unlike await. Both launchers
    // are thus under way in the same event loop before either has finished.
    auto first = testing_support::start(a.ensureRunning());
    auto second = testing_support::start(b.ensureRunning());
    ASSERT_TRUE(testing_support::waitUntil([&] { return first->done && second->done; }, kSlowMs));
    ASSERT_FALSE(first->error);
    ASSERT_FALSE(second->error);
    // Both have to report Ready. The one that comes second must wait for the other's server or
    // find it, and not fail because the folder is taken.
    EXPECT_EQ(first->value->outcome, Outcome::Ready) << first->value->detail.toStdString();
    EXPECT_EQ(second->value->outcome, Outcome::Ready) << second->value->detail.toStdString();
    EXPECT_TRUE(isRunning(dir));
}

TEST_F(LocalBackend, NewMigrationIsAppliedAfterABackupAndOnlyTheNewestBackupsStay)
{
    const QString dir = copyOfTemplate();
    ASSERT_EQ(localBackend(dir, {QStringLiteral("start")}).code, 0);
    // A learner's row from before the update. It is what the backup has to contain and the
    // migration has to leave alone.
    sql(dir, QStringLiteral("select auth.sign_in_anonymously('{}'::jsonb)"));
    const QString learners = sql(dir, kLearnerCount);
    ASSERT_EQ(learners, QStringLiteral("1"));
    ASSERT_EQ(sql(dir, QStringLiteral("select count(*) from auth.users")), QStringLiteral("24"))
        << "the learner, the demo courses' three accounts and the user list's twenty";
    // Five backups of earlier updates; the update below makes a sixth.
    // (Whole copies: a damaged one would not count among the kept.)
    QDir().mkpath(dir + QStringLiteral("/backups"));
    // The day goes into the name, so the files run from 20000101 to 20000105. All of them sort
    // before a backup made today, and the first is the one that has to go.
    for (int day = 1; day <= 5; ++day)
        dumpTo(dir, dir + QStringLiteral("/backups/quillavar-2000010%1T000000.000Z.dump").arg(day));

    QTemporaryDir root;
    const QString tools = toolsWith(root, {{QStringLiteral("9990_added_in_an_update.sql"),
                                            "create table public.update_marker (id int primary key);\n"
                                            "insert into public.update_marker values (1);\n"}});
    QList<Step> steps;
    const auto result = start(dir, tools, &steps);
    ASSERT_EQ(result.outcome, Outcome::Ready) << result.detail.toStdString();
    EXPECT_TRUE(steps.contains(Step::Backup));
    EXPECT_TRUE(steps.contains(Step::Schema));
    // The order is the point: a backup taken after the migration would already hold the new schema
    // and could not bring the old state back.
    EXPECT_LT(steps.indexOf(Step::Backup), steps.indexOf(Step::Schema)) << "the backup comes first";
    EXPECT_EQ(sql(dir, QStringLiteral("select count(*) from public.update_marker")), QStringLiteral("1"));
    // The migration must be recorded as well as run, and exactly once; the record is what keeps
    // the next start from applying it again.
    EXPECT_EQ(sql(dir, QStringLiteral("select count(*) from quillavar_migrations.applied "
                                      "where name = '9990_added_in_an_update.sql'")),
              QStringLiteral("1"));
    EXPECT_EQ(sql(dir, kLearnerCount), learners);

    const QStringList kept = backups(dir);
    // Five old copies and the one of this update make six, and five are kept, so exactly 20000101
    // is removed and 20000102 to 20000105 stay beside the new one.
    ASSERT_EQ(kept.size(), 5) << kept.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(kept.contains(QStringLiteral("quillavar-20000101T000000.000Z.dump"))) << "the oldest goes";
    const QString fresh = dir + QStringLiteral("/backups/") + kept.last();
    EXPECT_GT(QFileInfo(fresh).size(), 0);
    // The backup holds the learner's database as it was before the update.
    const Finished listing = run(pgProgram(QStringLiteral("pg_restore")), {QStringLiteral("-l"), fresh});
    ASSERT_EQ(listing.code, 0) << listing.output.toStdString();
    // pg_restore -l lists a dump's contents without restoring it. The accounts are in the list and
    // the table of the new migration is not, which dates the dump to before the update.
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
    // The second file does harm before it fails: it creates a table, deletes the accounts and then
    // divides by zero. If a file did not run as one transaction, the deletion would survive the
    // error.
    const QString tools = toolsWith(root, {{QStringLiteral("9990_first_step.sql"), "create table public.step_one (id int);\n"},
                                           {QStringLiteral("9991_broken_step.sql"),
                                            "create table public.step_two (id int);\n"
                                            "delete from auth.users;\n"
                                            "select 1 / 0;\n"}});
    const auto result = start(dir, tools);
    EXPECT_EQ(result.outcome, Outcome::UpgradeFailed);
    EXPECT_TRUE(result.detail.contains(QStringLiteral("division by zero"))) << result.detail.toStdString();
    EXPECT_TRUE(isRunning(dir)) << "the application goes on with the schema it has";
    // Both learners are still there although the failed file deleted all accounts, so its work was
    // undone as a whole.
    EXPECT_EQ(sql(dir, kLearnerCount), QStringLiteral("2"));
    EXPECT_EQ(sql(dir, QStringLiteral("select to_regclass('public.step_two') is null")), QStringLiteral("t"));
    EXPECT_EQ(sql(dir, QStringLiteral("select string_agg(name, ',' order by name) from quillavar_migrations.applied "
                                      "where name like '999%'")),
              QStringLiteral("9990_first_step.sql"))
        << "the step before the broken one stays applied";
    // One backup for the whole update, not one for each of the two migrations.
    EXPECT_EQ(backups(dir).size(), 1);

    // Nothing is recorded as done: the next start tries again.
    const auto again = start(dir, tools);
    EXPECT_EQ(again.outcome, Outcome::UpgradeFailed);
    // The scripts ran again although the server was up. After a complete start the launcher would
    // have skipped them, so this shows that the failed update was not noted as finished.
    EXPECT_TRUE(again.ranScripts);
}

TEST_F(LocalBackend, NewerDatabaseIsRefusedAndLeftUntouched)
{
    const QString dir = copyOfTemplate();
    ASSERT_EQ(localBackend(dir, {QStringLiteral("start")}).code, 0);
    // Stands in for a database that a later release has used: the table records a migration for
    // which this tools folder has no file.
    sql(dir, QStringLiteral("insert into quillavar_migrations.applied (kind, name, checksum) "
                            "values ('migrations', '9999_from_a_newer_version.sql', 'x')"));
    // The time of application is part of the text, so even applying the same file again with the
    // same checksum would change the snapshot.
    const QString snapshot = QStringLiteral("select string_agg(kind || name || checksum || applied_at, ';' order by kind, name) "
                                            "from quillavar_migrations.applied");
    const QString before = sql(dir, snapshot);
    ASSERT_EQ(localBackend(dir, {QStringLiteral("stop")}).code, 0);

    // A local file that changed would be applied again on a database of this version.
    QTemporaryDir root;
    // With unchanged tools there would be nothing to apply, and the database would stay as it was
    // even without the refusal. The changed file gives the update something it must refrain from
    // doing.
    const QString tools = toolsWith(root, {}, {{QStringLiteral("0001_platform.sql"), "\n-- changed\n"}});
    const auto result = start(dir, tools);
    EXPECT_EQ(result.outcome, Outcome::NewerDatabase);
    EXPECT_TRUE(result.detail.contains(QStringLiteral("9999_from_a_newer_version.sql"))) << result.detail.toStdString();
    // This query needs a running server although the test stopped it before the start: a refusal
    // leaves the server up and the data alone.
    EXPECT_EQ(sql(dir, snapshot), before);
    // Not even a backup is made, so the refusal comes before the first step of an update.
    EXPECT_TRUE(backups(dir).isEmpty());
}

TEST_F(LocalBackend, ServerStartedByTheApplicationStopsWhenItQuitsOneStartedByHandStays)
{
    const QString dir = copyOfTemplate();
    {
        LocalBackendLauncher launcher(dir, kTools);
        ASSERT_EQ(await(launcher.ensureRunning(), kSlowMs).outcome, Outcome::Ready);
        // Arranges for the stop but does not perform it. The server still runs after the half
        // second below, and the launcher's end at the closing bracket is what sets the stop off.
        launcher.stopAtExit();
        // The stop waits until the application has let go of the backend.
        QTest::qWait(500);
        EXPECT_TRUE(isRunning(dir));
    }
    // The stop happens after the launcher is gone and nothing reports its end, so the status is
    // polled for up to 30 seconds.
    EXPECT_TRUE(testing_support::waitUntil([&] { return !isRunning(dir); }, 30000));

    ASSERT_EQ(localBackend(dir, {QStringLiteral("start")}).code, 0);
    {
        LocalBackendLauncher launcher(dir, kTools);
        // This launcher finds the server already running and did not start it, so its stopAtExit()
        // must not take the server down.
        ASSERT_EQ(await(launcher.ensureRunning(), kSlowMs).outcome, Outcome::Ready);
        launcher.stopAtExit();
    }
    // A wrong stop would come with some delay, as the rightful one above does. Checking at once
    // would pass even if the server were about to end.
    QTest::qWait(1500);
    EXPECT_TRUE(isRunning(dir)) << "a server started by hand keeps running";
}

TEST(StartupProgress, AppearsOnlyAfterAMomentAndNamesTheStepInTheInterfaceLanguage)
{
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.setLocale(u"ar"));
    // The paths need not exist, because this launcher is never asked to start anything. It only
    // lends its stepChanged signal, which the test emits by hand.
    LocalBackendLauncher launcher(QStringLiteral("/nonexistent"), QStringLiteral("/nonexistent"));
    StartupProgress progress(&catalogue);
    progress.begin(&launcher);
    // begin() starts a delay and does not show the view itself, so a backend that is ready quickly
    // causes no flicker.
    EXPECT_FALSE(progress.isVisible()) << "a short wait shows nothing";
    Q_EMIT launcher.stepChanged(Step::Create);
    ASSERT_TRUE(testing_support::waitUntil([&] { return progress.isVisible(); }, 3000));
    EXPECT_EQ(progress.text(), catalogue.current()->localBackendStepCreate());
    EXPECT_EQ(progress.title(), catalogue.current()->localBackendPreparing());
    // Changes the language while the view is up. The text must follow, so it has to be worked out
    // from the current step and not kept as the string it was at first.
    ASSERT_TRUE(catalogue.setLocale(u"tr"));
    EXPECT_EQ(progress.text(), catalogue.current()->localBackendStepCreate());
    progress.end();
    EXPECT_TRUE(progress.isVisible()) << "a shown view stays while the action that waited finishes";
    progress.routeChanged();
    EXPECT_FALSE(progress.isVisible()) << "and goes once the page moves on";

    progress.begin(&launcher);
    progress.end();
    // Waits past the moment at which the delay would have run out. A timer that end() had failed
    // to stop would show the view in this time.
    QTest::qWait(StartupProgress::kDelayMs + 200);
    EXPECT_FALSE(progress.isVisible()) << "a wait that ended in time never shows the view";
}

// A first start: the learner skips the onboarding while the backend is made, the view covers
// the wait; the onboarding's guest start then finishes and home opens. The view goes with the
// page change, not before it (the onboarding came back with its spinner for a moment), and by
// itself when the page stays (a failed sign-in shows its error on the page it came from).
TEST(StartupProgress, AShownViewStaysAfterItsWaitUntilThePageMovesOn)
{
    QTemporaryDir home;
    PreferenceStore prefs(home.filePath(QStringLiteral("p.json")));
    AppState app(prefs);
    // The routes need names for the navigator to move between. No QML engine runs in this test, so
    // the two files are never loaded.
    app.routes().add(QStringLiteral("/"), {QStringLiteral("A.qml"), {}, {}, {}});
    app.routes().add(QStringLiteral("/homepage"), {QStringLiteral("B.qml"), {}, {}, {}});
    app.navigator()->setInitialRoute(QStringLiteral("/"));
    LocalBackendLauncher launcher(QStringLiteral("/nonexistent"), QStringLiteral("/nonexistent"));
    // The view state that AppState owns, not one made here, so that it is connected to the same
    // app's navigator and learns of page changes.
    StartupProgress *progress = app.startup();

    progress->begin(&launcher);
    ASSERT_TRUE(testing_support::waitUntil([&] { return progress->isVisible(); }, 3000));
    progress->end();
    QTest::qWait(300);
    // 300 ms after the wait has ended the view is still up, so the hold is longer than that and
    // the page below does not show through.
    EXPECT_TRUE(progress->isVisible()) << "the page under the view came back before it moved on";
    app.navigator()->pushNamedAndRemoveUntil(QStringLiteral("/homepage"));
    EXPECT_FALSE(progress->isVisible()) << "the view stayed over the next page";

    // The page stays: the view goes by itself a moment later.
    progress->begin(&launcher);
    ASSERT_TRUE(testing_support::waitUntil([&] { return progress->isVisible(); }, 3000));
    progress->end();
    EXPECT_TRUE(progress->isVisible());
    // The hold is what ends the view when no page change comes. The extra second leaves room for a
    // slow machine.
    EXPECT_TRUE(testing_support::waitUntil([&] { return !progress->isVisible(); }, StartupProgress::kHoldMs + 1000));

    // A new wait during the hold keeps the view, and a page change then does not take it away.
    progress->begin(&launcher);
    ASSERT_TRUE(testing_support::waitUntil([&] { return progress->isVisible(); }, 3000));
    progress->end();
    progress->begin(&launcher);
    app.navigator()->pushNamed(QStringLiteral("/"));
    EXPECT_TRUE(progress->isVisible()) << "a request waits again";
    // Longer than a whole hold. If the new begin() had not cancelled the timer left by the earlier
    // end(), the timer would fire within this time and hide the view.
    QTest::qWait(StartupProgress::kHoldMs + 300);
    EXPECT_TRUE(progress->isVisible()) << "the hold of the earlier wait ended the view of the new one";
    progress->end();
    // Once the last wait has ended, the next page change hides the view again, here a step back
    // instead of a new page.
    app.navigator()->pop();
    EXPECT_FALSE(progress->isVisible());
}

TEST_F(LocalBackend, FirstStartCreatesTheBackendShowsTheWelcomeScreenAndStopsTheServerAtExit)
{
    const QString dir = m_dir.filePath(QStringLiteral("backend"));
    // Set by hand, because this test creates its cluster through the program and never calls
    // copyOfTemplate(), which otherwise does it.
    m_stop.backendDir = dir;
    QProcess app;
    ASSERT_TRUE(launchUntil(app, QStringLiteral(QUILLAVAR_BINARY), dir, QStringLiteral("First route /")))
        << m_output.toStdString();
    // "First route /" is also the beginning of "First route /homepage", so the search above would
    // accept either. This line makes sure that it was the start page.
    EXPECT_FALSE(m_output.contains(QStringLiteral("First route /homepage")));
    // The welcome screen does not wait for the creation, which goes on behind it.
    const QString created = QStringLiteral("the local backend made ready in the background runs");
    EXPECT_FALSE(m_output.contains(created)) << "the welcome screen came only after the creation";
    // With an empty program name the same process is watched further and its output added to what
    // has been read, so nothing printed between the two calls is lost.
    ASSERT_TRUE(launchUntil(app, QString(), dir, created)) << m_output.toStdString();
    ASSERT_TRUE(isRunning(dir));
    EXPECT_NE(sql(dir, QStringLiteral("select count(*) from public.\"AlmancaKelimelerTablo\"")), QStringLiteral("0"))
        << "the learning content is loaded";

    ::kill(pid_t(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(30000));
    // An exit code of 0 after SIGTERM means that the program handled the signal and quit in its
    // normal way. A process killed by the signal would not have a normal exit, and its stop of the
    // server might never have been reached.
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
    // A copy and not a link: on Linux a program that asks for its own path gets the file behind a
    // link, and would look for its tools beside the original instead of in this prefix.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLAVAR_BINARY), prefix + QStringLiteral("/bin/quillavar")));
    QTemporaryDir root;
    // A single migration that always fails, so each start with this prefix tries an update and
    // cannot complete it.
    const QString tools = toolsWith(root, {{QStringLiteral("9990_broken_step.sql"), "select 1 / 0;\n"}});
    ASSERT_TRUE(QFile::rename(tools, prefix + QStringLiteral("/share/quillavar")));

    const QString dir = copyOfTemplate();
    {
        QProcess app;
        EXPECT_TRUE(launchUntil(app, prefix + QStringLiteral("/bin/quillavar"), dir, QStringLiteral("First route /")))
            << m_output.toStdString();
        // launchUntil() returns once the route is reported, so the failed update was already
        // logged by then: the program went on in spite of it and did not just overtake it.
        EXPECT_TRUE(m_output.contains(QStringLiteral("The update of the local backend failed"))) << m_output.toStdString();
        app.kill();
        app.waitForFinished();
    }

    // The program was killed outright and had no chance to tidy up, so the server may still run or
    // not. Either way it has to run for the statement that follows.
    ASSERT_TRUE(isRunning(dir) || localBackend(dir, {QStringLiteral("start")}).code == 0);
    sql(dir, QStringLiteral("insert into quillavar_migrations.applied (kind, name, checksum) "
                            "values ('migrations', '9999_from_a_newer_version.sql', 'x')"));
    // Output is collected over the whole test. Left in place, the first program's route line would
    // make the check below, that no route was opened, fail for the wrong reason.
    m_output.clear();
    QProcess app;
    EXPECT_TRUE(launchUntil(app, prefix + QStringLiteral("/bin/quillavar"), dir, QStringLiteral("Start-up failed")))
        << m_output.toStdString();
    EXPECT_FALSE(m_output.contains(QStringLiteral("First route")));
    EXPECT_EQ(app.state(), QProcess::Running) << "the error window stays";
    app.kill();
    app.waitForFinished();
}


/** A client of the backend in \a backendDir, as the application makes it. */
BackendOptions clientOptions(const QString &backendDir)
{
    BackendOptions options;
    // The part before the query names no host, and the host parameter gives a folder, so the
    // connection goes through the server's Unix socket. The client comes in as authenticator and
    // not as the postgres user that sql() takes.
    options.url = QStringLiteral("postgresql://authenticator@/quillavar?host=") + backendDir + QStringLiteral("/run");
    options.anonKey = QStringLiteral("local");
    // The same folder that the backups and restores of the tests below look after, so files
    // written through a client can be checked directly on disk.
    options.localStorageRoot = backendDir + QStringLiteral("/storage");
    return options;
}

TEST_F(LocalBackend, ServerKilledWhileTheClientRunsIsStartedAgainAndTheNextRequestSucceeds)
{
    const QString dir = copyOfTemplate();
    LocalBackendLauncher launcher(dir, kTools);
    // The launcher stays in scope for the whole test, unlike in the fixture's start(), since its
    // restarts are what the messenger reports.
    ASSERT_EQ(await(launcher.ensureRunning(), kSlowMs).outcome, Outcome::Ready);
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.setLocale(u"de"));
    Messenger messenger;
    // Connected before the server is killed; a restart that happens before this line would go
    // unreported.
    quillavar::reportLocalServerRestarts(launcher, messenger, catalogue);
    BackendClient client(clientOptions(dir));
    await(client.auth()->signInAnonymously(), kSlowMs);
    // currentUser() may be null when the sign-in did not work. The empty string then fails the
    // next assertion, where following the pointer would crash.
    const QString firstUser = client.auth()->currentUser() ? client.auth()->currentUser()->id : QString();
    ASSERT_FALSE(firstUser.isEmpty());

    killServer(dir);
    ASSERT_FALSE(isRunning(dir));

    // The next request finds the server gone, has it started and runs once more.
    const AuthUser user = await(client.auth()->getUser(), kSlowMs);
    // The same account as before the crash, so the request was repeated under the old session and
    // no new guest was created along the way.
    EXPECT_EQ(user.id, firstUser) << "the session of before the crash still holds";
    EXPECT_TRUE(isRunning(dir));
    // The expected text comes from the same catalogue, so the test does not depend on the wording
    // and still makes sure it is the message for a restart and not that for a failure.
    EXPECT_EQ(messenger.text(), catalogue.current()->localBackendRestarted());
    EXPECT_EQ(messenger.kind(), Messenger::Warning);
    EXPECT_FALSE(messenger.text().contains(QStringLiteral("Internet"), Qt::CaseInsensitive));

    // A second crash is healed the same way: nothing was used up by the first.
    messenger.hide();
    // The message was hidden just before, so the visible one checked at the end can only come from
    // this second crash.
    killServer(dir);
    EXPECT_EQ(await(client.auth()->getUser(), kSlowMs).id, firstUser);
    EXPECT_TRUE(messenger.isVisible());
}

TEST_F(LocalBackend, ServerThatCannotBeStartedAgainIsReportedWithoutBlamingTheNetwork)
{
    const QString dir = copyOfTemplate();
    LocalBackendLauncher launcher(dir, kTools);
    ASSERT_EQ(await(launcher.ensureRunning(), kSlowMs).outcome, Outcome::Ready);
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.setLocale(u"en"));
    Messenger messenger;
    quillavar::reportLocalServerRestarts(launcher, messenger, catalogue);
    BackendClient client(clientOptions(dir));
    await(client.auth()->signInAnonymously(), kSlowMs);

    killServer(dir);
    // A data folder open to everyone: the server refuses to start on it.
    ASSERT_TRUE(QFile::setPermissions(dir + QStringLiteral("/pgdata"), QFileDevice::Permissions(0x7777)));
    // The failure is expected as an exception. A return without one is reported by ADD_FAILURE,
    // since the test would otherwise pass without having checked anything.
    try {
        await(client.auth()->getUser(), kSlowMs);
        ADD_FAILURE() << "the request cannot succeed without a server";
    } catch (const BackendError &error) {
        EXPECT_EQ(error.code(), QStringLiteral("local_backend_stopped"));
        // Compared without regard to case, so that a word at the start of a sentence counts as
        // well. The server is on this machine, and a hint about the network would send the user
        // looking in the wrong place.
        for (const char *word : {"internet", "network", "connection"})
            EXPECT_FALSE(error.message().contains(QLatin1String(word), Qt::CaseInsensitive)) << word;
    }
    // The user sees this message in addition to the error that the caller gets, and it is marked
    // as an error where a successful restart gives a warning.
    EXPECT_EQ(messenger.text(), catalogue.current()->localBackendRestartFailed());
    EXPECT_EQ(messenger.kind(), Messenger::Error);
}

TEST_F(LocalBackend, ServerThatDiesDuringAnUpdateIsStartedAgainAndNeverReportedAsGoingOn)
{
    // The migration kills its own server (and its session): the first time
    // only, or every time.
    struct Case
    {
        const char *name;
        // A shell command that the server runs through COPY TO PROGRAM, in the data folder. So
        // postmaster.pid needs no path, and $PPID is the session that runs the migration. The file
        // died-once lies outside the database: neither the rollback nor the crash recovery removes
        // it, and the second attempt finds it.
        QByteArray program;
        Outcome outcome;
    };
    // The program reads what the server writes to it when it lets the server live: one that ended
    // first would break the server's pipe, and the statement would fail on that instead.
    const Case cases[] = {
        {"dies once",
         "if test -e died-once; then cat >/dev/null; else touch died-once; kill -9 $(head -n1 postmaster.pid) $PPID; fi",
         Outcome::Ready},
        {"dies every time", "kill -9 $(head -n1 postmaster.pid) $PPID", Outcome::Failed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir scratch;
        const QString dir = scratch.filePath(QStringLiteral("backend"));
        // Copied for each case, as died-once and the records of the first case would otherwise
        // still be there in the second.
        ASSERT_EQ(run(QStringLiteral("cp"), {QStringLiteral("-a"), s_template, dir}).code, 0);
        StopAtEnd stop{dir};
        QTemporaryDir root;
        // The table is created in the same file before the crash. It must exist at the end only
        // when the whole file has run, which the first case checks after the restart.
        const QString tools = toolsWith(root, {{QStringLiteral("9990_server_dies.sql"),
                                                "create table public.after_the_crash (id int);\n"
                                                "copy (select 1) to program '" + c.program + "';\n"}});
        const auto result = start(dir, tools);
        EXPECT_EQ(result.outcome, c.outcome) << result.detail.toStdString();
        if (c.outcome == Outcome::Ready) {
            // Ready alone would not show that the server had died in between; this flag tells the
            // caller that it was brought back.
            EXPECT_TRUE(result.restarted);
            EXPECT_TRUE(isRunning(dir));
            EXPECT_EQ(sql(dir, QStringLiteral("select to_regclass('public.after_the_crash') is not null")),
                      QStringLiteral("t"))
                << "the update ran to its end after the restart";
        } else {
            EXPECT_TRUE(result.serverStopped) << "not a rolled-back migration on a running server";
            // In the second case no server was left running at the end, so the result must not
            // claim a successful restart either.
            EXPECT_FALSE(result.restarted);
            EXPECT_EQ(LocalBackendLauncher::diagnose(dir, result).cause,
                      LocalBackendLauncher::Diagnosis::Cause::ServerStopped);
            EXPECT_TRUE(result.detail.contains(QStringLiteral("stopped during the update"))) << result.detail.toStdString();
        }
    }
}

TEST_F(LocalBackend, WrongPermissionsOfTheDataFolderAreNamedWithTheCommandThatMendsThem)
{
    const QString dir = copyOfTemplate();
    // Qt writes permissions as one hexadecimal digit each for owner, user, group and others, and 7
    // is read, write and execute. 0x7777 is thus mode 0777 in the notation of chmod. PostgreSQL
    // accepts a data folder only with 0700 or 0750.
    ASSERT_TRUE(QFile::setPermissions(dir + QStringLiteral("/pgdata"), QFileDevice::Permissions(0x7777)));
    const auto failed = start(dir);
    ASSERT_EQ(failed.outcome, Outcome::Failed);
    EXPECT_TRUE(failed.log.contains(QStringLiteral("invalid permissions"))) << "the server's own words are in the log";
    const auto diagnosis = LocalBackendLauncher::diagnose(dir, failed);
    EXPECT_EQ(diagnosis.cause, LocalBackendLauncher::Diagnosis::Cause::Permissions);
    // The data folder itself is named, not the backend's folder around it, because the mode of
    // that one folder is what keeps the server from starting.
    EXPECT_EQ(diagnosis.path, dir + QStringLiteral("/pgdata"));
    // The command is a complete shell line, and the test hands it to sh exactly as a user would
    // paste it.
    ASSERT_FALSE(diagnosis.fixCommand.isEmpty());

    // The command mends it.
    const Finished fixed = run(QStringLiteral("sh"), {QStringLiteral("-c"), diagnosis.fixCommand});
    ASSERT_EQ(fixed.code, 0) << fixed.output.toStdString();
    // Proof that the advice is enough by itself: nothing else is changed between the failed start
    // and this one.
    EXPECT_EQ(start(dir).outcome, Outcome::Ready);
}

TEST(LocalBackendDiagnosis, NamesTheCauseTheScriptsReport)
{
    // An empty folder, with no data folder whose state could suggest a cause. What diagnose()
    // finds here has to come from the log text.
    QTemporaryDir dir;
    struct Case
    {
        const char *name;
        QString log;
        LocalBackendLauncher::Diagnosis::Cause cause;
        bool hasFix;
    };
    using Cause = LocalBackendLauncher::Diagnosis::Cause;
    // The logs imitate messages of different programs, with other words around the telling phrase.
    // The cause has to be found by the phrase, not by comparing the line as a whole.
    const Case cases[] = {
        {"disk full", QStringLiteral("pg_dump: error: could not write: No space left on device"), Cause::DiskFull, false},
        {"read-only disk", QStringLiteral("local-backend: cannot write in /x: Read-only file system"), Cause::ReadOnly, false},
        {"no server programs", QStringLiteral("PostgreSQL server programs not found; install the Debian package postgresql"),
         Cause::ServerMissing, true},
        {"anything else", QStringLiteral("local-backend: something odd"), Cause::Unknown, false},
    };
    for (const Case &c : cases) {
        LocalBackendLauncher::Result result;
        result.log = c.log;
        const auto diagnosis = LocalBackendLauncher::diagnose(dir.path(), result);
        EXPECT_EQ(diagnosis.cause, c.cause) << c.name;
        // Of these four causes, missing server programs are the one that a command can cure. For a
        // full or read-only disk and for an unknown cause no command is offered.
        EXPECT_EQ(!diagnosis.fixCommand.isEmpty(), c.hasFix) << c.name;
    }
}

TEST_F(LocalBackend, BackupsAreVerifiedAndADamagedOneNeverCountsAmongTheKept)
{
    const QString dir = copyOfTemplate();
    ASSERT_EQ(localBackend(dir, {QStringLiteral("start")}).code, 0);
    // Five is the number of backups that are kept, so the next one made is the first that forces a
    // decision about which to drop.
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(backUp(dir).code, 0);
    QStringList kept = backups(dir);
    ASSERT_EQ(kept.size(), 5);
    for (const QString &name : std::as_const(kept)) {
        // The checksum file names its backup without a folder, so sha256sum has to run inside the
        // backups folder to find it.
        const Finished checked = run(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cd \"$1\" && sha256sum -c \"$2.sha256\""),
                                                            QStringLiteral("check"), dir + QStringLiteral("/backups"), name});
        EXPECT_EQ(checked.code, 0) << name.toStdString() << " has a checksum that matches";
    }

    // The newest copy is damaged on the disk afterwards.
    const QString damaged = kept.last();
    {
        QFile file(dir + QStringLiteral("/backups/") + damaged);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Overwrites a few bytes in the middle. The size and the header stay as they were, so a
        // look at the beginning of the file or at its length would not notice.
        file.seek(file.size() / 2);
        file.write("damage");
    }
    ASSERT_EQ(backUp(dir).code, 0);
    kept = backups(dir);
    // The damaged one is taken out of the count first: four whole ones and the new one make five,
    // so none of the older whole backups had to go. Had it been counted, a good backup would have
    // been deleted in its favour.
    EXPECT_EQ(kept.size(), 5) << kept.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(kept.contains(damaged));
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("/backups/") + damaged + QStringLiteral(".damaged")))
        << "set aside, not counted";
    EXPECT_EQ(QDir(dir + QStringLiteral("/backups")).entryList({QStringLiteral("*.sha256")}).size(), 5);

    // A backup that cannot be read back is none: the update does not go on.
    QTemporaryDir fakeBin;
    QFile fakeRestore(fakeBin.filePath(QStringLiteral("pg_restore")));
    ASSERT_TRUE(fakeRestore.open(QIODevice::WriteOnly));
    fakeRestore.write("#!/bin/sh\necho 'pg_restore: error: could not read input file' >&2\nexit 1\n");
    // Closed before it is used, which writes out the buffer. Linux also refuses to execute a file
    // that is still open for writing.
    fakeRestore.close();
    fakeRestore.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString lib = fakeBin.filePath(QStringLiteral("lib.sh"));
    QFile shim(lib);
    ASSERT_TRUE(shim.open(QIODevice::WriteOnly));
    // The function is defined again after the library is sourced, and in a shell the later
    // definition wins. The library's own backup code then takes its programs from the folder with
    // the failing pg_restore.
    shim.write(QStringLiteral("source '%1/scripts/lib/pg-cluster.sh'\npgc_bindir() { echo '%2'; }\n")
                   .arg(kTools, fakeBin.path())
                   .toUtf8());
    shim.close();
    // psql and pg_dump still come from the real programs.
    for (const QString &program : {QStringLiteral("psql"), QStringLiteral("pg_dump")})
        ASSERT_TRUE(QFile::link(pgProgram(program), fakeBin.filePath(program)));
    const Finished unreadable = run(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("source \"$1\" && pgc_backup \"$2\""),
                                                             QStringLiteral("backup"), lib, dir});
    EXPECT_NE(unreadable.code, 0);
    EXPECT_TRUE(unreadable.output.contains(QStringLiteral("cannot be read back"))) << unreadable.output.toStdString();
    // The whole list is compared, not its length: a failed backup must not trigger the removal of
    // an old one either.
    EXPECT_EQ(backups(dir), kept) << "nothing new counts, nothing old goes";
    EXPECT_TRUE(QDir(dir + QStringLiteral("/backups")).entryList({QStringLiteral("*.partial")}).isEmpty());
}

TEST_F(LocalBackend, InterruptedBackupLeavesNoPartialFile)
{
    const QString dir = copyOfTemplate();
    ASSERT_EQ(localBackend(dir, {QStringLiteral("start")}).code, 0);
    // A session that holds a table makes the copy wait with its file open (a table without
    // keys or checks: the check before the copy does not read it).
    sql(dir, QStringLiteral("create table public.zz_gesperrt (v text)"));
    // Started on its own and not through sql(), which would block. The transaction stays open
    // while pg_sleep runs, and with it the lock. An exclusive lock of this kind conflicts even
    // with the mild one that pg_dump takes for reading.
    QProcess holder;
    holder.start(pgProgram(QStringLiteral("psql")), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"), dir + QStringLiteral("/run"),
                                          QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-d"), QStringLiteral("quillavar"),
                                          QStringLiteral("-c"), QStringLiteral("begin; lock table public.zz_gesperrt in access exclusive mode; select pg_sleep(60);")});
    ASSERT_TRUE(holder.waitForStarted());
    ASSERT_TRUE(testing_support::waitUntil([&] {
        // The lock has to be granted before the backup begins. Otherwise the copy could pass the
        // table first and finish before the test can interrupt it.
        return sql(dir, QStringLiteral("select count(*) from pg_locks where relation = 'public.zz_gesperrt'::regclass and mode = 'AccessExclusiveLock' and granted")) == u"1";
    }, 30000));
    QProcess backup;
    // The same command as in backUp(), but started without waiting, so that the test can send a
    // signal in the middle.
    backup.start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("source \"$1/scripts/lib/pg-cluster.sh\" && pgc_backup \"$2\""),
                                         QStringLiteral("backup"), kTools, dir});
    ASSERT_TRUE(backup.waitForStarted());
    const auto partials = [&] {
        // Hidden files are included, so a partial file would also be found if its name began with
        // a dot.
        return QDir(dir + QStringLiteral("/backups")).entryList({QStringLiteral("*.partial")}, QDir::Files | QDir::Hidden);
    };
    // The signal below must hit a copy that has already opened its file. Sent earlier, it would
    // find nothing to clean up, and the test would pass without meaning anything.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !partials().isEmpty(); }, 30000));
    ::kill(pid_t(backup.processId()), SIGTERM);
    ASSERT_TRUE(backup.waitForFinished(30000));
    EXPECT_NE(backup.exitCode(), 0);
    EXPECT_TRUE(partials().isEmpty()) << "an interrupted copy removes its file";
    EXPECT_TRUE(backups(dir).isEmpty());
    holder.kill();
    holder.waitForFinished();

    // What a copy killed outright leaves goes at the next start.
    QFile stale(dir + QStringLiteral("/backups/quillavar-20000101T000000.000Z.dump.partial"));
    // A process killed by SIGKILL cannot clean up after itself, so its file is imitated here, with
    // an old date in the name.
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("half");
    stale.close();
    // The server is still running at this point, so the old partial file is cleared even by a
    // start that has no server to launch.
    ASSERT_EQ(localBackend(dir, {QStringLiteral("start")}).code, 0);
    EXPECT_TRUE(partials().isEmpty());
}

TEST_F(LocalBackend, RestoreBringsBackAKnownStateAndKeepsTheCurrentDataAside)
{
    const QString dir = copyOfTemplate();
    ASSERT_EQ(localBackend(dir, {QStringLiteral("start")}).code, 0);
    // An older backup, then the one a restore without a file must take: the newest.
    sql(dir, QStringLiteral("create table public.known_state (v text); insert into public.known_state values ('older')"));
    ASSERT_EQ(backUp(dir).code, 0);
    sql(dir, QStringLiteral("update public.known_state set v = 'backed up'"));
    sql(dir, QStringLiteral("select auth.sign_in_anonymously('{}'::jsonb)"));
    ASSERT_EQ(backUp(dir).code, 0);
    ASSERT_EQ(backups(dir).size(), 2);
    // Taken before the later changes: the newest of two, which a restore without a file name has
    // to choose.
    const QString known = backups(dir).constLast();
    // Together with the sign-in that follows, this makes the current state differ from the backup
    // in two ways: another value, and two learners where the backup has one.
    sql(dir, QStringLiteral("update public.known_state set v = 'changed later'"));
    sql(dir, QStringLiteral("select auth.sign_in_anonymously('{}'::jsonb)"));

    // A damaged file is refused and nothing changes.
    const QString bad = m_dir.filePath(QStringLiteral("not-a-backup.dump"));
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Begins with the letters that open a real dump in PostgreSQL's custom format, so a check
        // of the first bytes alone would let it through.
        file.write("PGDMP but not really");
    }
    const Finished refused = localBackend(dir, {QStringLiteral("restore"), bad});
    EXPECT_NE(refused.code, 0);
    EXPECT_EQ(sql(dir, QStringLiteral("select v from public.known_state")), QStringLiteral("changed later"));

    // An application that uses the backend keeps it.
    {
        // Having made the backend ready, this launcher counts as an application using it until it
        // goes out of scope at the end of the block. The restore further down works only because
        // it is gone by then.
        LocalBackendLauncher app(dir, kTools);
        ASSERT_EQ(await(app.ensureRunning(), kSlowMs).outcome, Outcome::Ready);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLAVAR_BACKEND_DIR"), dir);
        env.insert(QStringLiteral("QUILLAVAR_UNUSED_WAIT"), QStringLiteral("1"));
        const Finished busy = run(QStringLiteral("bash"), {kTools + QStringLiteral("/scripts/local-backend"), QStringLiteral("restore")}, env);
        EXPECT_NE(busy.code, 0);
        EXPECT_TRUE(busy.output.contains(QStringLiteral("quit it"))) << busy.output.toStdString();
    }

    // The newest whole backup by default.
    const Finished restored = localBackend(dir, {QStringLiteral("restore")});
    ASSERT_EQ(restored.code, 0) << restored.output.toStdString();
    // The output names the file that was chosen, so a user who gave no name learns which state
    // came back.
    EXPECT_TRUE(restored.output.contains(known)) << restored.output.toStdString();
    EXPECT_TRUE(isRunning(dir)) << "a server that ran runs again";
    EXPECT_EQ(sql(dir, QStringLiteral("select v from public.known_state")), QStringLiteral("backed up"));
    // One learner, the one who signed in before the second backup. The one who came after it is
    // not in the restored data.
    EXPECT_EQ(sql(dir, kLearnerCount), QStringLiteral("1"));
    const QStringList aside = QDir(dir).entryList({QStringLiteral("pgdata.before-restore-*")}, QDir::Dirs);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(dir + QLatin1Char('/') + aside.first() + QStringLiteral("/PG_VERSION")))
        << "the data before the restore is a whole cluster, kept aside";

    // The application works on the restored data.
    const auto again = start(dir);
    ASSERT_EQ(again.outcome, Outcome::Ready) << again.detail.toStdString();
    BackendClient client(clientOptions(dir));
    await(client.auth()->signInAnonymously(), kSlowMs);
    // The restored learner and the new guest make two, so the restored database takes new accounts
    // as well as showing the old ones.
    EXPECT_EQ(sql(dir, kLearnerCount), QStringLiteral("2"));

    // A backup named by its file, with the server stopped: it stays stopped.
    ASSERT_EQ(localBackend(dir, {QStringLiteral("stop")}).code, 0);
    // A bare file name, without the folder: the script looks for it among the backups itself.
    const Finished byName = localBackend(dir, {QStringLiteral("restore"), known});
    ASSERT_EQ(byName.code, 0) << byName.output.toStdString();
    // The restore puts the server back into the state it found. Earlier in this test it was
    // running and ran again; here it was stopped and stays so.
    EXPECT_FALSE(isRunning(dir));
}

TEST_F(LocalBackend, ARestoreNamesTheDamagedNewestBackupItSkipsAndKeepsTheLastTwoCopiesOfTheData)
{
    const QString dir = copyOfTemplate();
    ASSERT_EQ(localBackend(dir, {QStringLiteral("start")}).code, 0);
    sql(dir, QStringLiteral("create table public.known_state (v text); insert into public.known_state values ('older')"));
    ASSERT_EQ(backUp(dir).code, 0);
    sql(dir, QStringLiteral("update public.known_state set v = 'newest'"));
    ASSERT_EQ(backUp(dir).code, 0);
    const QStringList made = backups(dir);
    ASSERT_EQ(made.size(), 2);
    // The sorted list puts the backup holding 'older' first. The two values in the table tell
    // later which of the two files was really restored.
    const QString older = made.first();
    const QString newest = made.last();
    {
        QFile file(dir + QStringLiteral("/backups/") + newest);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(file.size() / 2);
        file.write("damage");
    }

    // The damaged newest backup is named with the reason, set aside at once; the older one is
    // restored, and named.
    const Finished restored = localBackend(dir, {QStringLiteral("restore")});
    ASSERT_EQ(restored.code, 0) << restored.output.toStdString();
    const QString said = restored.output;
    EXPECT_TRUE(said.contains(newest + QStringLiteral(" is skipped: its contents no longer match the checksum")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("set aside as ") + newest + QStringLiteral(".damaged"))) << said.toStdString();
    // Both lines, before and after the work, must name the same file. The name is escaped because
    // its dots would otherwise match any character, and the line break at the end makes sure that
    // the name is complete.
    for (const char *step : {"restoring", "restored"})
        EXPECT_TRUE(said.contains(QRegularExpression(QLatin1String(step) + QStringLiteral(" \\S*/backups/")
                                                     + QRegularExpression::escape(older) + u'\n')))
            << step << ": " << said.toStdString();
    // The damaged file now ends in .damaged, so the .dump pattern no longer finds it and one
    // backup remains.
    EXPECT_EQ(backups(dir), QStringList{older});
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("/backups/") + newest + QStringLiteral(".damaged")));
    EXPECT_EQ(sql(dir, QStringLiteral("select v from public.known_state")), QStringLiteral("older"));
    // A later restore does not meet the damaged one again.
    const Finished again = localBackend(dir, {QStringLiteral("restore")});
    ASSERT_EQ(again.code, 0) << again.output.toStdString();
    EXPECT_FALSE(again.output.contains(QStringLiteral("skipped"))) << again.output.toStdString();

    // Each restore sets the data aside; the newest two copies stay.
    const auto aside = [&] {
        // The names contain the time at which the data was set aside, so in this test, where the
        // clock runs normally, the sorted order is also the order of age.
        QStringList names = QDir(dir).entryList({QStringLiteral("pgdata.before-restore-*")}, QDir::Dirs);
        names.sort();
        return names;
    };
    const QStringList twoCopies = aside();
    // Two restores so far, each with a copy of its own. This is the limit, so the next restore has
    // to remove one.
    ASSERT_EQ(twoCopies.size(), 2);
    const Finished third = localBackend(dir, {QStringLiteral("restore"), older});
    ASSERT_EQ(third.code, 0) << third.output.toStdString();
    const QStringList kept = aside();
    ASSERT_EQ(kept.size(), 2) << kept.join(u' ').toStdString();
    // Before, the copies were first and second; after the third restore they are second and third.
    // So the old last one has to be the new first one, and the newest name has to be one that was
    // not there before.
    EXPECT_EQ(kept.first(), twoCopies.last()) << "the oldest copy went";
    EXPECT_FALSE(twoCopies.contains(kept.last()));
    EXPECT_TRUE(third.output.contains(QStringLiteral("removed the older copy ") + dir + u'/' + twoCopies.first()))
        << third.output.toStdString();
    for (const QString &copy : kept)
        EXPECT_TRUE(QFileInfo::exists(dir + u'/' + copy + QStringLiteral("/PG_VERSION"))) << copy.toStdString();
    EXPECT_TRUE(isRunning(dir));
    EXPECT_EQ(sql(dir, QStringLiteral("select v from public.known_state")), QStringLiteral("older"));
}

TEST_F(LocalBackend, ARefusedRestoreSaysWhyBeforeItAnnouncesAnythingAndChangesNothing)
{
    const QString dir = copyOfTemplate();
    ASSERT_EQ(localBackend(dir, {QStringLiteral("start")}).code, 0);
    sql(dir, QStringLiteral("create table public.known_state (v text); insert into public.known_state values ('backed up')"));
    ASSERT_EQ(backUp(dir).code, 0);
    // A full path, since the cases hand it to the script as an argument; elsewhere the tests give
    // just the name.
    const QString whole = dir + QStringLiteral("/backups/") + backups(dir).constFirst();
    // A newer backup that is damaged: only a restore that goes on sets it aside.
    sql(dir, QStringLiteral("update public.known_state set v = 'newer'"));
    ASSERT_EQ(backUp(dir).code, 0);
    const QString newerDamaged = dir + QStringLiteral("/backups/") + backups(dir).constLast();
    // Were the two names the same, the damage done below would hit the backup that is meant to
    // stay whole.
    ASSERT_NE(newerDamaged, whole);
    {
        QFile file(newerDamaged);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(file.size() / 2);
        file.write("damage");
    }
    // Different from what either backup holds, so a restore that wrongly went ahead with any file
    // would be seen in the table.
    sql(dir, QStringLiteral("update public.known_state set v = 'current'"));
    const QString damaged = m_dir.filePath(QStringLiteral("damaged.dump"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("PGDMP but not really");
    }

    struct Case
    {
        const char *name;
        // An empty string means that restore is called without a file and has to pick one itself.
        // That is the way on which it would come across the damaged newest backup.
        QString file;
        bool appRuns;
        QString reason;
    };
    const Case cases[] = {
        {"a device", QStringLiteral("/dev/null"), false,
         QStringLiteral("/dev/null is no whole backup (it is a device, not a file)")},
        {"a folder", m_dir.path(), false,
         QDir(m_dir.path()).canonicalPath() + QStringLiteral(" is no whole backup (it is a folder, not a file)")},
        {"no such file", m_dir.filePath(QStringLiteral("missing.dump")), false,
         QStringLiteral("missing.dump is no whole backup (there is no such file)")},
        {"a damaged file", damaged, false, QStringLiteral("(pg_restore cannot read it back")},
        {"the application runs", whole, true, QStringLiteral("Quillavar is using the backend; quit it and restore again")},
        {"the application runs, the newest backup damaged", QString(), true,
         QStringLiteral("Quillavar is using the backend; quit it and restore again")},
        // A bare name is looked for in backups/ and reported there, not in the current folder.
        {"a bare name not in backups/", QStringLiteral("quillavar-20000101T000000.000Z.dump"), false,
         QDir(dir).canonicalPath() + QStringLiteral("/backups/quillavar-20000101T000000.000Z.dump is no whole backup "
                                                    "(there is no such file)")},
    };
    for (const Case &c : cases) {
        // Created anew in each turn and destroyed at its end, so the application of one case has
        // let go of the backend before the next begins.
        std::unique_ptr<LocalBackendLauncher> app;
        if (c.appRuns) {
            app = std::make_unique<LocalBackendLauncher>(dir, kTools);
            ASSERT_EQ(await(app->ensureRunning(), kSlowMs).outcome, Outcome::Ready) << c.name;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLAVAR_BACKEND_DIR"), dir);
        env.insert(QStringLiteral("QUILLAVAR_UNUSED_WAIT"), QStringLiteral("1"));
        QStringList arguments{kTools + QStringLiteral("/scripts/local-backend"), QStringLiteral("restore")};
        if (!c.file.isEmpty())
            arguments.append(c.file);
        const Finished refused = run(QStringLiteral("bash"), arguments, env);
        EXPECT_NE(refused.code, 0) << c.name;
        EXPECT_TRUE(refused.output.contains(c.reason)) << c.name << ": " << refused.output.toStdString();
        // The word that announces the work must not appear: a user who reads it would believe that
        // the data is already being replaced.
        EXPECT_FALSE(refused.output.contains(QStringLiteral("restoring"))) << c.name << ": " << refused.output.toStdString();
        EXPECT_TRUE(QDir(dir).entryList({QStringLiteral("pgdata.before-restore-*")}, QDir::Dirs).isEmpty()) << c.name;
        EXPECT_TRUE(isRunning(dir)) << c.name;
        EXPECT_EQ(sql(dir, QStringLiteral("select v from public.known_state")), QStringLiteral("current")) << c.name;
        // In the case without a file name the search would skip this backup and set it aside. The
        // refusal because of the running application has to come before that.
        EXPECT_TRUE(QFileInfo::exists(newerDamaged)) << c.name << ": the damaged backup is where it was";
        EXPECT_FALSE(refused.output.contains(QStringLiteral("skipped"))) << c.name << ": " << refused.output.toStdString();
    }
}

TEST_F(LocalBackend, ARestoreKeepsTheCopyItMadeAndPrunesTheOthersByWhenTheyWereSetAside)
{
    const QString dir = copyOfTemplate();
    ASSERT_EQ(localBackend(dir, {QStringLiteral("start")}).code, 0);
    ASSERT_EQ(backUp(dir).code, 0);
    const QString backup = backups(dir).constFirst();
    // Read once, so the ages in the cases all count from the same moment, however long the
    // restores take.
    const qint64 now = QDateTime::currentSecsSinceEpoch();

    struct Copy
    {
        const char *name;
        qint64 ageHours; // since it was set aside (negative: a time ahead of the clock)
        // Whether the copy should still be there after the restore. In each case one of the two
        // goes, as the copy made by the restore itself takes one of the two places.
        bool kept;
    };
    struct Case
    {
        const char *name;
        QList<Copy> before;
    };
    const Case cases[] = {
        // A clock that once ran ahead named two copies of the future: the one made now stays.
        {"names of the future", {{"pgdata.before-restore-20990101T000000Z", 48, false},
                                 {"pgdata.before-restore-20990102T000000Z", 24, true}}},
        // The names disagree with the times: the copy set aside last stays beside the new one.
        {"names older than their times", {{"pgdata.before-restore-20000101T000000Z", 1, true},
                                          {"pgdata.before-restore-20250101T000000Z", 240, false}}},
        // One set aside while the clock ran ahead: it never outranks a real one, or every later
        // restore would remove the copy of the restore before it.
        {"a time ahead of the clock", {{"pgdata.before-restore-20250101T000000Z", -48, false},
                                       {"pgdata.before-restore-20000101T000000Z", 24, true}}},
    };
    for (const Case &c : cases) {
        // All the cases run on one cluster, and each restore leaves a copy behind. Cleared here,
        // the copies of the case before do not count in this one.
        for (const QString &old : QDir(dir).entryList({QStringLiteral("pgdata.before-restore-*")}, QDir::Dirs))
            ASSERT_TRUE(QDir(dir + u'/' + old).removeRecursively());
        for (const Copy &copy : c.before) {
            const QString path = dir + u'/' + QLatin1String(copy.name);
            // The folder inside has to be created before the time is set, because adding an entry
            // to a folder changes its time of modification to now.
            ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/base")));
            // touch reads "@" and a number as seconds since 1970. An age of 48 hours gives now -
            // 172800; an age of -48 gives now + 172800, a time two days ahead.
            const Finished aged = run(QStringLiteral("touch"),
                                      {QStringLiteral("-d"), QStringLiteral("@%1").arg(now - copy.ageHours * 3600), path});
            ASSERT_EQ(aged.code, 0) << aged.output.toStdString();
        }

        const Finished restored = localBackend(dir, {QStringLiteral("restore"), backup});
        ASSERT_EQ(restored.code, 0) << c.name << ": " << restored.output.toStdString();
        // The path of the copy just made is read from the output, as its name depends on the
        // clock. The tests' folders have no spaces in them, so the pattern takes the path up to
        // the line break.
        const QRegularExpressionMatch made =
            QRegularExpression(QStringLiteral("the data before the restore is kept in (\\S+)\n")).match(restored.output);
        ASSERT_TRUE(made.hasMatch()) << c.name << ": " << restored.output.toStdString();
        EXPECT_TRUE(QFileInfo::exists(made.captured(1) + QStringLiteral("/PG_VERSION")))
            << c.name << ": the copy just made is kept";
        EXPECT_FALSE(restored.output.contains(QStringLiteral("removed the older copy ") + made.captured(1)))
            << c.name << ": " << restored.output.toStdString();
        for (const Copy &copy : c.before) {
            const QString path = dir + u'/' + QLatin1String(copy.name);
            EXPECT_EQ(QFileInfo::exists(path), copy.kept) << c.name << ": " << copy.name;
            // What is said has to agree with what is done: a removal is announced for the copy
            // that went, and none for the one that stayed.
            EXPECT_EQ(restored.output.contains(QStringLiteral("removed the older copy ") + path), !copy.kept)
                << c.name << ": " << restored.output.toStdString();
        }
        // The new copy and one of the two older ones. With the checks above this also rules out a
        // further copy that the case does not know about.
        EXPECT_EQ(QDir(dir).entryList({QStringLiteral("pgdata.before-restore-*")}, QDir::Dirs).size(), 2) << c.name;
    }
}

/** The stored file of the profile picture that the account \a id's row names, on disk ("" when none). */
QString pictureOf(const QString &backendDir, const QString &id)
{
    // coalesce turns a missing picture into an empty string, and an account without a row gives no
    // output at all; both end as "". The id is put into the statement as it is, so it has to be
    // one that the backend itself gave out.
    const QString url = sql(backendDir, QStringLiteral("select coalesce(profile_picture_url, '') from kullanicilar where id = '%1'").arg(id));
    return url.isEmpty() ? QString() : QUrl(url).toLocalFile();
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that is not there apart from one that is empty, and it shows up as
    // such in the message of a failed comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST_F(LocalBackend, APictureSurvivesABackupAChangeAndARestoreAndTheCopySetAsideKeepsTheNewerOne)
{
    const QString dir = copyOfTemplate();
    ASSERT_EQ(start(dir).outcome, Outcome::Ready);
    const QString storage = dir + QStringLiteral("/storage");
    QString id;
    QString first;
    QString second;
    {
        // A new learner signs up and changes the picture, as the profile screen does.
        BackendClient client(clientOptions(dir));
        await(client.initialize(), kSlowMs);
        await(client.auth()->signUp(QStringLiteral("bild@example.com"), QStringLiteral("gizli-sifre-123")), kSlowMs);
        id = client.auth()->currentUser()->id;
        ProfileProvider profile(&client, nullptr);
        const QString eins = m_dir.filePath(QStringLiteral("eins.png"));
        const QString zwei = m_dir.filePath(QStringLiteral("zwei.png"));
        // Two files with different contents, so the bytes alone tell later which picture is where.
        // Each is closed at the end of its turn and complete before it is uploaded.
        for (const auto &[path, bytes] : {std::pair{eins, QByteArray("picture one")}, std::pair{zwei, QByteArray("picture two")}}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        ASSERT_TRUE(await(profile.uploadProfilePicture(eins), kSlowMs)) << profile.errorMessage().toStdString();
        first = pictureOf(dir, id);
        // Reads the file that the database row leads to, which checks the row and the storage
        // folder together.
        ASSERT_EQ(contentsOf(first), QByteArray("picture one"));

        // The backup before an update; then the picture changes again, which removes the first file.
        const Finished backedUp = backUp(dir);
        ASSERT_EQ(backedUp.code, 0) << backedUp.output.toStdString();
        ASSERT_TRUE(await(profile.uploadProfilePicture(zwei), kSlowMs)) << profile.errorMessage().toStdString();
        second = pictureOf(dir, id);
        // The second picture gets a name of its own and does not overwrite the first, so the
        // restored row and the newer file can be told apart.
        ASSERT_NE(second, first);
        ASSERT_EQ(contentsOf(second), QByteArray("picture two"));
        // Important for what follows: since the file is gone from the storage folder, a restore
        // can only bring it back from the backup and cannot just find it lying there.
        ASSERT_FALSE(QFileInfo::exists(first)) << "a replaced picture's file goes at once";
    }

    // Quit, restore.
    const Finished restored = localBackend(dir, {QStringLiteral("restore")});
    ASSERT_EQ(restored.code, 0) << restored.output.toStdString();
    EXPECT_EQ(pictureOf(dir, id), first) << "the restored row names the first picture";
    EXPECT_EQ(contentsOf(first), QByteArray("picture one")) << "and its file is back";
    const QRegularExpressionMatch made =
        QRegularExpression(QStringLiteral("the data before the restore is kept in (\\S+)")).match(restored.output);
    ASSERT_TRUE(made.hasMatch()) << restored.output.toStdString();
    // The second picture's place inside the storage folder, looked up below the copy that the
    // restore set aside. The copy keeps the same inner layout.
    const QString asideSecond = made.captured(1) + QStringLiteral("/storage/") + QDir(storage).relativeFilePath(second);
    EXPECT_EQ(contentsOf(asideSecond), QByteArray("picture two")) << "the copy set aside keeps the storage as it was";

    // The next start, as the application makes it: the sweep of files that no row names.
    ASSERT_EQ(start(dir).outcome, Outcome::Ready);
    BackendClient client(clientOptions(dir));
    await(client.initialize(), kSlowMs);
    await(client.auth()->signInWithPassword(QStringLiteral("bild@example.com"), QStringLiteral("gizli-sifre-123")), kSlowMs);
    // The sweep removes stored files that no row names. It is called after the sign-in, with a
    // session, as in the running application.
    await(client.sweepStorage(), kSlowMs);
    EXPECT_EQ(contentsOf(first), QByteArray("picture one")) << "the restored picture stays";
    EXPECT_FALSE(QFileInfo::exists(second)) << "the newer file, which no restored row names, goes from the storage";
    // Also shows that the sweep keeps to the live storage folder and does not reach into the
    // copies beside it.
    EXPECT_EQ(contentsOf(asideSecond), QByteArray("picture two")) << "but not from the copy set aside";
    // Profile shows the picture: the profile's link is a file that is there.
    ProfileProvider profile(&client, nullptr);
    await(profile.loadProfile(), kSlowMs);
    ASSERT_TRUE(profile.profile().has_value()) << profile.errorMessage().toStdString();
    // An account without a picture would give an empty path here and fail the comparison, where
    // reading the empty optional directly would not be allowed.
    EXPECT_EQ(QUrl(profile.profile()->profilePictureUrl.value_or(QString())).toLocalFile(), first);
}

TEST_F(LocalBackend, ABackupHoldsTheStoredFilesAndADamagedOrMissingCopyOfThemCountsAsADamagedBackup)
{
    const QString dir = copyOfTemplate();
    ASSERT_EQ(localBackend(dir, {QStringLiteral("start")}).code, 0);
    sql(dir, QStringLiteral("create table public.known_state (v text); insert into public.known_state values ('older')"));
    // A stored file that a row names, and one whose row names a file already gone (folders of two
    // accounts: an account has one picture).
    sql(dir, QStringLiteral("insert into storage.objects (bucket_id, name) values ('avatars', 'x/kept.png')"));
    // This row gets no file on disk, while the one for x/kept.png gets one below. A backup must
    // report the gap and still succeed, since a lost file cannot be brought back by refusing to
    // save the rest.
    sql(dir, QStringLiteral("insert into storage.objects (bucket_id, name) values ('avatars', 'y/lost.png')"));
    QDir().mkpath(dir + QStringLiteral("/storage/avatars/x"));
    {
        QFile file(dir + QStringLiteral("/storage/avatars/x/kept.png"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    const Finished older = backUp(dir);
    ASSERT_EQ(older.code, 0) << older.output.toStdString();
    EXPECT_TRUE(older.output.contains(QStringLiteral("1 stored file(s) that rows name were missing already"))) << older.output.toStdString();
    EXPECT_TRUE(older.output.contains(QStringLiteral("  avatars/y/lost.png\n"))) << older.output.toStdString();
    const QString olderName = backups(dir).constFirst();
    // The five characters taken off are ".dump": quillavar-20000101T000000.000Z.dump leads to
    // quillavar-20000101T000000.000Z.storage.tar. The two files belong together and count as one
    // backup.
    const QString archive = dir + QStringLiteral("/backups/") + olderName.chopped(5) + QStringLiteral(".storage.tar");
    const Finished listed = run(QStringLiteral("tar"), {QStringLiteral("-tf"), archive});
    ASSERT_EQ(listed.code, 0) << listed.output.toStdString();
    // Split into lines so that the entry has to match as a whole and a longer path that merely
    // contains the name does not count.
    EXPECT_TRUE(listed.output.split(u'\n').contains(QStringLiteral("avatars/x/kept.png"))) << listed.output.toStdString();
    EXPECT_FALSE(listed.output.contains(QStringLiteral("cdn/"))) << "only files that rows name";

    struct Case
    {
        const char *name;
        // Gets the path of the newest backup's archive and spoils it. An assertion that fails
        // inside leaves this function only and not the test.
        std::function<void(const QString &archive)> damage;
        QString reason;
    };
    const Case cases[] = {
        {"its files damaged", [](const QString &path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek(file.size() / 3);
             file.write("damage");
         }, QStringLiteral(".storage.tar no longer match the checksum recorded when it was made")},
        {"its files missing", [](const QString &path) { ASSERT_TRUE(QFile::remove(path)); },
         QStringLiteral(".storage.tar are missing")},
    };
    // The second case can go on where the first ended: its damaged backup was set aside and the
    // older state restored, so one good backup is left each time.
    for (const Case &c : cases) {
        // Differs from the value in the older backup, so the table shows which backup was used.
        // The dump itself is whole in both cases; only its stored files are spoiled.
        sql(dir, QStringLiteral("update public.known_state set v = 'newest'"));
        ASSERT_EQ(backUp(dir).code, 0) << c.name;
        const QString newest = backups(dir).constLast();
        ASSERT_NE(newest, olderName) << c.name;
        const QString newestFiles = dir + QStringLiteral("/backups/") + newest.chopped(5) + QStringLiteral(".storage.tar");
        c.damage(newestFiles);

        // The restore skips it, names why and sets it aside with its files; the older one is restored.
        const Finished restored = localBackend(dir, {QStringLiteral("restore")});
        ASSERT_EQ(restored.code, 0) << c.name << ": " << restored.output.toStdString();
        EXPECT_TRUE(restored.output.contains(newest + QStringLiteral(" is skipped: its stored files ")))
            << c.name << ": " << restored.output.toStdString();
        EXPECT_TRUE(restored.output.contains(c.reason)) << c.name << ": " << restored.output.toStdString();
        EXPECT_EQ(backups(dir), QStringList{olderName}) << c.name;
        EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("/backups/") + newest + QStringLiteral(".damaged"))) << c.name;
        EXPECT_EQ(sql(dir, QStringLiteral("select v from public.known_state")), QStringLiteral("older")) << c.name;
        // The file comes back together with the older rows, so the damage to the newer archive
        // cost nothing that the older backup holds.
        EXPECT_EQ(contentsOf(dir + QStringLiteral("/storage/avatars/x/kept.png")), QByteArray("kept")) << c.name;
        EXPECT_TRUE(restored.output.contains(QStringLiteral("in neither the backup nor the storage folder:\n  avatars/y/lost.png")))
            << c.name << ": " << restored.output.toStdString();
    }
}

TEST_F(LocalBackend, TheWelcomeOfAFirstStartOpensNoDatabaseConnectionAndTheSessionStartedThereSweepsTheStorage)
{
    const QString dir = copyOfTemplate();
    // A file that no object names, as a picture replaced while the app was not there leaves.
    const QString orphan = dir + QStringLiteral("/storage/avatars/4b1e0d57-0000-4000-8000-00000000beef/profile_1.png");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(orphan).absolutePath()));
    {
        QFile file(orphan);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old picture");
    }
    // Two files that do not exist yet. The steps given to the plugin below wait for them, so by
    // creating one the test decides when the program goes on.
    const QString goOn = m_dir.filePath(QStringLiteral("go-on"));
    const QString end = m_dir.filePath(QStringLiteral("end"));
    QProcessEnvironment env = environment(dir);
    // Qt Quick then draws without a graphics card, which goes with the offscreen platform set in
    // environment().
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(QUILLAVAR_WALK_PLUGINS));
    // The steps are separated by semicolons and taken in order: the welcome screen, a pause until
    // the first file exists, the way through the onboarding to the home page, and a pause until
    // the second file exists.
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
               QStringLiteral("quillavarwalk:page=welcomeScreen;file=%1;click=continueButton;page=onboardingScreen;"
                              "clickuntil=mainButton>homepage;file=%2")
                   .arg(goOn, end));
    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(QUILLAVAR_BINARY), {});
    ASSERT_TRUE(app.waitForStarted());
    // Works like launchUntil() for a process started here, which needs more settings than that
    // method gives. It adds to the same m_output.
    const auto outputHas = [&](const QString &fragment) {
        return testing_support::waitUntil([&] {
            m_output += QString::fromUtf8(app.readAll());
            return m_output.contains(fragment) || app.state() == QProcess::NotRunning;
        }, kSlowMs) && m_output.contains(fragment);
    };
    ASSERT_TRUE(outputHas(QStringLiteral("@walk page welcomeScreen"))) << m_output.toStdString();
    // The welcome screen is drawn and settled; what the start does before the learner acts
    // has been done a while from here.
    QTest::qWait(3000);
    // /proc lists the libraries that a process has loaded. The database client library is missing
    // from it until something connects, so its absence shows that no connection was opened. A list
    // that cannot be read counts as absent too; the later check that expects the library guards
    // against being misled by that.
    const auto mapped = [&](const char *library) {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(app.processId()));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
    };
    EXPECT_FALSE(mapped("libpq.so")) << "the welcome of a first start needs no database connection";
    EXPECT_TRUE(QFileInfo::exists(orphan)) << "no sweep before there is a session";

    // Continue makes the guest session: the sweep comes with it.
    EXPECT_TRUE(QFile(goOn).open(QIODevice::WriteOnly));
    // By now the first file exists, and the plugin has clicked its way to the home page, which
    // takes a guest session.
    ASSERT_TRUE(outputHas(QStringLiteral("@walk page homepage"))) << m_output.toStdString();
    // The sweep runs beside the user interface and reports nothing, so the file's disappearance is
    // waited for, up to a minute.
    EXPECT_TRUE(testing_support::waitUntil([&] { return !QFileInfo::exists(orphan); }, 60000))
        << "the file that no object names is swept once there is a session";
    EXPECT_TRUE(mapped("libpq.so")) << "the session is the database's";
    // Creating the second file lets the last step end, after which the program is expected to
    // finish by itself with exit code 0.
    EXPECT_TRUE(QFile(end).open(QIODevice::WriteOnly));
    ASSERT_TRUE(outputHas(QStringLiteral("@walk done"))) << m_output.toStdString();
    ASSERT_TRUE(app.waitForFinished(60000));
    EXPECT_EQ(app.exitCode(), 0) << m_output.toStdString();
}

TEST(LocalBackendCluster, IsCreatedAndStartedInAFolderWhosePathHoldsQuotesAndShellCharacters)
{
    QTemporaryDir root;
    const QString lib = kTools + QStringLiteral("/scripts/lib/pg-cluster.sh");
    // folder name: what pg_ctl's shell, the server's list of socket folders or its configuration
    // file would take apart (a comma is left out: the clients' host setting is a list too)
    const QString names[] = {
        QStringLiteral("it's"),
        QStringLiteral("say \"x\" twice"),
        QStringLiteral("$HOME `id` back\\slash"),
    };
    // A cluster of its own for each name, created from nothing; no template is copied, because
    // creation and start are the steps in which the path passes through a shell and a
    // configuration file.
    for (const QString &name : names) {
        const QString dir = root.filePath(name);
        // Creation as a first start makes it (without the content), a query on its socket, the
        // settings the application reads, and a stop.
        const Finished made = run(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral(R"sh(
            set -e
            source "$1"
            pgc_init "$2" true
            pgc_start "$2"
            "$(pgc_bindir)/psql" -X -At -d "$(pgc_admin_url "$2" postgres)" -c "select 'answers'"
            pgc_is_running "$2" && echo running
            pgc_stop "$2"
            pgc_is_running "$2" || echo stopped)sh"), QStringLiteral("cluster"), lib, dir});
        EXPECT_EQ(made.code, 0) << name.toStdString() << ": " << made.output.toStdString();
        // The three words in one piece prove the order: the query was answered, the server was
        // seen running, and after the stop it was gone.
        EXPECT_TRUE(made.output.contains(QStringLiteral("answers\nrunning\nstopped"))) << name.toStdString() << ": "
                                                                                       << made.output.toStdString();
        // The settings come out as shell assignments that give back the folder as it is.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLAVAR_BACKEND_DIR"), dir);
        // The output of "env" is run by a shell, as a user's shell would, and one variable is
        // printed without a line break. The comparison below is therefore exact, with each quote,
        // dollar sign and backslash of the folder name.
        const Finished settings = run(QStringLiteral("bash"), {QStringLiteral("-c"),
            QStringLiteral(R"sh(eval "$("$1" env)" && printf '%s' "$QUILLAVAR_STORAGE_ROOT")sh"),
            QStringLiteral("settings"), kTools + QStringLiteral("/scripts/local-backend")}, env);
        EXPECT_EQ(settings.code, 0) << name.toStdString() << ": " << settings.output.toStdString();
        EXPECT_EQ(settings.output, dir + QStringLiteral("/storage")) << name.toStdString();
    }
}

/** "table.column=rows" of every column that refers to an account and names \a id, one a line. */
QString rowsOfAccount(const QString &backendDir, const QString &id)
{
    // Finds the foreign keys to the two account tables in the catalogue and counts each table's
    // rows through query_to_xml, which can run a query put together as text inside an ordinary
    // select. Columns without rows are left out, so an account that nothing names gives "". A line
    // looks like "kurs.lehrer_id=1". QString::arg fills only the numbered mark and leaves
    // format()'s own marks alone.
    return sql(backendDir, QStringLiteral(
        "select string_agg(t || '=' || n, E'\\n' order by t) from ("
        " select c.conrelid::regclass || '.' || a.attname as t,"
        "  (xpath('/row/n/text()', query_to_xml(format('select count(*) as n from %s where %I = %L',"
        "   c.conrelid::regclass, a.attname, '%1'), false, true, '')))[1]::text::int as n"
        " from pg_constraint c join pg_attribute a on a.attrelid = c.conrelid and a.attnum = any (c.conkey)"
        " where c.contype = 'f' and c.confrelid in ('auth.users'::regclass, 'public.kullanicilar'::regclass)) s"
        " where n > 0").arg(id));
}

TEST_F(LocalBackend, ATeacherWhoDeletedTheAccountLeavesBackupsThatRestoreWithTheStudentsDataIntact)
{
    const QString dir = copyOfTemplate();
    ASSERT_EQ(localBackend(dir, {QStringLiteral("start")}).code, 0);
    // Gives each person a client, and so a session, of their own: teacher and student act side by
    // side. The pointer lets the test drop a client at a chosen moment.
    const auto signUp = [&](const QString &email) {
        auto client = std::make_unique<BackendClient>(clientOptions(dir));
        await(client->auth()->signUp(email, QStringLiteral("gizli-sifre-123")), kSlowMs);
        return client;
    };
    auto teacher = signUp(QStringLiteral("lehrerin@example.com"));
    auto student = signUp(QStringLiteral("schueler@example.com"));
    const QString teacherId = teacher->auth()->currentUser()->id;
    const QString studentId = student->auth()->currentUser()->id;

    // The teacher has rows in every table that holds an account's rows; her homework and her
    // message she writes herself, and her student works on the homework.
    QFile fixture(testing_support::sourceDir() + QStringLiteral("/tests/backend/every_account_table.sql"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // The two ids are handed to the SQL file as session settings. They must be in the same call as
    // the file, because each sql() call is a new session and would not know them any more.
    sql(dir, QStringLiteral("select set_config('fixture.account', '%1', false), set_config('fixture.student', '%2', false);\n")
                 .arg(teacherId, studentId)
             + QString::fromUtf8(fixture.readAll()));
    const QString course = sql(dir, QStringLiteral("select id from kurs where lehrer_id = '%1' and name = 'Fixture course'").arg(teacherId));
    ASSERT_FALSE(course.isEmpty());
    // Sent through the teacher's own client and not by sql(), so the row is written with her
    // rights, as in the application.
    await(teacher->from(QStringLiteral("hausaufgabe"))
              .insert(QJsonObject{{QStringLiteral("kurs_id"), course}, {QStringLiteral("titel"), QStringLiteral("Kapitel 1")},
                                  {QStringLiteral("adim_tipi"), QStringLiteral("odev")}})
              .execute(), kSlowMs);
    const QString homework = sql(dir, QStringLiteral("select id from hausaufgabe where kurs_id = '%1'").arg(course));
    ASSERT_FALSE(homework.isEmpty());
    await(teacher->from(QStringLiteral("kurs_nachricht"))
              .insert(QJsonObject{{QStringLiteral("kurs_id"), course}, {QStringLiteral("titel"), QStringLiteral("Willkommen")},
                                  {QStringLiteral("text"), QStringLiteral("Viel Erfolg!")}})
              .execute(), kSlowMs);
    await(student->rpc(QStringLiteral("hausaufgabe_geoeffnet_yap"),
                       QJsonObject{{QStringLiteral("p_hausaufgabe_id"), homework}}),
          kSlowMs);
    const QString teacherRows = rowsOfAccount(dir, teacherId);
    // The list of columns comes from the catalogue and not from the test. A table added later with
    // a key to an account fails here until the SQL file fills it too, so the deletion below is
    // tested on every such table. The "=" keeps a column from matching another whose name merely
    // begins the same.
    for (const QString &column : sql(dir, QStringLiteral(
             "select string_agg(distinct c.conrelid::regclass || '.' || a.attname, E'\\n') from pg_constraint c"
             " join pg_attribute a on a.attrelid = c.conrelid and a.attnum = any (c.conkey)"
             " where c.contype = 'f' and c.confrelid in ('auth.users'::regclass, 'public.kullanicilar'::regclass)")).split(u'\n'))
        EXPECT_TRUE(teacherRows.contains(column + QLatin1Char('='))) << column.toStdString() << " holds no row of the teacher";
    // The student's rows with their counts, taken before the teacher goes. The same text is
    // expected after the restore, so neither the deletion nor the backup may cost the student a
    // row.
    const QString studentRows = rowsOfAccount(dir, studentId);
    const QString messages = QStringLiteral("select count(*) from kurs_nachricht where kurs_id = '%1'").arg(course);
    ASSERT_EQ(sql(dir, messages), QStringLiteral("1"));

    // She deletes her account, in her own request, as the profile screen does.
    await(teacher->rpc(QStringLiteral("delete_own_account")), kSlowMs);
    EXPECT_EQ(rowsOfAccount(dir, teacherId), QString()) << "no row names the deleted account";
    EXPECT_EQ(sql(dir, QStringLiteral("select count(*) from kurs_nachricht where kurs_id = '%1' and lehrer_id is null").arg(course)),
              QStringLiteral("1")) << "the course's message stays, without a sender";

    // The next backup has nothing to put right and restores.
    const Finished backedUp = backUp(dir);
    ASSERT_EQ(backedUp.code, 0) << backedUp.output.toStdString();
    EXPECT_FALSE(backedUp.output.contains(QStringLiteral("put right"))) << backedUp.output.toStdString();
    // Both clients are closed before the restore, which replaces the database that they are
    // connected to.
    student.reset();
    teacher.reset();
    const Finished restored = localBackend(dir, {QStringLiteral("restore")});
    ASSERT_EQ(restored.code, 0) << restored.output.toStdString();
    // One comparison covers each column that refers to an account, as the text lists them all with
    // their numbers.
    EXPECT_EQ(rowsOfAccount(dir, studentId), studentRows) << "the student's rows are all back";
    EXPECT_EQ(sql(dir, messages), QStringLiteral("1"));
    EXPECT_EQ(rowsOfAccount(dir, teacherId), QString());

    // The student signs in on the restored data and reads the course's homework.
    auto again = std::make_unique<BackendClient>(clientOptions(dir));
    await(again->auth()->signInWithPassword(QStringLiteral("schueler@example.com"), QStringLiteral("gizli-sifre-123")), kSlowMs);
    // Read through the student's client, so the course membership that lets her see the homework
    // has survived as well as the homework itself.
    EXPECT_EQ(await(again->from(QStringLiteral("hausaufgabe")).select(QStringLiteral("id")).eq(QStringLiteral("kurs_id"), course).execute(),
                    kSlowMs).size(), 1);
}

TEST_F(LocalBackend, ABackupPutsRightRowsOfADeletedAccountAndRefusesDataThatWouldNotRestore)
{
    const QString dir = copyOfTemplate();
    ASSERT_EQ(localBackend(dir, {QStringLiteral("start")}).code, 0);
    // An account removed past its keys' actions (as a trigger that undid them would leave it):
    // its rows name an account that is gone.
    auto client = std::make_unique<BackendClient>(clientOptions(dir));
    await(client->auth()->signUp(QStringLiteral("weg@example.com"), QStringLiteral("gizli-sifre-123")), kSlowMs);
    const QString gone = client->auth()->currentUser()->id;
    client.reset();
    // The two rows are inserted while the keys are still watched. With session_replication_role
    // set to replica, PostgreSQL does not fire the triggers behind foreign keys, so the deletions
    // that follow leave both rows pointing at nothing. The setting ends with the session of this
    // call.
    sql(dir, QStringLiteral("insert into kurs (name, lehrer_id, is_active) values ('Verwaist', '%1', true);"
                            "insert into user_daily_activity (user_id, kelime_tur) values ('%1', 'kelime');"
                            "set session_replication_role = replica; delete from kullanicilar where id = '%1';"
                            "delete from auth.users where id = '%1'").arg(gone));
    const Finished repaired = backUp(dir);
    ASSERT_EQ(repaired.code, 0) << repaired.output.toStdString();
    // The report gives table, key and number of rows, here one row each, so a user can see what
    // was changed.
    EXPECT_TRUE(repaired.output.contains(QStringLiteral("kurs|kurs_lehrer_id_fkey|1"))) << repaired.output.toStdString();
    EXPECT_TRUE(repaired.output.contains(QStringLiteral("user_daily_activity|user_daily_activity_user_id_fkey|1")));
    EXPECT_EQ(sql(dir, QStringLiteral("select count(*) from kurs where name = 'Verwaist' and lehrer_id is null")), QStringLiteral("1"))
        << "the teacher of the course is emptied, as the key says";
    EXPECT_EQ(backups(dir).size(), 1);

    // What no key's action mends (a key without one, a broken check) gives no backup.
    sql(dir, QStringLiteral("create table public.zz_eltern (id int primary key);"
                            "create table public.zz_kind (eltern int references public.zz_eltern);"
                            "insert into zz_eltern values (1); insert into zz_kind values (1);"
                            "set session_replication_role = replica; delete from zz_eltern"));
    const Finished refused = backUp(dir);
    // The key of zz_kind has no action for a deletion, so nothing says whether its row should go
    // or be emptied. The backup refuses instead of choosing, since such a dump would fail when it
    // is restored.
    EXPECT_NE(refused.code, 0);
    EXPECT_TRUE(refused.output.contains(QStringLiteral("zz_kind|zz_kind_eltern_fkey|1"))) << refused.output.toStdString();
    EXPECT_EQ(backups(dir).size(), 1) << "nothing new is kept";
    EXPECT_TRUE(QDir(dir + QStringLiteral("/backups")).entryList({QStringLiteral("*.partial")}).isEmpty());
}

/** A small file system of its own (tmpfs, mounted by root), gone again at the end. */
struct ScratchDisk
{
    QString path;
    // Stays false when the mount is refused, and the destructor then leaves the folder alone. The
    // test has to check it before it uses the path.
    bool mounted = false;
    ScratchDisk(const QString &where, const QString &options)
        : path(where)
    {
        QDir().mkpath(path);
        mounted = run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
                                                QStringLiteral("tmpfs"), path}).code == 0;
    }
    ~ScratchDisk()
    {
        // -l detaches the file system at once, even if some process still has a file open there; a
        // plain umount would fail as busy and leave the mount behind.
        if (mounted)
            run(QStringLiteral("umount"), {QStringLiteral("-l"), path});
    }
    /** Writes into it until its disk is full. */
    void fill() const
    {
        QFile filler(path + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        // 64 KiB at a time, so a disk of 2 MB is full after about thirty rounds.
        const QByteArray block(64 * 1024, 'x');
        // flush() pushes out what QFile still holds back, so the lack of space shows here. A short
        // write or a failed flush ends the loop.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
};

TEST_F(LocalBackend, AFirstStartOnAFullOrReadOnlyDiskFailsAtOnceNamingTheCauseAndWhereWithRetryAndQuit)
{
    // Skipped and not failed for ordinary users, as the mount needs root. geteuid looks at the
    // rights in effect.
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system takes root";
    struct Case
    {
        const char *name;
        const char *options;
        bool fill;
        const char *words; ///< what the scripts say
    };
    // The full disk is writable but filled before the start; the other is mounted read-only and
    // needs no filling. Both are tiny memory file systems, so nothing on the real disk is touched.
    const Case cases[] = {{"full", "size=2m", true, "No space left on device"},
                          {"read-only", "size=1m,ro", false, "Read-only file system"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDisk disk(m_dir.filePath(QLatin1String(c.name)), QLatin1String(c.options));
        ASSERT_TRUE(disk.mounted);
        if (c.fill)
            disk.fill();
        // Below the mount and not yet there, so the very first folder that the start has to create
        // already meets the disk's limit.
        const QString dir = disk.path + QStringLiteral("/quillavar/backend");

        // The window of a first start: the backend is made in the background, and the
        // learner's first request waits for it.
        QTemporaryDir home;
        PreferenceStore prefs(home.filePath(QStringLiteral("p.json")));
        AppState app(prefs);
        // Begins to record before the QML is loaded, so that warnings from loading the window are
        // included in the check at the end.
        testing_support::LogCapture log;
        QQmlApplicationEngine engine;
        quillavar::prepareEngine(engine);
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quillavar/Main.qml")));
        ASSERT_EQ(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        ASSERT_NE(window, nullptr);

        LocalBackendLauncher launcher(dir, kTools);
        LocalBackendWait wait;
        // Connected before the start is handed over, so the view cannot miss a failure that comes
        // quickly.
        app.startup()->follow(&wait, &launcher);
        wait.hold(&launcher, launcher.ensureRunning());
        auto request = testing_support::start(wait.untilReady());
        // In a moment, not after minutes: nothing is made on such a disk.
        ASSERT_TRUE(testing_support::waitUntil([&] { return app.startup()->failed(); }, 30000));
        // Looked up by object name each time and not kept, because the view may create its items
        // only when they are needed. The result is null until then, which the next line waits out.
        const auto item = [&](const char *name) { return window->findChild<QQuickItem *>(QLatin1String(name)); };
        ASSERT_TRUE(testing_support::waitUntil([&] { return item("startupProgressCause") != nullptr; }, 5000));
        // In the interface language (Turkish, the default).
        const AppLocalizations *t = app.catalogue()->current();
        // A full disk is reported with the backend's folder, a read-only one with the mounted
        // folder itself, the nearest place that exists. The expected text is made from the same
        // catalogue the window uses.
        const QString expected = c.fill ? t->startupCauseDiskFull(dir) : t->startupCauseReadOnly(disk.path);
        EXPECT_EQ(item("startupProgressCause")->property("text").toString(), expected);
        EXPECT_TRUE(item("startupProgressCause")->isVisible());
        EXPECT_EQ(item("startupProgressTitle")->property("text").toString(), t->startupErrorTitle());
        EXPECT_TRUE(item("startupProgressDetail")->property("text").toString().contains(QLatin1String(c.words)))
            << item("startupProgressDetail")->property("text").toString().toStdString();
        for (const char *button : {"startupProgressRetry", "startupProgressQuit"}) {
            ASSERT_NE(item(button), nullptr) << button;
            EXPECT_TRUE(item(button)->isVisible()) << button;
        }
        EXPECT_FALSE(request->done) << "the request waits for the learner";

        // Trying again starts again (and fails the same way on the same disk).
        QSignalSpy again(&wait, &LocalBackendWait::startFinished);
        // The button is known here only as a QQuickItem, so its signal is emitted by name. This
        // has the effect of a click without needing its position in the window.
        QMetaObject::invokeMethod(item("startupProgressRetry"), "clicked");
        // The count is needed as well: failed() may still be true from the first attempt, and
        // alone it would end the wait before the second start had run.
        ASSERT_TRUE(testing_support::waitUntil([&] { return again.count() == 1 && app.startup()->failed(); }, 30000));
        EXPECT_EQ(item("startupProgressCause")->property("text").toString(), expected);

        // Giving up (as quitting does first) lets the request fail.
        wait.giveUp();
        ASSERT_TRUE(testing_support::waitUntil([&] { return request->done; }, 10000));
        // The request ends with the answer "not ready" and not with an exception; giving up is an
        // expected outcome.
        EXPECT_FALSE(*request->value);
        // The view shows it all without a warning (the launcher's own warnings name the failure).
        EXPECT_TRUE(log.warnings().filter(QStringLiteral("qml"), Qt::CaseInsensitive).isEmpty())
            << log.warnings().join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace

TEST(LocalBackendWait, ARequestWaitsForTheStartAndAFailureForTheLearnersChoice)
{
    // Scripts whose first start fails as a full disk would make it fail, and whose next one succeeds.
    QTemporaryDir root;
    const QString tools = root.filePath(QStringLiteral("tools"));
    QDir().mkpath(tools + QStringLiteral("/scripts"));
    QFile script(tools + QStringLiteral("/scripts/local-backend"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script counts its starts in a file in the backend's folder. At the first the count is 0
    // and it fails with the message of a full disk; at the second it is 1 and it reports ready.
    // The "@step" lines are how it tells the launcher its progress, and the short sleep leaves
    // time for a request to arrive while the start is under way.
    script.write("count=$QUILLAVAR_BACKEND_DIR/.starts\n"
                 "n=$(cat \"$count\" 2>/dev/null || echo 0); echo $((n + 1)) > \"$count\"\n"
                 "echo '@step create'; sleep 0.3\n"
                 "if [ \"$n\" = 0 ]; then echo 'initdb: could not create directory: No space left on device' >&2; exit 1; fi\n"
                 "echo '@step ready'\n");
    script.close();

    const struct
    {
        const char *name;
        bool retry;
    } cases[] = {{"the learner tries again", true}, {"the learner gives up", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case also means a new counter, so the first start fails again in
        // the second case.
        QTemporaryDir scratch;
        const QString dir = scratch.filePath(QStringLiteral("backend"));
        LocalBackendLauncher launcher(dir, tools);
        LocalBackendWait wait;
        QSignalSpy started(&wait, &LocalBackendWait::waitStarted);
        QSignalSpy ended(&wait, &LocalBackendWait::waitEnded);
        wait.hold(&launcher, launcher.ensureRunning());
        // The wait belongs to one backend folder. Requests to another folder, as the next line
        // checks, are not held up by it.
        EXPECT_TRUE(wait.requestsWait(dir));
        EXPECT_FALSE(wait.requestsWait(scratch.filePath(QStringLiteral("another"))));

        auto request = testing_support::start(wait.untilReady());
        // The signal comes with the request and not with the start: as long as nobody waits, there
        // is nothing for a view to show.
        EXPECT_EQ(started.count(), 1);
        ASSERT_TRUE(testing_support::waitUntil([&] { return wait.failed(); }, 30000));
        EXPECT_TRUE(wait.detail().contains(QStringLiteral("No space left on device"))) << wait.detail().toStdString();
        // Gives a request that was wrongly let through by the failure the time to finish before
        // the check.
        QTest::qWait(100);
        EXPECT_FALSE(request->done) << "the request waits for the learner";

        if (c.retry)
            wait.retry();
        else
            wait.giveUp();
        ASSERT_TRUE(testing_support::waitUntil([&] { return request->done; }, 30000));
        ASSERT_FALSE(request->error);
        // The answer given to the request is whether the backend became ready: true after the
        // second, successful start and false after giving up.
        EXPECT_EQ(*request->value, c.retry);
        EXPECT_FALSE(wait.failed());
        // One end for one wait. The failure in between did not count as an end, although a start
        // had finished then.
        EXPECT_EQ(ended.count(), 1);
        EXPECT_EQ(wait.requestsWait(dir), !c.retry) << "a start that succeeded lets every request through";
    }
}

