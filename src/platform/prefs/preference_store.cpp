/*
 * Keeps preferences as JSON objects in memory and writes them out as one JSON file. Reads are
 * answered from memory, out of the device values or those of the account set at that moment. A
 * change goes to memory first; then the document is snapshotted on the caller's thread and handed
 * to a pool of one thread, which replaces the file. The caller's task ends with that job and
 * throws if it failed. scopeByAccount() has to come before adoptUnscopedValues(), which sorts the
 * values by that split.
 */
#include "platform/prefs/preference_store.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

Q_LOGGING_CATEGORY(lcPrefs, "quillavar.prefs")

namespace {

// Runs on the writer thread: the whole document goes to a temporary file that
// replaces the old one only once it is complete, so a crash leaves either the
// old or the new file, never a torn one.
bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    // QSaveFile does not create folders, so on a first run the config folder has to be made before
    // open().
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

PreferenceStore::PreferenceStore(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_path(filePath)
    , m_writer(new QThreadPool(this))
{
    // One writer thread keeps the writes in the order they were made.
    m_writer->setMaxThreadCount(1);
    load();
}

PreferenceStore::~PreferenceStore()
{
    // Queued writes are carried out before the store goes; their jobs hold copies of the path and
    // the bytes.
    m_writer->waitForDone();
}

QString PreferenceStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/preferences.json");
}

void PreferenceStore::load()
{
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPrefs) << "Preference file cannot be read:" << m_path << file.errorString();
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        // Keep the damaged file for inspection; the store starts empty.
        const QString backup = m_path + QStringLiteral(".corrupt");
        // QFile::rename() does not overwrite, so an earlier backup has to go first; only the
        // latest damaged file is kept.
        QFile::remove(backup);
        QFile::rename(m_path, backup);
        qCWarning(lcPrefs) << "Preference file is corrupt, starting with an empty store:" << m_path
                           << parseError.errorString();
        return;
    }
    m_values = doc.object();
    // Taken out of m_values so that kAccountsKey does not show up as a preference; persist() puts
    // the accounts back into the document.
    const QJsonObject accounts = m_values.take(QString::fromLatin1(kAccountsKey)).toObject();
    for (auto it = accounts.begin(); it != accounts.end(); ++it) {
        if (!it.key().isEmpty() && it.value().isObject())
            m_accounts.insert(it.key(), it.value().toObject());
    }
}

// Only the rule changes here, no value moves: an account key still lying in m_values is no longer
// found by value() or keys() until adoptUnscopedValues() has moved it.
void PreferenceStore::scopeByAccount(QStringList deviceKeys)
{
    m_scoped = true;
    m_deviceKeys = std::move(deviceKeys);
}

void PreferenceStore::setAccount(std::optional<QString> userId)
{
    // An empty id would share the entry of the signed-out state, so it counts as no account.
    if (userId && userId->isEmpty())
        userId.reset();
    if (userId == m_account)
        return;
    m_account = std::move(userId);
    // What was written while no one was signed in belongs to no one.
    m_accounts.remove(QString());
    Q_EMIT accountChanged();
}

bool PreferenceStore::isAccountKey(const QString &key) const
{
    return m_scoped && !m_deviceKeys.contains(key);
}

// Adds no entry for an account without values, but returns a shared empty object;
// writableValuesFor() does add one.
const QJsonObject &PreferenceStore::valuesFor(const QString &key) const
{
    if (!isAccountKey(key))
        return m_values;
    static const QJsonObject none;
    const auto it = m_accounts.constFind(m_account.value_or(QString()));
    return it == m_accounts.cend() ? none : *it;
}

QJsonObject &PreferenceStore::writableValuesFor(const QString &key)
{
    if (!isAccountKey(key))
        return m_values;
    return m_accounts[m_account.value_or(QString())];
}

// With device key "theme" and owner "u1", a "volume" in m_values moves to u1 unless u1 has its
// own. A "theme" under u1 moves to m_values unless there is one; under "u2" it is just removed.
// Before scopeByAccount() no key counts as an account key and the second loop would empty every
// account, so the split has to be set first. The moves emit no valueChanged.
QCoro::Task<void> PreferenceStore::adoptUnscopedValues(std::optional<QString> owner)
{
    bool moved = false;
    const QStringList keys = m_values.keys();
    for (const QString &key : keys) {
        if (!isAccountKey(key))
            continue;
        const QJsonValue value = m_values.take(key);
        moved = true;
        if (owner && !owner->isEmpty()) {
            QJsonObject &values = m_accounts[*owner];
            if (!values.contains(key))
                values.insert(key, value);
        }
    }
    // The other way: a key an older version kept per account that is a device key now. The
    // owner's value becomes the device's where the device has none; no account keeps a copy.
    for (auto it = m_accounts.begin(); it != m_accounts.end(); ++it) {
        const QStringList accountKeys = it->keys();
        for (const QString &key : accountKeys) {
            if (isAccountKey(key))
                continue;
            const QJsonValue value = it->take(key);
            moved = true;
            if (owner && it.key() == *owner && !m_values.contains(key))
                m_values.insert(key, value);
        }
    }
    if (moved)
        co_await persist();
}

