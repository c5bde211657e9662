// The account screens clicked through in the real root window: the login and sign-up
// screens, the authentication sheet and the guest lock sheet, on the local backend (or
// offline, or on the loopback stand-in of the hosted service for the provider sign-in).

#include "backend_test_support.h"
#include "support/loopback_http_server.h"
#include "ui_harness.h"

#include "core/services/messenger.h"
#include "app/protocol_links.h"
#include "core/services/app_services.h"
#include "features/auth/domain/initial_route.h"
#include "features/auth/presentation/auth_sheet.h"
#include "features/auth/presentation/screens/login_screen.h"
#include "features/auth/presentation/screens/signup_screen.h"
#include "l10n/app_localizations_lookup.h"
#include "platform/backend/auth_client.h"
#include "shared/presentation/widgets/guest_lock_sheet/guest_lock_sheet.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <array>
#include <gtest/gtest.h>

using testing_support::await;
using testing_support::waitUntil;
using namespace ui_test;

namespace {


/** Clicks the field's input and types \a text, as a user would. */
void type(AppRun &run, const QString &field, const QString &text)
{
    // Items are found by object name, and the editable part of a field is named after the field
    // plus "Input": "loginEmail" leads to "loginEmailInput". The ASSERT macros return from this
    // helper alone, which is why it returns void; the calling test carries on after a failure
    // here.
    QQuickItem *input = run.waitForItem(field + QStringLiteral("Input"));
    ASSERT_NE(input, nullptr) << field.toStdString();
    run.click(input);
    // Keys are sent one char at a time, so the text has to fit Latin-1. Any other character would
    // become a question mark and the comparison below would fail.
    for (const char key : text.toLatin1())
        QTest::keyClick(run.window(), key);
    // The whole content of the input is compared, not just the part typed now. A field must
    // therefore be empty beforehand; to change a filled one, tests send single keys or leave it
    // alone.
    ASSERT_TRUE(waitUntil([&] { return input->property("text").toString() == text; })) << field.toStdString();
}

// Waits for a snack bar that is visible and carries exactly this text. Checking both in the same
// poll keeps a message that was shown earlier, or a different one still on screen, from passing.
// The result is false after timeoutMs, so callers wrap it in an assertion.
bool waitForMessage(AppRun &run, const QString &text, int timeoutMs = 10000)
{
    return waitUntil([&] { return run.state().messenger()->isVisible() && run.state().messenger()->text() == text; },
                     timeoutMs);
}

// Builds a repository on the run's own client for each call, so the answer is the session at that
// moment and not one remembered from an earlier step. It is empty when nobody is signed in; tests
// that dereference it rely on a session they have set up or asserted before.
std::optional<AuthUser> sessionUser(AppRun &run)
{
    return AuthRepository(&run.client()).currentUser();
}

/** The lock sheet opened as a feature would, observable as a task with a value. */
QCoro::Task<bool> showGuestLock(PopupHost *host, QString title, QString message)
{
    // The parameters are taken by value because the coroutine may be suspended here long after the
    // caller's temporary strings are gone; the frame keeps its own copies. The host is a plain
    // pointer and has to outlive the sheet.
    co_await GuestLockSheet::show(*host, title, message);
    co_return true;
}

// Waits for the sheet to appear and then searches its children for the controller. Null means that
// the sheet never came up or holds no controller, so callers assert on it first. They get a plain
// QObject and read its state through property().
QObject *sheetController(AppRun &run)
{
    QQuickItem *sheet = run.waitForItem(QStringLiteral("authSheet"));
    return sheet ? sheet->findChild<AuthSheetController *>() : nullptr;
}

/** Puts the success-rule reloads back as they were when the test ends. */
struct ReloadsRestorer
{
    // The member initializer takes the current hooks at construction, so this object has to be
    // created before recordReloads() or setReload() changes them. The array order must match the
    // numeric values of AuthSheetReload, since the destructor converts the index back: saved[1] is
    // put back as AuthSheetReload(1), the profile step.
    std::array<AuthSheet::Reload, 4> saved{AuthSheet::reload(AuthSheetReload::Role), AuthSheet::reload(AuthSheetReload::Profile),
                                          AuthSheet::reload(AuthSheetReload::Statistics),
                                          AuthSheet::reload(AuthSheetReload::Dictionary)};
    // The hooks are static state of AuthSheet shared by the whole test program. Restoring them in
    // a destructor also covers a test that leaves early through a failed ASSERT, so its lambdas
    // with references to dead locals are not left for the next test.
    ~ReloadsRestorer()
    {
        // Covers the four steps saved above; a further reload step needs a larger array, another
        // initializer and a higher bound here.
        for (int i = 0; i < 4; ++i)
            AuthSheet::setReload(AuthSheetReload(i), saved[size_t(i)]);
        // The probe is not saved but simply cleared, so a test that sets one is expected to start
        // from no probe.
        AuthSheet::setGuestProgressProbe({});
    }
};

/** Hooks each reload step in to record its name, the role still loading for real. */
void recordReloads(QStringList &order)
{
    // The present hook is copied before it is replaced, and the new one calls that copy. Looking
    // it up inside the lambda instead would find the lambda itself and recurse without end.
    const AuthSheet::Reload role = AuthSheet::reload(AuthSheetReload::Role);
    AuthSheet::setReload(AuthSheetReload::Role, [&order, role](AppState &app) {
        order << QStringLiteral("role");
        return role(app);
    });
    // These three steps are replaced outright: they note their name and load nothing. The names
    // are what the tests compare, so a complete run leaves role, profile, statistics, dictionary
    // in the list.
    const std::pair<AuthSheetReload, const char *> others[] = {{AuthSheetReload::Profile, "profile"},
                                                               {AuthSheetReload::Statistics, "statistics"},
                                                               {AuthSheetReload::Dictionary, "dictionary"}};
    // The list is captured by reference, so it must stay alive for as long as a reload can run.
    // Tests declare it before the AppRun or tear down with the sheet already closed.
    for (const auto &[step, name] : others)
        AuthSheet::setReload(step, [&order, name = QString::fromLatin1(name)](AppState &) -> QCoro::Task<void> {
            // Nothing is awaited in this body, so the name is noted in one go and the step cannot
            // be left half done.
            order << name;
            co_return;
        });
}

} // namespace

// ---------------------------------------------------------------------------
// Forms without a backend.

