// Authentication flows end to end: on the local backend, and the parts that need a
// provider or a clock (PKCE, renewal before expiry) against the loopback service.

#include "backend_test_support.h"
#include "support/loopback_http_server.h"
#include "support/test_support.h"

#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/local_pg_transport.h"
#include "platform/prefs/preference_store.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::CannedResponse;
using testing_support::LoopbackHttpServer;
using testing_support::RecordedRequest;
using testing_support::waitUntil;

namespace {

// Longer than the six characters the backend asks for and well below bcrypt's 72 bytes, so it is
// never the reason for a refusal.
const QString kAuthPassword = QStringLiteral("sicheres-passwort");

/** Every event a client reports, in order. */
struct EventLog
{
    QList<AuthEvent> events;
    QObject context;

    // A listener hears the latest event as it is attached, so the log starts with one entry:
    // InitialSession on a client that was merely initialised, SignedIn after a sign-up. The
    // callback holds this, so the log must stay where it is while events arrive.
    void attach(AuthClient *auth)
    {
        auth->onAuthStateChange(&context, [this](const AuthEvent &event) { events.append(event); });
    }
    // Leaves out the sessions, so that a whole sequence can be compared with a plain list.
    QList<AuthChangeEvent> kinds() const
    {
        QList<AuthChangeEvent> result;
        for (const AuthEvent &event : events)
            result.append(event.event);
        return result;
    }
};

// Runs the task to its end and returns the backend's refusal, or nothing on success, whose value
// is dropped. Other exceptions pass through and fail the test, so a fault of another sort is not
// taken for a refusal.
template<typename T>
std::optional<BackendError> failure(QCoro::Task<T> task)
{
    try {
        await(std::move(task));
    } catch (const BackendError &error) {
        return error;
    }
    return std::nullopt;
}

// For places where it is enough that the backend refused; where the reason matters, the tests use
// failure() and check code, message or status.
template<typename T>
bool fails(QCoro::Task<T> task)
{
    return failure(std::move(task)).has_value();
}

// Runs against the real local backend. Clients talk to it as the application does, while
// adminExec() and adminValue() change or read the server's tables behind their backs to make
// states that would otherwise need hours or a second device.
class LocalAuth : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // SetUp() skips the tests in this case; here there is just nothing to prepare.
        if (backend_test::databaseUrl().isEmpty())
            return;
        // A table whose rows show which account a request runs as: the owner defaults to the
        // caller's id, and row security hides the rows of others. The database is shared and may
        // have the table already, so the statements can be repeated; a policy has no "if not
        // exists" and is dropped first.
        backend_test::adminExec(QStringLiteral(R"SQL(
            create table if not exists auth_test_notes (
              owner uuid primary key default auth.uid(), body text);
            alter table auth_test_notes enable row level security;
            drop policy if exists own_rows on auth_test_notes;
            create policy own_rows on auth_test_notes for all to authenticated
              using (owner = auth.uid()) with check (owner = auth.uid());
        )SQL"));
    }

    void SetUp() override { REQUIRE_TEST_DATABASE(); }

    // A new client on each call, already initialised. In client()->auth()->signUp(...) the
    // temporary lives until the awaited call is done and then goes, session included, which suits
    // accounts that are merely needed to exist.
    std::unique_ptr<BackendClient> client(PreferenceStore *preferences = nullptr)
    {
        auto result = backend_test::localClient(preferences);
        await(result->initialize());
        return result;
    }

    // Asks without a filter: the row security of the table picks the caller's rows. It throws when
    // the session is refused, so it also serves as a check that a session works.
    static QJsonArray ownNotes(BackendClient &client)
    {
        return await(client.from(QStringLiteral("auth_test_notes")).select(QStringLiteral("body")).execute());
    }
};

TEST_F(LocalAuth, SignUpSignOutAndSignInAgain)
{
    auto first = client();
    // Attached before the sign-up, so that the list compared at the end begins with
    // InitialSession.
    EventLog log;
    log.attach(first->auth());
    // The capital letter is there to show that the backend keeps addresses in lower case.
    const QString email = backend_test::uniqueEmail(QStringLiteral("Flow"));

    const AuthResponse signedUp = await(first->auth()->signUp(
        email, kAuthPassword, QJsonObject{{QStringLiteral("full_name"), QStringLiteral("Ayşe Yılmaz")}}));
    ASSERT_TRUE(signedUp.session.has_value()) << "no confirmation is asked locally";
    EXPECT_EQ(signedUp.user->email, email.toLower());
    EXPECT_FALSE(signedUp.user->isAnonymous);
    EXPECT_EQ(signedUp.user->userMetadata.value(QStringLiteral("full_name")).toString(), QStringLiteral("Ayşe Yılmaz"));
    const QString id = signedUp.user->id;

    // Asked from a second client, as the first still holds the session of this address.
    const auto again = failure(client()->auth()->signUp(email, kAuthPassword));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->kind(), BackendError::Kind::Auth);
    EXPECT_EQ(again->message(), QStringLiteral("User already registered"));

    await(first->auth()->signOut());
    EXPECT_FALSE(first->auth()->currentSession().has_value());

    // The address exists, so the password is what is refused. The message does not say which of
    // the two was wrong.
    const auto wrong = failure(first->auth()->signInWithPassword(email, QStringLiteral("not-the-password")));
    ASSERT_TRUE(wrong.has_value());
    EXPECT_EQ(wrong->code(), QStringLiteral("invalid_credentials"));
    EXPECT_EQ(wrong->message(), QStringLiteral("Invalid login credentials"));
    EXPECT_FALSE(first->auth()->currentSession().has_value());

    const AuthResponse signedIn = await(first->auth()->signInWithPassword(email, kAuthPassword));
    EXPECT_EQ(signedIn.user->id, id);
    // Four events for five calls: the attach reports InitialSession, then come sign-up, sign-out
    // and the second sign-in. The refused sign-in in between leaves no event.
    EXPECT_EQ(log.kinds(), (QList<AuthChangeEvent>{AuthChangeEvent::InitialSession, AuthChangeEvent::SignedIn,
                                                   AuthChangeEvent::SignedOut, AuthChangeEvent::SignedIn}));
}

TEST_F(LocalAuth, AFailedSignInLeavesTheGuestAsItWas)
{
    auto guest = client();
    await(guest->auth()->signInAnonymously());
    // A copy, taken so that the token can be compared after the failed attempt.
    const AuthSession before = *guest->auth()->currentSession();
    EXPECT_TRUE(before.user.isAnonymous);
    EXPECT_TRUE(fails(guest->auth()->signInWithPassword(backend_test::uniqueEmail(QStringLiteral("none")), kAuthPassword)));
    ASSERT_TRUE(guest->auth()->currentSession().has_value());
    // The same token shows that the guest's session was kept, not ended and replaced by a new
    // guest.
    EXPECT_EQ(guest->auth()->currentSession()->accessToken, before.accessToken);
    EXPECT_TRUE(guest->auth()->currentUser()->isAnonymous);
}

