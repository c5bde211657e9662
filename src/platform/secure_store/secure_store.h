#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <optional>
#include <stdexcept>

class QThreadPool;

/**
 * Per-user secrets by key: the Secret Service when one answers on the session
 * bus, otherwise a file only the user can read in the user's config folder.
 */
class SecureStore : public QObject
{
    Q_OBJECT
public:
    enum class Backend {
        Auto, ///< the Secret Service when one answers, else the file
        SecretService,
        File,
    };
    Q_ENUM(Backend)

    /** \a filePath is the fallback file; it must not be the preference file. */
    explicit SecureStore(QString filePath = defaultFilePath(), Backend backend = Backend::Auto, QObject *parent = nullptr);
    ~SecureStore() override;

    /** "secure_store.json" in the app's config folder, beside (never inside) the preferences. */
    static QString defaultFilePath();

    /** The stored text, or none. Throws SecureStoreError when the store cannot be read. */
    QCoro::Task<std::optional<QString>> read(QString key);
    /** Throws SecureStoreError when the text could not be stored. */
    QCoro::Task<void> write(QString key, QString value);
    /** Deleting an absent key succeeds. Throws SecureStoreError on failure. */
    QCoro::Task<void> remove(QString key);

    /** The back end in use (File or SecretService); asks the session bus on first use. */
    QCoro::Task<Backend> activeBackend();

private:
    QString m_path;
    Backend m_requested;
    // Touched only on the worker thread, one job at a time.
    std::optional<Backend> m_resolved;
    QThreadPool *m_worker;
};

/** A secure-store operation that failed. */
class SecureStoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