TEST(AccountForms, FieldsAreValidatedWithTheirMessages)
{
    // The controllers below are built without an app state, and their messages are expected in
    // Turkish. This catalogue supplies the expected texts, so the test follows a change of
    // wording.
    const auto t = lookupAppLocalizations(u"tr");
    // One row of input with the message expected for each field; an empty message means that the
    // field passes.
    struct Case
    {
        const char *email;
        const char *password;
        QString emailError;
        QString passwordError;
    };
    // The rows fix the limits. Blanks around an address are ignored, while "ada@example" fails for
    // want of a dot in the domain. Five characters are too short for a password and six are
    // enough, even if all six are blanks, because a password is not trimmed.
    const Case cases[] = {
        {"", "", t->emailRequired(), t->passwordRequired()},
        {"  ada@example.com  ", "12345", {}, t->passwordMinLength()},
        {"ada@example", "123456", t->emailInvalid(), {}},
        {"ada@example.com", "      ", {}, {}}, // a password is taken as typed
    };
    for (const Case &c : cases) {
        LoginScreenController login(nullptr, nullptr);
        login.setEmail(QString::fromUtf8(c.email));
        login.setPassword(QString::fromUtf8(c.password));
        // The form is valid exactly when neither field has a message. validate() is called ahead
        // of the two getters, which are then compared with its outcome; row two, for instance,
        // must give false, no address error and the length message.
        EXPECT_EQ(login.validate(), c.emailError.isEmpty() && c.passwordError.isEmpty()) << c.email;
        EXPECT_EQ(login.emailError(), c.emailError) << c.email;
        EXPECT_EQ(login.passwordError(), c.passwordError) << c.password;
    }

    SignupScreenController signup(nullptr, nullptr);
    signup.setEmail(QStringLiteral("ada@example.com"));
    // Both passwords are long enough and differ in the last character, so the mismatch is the one
    // thing left to complain about.
    signup.setPassword(QStringLiteral("geheim1"));
    signup.setConfirmation(QStringLiteral("geheim2"));
    EXPECT_FALSE(signup.validate());
    EXPECT_EQ(signup.confirmationError(), t->passwordNotMatch());
    // An empty confirmation is reported as a missing password and not as a mismatch, although it
    // differs from the password as well.
    signup.setConfirmation(QString());
    EXPECT_FALSE(signup.validate());
    EXPECT_EQ(signup.confirmationError(), t->passwordRequired());
    signup.setConfirmation(QStringLiteral("geheim1"));
    // Consent has not been ticked yet and validate() still passes: it judges the typed fields, and
    // the consent is checked separately when the form is submitted.
    EXPECT_TRUE(signup.validate()) << "an empty full name is fine";

    // Without the consent nothing is sent and the row says why; ticking it clears that.
    await(signup._signup());
    EXPECT_EQ(signup.consentError(), t->consentRequired());
    // The early return for missing consent must not leave the form in its loading state, or the
    // user could not try again.
    EXPECT_FALSE(signup.loading());
    signup.toggleConsent();
    EXPECT_TRUE(signup.consentError().isEmpty());
}

TEST(AccountForms, AFailedResetRequestSaysWhyInTheCataloguesWords)
{
    const auto t = lookupAppLocalizations(u"en");
    // The raw error is sorted by its wording and replaced by a catalogue text behind a fixed
    // English lead-in. A rate limit and a failed host lookup have texts of their own; whatever is
    // not recognised falls through to the general one.
    EXPECT_EQ(AuthFormController::resetPasswordErrorText(*t, QStringLiteral("Email rate limit exceeded")),
              QStringLiteral("Error sending reset link: ") + t->authErrorRateLimited());
    EXPECT_EQ(AuthFormController::resetPasswordErrorText(*t, QStringLiteral("Failed host lookup: example")),
              QStringLiteral("Error sending reset link: ") + t->authErrorNetwork());
    // The backend's own words never reach the screen.
    const QString odd = AuthFormController::resetPasswordErrorText(*t, QStringLiteral("relation secret_table missing"));
    // Compares the full string, so a message that merely appended the table name to the general
    // text would fail as well.
    EXPECT_EQ(odd, QStringLiteral("Error sending reset link: ") + t->authErrorUnknown());
}

TEST(GuestLockSheet, ButtonsFallBackToBuiltInTextsWithoutACatalogue)
{
    // With no app state there is no catalogue to ask, and the labels must still be readable
    // instead of empty.
    GuestLockSheetController bare(nullptr, nullptr);
    EXPECT_EQ(bare.loginText(), QStringLiteral("Log in / Sign up"));
    EXPECT_EQ(bare.cancelText(), QStringLiteral("Cancel"));
}

TEST(GuestLockSheet, LoginClosesItAndOpensTheAuthenticationSheet)
{
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    // Declared after the run and the profile directory, so it is destroyed before both, while the
    // app and its files still exist. The other tests with an AppRun keep the same order.
    const WritesSettled settled;
    // The language is set before the window opens, so the button label can be compared with the
    // English catalogue. The sheet's title is passed in by the caller and is shown as given,
    // whatever the language.
    testing_support::await(run.state().localeProvider()->setLocale(AppLocale{QStringLiteral("en"), {}}));
    run.openOn(QStringLiteral("/"));
    // The coroutine is started and not awaited: awaiting it here would block, since the sheet ends
    // only through the click further down. The handle reports the end through its done flag.
    auto shown = testing_support::start(
        showGuestLock(run.state().popups(), QStringLiteral("Wortlisten"), QStringLiteral("Nur mit Konto")));
    ASSERT_NE(run.waitForItem(QStringLiteral("guestLockSheet")), nullptr);
    EXPECT_EQ(run.item(QStringLiteral("guestLockTitle"))->property("text").toString(), QStringLiteral("Wortlisten"));
    EXPECT_EQ(run.item(QStringLiteral("guestLockLogin"))->property("text").toString(), texts(run).guestLoginCta());
    // Gives the sheet time to come to rest, so that the click lands on the button and not where it
    // was a moment ago. The same short wait precedes the clicks in dialogs below.
    QTest::qWait(300);
    run.click(run.item(QStringLiteral("guestLockLogin")));
    // The waiting caller must be released when the user chooses to log in, not only when they
    // cancel. Without this check a feature could hang behind a sheet that is no longer there.
    ASSERT_TRUE(waitUntil([&] { return shown->done; }));
    ASSERT_NE(run.waitForItem(QStringLiteral("authSheet")), nullptr);
    EXPECT_EQ(run.state().popups()->openCount(), 1) << "the lock sheet is gone, the authentication sheet open";
    EXPECT_EQ(run.item(QStringLiteral("guestLockSheet")), nullptr);
}