TEST_F(LocalAuth, ShortPasswordsAndTakenAddressesAreRefusedOnConversion)
{
    auto taken = client();
    const QString takenEmail = backend_test::uniqueEmail(QStringLiteral("taken"));
    await(taken->auth()->signUp(takenEmail, kAuthPassword));

    auto guest = client();
    await(guest->auth()->signInAnonymously());
    UserAttributes shortPassword;
    shortPassword.email = backend_test::uniqueEmail(QStringLiteral("short"));
    // Five characters, one short of the minimum. The address is free, so the password alone causes
    // the refusal.
    shortPassword.password = QStringLiteral("12345");
    const auto weak = failure(guest->auth()->updateUser(shortPassword));
    ASSERT_TRUE(weak.has_value());
    EXPECT_EQ(weak->message(), QStringLiteral("Password should be at least 6 characters."));

    UserAttributes takenAddress;
    // In capitals, to show that a taken address is recognised whatever its case.
    takenAddress.email = takenEmail.toUpper();
    takenAddress.password = kAuthPassword;
    const auto exists = failure(guest->auth()->updateUser(takenAddress));
    ASSERT_TRUE(exists.has_value());
    EXPECT_EQ(exists->code(), QStringLiteral("email_exists"));
    EXPECT_TRUE(guest->auth()->currentUser()->isAnonymous) << "a refused update changes nothing";
}

TEST_F(LocalAuth, PasswordsOfBlanksAreRefused)
{
    // Six spaces and seven tabs are long enough for the minimum of six, so it is their being blank
    // that is refused.
    for (const QString &password : {u"      "_s, u"\t\t\t\t\t\t\t"_s}) {
        const auto refused = failure(client()->auth()->signUp(backend_test::uniqueEmail(u"leer"_s), password));
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->code(), u"weak_password"_s);
    }
    auto guest = client();
    await(guest->auth()->signInAnonymously());
    UserAttributes blanks;
    blanks.email = backend_test::uniqueEmail(u"leer-misafir"_s);
    blanks.password = u"        "_s;
    // A guest's conversion sets a password by another call than a sign-up, so the rule is checked
    // there as well.
    const auto refused = failure(guest->auth()->updateUser(blanks));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->code(), u"weak_password"_s);
    // Blanks around other characters are a password like any other.
    EXPECT_NO_THROW(await(client()->auth()->signUp(backend_test::uniqueEmail(u"bosluk"_s), u"  ab  cd  "_s)));
}

TEST_F(LocalAuth, AHashOfAnEarlierCostIsMadeAgainAtSignIn)
{
    const QString email = backend_test::uniqueEmail(u"maliyet"_s);
    await(client()->auth()->signUp(email, kAuthPassword));
    // Read from the settings instead of written here, so the test holds for whatever cost the test
    // database uses.
    const QString cost = backend_test::adminValue(u"select bcrypt_cost from auth.settings"_s);
    // Plants a hash of the same password at cost 5, as if it had been made under an earlier
    // setting. The address is lowered because that is how it is stored.
    backend_test::adminExec(u"update auth.users set encrypted_password = extensions.crypt('%1', extensions.gen_salt('bf', 5)) "
                            "where email = '%2'"_s.arg(kAuthPassword, email.toLower()));
    await(client()->auth()->signInWithPassword(email, kAuthPassword));
    // A bcrypt hash starts like $2a$05$, so characters 5 and 6 are the cost. The cast to integer
    // turns "05" into 5, which compares with the setting.
    EXPECT_EQ(backend_test::adminValue(
                  u"select substring(encrypted_password from 5 for 2)::integer from auth.users where email = '%1'"_s.arg(
                      email.toLower())),
              cost);
    // The new hash still checks the same password.
    EXPECT_NO_THROW(await(client()->auth()->signInWithPassword(email, kAuthPassword)));
}

TEST_F(LocalAuth, AGuestGivingATakenAddressLearnsNoMoreThanASignUpWould)
{
    const QString taken = backend_test::uniqueEmail(u"alinmis"_s);
    await(client()->auth()->signUp(taken, kAuthPassword));
    auto guest = client();
    await(guest->auth()->signInAnonymously());
    // The id goes into the request claims below, so that the procedure called by the owner acts
    // for this guest. The claims are set for the transaction only and vanish with the rollback.
    const QString guestId = guest->auth()->currentUser()->id;
    // With confirmation mails, a taken address is answered like a free one.
    // (Settings are shared by every test: they change only inside this transaction.)
    const QStringList answers =
        backend_test::adminRows(uR"SQL(
        begin;
        update auth.settings set mailer_autoconfirm = false;
        select set_config('request.jwt.claims', '{"sub": "%1", "role": "authenticated", "is_anonymous": true}', true);
        select (select string_agg(k, ',' order by k) from jsonb_object_keys(auth.update_user('%2', '%4')) k),
               (select string_agg(k, ',' order by k) from jsonb_object_keys(auth.update_user('%3', '%4')) k),
               (select email from auth.users where id = '%1') is null;
        rollback;)SQL"_s.arg(guestId, taken, backend_test::uniqueEmail(u"bos"_s), kAuthPassword))
            .value(0);
    // A failed statement leaves an empty list, and this stops the test before the entries are
    // read.
    ASSERT_EQ(answers.size(), 3);
    // The sorted key names of the two answers are compared, not the values, which differ by
    // address. One key more or less would tell a taken address from a free one.
    EXPECT_EQ(answers[0].toStdString(), answers[1].toStdString());
    EXPECT_FALSE(answers[0].contains(u"error_code"_s)) << answers[0].toStdString();
    EXPECT_EQ(answers[2], u"t"_s) << "the taken address is not given to the guest";
}

TEST_F(LocalAuth, UnconfirmedAddressesAndTheMailsRecordedForThem)
{
    const QString email = backend_test::uniqueEmail(QStringLiteral("unconfirmed"));
    await(client()->auth()->signUp(email, kAuthPassword));
    // The local backend confirms addresses at sign-up, so the unconfirmed state is made by hand.
    backend_test::adminExec(QStringLiteral("update auth.users set email_confirmed_at = null where email = '%1'").arg(email));

    auto someone = client();
    const auto refused = failure(someone->auth()->signInWithPassword(email, kAuthPassword));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->message(), QStringLiteral("Email not confirmed"));

    // No mail leaves this machine; each one is recorded, a few per hour.
    for (int i = 0; i < 4; ++i)
        await(someone->auth()->resend(QStringLiteral("signup"), email));
    // The fifth request within the hour; the four before it went through.
    const auto limited = failure(someone->auth()->resend(QStringLiteral("signup"), email));
    ASSERT_TRUE(limited.has_value());
    EXPECT_EQ(limited->message(), QStringLiteral("Email rate limit exceeded"));
    EXPECT_EQ(limited->status(), 429);
    // Four and not five: the refused request left no record.
    EXPECT_EQ(backend_test::adminValue(
                  QStringLiteral("select count(*) from auth.mail_outbox where kind = 'signup' and email = '%1'").arg(email)),
              QStringLiteral("4"));

    // Recovery of an unknown address answers the same and records nothing.
    const QString unknown = backend_test::uniqueEmail(QStringLiteral("unknown"));
    // Passes without an exception, so the caller cannot tell from the answer that the address has
    // no account.
    await(someone->auth()->resetPasswordForEmail(unknown, QStringLiteral("https://quillavar.example/reset")));
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select count(*) from auth.mail_outbox where email = '%1'").arg(unknown)),
              QStringLiteral("0"));
}

