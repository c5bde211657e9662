/*
 * Supplies the backend URL and anonymous key from one of two sources. load() fills m_remote from
 * the stored copy or a download; the getters then read m_remote alone when it is set and turn to
 * the environment file otherwise. The two sources are not mixed key by key, because _parse()
 * yields both values or nothing. Until load() has first finished, the getters use the environment
 * file and throw ConfigError when it is absent or lacks the key.
 */
#include "core/config/config.h"

#include "core/utils/json_metni.h"
#include "platform/env/env_file.h"
#include "platform/http/http_client.h"
#include "platform/prefs/preference_store.h"
#include "quillavar_build_settings.h"

#include <QDateTime>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrlQuery>

Q_LOGGING_CATEGORY(lcConfig, "quillavar.config")

namespace {

const QString kUrlKey = QStringLiteral("SUPABASE_URL");
const QString kAnonKeyKey = QStringLiteral("SUPABASE_ANON_KEY");

void log(const QString &line)
{
    qDebug().noquote() << line;
}

// The text form of a JSON member; none for a missing member or null.
std::optional<QString> textForm(const QJsonValue &value)
{
    return jsonMetni(value);
}

// Works on the text alone, without a name lookup: "localhost" in any case or a numeric loopback
// address passes. Another host name leaves QHostAddress null and is refused, even if it would
// resolve to this machine.
bool isLoopbackHost(const QString &host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

// An empty std::function throws when called, so a missing clock is replaced here and m_clock()
// needs no check later.
Config::Config(PreferenceStore *preferences, HttpClient *http, const EnvFile *env, QUrl endpoint, Clock clock,
               QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_http(http)
    , m_env(env)
    , m_endpoint(std::move(endpoint))
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); }))
{
}

QUrl Config::endpointSetting()
{
    QString text = qEnvironmentVariable("QUILLAVAR_CONFIG_ENDPOINT").trimmed();
    // A variable that is unset, empty or only spaces falls through to the built-in default.
    if (text.isEmpty())
        text = QStringLiteral(QUILLAVAR_CONFIG_ENDPOINT_DEFAULT).trimmed();
    if (text.isEmpty())
        return {};
    // A bare host gets https, so plain http to a loopback host must be written out with its
    // scheme.
    if (!text.contains(QStringLiteral("://")))
        text.prepend(QStringLiteral("https://"));
    const QUrl url(text, QUrl::StrictMode);
    const bool secure = url.scheme() == QStringLiteral("https");
    const bool localPlain = url.scheme() == QStringLiteral("http") && isLoopbackHost(url.host());
    // A refused override does not fall back to the built-in default. The empty URL returned here
    // makes _fetchRemoteConfig() skip the request.
    if (!url.isValid() || url.host().isEmpty() || !(secure || localPlain)) {
        qCWarning(lcConfig).noquote() << "Ignoring configuration endpoint that is not an https URL:" << text;
        return {};
    }
    return url;
}

QCoro::Task<void> Config::load()
{
    try {
        // An empty result is assigned too, so a later load() that finds nothing drops the values
        // of an earlier one.
        m_remote = co_await _fetchRemoteConfig();
    } catch (const std::exception &error) {
        log(QStringLiteral("Config: remote fetch failed, falling back: ") + QString::fromUtf8(error.what()));
        m_remote.reset();
    }
}

QString Config::valueFor(const QString &key) const
{
    // With remote values present the environment file is not consulted. Both keys are then in the
    // map, since _parse() stores them together.
    if (m_remote)
        return m_remote->value(key);
    if (!m_env)
        throw ConfigError(QStringLiteral("%1: the environment file was not loaded").arg(key).toStdString());
    const std::optional<QString> value = m_env->value(key);
    if (!value)
        throw ConfigError(QStringLiteral("%1 is not set in the environment file").arg(key).toStdString());
    return *value;
}

QString Config::supabaseUrl() const
{
    return valueFor(kUrlKey);
}

QString Config::supabaseAnonKey() const
{
    return valueFor(kAnonKeyKey);
}

