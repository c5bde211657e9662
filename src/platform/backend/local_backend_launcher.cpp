#include "platform/backend/local_backend_launcher.h"

#include "core/async/sinyal_bekleme.h"

#include <QCoro/QCoroFuture>
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <vector>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcLocalBackend, "quillavar.backend.local")

namespace {

constexpr const char *kScript = "scripts/local-backend";
constexpr const char *kAppliedDigestFile = ".applied-digest";
constexpr const char *kStartedByAppFile = ".app-started";
constexpr const char *kInUseFile = ".in-use";
constexpr int kDetailLines = 12;
constexpr int kLogLines = 2000;
constexpr qint64 kServerLogTail = 16 * 1024;
/** The exit status of "local-backend start" when the server stopped during the update. */
constexpr int kServerStoppedCode = 8;
/** How long a server launched without the scripts may take to accept connections. */
constexpr int kLaunchWaitMs = 30000;

/** The live launchers of this process (all on the main thread). */
QList<LocalBackendLauncher *> &launchers()
{
    static QList<LocalBackendLauncher *> all;
    return all;
}

QString canonicalOrClean(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(path).absolutePath()) : canonical;
}

/** Whether the cluster's server runs and accepts connections, from its pid file alone. */
bool serverReady(const QString &backendDir)
{
    QFile pidFile(backendDir + QStringLiteral("/pgdata/postmaster.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = pidFile.readAll().split('\n');
    if (lines.size() < 8 || !lines.at(7).startsWith("ready"))
        return false;
    bool ok = false;
    const qint64 pid = lines.at(0).trimmed().toLongLong(&ok);
    if (!ok || pid <= 0)
        return false;
    // A number reused by another process after a crash does not count: the
    // server works inside its data folder.
    const QString cwd = QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).canonicalFilePath();
    if (cwd.isEmpty() || cwd != QFileInfo(backendDir + QStringLiteral("/pgdata")).canonicalFilePath())
        return false;
    const QString port = QString::fromLatin1(lines.at(3).trimmed());
    return QFileInfo::exists(backendDir + QStringLiteral("/run/.s.PGSQL.") + port);
}

/** Opens the backend's in-use lock and holds it shared; waits while a stop holds it. */
int holdInUseLock(const QString &backendDir)
{
    if (!QDir().mkpath(backendDir))
        return -1;
    const QByteArray path = QFile::encodeName(backendDir + QLatin1Char('/') + QLatin1String(kInUseFile));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    int rc;
    do {
        rc = ::flock(fd, LOCK_SH);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}


/**
 * Launches \a postgres on the cluster of \a backendDir as a daemon of its own, the
 * way pg_ctl does but without its shells (nor runuser's session set-up when run as
 * root: the server then runs as the postgres user, as the scripts run it): double
 * fork, new session, "/" as working folder, output appended to the server log.
 * Only async-signal-safe calls run between fork and exec: all is prepared before.
 */
bool spawnServer(const QString &postgres, const QString &backendDir)
{
    const QByteArray program = QFile::encodeName(postgres);
    const QByteArray dataDir = QFile::encodeName(backendDir + QStringLiteral("/pgdata"));
    const QByteArray socketDir = QFile::encodeName(backendDir + QStringLiteral("/run"));
    const QByteArray logPath = QFile::encodeName(backendDir + QStringLiteral("/log/server.log"));
    const char *argv[] = {program.constData(), "-D", dataDir.constData(), "-k", socketDir.constData(), nullptr};
    bool switchUser = false;
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;
    if (::geteuid() == 0) {
        const passwd *server = ::getpwnam("postgres");
        if (!server)
            return false;
        switchUser = true;
        uid = server->pw_uid;
        gid = server->pw_gid;
        int count = 32;
        groups.resize(count);
        if (::getgrouplist("postgres", gid, groups.data(), &count) < 0) {
            groups.resize(count);
            ::getgrouplist("postgres", gid, groups.data(), &count);
        }
        groups.resize(count);
    }
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // The intermediate process: its child, the server, is adopted by init.
        if (::fork() != 0)
            ::_exit(0);
        ::setsid();
        if (::chdir("/") != 0)
            ::_exit(126);
        const int in = ::open("/dev/null", O_RDONLY);
        const int log = ::open(logPath.constData(), O_WRONLY | O_APPEND | O_CREAT, 0600);
        if (in < 0 || log < 0)
            ::_exit(126);
        ::dup2(in, 0);
        ::dup2(log, 1);
        ::dup2(log, 2);
        // Nothing of the application (its locks above all) may live on in the server.
        if (::syscall(SYS_close_range, 3U, ~0U, 0U) != 0) {
            for (int open = 3; open < 4096; ++open)
                ::close(open);
        }
        if (switchUser
            && (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            ::_exit(126);
        ::execv(argv[0], const_cast<char *const *>(argv));
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/**
 * Starts the server of a backend whose files were all applied before and that
 * is merely stopped, without the scripts: the server with the settings the scripts
 * give it, the start/stop lock held (returned in \a lockFd) until the server
 * is ready. False, with nothing changed, when anything stands in the way; the
 * scripts then do the start with all their checks.
 */
bool launchStoppedServer(const QString &backendDir, int *lockFd)
{
    const QString bin = LocalBackendLauncher::serverBinDir();
    if (bin.isEmpty() || !QFileInfo::exists(backendDir + QStringLiteral("/pgdata/PG_VERSION")))
        return false;
    const QByteArray lockPath = QFile::encodeName(backendDir + QStringLiteral("/.lock"));
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Another start or a stop is under way: the scripts wait for it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    const auto fail = [fd]() {
        ::close(fd);
        return false;
    };
    // A pid file the server left when it was killed is handled by the scripts.
    if (QFileInfo::exists(backendDir + QStringLiteral("/pgdata/postmaster.pid")))
        return fail();
    QFile marker(backendDir + QLatin1Char('/') + QLatin1String(kStartedByAppFile));
    if (!marker.open(QIODevice::WriteOnly))
        return fail();
    marker.close();
    if (!spawnServer(bin + QStringLiteral("/postgres"), backendDir)) {
        qCWarning(lcLocalBackend) << "the server of" << backendDir << "could not be launched";
        return fail();
    }
    *lockFd = fd;
    return true;
}

/**
 * Waits until the server of \a backendDir accepts connections (false: it did not
 * within \a timeoutMs, or went away). The server writes its state into its pid
 * file ("starting", then "ready"): the wait ends with the write that says so.
 */
QCoro::Task<bool> untilAccepting(QString backendDir, int timeoutMs)
{
    const QString pgdata = backendDir + QStringLiteral("/pgdata");
    const QString pidFile = pgdata + QStringLiteral("/postmaster.pid");
    QFileSystemWatcher watcher;
    watcher.addPath(pgdata);
    QElapsedTimer clock;
    clock.start();
    bool seenPidFile = false;
    // A change wakes the wait at once; the timeouts only guard against a change
    // the watcher could not see.
    constexpr std::chrono::milliseconds guard(250);
    while (clock.elapsed() < timeoutMs) {
        if (QFileInfo::exists(pidFile)) {
            seenPidFile = true;
            if (!watcher.files().contains(pidFile))
                watcher.addPath(pidFile);
            if (serverReady(backendDir))
                co_return true;
            auto written = sinyaliBekle(&watcher, &QFileSystemWatcher::fileChanged, guard);
            co_await written;
        } else if (seenPidFile) {
            co_return false; // the server went away again
        } else {
            auto created = sinyaliBekle(&watcher, &QFileSystemWatcher::directoryChanged, guard);
            co_await created;
        }
    }
    co_return false;
}

struct Probe
{
    int inUseFd = -1;
    QByteArray digest;
    bool current = false;
    /** The server was stopped with everything applied and has been launched here. */
    bool launched = false;
    /** The start/stop lock, held while the launched server gets ready. */
    int lockFd = -1;
};

LocalBackendLauncher::Result launcherClosed()
{
    LocalBackendLauncher::Result result;
    result.detail = QStringLiteral("the launcher was closed");
    return result;
}

LocalBackendLauncher::Step stepNamed(QByteArrayView name)
{
    using Step = LocalBackendLauncher::Step;
    if (name == "create")
        return Step::Create;
    if (name == "start")
        return Step::Start;
    if (name == "backup")
        return Step::Backup;
    if (name == "schema")
        return Step::Schema;
    if (name == "content")
        return Step::Content;
    if (name == "ready")
        return Step::Ready;
    return Step::Checking;
}

/** \a text as one word of a POSIX shell command. */
QString shellQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString userName(uid_t uid)
{
    const passwd *entry = ::getpwuid(uid);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(uid);
}

/** Who must own each folder of the backend: the server's folders belong to the
 *  server's user (postgres when run by root), the rest to the user. */
uid_t expectedOwner(bool serverFolder)
{
    const uid_t self = ::geteuid();
    if (self != 0 || !serverFolder)
        return self;
    const passwd *postgres = ::getpwnam("postgres");
    return postgres ? postgres->pw_uid : self;
}

/** Folders of the backend that belong to someone else or lack their owner's rights. */
LocalBackendLauncher::Diagnosis permissionProblem(const QString &backendDir)
{
    LocalBackendLauncher::Diagnosis diagnosis;
    const QByteArray dirPath = QFile::encodeName(backendDir);
    struct stat info{};
    if (::stat(dirPath.constData(), &info) != 0) {
        // Not there yet: it must be possible to make it.
        QString ancestor = QFileInfo(backendDir).absolutePath();
        while (!QFileInfo::exists(ancestor) && ancestor != QStringLiteral("/"))
            ancestor = QFileInfo(ancestor).absolutePath();
        if (::access(QFile::encodeName(ancestor).constData(), W_OK | X_OK) == 0)
            return diagnosis;
        diagnosis.cause = LocalBackendLauncher::Diagnosis::Cause::Permissions;
        diagnosis.path = ancestor;
        diagnosis.fixCommand = QStringLiteral("sudo install -d -m 700 -o %1 %2")
                                   .arg(shellQuoted(userName(::geteuid())), shellQuoted(backendDir));
        return diagnosis;
    }
    struct Folder
    {
        QString path;
        bool server;
        mode_t forbidden; ///< rights nobody but the owner may have
    };
    const QList<Folder> folders{
        {backendDir, false, 0},
        {backendDir + QStringLiteral("/pgdata"), true, 0027},
        {backendDir + QStringLiteral("/run"), true, 0},
        {backendDir + QStringLiteral("/log"), true, 0},
        {backendDir + QStringLiteral("/backups"), false, 0077},
        {backendDir + QStringLiteral("/storage"), false, 0},
    };
    QStringList wrongMode;
    QString wrongOwner;
    for (const Folder &folder : folders) {
        if (::stat(QFile::encodeName(folder.path).constData(), &info) != 0)
            continue;
        if (info.st_uid != expectedOwner(folder.server)) {
            if (wrongOwner.isEmpty())
                wrongOwner = folder.path;
        } else if ((info.st_mode & S_IRWXU) != S_IRWXU || (info.st_mode & folder.forbidden) != 0) {
            wrongMode.append(folder.path);
        }
    }
    if (wrongOwner.isEmpty() && wrongMode.isEmpty())
        return diagnosis;
    diagnosis.cause = LocalBackendLauncher::Diagnosis::Cause::Permissions;
    if (!wrongOwner.isEmpty()) {
        diagnosis.path = wrongOwner;
        const QString user = userName(::geteuid());
        if (::geteuid() == 0) {
            diagnosis.fixCommand = QStringLiteral("chown -R postgres: %1 %2 %3 && chmod 700 %1")
                                       .arg(shellQuoted(backendDir + QStringLiteral("/pgdata")),
                                            shellQuoted(backendDir + QStringLiteral("/run")),
                                            shellQuoted(backendDir + QStringLiteral("/log")));
        } else {
            diagnosis.fixCommand = QStringLiteral("sudo chown -R %1: %2 && chmod 700 %2 %3")
                                       .arg(shellQuoted(user), shellQuoted(backendDir),
                                            shellQuoted(backendDir + QStringLiteral("/pgdata")));
        }
        return diagnosis;
    }
    diagnosis.path = wrongMode.constFirst();
    QStringList words{QStringLiteral("chmod"), QStringLiteral("700")};
    for (const QString &path : std::as_const(wrongMode))
        words.append(shellQuoted(path));
    diagnosis.fixCommand = words.join(QLatin1Char(' '));
    return diagnosis;
}

/** \a path, or its nearest folder above that exists (the data folder may not be made yet). */
QString nearestExisting(const QString &path)
{
    QString found = QDir::cleanPath(QDir(path).absolutePath());
    while (!QFileInfo::exists(found) && found != QStringLiteral("/"))
        found = QFileInfo(found).absolutePath();
    return found;
}

/** Below this much free room on its disk a backend cannot even write its log. */
constexpr qint64 kNearlyFullBytes = 1024 * 1024;

} // namespace

LocalBackendLauncher::Diagnosis LocalBackendLauncher::diagnose(const QString &backendDir, const Result &result)
{
    if (result.serverStopped) {
        Diagnosis stopped;
        stopped.cause = Diagnosis::Cause::ServerStopped;
        return stopped;
    }
    const QString text = result.detail + QLatin1Char('\n') + result.log;
    // The disk itself, as it is now: a read-only or full disk leaves the scripts and the
    // server few words of their own (they cannot write their logs).
    const QString existing = nearestExisting(backendDir);
    struct statvfs disk{};
    const bool diskKnown = ::statvfs(QFile::encodeName(existing).constData(), &disk) == 0;
    Diagnosis found;
    if ((diskKnown && (disk.f_flag & ST_RDONLY)) || text.contains(QStringLiteral("Read-only file system"))) {
        found.cause = Diagnosis::Cause::ReadOnly;
        found.path = existing;
        return found;
    }
    Diagnosis permissions = permissionProblem(backendDir);
    if (permissions.cause != Diagnosis::Cause::Unknown)
        return permissions;
    if (text.contains(QStringLiteral("No space left on device"))
        || (diskKnown && qint64(disk.f_bavail) * qint64(disk.f_frsize) < kNearlyFullBytes)) {
        found.cause = Diagnosis::Cause::DiskFull;
        found.path = backendDir;
    } else if (text.contains(QStringLiteral("PostgreSQL server programs not found"))) {
        found.cause = Diagnosis::Cause::ServerMissing;
        found.fixCommand = QStringLiteral("sudo apt-get install postgresql");
    }
    return found;
}

LocalBackendLauncher::LocalBackendLauncher(QString backendDir, QString toolsDir, QObject *parent)
    : QObject(parent)
    , m_backendDir(std::move(backendDir))
    , m_toolsDir(std::move(toolsDir))
{
    launchers().append(this);
}

LocalBackendLauncher::~LocalBackendLauncher()
{
    launchers().removeOne(this);
    if (m_inUseFd >= 0)
        ::close(m_inUseFd);
}

QString LocalBackendLauncher::serverBinDir()
{
    if (QFileInfo(QStringLiteral("/usr/lib/postgresql/15/bin/postgres")).isExecutable())
        return QStringLiteral("/usr/lib/postgresql/15/bin");
    const QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &version : versions) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(version);
        if (QFileInfo(bin + QStringLiteral("/postgres")).isExecutable())
            return bin;
    }
    return {};
}

QString LocalBackendLauncher::findTools(const QString &programDir)
{
    const QDir dir(programDir);
    for (const QString &candidate : {dir.filePath(QStringLiteral("share/quillavar")),
                                     dir.filePath(QStringLiteral("../share/quillavar"))}) {
        if (QFileInfo(candidate + QLatin1Char('/') + QLatin1String(kScript)).isFile()
            && QFileInfo(candidate + QStringLiteral("/backend/migrate")).isFile()) {
            return QDir(candidate).absolutePath();
        }
    }
    return {};
}

QByteArray LocalBackendLauncher::toolsDigest(const QString &toolsDir)
{
    // Names, sizes and times of change: a new or changed file changes the
    // digest without every file being read at each start.
    const QDir root(toolsDir);
    QStringList files{QStringLiteral("backend/migrate"), QString::fromLatin1(kScript),
                      QStringLiteral("scripts/lib/pg-cluster.sh")};
    for (const QString &folder : {QStringLiteral("backend/local"), QStringLiteral("backend/migrations"),
                                  QStringLiteral("backend/seed")}) {
        QDirIterator it(root.filePath(folder), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.contains(QStringLiteral("/__pycache__/")))
                files.append(root.relativeFilePath(path));
        }
    }
    files.sort();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &file : std::as_const(files)) {
        const QFileInfo info(root.filePath(file));
        hash.addData(QStringLiteral("%1\t%2\t%3\n")
                         .arg(file)
                         .arg(info.exists() ? info.size() : -1)
                         .arg(info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0)
                         .toUtf8());
    }
    return hash.result().toHex();
}