TEST_F(LocalAuth, RepeatedWrongPasswordsAreRateLimited)
{
    const QString email = backend_test::uniqueEmail(QStringLiteral("limited"));
    await(client()->auth()->signUp(email, kAuthPassword));
    // One client for all guesses, because the failures are counted for a client and an address
    // together.
    auto attacker = client();
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(fails(attacker->auth()->signInWithPassword(email, QStringLiteral("guess-%1").arg(i))));
    // The right password this time: after 30 failures the 31st attempt is refused without regard
    // to what it carries.
    const auto limited = failure(attacker->auth()->signInWithPassword(email, kAuthPassword));
    ASSERT_TRUE(limited.has_value());
    EXPECT_EQ(limited->message(), QStringLiteral("Request rate limit reached"));

    // The limit is the attacker's: the owner's own client still signs in, and the
    // attacker's other guesses are still checked.
    EXPECT_NO_THROW(await(client()->auth()->signInWithPassword(email, kAuthPassword)));
    // Another address from the same client gets the ordinary answer for bad credentials, not the
    // limit.
    const auto other = failure(attacker->auth()->signInWithPassword(backend_test::uniqueEmail(QStringLiteral("other")), kAuthPassword));
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->code(), QStringLiteral("invalid_credentials"));

    // And it ends by itself: five minutes later the owner's password works there too.
    backend_test::adminExec(QStringLiteral("update auth.failed_sign_ins set created_at = created_at - interval '5 minutes' "
                                           "where email = '%1'")
                                .arg(email.toLower()));
    // Instead of waiting, the recorded failures were dated back by five minutes, which takes them
    // out of the counted period.
    EXPECT_NO_THROW(await(attacker->auth()->signInWithPassword(email, kAuthPassword)));
}

TEST_F(LocalAuth, OneClientGuessingManyAddressesIsLimited)
{
    // Used directly, without a client around it: the sign-in limits go by the transport, and no
    // session is needed here.
    LocalPgTransport sprayer(backend_test::databaseUrl(), backend_test::storageRoot());
    for (int i = 0; i < 100; ++i) {
        // A new address each time, so the limit of 30 per address cannot be what answers; what is
        // counted is the client's failures over all addresses.
        const auto refused = failure(sprayer.signInWithPassword(backend_test::uniqueEmail(QStringLiteral("spray")), kAuthPassword));
        ASSERT_TRUE(refused.has_value());
        // Each of the first 100 must be an ordinary refusal; a limit that set in earlier would
        // show its round in the message.
        ASSERT_EQ(refused->code(), QStringLiteral("invalid_credentials")) << i;
    }
    // The 101st attempt, again with an address not used before.
    const auto limited = failure(sprayer.signInWithPassword(backend_test::uniqueEmail(QStringLiteral("spray")), kAuthPassword));
    ASSERT_TRUE(limited.has_value());
    EXPECT_EQ(limited->status(), 429);
}

TEST_F(LocalAuth, SignUpsAndGuestSignInsArePerClientLimited)
{
    LocalPgTransport busy(backend_test::databaseUrl(), backend_test::storageRoot());
    // Both kinds are taken in turns, and 60 calls pass. A common count of 30 would stop the loop
    // halfway, so sign-ups and guest sign-ins are counted apart.
    for (int i = 0; i < 30; ++i) {
        EXPECT_NO_THROW(await(busy.signUp(backend_test::uniqueEmail(QStringLiteral("many")), kAuthPassword, {}))) << i;
        EXPECT_NO_THROW(await(busy.signInAnonymously({}))) << i;
    }
    // The 31st sign-up; the guest sign-in after it is the 31st of its kind.
    const auto signUp = failure(busy.signUp(backend_test::uniqueEmail(QStringLiteral("many")), kAuthPassword, {}));
    ASSERT_TRUE(signUp.has_value());
    EXPECT_EQ(signUp->status(), 429);
    const auto guest = failure(busy.signInAnonymously({}));
    ASSERT_TRUE(guest.has_value());
    EXPECT_EQ(guest->status(), 429);
    // Another client is not held up.
    LocalPgTransport other(backend_test::databaseUrl(), backend_test::storageRoot());
    // The same call that was just refused, made from a new transport, passes.
    EXPECT_NO_THROW(await(other.signInAnonymously({})));
}

TEST_F(LocalAuth, PasswordsLongerThanBcryptReadsAreRefused)
{
    // A password and whether a sign-up with it should pass.
    struct Case
    {
        QString password;
        bool accepted;
    };
    // bcrypt reads 72 bytes; "ü" takes two.
    const QList<Case> cases{{QString(72, u'a'), true}, {QString(73, u'a'), false},
                            {QString(36, u'ü'), true}, {QString(36, u'ü') + u'a', false}};
    // Bytes count, not characters: 36 times "ü" makes 72 bytes and passes, while one more "a"
    // makes 73 bytes and is refused, though that is just 37 characters.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.password.toStdString());
        const QString email = backend_test::uniqueEmail(QStringLiteral("long"));
        const auto error = failure(client()->auth()->signUp(email, c.password));
        // The accepted cases are also tried with the last character cut off, 71 and 70 bytes long.
        // If the end of the password were ignored, those would sign in.
        if (c.accepted) {
            EXPECT_FALSE(error.has_value()) << error->message().toStdString();
            // The whole password counts: one cut short does not sign in.
            EXPECT_TRUE(fails(client()->auth()->signInWithPassword(email, c.password.chopped(1))));
        } else {
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->code(), QStringLiteral("weak_password"));
            EXPECT_TRUE(error->message().startsWith(QStringLiteral("Password should be")));
        }
    }
    auto alice = client();
    await(alice->auth()->signUp(backend_test::uniqueEmail(QStringLiteral("long")), kAuthPassword));
    UserAttributes change;
    // One byte too long, given to a signed-in account: a change of password keeps to the same
    // limit as a sign-up. The session is new, so no current password is asked for first.
    change.password = QString(73, u'b');
    const auto refused = failure(alice->auth()->updateUser(change));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->code(), QStringLiteral("weak_password"));

    // User metadata is kept small too.
    const auto bulky = failure(client()->auth()->signUp(backend_test::uniqueEmail(QStringLiteral("bulky")), kAuthPassword,
                                                        QJsonObject{{QStringLiteral("full_name"), QString(20000, u'x')}}));
    // The password is fine here; the 20000 characters of the name cause the refusal, which
    // therefore has another code than the password cases.
    ASSERT_TRUE(bulky.has_value());
    EXPECT_EQ(bulky->code(), QStringLiteral("validation_failed"));
}

