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

// Shared by account() and the guest conversion test, which sets it on the guest and later signs in
// with it. The member helpers used further down take backend_test::kPassword instead.
const QString kPassword = QStringLiteral("correct horse");

// The tests act through ordinary clients on security_notes, where a row belongs to the account in
// its owner column, and check what is really stored through adminValue(). Nothing clears the table
// between tests, so each one signs up new accounts and looks only at their rows or at ids it has
// just inserted. A test that counts all rows of the table would depend on earlier runs.
class BackendSecurity : public ::testing::Test
{
protected:
    // Runs once before the first test, on a database that may still hold the table from an earlier
    // run. Every statement can therefore be repeated; the policy is dropped first because
    // PostgreSQL has no "if not exists" for create policy.
    static void SetUpTestSuite()
    {
        // This runs before any SetUp(), so REQUIRE_TEST_DATABASE() has not been reached yet and
        // the missing URL must be handled here as well.
        if (backend_test::databaseUrl().isEmpty())
            return;
        // The two halves of the policy act differently. "using" hides rows of other owners, so a
        // read, update or delete aimed at them simply matches nothing. "with check" tests the new
        // row and raises an error. The owner default fills in the caller's id when an insert
        // leaves the column out.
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
        // An EXPECT, because an ASSERT cannot be used in a function that returns a value. The test
        // goes on after a failure here, and callers dereference the session or user without
        // another check.
        EXPECT_TRUE(client->auth()->currentSession().has_value());
        return client;
    }

    // Leaves owner out on purpose: an insert then takes the default auth.uid(), and an update
    // keeps the owner the row already has.
    static QJsonObject note(const QString &body) { return QJsonObject{{QStringLiteral("body"), body}}; }

    // The id is generated by the database, so the insert asks for it back. The result is 0 if the
    // answer holds no numeric id.
    static qint64 insertNote(BackendClient &client, const QString &body)
    {
        return await(client.from(QStringLiteral("security_notes")).insert(note(body)).select(QStringLiteral("id")).single())
            .value(QStringLiteral("id"))
            .toInteger();
    }

    // An empty result means that the request went through. Only BackendError is caught; any other
    // exception leaves the helper and fails the test.
    static std::optional<BackendError> failure(QCoro::Task<QJsonArray> task)
    {
        try {
            // A QCoro task can be moved but not copied, so it is handed on with std::move.
            await(std::move(task));
        } catch (const BackendError &error) {
            return error;
        }
        return std::nullopt;
    }
};

// Covers both ways a policy refuses: requests on Alice's existing row end quietly with no rows,
// while a new row in her name ends with an error.
TEST_F(BackendSecurity, AUserNeitherSeesNorChangesAnotherUsersRows)
{
    auto alice = account(QStringLiteral("alice"));
    auto bob = account(QStringLiteral("bob"));
    const qint64 aliceNote = insertNote(*alice, QStringLiteral("alice's"));
    const QString aliceId = alice->auth()->currentUser()->id;

    const QJsonArray seen = await(bob->from(QStringLiteral("security_notes")).select(QStringLiteral("id")).eq(QStringLiteral("id"), aliceNote).execute());
    EXPECT_TRUE(seen.isEmpty());

    // select() asks for the changed rows back, so the empty array says that no row matched, not
    // merely that nothing was returned.
    const QJsonArray updated = await(bob->from(QStringLiteral("security_notes"))
                                         .update(note(QStringLiteral("bob was here")))
                                         .eq(QStringLiteral("id"), aliceNote)
                                         .select()
                                         .execute());
    EXPECT_TRUE(updated.isEmpty());
    const QJsonArray deleted = await(bob->from(QStringLiteral("security_notes")).remove().eq(QStringLiteral("id"), aliceNote).select().execute());
    EXPECT_TRUE(deleted.isEmpty());
    // Bob's empty answers show only what he can see. The stored text is read on the admin side to
    // prove that neither the update nor the delete reached the row.
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select body from security_notes where id = %1").arg(aliceNote)),
              QStringLiteral("alice's"));

    // Writing a row in Alice's name is refused outright.
    const auto forged = failure(bob->from(QStringLiteral("security_notes"))
                                    .insert(QJsonObject{{QStringLiteral("owner"), aliceId}, {QStringLiteral("body"), QStringLiteral("forged")}})
                                    .execute());
    // Must be an ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(forged.has_value());
    // 42501 is PostgreSQL's insufficient_privilege, which is also the code for a new row that
    // fails a policy's check.
    EXPECT_EQ(forged->code(), QStringLiteral("42501"));
    // Alice's account is new and has written one note, so the count is 1; a forged row that got
    // through would make it 2.
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select count(*) from security_notes where owner = '%1'").arg(aliceId)),
              QStringLiteral("1"));
}

