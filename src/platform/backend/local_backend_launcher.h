#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

/**
 * Keeps the application's own local backend available: starts its server when
 * it is not running and, through scripts/local-backend, creates it on the first
 * start and applies new migrations (after a backup) when the application was
 * updated. The scripts and SQL are found beside the program.
 */
class LocalBackendLauncher : public QObject
{
    Q_OBJECT
public:
    /** What the backend is busy with, for the progress view. */
    enum class Step {
        Checking, ///< looking whether anything is to be done
        Create, ///< making the database cluster (first start)
        Start, ///< starting the server
        Backup, ///< copying the learner's database before an update
        Schema, ///< applying the platform SQL and migrations
        Content, ///< loading the learning content
        Ready,
    };
    Q_ENUM(Step)

    enum class Outcome {
        Ready, ///< the server runs with everything applied
        UpgradeFailed, ///< a migration failed and was rolled back; the server runs on the schema before it
        BackupFailed, ///< the backup before an update failed; nothing was applied, the server runs
        NewerDatabase, ///< the database was upgraded by a newer version; it was left untouched
        Failed, ///< the server could not be made ready
    };
    Q_ENUM(Outcome)

    struct Result
    {
        Outcome outcome = Outcome::Failed;
        /** The scripts' own account of a failure (their last lines of errors). */
        QString detail;
        /** Everything the scripts wrote, and after a failure the end of the server's log. */
        QString log;
        /** Whether the scripts ran (false: the server was found running and up to date). */
        bool ranScripts = false;
        /** The server stopped while an update ran and was started again (the update with it). */
        bool restarted = false;
        /** The server stopped while an update ran, again after a restart. */
        bool serverStopped = false;
    };

    /** Why the backend could not be made ready, as far as can be told, and what mends it. */
    struct Diagnosis
    {
        enum class Cause {
            Unknown,
            Permissions, ///< a folder of the backend belongs to someone else or has the wrong mode
            DiskFull, ///< the disk of the data folder is full
            ReadOnly, ///< the data folder lies on a disk that cannot be written (mounted read-only)
            ServerMissing, ///< the PostgreSQL server programs are not installed
            ServerStopped, ///< the server stopped during an update, again after a restart
        };
        Cause cause = Cause::Unknown;
        /** The folder the cause concerns (Permissions, DiskFull, ReadOnly). */
        QString path;
        /** A shell command that removes the cause (empty: none is known). */
        QString fixCommand;
    };

    /**
     * \a backendDir is the backend's folder (see LocalPgTransport::defaultBackendDir());
     * \a toolsDir holds scripts/local-backend and backend/ (see findTools()).
     */
    LocalBackendLauncher(QString backendDir, QString toolsDir, QObject *parent = nullptr);
    ~LocalBackendLauncher() override;

    /**
     * The folder beside the program \a programDir that holds scripts/local-backend
     * and backend/: share/quillavar in the build tree, ../share/quillavar when
     * installed; empty when neither has them.
     */
    static QString findTools(const QString &programDir);

    /** The PostgreSQL server programs' folder, as the scripts find it (empty: none installed). */
    static QString serverBinDir();

    /**
     * A digest of the SQL, the seed and the runner under \a toolsDir. The
     * scripts record it after a start that applied everything, so that a later
     * start with the same files and a running server has nothing to do.
     */
    static QByteArray toolsDigest(const QString &toolsDir);

    /** Tells from \a result and the folders of \a backendDir why a start failed. */
    static Diagnosis diagnose(const QString &backendDir, const Result &result);

    /** The launcher of this process that keeps the backend in \a backendDir, if any. */
    static LocalBackendLauncher *managing(const QString &backendDir);

    /**
     * Makes the server ready: does nothing when it runs and the files were all
     * applied before, else runs "local-backend start". Holds the backend's
     * in-use lock from here until this object is destroyed, so that no stop
     * from an earlier run can end the server under the application.
     */
    QCoro::Task<Result> ensureRunning();

    /**
     * Called when a connection to this backend failed while the application
     * runs: starts the server again when it has stopped (as ensureRunning())
     * and answers whether it runs now. Calls while one is under way share it.
     * Emits serverRestarted() when the server had to be started again,
     * serverRestartFailed() when it could not be.
     */
    QCoro::Task<bool> recoverServer();

    /**
     * Called when the application quits: when the server was started by the
     * application (in this run or one that crashed) a detached "local-backend
     * stop --if-unused" ends it once this process has let go of it. A server
     * started by hand is left running.
     */
    void stopAtExit();

    QString backendDir() const { return m_backendDir; }
    QString toolsDir() const { return m_toolsDir; }
    Step step() const { return m_step; }

Q_SIGNALS:
    void stepChanged(LocalBackendLauncher::Step step);
    /** The server had stopped while the application ran and was started again. */
    void serverRestarted();
    /** The server had stopped while the application ran and could not be started again. */
    void serverRestartFailed(const QString &detail);
    /** A recoverServer() ended; \a running: the server runs. */
    void recoveryFinished(bool running);

private:
    void setStep(Step step);
    QString script() const;
    /** One run of "local-backend start --progress": its exit code (-1: it did not run or crashed). */
    QCoro::Task<int> runStartScript(QByteArray digest, QStringList *errors, QStringList *log);

    QString m_backendDir;
    QString m_toolsDir;
    Step m_step = Step::Checking;
    int m_inUseFd = -1;
    bool m_recovering = false;
};
