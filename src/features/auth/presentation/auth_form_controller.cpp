/*
 * Carries the work the account forms have in common: field checks, error texts, snack bars and the
 * repository calls behind them. Entry points such as startOAuth and submitForgotPassword start a
 * coroutine and return at once; the outcome arrives later through the changed signal or a snack
 * bar. A form can vanish while its coroutine is suspended, so the coroutines use a local copy of
 * the repository, test a QPointer before touching the form, and ask isShown before showing a
 * result. The remember-me writes are free functions and need no form at all.
 */
#include "features/auth/presentation/auth_form_controller.h"

#include "app/app_state.h"
#include "core/services/app_services.h"
#include "core/utils/yeni_deger.h"
#include "l10n/app_localizations_lookup.h"
#include "features/auth/presentation/auth_sheet.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_error.h"
#include "platform/prefs/preference_store.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"
#include "shared/validators/validators.h"

#include <QDebug>

namespace {

const QString kForgotPasswordDialog = QStringLiteral("ForgotPasswordDialog.qml");

// Prefers the backend's own message over what(). The result goes to the log or into the
// classification of the error, not straight to the user.
QString failureText(const std::exception &error)
{
    if (const auto *backend = dynamic_cast<const BackendError *>(&error))
        return backend->message();
    return QString::fromUtf8(error.what());
}

// The number of remember-me writes still running, read by hasPendingWrites. It is a plain int
// without locking, so the counting relies on the writes running on one thread.
int s_pendingWrites = 0;

/** Counts a detached write while it runs. */
struct PendingWrite
{
    PendingWrite() { ++s_pendingWrites; }
    ~PendingWrite() { --s_pendingWrites; }
};

// Takes the address by value because the coroutine outlives its caller's arguments. Exceptions end
// here in a warning, since nobody awaits the task. If storing the flag throws, the stored
// credentials are left as they were.
QCoro::Task<void> writeRememberChoice(bool remember, QString email)
{
    // Lives in the coroutine's frame, so the count stays raised across each suspension and drops
    // on success and failure alike.
    const PendingWrite pending;
    try {
        if (PreferenceStore *prefs = appServices().preferences)
            co_await prefs->setBool(QString::fromLatin1(AuthFormController::kRememberMeKey), remember);
        const AuthRepository repository = AuthRepository::instance();
        if (remember)
            co_await repository.saveCredentials(email);
        else
            co_await repository.clearCredentials();
    } catch (const std::exception &e) {
        qWarning().noquote() << "The remember-me choice could not be stored:" << e.what();
    }
}

QCoro::Task<void> writeRememberNewAccount()
{
    const PendingWrite pending;
    try {
        if (PreferenceStore *prefs = appServices().preferences)
            co_await prefs->setBool(QString::fromLatin1(AuthFormController::kRememberMeKey), true);
    } catch (const std::exception &e) {
        qWarning().noquote() << "The new account could not be remembered:" << e.what();
    }
}

} // namespace

AuthFormController::AuthFormController(AppState *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_repository(AuthRepository::instance())
{
    // The messages under the fields are read again in the new language.
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &AuthFormController::changed);
}

// The validator returns whichever text it was handed for the problem it found. Passing fixed
// markers instead of translated texts lets the answer be compared and turned into a FieldMessage,
// which stays valid when the language changes.
AuthFormController::FieldMessage AuthFormController::checkEmail(const QString &value)
{
    static const QString missing = QStringLiteral("missing"), invalid = QStringLiteral("invalid");
    const std::optional<QString> problem = Validators::email(value, missing, invalid);
    if (!problem)
        return FieldMessage::None;
    return *problem == missing ? FieldMessage::EmailRequired : FieldMessage::EmailInvalid;
}

// Works with markers as checkEmail does; a problem other than the missing marker is taken as a
// password that is too short.
AuthFormController::FieldMessage AuthFormController::checkPassword(const QString &value)
{
    static const QString missing = QStringLiteral("missing"), tooShort = QStringLiteral("too short");
    const std::optional<QString> problem = Validators::password(value, missing, tooShort);
    if (!problem)
        return FieldMessage::None;
    return *problem == missing ? FieldMessage::PasswordRequired : FieldMessage::PasswordMinLength;
}

QString AuthFormController::messageText(const AppLocalizations &t, FieldMessage message)
{
    switch (message) {
    case FieldMessage::None:
        break;
    case FieldMessage::EmailRequired:
        return t.emailRequired();
    case FieldMessage::EmailInvalid:
        return t.emailInvalid();
    case FieldMessage::PasswordRequired:
        return t.passwordRequired();
    case FieldMessage::PasswordMinLength:
        // The too-short text is a template: a "{min}" in it becomes the shortest length.
        return QString(t.passwordMinLength()).replace(QStringLiteral("{min}"), QString::number(Validators::minPasswordLength));
    case FieldMessage::PasswordNotMatch:
        return t.passwordNotMatch();
    case FieldMessage::ConsentRequired:
        return t.consentRequired();
    }
    return {};
}

AuthFormController::~AuthFormController() = default;

