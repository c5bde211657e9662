/*
 * Runs the sign-up form: the setters feed the shared changed() signal, and signup() starts a
 * coroutine that checks the fields, then the consent, and then takes one of two paths. Without a
 * sheet it signs up a new account and pops its own route; inside a sheet it converts the current
 * guest and closes the sheet. Both paths share the loading flag, which blocks a second submission,
 * and both hold a guarded pointer because the controller may be destroyed while a request is
 * pending.
 */
#include "features/auth/presentation/screens/signup_screen.h"

#include "app/app_state.h"
#include "core/utils/yeni_deger.h"
#include "features/auth/presentation/auth_sheet.h"

SignupScreenController::SignupScreenController(QObject *parent)
    : SignupScreenController(AppState::instance(), parent)
{
}

SignupScreenController::SignupScreenController(AppState *app, QObject *parent)
    : AuthFormController(app, parent)
{
}

void SignupScreenController::setFullName(const QString &value)
{
    if (yeniDeger(m_fullName, value))
        Q_EMIT changed();
}

void SignupScreenController::setEmail(const QString &value)
{
    if (yeniDeger(m_email, value))
        Q_EMIT changed();
}

void SignupScreenController::setPassword(const QString &value)
{
    if (yeniDeger(m_password, value))
        Q_EMIT changed();
}

void SignupScreenController::setConfirmation(const QString &value)
{
    if (yeniDeger(m_confirmation, value))
        Q_EMIT changed();
}

void SignupScreenController::setConsent(bool value)
{
    if (!yeniDeger(m_consent, value))
        return;
    // m_consent is read after the update, so this tests the new value; unticking leaves the
    // message as it is.
    if (m_consent)
        m_consentError = FieldMessage::None;
    Q_EMIT changed();
}

void SignupScreenController::toggleConsent()
{
    setConsent(!m_consent);
}

QString SignupScreenController::successText(const std::optional<AuthUser> &user, const QString &email) const
{
    // An account that is signed in with its confirmed address has nothing left to confirm.
    const bool signedIn = user && !user->isAnonymous && user->emailConfirmedAt
        && user->email.compare(email.trimmed(), Qt::CaseInsensitive) == 0;
    return signedIn ? texts().signupSuccessSignedIn() : texts().signupSuccessConfirm();
}

void SignupScreenController::start()
{
    // The sheet has to be set before start() is called, since this choice is made only once here.
    if (!sheet())
        watchForSignIn();
}

void SignupScreenController::close()
{
    // While a request runs the link does nothing, so the screen stays to show the result.
    if (!loading())
        closeScreen();
}

void SignupScreenController::closeScreen()
{
    // Only this screen closes: after a sign-in the stack may already hold another route.
    if (m_app && routeEntry() && m_app->navigator()->current() == routeEntry())
        m_app->navigator()->pop();
}

bool SignupScreenController::validate()
{
    // All three checks run before the result is combined, so every wrong field shows its message
    // at once. An empty confirmation is tested first: with an empty password too, the two would
    // otherwise count as matching.
    m_emailError = checkEmail(m_email);
    m_passwordError = checkPassword(m_password);
    if (m_confirmation.isEmpty())
        m_confirmationError = FieldMessage::PasswordRequired;
    else if (m_confirmation != m_password)
        m_confirmationError = FieldMessage::PasswordNotMatch;
    else
        m_confirmationError = FieldMessage::None;
    Q_EMIT changed();
    // The full name is optional: every value is valid.
    return m_emailError == FieldMessage::None && m_passwordError == FieldMessage::None
        && m_confirmationError == FieldMessage::None;
}

void SignupScreenController::signup()
{
    // A QCoro task starts running at once and goes on after its handle is destroyed, so the handle
    // can be dropped.
    auto task = _signup();
    Q_UNUSED(task);
}

QCoro::Task<void> SignupScreenController::_signup()
{
    // Consent comes after the fields: its message appears only once they are valid.
    if (loading() || !validate())
        co_return;
    if (!m_consent) {
        m_consentError = FieldMessage::ConsentRequired;
        Q_EMIT changed();
        co_return;
    }
    if (m_consentError != FieldMessage::None) {
        m_consentError = FieldMessage::None;
        Q_EMIT changed();
    }
    if (sheet())
        co_await convertInSheet();
    else
        co_await signUpOnScreen();
}

QCoro::Task<void> SignupScreenController::signUpOnScreen()
{
    QPointer<SignupScreenController> self(this);
    const AuthRepository repository = m_repository;
    // The address is copied because the field can be edited during the request; the comparison and
    // the message below must refer to what was sent.
    const QString email = m_email;
    setLoading(true);
    try {
        const AuthResult result = co_await repository.signUp(email, m_password, m_fullName.trimmed());
        if (!result.isSuccess) {
            if (!self)
                co_return;
            setLoading(false);
            showError(_messageForError(texts(), result.code));
            co_return;
        }
        // A sign-up that opened a session signed the new account in: it is kept at the
        // next start instead of being replaced by a guest.
        const std::optional<AuthUser> user = repository.currentUser();
        // Success alone doesn't prove a session for this account: there may be no user yet, or
        // still a guest. Trimming and ignoring case lets an address typed with a trailing space
        // match.
        if (user && !user->isAnonymous && user->email.compare(email.trimmed(), Qt::CaseInsensitive) == 0)
            rememberNewAccount();
        if (self) {
            showSuccess(successText(user, email), kSuccessMessageMs);
            closeScreen();
        }
    } catch (const std::exception &) {
        if (self) {
            setLoading(false);
            showError(texts().authErrorUnknown());
        }
    }
    // The success path leaves loading set until here; the error paths have already cleared it.
    if (self && loading())
        setLoading(false);
}

QCoro::Task<void> SignupScreenController::convertInSheet()
{
    QPointer<SignupScreenController> self(this);
    const AuthRepository repository = m_repository;
    if (!repository.isGuest()) {
        // Only a guest is converted; without a session or with an account nothing is sent.
        showError(texts().authErrorUnknown());
        co_return;
    }
    const QString email = m_email;
    setLoading(true);
    try {
        const AuthResult result = co_await repository.convertWithEmail(email, m_password, m_fullName.trimmed());
        // The guest is now an account with the same data: it is kept at the next start.
        if (result.isSuccess)
            rememberNewAccount();
        // The sheet may have been dismissed meanwhile. Past this check sheet() is used directly,
        // so nothing that needs it may move above.
        if (!self || !isShown())
            co_return;
        setLoading(false);
        if (!result.isSuccess) {
            showError(_messageForError(texts(), result.code));
            // An address that already has an account can't be given to the guest, so the sheet is
            // pointed to its login with that address.
            if (result.code == AuthErrorCode::userAlreadyExists)
                sheet()->_steerToLogin(email.trimmed());
            co_return;
        }
        showSuccess(successText(repository.currentUser(), email), kSuccessMessageMs);
        sheet()->closeAfterSignup();
    } catch (const std::exception &) {
        if (self && isShown()) {
            setLoading(false);
            showError(texts().authErrorUnknown());
        }
    }
}
