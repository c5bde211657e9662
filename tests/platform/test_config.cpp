#include "core/config/config.h"
#include "support/loopback_http_server.h"
#include "platform/env/env_file.h"
#include "platform/http/http_client.h"
#include "platform/prefs/preference_store.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::await;
using testing_support::CannedResponse;
using testing_support::LogCapture;
using testing_support::LoopbackHttpServer;

namespace {

constexpr qint64 kNow = 1'700'000'000'000;
constexpr qint64 kHour = 3'600'000;

const QByteArray kGoodCache = R"({"supabase_url":"https://cached.example.org","supabase_anon_key":"cached-key"})";
const QByteArray kGoodRemote =
    R"({"supabase_url":"https://remote.example.org","supabase_anon_key":"remote-key","cdn_base_url":"https://cdn"})";
const QString kEnvUrl = QStringLiteral("https://env.example.org");
const QString kEnvKey = QStringLiteral("env-key");
const QString kJsonKey = QString::fromLatin1(Config::kCacheJsonKey);
const QString kTsKey = QString::fromLatin1(Config::kCacheTimestampKey);

enum class Server { Offline, Answers, NoEndpoint };

struct Case
{
    const char *name;
    std::optional<QByteArray> cachedBody;
    std::optional<qint64> cachedTimestamp;
    Server server;
    int status = 200;
    QByteArray body;
    int expectedRequests = 0;
    QString expectedUrl;
    QString expectedKey;
    QString expectedLog;
    bool cacheReplaced = false;
};

QUrl closedPortUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
}

struct ConfigRig
{
    QTemporaryDir dir;
    PreferenceStore prefs{dir.filePath(QStringLiteral("prefs.json"))};
    QNetworkAccessManager network;
    HttpClient http{&network};
    LoopbackHttpServer server;
    EnvFile env;
    qint64 now = kNow;

    ConfigRig()
    {
        server.start();
        env.parse("SUPABASE_URL=" + kEnvUrl.toUtf8() + "\nSUPABASE_ANON_KEY=" + kEnvKey.toUtf8() + "\n",
                  QStringLiteral("env"));
    }

    std::unique_ptr<Config> make(QUrl endpoint)
    {
        return std::make_unique<Config>(&prefs, &http, &env, std::move(endpoint), [this] { return now; });
    }
};

} // namespace

