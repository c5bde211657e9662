/*
 * Runs the login form, either as a screen of its own or as a tab of the authentication sheet. In
 * the sheet the e-mail text lives in the sheet's controller, and the accessors here pass it
 * through; the password and the remember choice stay local. start() wires the signals and fills in
 * an address, and login() validates, may ask a guest for consent, signs in and shows the failure.
 * Coroutines check after their awaits that the form still exists and is shown before they touch
 * it.
 */
#include "features/auth/presentation/screens/login_screen.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "core/utils/yeni_deger.h"
#include "features/auth/presentation/auth_sheet.h"
#include "features/auth/presentation/legacy_credentials.h"
#include "platform/prefs/preference_store.h"

LoginScreenController::LoginScreenController(QObject *parent)
    : LoginScreenController(AppState::instance(), parent)
{
}

LoginScreenController::LoginScreenController(AppState *app, QObject *parent)
    : AuthFormController(app, parent)
{
}

QString LoginScreenController::email() const
{
    if (AuthSheetController *owner = sheet())
        return owner->email();
    return m_email;
}

void LoginScreenController::setEmail(const QString &email)
{
    // No signal is emitted on this path: the owner emits its own emailChanged, which start()
    // forwards to this object.
    if (AuthSheetController *owner = sheet()) {
        owner->setEmail(email);
        return;
    }
    if (!yeniDeger(m_email, email))
        return;
    Q_EMIT emailChanged();
}

void LoginScreenController::setPassword(const QString &password)
{
    if (yeniDeger(m_password, password))
        Q_EMIT changed();
}

void LoginScreenController::setRememberMe(bool rememberMe)
{
    if (yeniDeger(m_rememberMe, rememberMe))
        Q_EMIT changed();
}

void LoginScreenController::start()
{
    // The unique connection keeps a repeated start() from forwarding the signal twice. Only the
    // standalone screen watches for the sign-in, since the sheet has its own success rule.
    if (AuthSheetController *owner = sheet())
        connect(owner, &AuthSheetController::emailChanged, this, &LoginScreenController::emailChanged,
                Qt::UniqueConnection);
    else
        watchForSignIn();
    // The welcome screen hands over the address of an account kept without "remember me".
    if (const RouteEntry *entry = routeEntry(); entry && email().isEmpty()) {
        // Missing arguments or a missing key end as an empty string, which leaves the field alone.
        const QString verilen = entry->arguments().toMap().value(QStringLiteral("email")).toString();
        if (!verilen.isEmpty())
            setEmail(verilen);
    }
    auto task = _loadRememberMePreference();
    Q_UNUSED(task);
}

void LoginScreenController::goToSignup()
{
    if (m_app && !loading())
        m_app->navigator()->pushNamed(QStringLiteral("/signup"));
}

QCoro::Task<void> LoginScreenController::_loadRememberMePreference()
{
    if (!m_app)
        co_return;
    QPointer<LoginScreenController> self(this);
    QPointer<AppState> app = m_app;
    // A copy in the coroutine's own frame, so the later call does not depend on the controller's
    // member.
    const AuthRepository repository = m_repository;
    co_await removeLegacyCredentials(app->prefs());
    if (!self || !app || !isShown())
        co_return;
    // A preference that was never stored counts as false, and then no saved address is loaded.
    const bool remember = app->prefs().getBool(QString::fromLatin1(kRememberMeKey)).value_or(false);
    setRememberMe(remember);
    if (!remember)
        co_return;
    const std::optional<QString> saved = co_await repository.loadSavedEmail();
    if (!self || !saved || !isShown())
        co_return;
    // In the sheet an address put in by the sign-up tab stays.
    if (sheet() && !email().isEmpty())
        co_return;
    setEmail(*saved);
}

bool LoginScreenController::validate()
{
    // Both checks run before the result is formed, so two bad fields show their messages together
    // instead of one after the other.
    m_emailError = checkEmail(email());
    m_passwordError = checkPassword(m_password);
    Q_EMIT changed();
    return m_emailError == FieldMessage::None && m_passwordError == FieldMessage::None;
}

void LoginScreenController::login()
{
    auto task = _login();
    Q_UNUSED(task);
}

QCoro::Task<void> LoginScreenController::_login()
{
    // The loading test comes first, so a second press during a sign-in neither starts another one
    // nor validates again.
    if (loading() || !validate())
        co_return;
    QPointer<LoginScreenController> self(this);
    const AuthRepository repository = m_repository;
    if (AuthSheetController *owner = sheet()) {
        const bool goOn = co_await owner->_showGuestWarning();
        if (!goOn || !self || !isShown())
            co_return;
    }
    // Address and choice are taken after the guest dialog and before the sign-in, so what is
    // stored on success is what was submitted, even if the fields change meanwhile.
    const QString email = this->email();
    const bool remember = m_rememberMe;
    setLoading(true);
    const AuthResult result = co_await repository.signIn(email, m_password);
    if (result.isSuccess) {
        // The choice belongs to this sign-in: it is kept even when the view has gone
        // meanwhile (the sign-in itself closes the sheet and leaves the screen).
        persistRememberChoice(remember, email);
    }
    if (!self || !isShown())
        co_return;
    setLoading(false);
    if (result.isSuccess)
        co_return; // the home screen (or the sheet's success rule) follows from the event
    // This failure gets a dialog with the trimmed address in place of the general error text.
    if (result.code == AuthErrorCode::emailNotConfirmed) {
        co_await _showEmailNotConfirmedDialog(email.trimmed());
        co_return;
    }
    showError(_messageForError(texts(), result.code));
}
