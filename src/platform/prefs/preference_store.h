#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QThreadPool;

/** The key-value preference store: one JSON file in the user's config folder. */
class PreferenceStore : public QObject
{
    Q_OBJECT
public:
    /** Opens the store kept at \a filePath; a missing file is an empty store. */
    explicit PreferenceStore(const QString &filePath, QObject *parent = nullptr);
    ~PreferenceStore() override;

    /** The store file of this user: "preferences.json" in the app's config folder. */
    static QString defaultPath();

    QString filePath() const { return m_path; }

    bool contains(const QString &key) const;
    QJsonValue value(const QString &key) const;
    std::optional<QString> getString(const QString &key) const;
    std::optional<int> getInt(const QString &key) const;
    std::optional<double> getDouble(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    std::optional<QStringList> getStringList(const QString &key) const;
    QStringList keys() const;

    // Each setter changes the value at once and completes when the file holds
    // it. A failed write throws PreferenceWriteError; the value stays in memory.
    QCoro::Task<void> setString(const QString &key, const QString &value);
    QCoro::Task<void> setInt(const QString &key, int value);
    QCoro::Task<void> setDouble(const QString &key, double value);
    QCoro::Task<void> setBool(const QString &key, bool value);
    QCoro::Task<void> setStringList(const QString &key, const QStringList &value);
    QCoro::Task<void> setValue(const QString &key, const QJsonValue &value);
    QCoro::Task<void> remove(const QString &key);
    QCoro::Task<void> clear();

    /** Completes when every write started so far has reached the file. */
    QCoro::Task<void> flush();

Q_SIGNALS:
    void valueChanged(const QString &key);

private:
    void load();
    QCoro::Task<void> persist();

    QString m_path;
    QJsonObject m_values;
    QThreadPool *m_writer;
};

/** A preference write that did not reach the file. */
class PreferenceWriteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
