/*
 * Drives HttpClient against a real HTTP server on the loopback interface, so requests pass through
 * Qt's network stack. A test queues canned answers, awaits a client call, then looks at what the
 * server recorded and at the response that came back. Transport failures and time-outs arrive as
 * values in the response, as do error statuses, and only orThrow turns them into an HttpError. The
 * tests at the end need no server: they check how bodies are read and written as JSON.
 */
#include "support/loopback_http_server.h"
#include "platform/http/http_client.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using testing_support::await;
using testing_support::CannedResponse;
using testing_support::LoopbackHttpServer;

namespace {

// The order of the members matters: client is built from the address of network, so network must
// come first, and as destruction runs in reverse, the client is gone before the network object it
// points to.
struct HttpFixture : ::testing::Test
{
    QNetworkAccessManager network;
    HttpClient client{&network};
    LoopbackHttpServer server;

    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a server
    // that is not listening.
    void SetUp() override { ASSERT_TRUE(server.start()); }
};

struct MethodCase
{
    const char *method;
    // Selects only what is expected of the recorded request; the call itself is chosen by the
    // method name.
    bool withBody;
};

} // namespace

TEST_F(HttpFixture, EachMethodSendsHeadersQueryAndBodyAndReadsTheAnswer)
{
    const MethodCase cases[] = {{"GET", false}, {"POST", true}, {"PATCH", true}, {"PUT", true}, {"DELETE", false}};
    for (const MethodCase &c : cases) {
        SCOPED_TRACE(c.method);
        // The server is shared by all five rounds, so the record is emptied for requestCount() and
        // first() to speak of this round alone.
        server.clearRequests();
        CannedResponse answer = CannedResponse::json(201, R"({"id":7,"name":"Straße"})");
        answer.headers.append(qMakePair(QByteArray("X-Total"), QByteArray("12")));
        server.enqueue(answer);

        HttpOptions options;
        options.headers = {{"apikey", "anon"}, {"Authorization", "Bearer t"}};
        options.query.addQueryItem(QStringLiteral("select"), QStringLiteral("id,name"));
        // The space and the ampersand must be percent-encoded on the way out. A bare & would end
        // the value at "eq.a b" and start a new item named "c".
        options.query.addQueryItem(QStringLiteral("name"), QStringLiteral("eq.a b&c"));
        // The URL already has a query of its own. The options must be added to it, not replace it,
        // so the server should see existing, select and name together.
        const QUrl url = server.url(QStringLiteral("/rest/v1/items?existing=1"));
        const HttpBody body = HttpBody::json(QJsonObject{{QStringLiteral("word"), QStringLiteral("Äpfel")}});

        HttpResponse response;
        const QByteArray method(c.method);
        if (method == "GET")
            response = await(client.get(url, options));
        else if (method == "POST")
            response = await(client.post(url, body, options));
        else if (method == "PATCH")
            response = await(client.patch(url, body, options));
        else if (method == "PUT")
            response = await(client.put(url, body, options));
        else
            response = await(client.deleteResource(url, options));

        ASSERT_EQ(server.requestCount(), 1);
        const auto &seen = server.requests().first();
        EXPECT_EQ(seen.method, method);
        EXPECT_EQ(seen.path, QStringLiteral("/rest/v1/items"));
        EXPECT_EQ(seen.query.queryItemValue(QStringLiteral("existing")), QStringLiteral("1"));
        EXPECT_EQ(seen.query.queryItemValue(QStringLiteral("select")), QStringLiteral("id,name"));
        EXPECT_EQ(seen.query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded), QStringLiteral("eq.a b&c"));
        // Sent as "apikey" and looked up as "APIKEY": header names are compared without regard to
        // case, here and in the response below.
        EXPECT_EQ(seen.header("APIKEY"), QByteArray("anon"));
        EXPECT_EQ(seen.header("authorization"), QByteArray("Bearer t"));
        if (c.withBody) {
            EXPECT_EQ(seen.body, QByteArray(R"({"word":"Äpfel"})"));
            EXPECT_EQ(seen.header("content-type"), QByteArray("application/json"));
        } else {
            EXPECT_TRUE(seen.body.isEmpty());
        }

        EXPECT_FALSE(response.isNetworkError());
        // The answer is a 201, so success has to cover more than status 200.
        EXPECT_TRUE(response.isSuccess());
        EXPECT_EQ(response.status, 201);
        EXPECT_EQ(response.header("x-total"), QByteArray("12"));
        const auto json = response.json();
        ASSERT_TRUE(json.has_value());
        EXPECT_EQ(json->toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Straße"));
    }
}

TEST_F(HttpFixture, RawBodyKeepsItsBytesAndContentType)
{
    server.enqueue(CannedResponse::text(200, "ok"));
    // The explicit length counts three binary bytes, a space and the seven letters of "payload",
    // 11 in all. Without it the constructor would stop at the leading zero byte and give an empty
    // array.
    const QByteArray bytes("\x00\x01\xff payload", 11);
    const auto response = await(client.post(server.url(QStringLiteral("/upload")), HttpBody::raw(bytes, "audio/wav")));
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.requests().first().body, bytes);
    EXPECT_EQ(server.requests().first().header("Content-Type"), QByteArray("audio/wav"));
    EXPECT_EQ(response.text(), QStringLiteral("ok"));
}

