#pragma once

#include "app/navigator.h"
#include "shared/data/repositories/auth_repository.h"
#include "features/auth/presentation/auth_sheet.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AppLocalizations;
class AppState;
class Messenger;

/** What the account forms share: the repository, the loading flag, the provider sign-in,
 *  the two mail dialogs and the message of each error code. */
class AuthFormController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the login and sign-up forms")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    /** The route of the screen that holds the form; empty inside the authentication sheet. */
    Q_PROPERTY(RouteEntry *routeEntry READ routeEntry WRITE setRouteEntry NOTIFY changed)
    /** The authentication sheet that holds the form as one of its tabs; null on a screen. */
    Q_PROPERTY(AuthSheetController *sheet READ sheet WRITE setSheet NOTIFY changed)
    /** The message under the forgot-password dialog's address; empty while none is shown. */
    Q_PROPERTY(QString forgotPasswordError READ forgotPasswordError NOTIFY changed)

public:
    /** The preference that keeps the remember-me choice. */
    static constexpr auto kRememberMeKey = "rememberMe";

    AuthFormController(AppState *app, QObject *parent);
    ~AuthFormController() override;

    bool loading() const { return m_loading; }
    RouteEntry *routeEntry() const;
    void setRouteEntry(RouteEntry *entry);
    AuthSheetController *sheet() const;
    void setSheet(AuthSheetController *sheet);

    /** The text of \a code in the catalogue \a t; a failure without a code counts as unknown. */
    static QString _messageForError(const AppLocalizations &t, std::optional<AuthErrorCode> code);
    /** The snack bar of a failed reset request: the text with the reason, never the backend's own words. */
    static QString resetPasswordErrorText(const AppLocalizations &t, const QString &failure);

    /** Starts the provider sign-in in the external browser. */
    Q_INVOKABLE void startOAuth(const QString &provider);
    /** Opens the forgot-password dialog. */
    Q_INVOKABLE void showForgotPasswordDialog();
    /** The dialog's send button: false (nothing sent, the message under the address set)
     *  while \a email is not a valid address; otherwise the request runs on by itself and
     *  the dialog may close. */
    Q_INVOKABLE bool submitForgotPassword(const QString &email);
    QString forgotPasswordError() const { return messageText(m_forgotPasswordError); }

    QCoro::Task<void> _startOAuth(QString provider);
    QCoro::Task<void> _forgotPassword(QString email);
    /** The e-mail-not-confirmed dialog for \a email, with its resend action. */
    QCoro::Task<void> _showEmailNotConfirmedDialog(QString email);

    /** Whether remember-me writes started by a sign-in are still running (they outlive their form). */
    static bool hasPendingWrites();

    /** Whether the form's screen, or the sheet of its tab, is still shown (the caller checks
     *  that the form itself still exists). */
    bool isShown() const;

    /** A message under a field, kept as what it says so that it follows a change of language. */
    enum class FieldMessage { None, EmailRequired, EmailInvalid, PasswordRequired, PasswordMinLength, PasswordNotMatch,
                              ConsentRequired };
    /** The message \a value of the e-mail field calls for. */
    static FieldMessage checkEmail(const QString &value);
    /** The message \a value of a password field calls for. */
    static FieldMessage checkPassword(const QString &value);
    /** The text of \a message in the catalogue \a t; empty for none. */
    static QString messageText(const AppLocalizations &t, FieldMessage message);

Q_SIGNALS:
    void changed();

protected:
    void setLoading(bool loading);
    /** The catalogue of the interface language (always there in the running application). */
    const AppLocalizations &texts() const;
    /** The text of \a message in the interface language. */
    QString messageText(FieldMessage message) const { return messageText(texts(), message); }
    void showError(const QString &message, std::optional<int> durationMs = std::nullopt) const;
    void showSuccess(const QString &message, std::optional<int> durationMs = std::nullopt) const;
    /** Leaves for the home screen on a sign-in that happens while the form is open. */
    void watchForSignIn();
    /** Writes the remember-me choice and the remembered address; runs on if the form goes. */
    static void persistRememberChoice(bool remember, const QString &email);
    /** Writes rememberMe = true for an account that was just made; runs on if the form goes. */
    static void rememberNewAccount();

    QPointer<AppState> m_app;
    AuthRepository m_repository;

private:
    bool m_loading = false;
    QPointer<RouteEntry> m_routeEntry;
    QPointer<AuthSheetController> m_sheet;
    bool m_inSheet = false;
    FieldMessage m_forgotPasswordError = FieldMessage::None;
};