TEST(Config, EdgeCasesOfCacheAndDownload)
{
    const Case cases[] = {
        {"first start without network", {}, {}, Server::Offline, 0, {}, 0, kEnvUrl, kEnvKey,
         QStringLiteral("Config: network error: "), false},
        {"cache 23 hours old: no request", kGoodCache, kNow - 23 * kHour, Server::Answers, 200, kGoodRemote, 0,
         QStringLiteral("https://cached.example.org"), QStringLiteral("cached-key"), {}, false},
        {"cache 25 hours old, no network", kGoodCache, kNow - 25 * kHour, Server::Offline, 0, {}, 0,
         QStringLiteral("https://cached.example.org"), QStringLiteral("cached-key"),
         QStringLiteral("Config: network error: "), false},
        {"cache 25 hours old, 404", kGoodCache, kNow - 25 * kHour, Server::Answers, 404, "nope", 1,
         QStringLiteral("https://cached.example.org"), QStringLiteral("cached-key"),
         QStringLiteral("Config: endpoint returned 404"), false},
        {"no cache, 200", {}, {}, Server::Answers, 200, kGoodRemote, 1, QStringLiteral("https://remote.example.org"),
         QStringLiteral("remote-key"), {}, true},
        {"stale cache, 200 replaces it", kGoodCache, kNow - 25 * kHour, Server::Answers, 200, kGoodRemote, 1,
         QStringLiteral("https://remote.example.org"), QStringLiteral("remote-key"), {}, true},
        {"200 not JSON, no cache: not cached", {}, {}, Server::Answers, 200, "<html>oops</html>", 1, kEnvUrl, kEnvKey,
         QStringLiteral("Config: JSON parse error: "), false},
        {"200 not JSON keeps the older good cache", kGoodCache, kNow - 25 * kHour, Server::Answers, 200, "<html>", 1,
         QStringLiteral("https://cached.example.org"), QStringLiteral("cached-key"),
         QStringLiteral("Config: JSON parse error: "), false},
        {"200 JSON array", {}, {}, Server::Answers, 200, "[1,2]", 1, kEnvUrl, kEnvKey,
         QStringLiteral("Config: JSON parse error: "), false},
        {"200 with empty supabase_url", {}, {}, Server::Answers, 200, R"({"supabase_url":"","supabase_anon_key":"k"})",
         1, kEnvUrl, kEnvKey, QStringLiteral("Config: remote JSON missing required fields"), false},
        {"200 with null key", {}, {}, Server::Answers, 200, R"({"supabase_url":"https://a.example","supabase_anon_key":null})",
         1, kEnvUrl, kEnvKey, QStringLiteral("Config: remote JSON missing required fields"), false},
        {"number as anon key takes its text form", {}, {}, Server::Answers, 200,
         R"({"supabase_url":"https://n.example.org","supabase_anon_key":12345})", 1, QStringLiteral("https://n.example.org"),
         QStringLiteral("12345"), {}, true},
        {"number as URL is not an https URL", {}, {}, Server::Answers, 200, R"({"supabase_url":42,"supabase_anon_key":"k"})",
         1, kEnvUrl, kEnvKey, QStringLiteral("Config: remote supabase_url rejected"), false},
        {"plain http URL is refused", {}, {}, Server::Answers, 200,
         R"({"supabase_url":"http://evil.example.org","supabase_anon_key":"k"})", 1, kEnvUrl, kEnvKey,
         QStringLiteral("Config: remote supabase_url rejected"), false},
        {"timestamp 0 counts as stale", kGoodCache, 0, Server::Answers, 200, kGoodRemote, 1,
         QStringLiteral("https://remote.example.org"), QStringLiteral("remote-key"), {}, true},
        {"no timestamp counts as stale", kGoodCache, {}, Server::Answers, 200, kGoodRemote, 1,
         QStringLiteral("https://remote.example.org"), QStringLiteral("remote-key"), {}, true},
        {"clock set back: cache is fresh", kGoodCache, kNow + 48 * kHour, Server::Answers, 200, kGoodRemote, 0,
         QStringLiteral("https://cached.example.org"), QStringLiteral("cached-key"), {}, false},
        {"no endpoint configured, no cache", {}, {}, Server::NoEndpoint, 0, {}, 0, kEnvUrl, kEnvKey, {}, false},
        {"no endpoint configured, stale cache", kGoodCache, kNow - 25 * kHour, Server::NoEndpoint, 0, {}, 0,
         QStringLiteral("https://cached.example.org"), QStringLiteral("cached-key"), {}, false},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ConfigRig rig;
        if (c.cachedBody)
            await(rig.prefs.setString(kJsonKey, QString::fromUtf8(*c.cachedBody)));
        if (c.cachedTimestamp)
            await(rig.prefs.setValue(kTsKey, QJsonValue(*c.cachedTimestamp)));
        CannedResponse answer = CannedResponse::json(c.status, c.body);
        rig.server.setFallback(answer);

        QUrl endpoint;
        if (c.server == Server::Offline)
            endpoint = closedPortUrl();
        else if (c.server == Server::Answers)
            endpoint = rig.server.url();
        auto config = rig.make(endpoint);

        LogCapture log;
        await(config->load());

        EXPECT_EQ(rig.server.requestCount(), c.expectedRequests);
        if (rig.server.requestCount() > 0) {
            const auto &request = rig.server.requests().first();
            EXPECT_EQ(request.method, QByteArray("GET"));
            EXPECT_EQ(request.path, QStringLiteral("/public/app-config-new.json"));
            EXPECT_TRUE(request.query.isEmpty());
        }
        EXPECT_EQ(config->supabaseUrl(), c.expectedUrl);
        EXPECT_EQ(config->supabaseAnonKey(), c.expectedKey);
        if (!c.expectedLog.isEmpty()) {
            EXPECT_TRUE(log.contains(c.expectedLog)) << log.lines().join(QLatin1Char('\n')).toStdString();
        }

        const auto cachedAfter = rig.prefs.getString(kJsonKey);
        const qint64 timestampAfter = rig.prefs.value(kTsKey).toInteger(-1);
        if (c.cacheReplaced) {
            EXPECT_EQ(cachedAfter, QString::fromUtf8(c.body));
            EXPECT_EQ(timestampAfter, kNow);
        } else {
            EXPECT_EQ(cachedAfter.has_value(), c.cachedBody.has_value());
            if (c.cachedBody) {
                EXPECT_EQ(cachedAfter, QString::fromUtf8(*c.cachedBody));
            }
            EXPECT_EQ(timestampAfter, c.cachedTimestamp.value_or(-1));
        }
    }
}

TEST(Config, BrokenAnswerIsNotCachedSoTheNextStartAsksAgain)
{
    ConfigRig rig;
    rig.server.enqueue(CannedResponse::text(200, "not json"));
    rig.server.enqueue(CannedResponse::json(200, kGoodRemote));

    auto first = rig.make(rig.server.url());
    await(first->load());
    EXPECT_EQ(first->supabaseUrl(), kEnvUrl);

    rig.now += kHour;
    auto second = rig.make(rig.server.url());
    await(second->load());
    EXPECT_EQ(rig.server.requestCount(), 2);
    EXPECT_EQ(second->supabaseUrl(), QStringLiteral("https://remote.example.org"));
    EXPECT_EQ(rig.prefs.value(kTsKey).toInteger(), kNow + kHour);
}

