// Row-level security and session checks on the real database, through LocalPg.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/local_pg_transport.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using testing_support::await;

namespace {

const QString kPassword = QStringLiteral("correct horse");

class BackendSecurity : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (backend_test::databaseUrl().isEmpty())
            return;
        backend_test::adminExec(QStringLiteral(R"SQL(
            create table if not exists security_notes (
              id bigint generated always as identity primary key,
              owner uuid not null default auth.uid(),
              body text);
            alter table security_notes enable row level security;
            drop policy if exists own_rows on security_notes;
            create policy own_rows on security_notes for all to authenticated
              using (owner = auth.uid()) with check (owner = auth.uid());
        )SQL"));
    }

    void SetUp() override { REQUIRE_TEST_DATABASE(); }

    /** A new account, signed in on its own client. */
    std::unique_ptr<BackendClient> account(const QString &tag)
    {
        auto client = backend_test::localClient();
        await(client->initialize());
        await(client->auth()->signUp(backend_test::uniqueEmail(tag), kPassword));
        EXPECT_TRUE(client->auth()->currentSession().has_value());
        return client;
    }

    static QJsonObject note(const QString &body) { return QJsonObject{{QStringLiteral("body"), body}}; }

    static qint64 insertNote(BackendClient &client, const QString &body)
    {
        return await(client.from(QStringLiteral("security_notes")).insert(note(body)).select(QStringLiteral("id")).single())
            .value(QStringLiteral("id"))
            .toInteger();
    }

    static std::optional<BackendError> failure(QCoro::Task<QJsonArray> task)
    {
        try {
            await(std::move(task));
        } catch (const BackendError &error) {
            return error;
        }
        return std::nullopt;
    }
};

TEST_F(BackendSecurity, AUserNeitherSeesNorChangesAnotherUsersRows)
{
    auto alice = account(QStringLiteral("alice"));
    auto bob = account(QStringLiteral("bob"));
    const qint64 aliceNote = insertNote(*alice, QStringLiteral("alice's"));
    const QString aliceId = alice->auth()->currentUser()->id;

    const QJsonArray seen = await(bob->from(QStringLiteral("security_notes")).select(QStringLiteral("id")).eq(QStringLiteral("id"), aliceNote).execute());
    EXPECT_TRUE(seen.isEmpty());

    const QJsonArray updated = await(bob->from(QStringLiteral("security_notes"))
                                         .update(note(QStringLiteral("bob was here")))
                                         .eq(QStringLiteral("id"), aliceNote)
                                         .select()
                                         .execute());
    EXPECT_TRUE(updated.isEmpty());
    const QJsonArray deleted = await(bob->from(QStringLiteral("security_notes")).remove().eq(QStringLiteral("id"), aliceNote).select().execute());
    EXPECT_TRUE(deleted.isEmpty());
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select body from security_notes where id = %1").arg(aliceNote)),
              QStringLiteral("alice's"));

    // Writing a row in Alice's name is refused outright.
    const auto forged = failure(bob->from(QStringLiteral("security_notes"))
                                    .insert(QJsonObject{{QStringLiteral("owner"), aliceId}, {QStringLiteral("body"), QStringLiteral("forged")}})
                                    .execute());
    ASSERT_TRUE(forged.has_value());
    EXPECT_EQ(forged->code(), QStringLiteral("42501"));
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select count(*) from security_notes where owner = '%1'").arg(aliceId)),
              QStringLiteral("1"));
}

TEST_F(BackendSecurity, WithoutASessionNothingCanBeWritten)
{
    auto anonymous = backend_test::localClient();
    await(anonymous->initialize());
    const auto refused = failure(anonymous->from(QStringLiteral("security_notes")).insert(note(QStringLiteral("x"))).execute());
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->code(), QStringLiteral("42501"));
    const auto refusedUpdate = failure(
        anonymous->from(QStringLiteral("security_notes")).update(note(QStringLiteral("x"))).gt(QStringLiteral("id"), 0).execute());
    ASSERT_TRUE(refusedUpdate.has_value());
    EXPECT_EQ(refusedUpdate->code(), QStringLiteral("42501"));
}