QCoro::Task<std::optional<Config::Values>> Config::_fetchRemoteConfig()
{
    if (!m_preferences)
        throw std::runtime_error("no preference store");
    const std::optional<QString> cached = m_preferences->getString(QString::fromLatin1(kCacheJsonKey));
    // A missing or non-integer timestamp reads as 0, which the test below treats as not fresh.
    const qint64 timestamp = m_preferences->value(QString::fromLatin1(kCacheTimestampKey)).toInteger(0);
    const qint64 now = m_clock();

    // The limit is exclusive: a copy stamped 1,000 is fresh at 86,400,999 and stale at 86,401,000.
    // A fresh copy ends the call here without a request.
    if (cached && timestamp > 0 && now - timestamp < kCacheLifetimeMs)
        co_return _parse(cached->toUtf8());

    if (m_endpoint.isEmpty() || !m_http) {
        qCDebug(lcConfig) << "No configuration endpoint is set; no request made";
    } else {
        QUrl url = m_endpoint;
        // The endpoint may carry a base path, with or without a final slash: "/" gives
        // "/public/app-config-new.json" and "/base" gives "/base/public/app-config-new.json".
        url.setPath(url.path().endsWith(QLatin1Char('/')) ? url.path().chopped(1) + QString::fromLatin1(kDocumentPath)
                                                          : url.path() + QString::fromLatin1(kDocumentPath));
        HttpOptions options;
        options.timeout = kFetchTimeout;
        QPointer<Config> self(this);
        const HttpResponse response = co_await m_http->get(url, options);
        if (!self)
            co_return std::nullopt;

        if (response.isNetworkError()) {
            log(QStringLiteral("Config: network error: ") + response.describe());
        } else if (response.status != 200) {
            log(QStringLiteral("Config: endpoint returned %1").arg(response.status));
        } else if (std::optional<Values> values = _parse(response.body)) {
            // Only a usable document is cached: a broken answer must neither
            // replace a good cache nor count as fresh for the next day.
            try {
                if (!m_preferences)
                    throw std::runtime_error("the preference store is gone");
                // The document is written before its timestamp. If the second write fails, the old
                // timestamp stays and the new text is not taken for fresh.
                co_await m_preferences->setString(QString::fromLatin1(kCacheJsonKey), QString::fromUtf8(response.body));
                if (!m_preferences)
                    throw std::runtime_error("the preference store is gone");
                co_await m_preferences->setValue(QString::fromLatin1(kCacheTimestampKey), QJsonValue(now));
                co_return values;
            } catch (const std::exception &error) {
                log(QStringLiteral("Config: network error: ") + QString::fromUtf8(error.what()));
            }
        }
    }

    // The copy read at the start is used here whatever its age, so an expired document still goes
    // before the environment file.
    if (!cached)
        co_return std::nullopt;
    co_return _parse(cached->toUtf8());
}

std::optional<Config::Values> Config::_parse(const QByteArray &body)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        const QString reason = error.error != QJsonParseError::NoError
            ? QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset)
            : QStringLiteral("the document is not a JSON object");
        log(QStringLiteral("Config: JSON parse error: ") + reason);
        return std::nullopt;
    }
    const QJsonObject object = doc.object();
    const std::optional<QString> url = textForm(object.value(QStringLiteral("supabase_url")));
    const std::optional<QString> key = textForm(object.value(QStringLiteral("supabase_anon_key")));
    if (!url || !key || url->isEmpty() || key->isEmpty()) {
        log(QStringLiteral("Config: remote JSON missing required fields"));
        return std::nullopt;
    }
    // The document decides where passwords are sent: only a secure (or this
    // machine's local) backend is taken from it.
    if (!isAcceptedBackendUrl(*url)) {
        log(QStringLiteral("Config: remote supabase_url rejected (not https)"));
        return std::nullopt;
    }
    // The map uses the environment file's key names, not the JSON member names, so valueFor() can
    // look up the same key in either source.
    return Values{{kUrlKey, *url}, {kAnonKeyKey, *key}};
}

bool Config::isAcceptedBackendUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    // An https URL needs a host and must not carry a user name or password.
    if (scheme == QStringLiteral("https"))
        return !url.host().isEmpty() && url.userInfo().isEmpty();
    if (scheme == QStringLiteral("postgresql") || scheme == QStringLiteral("postgres")) {
        // The local backend: a loopback host or a Unix socket folder.
        if (!url.host().isEmpty() && !isLoopbackHost(url.host()))
            return false;
        const QUrlQuery query(url);
        for (const QString &name : {QStringLiteral("host"), QStringLiteral("hostaddr")}) {
            if (!query.hasQueryItem(name))
                continue;
            // The query can name the host as well, so a value here must be a socket folder such as
            // "/tmp" or a loopback host. An empty value is neither and is refused.
            const QString host = query.queryItemValue(name, QUrl::FullyDecoded);
            if (!host.startsWith(QLatin1Char('/')) && !isLoopbackHost(host))
                return false;
        }
        return true;
    }
    return false;
}
