// Accounts on the real local backend: the guest-session rule, the repository's
// results, conversion, deletion, the role and the first route after a restart.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "core/services/app_services.h"
#include "shared/data/repositories/auth_repository.h"
#include "features/auth/domain/initial_route.h"
#include "features/auth/domain/startup_route.h"
#include "features/entitlement/entitlement_provider.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "platform/prefs/preference_store.h"
#include "platform/secure_store/secure_store.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::await;

namespace {

using backend_test::kPassword;

/** A profile folder with its preference and secure stores and a client of the test backend. */
class Accounts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        // The file lies in a new temporary folder, so a test starts without a session or a
        // rememberMe value from another one.
        prefs = std::make_unique<PreferenceStore>(dir.filePath(QStringLiteral("preferences.json")));
        secure = std::make_unique<SecureStore>(dir.filePath(QStringLiteral("secure.json")), SecureStore::Backend::File);
        client = backend_test::localClient(prefs.get());
        // The services receive plain pointers while the fixture stays the owner, so TearDown has
        // to clear them.
        appServices().backend = client.get();
        appServices().preferences = prefs.get();
        appServices().secureStore = secure.get();
    }

    void TearDown() override
    {
        // Runs before the fixture's members are destroyed, so the global services never point to a
        // deleted client or store.
        appServices() = AppServices{};
    }

    // Builds a new repository on every call. A sign-in through one is visible through the next
    // because the session belongs to the shared client.
    AuthRepository repo() const { return AuthRepository(client.get()); }

    /** A confirmed account made by the owner, so that it can sign in at once. */
    QString makeAccount(const QString &tag)
    {
        const QString email = backend_test::uniqueEmail(tag);
        const AuthResult result = await(repo().signUp(email, kPassword, QStringLiteral("Ayşe Test")));
        EXPECT_TRUE(result.isSuccess) << result.rawMessage.value_or(QString()).toStdString();
        backend_test::adminExec(QStringLiteral("update auth.users set email_confirmed_at = now() where email = '%1'").arg(email));
        // Ends whatever session the client has at this point, a caller's guest included. A test
        // that needs a guest next to the account must therefore sign the guest in after this call.
        await(client->auth()->signOut());
        return email;
    }

    // The order matters: members are destroyed from last to first, so the client goes before the
    // preference store it was given, and the folder goes after both stores.
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<SecureStore> secure;
    std::unique_ptr<BackendClient> client;
};

} // namespace

TEST_F(Accounts, WrongPasswordIsInvalidCredentialsAndKeepsTheGuest)
{
    const QString email = makeAccount(QStringLiteral("wrongpw"));
    // Comes after makeAccount, which would otherwise have signed this guest out.
    ASSERT_TRUE(await(repo().signInAnonymously()).isSuccess);
    const QString guestId = repo().currentUser()->id;

    const AuthResult result = await(repo().signIn(QStringLiteral("  ") + email + QStringLiteral(" "), QStringLiteral("nope-nope")));
    EXPECT_FALSE(result.isSuccess);
    EXPECT_EQ(result.code, AuthErrorCode::invalidCredentials);
    EXPECT_TRUE(result.rawMessage.has_value());
    EXPECT_EQ(repo().currentUser()->id, guestId) << "a failed sign-in leaves the guest as it was";

    // The account was made without the leading space, so this success shows that blanks around the
    // address do no harm. It also shows that the earlier failure came from the password.
    const AuthResult ok = await(repo().signIn(QStringLiteral(" ") + email, kPassword));
    EXPECT_TRUE(ok.isSuccess);
    EXPECT_FALSE(repo().isGuest());
}

// The four cases run in one chain, and each starts from the session and the rememberMe value that
// the one before it left behind. Moving a case changes what the following ones test.
TEST_F(Accounts, EnsureGuestSessionInItsFourCases)
{
    // No session: a guest is made.
    EXPECT_TRUE(await(ensureGuestSession(repo())));
    ASSERT_TRUE(repo().isGuest());
    const QString guestId = repo().currentUser()->id;

    // A guest stays the same guest.
    EXPECT_TRUE(await(ensureGuestSession(repo())));
    EXPECT_EQ(repo().currentUser()->id, guestId);

    // An account that asked to be remembered stays.
    const QString email = makeAccount(QStringLiteral("ensure"));
    // makeAccount has already signed out the guest of the second case, so this sign-in starts
    // without a session.
    ASSERT_TRUE(await(repo().signIn(email, kPassword)).isSuccess);
    const QString accountId = repo().currentUser()->id;
    await(prefs->setBool(QStringLiteral("rememberMe"), true));
    EXPECT_TRUE(await(ensureGuestSession(repo())));
    EXPECT_EQ(repo().currentUser()->id, accountId);

    // An account not to be remembered is signed out and replaced by a new guest.
    await(prefs->remove(QStringLiteral("rememberMe")));
    // The key was removed, not set to false: an absent rememberMe counts as "do not remember".
    EXPECT_TRUE(await(ensureGuestSession(repo())));
    // Stops the test here if there is no user, since the last check reads through the optional.
    ASSERT_TRUE(repo().currentUser().has_value());
    EXPECT_TRUE(repo().isGuest());
    // A different id proves that a new user was made and the account was not merely relabelled as
    // a guest.
    EXPECT_NE(repo().currentUser()->id, accountId);
}