TEST_F(HttpFixture, ErrorStatusIsAnAnswerButOrThrowRaisesIt)
{
    server.enqueue(CannedResponse::json(409, R"({"message":"duplicate key"})"));
    const auto response = await(client.get(server.url(QStringLiteral("/x"))));
    EXPECT_FALSE(response.isNetworkError());
    EXPECT_FALSE(response.isSuccess());
    EXPECT_EQ(response.status, 409);
    EXPECT_EQ(response.json()->toObject().value(QStringLiteral("message")).toString(), QStringLiteral("duplicate key"));
    // Caught by hand rather than with EXPECT_THROW, because the exception's payload is checked
    // too: it must carry the full response, status and body.
    try {
        response.orThrow();
        FAIL() << "a 409 must throw";
    } catch (const HttpError &error) {
        EXPECT_EQ(error.response().status, 409);
        EXPECT_EQ(error.response().body, QByteArray(R"({"message":"duplicate key"})"));
    }
}

TEST_F(HttpFixture, SlowServerRunsIntoTheRequestTimeOut)
{
    CannedResponse late = CannedResponse::json(200, "{}");
    // The answer comes ten times later than the 300 ms limit set below, so a slow machine does not
    // let it win the race.
    late.delayMs = 3000;
    server.enqueue(late);
    HttpOptions options;
    options.timeout = 300ms;
    const auto response = await(client.get(server.url(QStringLiteral("/slow")), options));
    EXPECT_EQ(response.error, HttpNetworkError::Timeout);
    // Status 0 means that no HTTP answer arrived, which keeps a time-out apart from any status a
    // server could send.
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(response.body.isEmpty());
    EXPECT_THROW(response.orThrow(), HttpError);
}

TEST_F(HttpFixture, TransportFailuresComeBackAsValues)
{
    // A port that was just free: nobody listens there.
    QTcpServer probe;
    // Port 0 lets the system choose a free port, which is then read back before the probe closes.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = probe.serverPort();
    probe.close();
    const auto refused = await(client.get(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort))));
    EXPECT_EQ(refused.error, HttpNetworkError::ConnectionRefused);
    EXPECT_FALSE(refused.errorText.isEmpty());

    // Qt retries a request whose connection closed unanswered, so every answer drops.
    CannedResponse drop;
    drop.dropConnection = true;
    server.setFallback(drop);
    const auto dropped = await(client.get(server.url(QStringLiteral("/drop"))));
    EXPECT_TRUE(dropped.isNetworkError());
    EXPECT_EQ(dropped.status, 0);
}

TEST(HttpClientOwnNetwork, AClientGivenNoNetworkAccessMakesItsOwnAndSendsThroughIt)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    // One answer is queued for each of the two rounds below; the second round shows that the
    // client's own network object outlives the first request.
    server.enqueue(CannedResponse::json(200, R"({"ok":true})"));
    server.enqueue(CannedResponse::json(200, R"({"ok":true})"));
    HttpClient client;
    for (int i = 0; i < 2; ++i) {
        const HttpResponse response = await(client.get(server.url(QStringLiteral("/config.json"))));
        EXPECT_FALSE(response.isNetworkError()) << response.errorText.toStdString();
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, QByteArray(R"({"ok":true})"));
    }
    EXPECT_NE(client.network(), nullptr);
}

TEST(HttpResponseJson, ParsesAnyValueAndReportsGarbage)
{
    struct Case
    {
        QByteArray body;
        bool parses;
        QJsonValue expected;
    };
    // Bare scalars count as JSON here, not just arrays and objects. "1,2" and the empty body must
    // fail, which catches a parser that wraps the text in brackets, since "[1,2]" and "[]" are
    // both valid.
    const Case cases[] = {
        {"42", true, QJsonValue(42)},
        {R"("text")", true, QJsonValue(QStringLiteral("text"))},
        {"null", true, QJsonValue(QJsonValue::Null)},
        {"[1,2]", true, QJsonValue(QJsonArray{1, 2})},
        {"<html>", false, {}},
        {"", false, {}},
        {"1,2", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        HttpResponse response;
        response.status = 200;
        response.body = c.body;
        QString error;
        const auto value = response.json(&error);
        // For the body "null" the optional is filled and holds a Null value, which is different
        // from the empty optional of a body that does not parse.
        EXPECT_EQ(value.has_value(), c.parses);
        if (c.parses) {
            EXPECT_EQ(*value, c.expected);
        } else {
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

TEST(HttpBodyJson, ScalarsAreWrittenAsLiterals)
{
    EXPECT_EQ(HttpBody::json(QJsonValue(5)).bytes, QByteArray("5"));
    // The quote inside the text is escaped, so a"b is written as "a\"b" with its outer quotes.
    EXPECT_EQ(HttpBody::json(QJsonValue(QStringLiteral("a\"b"))).bytes, QByteArray(R"("a\"b")"));
    EXPECT_EQ(HttpBody::json(QJsonValue(QJsonValue::Null)).bytes, QByteArray("null"));
}
