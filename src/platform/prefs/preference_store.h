#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QHash>
#include <optional>

class QThreadPool;

/**
 * The key-value preference store: one JSON file in the user's config folder.
 *
 * Once split by account (scopeByAccount), a key is either a device key, one value for everyone who
 * uses this computer, or an account key: each account has its own value, and every read and write
 * goes to the account signed in at that moment, which the authentication client reports
 * (setAccount). Account values are kept in the file under kAccountsKey, by user id; while no one
 * is signed in they live in memory for the run only, so that nothing written then reaches an
 * account.
 */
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

    /** The key that holds the account values in the file. */
    static constexpr auto kAccountsKey = "accounts";

    /** Keeps every key but \a deviceKeys per account from now on. */
    void scopeByAccount(QStringList deviceKeys);
    /** The account signed in now (none: no one); accountChanged when it is another. */
    void setAccount(std::optional<QString> userId);
    std::optional<QString> account() const { return m_account; }
    /** Whether \a key is kept per account. */
    bool isAccountKey(const QString &key) const;
    /**
     * Values that a version without accounts kept for the whole device (account keys found outside
     * kAccountsKey) go to \a owner's values, where it has none of its own; without an owner they
     * are dropped. Likewise the values of device keys that a version kept per account: \a owner's
     * become the device's where it has none, the other accounts' are dropped. Completes when the
     * file holds the result.
     */
    QCoro::Task<void> adoptUnscopedValues(std::optional<QString> owner);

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
    /** Another account is signed in: the account keys read differently from now on. */
    void accountChanged();

private:
    void load();
    QCoro::Task<void> persist();
    /** The values \a key lives among now: the device's or the signed-in account's. */
    const QJsonObject &valuesFor(const QString &key) const;
    QJsonObject &writableValuesFor(const QString &key);

    QString m_path;
    /** The device values (and, before the split, every value). */
    QJsonObject m_values;
    /** Per user id; the empty id holds what is written while no one is signed in (never saved). */
    QHash<QString, QJsonObject> m_accounts;
    bool m_scoped = false;
    QStringList m_deviceKeys;
    std::optional<QString> m_account;
    QThreadPool *m_writer;
};

/** A preference write that did not reach the file. */
class PreferenceWriteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