TEST_F(BackendSecurity, SignedOutExpiredAndTamperedTokensAreRefused)
{
    auto alice = account(QStringLiteral("tokens"));
    const AuthSession session = *alice->auth()->currentSession();
    LocalPgTransport transport(backend_test::databaseUrl(), backend_test::storageRoot());
    TableRequest read;
    read.table = QStringLiteral("security_notes");
    const auto refusal = [&](const QString &token) -> std::optional<BackendError> {
        try {
            await(transport.table(read, token));
        } catch (const BackendError &error) {
            return error;
        }
        return std::nullopt;
    };

    EXPECT_FALSE(refusal(session.accessToken).has_value()) << "the live token works";

    QString tampered = session.accessToken;
    tampered[5] = tampered[5] == u'a' ? u'b' : u'a';
    const auto tamperedRefusal = refusal(tampered);
    ASSERT_TRUE(tamperedRefusal.has_value());
    EXPECT_EQ(tamperedRefusal->kind(), BackendError::Kind::Auth);
    EXPECT_EQ(tamperedRefusal->code(), QStringLiteral("bad_jwt"));

    backend_test::adminExec(QStringLiteral("update auth.sessions set access_expires_at = now() - interval '1 second' "
                                           "where user_id = '%1'")
                                .arg(session.user.id));
    const auto expiredRefusal = refusal(session.accessToken);
    ASSERT_TRUE(expiredRefusal.has_value());
    EXPECT_TRUE(expiredRefusal->message().contains(QStringLiteral("expired")));

    // A renewal brings a working token back; signing out ends both tokens.
    const AuthSession renewed = await(alice->auth()->refreshSession());
    EXPECT_FALSE(refusal(renewed.accessToken).has_value());
    await(alice->auth()->signOut());
    EXPECT_TRUE(refusal(renewed.accessToken).has_value());
    EXPECT_THROW(await(transport.refreshSession(renewed.refreshToken)), BackendError);
}

TEST_F(BackendSecurity, AReusedRefreshTokenEndsTheSession)
{
    auto alice = account(QStringLiteral("reuse"));
    const QString firstRefresh = alice->auth()->currentSession()->refreshToken;
    const AuthSession renewed = await(alice->auth()->refreshSession());
    // Long enough ago that it is no retry of a lost answer.
    backend_test::adminExec(QStringLiteral("update auth.refresh_tokens set revoked_at = now() - interval '1 minute' "
                                           "where revoked and session_id in (select id from auth.sessions where user_id = '%1')")
                                .arg(renewed.user.id));

    LocalPgTransport transport(backend_test::databaseUrl(), backend_test::storageRoot());
    try {
        await(transport.refreshSession(firstRefresh));
        FAIL() << "a used refresh token was accepted";
    } catch (const BackendError &error) {
        EXPECT_EQ(error.code(), QStringLiteral("refresh_token_already_used"));
    }
    // Whoever presented it may have stolen it: the whole session is over.
    TableRequest read;
    read.table = QStringLiteral("security_notes");
    EXPECT_THROW(await(transport.table(read, renewed.accessToken)), BackendError);
    EXPECT_THROW(await(transport.refreshSession(renewed.refreshToken)), BackendError);
}