// ---------------------------------------------------------------------------
// On the local backend.

TEST(AccountScreens, AGuestStaysOnTheFormsAndAWrongPasswordSaysSo)
{
    REQUIRE_TEST_DATABASE();
    const QString email = makeAccount(QStringLiteral("wrongpw"));
    QTemporaryDir profile;
    AppRun run(profile.path());
    const WritesSettled settled;
    // The guest signs in before the window opens, so the forms find that event already present
    // when they are built. The id is kept to prove later that the session was not replaced.
    const QString guestId = signInAsGuest(run);
    run.openOn(QStringLiteral("/homepage"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));

    // The guest's own sign-in is the latest event; opening the forms must not count it.
    run.state().navigator()->pushNamed(QStringLiteral("/login"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("loginScreen")));
    run.click(run.waitForItem(QStringLiteral("signUpLink")));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("signupScreen")));
    // Checks that something does not happen: a form that took the earlier guest sign-in for its
    // own success would leave for home within this time. Without the wait the check could pass too
    // early.
    QTest::qWait(400);
    EXPECT_EQ(run.currentPage()->objectName(), QStringLiteral("signupScreen"));
    run.click(run.waitForItem(QStringLiteral("alreadyHaveAccountLink")));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("loginScreen")));

    type(run, QStringLiteral("loginEmail"), email);
    type(run, QStringLiteral("loginPassword"), QStringLiteral("falsches-passwort"));
    run.click(run.waitForItem(QStringLiteral("loginButton")));
    ASSERT_TRUE(waitForMessage(run, texts(run).authErrorInvalidCredentials()));
    EXPECT_EQ(run.state().messenger()->kind(), Messenger::Error);
    // The error must not navigate. The user stays on the form, and the input still holds the
    // address, as checked below.
    EXPECT_EQ(run.currentPage()->objectName(), QStringLiteral("loginScreen"));
    ASSERT_TRUE(sessionUser(run).has_value());
    EXPECT_EQ(sessionUser(run)->id, guestId) << "a failed sign-in keeps the guest";
    EXPECT_TRUE(sessionUser(run)->isAnonymous);
    // The key must be absent altogether: the choice is not stored by a sign-in that failed.
    EXPECT_FALSE(run.prefs().contains(QStringLiteral("rememberMe")));
    EXPECT_EQ(run.item(QStringLiteral("loginEmailInput"))->property("text").toString(), email) << "what was typed stays";
}

TEST(AccountScreens, AnUnconfirmedAddressOpensTheDialogAndTheMailsAreRecorded)
{
    REQUIRE_TEST_DATABASE();
    const QString email = makeAccount(QStringLiteral("unconfirmed"));
    // makeAccount() yields an account that can sign in, so the confirmation is taken back directly
    // in the database. The password stays right, which makes the unconfirmed address the only
    // reason for the refusal.
    backend_test::adminExec(QStringLiteral("update auth.users set email_confirmed_at = null where email = '%1'").arg(email));
    // Counts the recorded mails of one kind for this address. The count comes back as text, hence
    // the comparisons with "1" and "0". Since the address belongs to this test, mails of other
    // tests do not enter.
    const auto mails = [&](const char *kind) {
        return backend_test::adminValue(QStringLiteral("select count(*) from auth.mail_outbox where email = '%1' and kind = '%2'")
                                            .arg(email, QLatin1String(kind)));
    };
    QTemporaryDir profile;
    AppRun run(profile.path());
    const WritesSettled settled;
    run.openOn(QStringLiteral("/login"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("loginScreen")));

    // The address is typed with blanks around it: it passes and is used trimmed.
    type(run, QStringLiteral("loginEmail"), QStringLiteral("  ") + email + QStringLiteral(" "));
    type(run, QStringLiteral("loginPassword"), kPassword);
    run.click(run.waitForItem(QStringLiteral("loginButton")));
    ASSERT_NE(run.waitForItem(QStringLiteral("emailNotConfirmedDialog"), 10000), nullptr);
    // The message is built with the plain address, so it matches only if the typed blanks were
    // removed before the address was used.
    EXPECT_EQ(run.item(QStringLiteral("authDialogMessage"))->property("text").toString(),
              texts(run).authErrorEmailNotConfirmedBody(email));
    EXPECT_FALSE(run.state().messenger()->isVisible()) << "the dialog, not a snack bar";
    QTest::qWait(300);
    run.click(run.item(QStringLiteral("authDialogConfirm")));
    ASSERT_TRUE(waitForMessage(run, texts(run).authErrorResent()));
    // Exactly one mail: the resend button asked for it once, and the refused sign-in did not send
    // one by itself.
    EXPECT_EQ(mails("signup"), QStringLiteral("1"));

    // Forgot password: nothing happens while the input is empty, then the mail is asked for.
    run.click(run.waitForItem(QStringLiteral("forgotPassword")));
    ASSERT_NE(run.waitForItem(QStringLiteral("forgotPasswordDialog")), nullptr);
    QTest::qWait(300);
    // The first press comes with the input empty. It must show the message, keep the dialog and
    // send nothing; the recovery count of 0 below proves the last point.
    run.click(run.item(QStringLiteral("forgotPasswordSend")));
    QTest::qWait(300);
    EXPECT_NE(run.item(QStringLiteral("forgotPasswordDialog")), nullptr) << "an empty input keeps the dialog open";
    EXPECT_EQ(run.item(QStringLiteral("forgotPasswordEmailError"))->property("text").toString(), texts(run).emailRequired());
    EXPECT_EQ(mails("recovery"), QStringLiteral("0"));
    type(run, QStringLiteral("forgotPasswordEmail"), email);
    run.click(run.item(QStringLiteral("forgotPasswordSend")));
    ASSERT_TRUE(waitForMessage(run, texts(run).resetPasswordEmailSent()));
    // The message may show up while the dialog is still closing, so its disappearance is polled
    // for instead of read once.
    EXPECT_TRUE(waitUntil([&] { return run.item(QStringLiteral("forgotPasswordDialog")) == nullptr; }));
    EXPECT_EQ(mails("recovery"), QStringLiteral("1"));
    // Neither the refused sign-in nor the two mails may leave a session behind.
    EXPECT_FALSE(sessionUser(run).has_value());
}