// The client is initialized but never signed in, and the policy on the table is granted to the
// role authenticated alone.
TEST_F(BackendSecurity, WithoutASessionNothingCanBeWritten)
{
    auto anonymous = backend_test::localClient();
    await(anonymous->initialize());
    const auto refused = failure(anonymous->from(QStringLiteral("security_notes")).insert(note(QStringLiteral("x"))).execute());
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->code(), QStringLiteral("42501"));
    // Bob's update on a hidden row answered with an empty array; this one has to fail with an
    // error, so filtering the rows away would not be enough. The filter id > 0 fits every
    // generated id, which start at 1, so the request does not aim at an empty set.
    const auto refusedUpdate = failure(
        anonymous->from(QStringLiteral("security_notes")).update(note(QStringLiteral("x"))).gt(QStringLiteral("id"), 0).execute());
    ASSERT_TRUE(refusedUpdate.has_value());
    EXPECT_EQ(refusedUpdate->code(), QStringLiteral("42501"));
}

// Calls the transport directly, so that the test chooses the access token of each request. The
// request stays the same throughout and only the token or the state of its session changes.
TEST_F(BackendSecurity, SignedOutExpiredAndTamperedTokensAreRefused)
{
    auto alice = account(QStringLiteral("tokens"));
    // A copy, because the refresh and the sign-out below change the client's session while the
    // first tokens are still needed.
    const AuthSession session = *alice->auth()->currentSession();
    LocalPgTransport transport(backend_test::databaseUrl(), backend_test::storageRoot());
    TableRequest read;
    read.table = QStringLiteral("security_notes");
    // Works like failure(), but for a raw transport request with a given token: empty means that
    // the token was accepted.
    const auto refusal = [&](const QString &token) -> std::optional<BackendError> {
        try {
            await(transport.table(read, token));
        } catch (const BackendError &error) {
            return error;
        }
        return std::nullopt;
    };

    // The control case. Without it, the refusals below could come from a broken request instead of
    // the token.
    EXPECT_FALSE(refusal(session.accessToken).has_value()) << "the live token works";

    QString tampered = session.accessToken;
    // Changes the sixth character: an 'a' becomes 'b' and anything else becomes 'a', so the result
    // differs from the real token in every case. The token must have at least six characters.
    tampered[5] = tampered[5] == u'a' ? u'b' : u'a';
    const auto tamperedRefusal = refusal(tampered);
    ASSERT_TRUE(tamperedRefusal.has_value());
    EXPECT_EQ(tamperedRefusal->kind(), BackendError::Kind::Auth);
    EXPECT_EQ(tamperedRefusal->code(), QStringLiteral("bad_jwt"));

    // Moves the stored expiry one second into the past instead of waiting for it. The token's text
    // is unchanged, so the refusal that follows has to come from the session's row in the
    // database.
    backend_test::adminExec(QStringLiteral("update auth.sessions set access_expires_at = now() - interval '1 second' "
                                           "where user_id = '%1'")
                                .arg(session.user.id));
    const auto expiredRefusal = refusal(session.accessToken);
    ASSERT_TRUE(expiredRefusal.has_value());
    // The message tells this refusal apart from that of the altered token, which is recognised by
    // its code.
    EXPECT_TRUE(expiredRefusal->message().contains(QStringLiteral("expired")));

    // A renewal brings a working token back; signing out ends both tokens.
    const AuthSession renewed = await(alice->auth()->refreshSession());
    EXPECT_FALSE(refusal(renewed.accessToken).has_value());
    // The tokens in renewed are a local copy, so they can still be presented after the client has
    // signed out.
    await(alice->auth()->signOut());
    EXPECT_TRUE(refusal(renewed.accessToken).has_value());
    EXPECT_THROW(await(transport.refreshSession(renewed.refreshToken)), BackendError);
}

