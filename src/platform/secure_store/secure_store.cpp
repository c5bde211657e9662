/*
 * Stores secrets under string keys, either in the desktop's Secret Service through libsecret or in
 * a JSON file with owner-only permissions. Each operation first awaits activeBackend(), which
 * settles the back end once, and then queues a job on a pool of one thread, where the blocking bus
 * and file calls run in order. Failures inside a job travel back as text in a StoreOutcome and are
 * thrown again as SecureStoreError in the awaiting coroutine. The libsecret functions are reached
 * through lib(), which needs the library to have been loaded during that choice.
 */
#include "platform/secure_store/secure_store.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "platform/secure_store/secret_library.h"

Q_LOGGING_CATEGORY(lcSecure, "quillavar.secure_store")

namespace {

// Applies to each call: the two queries of secretServiceAnswers() can wait 2 x 2000 ms = 4 s
// together.
constexpr int kBusTimeoutMs = 2000;
const char *kSecretsName = "org.freedesktop.secrets";
constexpr QFileDevice::Permissions kUserOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

/** libsecret; only called once secretServiceAnswers() or the SecretService back end found it loaded. */
const SecretLibrary &lib()
{
    return *SecretLibrary::get();
}

// Items are looked up by schema name and the "key" attribute, so changing either makes secrets
// stored earlier impossible to find. The null name ends the attribute list.
const SecretSchema *schema()
{
    static const SecretSchema s = {
        "org.quillavar.SecureStore",
        SECRET_SCHEMA_NONE,
        {
            {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &s;
}

// Takes ownership: the message is copied before the error is freed, so the caller must not use the
// pointer again. Null is accepted.
QString takeError(GError *error)
{
    const QString text = error ? QString::fromUtf8(error->message) : QStringLiteral("unknown error");
    if (error)
        lib().g_error_free(error);
    return text;
}

// On true the caller owns *result and has to unref it; on false it is null. A floating params, as
// g_variant_new() returns, is consumed by the call and needs no unref.
bool busCall(GDBusConnection *bus, const char *method, GVariant *params, GVariant **result)
{
    GError *error = nullptr;
    *result = lib().g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                          method, params, nullptr, G_DBUS_CALL_FLAGS_NONE, kBusTimeoutMs, nullptr, &error);
    if (!*result) {
        qCDebug(lcSecure) << "Session bus call" << method << "failed:" << takeError(error);
        return false;
    }
    return true;
}

// Runs on the worker thread. True when a Secret Service owns its bus name or
// can be started by the bus.
bool secretServiceAnswers()
{
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Without an address or a socket such as /run/user/1000/bus there is no session bus to ask, so
    // the answer is no before libsecret is even loaded.
    if (address.isEmpty() && (runtime.isEmpty() || !QFileInfo::exists(runtime + QStringLiteral("/bus"))))
        return false;
    if (!SecretLibrary::get())
        return false;
    GError *error = nullptr;
    GDBusConnection *bus = lib().g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        qCDebug(lcSecure) << "No session bus:" << takeError(error);
        return false;
    }
    bool found = false;
    GVariant *reply = nullptr;
    if (busCall(bus, "NameHasOwner", lib().g_variant_new("(s)", kSecretsName), &reply)) {
        gboolean owned = FALSE;
        lib().g_variant_get(reply, "(b)", &owned);
        lib().g_variant_unref(reply);
        found = owned;
    }
    // A service that is not running yet still counts if the bus can start it on demand. This query
    // also runs when the first one failed.
    if (!found && busCall(bus, "ListActivatableNames", nullptr, &reply)) {
        GVariantIter *names = nullptr;
        const gchar *name = nullptr;
        lib().g_variant_get(reply, "(as)", &names);
        // The "&s" format lends each string from the reply instead of copying it, so names are not
        // freed, and the reply has to live until the loop ends.
        while (lib().g_variant_iter_loop(names, "&s", &name)) {
            if (qstrcmp(name, kSecretsName) == 0)
                found = true;
        }
        lib().g_variant_iter_free(names);
        lib().g_variant_unref(reply);
    }
    lib().g_object_unref(bus);
    return found;
}

// File back end; every function runs on the worker thread.
QJsonObject readFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    // A file whose mode was loosened by hand is closed again before use.
    if (file.permissions() != kUserOnly && !file.setPermissions(kUserOnly))
        qCWarning(lcSecure) << "Cannot restrict the secure store file to its user:" << file.errorString();
    if (!file.open(QIODevice::ReadOnly))
        throw SecureStoreError(QStringLiteral("secure store cannot be read: %1").arg(file.errorString()).toStdString());
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw SecureStoreError("secure store file is damaged");
    return doc.object();
}

// Until commit() the old file stays in place: when an exception leaves earlier, QSaveFile discards
// the temporary file.
void writeFile(const QString &path, const QJsonObject &values)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw SecureStoreError(QStringLiteral("secure store cannot be written: %1").arg(file.errorString()).toStdString());
    // The mode is set on the new file before any secret is in it.
    if (!file.setPermissions(kUserOnly)) {
        file.cancelWriting();
        throw SecureStoreError("secure store file cannot be made private");
    }
    const QByteArray bytes = QJsonDocument(values).toJson(QJsonDocument::Compact);
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw SecureStoreError(QStringLiteral("secure store cannot be written: %1").arg(file.errorString()).toStdString());
}

} // namespace