TEST_F(LocalAuth, ANewPasswordEndsTheOtherSessions)
{
    const QString email = backend_test::uniqueEmail(QStringLiteral("others"));
    auto here = client();
    await(here->auth()->signUp(email, kAuthPassword));
    auto elsewhere = client();
    await(elsewhere->auth()->signInWithPassword(email, kAuthPassword));
    // Shows that the second session works beforehand, so its end can be put down to the change of
    // password.
    EXPECT_NO_THROW(ownNotes(*elsewhere));

    UserAttributes change;
    change.password = QStringLiteral("ein-neues-passwort");
    // Needs no current password, because the sign-up a moment ago counts as a recent sign-in.
    await(here->auth()->updateUser(change));
    EXPECT_NO_THROW(ownNotes(*here)) << "the session that made the change goes on";
    // The refused renewal is also what makes the client drop its own copy of the session, as the
    // next line checks.
    EXPECT_TRUE(fails(elsewhere->auth()->refreshSession()));
    EXPECT_FALSE(elsewhere->auth()->currentSession().has_value());
    // Signing in anew with the changed password shows that the sessions were ended, not the
    // account locked.
    EXPECT_NO_THROW(await(client()->auth()->signInWithPassword(email, change.password.value())));
}

TEST_F(LocalAuth, AddressAndPasswordChangesNeedTheCurrentPasswordOrARecentSignIn)
{
    auto alice = client();
    await(alice->auth()->signUp(backend_test::uniqueEmail(QStringLiteral("reauth")), kAuthPassword));
    const QString id = alice->auth()->currentUser()->id;
    // The sign-in of this session was long ago (a stolen session, say).
    backend_test::adminExec(QStringLiteral("update auth.sessions set created_at = now() - interval '1 hour' where user_id = '%1'").arg(id));

    // One call of updateUser() and the code it should be refused with. An optional without a value
    // stands for an attribute the caller leaves out.
    struct Case
    {
        const char *name;
        std::optional<QString> email;
        std::optional<QString> password;
        std::optional<QString> currentPassword;
        const char *errorCode; ///< nullptr: accepted
    };
    const QString newAddress = backend_test::uniqueEmail(QStringLiteral("reauth-new"));
    // The cases share one account, so their order matters: the three refused ones change nothing,
    // and the accepted one comes last because it replaces both the address and the password that
    // the others rely on.
    const QList<Case> cases{
        {"new password alone", std::nullopt, QStringLiteral("anderes-passwort"), std::nullopt, "reauthentication_needed"},
        {"new address alone", newAddress, std::nullopt, std::nullopt, "reauthentication_needed"},
        {"wrong current password", std::nullopt, QStringLiteral("anderes-passwort"), QStringLiteral("geraten"), "reauthentication_not_valid"},
        {"right current password", newAddress, QStringLiteral("anderes-passwort"), kAuthPassword, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UserAttributes change;
        change.email = c.email;
        change.password = c.password;
        change.currentPassword = c.currentPassword;
        // A refusal leaves the session in place, which is why the same client can go on to the
        // next case.
        const auto error = failure(alice->auth()->updateUser(change));
        if (c.errorCode) {
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->code(), QString::fromLatin1(c.errorCode));
        } else {
            EXPECT_FALSE(error.has_value()) << error->message().toStdString();
        }
    }
    // The client's copy of the user follows an accepted change, with the address in lower case.
    EXPECT_EQ(alice->auth()->currentUser()->email, newAddress.toLower());
    // Metadata needs no proof.
    UserAttributes metadata;
    // Sent without a password although the session still counts as an hour old.
    metadata.data = QJsonObject{{QStringLiteral("lang"), QStringLiteral("de")}};
    EXPECT_NO_THROW(await(alice->auth()->updateUser(metadata)));

    // A guest has no credential to prove and converts however old its session.
    auto guest = client();
    await(guest->auth()->signInAnonymously());
    // Far older than the hour that was enough to make the full account prove itself above.
    backend_test::adminExec(QStringLiteral("update auth.sessions set created_at = now() - interval '30 days' where user_id = '%1'")
                                .arg(guest->auth()->currentUser()->id));
    UserAttributes conversion;
    conversion.email = backend_test::uniqueEmail(QStringLiteral("reauth-guest"));
    conversion.password = kAuthPassword;
    // The user returned by the update is no longer a guest; a refusal would throw and fail the
    // test.
    EXPECT_FALSE(await(guest->auth()->updateUser(conversion)).isAnonymous);
}

TEST_F(LocalAuth, RefreshTokensExpireWhenIdleAndARetryWithinSecondsIsAnswered)
{
    // Tokens are presented by hand through the transport, since a client would keep and replace
    // its refresh token by itself.
    LocalPgTransport transport(backend_test::databaseUrl(), backend_test::storageRoot());
    TableRequest read;
    read.table = QStringLiteral("auth_test_notes");
    // Tells whether the server accepts an access token, by reading a table with it. An empty table
    // will do, as a refusal throws.
    const auto works = [&](const QString &accessToken) { return !fails(transport.table(read, accessToken)); };

    auto alice = client();
    await(alice->auth()->signUp(backend_test::uniqueEmail(QStringLiteral("retry")), kAuthPassword));
    // This token is presented three times below: for the first renewal, for the retry right after
    // it, and once more when its use lies a minute back.
    const QString first = alice->auth()->currentSession()->refreshToken;
    const QJsonObject renewed = await(transport.refreshSession(first));
    // The answer was lost on the way; the client tries again with the same token.
    const QJsonObject retried = await(transport.refreshSession(first));
    // The retry is answered with a pair of its own, not with a copy of the first answer.
    EXPECT_NE(retried.value(QStringLiteral("refresh_token")), renewed.value(QStringLiteral("refresh_token")));
    const QString access = retried.value(QStringLiteral("access_token")).toString();
    EXPECT_TRUE(works(access));
    // The pair from the retry is a full one: its refresh token can be used for the next renewal.
    const QJsonObject next = await(transport.refreshSession(retried.value(QStringLiteral("refresh_token")).toString()));
    EXPECT_TRUE(works(next.value(QStringLiteral("access_token")).toString()));

    // The same token much later is a stolen one: the session ends with all its tokens.
    backend_test::adminExec(QStringLiteral("update auth.refresh_tokens set revoked_at = now() - interval '1 minute' "
                                           "where session_id in (select id from auth.sessions where user_id = '%1')")
                                .arg(alice->auth()->currentUser()->id));
    // The tokens of the session were dated as revoked a minute ago, so the time allowed for a
    // retry is over and the same call that worked before is refused.
    const auto reused = failure(transport.refreshSession(first));
    ASSERT_TRUE(reused.has_value());
    EXPECT_EQ(reused->code(), QStringLiteral("refresh_token_already_used"));
    // This access token worked a few lines above and was not itself misused; it stops because its
    // whole session was ended.
    EXPECT_FALSE(works(next.value(QStringLiteral("access_token")).toString()));

    // A refresh token unused for 30 days has expired, and its session with it.
    auto bob = client();
    await(bob->auth()->signUp(backend_test::uniqueEmail(QStringLiteral("idle")), kAuthPassword));
    // A copy, so both tokens are at hand after the session has ended on the server.
    const AuthSession session = *bob->auth()->currentSession();
    // One minute more than 30 days, so the token lies just past the limit.
    backend_test::adminExec(QStringLiteral("update auth.refresh_tokens set created_at = now() - interval '30 days 1 minute' "
                                           "where session_id in (select id from auth.sessions where user_id = '%1')")
                                .arg(session.user.id));
    const auto expired = failure(transport.refreshSession(session.refreshToken));
    ASSERT_TRUE(expired.has_value());
    // Another code than for a token used twice, so a caller can tell an idle session from a reused
    // token.
    EXPECT_EQ(expired->code(), QStringLiteral("session_expired"));
    EXPECT_FALSE(works(session.accessToken));
}

