#pragma once

#include "backend_test_support.h"
#include "support/loopback_http_server.h"
#include "support/test_support.h"

#include "platform/backend/backend_client.h"
#include "shared/data/repositories/question_repository.h"

#include <QJsonArray>
#include <QJsonObject>
#include <memory>

/** Sessions on the local test backend and a recording stand-in for the question-service tests. */
namespace question_test {

struct Session
{
    std::unique_ptr<BackendClient> client;
    QString userId;

    QuestionService service() const { return QuestionService(client.get()); }
};

/** A new member, signed up on the local test backend. */
Session member(const QString &tag);
/** A new guest session. */
Session guest();

/** The rows of a procedure called as \a session's user. */
QJsonArray rows(const Session &session, const QString &name, const QJsonObject &params);

/** Ids from a comma-separated list that \a sql (run as the owner) returns. */
QList<qint64> ids(const QString &sql);

/**
 * A hosted-style backend on a loopback port that answers every procedure with
 * \a answer (a JSON body) and records the requests; the parameters sent are
 * the JSON body of each request.
 */
class Recorder
{
public:
    explicit Recorder(const QByteArray &answer = "[]");
    QuestionService service() const { return QuestionService(m_client.get()); }
    BackendClient *client() const { return m_client.get(); }
    testing_support::LoopbackHttpServer &server() { return m_server; }
    /** The procedure names called, in order. */
    QStringList procedures() const;
    /** The parameters of the last call. */
    QJsonObject lastParams() const;

private:
    testing_support::LoopbackHttpServer m_server;
    std::unique_ptr<BackendClient> m_client;
};

/** A client of a backend that cannot be reached (a loopback port nobody listens on). */
std::unique_ptr<BackendClient> unreachableClient();

} // namespace question_test