TEST_F(Accounts, GuestSessionFailsWithoutABackendAndSaysSo)
{
    BackendOptions options;
    // A host that begins with a slash names a Unix socket directory. This one does not exist, so
    // the connection fails locally without waiting for a network.
    options.url = QStringLiteral("postgresql:///nowhere?host=/nonexistent-socket-dir");
    options.anonKey = QStringLiteral("local");
    BackendClient offline(options);
    // Must exist before the call whose message it is to catch.
    testing_support::LogCapture log;
    EXPECT_FALSE(await(ensureGuestSession(AuthRepository(&offline))));
    // The expected text stops after "AuthErrorCode.", so the test asks for a code in the message
    // but accepts any.
    EXPECT_TRUE(log.contains(QStringLiteral("ensureGuestSession BAŞARISIZ: AuthErrorCode.")));
}

TEST_F(Accounts, ConvertedGuestKeepsItsIdAndRows)
{
    // The statements can be repeated on a database that still has the table from an earlier run.
    // The owner column defaults to auth.uid(), so an insert needs to send the body alone, and the
    // policy shows a user just the rows they own.
    backend_test::adminExec(QStringLiteral(R"SQL(
        create table if not exists accounts_test_notes (
          owner uuid primary key references auth.users (id) on delete cascade default auth.uid(), body text);
        alter table accounts_test_notes enable row level security;
        drop policy if exists own_rows on accounts_test_notes;
        create policy own_rows on accounts_test_notes for all to authenticated
          using (owner = auth.uid()) with check (owner = auth.uid());
        grant select, insert, update, delete on accounts_test_notes to authenticated;
    )SQL"));
    ASSERT_TRUE(await(repo().signInAnonymously()).isSuccess);
    const QString guestId = repo().currentUser()->id;
    await(client->from(QStringLiteral("accounts_test_notes")).insert(QJsonObject{{QStringLiteral("body"), QStringLiteral("Hallo")}}).execute());

    const QString email = backend_test::uniqueEmail(QStringLiteral("convert"));
    const AuthResult converted = await(repo().convertWithEmail(email, kPassword, QStringLiteral("Mehmet")));
    ASSERT_TRUE(converted.isSuccess) << converted.rawMessage.value_or(QString()).toStdString();
    EXPECT_EQ(repo().currentUser()->id, guestId);

    // No filter on the owner is needed: row level security applies it. Had the conversion changed
    // the user id, the guest's note would be hidden and the list empty.
    const QJsonArray notes = await(client->from(QStringLiteral("accounts_test_notes")).select().execute());
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].toObject().value(QStringLiteral("owner")).toString(), guestId);
    // The account's own rows appear with the conversion.
    const auto row = await(client->from(QStringLiteral("kullanicilar")).select(QStringLiteral("id, full_name, email")).eq(QStringLiteral("id"), guestId).maybeSingle());
    ASSERT_TRUE(row.has_value());
    // The name passed to the conversion ends up in the new row.
    EXPECT_EQ(row->value(QStringLiteral("full_name")).toString(), QStringLiteral("Mehmet"));
}

TEST_F(Accounts, DeleteAccountRemovesTheUsersRowsAndSignIn)
{
    const QString email = makeAccount(QStringLiteral("delete"));
    ASSERT_TRUE(await(repo().signIn(email, kPassword)).isSuccess);
    const QString id = repo().currentUser()->id;
    // Stored so that the check after the deletion can show that the saved address is gone too.
    await(repo().saveCredentials(email));
    // Proves that the row existed; without this, the zero counts below would also hold for an
    // account that never had one.
    ASSERT_EQ(backend_test::adminValue(QStringLiteral("select count(*) from kullanici_profilleri where id = '%1'").arg(id)), QStringLiteral("1"));

    await(repo().deleteAccount());
    EXPECT_FALSE(client->auth()->currentSession().has_value());
    // The user's session has ended, so the remaining rows are counted through the admin helper.
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select count(*) from kullanicilar where id = '%1'").arg(id)), QStringLiteral("0"));
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select count(*) from kullanici_profilleri where id = '%1'").arg(id)), QStringLiteral("0"));
    EXPECT_FALSE(await(repo().loadSavedEmail()).has_value());
    const AuthResult again = await(repo().signIn(email, kPassword));
    // A deleted account gets the same code as a wrong password.
    EXPECT_EQ(again.code, AuthErrorCode::invalidCredentials);
}

TEST_F(Accounts, DeleteOwnAccountNeedsASession)
{
    // The fixture's client has not signed in, so the call is made without a user.
    EXPECT_THROW(await(client->rpc(QStringLiteral("delete_own_account"))), BackendError);
}

