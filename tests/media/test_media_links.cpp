#include "backend_test_support.h"
#include "support/loopback_http_server.h"
#include "support/test_support.h"

#include "shared/data/repositories/media_repository.h"
#include "shared/data/services/cdn_media_service.h"
#include "platform/backend/backend_client.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::CannedResponse;

namespace {

/** The exception signedUrl ends with, or none when it gave a link. */
std::optional<MediaAccessException> refusal(const MediaRepository &media, const QString &path)
{
    // A link given here is dropped on purpose: callers want to know whether signedUrl threw. Other
    // exception types are not caught and fail the test.
    try {
        await(media.signedUrl(path));
    } catch (const MediaAccessException &e) {
        return e;
    }
    return std::nullopt;
}

/** A repository on a backend client that speaks to the loopback stand-in of the hosted service. */
struct StandIn
{
    // The order matters: the server must listen before its address goes into the options, and the
    // client must exist before the repository takes its pointer.
    StandIn()
    {
        EXPECT_TRUE(server.start());
        BackendOptions options;
        options.url = server.url().toString();
        options.anonKey = u"anon"_s;
        client = std::make_unique<BackendClient>(options);
        media = std::make_unique<MediaRepository>(client.get());
        // A session of the hosted auth service, as a signed-in user has one.
        await(client->initialize());
        // The answer is queued before the sign-in that consumes it. Its expires_at lies decades
        // ahead, so the session does not run out during a test.
        server.enqueue(CannedResponse::json(200, R"({"access_token":"member-token","token_type":"bearer",
            "expires_in":3600,"expires_at":4102444800,"refresh_token":"member-refresh","user":{
            "id":"5d1b1c1e-0000-4000-8000-000000000002","aud":"authenticated","role":"authenticated",
            "email":"a@example.org","is_anonymous":false,"user_metadata":{},"app_metadata":{}}})"));
        await(client->auth()->signInAnonymously());
        // Forgets the sign-in traffic, so that request counts in the tests start at 0 and the
        // first recorded request is the one for the link.
        server.clearRequests();
    }
    // Members are destroyed in reverse order: the repository goes before the client whose raw
    // pointer it was given, and the client before the server it talks to.
    testing_support::LoopbackHttpServer server;
    std::unique_ptr<BackendClient> client;
    std::unique_ptr<MediaRepository> media;
};

} // namespace

TEST(CdnMediaService, NormalisesPathsAndLinks)
{
    // premium is judged on the raw input, not on the normalised path. The last row shows that the
    // folder counts anywhere in the path here, while signedUrl refuses the same path because it
    // does not start with /premium/.
    const struct
    {
        const char *input;
        const char *path;
        bool premium;
    } cases[] = {
        {"https://cdn.example.org/premium/a.mp3?sig=1&expires=2#t=3", "/premium/a.mp3", true},
        {"http://cdn.example.org:8080/premium/dict/de-tr.json", "/premium/dict/de-tr.json", true},
        {"  /premium/a.mp3  ", "/premium/a.mp3", true},
        {"premium/a.mp3", "/premium/a.mp3", true},
        {"premium/a.mp3?x=1#y", "/premium/a.mp3?x=1#y", true}, // without a scheme ? and # stay
        {"https://cdn.example.org", "/", false},
        {"", "/", false},
        {"   ", "/", false},
        {"/public/a.mp3", "/public/a.mp3", false},
        {"/x/premium/a.mp3", "/x/premium/a.mp3", true},
    };
    const CdnMediaService cdn;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(cdn.normalizePath(QString::fromUtf8(c.input)), QString::fromUtf8(c.path));
        EXPECT_EQ(cdn.isPremium(QString::fromUtf8(c.input)), c.premium);
    }
}