// A refresh token is good for one renewal. Presenting the first one again must fail and must also
// end the tokens that the renewal gave out.
TEST_F(BackendSecurity, AReusedRefreshTokenEndsTheSession)
{
    auto alice = account(QStringLiteral("reuse"));
    const QString firstRefresh = alice->auth()->currentSession()->refreshToken;
    const AuthSession renewed = await(alice->auth()->refreshSession());
    // Long enough ago that it is no retry of a lost answer.
    backend_test::adminExec(QStringLiteral("update auth.refresh_tokens set revoked_at = now() - interval '1 minute' "
                                           "where revoked and session_id in (select id from auth.sessions where user_id = '%1')")
                                .arg(renewed.user.id));

    // A separate transport can present the old refresh token, which Alice's own client has already
    // exchanged for a new one.
    LocalPgTransport transport(backend_test::databaseUrl(), backend_test::storageRoot());
    try {
        await(transport.refreshSession(firstRefresh));
        // FAIL() returns from the test, so the checks below run only once the old token has been
        // refused.
        FAIL() << "a used refresh token was accepted";
    } catch (const BackendError &error) {
        EXPECT_EQ(error.code(), QStringLiteral("refresh_token_already_used"));
    }
    // Whoever presented it may have stolen it: the whole session is over.
    TableRequest read;
    read.table = QStringLiteral("security_notes");
    // These two tokens come from the renewal and have not been misused themselves; they are
    // refused because their session has ended.
    EXPECT_THROW(await(transport.table(read, renewed.accessToken)), BackendError);
    EXPECT_THROW(await(transport.refreshSession(renewed.refreshToken)), BackendError);
}

// Rows are tied to an account by its id alone, so a guest's notes stay reachable only if the
// conversion keeps that id.
TEST_F(BackendSecurity, GuestConversionKeepsTheIdAndTheRows)
{
    auto client = backend_test::localClient();
    await(client->initialize());
    await(client->auth()->signInAnonymously());
    // Copied before the conversion, so that the old id can be compared with the converted user's.
    const AuthUser guest = *client->auth()->currentUser();
    EXPECT_TRUE(guest.isAnonymous);
    const qint64 noteId = insertNote(*client, QStringLiteral("written as a guest"));

    const QString email = backend_test::uniqueEmail(QStringLiteral("convert"));
    // E-mail, password and metadata go into one update, and the user it returns is checked for the
    // address, the metadata and the end of the guest state.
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
    // A second client starts without the guest's session, so what it reads depends on the new
    // e-mail and password.
    await(later->initialize());
    await(later->auth()->signInWithPassword(email, kPassword));
    EXPECT_EQ(later->auth()->currentUser()->id, guest.id);
    const QJsonArray rows = await(later->from(QStringLiteral("security_notes")).select(QStringLiteral("id, body")).execute());
    // The select has no filter. The policy narrows it to the user's own rows, and the guest wrote
    // exactly one.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().toObject().value(QStringLiteral("id")).toInteger(), noteId);
}

TEST_F(BackendSecurity, NamesAndValuesNeverBecomeSql)
{
    auto alice = account(QStringLiteral("inject"));
    // Holds a single quote, a semicolon, a comment marker and a double quote. Pasted into a
    // literal, the quote after x would close it and the rest would run as a statement.
    const QString hostile = QStringLiteral("x'); drop table security_notes; --\"");
    const qint64 id = insertNote(*alice, hostile);
    // The text is used a second time as a filter value, so both the insert and the comparison have
    // to carry it unchanged.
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
    // to_regclass gives null for a missing table instead of raising an error, so the query answers
    // in either case; "t" is PostgreSQL's text for true.
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select to_regclass('public.security_notes') is not null")),
              QStringLiteral("t"));
}