RouteEntry *AuthFormController::routeEntry() const
{
    return m_routeEntry;
}

void AuthFormController::setRouteEntry(RouteEntry *entry)
{
    if (yeniDeger(m_routeEntry, entry))
        Q_EMIT changed();
}

AuthSheetController *AuthFormController::sheet() const
{
    return m_sheet;
}

// Besides storing the sheet, this settles whether the form counts as a tab or as a screen in
// isShown.
void AuthFormController::setSheet(AuthSheetController *sheet)
{
    if (!yeniDeger(m_sheet, sheet))
        return;
    // Kept apart from m_sheet because that QPointer turns null when the sheet is destroyed.
    // Without this flag, a tab whose sheet is gone would be taken for a screen and would still
    // count as shown.
    m_inSheet = sheet != nullptr;
    Q_EMIT changed();
}

bool AuthFormController::isShown() const
{
    // A screen is shown while it exists (covered or leaving included), as the callers
    // check that it is alive; a tab only while its sheet is open.
    if (m_inSheet)
        return m_sheet && m_sheet->isShown();
    return m_app;
}

void AuthFormController::setLoading(bool loading)
{
    if (yeniDeger(m_loading, loading))
        Q_EMIT changed();
}

// Returns a reference into the current catalogue, so callers that suspend should call it again
// afterwards instead of holding on to the result. The fallback is built once, on first need, and
// lives until the program ends.
const AppLocalizations &AuthFormController::texts() const
{
    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    if (!t) {
        // Only a form without the application's state lacks a catalogue: Turkish, as at start-up.
        static const std::unique_ptr<AppLocalizations> fallback = lookupAppLocalizations(u"tr");
        return *fallback;
    }
    return *t;
}

// Without the application's state there is no messenger, and the message is dropped silently.
void AuthFormController::showError(const QString &message, std::optional<int> durationMs) const
{
    if (m_app)
        SnackBarHelper::error(*m_app->messenger(), message, durationMs);
}

void AuthFormController::showSuccess(const QString &message, std::optional<int> durationMs) const
{
    if (m_app)
        SnackBarHelper::success(*m_app->messenger(), message, durationMs);
}

QString AuthFormController::_messageForError(const AppLocalizations &t, std::optional<AuthErrorCode> code)
{
    // A missing code is folded into unknown, so both end at the general text after the switch.
    switch (code.value_or(AuthErrorCode::unknown)) {
    case AuthErrorCode::invalidCredentials:
        return t.authErrorInvalidCredentials();
    case AuthErrorCode::emailNotConfirmed:
        return t.authErrorEmailNotConfirmed();
    case AuthErrorCode::rateLimited:
        return t.authErrorRateLimited();
    case AuthErrorCode::userAlreadyExists:
        return t.authErrorUserAlreadyExists();
    case AuthErrorCode::weakPassword:
        return t.authErrorWeakPassword();
    case AuthErrorCode::network:
        return t.authErrorNetwork();
    case AuthErrorCode::unknown:
        break;
    }
    return t.authErrorUnknown();
}

QString AuthFormController::resetPasswordErrorText(const AppLocalizations &t, const QString &failure)
{
    // The catalogue's text ends in ": " and leaves its detail out, which would show a
    // sentence cut short; the reason is told in the words of the error-code table,
    // never in the backend's own (untranslated, possibly revealing) message.
    const QString detail = _messageForError(t, _classifyError(failure));
    const QString text = t.resetPasswordError(detail);
    // Adds the reason only if the text lacks it: "Failed: " with the detail "no network" becomes
    // "Failed: no network", while a text that already contains the detail stays as it is.
    return text.contains(detail) ? text : text + detail;
}

// Registers one listener that takes the user home on a later sign-in. Without an auth client
// nothing is registered, and the form has to be left by other means.
void AuthFormController::watchForSignIn()
{
    AuthClient *auth = m_repository.authStateChanges();
    if (!auth)
        return;
    // The client hands every new listener its latest event first, at once. That event
    // happened before this form opened (a guest's own anonymous sign-in, typically), so
    // only the events that follow count: a guest who opens the form stays on it.
    auto replaying = std::make_shared<bool>(true);
    // The flag is shared rather than copied, because it is cleared below after the registration; a
    // copied bool would stay true inside the listener and block every later sign-in.
    auth->onAuthStateChange(this, [this, replaying](const AuthEvent &event) {
        if (*replaying || event.event != AuthChangeEvent::SignedIn || !m_app)
            return;
        Navigator *navigator = m_app->navigator();
        // Both forms of a stack (login below sign-up) hear the event; the first one leaves.
        const auto &stack = navigator->stack();
        // After the first form has navigated, the stack holds /homepage alone, so a second form
        // returns here instead of rebuilding the home screen.
        if (stack.size() == 1 && stack.constFirst()->name() == QLatin1String("/homepage"))
            return;
        navigator->pushNamedAndRemoveUntil(QStringLiteral("/homepage"));
    });
    *replaying = false;
}

bool AuthFormController::hasPendingWrites()
{
    return s_pendingWrites > 0;
}