SecureStore::SecureStore(QString filePath, Backend backend, QObject *parent)
    : QObject(parent)
    , m_path(std::move(filePath))
    , m_requested(backend)
    , m_worker(new QThreadPool(this))
{
    // One worker keeps the operations in order; the window never waits for
    // the bus or the disk.
    m_worker->setMaxThreadCount(1);
    // The file needs no probing. Any other request stays open until the first activeBackend() job,
    // since the probe may block on the bus.
    if (backend == Backend::File)
        m_resolved = Backend::File;
}

SecureStore::~SecureStore()
{
    // The job of activeBackend() uses this object's members, so it has to finish before they go.
    m_worker->waitForDone();
}

QString SecureStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/secure_store.json");
}

QCoro::Task<SecureStore::Backend> SecureStore::activeBackend()
{
    QFuture<Backend> future = QtConcurrent::run(m_worker, [this]() {
        if (!m_resolved) {
            // An explicit request for the Secret Service is granted as soon as libsecret loads,
            // without asking the bus; a service that does not answer then shows up as an error of
            // the operation, not as a switch to the file. If the library is missing,
            // secretServiceAnswers() is false as well and the file is used. The choice holds for
            // the life of this object.
            if ((m_requested == Backend::SecretService && SecretLibrary::get()) || secretServiceAnswers())
                m_resolved = Backend::SecretService;
            else
                m_resolved = Backend::File;
            qCDebug(lcSecure) << "Secure store back end:" << *m_resolved;
        }
        return *m_resolved;
    });
    co_return co_await future;
}

namespace {

// What a job on the worker thread hands back; the error is raised on the caller's thread.
struct StoreOutcome
{
    // None together with an empty error is no failure: read() found nothing, or a write or removal
    // is done.
    std::optional<QString> value;
    QString error;
};

// Turns exceptions into text because QtConcurrent would pass a plain std::exception on as
// QUnhandledException. A job's message must not be empty, since raiseIfFailed() takes an empty
// error for success.
template<typename Job>
StoreOutcome guarded(Job job)
{
    try {
        return StoreOutcome{job(), QString()};
    } catch (const std::exception &error) {
        return StoreOutcome{std::nullopt, QString::fromUtf8(error.what())};
    }
}

void raiseIfFailed(const StoreOutcome &outcome)
{
    if (!outcome.error.isEmpty())
        throw SecureStoreError(outcome.error.toStdString());
}

} // namespace