LocalBackendLauncher *LocalBackendLauncher::managing(const QString &backendDir)
{
    if (backendDir.isEmpty())
        return nullptr;
    const QString wanted = canonicalOrClean(backendDir);
    for (LocalBackendLauncher *launcher : std::as_const(launchers())) {
        if (canonicalOrClean(launcher->m_backendDir) == wanted)
            return launcher;
    }
    return nullptr;
}

QString LocalBackendLauncher::script() const
{
    return m_toolsDir + QLatin1Char('/') + QLatin1String(kScript);
}

void LocalBackendLauncher::setStep(Step step)
{
    if (m_step == step)
        return;
    m_step = step;
    Q_EMIT stepChanged(step);
}

QCoro::Task<LocalBackendLauncher::Result> LocalBackendLauncher::ensureRunning()
{
    QPointer<LocalBackendLauncher> self(this);
    setStep(Step::Checking);
    const QString backendDir = m_backendDir;
    const QString toolsDir = m_toolsDir;
    const bool lockHeld = m_inUseFd >= 0;
    // GCC 12 destroys the captures of a lambda written inside a co_await
    // expression twice: the job and its future are locals.
    const auto job = [backendDir, toolsDir, lockHeld]() {
        Probe p;
        if (!lockHeld)
            p.inUseFd = holdInUseLock(backendDir);
        p.digest = toolsDigest(toolsDir);
        QFile recorded(backendDir + QLatin1Char('/') + QLatin1String(kAppliedDigestFile));
        const bool applied = recorded.open(QIODevice::ReadOnly) && recorded.readAll().trimmed() == p.digest;
        p.current = applied && serverReady(backendDir);
        // The usual case after a reboot or a quit: only the server is to be started, and
        // it boots here, while the window and its QML are being made.
        if (applied && !p.current && (lockHeld || p.inUseFd >= 0))
            p.launched = launchStoppedServer(backendDir, &p.lockFd);
        return p;
    };
    QFuture<Probe> probing = QtConcurrent::run(job);
    const Probe probe = co_await probing;
    if (!self) {
        if (probe.inUseFd >= 0)
            ::close(probe.inUseFd);
        co_return launcherClosed();
    }
    if (probe.inUseFd >= 0)
        m_inUseFd = probe.inUseFd;
    else if (!lockHeld)
        qCWarning(lcLocalBackend) << "the in-use lock of" << backendDir << "could not be taken";
    if (probe.current) {
        setStep(Step::Ready);
        Result ready;
        ready.outcome = Outcome::Ready;
        co_return ready;
    }
    if (probe.launched) {
        setStep(Step::Start);
        const bool accepting = co_await untilAccepting(backendDir, kLaunchWaitMs);
        ::close(probe.lockFd);
        if (!self)
            co_return launcherClosed();
        if (accepting) {
            setStep(Step::Ready);
            // Something had to be done (as when the scripts start it): a recovery tells so.
            Result ready;
            ready.outcome = Outcome::Ready;
            ready.ranScripts = true;
            co_return ready;
        }
        qCWarning(lcLocalBackend) << "the server did not get ready in time; the scripts take over";
    }

    Result result;
    result.ranScripts = true;
    QStringList errors;
    QStringList log;
    int code = co_await runStartScript(probe.digest, &errors, &log);
    if (!self)
        co_return launcherClosed();
    if (code == kServerStoppedCode) {
        // The server died under the update, which was rolled back with it: it
        // is started once more and the update tried again.
        qCWarning(lcLocalBackend) << "the server stopped during the update; starting it again";
        result.restarted = true;
        errors.clear();
        code = co_await runStartScript(probe.digest, &errors, &log);
        if (!self)
            co_return launcherClosed();
    }
    result.detail = errors.join(QLatin1Char('\n'));
    result.log = log.join(QLatin1Char('\n'));
    switch (code) {
    case 0:
        result.outcome = Outcome::Ready;
        break;
    case 4:
        result.outcome = Outcome::NewerDatabase;
        break;
    case 5:
        result.outcome = Outcome::BackupFailed;
        break;
    case 6:
        result.outcome = Outcome::UpgradeFailed;
        break;
    default:
        result.outcome = Outcome::Failed;
        result.restarted = false;
        result.serverStopped = code == kServerStoppedCode;
        if (result.detail.isEmpty())
            result.detail = QStringLiteral("local-backend start ended with %1").arg(code);
        // The server's own account, when it did not start.
        QFile serverLog(backendDir + QStringLiteral("/log/server.log"));
        if (serverLog.open(QIODevice::ReadOnly)) {
            if (serverLog.size() > kServerLogTail)
                serverLog.seek(serverLog.size() - kServerLogTail);
            result.log += QStringLiteral("\n--- %1 ---\n").arg(serverLog.fileName())
                + QString::fromUtf8(serverLog.readAll());
        }
        break;
    }
    if (result.outcome == Outcome::Ready)
        setStep(Step::Ready);
    co_return result;
}