// The type after "::" must be one of the allowed names and nothing more. A real type is refused
// too if it is not among them, such as regclass, or text with a schema or a collation added.
TEST_F(BackendSecurity, ACastInASelectListIsATypeOfAFixedList)
{
    auto alice = account(QStringLiteral("cast"));
    // This one row of her own gives the accepted casts at the end exactly one row to answer with.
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
            // Does not stop the test, so the remaining strings are still tried after one has been
            // accepted.
            ADD_FAILURE() << "answered " << rows.size() << " rows";
        } catch (const BackendError &error) {
            // PGRST100 is PostgREST's code for a request that cannot be parsed. An error from
            // PostgreSQL would carry an SQLSTATE such as 42501, so this code shows that the list
            // was turned down before it ran as a statement.
            EXPECT_EQ(error.code(), QStringLiteral("PGRST100"));
        }
    }
    // The casts of the list still work, in any letter case.
    const QJsonArray rows = await(alice->from(QStringLiteral("security_notes"))
                                      .select(QStringLiteral("n:id::TEXT, b:body::varchar, w:id::int8"))
                                      .execute());
    ASSERT_EQ(rows.size(), 1);
    // The same bigint id arrives as a JSON string when cast to text and as a JSON number when cast
    // to int8. Qt reports any JSON number as isDouble().
    EXPECT_TRUE(rows.first()[QStringLiteral("n")].isString());
    EXPECT_EQ(rows.first()[QStringLiteral("b")].toString(), QStringLiteral("mine"));
    EXPECT_TRUE(rows.first()[QStringLiteral("w")].isDouble());
}

// string_agg over no rows is null, expected here as an empty string. Otherwise the answer is the
// list of tables without row security, so a failure names them.
TEST_F(BackendSecurity, EveryPublicTableHasRowLevelSecurity)
{
    EXPECT_EQ(backend_test::adminValue(QStringLiteral(
                  "select string_agg(tablename, ', ') from pg_tables where schemaname = 'public' and not rowsecurity")),
              QString());
}

} // namespace

namespace {

/** \a sql run in a request of \a userId (role authenticated, the session's claims), then rolled back. */
QString asRequestOf(const QString &userId, const QString &sql)
{
    // "set local" and the true passed to set_config last until the end of the transaction, so the
    // role, the claims and the query must share one, and the rollback undoes all of it. arg() with
    // two values fills both places in one pass, so a "%1" inside sql is left alone. Both values
    // are pasted in as text, so they must come from the test itself.
    return backend_test::adminValue(
        QStringLiteral("begin; set local role authenticated;"
                       "select set_config('request.jwt.claims', json_build_object('sub', '%1', 'role', 'authenticated')::text, true);"
                       "%2; rollback;")
            .arg(userId, sql));
}

} // namespace

// The order in which PostgreSQL applies conditions depends on the plan. If the cast ran before the
// view had dropped the rows out of reach, it would fail on a name and quote it in the error; a
// plain 0 shows that it never met one.
TEST_F(BackendSecurity, TheTeachersNamesViewShowsNoOtherNameWhateverPlanIsForced)
{
    // A member of no course; every other account's name (the demo accounts' among them) is out of reach.
    const backend_test::SignedUpMember member = backend_test::signedUpMember(QStringLiteral("plan"), backend_test::kPassword);
    // Without a single stored name the cast could not fail under any plan, and the test would
    // prove nothing.
    ASSERT_NE(backend_test::adminValue(QStringLiteral("select count(*) from kullanicilar where full_name is not null")), QStringLiteral("0"));
    // A condition that fails on any name it sees, and would print it in its error.
    for (const char *plan : {"", "set local enable_nestloop = off;", "set local enable_hashjoin = off; set local enable_mergejoin = off;",
                             "set local enable_nestloop = off; set local enable_hashjoin = off;"}) {
        SCOPED_TRACE(plan);
        // The empty string leaves the choice to the planner. The others steer it away from nested
        // loops, then towards nested loops, then towards a merge join. These settings discourage a
        // join method and do not forbid it, and they end with the rollback.
        EXPECT_EQ(asRequestOf(member.id, QLatin1String(plan)
                                             + QStringLiteral(" select count(*) from kurs_lehrkraefte where full_name::int = 0")),
                  QStringLiteral("0"));
    }
}