TEST_F(LocalAuth, RecoveryResendAndSignUpAnswerAlikeWhetherAnAddressHasAnAccountOrNot)
{
    const QString known = backend_test::uniqueEmail(QStringLiteral("known"));
    await(client()->auth()->signUp(known, kAuthPassword));
    const QString unknown = backend_test::uniqueEmail(QStringLiteral("unknown"));
    auto someone = client();
    // The same answers, the limit included, for both.
    for (const QString &email : {known, unknown}) {
        SCOPED_TRACE(email.toStdString());
        // Four requests pass for each address and the fifth is refused, whether the address has an
        // account or not.
        for (int i = 0; i < 4; ++i)
            EXPECT_NO_THROW(await(someone->auth()->resetPasswordForEmail(email)));
        const auto limited = failure(someone->auth()->resetPasswordForEmail(email));
        ASSERT_TRUE(limited.has_value());
        EXPECT_EQ(limited->status(), 429);
        // No sign-up mail was asked for before, yet this is refused at once: recovery and resend
        // draw on the same limit.
        const auto resent = failure(someone->auth()->resend(QStringLiteral("signup"), email));
        ASSERT_TRUE(resent.has_value());
        EXPECT_EQ(resent->status(), 429);
    }
    // The account's address has its four recovery mails and nothing for the refused requests.
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select count(*) from auth.mail_outbox where email = '%1'").arg(known.toLower())),
              QStringLiteral("4"));

    // With confirmation mails, a sign-up with a taken address looks like a new one.
    // (Settings are shared by every test: they change only inside this transaction.)
    const QString taken = backend_test::uniqueEmail(QStringLiteral("taken"));
    await(client()->auth()->signUp(taken, kAuthPassword));
    const QString fresh = backend_test::uniqueEmail(QStringLiteral("fresh"));
    // Asks for the sorted keys of the answer for a taken and for a new address, and whether the
    // answer for the taken one carries an access token. The rollback removes the new account and
    // restores the setting.
    const QStringList answers = backend_test::adminRows(QStringLiteral(R"SQL(
        begin;
        update auth.settings set mailer_autoconfirm = false;
        select (select string_agg(k, ',' order by k) from jsonb_object_keys(auth.sign_up('%1', 'irgendein-passwort')) k),
               (select string_agg(k, ',' order by k) from jsonb_object_keys(auth.sign_up('%2', 'irgendein-passwort')) k),
               auth.sign_up('%1', 'irgendein-passwort') ? 'access_token';
        rollback;)SQL").arg(taken, fresh))
                                    .value(0);
    ASSERT_EQ(answers.size(), 3);
    EXPECT_EQ(answers[0].toStdString(), answers[1].toStdString());
    // Rules out that the two answers are alike merely because both are errors.
    EXPECT_TRUE(answers[0].contains(QStringLiteral("confirmation_sent_at"))) << answers[0].toStdString();
    // PostgreSQL's text form of false: no session is handed out for the taken address.
    EXPECT_EQ(answers[2], QStringLiteral("f"));
}

TEST_F(LocalAuth, TheSessionSurvivesARestartAndIsRenewedWhenItHasExpired)
{
    // Holds the preferences file for the three blocks below and is removed with it at the end.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.json"));
    // Declared outside the blocks, so that later runs can be compared with the account of the
    // first.
    QString id;
    {
        // Each block stands for one run of the application. The store is declared before the
        // client and is therefore destroyed after it.
        PreferenceStore preferences(path);
        auto first = client(&preferences);
        await(first->auth()->signUp(backend_test::uniqueEmail(QStringLiteral("restart")), kAuthPassword));
        id = first->auth()->currentUser()->id;
        // The row gives the later runs something to read: finding it shows that the restored
        // session is accepted by the server and belongs to the same account.
        await(first->from(QStringLiteral("auth_test_notes")).insert(QJsonObject{{QStringLiteral("body"), QStringLiteral("kept")}}).execute());
        EXPECT_TRUE(preferences.value(QString::fromLatin1(AuthClient::kSessionKey)).isObject());
    }
    // The file holds a credential: only its owner may read it.
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());

    {
        // A new store on the same file, so what the client finds has been on disk.
        PreferenceStore preferences(path);
        auto second = client(&preferences);
        ASSERT_TRUE(second->auth()->currentSession().has_value());
        EXPECT_EQ(second->auth()->currentUser()->id, id);
        EventLog late;
        late.attach(second->auth());
        ASSERT_EQ(late.events.size(), 1) << "a new listener hears the latest event at once";
        EXPECT_EQ(late.events.first().event, AuthChangeEvent::InitialSession);
        EXPECT_EQ(late.events.first().session->user.id, id);
        EXPECT_EQ(ownNotes(*second).size(), 1);
    }

    // Both the stored session and the server's copy expire while the app is closed.
    backend_test::adminExec(QStringLiteral("update auth.sessions set access_expires_at = now() - interval '1 minute' "
                                           "where user_id = '%1'")
                                .arg(id));
    {
        PreferenceStore preferences(path);
        // Takes the stored session, changes its expiry and puts it back; the tokens stay as they
        // were.
        QJsonObject stored = preferences.value(QString::fromLatin1(AuthClient::kSessionKey)).toObject();
        const QString oldToken = stored.value(QStringLiteral("access_token")).toString();
        // A minute in the past by the client's clock. The server's copy was dated back separately
        // above, so neither side takes the token as valid.
        stored.insert(QStringLiteral("expires_at"), QDateTime::currentSecsSinceEpoch() - 60);
        // Awaited, so that the change is in place before the client below reads the store.
        await(preferences.setValue(QString::fromLatin1(AuthClient::kSessionKey), stored));

        auto third = client(&preferences);
        EventLog log;
        log.attach(third->auth());
        ASSERT_TRUE(third->auth()->currentSession().has_value()) << "an expired session still counts at start";
        // The renewal runs in the background after the start, so the test lets events run until it
        // is reported.
        ASSERT_TRUE(waitUntil([&] { return log.kinds().contains(AuthChangeEvent::TokenRefreshed); }));
        EXPECT_NE(third->auth()->currentSession()->accessToken, oldToken);
        EXPECT_EQ(ownNotes(*third).size(), 1);
        const QJsonObject renewed = preferences.value(QString::fromLatin1(AuthClient::kSessionKey)).toObject();
        // The renewed token is written back to the store; otherwise the next start would begin
        // with the replaced one.
        EXPECT_EQ(renewed.value(QStringLiteral("access_token")).toString(), third->auth()->currentSession()->accessToken);
    }
}

