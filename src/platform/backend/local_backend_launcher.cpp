#include "platform/backend/local_backend_launcher.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroProcess>
#include <QCoro/QCoroSignal>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcLocalBackend, "quillavar.backend.local")

namespace {

constexpr const char *kScript = "scripts/local-backend";
constexpr const char *kAppliedDigestFile = ".applied-digest";
constexpr const char *kStartedByAppFile = ".app-started";
constexpr const char *kInUseFile = ".in-use";
constexpr int kDetailLines = 12;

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

struct Probe
{
    int inUseFd = -1;
    QByteArray digest;
    bool current = false;
};

LocalBackendLauncher::Result closed()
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

} // namespace

LocalBackendLauncher::LocalBackendLauncher(QString backendDir, QString toolsDir, QObject *parent)
    : QObject(parent)
    , m_backendDir(std::move(backendDir))
    , m_toolsDir(std::move(toolsDir))
{
}

LocalBackendLauncher::~LocalBackendLauncher()
{
    if (m_inUseFd >= 0)
        ::close(m_inUseFd);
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
        p.current = serverReady(backendDir) && recorded.open(QIODevice::ReadOnly)
            && recorded.readAll().trimmed() == p.digest;
        return p;
    };
    QFuture<Probe> probing = QtConcurrent::run(job);
    const Probe probe = co_await probing;
    if (!self) {
        if (probe.inUseFd >= 0)
            ::close(probe.inUseFd);
        co_return closed();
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

    auto *process = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUILLAVAR_BACKEND_DIR"), backendDir);
    env.insert(QStringLiteral("QUILLAVAR_APPLIED_DIGEST"), QString::fromLatin1(probe.digest));
    env.insert(QStringLiteral("QUILLAVAR_STARTED_BY_APP"), QStringLiteral("1"));
    process->setProcessEnvironment(env);
    QStringList errors;
    QByteArray pending;
    const auto readOutput = [this, process, &pending]() {
        pending += process->readAllStandardOutput();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (line.startsWith("@step "))
                setStep(stepNamed(QByteArrayView(line).sliced(6)));
            else if (!line.isEmpty())
                qCInfo(lcLocalBackend).noquote() << QString::fromUtf8(line);
        }
    };
    const auto readErrors = [process, &errors]() {
        for (const QByteArray &line : process->readAllStandardError().split('\n')) {
            if (line.trimmed().isEmpty())
                continue;
            qCWarning(lcLocalBackend).noquote() << QString::fromUtf8(line);
            errors.append(QString::fromUtf8(line));
            if (errors.size() > kDetailLines)
                errors.removeFirst();
        }
    };
    connect(process, &QProcess::readyReadStandardOutput, this, readOutput);
    connect(process, &QProcess::readyReadStandardError, this, readErrors);
    qCInfo(lcLocalBackend).noquote() << "starting the local backend in" << backendDir;
    process->start(QStringLiteral("bash"), {script(), QStringLiteral("start"), QStringLiteral("--progress")});
    auto watched = qCoro(process);
    const bool started = co_await watched.waitForStarted();
    if (!self)
        co_return closed();
    if (!started) {
        Result failed;
        failed.ranScripts = true;
        failed.detail = process->errorString();
        process->deleteLater();
        co_return failed;
    }
    if (process->state() != QProcess::NotRunning) {
        auto finished = qCoro(process, &QProcess::finished);
        co_await finished;
    }
    if (!self)
        co_return closed();
    // Lines still in the pipes when the process ended.
    readOutput();
    readErrors();
    const int code = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    process->disconnect(this);
    process->deleteLater();

    Result result;
    result.ranScripts = true;
    result.detail = errors.join(QLatin1Char('\n'));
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
        if (result.detail.isEmpty())
            result.detail = QStringLiteral("local-backend start ended with %1").arg(code);
        break;
    }
    if (result.outcome == Outcome::Ready)
        setStep(Step::Ready);
    co_return result;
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