TEST_F(BackendSecurity, GuestConversionKeepsTheIdAndTheRows)
{
    auto client = backend_test::localClient();
    await(client->initialize());
    await(client->auth()->signInAnonymously());
    const AuthUser guest = *client->auth()->currentUser();
    EXPECT_TRUE(guest.isAnonymous);
    const qint64 noteId = insertNote(*client, QStringLiteral("written as a guest"));

    const QString email = backend_test::uniqueEmail(QStringLiteral("convert"));
    UserAttributes attributes;
    attributes.email = email;
    attributes.password = kPassword;
    attributes.data = QJsonObject{{QStringLiteral("full_name"), QStringLiteral("Gast Konvertiert")}};
    const AuthUser converted = await(client->auth()->updateUser(attributes));
    EXPECT_EQ(converted.id, guest.id);
    EXPECT_FALSE(converted.isAnonymous);
    EXPECT_EQ(converted.email, email);
    EXPECT_EQ(converted.userMetadata.value(QStringLiteral("full_name")).toString(), QStringLiteral("Gast Konvertiert"));

    // A fresh sign-in with the new address reaches the same user and its rows.
    auto later = backend_test::localClient();
    await(later->initialize());
    await(later->auth()->signInWithPassword(email, kPassword));
    EXPECT_EQ(later->auth()->currentUser()->id, guest.id);
    const QJsonArray rows = await(later->from(QStringLiteral("security_notes")).select(QStringLiteral("id, body")).execute());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().toObject().value(QStringLiteral("id")).toInteger(), noteId);
}

TEST_F(BackendSecurity, NamesAndValuesNeverBecomeSql)
{
    auto alice = account(QStringLiteral("inject"));
    const QString hostile = QStringLiteral("x'); drop table security_notes; --\"");
    const qint64 id = insertNote(*alice, hostile);
    const QJsonArray rows = await(alice->from(QStringLiteral("security_notes")).select(QStringLiteral("body")).eq(QStringLiteral("body"), hostile).execute());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().toObject().value(QStringLiteral("body")).toString(), hostile);
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select body from security_notes where id = %1").arg(id)), hostile);

    // A hostile column or table name is a name that does not exist.
    EXPECT_THROW(await(alice->from(QStringLiteral("security_notes")).select(QStringLiteral("id")).eq(QStringLiteral("id\" = 1 or \"id"), 1).execute()),
                 BackendError);
    EXPECT_THROW(await(alice->from(QStringLiteral("security_notes\"; drop table security_notes; --")).select().execute()),
                 BackendError);
    EXPECT_THROW(await(alice->from(QStringLiteral("security_notes")).select(QStringLiteral("id::text; drop table x")).execute()),
                 BackendError);
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select to_regclass('public.security_notes') is not null")),
              QStringLiteral("t"));
}

TEST_F(BackendSecurity, ACastInASelectListIsATypeOfAFixedList)
{
    auto alice = account(QStringLiteral("cast"));
    insertNote(*alice, QStringLiteral("mine"));
    // A cast ends up in the statement; none of these may become SQL of its own.
    const QStringList hostile{
        // These two were valid statements that answered rows of other tables.
        QStringLiteral("id::text from security_notes union select rolname from pg_roles union select body"),
        QStringLiteral("id::int from security_notes union select 42 union select id"),
        QStringLiteral("id::text; drop table x"),
        QStringLiteral("id::pg_catalog.text"),
        QStringLiteral("id::text collate \"C\""),
        QStringLiteral("id::regclass"),
    };
    for (const QString &columns : hostile) {
        SCOPED_TRACE(columns.toStdString());
        try {
            const QJsonArray rows = await(alice->from(QStringLiteral("security_notes")).select(columns).execute());
            ADD_FAILURE() << "answered " << rows.size() << " rows";
        } catch (const BackendError &error) {
            EXPECT_EQ(error.code(), QStringLiteral("PGRST100"));
        }
    }
    // The casts of the list still work, in any letter case.
    const QJsonArray rows = await(alice->from(QStringLiteral("security_notes"))
                                      .select(QStringLiteral("n:id::TEXT, b:body::varchar, w:id::int8"))
                                      .execute());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows.first()[QStringLiteral("n")].isString());
    EXPECT_EQ(rows.first()[QStringLiteral("b")].toString(), QStringLiteral("mine"));
    EXPECT_TRUE(rows.first()[QStringLiteral("w")].isDouble());
}

TEST_F(BackendSecurity, EveryPublicTableHasRowLevelSecurity)
{
    EXPECT_EQ(backend_test::adminValue(QStringLiteral(
                  "select string_agg(tablename, ', ') from pg_tables where schemaname = 'public' and not rowsecurity")),
              QString());
}

} // namespace