TEST_F(LocalAuth, ConcurrentRenewalsShareOne)
{
    auto alice = client();
    await(alice->auth()->signUp(backend_test::uniqueEmail(QStringLiteral("renew")), kAuthPassword));
    const QString before = alice->auth()->currentSession()->accessToken;
    await(alice->from(QStringLiteral("auth_test_notes")).insert(QJsonObject{{QStringLiteral("body"), QStringLiteral("x")}}).execute());
    // Renewal is single-flight: two callers at once share one renewal, so the
    // rotated refresh token is presented only once.
    auto a = alice->auth()->refreshSession();
    // QCoro tasks start when they are called, not when they are awaited, so both renewals are
    // under way before the first await.
    auto b = alice->auth()->refreshSession();
    const AuthSession first = await(std::move(a));
    const AuthSession second = await(std::move(b));
    // Equal tokens mean one shared renewal, as each renewal of its own would bring a different
    // token. The next check rules out that none took place.
    EXPECT_EQ(first.accessToken, second.accessToken);
    EXPECT_NE(first.accessToken, before);
    EXPECT_EQ(ownNotes(*alice).size(), 1);
}

TEST_F(LocalAuth, ASessionEndedElsewhereEndsHereOnRenewal)
{
    auto alice = client();
    EventLog log;
    log.attach(alice->auth());
    await(alice->auth()->signUp(backend_test::uniqueEmail(QStringLiteral("ended")), kAuthPassword));
    // Removes the session on the server only. The client still holds tokens that look valid, and
    // finds out at the renewal.
    backend_test::adminExec(QStringLiteral("delete from auth.sessions where user_id = '%1'").arg(alice->auth()->currentUser()->id));
    const auto refused = failure(alice->auth()->refreshSession());
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->kind(), BackendError::Kind::Auth);
    EXPECT_FALSE(alice->auth()->currentSession().has_value());
    // Listeners hear of the end as a sign-out, although the application did not ask for one.
    EXPECT_EQ(log.kinds().last(), AuthChangeEvent::SignedOut);
}

TEST_F(LocalAuth, ARefusedRequestFindsOutAtOnceWhetherItsSessionStillLives)
{
    // Table requests and procedure calls both find out.
    struct Istek
    {
        // Names the kind of request in the trace of a failing check.
        const char *ne;
        // Sends the request on the given client and returns its refusal, or nothing when it went
        // through.
        std::function<std::optional<BackendError>(BackendClient &)> gonder;
    };
    const Istek istekler[] = {
        {"a table read", [](BackendClient &c) { return failure(c.from(QStringLiteral("kullanicilar")).select().execute()); }},
        {"a procedure call",
         [](BackendClient &c) {
             return failure(c.rpc(QStringLiteral("kelimeyazma_soru_getir"),
                                  QJsonObject{{QStringLiteral("p_adet"), 1}, {QStringLiteral("p_dil"), QStringLiteral("tr")}}));
         }},
    };
    for (const Istek &istek : istekler) {
        SCOPED_TRACE(istek.ne);
        // A new account and client for each kind of request, since the steps below end the
        // session.
        auto alice = client();
        EventLog log;
        log.attach(alice->auth());
        const QString email = backend_test::uniqueEmail(QStringLiteral("refused"));
        await(alice->auth()->signUp(email, kAuthPassword));
        const QString id = alice->auth()->currentUser()->id;
        const auto read = [&] { return istek.gonder(*alice); };
        // The starting point: without it, the refusals below could have another cause.
        ASSERT_FALSE(read().has_value()) << "the request goes through with the session's token";

        // The token is refused while the session lives: renewed, the session goes on.
        backend_test::adminExec(QStringLiteral("update auth.sessions set access_token_hash = '\\x00'::bytea where user_id = '%1'").arg(id));
        // With its stored hash overwritten, the access token no longer matches, while the session
        // and its refresh token live on. The request is not repeated by itself.
        EXPECT_TRUE(read().has_value()) << "the refused request still fails";
        ASSERT_TRUE(alice->auth()->currentSession().has_value());
        // Checked without waiting, so the renewal must be finished by the time the refused request
        // returns.
        EXPECT_EQ(log.kinds().last(), AuthChangeEvent::TokenRefreshed);
        EXPECT_FALSE(read().has_value()) << "the next request goes through";

        // Ended elsewhere: the next request ends it here, as the backend's doing.
        backend_test::adminExec(QStringLiteral("delete from auth.sessions where user_id = '%1'").arg(id));
        // Now the session is gone on the server. The renewal that follows the refusal is refused
        // as well, and so the client signs out.
        EXPECT_TRUE(read().has_value());
        EXPECT_FALSE(alice->auth()->currentSession().has_value());
        EXPECT_EQ(log.kinds().last(), AuthChangeEvent::SignedOut);
        ASSERT_TRUE(alice->auth()->latestEvent().has_value());
        // Lets a listener tell a session that was ended from outside from a sign-out the user
        // asked for.
        EXPECT_TRUE(alice->auth()->latestEvent()->endedByBackend);

        // The app's own sign-out is not the backend's doing.
        backend_test::adminExec(QStringLiteral("update auth.users set email_confirmed_at = now() where id = '%1'").arg(id));
        // Signs the same client in again, so the two ways a session can end are compared on one
        // client.
        ASSERT_TRUE(await(alice->auth()->signInWithPassword(email, kAuthPassword)).user.has_value());
        await(alice->auth()->signOut());
        EXPECT_EQ(log.kinds().last(), AuthChangeEvent::SignedOut);
        // The kind of event is the same as before; this flag is the one difference checked.
        EXPECT_FALSE(alice->auth()->latestEvent()->endedByBackend);
    }
}