// Takes a digest of B's rows, runs every procedure as A and compares the digest after each call.
TEST_F(BackendSecurity, AProcedureThatWritesAsItsOwnerWritesOnlyItsCallersRows)
{
    // B has rows in every table that holds an account's rows; A calls every procedure that writes
    // as its owner, on the same keys (the same word, lesson, text, course), naming B where a
    // procedure still takes a user id for the client's sake.
    const backend_test::SignedUpMember b = backend_test::signedUpMember(QStringLiteral("definer-b"), backend_test::kPassword);
    // A third account is the target of the role change, so that this call has no reason to touch
    // B.
    const backend_test::SignedUpMember student = backend_test::signedUpMember(QStringLiteral("definer-s"), backend_test::kPassword);
    const backend_test::SignedUpMember a = backend_test::signedUpMember(QStringLiteral("definer-a"), backend_test::kPassword);
    const QString course = backend_test::fillEveryAccountTable(b.id, student.id);
    ASSERT_FALSE(course.isEmpty());
    const QString code = backend_test::adminValue(QStringLiteral("select join_code from kurs where id = '%1'").arg(course));
    // Like all the set-up here, this has to come before the digest is taken further down, or a
    // change made by the test itself would count as one made by a procedure.
    const QString homework = backend_test::adminValue(QStringLiteral(
        "insert into hausaufgabe (kurs_id, titel, adim_tipi) values ('%1', 'Definer', 'odev') returning id").arg(course));
    // A is made an admin for admin_rol_degistir, which is also expected to succeed.
    backend_test::adminExec(QStringLiteral("update kullanicilar set app_role = 'admin' where id = '%1'").arg(a.id));
    backend_test::recordAnswers(a.id, 3);
    // A has mastered the first stage of each guided exercise, so that its passes are written.
    backend_test::adminExec(QStringLiteral(R"SQL(
        insert into user_stat_tempus (user_id, tempus, soru_toplam, soru_dogru, soru_toplam_puan, soru_ort)
        select '%1', t, 100000, 100000, 1000000, 10 from unnest(array['Pr', 'Pt', 'Pe', 'Pq', 'F1']) t;
        insert into user_stat_satzglied (user_id, rol, soru_toplam, soru_dogru, soru_toplam_puan, soru_ort)
        select '%1', r, 100000, 100000, 1000000, 10 from unnest(array['sb', 'fi', 'ax', 'oa', 'da', 'mo']) r;
        insert into user_stat_cumle_struktur (user_id, struktur, soru_toplam, soru_dogru, soru_toplam_puan, soru_ort)
        select '%1', k, 100000, 100000, 1000000, 10 from unnest(array['AS', 'VN', 'WF', 'JN', 'IM', 'NS', 'RS', 'K2']) k;
        insert into user_stat_kelime (user_id, kelime_id, soru_toplam, soru_dogru, soru_toplam_puan, soru_ort)
        select '%1', w.id, 2, 2, 20, 10 from "AlmancaKelimelerTablo" w
          join kelimeogrenme_asamalari a on a.asama_id = (select min(asama_id) from kelimeogrenme_asamalari)
         where (cardinality(a.kelime_turleri) = 0 or w."KelimeTuru" = any(a.kelime_turleri)) and w."Duzey" = a.seviye
           and (cardinality(a.goethe_b1_list) = 0 or w."GoetheB1" = any(a.goethe_b1_list))
        on conflict do nothing)SQL").arg(a.id));
    const auto value = [](const QString &sql) { return backend_test::adminValue(sql); };
    // Taking the lowest id gives the same row on every run over the same content. An empty table
    // would yield 0.
    const int word = value(QStringLiteral("select min(id) from \"AlmancaKelimelerTablo\"")).toInt();
    // Only titles with at least one quiz question qualify, because a quiz result of 1 out of 1 is
    // recorded for this one; the text below is picked in the same way.
    const int title = value(QStringLiteral("select min(id) from hoeren_basliklari where jsonb_array_length(quiz_mc) > 0")).toInt();
    const int text = value(QStringLiteral("select min(id) from lesen_metinleri where jsonb_array_length(quiz_mc) > 0")).toInt();
    // The lowest stage is the one A has been given mastery of above; a later stage would not match
    // those statistics. The table name is pasted into the query, so pass fixed names only.
    const auto stage = [&](const char *table) { return value(QStringLiteral("select min(asama_id) from %1").arg(QLatin1String(table))).toInt(); };
    const QJsonObject noGame{{QStringLiteral("p_skor"), 0}, {QStringLiteral("p_seviye"), QStringLiteral("A1")},
                             {QStringLiteral("p_kelime_turu"), QStringLiteral("NOUN")}, {QStringLiteral("p_mod"), QStringLiteral("easy")},
                             {QStringLiteral("p_kazanildi"), false}, {QStringLiteral("p_cozulen_adet"), 0},
                             {QStringLiteral("p_toplam_deneme"), 0}, {QStringLiteral("p_dogru_deneme"), 0},
                             {QStringLiteral("p_en_uzun_combo"), 0}, {QStringLiteral("p_kalan_can"), 3},
                             {QStringLiteral("p_baslangic_can"), 3}};
    // The lesson type is stored on the category, so the topic is found through a join. It has to
    // agree with the p_ders_tipi sent along with it.
    const int topic = value(QStringLiteral("select min(t.id) from ders_konulari t join ders_kategorileri k on k.id = t.kategori_id"
                                           " where k.ders_tipi = 'gramer'")).toInt();
    const QJsonObject lesson{{QStringLiteral("p_ders_tipi"), QStringLiteral("gramer")}, {QStringLiteral("p_konu_id"), topic}};
    struct Call
    {
        QString procedure;
        QJsonObject params;
    };
    // The order matters. A joins the course before touching its homework, which is then opened,
    // advanced to 2 questions and finished with 3. The lesson is marked as done and as a favourite
    // before both marks are taken away. delete_own_account must stay last, because it ends the
    // account that makes all the other calls.
    const QList<Call> calls{
        {QStringLiteral("join_kurs_by_code"), {{QStringLiteral("p_join_code"), code}}},
        {QStringLiteral("hausaufgabe_geoeffnet_yap"), {{QStringLiteral("p_hausaufgabe_id"), homework}}},
        {QStringLiteral("hausaufgabe_fortschritt_yaz"), {{QStringLiteral("p_hausaufgabe_id"), homework}, {QStringLiteral("p_fragen_geloest"), 2}}},
        {QStringLiteral("hausaufgabe_erledigt_yap"), {{QStringLiteral("p_hausaufgabe_id"), homework}, {QStringLiteral("p_fragen_geloest"), 3}}},
        {QStringLiteral("kelime_stat_kaydet"), {{QStringLiteral("p_kelime_id"), word}, {QStringLiteral("p_puan"), 10}, {QStringLiteral("p_user_id"), b.id}}},
        {QStringLiteral("artikel_cevap_kaydet"), {{QStringLiteral("p_kelime_id"), word}, {QStringLiteral("p_dogru"), true}, {QStringLiteral("p_user_id"), b.id}}},
        {QStringLiteral("save_kelime_bulma_stat"), {{QStringLiteral("p_kelime_id"), word}, {QStringLiteral("p_score"), 10}}},
        {QStringLiteral("save_tempus_answer"), {{QStringLiteral("p_tempus"), QStringLiteral("Pr")}, {QStringLiteral("p_dogru"), true}, {QStringLiteral("p_puan"), 10}}},
        {QStringLiteral("save_satzglied_stat"), {{QStringLiteral("p_rol"), QStringLiteral("sb")}, {QStringLiteral("p_score"), 10}}},
        {QStringLiteral("cumle_stat_yaz"), {{QStringLiteral("p_seviye"), QStringLiteral("A1")}, {QStringLiteral("p_puan"), 10}}},
        {QStringLiteral("cumle_struktur_stat_yaz"), {{QStringLiteral("p_struktur"), QStringLiteral("AS")}, {QStringLiteral("p_puan"), 10}}},
        {QStringLiteral("mg_cevap_kaydet"), {{QStringLiteral("p_modul"), QStringLiteral("fiil")}, {QStringLiteral("p_anahtar"), QStringLiteral("sein|ich")}, {QStringLiteral("p_dogru"), true}}},
        {QStringLiteral("sayi_stat_kaydet"), {{QStringLiteral("p_seviye"), 1}, {QStringLiteral("p_dogru"), true}}},
        {QStringLiteral("update_daily_stats"), {{QStringLiteral("puan_val"), 10}, {QStringLiteral("kelime_tur_val"), QStringLiteral("kelime")}, {QStringLiteral("user_id_val"), b.id}}},
        {QStringLiteral("kelimeogrenme_modc_gecis_yaz"), {{QStringLiteral("p_asama_id"), stage("kelimeogrenme_asamalari")}, {QStringLiteral("p_mastery_yuzde"), 90}}},
        {QStringLiteral("kelimeogrenme_modc_coklu_gecis"), {{QStringLiteral("p_baslangic_asama"), stage("kelimeogrenme_asamalari")}}},
        {QStringLiteral("tempus_modc_gecis_yaz"), {{QStringLiteral("p_asama_id"), stage("tempus_asamalari")}, {QStringLiteral("p_mastery_yuzde"), 90}}},
        {QStringLiteral("satzglied_modc_gecis_yaz"), {{QStringLiteral("p_asama_id"), stage("satzglied_asamalari")}, {QStringLiteral("p_mastery_yuzde"), 90}}},
        {QStringLiteral("cumle_modc_gecis_yaz"), {{QStringLiteral("p_asama_id"), stage("cumle_asamalari")}, {QStringLiteral("p_mastery_yuzde"), 90}}},
        {QStringLiteral("ders_tamamlandi_isaretle"), lesson},
        {QStringLiteral("ders_favori_ekle"), lesson},
        {QStringLiteral("ders_tamamlanma_kaldir"), lesson},
        {QStringLiteral("ders_favori_cikar"), lesson},
        {QStringLiteral("kelimeyazma_skor_kaydet"), noGame},
        {QStringLiteral("kelimeeslestirme_skor_kaydet"), noGame},
        {QStringLiteral("hoeren_ilerleme_yaz"), {{QStringLiteral("p_baslik_id"), title}, {QStringLiteral("p_son_saniye"), 5.0},
                                                 {QStringLiteral("p_tamamlandi"), true}, {QStringLiteral("p_quiz_puan"), 1}, {QStringLiteral("p_quiz_toplam"), 1}}},
        {QStringLiteral("lesen_quiz_sonuc_yaz"), {{QStringLiteral("p_baslik_id"), text}, {QStringLiteral("p_puan"), 1}, {QStringLiteral("p_toplam"), 1}}},
        {QStringLiteral("icerik_acilis_kaydet"), {{QStringLiteral("p_tur"), QStringLiteral("hoeren")}, {QStringLiteral("p_baslik_id"), title}}},
        {QStringLiteral("misafir_cumle_siradaki"), {}},
        {QStringLiteral("admin_rol_degistir"), {{QStringLiteral("p_hedef_id"), student.id}, {QStringLiteral("p_yeni_rol"), QStringLiteral("user")}}},
        {QStringLiteral("delete_own_account"), {}},
    };
    // Procedures that run as their owner and write nothing.
    const QStringList writeNothing{QStringLiteral("get_cdn_signed_url"), QStringLiteral("rastgele_kullanici_adi")};

    // Every such procedure is called here: one added later fails this test until it is.
    QStringList named = writeNothing;
    for (const Call &call : calls)
        named.append(call.procedure);
    // PostgreSQL sorts the type name byte by byte and QStringList::sort() compares character
    // codes, so both sides list these plain ASCII names in the same order.
    named.sort();
    // Picks the public functions that run with their owner's rights (prosecdef), are volatile, and
    // may be executed by authenticated. Functions declared stable or immutable may not write and
    // are left out. An overload would appear as a second entry of the same name.
    EXPECT_EQ(backend_test::adminValue(QStringLiteral(
                  "select string_agg(p.proname, ',' order by p.proname) from pg_proc p join pg_namespace n on n.oid = p.pronamespace"
                  " where n.nspname = 'public' and p.prosecdef and p.provolatile = 'v'"
                  " and has_function_privilege('authenticated', p.oid, 'execute')")),
              named.join(u','));

    const QString before = backend_test::accountRowsDigest(b.id);
    // Two empty digests would compare as equal, and every check in the loop would pass without
    // having looked at anything.
    ASSERT_FALSE(before.isEmpty());
    for (const Call &call : calls) {
        SCOPED_TRACE(call.procedure.toStdString());
        const auto refused = backend_test::refusal(a.client->rpc(call.procedure, call.params));
        // The call has to succeed, because a refused procedure leaves B's rows alone without
        // showing what it writes.
        EXPECT_FALSE(refused.has_value()) << (refused ? refused->message().toStdString() : std::string());
        // The comparison is always with the digest from before the loop. Once a call has changed
        // B's rows, the later ones will normally fail as well, so the first procedure named in the
        // output is the one to look at.
        EXPECT_EQ(backend_test::accountRowsDigest(b.id), before) << "B's rows changed";
    }
}