void AuthFormController::persistRememberChoice(bool remember, const QString &email)
{
    // A QCoro task starts running when it is called, and dropping the Task object does not cancel
    // it. The write therefore goes on after this function returns.
    auto task = writeRememberChoice(remember, email);
    Q_UNUSED(task);
}

void AuthFormController::rememberNewAccount()
{
    auto task = writeRememberNewAccount();
    Q_UNUSED(task);
}

void AuthFormController::startOAuth(const QString &provider)
{
    auto task = _startOAuth(provider);
    Q_UNUSED(task);
}

// Runs one provider sign-in at a time. The loading flag is raised before the first suspension, so
// a second tap finds it set and returns. Both outcomes lower it again if the form still exists.
QCoro::Task<void> AuthFormController::_startOAuth(QString provider)
{
    if (m_loading)
        co_return;
    QPointer<AuthFormController> self(this);
    // A local copy, so that the calls after a suspension do not reach into a form that may have
    // been destroyed.
    const AuthRepository repository = m_repository;
    setLoading(true);
    try {
        // Written before the browser opens: the session arrives later, maybe in a new run.
        PreferenceStore *prefs = m_app ? &m_app->prefs() : appServices().preferences;
        // ensureGuestSession signs out an account whose rememberMe is not true, so without this
        // write the new session would be lost at the next start.
        if (prefs)
            co_await prefs->setBool(QString::fromLatin1(kRememberMeKey), true);
        co_await repository.signInWithOAuth(provider);
        if (self)
            setLoading(false);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("sosyal giris hatasi: ") + failureText(e);
        if (!self)
            co_return;
        // Lowered even when the form is no longer shown; only the snack bar depends on isShown.
        setLoading(false);
        if (isShown())
            showError(texts().socialSignInFailed());
    }
}

void AuthFormController::showForgotPasswordDialog()
{
    // Clears the message left by an earlier attempt, so the dialog does not open with an old error
    // under the address.
    if (m_forgotPasswordError != FieldMessage::None) {
        m_forgotPasswordError = FieldMessage::None;
        Q_EMIT changed();
    }
    if (m_app)
        m_app->popups()->open(kForgotPasswordDialog, {{QStringLiteral("controller"), QVariant::fromValue(this)}},
                              PopupRequest::Dialog);
}

bool AuthFormController::submitForgotPassword(const QString &email)
{
    // The address is checked as on the forms before anything is sent.
    m_forgotPasswordError = checkEmail(email);
    // Emitted for a valid address too, so that a message from the previous attempt disappears.
    Q_EMIT changed();
    if (m_forgotPasswordError != FieldMessage::None)
        return false;
    // The trimmed address is a temporary; the coroutine takes it by value and keeps its own copy
    // while the request runs.
    auto task = _forgotPassword(email.trimmed());
    Q_UNUSED(task);
    return true;
}

// Sends the reset request and reports the outcome. The request does not depend on the form: if
// that closes meanwhile, the mail is still asked for and only the snack bar is left out.
QCoro::Task<void> AuthFormController::_forgotPassword(QString email)
{
    QPointer<AuthFormController> self(this);
    const AuthRepository repository = m_repository;
    try {
        co_await repository.resetPasswordForEmail(email);
        if (self && isShown())
            showSuccess(texts().resetPasswordEmailSent());
    } catch (const std::exception &e) {
        if (self && isShown())
            showError(resetPasswordErrorText(texts(), failureText(e)));
    }
}

// Asks first and resends only after a clear yes. The dialog may stay open for long, so the form is
// checked again once the resend has finished.
QCoro::Task<void> AuthFormController::_showEmailNotConfirmedDialog(QString email)
{
    if (!m_app)
        co_return;
    QPointer<AuthFormController> self(this);
    const AuthRepository repository = m_repository;
    // Used only to fill the dialog before the first suspension; the snack bars below call texts()
    // again, since the language may have changed by then.
    const AppLocalizations &t = texts();
    const QVariantMap properties{
        {QStringLiteral("objectName"), QStringLiteral("emailNotConfirmedDialog")},
        {QStringLiteral("title"), t.authErrorEmailNotConfirmedTitle()},
        {QStringLiteral("message"), t.authErrorEmailNotConfirmedBody(email)},
        {QStringLiteral("cancelText"), t.cancel()},
        {QStringLiteral("confirmText"), t.authErrorResendButton()},
    };
    const QVariant answer = co_await m_app->popups()->showDialog(QStringLiteral("AuthChoiceDialog.qml"), properties);
    // A dialog closed without a choice may answer with something other than a bool; only an actual
    // true goes on to the resend.
    if (answer.typeId() != QMetaType::Bool || !answer.toBool())
        co_return;
    try {
        // Uses the copied repository and address, so a confirmed resend goes out even if the form
        // has gone.
        co_await repository.resendConfirmationEmail(email);
        if (self && isShown())
            showSuccess(texts().authErrorResent());
    } catch (const std::exception &) {
        if (self && isShown())
            showError(texts().authErrorResendFailed());
    }
}