TEST(AccountScreens, RememberMeSurvivesARestartAndUntickingForgetsTheAddress)
{
    REQUIRE_TEST_DATABASE();
    const QString email = makeAccount(QStringLiteral("remember"));
    QTemporaryDir profile;
    {
        // The block ends the first app before the second one starts on the same profile directory.
        // That is how a restart is played out: what the second run knows must have come from disk.
        AppRun run(profile.path());
        const WritesSettled settled;
        // Tests that look at the route of a later start set this flag first, so that the route
        // depends on the account alone.
        await(run.prefs().setBool(QStringLiteral("onboarding_goruldu"), true));
        // Plants an address and a password under the old plain keys by hand, before the login
        // screen opens, to see both removed by it.
        await(run.prefs().setString(QStringLiteral("email"), email));
        await(run.prefs().setString(QStringLiteral("password"), kPassword));
        run.openOn(QStringLiteral("/login"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("loginScreen")));
        EXPECT_TRUE(waitUntil([&] {
            return !run.prefs().contains(QStringLiteral("email")) && !run.prefs().contains(QStringLiteral("password"));
        })) << "the legacy keys go when the login screen opens";

        type(run, QStringLiteral("loginEmail"), email);
        type(run, QStringLiteral("loginPassword"), kPassword);
        // The box starts unticked on a fresh profile, so one click ticks it; the stored value
        // below confirms this.
        run.click(run.waitForItem(QStringLiteral("rememberMe")));
        run.click(run.waitForItem(QStringLiteral("loginButton")));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage"), 15000));
        // Home replaces the whole stack. If the login screen were still beneath it, going back
        // would lead a signed-in user to the form.
        EXPECT_FALSE(run.state().navigator()->canPop());
        // Home can appear before the preference is written, so the value is polled for.
        ASSERT_TRUE(waitUntil([&] { return run.prefs().getBool(QStringLiteral("rememberMe")) == true; }));
        EXPECT_TRUE(waitUntil([&] { return await(AuthRepository::instance().loadSavedEmail()) == std::optional<QString>(email); }));
        // Forces the preferences out before the run is destroyed; the next block reads them from
        // the same directory.
        await(run.prefs().flush());
    }
    {
        AppRun run(profile.path());
        const WritesSettled settled;
        // Uses open() and not openOn(), so the app picks its own first route and that choice can
        // be checked.
        run.open();
        EXPECT_EQ(run.initialRoute(), QStringLiteral("/homepage")) << "the remembered account opens home";
        ASSERT_TRUE(sessionUser(run).has_value());
        EXPECT_EQ(sessionUser(run)->email, email);

        // The login form is opened over the still valid session. This shows the filled-in address
        // and ticked box, and lets the same account sign in again with the box cleared.
        run.state().navigator()->pushNamed(QStringLiteral("/login"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("loginScreen")));
        QQuickItem *input = run.waitForItem(QStringLiteral("loginEmailInput"));
        ASSERT_TRUE(waitUntil([&] { return input->property("text").toString() == email; })) << "the address is filled in";
        QQuickItem *remember = run.item(QStringLiteral("rememberMe"));
        EXPECT_TRUE(remember->property("ticked").toBool());

        // The box came up ticked from the stored choice, so this click clears it.
        run.click(remember);
        EXPECT_FALSE(remember->property("ticked").toBool());
        // Only the password is typed. The address is already there, and type() expects an empty
        // input.
        type(run, QStringLiteral("loginPassword"), kPassword);
        run.click(run.waitForItem(QStringLiteral("loginButton")));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage"), 15000));
        ASSERT_TRUE(waitUntil([&] { return run.prefs().getBool(QStringLiteral("rememberMe")) == false; }));
        // The saved address is removed as well as the choice switched off; otherwise the form
        // would still name the account at the next start.
        EXPECT_TRUE(waitUntil([&] { return !await(AuthRepository::instance().loadSavedEmail()).has_value(); }));
    }
}

TEST(AccountScreens, AnAccountKeptWithoutRememberMeIsOfferedOnTheWelcomeScreen)
{
    REQUIRE_TEST_DATABASE();
    const QString email = makeAccount(QStringLiteral("welcome-kept"));
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        const WritesSettled settled;
        await(run.prefs().setBool(QStringLiteral("onboarding_goruldu"), true));
        // Signs in through the repository and not through the login screen, so a session is kept
        // while no remember-me choice is made. This is the state that the next start has to
        // handle.
        ASSERT_TRUE(await(AuthRepository(&run.client()).signIn(email, kPassword)).isSuccess);
        await(run.prefs().flush());
    }
    {
        // The next start lands on the welcome screen: Continue would go on as a guest, so the
        // account is named and its sign-in offered; it opens the login with the address.
        AppRun run(profile.path());
        const WritesSettled settled;
        run.open();
        ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
        QQuickItem *offer = run.waitForItem(QStringLiteral("welcomeAccountText"));
        ASSERT_NE(offer, nullptr);
        // The offer names the address of the kept session, so the user can tell which account they
        // would return to.
        EXPECT_EQ(offer->property("text").toString(), texts(run).welcomeAccountKept(email));
        run.click(run.waitForItem(QStringLiteral("welcomeAccountLogin")));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("loginScreen")));
        QQuickItem *input = run.waitForItem(QStringLiteral("loginEmailInput"));
        ASSERT_TRUE(waitUntil([&] { return input->property("text").toString() == email; }));
        type(run, QStringLiteral("loginPassword"), kPassword);
        run.click(run.waitForItem(QStringLiteral("loginButton")));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage"), 15000));
        EXPECT_EQ(sessionUser(run)->email, email) << "the same account, not a guest";
    }
    {
        // A guest's start offers nothing of the kind.
        QTemporaryDir guestProfile;
        AppRun run(guestProfile.path());
        signInAsGuest(run);
        run.openOn(QStringLiteral("/"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
        // The offer could appear with a delay, so the test waits a little before it concludes that
        // it stays hidden.
        QTest::qWait(200);
        QQuickItem *offer = run.item(QStringLiteral("welcomeAccount"));
        // The item exists in both cases and is merely invisible for a guest. Asserting that it was
        // found keeps a renamed item from passing as a hidden one.
        ASSERT_NE(offer, nullptr);
        EXPECT_FALSE(offer->isVisible());
    }
}

TEST(AccountScreens, ANewAccountFromTheSignUpScreenIsKeptAtTheNextStart)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    const WritesSettled settled;
    await(run.prefs().setBool(QStringLiteral("onboarding_goruldu"), true));
    // Starts from a guest so that the screen can be told apart from the sheet: signing up here
    // creates a new user, whereas the sheet turns the guest into the account.
    const QString guestId = signInAsGuest(run);
    run.openOn(QStringLiteral("/homepage"));
    run.state().navigator()->pushNamed(QStringLiteral("/signup"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("signupScreen")));

    const QString email = backend_test::uniqueEmail(QStringLiteral("screensignup"));
    type(run, QStringLiteral("signupEmail"), email);
    type(run, QStringLiteral("signupPassword"), kPassword);
    // One extra character causes the mismatch. Consent is ticked before the button is pressed, so
    // the confirmation is the only thing that holds the form back.
    type(run, QStringLiteral("signupConfirmation"), kPassword + QStringLiteral("x"));
    run.click(run.waitForItem(QStringLiteral("consentRow")));
    run.click(run.waitForItem(QStringLiteral("signupButton")));
    QQuickItem *mismatch = run.waitForItem(QStringLiteral("signupConfirmationError"));
    ASSERT_NE(mismatch, nullptr);
    EXPECT_EQ(mismatch->property("text").toString(), texts(run).passwordNotMatch());
    run.click(run.waitForItem(QStringLiteral("signupConfirmationInput")));
    // The click puts the cursor wherever it hits the text. End moves it behind the last character,
    // so that Backspace removes the extra "x" and nothing else.
    QTest::keyClick(run.window(), Qt::Key_End);
    QTest::keyClick(run.window(), Qt::Key_Backspace);
    run.click(run.waitForItem(QStringLiteral("signupButton")));

    // The local backend asks for no confirmation: the new account is signed in at once.
    ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage"), 15000));
    EXPECT_FALSE(run.state().navigator()->canPop());
    ASSERT_TRUE(sessionUser(run).has_value());
    EXPECT_EQ(sessionUser(run)->email, email);
    EXPECT_NE(sessionUser(run)->id, guestId) << "a new user; the guest's data stays with the guest";
    // The query gives 'absent' if the key is missing from the user's data. An empty result
    // therefore shows that the key was sent with an empty value; a Qt null string compares equal
    // to an empty one.
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select coalesce(raw_user_meta_data->>'full_name', 'absent') from auth.users where email = '%1'").arg(email)),
              QString()) << "an empty full name is sent as such";
    ASSERT_TRUE(waitUntil([&] { return run.prefs().getBool(QStringLiteral("rememberMe")) == true; }));
    // Asks the route function directly with the present preferences and session, which saves a
    // real restart.
    EXPECT_EQ(initialRouteFor(run.prefs(), run.client()), QStringLiteral("/homepage"));
}

