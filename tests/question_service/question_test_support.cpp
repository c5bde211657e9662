/*
 * Opens backend sessions, queries the database and builds clients for the question-service tests.
 * A session's client is initialized before it signs up or in, and the user id is read only after
 * that has been awaited. The recorder's client talks to a loopback server that gives one fixed
 * answer, and the procedure names and parameters are read back from the requests the server kept.
 */
#include "question_test_support.h"

#include <QJsonDocument>
#include <QTcpServer>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace question_test {

namespace {
using backend_test::kPassword;
}

Session member(const QString &tag)
{
    Session s{backend_test::localClient(), {}};
    await(s.client->initialize());
    await(s.client->auth()->signUp(backend_test::uniqueEmail(tag), kPassword));
    s.userId = s.client->auth()->currentUser()->id;
    return s;
}

Session guest()
{
    Session s{backend_test::localClient(), {}};
    await(s.client->initialize());
    await(s.client->auth()->signInAnonymously());
    s.userId = s.client->auth()->currentUser()->id;
    return s;
}

QJsonArray rows(const Session &session, const QString &name, const QJsonObject &params)
{
    const QJsonValue value = await(session.client->rpc(name, params));
    // This does not stop the test: an answer that is not an array is reported and then returned as
    // an empty array.
    EXPECT_TRUE(value.isArray()) << name.toStdString();
    return value.toArray();
}

QList<qint64> ids(const QString &sql)
{
    QList<qint64> out;
    // Without SkipEmptyParts an empty result would give one id 0 instead of an empty list.
    for (const QString &part : backend_test::adminValue(sql).split(u',', Qt::SkipEmptyParts))
        out << part.toLongLong();
    return out;
}

Recorder::Recorder(const QByteArray &answer)
{
    m_server.setFallback(testing_support::CannedResponse::json(200, answer));
    if (!m_server.start())
        throw std::runtime_error("the loopback server did not start");
    BackendOptions options;
    options.url = m_server.url().toString();
    options.anonKey = u"anon-key"_s;
    options.autoRefreshToken = false;
    m_client = std::make_unique<BackendClient>(options);
}

QStringList Recorder::procedures() const
{
    QStringList out;
    for (const testing_support::RecordedRequest &request : m_server.requests())
        out << request.path.section(u'/', -1);
    return out;
}

QJsonObject Recorder::lastParams() const
{
    if (m_server.requests().isEmpty())
        return {};
    return QJsonDocument::fromJson(m_server.requests().last().body).object();
}

std::unique_ptr<BackendClient> unreachableClient()
{
    // A port that was free a moment ago: connecting to it is refused.
    QTcpServer probe;
    // No port is given, so the system chooses one; it has to be read before close().
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    BackendOptions options;
    options.url = u"http://127.0.0.1:%1"_s.arg(port);
    options.anonKey = u"anon-key"_s;
    options.autoRefreshToken = false;
    return std::make_unique<BackendClient>(options);
}

} // namespace question_test