TEST_F(Accounts, RoleIsAdminOnlyForTheExactText)
{
    const QString email = makeAccount(QStringLiteral("role"));
    ASSERT_TRUE(await(repo().signIn(email, kPassword)).isSuccess);
    const QString id = repo().currentUser()->id;
    EntitlementProvider provider;
    struct Case
    {
        const char *stored;
        AppRole expected;
    };
    // The role is changed in the database behind the provider's back, so each round needs a new
    // load to see it.
    for (const Case c : {Case{"admin", AppRole::admin}, Case{"user", AppRole::user}}) {
        backend_test::adminExec(QStringLiteral("update kullanicilar set app_role = '%1' where id = '%2'").arg(QLatin1String(c.stored), id));
        await(provider.load());
        EXPECT_EQ(provider.role(), c.expected) << c.stored;
        EXPECT_FALSE(provider.isLoading());
    }
    // These texts go straight to the conversion and are not stored. "Admin" differs from the
    // accepted text by its capital letter alone, which is enough to make it a plain user.
    for (const char *other : {"Admin", "", "root"})
        EXPECT_EQ(EntitlementRepository::roleFromText(QLatin1String(other)), AppRole::user) << other;

    // Without a row (a guest has none) and without a session: user.
    backend_test::adminExec(QStringLiteral("update kullanicilar set app_role = 'admin' where id = '%1'").arg(id));
    await(provider.load());
    // The provider has to hold admin first. The two checks that follow then show that a load
    // without a row or a session resets the role, not that it was user all along.
    ASSERT_EQ(provider.role(), AppRole::admin);
    await(repo().signInAnonymously());
    await(provider.load());
    EXPECT_EQ(provider.role(), AppRole::user);
    await(client->auth()->signOut());
    await(provider.load());
    EXPECT_EQ(provider.role(), AppRole::user);
}

TEST_F(Accounts, UserCannotRaiseTheirOwnRole)
{
    const QString email = makeAccount(QStringLiteral("raise"));
    ASSERT_TRUE(await(repo().signIn(email, kPassword)).isSuccess);
    const QString id = repo().currentUser()->id;
    // The user updates their own row here, so the refusal concerns the column and not the row: the
    // later change of full_name on the same row goes through.
    EXPECT_THROW(await(client->from(QStringLiteral("kullanicilar"))
                           .update(QJsonObject{{QStringLiteral("app_role"), QStringLiteral("admin")}})
                           .eq(QStringLiteral("id"), id)
                           .execute()),
                 BackendError);
    // Read back with admin rights to confirm that the refused update left the stored role alone.
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select app_role from kullanicilar where id = '%1'").arg(id)), QStringLiteral("user"));
    // The descriptive columns stay the user's own to change.
    await(client->from(QStringLiteral("kullanicilar"))
              .update(QJsonObject{{QStringLiteral("full_name"), QStringLiteral("Neu")}})
              .eq(QStringLiteral("id"), id)
              .execute());
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select full_name from kullanicilar where id = '%1'").arg(id)), QStringLiteral("Neu"));
}

TEST_F(Accounts, FirstRouteAfterARestartFollowsTheRestoredSession)
{
    struct Case
    {
        const char *what;
        bool onboardingSeen;
        int session; // 0 none, 1 guest, 2 account
        bool rememberMe;
        const char *expected;
    };
    // The first case has a guest session and rememberMe set and still expects "/", so unseen
    // onboarding outranks both. The last two differ in rememberMe alone, which decides for an
    // account but not for a guest.
    const Case cases[] = {
        {"onboarding not seen", false, 1, true, "/"},
        {"no session", true, 0, false, "/"},
        {"guest", true, 1, false, "/homepage"},
        {"remembered account", true, 2, true, "/homepage"},
        {"account not remembered", true, 2, false, "/"},
    };
    const QString email = makeAccount(QStringLiteral("restart"));
    for (const Case &c : cases) {
        // A new folder for every case keeps the session and settings of one from reaching the
        // next.
        QTemporaryDir profile;
        const QString prefPath = profile.filePath(QStringLiteral("p.json"));
        {
            // The inner block plays the first run of the program. Its client and store are
            // destroyed at the closing brace, so the second run has nothing but the file to go on.
            PreferenceStore first(prefPath);
            auto firstClient = backend_test::localClient(&first);
            if (c.session == 1) {
                ASSERT_TRUE(await(AuthRepository(firstClient.get()).signInAnonymously()).isSuccess);
            }
            if (c.session == 2) {
                ASSERT_TRUE(await(AuthRepository(firstClient.get()).signIn(email, kPassword)).isSuccess);
            }
            await(first.setBool(QStringLiteral("onboarding_goruldu"), c.onboardingSeen));
            // When false, the key stays absent, as on a profile where it was never set.
            if (c.rememberMe)
                await(first.setBool(QStringLiteral("rememberMe"), true));
            // Brings the settings to the file before the second store reads the same path.
            await(first.flush());
        }
        PreferenceStore restarted(prefPath);
        auto restartedClient = backend_test::localClient(&restarted);
        // Has to come before the route is asked for, since the route depends on the session
        // restored from the preferences.
        await(restartedClient->initialize());
        EXPECT_EQ(initialRouteFor(restarted, *restartedClient), QLatin1String(c.expected)) << c.what;
    }
}