TEST(AccountScreens, SignUpInTheSheetKeepsTheGuestsIdAndRowsAndReloadsInOrder)
{
    REQUIRE_TEST_DATABASE();
    // The table stands for any data a guest owns. The owner defaults to the caller's id and the
    // policy shows each user their own row only, so the row stays readable after the sign-up only
    // if the id is unchanged. The statements can be repeated on a database that already has the
    // table.
    backend_test::adminExec(QStringLiteral(R"SQL(
        create table if not exists authscreens_test_notes (
          owner uuid primary key references auth.users (id) on delete cascade default auth.uid(), body text);
        alter table authscreens_test_notes enable row level security;
        drop policy if exists own_rows on authscreens_test_notes;
        create policy own_rows on authscreens_test_notes for all to authenticated
          using (owner = auth.uid()) with check (owner = auth.uid());
        grant select, insert, update, delete on authscreens_test_notes to authenticated;
    )SQL"));
    // Comes before recordReloads() so that it saves the real hooks, and before the run so that it
    // restores them after the app is gone.
    ReloadsRestorer restore;
    QStringList order;
    recordReloads(order);

    QTemporaryDir profile;
    AppRun run(profile.path());
    const WritesSettled settled;
    await(run.prefs().setBool(QStringLiteral("onboarding_goruldu"), true));
    const QString guestId = signInAsGuest(run);
    // Only the body is sent; the database fills in the owner from the guest's session.
    await(run.client().from(QStringLiteral("authscreens_test_notes")).insert(QJsonObject{{QStringLiteral("body"), QStringLiteral("Hallo")}}).execute());
    run.openOn(QStringLiteral("/homepage"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));

    run.state().popups()->open(AuthSheet::component());
    QObject *sheet = sheetController(run);
    ASSERT_NE(sheet, nullptr);
    QTest::qWait(300);
    EXPECT_TRUE(order.isEmpty()) << "the guest's own sign-in is no success";
    run.click(run.waitForItem(QStringLiteral("signupTab")));
    // Tab 0 is the login form and tab 1 the sign-up form. The property is polled because the click
    // takes effect through the event loop.
    ASSERT_TRUE(waitUntil([&] { return sheet->property("currentTab").toInt() == 1; }));
    QTest::qWait(400); // the page has slid in

    const QString email = backend_test::uniqueEmail(QStringLiteral("sheetsignup"));
    type(run, QStringLiteral("signupFullName"), QStringLiteral("Mehmet"));
    type(run, QStringLiteral("signupEmail"), email);
    type(run, QStringLiteral("signupPassword"), kPassword);
    type(run, QStringLiteral("signupConfirmation"), kPassword);

    // Without the consent: its message, and nothing sent.
    run.click(run.waitForItem(QStringLiteral("signupButton")));
    ASSERT_NE(run.waitForItem(QStringLiteral("consentError")), nullptr);
    EXPECT_EQ(run.item(QStringLiteral("consentError"))->property("text").toString(), texts(run).consentRequired());
    // Still anonymous, so the press without consent did not convert the guest.
    EXPECT_TRUE(sessionUser(run)->isAnonymous);
    run.click(run.waitForItem(QStringLiteral("consentRow")));
    EXPECT_TRUE(waitUntil([&] { return !run.item(QStringLiteral("consentError"))->isVisible(); }));

    run.click(run.waitForItem(QStringLiteral("signupButton")));
    // Waits longer than usual because the sign-up request and the four reload steps all come
    // before the sheet closes.
    ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 0; }, 15000)) << "the sheet closes";
    EXPECT_EQ(order, (QStringList{QStringLiteral("role"), QStringLiteral("profile"), QStringLiteral("statistics"),
                                  QStringLiteral("dictionary")}))
        << "every reload ran, in order, before the sheet closed";
    // The converted guest is signed in with an address the local backend confirmed at once:
    // there is nothing left to confirm.
    EXPECT_TRUE(waitForMessage(run, texts(run).signupSuccessSignedIn()));
    // This message is meant to stay for five seconds, and the duration is checked on the messenger
    // instead of by waiting.
    EXPECT_EQ(run.state().messenger()->durationMs(), 5000);

    ASSERT_TRUE(sessionUser(run).has_value());
    // The same id with isAnonymous now false: the guest was converted in place. This is what keeps
    // the rows that refer to the id.
    EXPECT_EQ(sessionUser(run)->id, guestId);
    EXPECT_FALSE(sessionUser(run)->isAnonymous);
    EXPECT_EQ(sessionUser(run)->email, email);
    // No filter is given, since the row policy does the filtering. One row means that the
    // converted user still sees the note written as a guest.
    const QJsonArray notes = await(run.client().from(QStringLiteral("authscreens_test_notes")).select().execute());
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].toObject().value(QStringLiteral("owner")).toString(), guestId);
    // Reads the name from the app's own user table and not from the session, which shows that it
    // was stored for the converted id.
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select full_name from kullanicilar where id = '%1'").arg(guestId)),
              QStringLiteral("Mehmet"));
    // The new account is kept at the next start instead of being replaced by a guest.
    EXPECT_TRUE(waitUntil([&] { return run.prefs().getBool(QStringLiteral("rememberMe")) == true; }));
    EXPECT_EQ(initialRouteFor(run.prefs(), run.client()), QStringLiteral("/homepage"));
}