QCoro::Task<int> LocalBackendLauncher::runStartScript(QByteArray digest, QStringList *errors, QStringList *log)
{
    QPointer<LocalBackendLauncher> self(this);
    auto *process = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUILLAVAR_BACKEND_DIR"), m_backendDir);
    env.insert(QStringLiteral("QUILLAVAR_APPLIED_DIGEST"), QString::fromLatin1(digest));
    env.insert(QStringLiteral("QUILLAVAR_STARTED_BY_APP"), QStringLiteral("1"));
    process->setProcessEnvironment(env);
    QByteArray pending;
    const auto readOutput = [this, process, &pending, log]() {
        pending += process->readAllStandardOutput();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (line.startsWith("@step ")) {
                setStep(stepNamed(QByteArrayView(line).sliced(6)));
            } else if (!line.isEmpty()) {
                qCInfo(lcLocalBackend).noquote() << QString::fromUtf8(line);
                log->append(QString::fromUtf8(line));
            }
        }
    };
    const auto readErrors = [process, errors, log]() {
        for (const QByteArray &line : process->readAllStandardError().split('\n')) {
            if (line.trimmed().isEmpty())
                continue;
            qCWarning(lcLocalBackend).noquote() << QString::fromUtf8(line);
            errors->append(QString::fromUtf8(line));
            if (errors->size() > kDetailLines)
                errors->removeFirst();
            log->append(QString::fromUtf8(line));
        }
        while (log->size() > kLogLines)
            log->removeFirst();
    };
    connect(process, &QProcess::readyReadStandardOutput, this, readOutput);
    connect(process, &QProcess::readyReadStandardError, this, readErrors);
    qCInfo(lcLocalBackend).noquote() << "starting the local backend in" << m_backendDir;
    process->start(QStringLiteral("bash"), {script(), QStringLiteral("start"), QStringLiteral("--progress")});
    auto starting = baslamasiniBekle(process, std::chrono::seconds(30));
    const bool started = co_await starting;
    if (!self)
        co_return -1;
    if (!started) {
        errors->append(process->errorString());
        log->append(process->errorString());
        process->deleteLater();
        co_return -1;
    }
    if (process->state() != QProcess::NotRunning) {
        auto finished = sinyaliBekle(process, &QProcess::finished);
        co_await finished;
    }
    if (!self)
        co_return -1;
    // Lines still in the pipes when the process ended.
    readOutput();
    readErrors();
    const int code = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    process->disconnect(this);
    process->deleteLater();
    co_return code;
}

