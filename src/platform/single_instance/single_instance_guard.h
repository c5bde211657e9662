#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

/**
 * Keeps one running instance per user: the first listens on a user-only local
 * socket, a later launch hands it its arguments as one UTF-8 JSON array.
 */
class SingleInstanceGuard : public QObject
{
    Q_OBJECT
public:
    /** Largest message a connection may send; a longer one is dropped. */
    static constexpr qsizetype kMaxMessageBytes = 64 * 1024;

    /**
     * \a name is either a plain name ("quillavar": the socket goes into the
     * user's runtime folder) or a full socket path.
     */
    explicit SingleInstanceGuard(QString name = QStringLiteral("quillavar"), QObject *parent = nullptr);
    ~SingleInstanceGuard() override;

    /**
     * The socket path used for \a name: "<folder>/<name>" in socketFolder(); empty when
     * there is no such folder (the guard then stands aside).
     */
    static QString socketPath(const QString &name);
    /**
     * A folder only this user can enter: $XDG_RUNTIME_DIR when it is ours with mode 0700,
     * otherwise "quillavar-run" below the user's cache folder, made (or set back to) 0700.
     * Empty when neither is to be had.
     */
    static QString socketFolder();
    /** Whether \a path is a real folder (not a link) of this user that nobody else may enter. */
    static bool isPrivateFolder(const QString &path);
    QString socketPath() const { return m_path; }

    /**
     * Returns true in the first instance, which then listens for later
     * launches. In a later launch it sends \a arguments to the running
     * instance and returns false: the caller ends the process.
     */
    bool ensureSingleInstance(const QStringList &arguments);

    bool isListening() const;

Q_SIGNALS:
    /** A later launch's arguments, on the thread of this object (the UI thread). */
    void argumentsReceived(const QStringList &arguments);

private:
    bool forward(const QStringList &arguments);
    bool listen();
    void onNewConnection();
    void finishConnection(QLocalSocket *socket);

    QString m_path;
    QLocalServer *m_server = nullptr;
};