TEST_F(LocalAuth, UpdatesAreReportedAndMetadataMerged)
{
    auto alice = client();
    await(alice->auth()->signUp(backend_test::uniqueEmail(QStringLiteral("update")), kAuthPassword,
                                QJsonObject{{QStringLiteral("full_name"), QStringLiteral("A")}, {QStringLiteral("lang"), QStringLiteral("tr")}}));
    EventLog log;
    log.attach(alice->auth());
    // Attached after the sign-up, so the log opens with that latest event and not with
    // InitialSession.
    EXPECT_EQ(log.kinds(), QList<AuthChangeEvent>{AuthChangeEvent::SignedIn});
    UserAttributes attributes;
    // Names just one of the two keys. The other, lang, must survive, which shows that the data is
    // merged and not replaced.
    attributes.data = QJsonObject{{QStringLiteral("full_name"), QStringLiteral("B")}};
    const AuthUser updated = await(alice->auth()->updateUser(attributes));
    EXPECT_EQ(updated.userMetadata, (QJsonObject{{QStringLiteral("full_name"), QStringLiteral("B")}, {QStringLiteral("lang"), QStringLiteral("tr")}}));
    EXPECT_EQ(log.kinds().last(), AuthChangeEvent::UserUpdated);
    // The copy held by the client is updated too, not just the returned value.
    EXPECT_EQ(alice->auth()->currentUser()->userMetadata, updated.userMetadata);
    EXPECT_EQ(await(alice->auth()->getUser()).userMetadata, updated.userMetadata);
}

TEST_F(LocalAuth, ProviderSignInIsNotAvailableLocally)
{
    auto someone = client();
    // Refused while the address is being asked for, so no sign-in page would be opened in vain.
    const auto refused = failure(someone->auth()->getOAuthSignInUrl(QStringLiteral("google"), QStringLiteral("quillavar://login-callback/")));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->message(), QStringLiteral("Unsupported provider: provider is not enabled"));
}

// ---------------------------------------------------------------------------
// The hosted service's side, against the loopback stand-in.

QByteArray sessionJson(const QString &access, const QString &refresh, qint64 expiresAt)
{
    // The answer of the token endpoint. The first arg() call fills %1 and %2 and the second the
    // remaining %3. Just expires_at varies: a test that wants an early renewal sets it close to
    // now, while expires_in stays at 3600.
    return QStringLiteral(R"({"access_token":"%1","token_type":"bearer","expires_in":3600,"expires_at":%3,
        "refresh_token":"%2","user":{"id":"6a0f6a3c-0000-4000-8000-000000000002","aud":"authenticated",
        "role":"authenticated","email":"ada@example.com","is_anonymous":false,"user_metadata":{},"app_metadata":{}}})")
        .arg(access, refresh)
        .arg(expiresAt)
        .toUtf8();
}

// Needs no database: a server inside the test plays the service, so its answers can be chosen and
// the client's requests inspected.
class HostedAuth : public ::testing::Test
{
protected:
    // An assertion that fails in SetUp() keeps the test body from running against a server that is
    // not there.
    void SetUp() override { ASSERT_TRUE(server.start()); }

    // Like the helper of LocalAuth, but with the HTTP address of the test's server, and
    // initialised in the same way.
    std::unique_ptr<BackendClient> client(PreferenceStore *preferences = nullptr)
    {
        BackendOptions options;
        options.url = server.url().toString();
        options.anonKey = QStringLiteral("anon-key");
        options.preferences = preferences;
        auto result = std::make_unique<BackendClient>(options);
        await(result->initialize());
        return result;
    }

    // A member of the fixture, so it outlives the clients, which are locals of the test bodies.
    LoopbackHttpServer server;
};

TEST_F(HostedAuth, OnlyTheCallbackOfAFlowStartedHereSignsIn)
{
    const QString redirect = QStringLiteral("quillavar://login-callback/");
    const QUrl forged(QStringLiteral("quillavar://login-callback/?code=stolen-or-forged"));

    // Nothing was started: the link is refused without asking the service.
    auto fresh = client();
    EXPECT_TRUE(fails(fresh->auth()->getSessionFromUrl(forged)));
    // Refusing the link is not enough: its code must not have been sent to the service either.
    EXPECT_TRUE(server.requests().isEmpty());

    QTemporaryDir dir;
    PreferenceStore preferences(dir.filePath(QStringLiteral("p.json")));
    auto app = client(&preferences);
    // The address is put together without a request, as the check further down shows. The secret
    // that belongs to its challenge does not appear here and comes to light in the exchange.
    const QUrl address = await(app->auth()->getOAuthSignInUrl(QStringLiteral("google"), redirect));
    EXPECT_EQ(address.path(), QStringLiteral("/auth/v1/authorize"));
    const QUrlQuery query(address);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("provider")), QStringLiteral("google"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("redirect_to"), QUrl::FullyDecoded), redirect);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("s256"));
    // Kept to be compared with the verifier that is sent in the exchange.
    const QString challenge = query.queryItemValue(QStringLiteral("code_challenge"));
    EXPECT_TRUE(server.requests().isEmpty());

    // Links that carry tokens, or lead elsewhere, are refused even now.
    EXPECT_TRUE(fails(app->auth()->getSessionFromUrl(
        QUrl(QStringLiteral("quillavar://login-callback/#access_token=a&refresh_token=b&expires_in=3600")))));
    EXPECT_TRUE(fails(app->auth()->getSessionFromUrl(QUrl(QStringLiteral("quillavar://elsewhere/?code=x")))));
    // The provider's own refusal comes back on the right address; its description, with %20
    // decoded, becomes the message.
    const auto denied = failure(app->auth()->getSessionFromUrl(
        QUrl(QStringLiteral("quillavar://login-callback/?error=access_denied&error_description=User%20denied"))));
    ASSERT_TRUE(denied.has_value());
    EXPECT_EQ(denied->message(), QStringLiteral("User denied"));
    EXPECT_TRUE(server.requests().isEmpty());

    // Set only now, as no request was expected until here. The expiry lies far in the future, so
    // no renewal adds to the counted requests.
    server.setHandler([](const RecordedRequest &) {
        return CannedResponse::json(200, sessionJson(QStringLiteral("provider-token"), QStringLiteral("r"), 4102444800));
    });
    // A restarted instance still knows the flow: it was kept in the preferences.
    auto restarted = client(&preferences);
    // The link has no slash before the question mark, unlike the redirect address given at the
    // start, and is still taken as the same place. The refused links above have not used up the
    // flow.
    const AuthSession session = await(restarted->auth()->getSessionFromUrl(QUrl(QStringLiteral("quillavar://login-callback?code=the-code"))));
    EXPECT_EQ(session.accessToken, QStringLiteral("provider-token"));
    ASSERT_EQ(server.requests().size(), 1);
    const auto exchange = server.requests().first();
    EXPECT_EQ(exchange.path, QStringLiteral("/auth/v1/token"));
    EXPECT_EQ(exchange.query.query(), QStringLiteral("grant_type=pkce"));
    const QJsonObject body = QJsonDocument::fromJson(exchange.body).object();
    EXPECT_EQ(body.value(QStringLiteral("auth_code")).toString(), QStringLiteral("the-code"));
    // In PKCE the service accepts the code only together with the verifier whose SHA-256, in
    // base64url without padding, equals the challenge sent at the start. The test does the same
    // sum.
    const QByteArray verifier = body.value(QStringLiteral("code_verifier")).toString().toLatin1();
    EXPECT_EQ(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                  .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals),
              challenge.toLatin1());

    // The flow is used up: the same link does not work twice.
    EXPECT_TRUE(fails(restarted->auth()->getSessionFromUrl(QUrl(QStringLiteral("quillavar://login-callback?code=the-code")))));
    // Still one: the second use is refused before anything is sent.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(HostedAuth, TheSessionIsRenewedBeforeItExpiresAndDroppedWhenRefused)
{
    // Counts the renewals that reach the server, so the handler can answer the first and the
    // second differently.
    int renewals = 0;
    server.setHandler([&renewals](const RecordedRequest &request) {
        const QString grant = request.query.queryItemValue(QStringLiteral("grant_type"));
        // The password sign-in brings a token with 30 seconds left, short enough for the client to
        // renew it right away.
        if (grant == u"password")
            return CannedResponse::json(200, sessionJson(QStringLiteral("t1"), QStringLiteral("r1"),
                                                         QDateTime::currentSecsSinceEpoch() + 30));
        // The renewed token lasts an hour, so nothing renews it again by itself.
        if (grant == u"refresh_token" && ++renewals == 1)
            return CannedResponse::json(200, sessionJson(QStringLiteral("t2"), QStringLiteral("r2"),
                                                         QDateTime::currentSecsSinceEpoch() + 3600));
        // Reached from the second renewal on: the condition above has then raised the counter to 2
        // and failed.
        if (grant == u"refresh_token")
            return CannedResponse::json(400, R"({"code":400,"error_code":"refresh_token_not_found","msg":"Invalid Refresh Token: Refresh Token Not Found"})");
        // Answers what is not a token request, here the table read at the end.
        return CannedResponse::json(200, "[]");
    });
    auto app = client();
    EventLog log;
    log.attach(app->auth());
    await(app->auth()->signInWithPassword(QStringLiteral("ada@example.com"), kAuthPassword));

    // The token expires within the renewal margin: it is renewed at once,
    // with the refresh token it came with.
    ASSERT_TRUE(waitUntil([&] { return log.kinds().contains(AuthChangeEvent::TokenRefreshed); }));
    // A copy, so that both iterators of the search belong to the same list and stay valid if more
    // requests arrive.
    const auto requests = server.requests();
    const auto renewal = std::find_if(requests.cbegin(), requests.cend(),
                                      [](const auto &r) { return r.query.queryItemValue(QStringLiteral("grant_type")) == u"refresh_token"; });
    ASSERT_NE(renewal, requests.cend());
    // The token r1 came with the password sign-in, so the renewal used the session's current
    // refresh token.
    EXPECT_EQ(QJsonDocument::fromJson(renewal->body).object().value(QStringLiteral("refresh_token")).toString(), QStringLiteral("r1"));
    EXPECT_EQ(app->auth()->currentSession()->accessToken, QStringLiteral("t2"));

    // The next renewal is refused: the session is over.
    EXPECT_TRUE(fails(app->auth()->refreshSession()));
    ASSERT_TRUE(waitUntil([&] { return log.kinds().last() == AuthChangeEvent::SignedOut; }));
    EXPECT_FALSE(app->auth()->currentSession().has_value());
    // Makes the table read below the first request in the list.
    server.clearRequests();
    await(app->from(QStringLiteral("t")).select().execute());
    // Without a session the client falls back to the anonymous key instead of sending the old
    // token.
    EXPECT_EQ(server.requests().first().header("authorization"), "Bearer anon-key");
}