TEST(AccountScreens, AnAddressThatHasAnAccountSwitchesTheSheetToLogin)
{
    REQUIRE_TEST_DATABASE();
    const QString email = makeAccount(QStringLiteral("taken"));
    QTemporaryDir profile;
    AppRun run(profile.path());
    const WritesSettled settled;
    const QString guestId = signInAsGuest(run);
    run.openOn(QStringLiteral("/homepage"));
    run.state().popups()->open(AuthSheet::component());
    QObject *sheet = sheetController(run);
    ASSERT_NE(sheet, nullptr);
    run.click(run.waitForItem(QStringLiteral("signupTab")));
    ASSERT_TRUE(waitUntil([&] { return sheet->property("currentTab").toInt() == 1; }));
    QTest::qWait(400);

    // The blank at the end is typed on purpose. The login field is compared with the plain address
    // below, so the address must be trimmed before it is handed over.
    type(run, QStringLiteral("signupEmail"), email + QStringLiteral(" "));
    type(run, QStringLiteral("signupPassword"), kPassword);
    type(run, QStringLiteral("signupConfirmation"), kPassword);
    run.click(run.waitForItem(QStringLiteral("consentRow")));
    run.click(run.waitForItem(QStringLiteral("signupButton")));
    ASSERT_TRUE(waitForMessage(run, texts(run).authErrorUserAlreadyExists()));
    // The refusal moves the user to the login tab with the address filled in, so that only the
    // password remains to be typed. The sheet stays open, and the guest's session is untouched.
    ASSERT_TRUE(waitUntil([&] { return sheet->property("currentTab").toInt() == 0; }));
    EXPECT_EQ(run.item(QStringLiteral("loginEmailInput"))->property("text").toString(), email);
    EXPECT_EQ(run.state().popups()->openCount(), 1);
    EXPECT_EQ(sessionUser(run)->id, guestId);
    EXPECT_TRUE(sessionUser(run)->isAnonymous);
}

TEST(AccountScreens, AGuestWithProgressIsWarnedBeforeLoggingInToAnotherAccount)
{
    REQUIRE_TEST_DATABASE();
    const QString email = makeAccount(QStringLiteral("warned"));
    ReloadsRestorer restore;
    QStringList order;
    recordReloads(order);
    // Stands in for the guest's real progress. The 7 comes back in the warning text below, which
    // ties the dialog to what the probe reports. The restorer created above clears the probe
    // again.
    AuthSheet::setGuestProgressProbe([](AppState &) { return std::optional<GuestProgress>(GuestProgress{true, 7, 0}); });

    QTemporaryDir profile;
    AppRun run(profile.path());
    const WritesSettled settled;
    const QString guestId = signInAsGuest(run);
    run.openOn(QStringLiteral("/homepage"));
    run.state().popups()->open(AuthSheet::component());
    ASSERT_NE(sheetController(run), nullptr);
    type(run, QStringLiteral("loginEmail"), email);
    type(run, QStringLiteral("loginPassword"), kPassword);

    // "No" keeps the guest; nothing is sent.
    run.click(run.waitForItem(QStringLiteral("loginButton")));
    ASSERT_NE(run.waitForItem(QStringLiteral("guestWarningDialog")), nullptr);
    EXPECT_EQ(run.item(QStringLiteral("authDialogMessage"))->property("text").toString(), texts(run).guestLoginWarningBody(7));
    QTest::qWait(300);
    run.click(run.item(QStringLiteral("authDialogCancel")));
    // The dialog lies over the sheet, so two popups were open; one left means that the dialog went
    // and the sheet stayed.
    ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 1; }));
    // Leaves time for a sign-in that should not have been started; if one had gone out, the id
    // below would no longer be the guest's.
    QTest::qWait(300);
    EXPECT_EQ(sessionUser(run)->id, guestId);
    EXPECT_NE(run.item(QStringLiteral("authSheet")), nullptr);

    // "Login" goes on: another account, the reloads, and the sheet closes.
    run.click(run.waitForItem(QStringLiteral("loginButton")));
    // The warning comes again on the second attempt: answering "No" is not remembered as a
    // decision.
    ASSERT_NE(run.waitForItem(QStringLiteral("guestWarningDialog")), nullptr);
    QTest::qWait(300);
    run.click(run.item(QStringLiteral("authDialogConfirm")));
    ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 0; }, 15000));
    // All four steps must run for a login too, since the data on screen belonged to the guest
    // until now.
    EXPECT_EQ(order.size(), 4);
    EXPECT_EQ(sessionUser(run)->email, email);
    // Unlike a sign-up in the sheet, a login switches to another user with another id. This is the
    // reason for the warning.
    EXPECT_NE(sessionUser(run)->id, guestId);
    EXPECT_EQ(run.currentPage()->objectName(), QStringLiteral("homepage")) << "the sheet keeps the place";
}

