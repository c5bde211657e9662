#pragma once

#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "support/test_support.h"

#include <QJsonArray>

#include <QJsonValue>
#include <QList>
#include <QStringList>
#include <QString>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

class PreferenceStore;

/** The throw-away database that scripts/with-test-backend provides to the tests. */
namespace backend_test {

/** The application's connection URL (role authenticator); empty outside the wrapper. */
QString databaseUrl();
/** The owner's connection URL, for fixtures. */
QString adminUrl();
QString storageRoot();

/** Runs SQL as the owner (blocking: fixtures only); fails the test on an error. */
void adminExec(const QString &sql);
/** The first value of the first row of \a sql, run as the owner (empty for NULL). */
QString adminValue(const QString &sql);
/** Every row of \a sql, run as the owner on \a url (the test database when empty). */
QList<QStringList> adminRows(const QString &sql, const QString &url = {});
/**
 * Writes \a rows (objects with the same keys) into \a table as the owner, updating the
 * columns they name on a conflict over \a conflict: fixtures of statistics that learners
 * may only write through their procedures.
 */
void ownerUpsert(const QString &table, const QJsonArray &rows, const QString &conflict);
/** The owner's URL of another database of the same cluster. */
QString adminUrlOf(const QString &database);

/**
 * Makes a database of the test cluster named \a prefix plus a random suffix and runs the
 * backend's migrations (with the local platform) on it. Returns its name; on failure the name is
 * still returned (so that it can be dropped) and \a error holds the runner's message.
 */
QString migratedDatabase(const QString &prefix, std::string *error);
/** A client of the local test backend on \a database of the test cluster. */
std::unique_ptr<BackendClient> localClientOf(const QString &database);

/** A member signed up on the local test backend, with the client of their session. */
struct SignedUpMember
{
    std::unique_ptr<BackendClient> client;
    QString id;
};

/** A new member (address from \a tag) signed in on a client of their own. */
SignedUpMember signedUpMember(const QString &tag, const QString &password);

/**
 * Gives \a account rows in every table that holds an account's rows (as a learner, the teacher
 * of a course of \a student and an administrator leave them; tests/backend/every_account_table.sql).
 * Returns the id of the account's course; its homework and message are the teacher's own writes,
 * which the caller makes through her client.
 */
QString fillEveryAccountTable(const QString &account, const QString &student);
/** "schema.table.column" of every column of the app's tables that refers to an account (auth.users
 *  or kullanicilar); the tables tests make for themselves (named *_test_*) are left out. */
QStringList accountColumns();
/** "schema.table.column" of the columns in accountColumns() that hold a row naming \a id. */
QStringList accountColumnsNaming(const QString &id);
/** Per column of accountColumns(), a digest of the whole rows that name \a id there. */
QString accountRowsDigest(const QString &id);

/**
 * \a count answers of the learner \a userId recorded today, as the server records every answer
 * (in the daily activity), given in each active homework of their courses, which they opened
 * (if not yet) before: what bounds the count a homework submission may claim.
 */
void recordAnswers(const QString &userId, int count);

/** The backend's refusal of \a task, or none when it succeeds. */
template<typename T>
std::optional<BackendError> refusal(QCoro::Task<T> task)
{
    try {
        testing_support::await(std::move(task));
    } catch (const BackendError &error) {
        return error;
    }
    return std::nullopt;
}

/** An address no other test uses. */
QString uniqueEmail(const QString &tag);

/** The password of the accounts the tests make. */
inline const QString kPassword = QStringLiteral("gizli-sifre-123");

/** A new random id, as the tables' keys take it. */
inline QString yeniId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

/** A client of the local test backend; \a preferences keep its session when given. */
std::unique_ptr<BackendClient> localClient(PreferenceStore *preferences = nullptr);

/**
 * A test suite with a migrated database of its own (migratedDatabase(), no seed content),
 * dropped when the suite ends: for tests that change the content, which the tests running
 * beside them would see in their pools of "all words". Suites of one program run one after
 * the other, so they may share the members.
 */
class OwnDatabaseTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    /** Every row of \a statements (those of the last that answered rows), run as the owner. */
    static QList<QStringList> sql(const QString &statements);
    /** The first value of the first row of \a statement. */
    static QString value(const QString &statement);
    /** A new learner of the database (no session: procedures are called as the owner). */
    static QString learner(const QString &tag);

    static inline QString s_database;
    static inline std::string s_error;
};

} // namespace backend_test

#define REQUIRE_TEST_DATABASE()                                                                      \
    do {                                                                                             \
        if (backend_test::databaseUrl().isEmpty())                                                   \
            GTEST_SKIP() << "needs the test database: run through scripts/with-test-backend";        \
    } while (false)