QCoro::Task<bool> LocalBackendLauncher::recoverServer()
{
    QPointer<LocalBackendLauncher> self(this);
    if (m_recovering) {
        auto finished = sinyalDegeriniBekle(this, &LocalBackendLauncher::recoveryFinished);
        const std::optional<bool> running = co_await finished;
        co_return self && running.value_or(false);
    }
    m_recovering = true;
    qCWarning(lcLocalBackend).noquote() << "the connection to the local backend failed; checking its server";
    const Result result = co_await ensureRunning();
    if (!self)
        co_return false;
    m_recovering = false;
    // A failed or refused update leaves the server running on the schema it had.
    const bool running = result.outcome != Outcome::Failed && result.outcome != Outcome::NewerDatabase;
    if (running && result.ranScripts) {
        qCWarning(lcLocalBackend) << "the server of the local backend had stopped and was started again";
        Q_EMIT serverRestarted();
    } else if (!running) {
        qCWarning(lcLocalBackend).noquote() << "the server of the local backend could not be started again:"
                                            << result.detail;
        Q_EMIT serverRestartFailed(result.detail);
    }
    Q_EMIT recoveryFinished(running);
    co_return running;
}

void LocalBackendLauncher::stopAtExit()
{
    if (!QFileInfo::exists(m_backendDir + QLatin1Char('/') + QLatin1String(kStartedByAppFile)))
        return;
    QProcess stopper;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUILLAVAR_BACKEND_DIR"), m_backendDir);
    stopper.setProcessEnvironment(env);
    stopper.setProgram(QStringLiteral("bash"));
    stopper.setArguments({script(), QStringLiteral("stop"), QStringLiteral("--if-unused")});
    stopper.setStandardOutputFile(QProcess::nullDevice());
    if (!stopper.startDetached())
        qCWarning(lcLocalBackend) << "the local backend could not be told to stop:" << stopper.errorString();
}