TEST(AccountScreens, ClosingTheSheetDuringTheReloadsStopsTheRest)
{
    REQUIRE_TEST_DATABASE();
    const QString email = makeAccount(QStringLiteral("closed"));
    ReloadsRestorer restore;
    QStringList order;
    recordReloads(order);
    QTemporaryDir profile;
    AppRun run(profile.path());
    const WritesSettled settled;
    // The user closes the sheet while the profile reloads.
    AuthSheet::setReload(AuthSheetReload::Profile, [&order, &run](AppState &) -> QCoro::Task<void> {
        order << QStringLiteral("profile");
        run.state().popups()->openRequests().constFirst()->close();
        co_return;
    });
    signInAsGuest(run);
    run.openOn(QStringLiteral("/homepage"));
    run.state().popups()->open(AuthSheet::component());
    ASSERT_NE(sheetController(run), nullptr);
    type(run, QStringLiteral("loginEmail"), email);
    type(run, QStringLiteral("loginPassword"), kPassword);
    run.click(run.waitForItem(QStringLiteral("loginButton")));
    ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 0; }, 15000));
    // The sheet is already gone when the count reaches 0. The wait gives a sequence that wrongly
    // went on the time to add "statistics" to the list.
    QTest::qWait(300);
    EXPECT_EQ(order, (QStringList{QStringLiteral("role"), QStringLiteral("profile")}));
    // Closing the sheet stops the reloads but does not undo the sign-in that came before them.
    EXPECT_EQ(sessionUser(run)->email, email);
}

TEST(AccountScreens, AMemberSeesOnlyThatTheyHaveAnAccount)
{
    REQUIRE_TEST_DATABASE();
    const QString email = makeAccount(QStringLiteral("member"));
    QTemporaryDir profile;
    AppRun run(profile.path());
    const WritesSettled settled;
    // The member is signed in before the sheet is opened, so the sheet meets an existing sign-in
    // instead of causing one.
    ASSERT_TRUE(await(AuthRepository(&run.client()).signIn(email, kPassword)).isSuccess);
    ReloadsRestorer restore;
    QStringList order;
    recordReloads(order);
    run.openOn(QStringLiteral("/homepage"));
    run.state().popups()->open(AuthSheet::component());
    QObject *sheet = sheetController(run);
    ASSERT_NE(sheet, nullptr);
    // These states are read without any wait in between, because the sheet closes by itself
    // shortly after it has opened.
    EXPECT_TRUE(sheet->property("signedInMember").toBool());
    EXPECT_EQ(run.item(QStringLiteral("authSheetMemberText"))->property("text").toString(), texts(run).alreadyHaveAccount());
    EXPECT_FALSE(run.item(QStringLiteral("authSheetTabs"))->isVisible());
    // The latest event is that sign-in: the success rule runs at once and closes the sheet.
    ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 0; }, 10000));
    EXPECT_EQ(order.size(), 4);
}

// ---------------------------------------------------------------------------
// Provider sign-in against the loopback stand-in of the hosted service.

TEST(AccountScreens, ProviderSignInOpensThePkceAddressAndOnlyItsOwnCallbackSignsIn)
{
    testing_support::LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    const WritesSettled settled;
    BackendOptions options;
    options.url = server.url().toString();
    options.anonKey = QStringLiteral("anon-key");
    options.preferences = &run.prefs();
    auto hosted = std::make_unique<BackendClient>(options);
    await(hosted->initialize());
    QList<QUrl> opened;
    // Must happen before the login screen opens, so that its button works with the hosted client.
    // The services get a plain pointer; the test keeps the ownership.
    appServices().backend = hosted.get();
    // Records the address instead of opening a browser, and returns true to report success to the
    // caller.
    appServices().openUrl = [&opened](const QUrl &url) {
        opened << url;
        return true;
    };

    run.openOn(QStringLiteral("/login"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("loginScreen")));
    run.click(run.waitForItem(QStringLiteral("socialButton_google")));
    ASSERT_TRUE(waitUntil([&] { return opened.size() == 1; }));
    const QUrl address = opened.constFirst();
    EXPECT_EQ(address.host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(address.path(), QStringLiteral("/auth/v1/authorize"));
    const QUrlQuery query(address);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("provider")), QStringLiteral("google"));
    // The redirect address is percent-encoded inside the query, so it is decoded fully before it
    // is compared.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("redirect_to"), QUrl::FullyDecoded),
              authCallbackScheme() + QStringLiteral("://login-callback/"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("s256"));
    const QByteArray challenge = query.queryItemValue(QStringLiteral("code_challenge")).toLatin1();
    // A SHA-256 hash has 32 bytes, or 256 bits. Base64 holds 6 bits in a character, which makes 43
    // characters without padding; anything shorter cannot be a full hash.
    EXPECT_GE(challenge.size(), 43);
    EXPECT_EQ(run.prefs().getBool(QStringLiteral("rememberMe")), true) << "written before the browser opens";
    // The form must become usable again while the browser is open, since the user may never come
    // back from it.
    EXPECT_TRUE(waitUntil([&] { return run.item(QStringLiteral("loginButton"))->isEnabled(); })) << "loading ends";
    // Building the address takes no request. This also gives the later counts a clean start at
    // zero.
    EXPECT_TRUE(server.requests().isEmpty());

    // The service hands out a session only for the code redeemed with the flow's own secret.
    server.setHandler([challenge](const testing_support::RecordedRequest &request) -> testing_support::CannedResponse {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QByteArray verifier = body.value(QStringLiteral("code_verifier")).toString().toLatin1();
        // The PKCE check as the service does it: the verifier is hashed with SHA-256, written as
        // base64url without padding and compared with the challenge from the opened address. Only
        // the client that began the flow can know a verifier that fits.
        const QByteArray hashed = QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                                      .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        // Grant type, code and verifier must all be right. A wrong one gets a 400, so the session
        // further down proves that the client sent the complete set.
        if (request.query.queryItemValue(QStringLiteral("grant_type")) != QLatin1String("pkce") || body.value(QStringLiteral("auth_code")).toString() != QLatin1String("the-code")
            || hashed != challenge)
            return testing_support::CannedResponse::json(400, R"({"error_code":"bad_code_verifier","msg":"invalid flow state"})");
        return testing_support::CannedResponse::json(200, R"({"access_token":"provider-token","token_type":"bearer","expires_in":3600,
            "expires_at":4102444800,"refresh_token":"r","user":{"id":"6a0f6a3c-0000-4000-8000-00000000abcd",
            "aud":"authenticated","role":"authenticated","email":"ada@example.com","is_anonymous":false,
            "user_metadata":{},"app_metadata":{}}})");
    });

    // Forged links: one that carries tokens itself, one that leads elsewhere.
    const QString scheme = authCallbackScheme();
    // Tokens in the fragment would sign in whoever made the link. The callback must carry a code,
    // so this link may neither set a session nor cause a request.
    await(quillavar::_handleProtocolArgs({scheme + QStringLiteral("://login-callback/#access_token=evil&refresh_token=evil&expires_in=3600")},
                                         hosted.get()));
    await(quillavar::_handleProtocolArgs({scheme + QStringLiteral("://elsewhere/?code=the-code")}, hosted.get()));
    QTest::qWait(200);
    EXPECT_FALSE(hosted->auth()->currentSession().has_value());
    EXPECT_TRUE(server.requests().isEmpty()) << "refused without asking the service";
    // The refused links must not use up the flow either; the genuine callback below still needs
    // it.
    EXPECT_EQ(run.currentPage()->objectName(), QStringLiteral("loginScreen"));

    // The callback of this flow signs in, and the screen leaves for home.
    await(quillavar::_handleProtocolArgs({scheme + QStringLiteral("://login-callback/?code=the-code")}, hosted.get()));
    // The session is there as soon as the handler has been awaited, so it is not polled for; the
    // change of page takes longer and is.
    ASSERT_TRUE(hosted->auth()->currentSession().has_value());
    EXPECT_EQ(hosted->auth()->currentUser()->email, QStringLiteral("ada@example.com"));
    EXPECT_TRUE(run.waitForPage(QStringLiteral("homepage")));
    // One request in all, the redemption of the code.
    EXPECT_EQ(server.requests().size(), 1);

    // The flow is used up: the same link does nothing a second time.
    await(quillavar::_handleProtocolArgs({scheme + QStringLiteral("://login-callback/?code=the-code")}, hosted.get()));
    EXPECT_EQ(server.requests().size(), 1);
}