TEST(Config, ServerAnsweringAfterSixSecondsRunsIntoTheFiveSecondLimit)
{
    ConfigRig rig;
    CannedResponse late = CannedResponse::json(200, kGoodRemote);
    late.delayMs = 6000;
    rig.server.setFallback(late);
    auto config = rig.make(rig.server.url());

    LogCapture log;
    QElapsedTimer timer;
    timer.start();
    await(config->load());
    const qint64 elapsed = timer.elapsed();

    EXPECT_GE(elapsed, 4900);
    EXPECT_LT(elapsed, 6000);
    EXPECT_TRUE(log.contains(QStringLiteral("Config: network error: ")));
    EXPECT_EQ(config->supabaseUrl(), kEnvUrl);
    EXPECT_FALSE(rig.prefs.contains(kJsonKey));
    // The abandoned answer arriving later changes nothing.
    testing_support::waitUntil([] { return false; }, 1500);
    EXPECT_FALSE(rig.prefs.contains(kJsonKey));
    EXPECT_FALSE(config->remoteValues().has_value());
}

TEST(Config, FailedCacheWriteIsANetworkErrorAndFallsBack)
{
    QTemporaryDir dir;
    // The store's folder is a regular file, so no write can succeed.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PreferenceStore prefs(dir.filePath(QStringLiteral("blocker/prefs.json")));
    QNetworkAccessManager network;
    HttpClient http(&network);
    LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    server.setFallback(CannedResponse::json(200, kGoodRemote));
    EnvFile env;
    env.parse("SUPABASE_URL=https://env.example.org\nSUPABASE_ANON_KEY=env-key\n", QStringLiteral("env"));

    Config config(&prefs, &http, &env, server.url(), [] { return kNow; });
    LogCapture log;
    await(config.load());
    EXPECT_TRUE(log.contains(QStringLiteral("Config: network error: ")));
    EXPECT_EQ(config.supabaseUrl(), kEnvUrl);
}

TEST(Config, UnreadableStoreIsLoggedAndFallsBack)
{
    EnvFile env;
    env.parse("SUPABASE_URL=https://env.example.org\nSUPABASE_ANON_KEY=env-key\n", QStringLiteral("env"));
    Config config(nullptr, nullptr, &env, QUrl(), [] { return kNow; });
    LogCapture log;
    await(config.load());
    EXPECT_TRUE(log.contains(QStringLiteral("Config: remote fetch failed, falling back: ")));
    EXPECT_EQ(config.supabaseAnonKey(), kEnvKey);
}

TEST(Config, GettersFailWhenTheEnvironmentLacksTheKey)
{
    ConfigRig rig;
    EnvFile partial;
    partial.parse("SUPABASE_URL=https://only-url.example.org\n", QStringLiteral("env"));
    Config config(&rig.prefs, &rig.http, &partial, QUrl(), [] { return kNow; });
    await(config.load());
    EXPECT_EQ(config.supabaseUrl(), QStringLiteral("https://only-url.example.org"));
    EXPECT_THROW(config.supabaseAnonKey(), ConfigError);

    Config unloaded(&rig.prefs, &rig.http, nullptr, QUrl(), [] { return kNow; });
    await(unloaded.load());
    EXPECT_THROW(unloaded.supabaseUrl(), ConfigError);
}

TEST(Config, AcceptedBackendUrls)
{
    const std::pair<const char *, bool> cases[] = {
        {"https://abc.supabase.co", true},
        {"https://abc.supabase.co:8443/base", true},
        {"HTTPS://abc.example.org", true},
        {"https://user:secret@abc.example.org", false},
        {"https://", false},
        {"http://abc.example.org", false},
        {"42", false},
        {"ftp://abc.example.org", false},
        {"javascript:alert(1)", false},
        {"postgresql:///quillavar", true},
        {"postgresql:///quillavar?host=/home/u/.local/share/quillavar/socket", true},
        {"postgresql://localhost/quillavar", true},
        {"postgresql://127.0.0.1:5432/quillavar", true},
        {"postgresql://db.example.org/quillavar", false},
        {"postgresql:///quillavar?host=db.example.org", false},
        {"postgres://[::1]/quillavar", true},
    };
    for (const auto &[url, accepted] : cases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(Config::isAcceptedBackendUrl(QString::fromLatin1(url)), accepted);
    }
}