TEST(MediaRepository, PathsOutsideTheProtectedFolderAreRefusedBeforeAnyRequest)
{
    StandIn standIn;
    // Any request would be answered with a good link. A path that slipped through would therefore
    // give no exception and fail the has_value check, rather than be refused for some other
    // reason.
    standIn.server.setFallback(CannedResponse::json(200, R"("https://cdn.example.org/signed")"));
    const struct
    {
        const char *path;
        const char *message; // empty: the plain-path message
    } cases[] = {
        {"/public/a.mp3", "Path /premium/ ile başlamalıdır"},
        {"/x/premium/a.mp3", "Path /premium/ ile başlamalıdır"},
        {"", "Path /premium/ ile başlamalıdır"},
        {"/premium/../secret.json", ""},
        {"/premium/dict/../../etc/passwd", ""},
        {"/premium/./a.mp3", ""},
        {"/premium/%2e%2e/secret.json", ""},
        {"/premium//a.mp3", ""},
        {"/premium/", ""},
        {"/premium/a\\..\\b", ""},
        {"premium/a.mp3?x=1", ""},
        {"/premium/a b.mp3", ""},
    };
    // The path is normalised before it is judged: "premium/a.mp3?x=1" gains its leading slash and
    // keeps "?x=1", so it passes the folder check and is refused as not plain.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const auto error = refusal(*standIn.media, QString::fromUtf8(c.path));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->code(), u"invalid_path"_s);
        // The first three rows lie outside the folder and have one fixed message. The others start
        // with /premium/ but are not plain paths, and only the beginning of their message is
        // compared.
        if (*c.message)
            EXPECT_EQ(error->message(), QString::fromUtf8(c.message));
        else
            EXPECT_TRUE(error->message().startsWith(u"Geçersiz dosya yolu: "_s)) << error->message().toStdString();
    }
    EXPECT_EQ(standIn.server.requestCount(), 0);
}

TEST(MediaRepository, AsksForAThirtyMinuteLinkOfTheNormalisedPath)
{
    StandIn standIn;
    // The backend function answers with a bare JSON string, not an object.
    standIn.server.enqueue(CannedResponse::json(200, R"("https://cdn.example.org/premium/a.mp3?expires=1&sig=ab")"));
    const QString link = await(standIn.media->signedUrl(u"https://cdn.example.org/premium/a.mp3?old=1"_s));
    EXPECT_EQ(link, u"https://cdn.example.org/premium/a.mp3?expires=1&sig=ab"_s);
    // Fatal on a mismatch, since constFirst() below needs a list that is not empty.
    ASSERT_EQ(standIn.server.requestCount(), 1);
    const auto &request = standIn.server.requests().constFirst();
    // The old query must be gone from p_path, and the lifetime is in seconds: 30 * 60 = 1800.
    EXPECT_EQ(request.path, u"/rest/v1/rpc/get_cdn_signed_url"_s);
    EXPECT_EQ(QJsonDocument::fromJson(request.body).object(),
              (QJsonObject{{u"p_path"_s, u"/premium/a.mp3"_s}, {u"p_ttl"_s, 1800}}));
}

TEST(MediaRepository, BackendRefusalsBecomeTheirCodes)
{
    // The code comes from the message text, not from the HTTP status or the SQL code: the first
    // two rows share 403 and 42501 yet differ. When a message names both not_authenticated and
    // no_access, not_authenticated wins. The last two rows answer 200 but hold no link, which
    // counts as a network error.
    const struct
    {
        int status;
        const char *body;
        const char *code;
        const char *message;
    } cases[] = {
        {403, R"({"code":"42501","message":"no_access: the protected files are for members"})", "no_access",
         "İmzalı URL alınamadı: no_access: the protected files are for members"},
        {403, R"({"code":"42501","message":"not_authenticated or no_access"})", "not_authenticated", nullptr},
        {400, R"({"code":"22023","message":"invalid_path: /premium/x is not a file under /premium/"})", "invalid_path", nullptr},
        {500, R"({"code":"55000","message":"config_missing: the content network is not configured"})", "config_missing", nullptr},
        {500, R"({"code":"XX000","message":"something else"})", "network", nullptr},
        {200, "null", "network", "Boş yanıt"},
        {200, R"("")", "network", "Boş yanıt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body);
        StandIn standIn;
        standIn.server.enqueue(CannedResponse::json(c.status, c.body));
        testing_support::LogCapture log;
        const auto error = refusal(*standIn.media, u"/premium/a.mp3"_s);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->code(), QString::fromUtf8(c.code));
        if (c.message) {
            EXPECT_EQ(error->message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(error->toString(), u"MediaAccessException("_s + error->code() + u"): "_s + error->message());
        // The empty answer is its own error and passes through unlogged; the rest are logged.
        EXPECT_EQ(log.contains(u"[MediaRepository] signedUrl(/premium/a.mp3) hata: "_s),
                  error->message() != u"Boş yanıt"_s);
    }
    // The stand-in cannot be reached at all.
    StandIn gone;
    // Stopped only after construction, because the sign-in in the constructor needs a running
    // server.
    gone.server.stop();
    const auto error = refusal(*gone.media, u"/premium/a.mp3"_s);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->code(), u"network"_s);
}

TEST(MediaRepository, TheLocalBackendSignsLinksForMembersOnly)
{
    REQUIRE_TEST_DATABASE();
    auto client = backend_test::localClient();
    await(client->initialize());
    MediaRepository media(client.get());

    // Without a session, then as a guest, then as a member.
    EXPECT_EQ(refusal(media, u"/premium/dict/manifest.json"_s)->code(), u"not_authenticated"_s);
    await(client->auth()->signInAnonymously());
    EXPECT_EQ(refusal(media, u"/premium/dict/manifest.json"_s)->code(), u"no_access"_s);
    // The guest session is ended first, so the sign-up creates a member of its own.
    await(client->auth()->signOut());
    await(client->auth()->signUp(backend_test::uniqueEmail(u"cdn"_s), u"cdn-sifre-123"_s));

    // Taken before the request, so the measured lifetime is 1800 seconds plus the time the call
    // took; the tolerance of 5 seconds absorbs that and the rounding to whole seconds.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const QUrl link(await(media.signedUrl(u"premium/dict/manifest.json"_s)));
    EXPECT_TRUE(link.path().endsWith(u"/premium/dict/manifest.json"_s)) << link.toString().toStdString();
    const QUrlQuery query(link);
    // A missing or unreadable value becomes 0 and fails the check below by a wide margin.
    const qint64 expires = query.queryItemValue(u"expires"_s).toLongLong();
    EXPECT_NEAR(double(expires - before.toSecsSinceEpoch()), 1800.0, 5.0);
    EXPECT_EQ(query.queryItemValue(u"sig"_s).size(), 64);
}