TEST(AccountScreens, AProviderThatCannotStartSaysSoAndKeepsRememberMe)
{
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    const WritesSettled settled;
    // Set up before the click so that the line logged by the failure is caught.
    testing_support::LogCapture log;
    run.openOn(QStringLiteral("/signup"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("signupScreen")));
    // The offline client cannot make a provider address.
    run.click(run.waitForItem(QStringLiteral("socialButton_apple")));
    ASSERT_TRUE(waitForMessage(run, texts(run).socialSignInFailed()));
    EXPECT_TRUE(log.contains(QStringLiteral("sosyal giris hatasi: ")));
    // The choice is written before the provider is tried, and a failed start does not take it
    // back.
    EXPECT_EQ(run.prefs().getBool(QStringLiteral("rememberMe")), true);
    // An enabled button shows that the form has left its loading state after the error.
    EXPECT_TRUE(run.item(QStringLiteral("signupButton"))->isEnabled());
}

// ---------------------------------------------------------------------------

TEST(AccountScreens, Screenshots)
{
    // One picture of a screen; themeMode is converted to ThemeProvider::ThemeMode, and the value 2
    // gives the file the "_dark" ending.
    struct Shot
    {
        const char *route;
        const char *language;
        int themeMode;
    };
    for (const Shot &shot : {Shot{"/login", "tr", 1}, Shot{"/login", "ar", 1}, Shot{"/signup", "tr", 1},
                             Shot{"/signup", "ar", 1}, Shot{"/login", "tr", 2}}) {
        // A new profile for each shot, so that language and theme of the one before do not carry
        // over.
        QTemporaryDir profile;
        AppRun run(profile.path(), /*offline=*/true);
        const WritesSettled settled;
        // Language and theme are both in place before the screen opens, so the picture does not
        // catch a change halfway.
        await(run.state().localeProvider()->setLocale(AppLocale{QLatin1String(shot.language), {}}));
        await(run.state().themeProvider()->setThemeMode(ThemeProvider::ThemeMode(shot.themeMode)));
        run.openOn(QLatin1String(shot.route));
        ASSERT_TRUE(waitUntil([&] { return run.currentPage() != nullptr; }));
        QTest::qWait(600);
        // Drops the slash of the route and joins the parts: "/login", "tr" and 1 give
        // "login_tr_light". Theme and language are in the name because the same route is taken
        // several times.
        const QString name = QLatin1String(shot.route).mid(1) + QLatin1Char('_') + QLatin1String(shot.language)
            + (shot.themeMode == 2 ? QStringLiteral("_dark") : QStringLiteral("_light"));
        EXPECT_TRUE(run.screenshot(shotPath(name))) << name.toStdString();
        // The extra pictures are taken for the light login shots, Turkish and Arabic; their names
        // carry no theme, so a dark round would overwrite them.
        if (QLatin1String(shot.route) == QLatin1String("/login") && shot.themeMode == 1) {
            // The form after an empty submission, and the forgot-password dialog.
            run.click(run.waitForItem(QStringLiteral("loginButton")));
            QTest::qWait(300);
            EXPECT_TRUE(run.screenshot(shotPath(QStringLiteral("login_errors_") + QLatin1String(shot.language))));
            run.click(run.waitForItem(QStringLiteral("forgotPassword")));
            QTest::qWait(500);
            EXPECT_TRUE(run.screenshot(shotPath(QStringLiteral("forgot_") + QLatin1String(shot.language))));
            // Each overlay is closed before the next one opens. That keeps the pictures free of
            // stacked popups and makes the first open request the one meant.
            run.state().popups()->openRequests().constFirst()->close();
            QTest::qWait(300);
            // The sheets over it, in the same language.
            run.state().popups()->open(AuthSheet::component());
            QTest::qWait(700);
            EXPECT_TRUE(run.screenshot(shotPath(QStringLiteral("authsheet_") + QLatin1String(shot.language))));
            run.state().popups()->openRequests().constFirst()->close();
            QTest::qWait(400);
            // The handle is kept until the block ends, so the coroutine behind the sheet stays
            // alive while the picture is taken.
            auto lock = testing_support::start(showGuestLock(run.state().popups(), QStringLiteral("Kelime listeleri"),
                                                             QStringLiteral("Bu özellik için bir hesap gerekir.")));
            QTest::qWait(700);
            EXPECT_TRUE(run.screenshot(shotPath(QStringLiteral("guestlock_") + QLatin1String(shot.language))));
            // Closing the sheet lets the waiting coroutine finish, and the pause gives it time to
            // do so before the app is torn down.
            run.state().popups()->openRequests().constFirst()->close();
            QTest::qWait(300);
        }
    }
}
