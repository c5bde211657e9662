/*
 * Lets the first launch own a local socket, while later launches deliver their arguments to it and
 * stop. ensureSingleInstance() tries to connect, then to listen, and repeats both when the first
 * round fails. On the receiving side onNewConnection() gathers bytes until the sender closes, and
 * finishConnection() then parses them and emits argumentsReceived(). Messages carry no length, so
 * the close is what marks one as complete. Sending blocks the caller for bounded times; receiving
 * runs on the event loop.
 */
#include "platform/single_instance/single_instance_guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "quillavar.single_instance")

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 2000;
// A connection that neither finishes nor closes is dropped after this long.
constexpr int kIdleConnectionMs = 10000;
// Both properties sit on the socket itself, so the state of a connection is freed together with
// it.
const char *kBufferProperty = "singleInstanceBuffer";
const char *kOverflowProperty = "singleInstanceOverflow";

// Turns one JSON element into an argument string: 3 gives "3", true gives "true", and a nested
// array or object stays compact JSON text.
QString textForm(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return value.toVariant().toString();
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QStringLiteral("null");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    return {};
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(QString name, QObject *parent)
    : QObject(parent)
    , m_path(name.contains(QLatin1Char('/')) ? name : socketPath(name))
{
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

// Uses lstat so that a link is judged as a link and refused, even when it points to a suitable
// folder.
bool SingleInstanceGuard::isPrivateFolder(const QString &path)
{
    struct stat info {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    // The mask 077 covers the group and other bits: 0700 leaves 0 and passes, 0750 leaves 050 and
    // fails.
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

QString SingleInstanceGuard::socketFolder()
{
    // The runtime folder is the user's alone (mode 0700) where the session provides one,
    // so nobody else can reach the socket or plant one in its place.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return runtime;
    // Otherwise a folder of ours below the user's cache folder, never a shared /tmp name.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return {};
    const QString folder = cache + QStringLiteral("/quillavar-run");
    const QByteArray encoded = QFile::encodeName(folder);
    // An existing folder is accepted here because its type, owner and mode are checked next.
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat info {};
    if (::lstat(encoded.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return {};
    // Unlike the runtime folder, our own folder is repaired when its mode is too open: 0755 leaves
    // 055 under the mask and is set back to 0700.
    if ((info.st_mode & 077) != 0 && ::chmod(encoded.constData(), 0700) != 0)
        return {};
    return folder;
}

QString SingleInstanceGuard::socketPath(const QString &name)
{
    const QString folder = socketFolder();
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + name;
}

bool SingleInstanceGuard::isListening() const
{
    return m_server && m_server->isListening();
}

// The order matters: a leftover socket is removed only after a second connection attempt has
// failed as well, otherwise a launch that began listening in between would lose its socket. True
// means that the caller may run, even when no socket could be opened.
bool SingleInstanceGuard::ensureSingleInstance(const QStringList &arguments)
{
    if (m_path.isEmpty()) {
        qCWarning(lcInstance) << "No private folder for the single-instance socket; running without the guard";
        return true;
    }
    if (forward(arguments))
        return false;
    if (listen())
        return true;
    // Another instance may have started between the two steps.
    if (forward(arguments))
        return false;
    // A socket left by a crashed run: take its place.
    QLocalServer::removeServer(m_path);
    if (!listen())
        qCWarning(lcInstance).noquote() << "Cannot listen on" << m_path << "; running without the single-instance guard";
    return true;
}

bool SingleInstanceGuard::forward(const QStringList &arguments)
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    const QByteArray message = QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact);
    socket.write(message);
    if (!socket.waitForBytesWritten(kWriteTimeoutMs))
        qCWarning(lcInstance) << "The running instance did not take the arguments:" << socket.errorString();
    // Closing ends the message, as the receiver parses nothing before the disconnect. The wait
    // below gives pending bytes time to leave before the local socket object is destroyed.
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kWriteTimeoutMs);
    return true;
}

bool SingleInstanceGuard::listen()
{
    // ensureSingleInstance() may call this twice; reusing the server keeps newConnection connected
    // once, so a connection is not handled twice.
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::onNewConnection);
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    return m_server->listen(m_path);
}

void SingleInstanceGuard::onNewConnection()
{
    // Several launches may be waiting by the time the signal is handled, so the queue is emptied.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [socket]() {
            if (socket->property(kOverflowProperty).toBool()) {
                socket->readAll();
                return;
            }
            const QByteArray buffer = socket->property(kBufferProperty).toByteArray() + socket->readAll();
            // The limit applies to the sum of all pieces so far: 65536 bytes still pass, 65537 do
            // not.
            if (buffer.size() > kMaxMessageBytes) {
                qCWarning(lcInstance) << "Dropping an oversized message from a later launch";
                // The flag must be set before abort(), which emits disconnected and so runs
                // finishConnection(); that method then discards the message.
                socket->setProperty(kOverflowProperty, true);
                socket->setProperty(kBufferProperty, QByteArray());
                socket->abort();
                return;
            }
            socket->setProperty(kBufferProperty, buffer);
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket]() { finishConnection(socket); });
        // The time runs from acceptance and is not extended by arriving data. With the socket as
        // context, the timer does nothing once the socket has been deleted.
        QTimer::singleShot(kIdleConnectionMs, socket, [socket]() {
            socket->setProperty(kOverflowProperty, true);
            socket->abort();
        });
    }
}

void SingleInstanceGuard::finishConnection(QLocalSocket *socket)
{
    // Deletion is deferred because this runs inside the socket's own signal. It comes before the
    // early returns so that every path frees the socket.
    socket->deleteLater();
    if (socket->property(kOverflowProperty).toBool())
        return;
    const QByteArray message = socket->property(kBufferProperty).toByteArray() + socket->readAll();
    if (message.size() > kMaxMessageBytes)
        return;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(message, &error);
    // A connection closed without sending anything ends here too, since empty input is not valid
    // JSON. An empty array is valid and emits an empty list.
    if (error.error != QJsonParseError::NoError || !doc.isArray()) {
        qCDebug(lcInstance) << "Ignoring a message from a later launch that is not a JSON array";
        return;
    }
    QStringList arguments;
    for (const QJsonValue &value : doc.array())
        arguments << textForm(value);
    Q_EMIT argumentsReceived(arguments);
}