bool PreferenceStore::contains(const QString &key) const
{
    return valuesFor(key).contains(key);
}

QJsonValue PreferenceStore::value(const QString &key) const
{
    return valuesFor(key).value(key);
}

QStringList PreferenceStore::keys() const
{
    if (!m_scoped)
        return m_values.keys();
    QStringList out;
    for (const QString &key : m_values.keys()) {
        if (!isAccountKey(key))
            out << key;
    }
    out << m_accounts.value(m_account.value_or(QString())).keys();
    return out;
}

std::optional<QString> PreferenceStore::getString(const QString &key) const
{
    const QJsonValue v = value(key);
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

std::optional<int> PreferenceStore::getInt(const QString &key) const
{
    const QJsonValue v = value(key);
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // 3.0 gives 3, while 2.5 differs from its truncated 2.0 and 3000000000 is whole but above
    // INT_MAX, so both give none.
    if (d != static_cast<double>(static_cast<qint64>(d)) || d < INT_MIN || d > INT_MAX)
        return std::nullopt;
    return static_cast<int>(d);
}

std::optional<double> PreferenceStore::getDouble(const QString &key) const
{
    const QJsonValue v = value(key);
    if (!v.isDouble())
        return std::nullopt;
    return v.toDouble();
}

std::optional<bool> PreferenceStore::getBool(const QString &key) const
{
    const QJsonValue v = value(key);
    if (!v.isBool())
        return std::nullopt;
    return v.toBool();
}

std::optional<QStringList> PreferenceStore::getStringList(const QString &key) const
{
    const QJsonValue v = value(key);
    if (!v.isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue &item : v.toArray()) {
        // One item of another type voids the whole list; an empty array is a valid, empty list.
        if (!item.isString())
            return std::nullopt;
        out << item.toString();
    }
    return out;
}

QCoro::Task<void> PreferenceStore::setString(const QString &key, const QString &value)
{
    return setValue(key, QJsonValue(value));
}

QCoro::Task<void> PreferenceStore::setInt(const QString &key, int value)
{
    return setValue(key, QJsonValue(value));
}

QCoro::Task<void> PreferenceStore::setDouble(const QString &key, double value)
{
    return setValue(key, QJsonValue(value));
}

QCoro::Task<void> PreferenceStore::setBool(const QString &key, bool value)
{
    return setValue(key, QJsonValue(value));
}

QCoro::Task<void> PreferenceStore::setStringList(const QString &key, const QStringList &value)
{
    return setValue(key, QJsonValue(QJsonArray::fromStringList(value)));
}

// Not a coroutine itself, so the references are used only before it returns. Memory changes before
// the signal, so a listener reading the key gets the new value; the signal comes even when the
// value is the same as before.
QCoro::Task<void> PreferenceStore::setValue(const QString &key, const QJsonValue &value)
{
    writableValuesFor(key).insert(key, value);
    Q_EMIT valueChanged(key);
    return persist();
}

QCoro::Task<void> PreferenceStore::remove(const QString &key)
{
    writableValuesFor(key).remove(key);
    Q_EMIT valueChanged(key);
    return persist();
}

QCoro::Task<void> PreferenceStore::clear()
{
    // Collected before the wipe. Every account loses its values, but valueChanged comes only for
    // the keys visible to the current one.
    const QStringList old = keys();
    m_values = {};
    m_accounts.clear();
    for (const QString &key : old)
        Q_EMIT valueChanged(key);
    return persist();
}

// QCoro tasks start at once, so the job is queued even if the caller never awaits the result. Two
// setters in a row queue two full documents, the second holding both changes.
QCoro::Task<void> PreferenceStore::persist()
{
    // The snapshot is taken now, on the caller's thread; the file is written
    // on the writer thread so that the window never waits for the disk.
    QJsonObject document = m_values;
    QJsonObject accounts;
    for (auto it = m_accounts.cbegin(); it != m_accounts.cend(); ++it) {
        if (!it.key().isEmpty() && !it->isEmpty())
            accounts.insert(it.key(), *it);
    }
    if (!accounts.isEmpty())
        document.insert(QString::fromLatin1(kAccountsKey), accounts);
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Compact);
    const QString path = m_path;
    QFuture<QString> future = QtConcurrent::run(m_writer, [path, bytes]() {
        QString error;
        // An empty string means success to the code below, so a failure without a message needs
        // some text.
        if (!writeAtomically(path, bytes, &error))
            return error.isEmpty() ? QStringLiteral("unknown write error") : error;
        return QString();
    });
    const QString error = co_await future;
    if (!error.isEmpty()) {
        qCWarning(lcPrefs) << "Preference write failed:" << path << error;
        // The value in memory is not rolled back; a later write that succeeds saves it too.
        throw PreferenceWriteError(error.toStdString());
    }
}

QCoro::Task<void> PreferenceStore::flush()
{
    // With one thread this empty job runs once the earlier ones are finished. It also completes
    // after failed writes, which are reported through their own tasks.
    QFuture<void> future = QtConcurrent::run(m_writer, []() {});
    co_await future;
}