TEST_F(HostedAuth, ARenewalThatFailedOnTheNetworkIsTriedAgain)
{
    int renewals = 0;
    server.setHandler([&renewals](const RecordedRequest &request) {
        const QString grant = request.query.queryItemValue(QStringLiteral("grant_type"));
        if (grant == u"password")
            return CannedResponse::json(200, sessionJson(QStringLiteral("t1"), QStringLiteral("r1"),
                                                         QDateTime::currentSecsSinceEpoch() + 30));
        if (grant == u"refresh_token" && ++renewals == 1) {
            // The first renewal does not get through.
            CannedResponse dropped;
            // The connection closes without an answer. The client learns nothing about its session
            // from that, unlike from a refusal.
            dropped.dropConnection = true;
            return dropped;
        }
        if (grant == u"refresh_token")
            return CannedResponse::json(200, sessionJson(QStringLiteral("t2"), QStringLiteral("r2"),
                                                         QDateTime::currentSecsSinceEpoch() + 3600));
        return CannedResponse::json(200, "[]");
    });
    // Built by hand, as client() has no parameter for the retry delay.
    BackendOptions options;
    options.url = server.url().toString();
    options.anonKey = QStringLiteral("anon-key");
    // Milliseconds until a failed renewal is tried again, kept short so that the test does not
    // wait long.
    options.renewalRetryMs = 50;
    BackendClient app(options);
    await(app.initialize());
    EventLog log;
    log.attach(app.auth());
    await(app.auth()->signInWithPassword(QStringLiteral("ada@example.com"), kAuthPassword));

    // Expiring within the margin, the session is renewed at once; that fails, the session stays,
    // and the renewal comes again.
    ASSERT_TRUE(waitUntil([&] { return log.kinds().contains(AuthChangeEvent::TokenRefreshed); }, 10000))
        << renewals << " renewals";
    // One dropped and one answered. The token of the second lasts an hour, so no third follows
    // during the test.
    EXPECT_EQ(renewals, 2);
    EXPECT_EQ(app.auth()->currentSession()->accessToken, QStringLiteral("t2"));
    // The failure in between must not have been reported as the end of the session.
    EXPECT_FALSE(log.kinds().contains(AuthChangeEvent::SignedOut));
}

TEST_F(HostedAuth, SignOutKeepsTheSessionWhenTheServiceCannotBeReached)
{
    server.setHandler([](const RecordedRequest &request) {
        // Only the sign-out fails; the sign-in before it gets a proper session from the answer
        // below.
        if (request.path == u"/auth/v1/logout")
            return CannedResponse::text(503, "<html>unavailable</html>");
        return CannedResponse::json(200, sessionJson(QStringLiteral("t"), QStringLiteral("r"), 4102444800));
    });
    auto app = client();
    await(app->auth()->signInWithPassword(QStringLiteral("ada@example.com"), kAuthPassword));
    EXPECT_TRUE(fails(app->auth()->signOut()));
    // The service may still hold the session, so the client keeps it and the sign-out can be tried
    // again.
    EXPECT_TRUE(app->auth()->currentSession().has_value());

    // A session the service no longer knows counts as signed out.
    server.setHandler([](const RecordedRequest &) {
        // An error status once more, but this one says that the session does not exist, so there
        // is nothing left to end.
        return CannedResponse::json(403, R"({"code":403,"error_code":"session_not_found","msg":"Session from session_id claim in JWT does not exist"})");
    });
    // Awaited directly: an exception here would fail the test.
    await(app->auth()->signOut());
    EXPECT_FALSE(app->auth()->currentSession().has_value());
}

} // namespace
