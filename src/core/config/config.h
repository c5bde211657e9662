#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>

class EnvFile;
class HttpClient;
class PreferenceStore;

/** The backend's URL and anonymous key: remote configuration with a day's cache, else the environment file. */
class Config : public QObject
{
    Q_OBJECT
public:
    using Values = QMap<QString, QString>;
    /** Milliseconds since the Unix epoch. */
    using Clock = std::function<qint64()>;

    static constexpr const char *kCacheJsonKey = "remote_config_json";
    static constexpr const char *kCacheTimestampKey = "remote_config_timestamp";
    static constexpr qint64 kCacheLifetimeMs = 86'400'000;
    static constexpr std::chrono::milliseconds kFetchTimeout{5000};
    static constexpr const char *kDocumentPath = "/public/app-config-new.json";

    /**
     * \a endpoint is the origin of the configuration document (see
     * endpointSetting()); an empty URL means no request is ever made. \a env
     * may be null until the environment file is loaded. An empty \a clock
     * uses the system clock.
     */
    Config(PreferenceStore *preferences, HttpClient *http, const EnvFile *env, QUrl endpoint, Clock clock = {},
           QObject *parent = nullptr);

    /**
     * The configuration endpoint of this build: the environment variable
     * QUILLAVAR_CONFIG_ENDPOINT, else the CMake setting of the same name.
     * Only https (or http on a loopback host) is accepted; otherwise empty.
     */
    static QUrl endpointSetting();

    /** Sets the remote values from the cache or a download. Never fails. */
    QCoro::Task<void> load();

    /** The backend URL; throws ConfigError when it falls back to an environment file without it. */
    QString supabaseUrl() const;
    /** The backend's anonymous key; throws ConfigError like supabaseUrl(). */
    QString supabaseAnonKey() const;

    /** What load() kept from the remote configuration, if anything. */
    const std::optional<Values> &remoteValues() const { return m_remote; }
    void setEnv(const EnvFile *env) { m_env = env; }

    /** The cache-or-download step of load(). */
    QCoro::Task<std::optional<Values>> _fetchRemoteConfig();
    /** Reads the two required members of a configuration document; none when it is unusable. */
    static std::optional<Values> _parse(const QByteArray &body);

    /** A backend URL the remote document may name: https, or the local backend's postgresql:// form. */
    static bool isAcceptedBackendUrl(const QString &url);

private:
    QString valueFor(const QString &key) const;

    QPointer<PreferenceStore> m_preferences;
    QPointer<HttpClient> m_http;
    const EnvFile *m_env;
    QUrl m_endpoint;
    Clock m_clock;
    std::optional<Values> m_remote;
};

/** A configuration value that neither the remote configuration nor the environment file holds. */
class ConfigError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