// The key comes by value because the coroutine still needs it after suspending. The job gets
// copies too and does not touch the store itself.
QCoro::Task<std::optional<QString>> SecureStore::read(QString key)
{
    const Backend backend = co_await activeBackend();
    const QString path = m_path;
    QFuture<StoreOutcome> future = QtConcurrent::run(m_worker, [backend, path, key]() {
        return guarded([&]() -> std::optional<QString> {
            if (backend == Backend::File) {
                const QJsonValue value = readFile(path).value(key);
                if (!value.isString())
                    return std::nullopt;
                return value.toString();
            }
            GError *error = nullptr;
            // The attributes are name and value pairs ended by a null, which must stay last. The
            // temporary UTF-8 array lives until the call returns.
            gchar *secret = lib().secret_password_lookup_sync(schema(), nullptr, &error, "key", key.toUtf8().constData(), nullptr);
            if (error)
                throw SecureStoreError(QStringLiteral("Secret Service lookup failed: %1").arg(takeError(error)).toStdString());
            // Null without an error means that no such secret is stored.
            if (!secret)
                return std::nullopt;
            const QString text = QString::fromUtf8(secret);
            lib().secret_password_free(secret);
            return text;
        });
    });
    const StoreOutcome outcome = co_await future;
    raiseIfFailed(outcome);
    co_return outcome.value;
}

QCoro::Task<void> SecureStore::write(QString key, QString value)
{
    const Backend backend = co_await activeBackend();
    const QString path = m_path;
    QFuture<StoreOutcome> future = QtConcurrent::run(m_worker, [backend, path, key, value]() {
        return guarded([&]() -> std::optional<QString> {
            if (backend == Backend::File) {
                QJsonObject values;
                // A damaged file would otherwise block every later write. The new file then holds
                // this key alone; whatever else was in the old one is gone.
                try {
                    values = readFile(path);
                } catch (const SecureStoreError &error) {
                    qCWarning(lcSecure) << "Replacing an unreadable secure store file:" << error.what();
                }
                // Reading, changing and writing happen within one job, so another write through
                // this store cannot slip in between and lose a key.
                values.insert(key, value);
                writeFile(path, values);
                return std::nullopt;
            }
            GError *error = nullptr;
            const QByteArray label = QStringLiteral("Quillavar: %1").arg(key).toUtf8();
            // An item with the same key in the default collection is updated, not doubled.
            const gboolean stored = lib().secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.constData(),
                                                               value.toUtf8().constData(), nullptr, &error, "key",
                                                               key.toUtf8().constData(), nullptr);
            if (!stored || error)
                throw SecureStoreError(QStringLiteral("Secret Service store failed: %1").arg(takeError(error)).toStdString());
            return std::nullopt;
        });
    });
    const StoreOutcome outcome = co_await future;
    raiseIfFailed(outcome);
}

QCoro::Task<void> SecureStore::remove(QString key)
{
    const Backend backend = co_await activeBackend();
    const QString path = m_path;
    QFuture<StoreOutcome> future = QtConcurrent::run(m_worker, [backend, path, key]() {
        return guarded([&]() -> std::optional<QString> {
            if (backend == Backend::File) {
                // Unlike write(), this lets a damaged file fail the operation instead of replacing
                // it. A key that is not there leaves the file untouched and counts as success.
                QJsonObject values = readFile(path);
                if (values.contains(key)) {
                    values.remove(key);
                    writeFile(path, values);
                }
                return std::nullopt;
            }
            GError *error = nullptr;
            lib().secret_password_clear_sync(schema(), nullptr, &error, "key", key.toUtf8().constData(), nullptr);
            // Only the error decides: the call also returns false when nothing matched, and a
            // secret that was not there counts as removed.
            if (error)
                throw SecureStoreError(QStringLiteral("Secret Service delete failed: %1").arg(takeError(error)).toStdString());
            return std::nullopt;
        });
    });
    const StoreOutcome outcome = co_await future;
    raiseIfFailed(outcome);
}
