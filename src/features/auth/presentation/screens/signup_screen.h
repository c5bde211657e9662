#pragma once

#include "features/auth/presentation/auth_form_controller.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

/** The sign-up form: of the "/signup" screen, which makes a new account, and of the
 *  authentication sheet's sign-up tab when `sheet` is set, which turns the guest into
 *  an account and keeps its data. */
class SignupScreenController : public AuthFormController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fullName READ fullName WRITE setFullName NOTIFY changed)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY changed)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY changed)
    Q_PROPERTY(bool consent READ consent WRITE setConsent NOTIFY changed)
    /** The message under the consent row; empty while none is shown. */
    Q_PROPERTY(QString consentError READ consentError NOTIFY changed)
    Q_PROPERTY(QString emailError READ emailError NOTIFY changed)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY changed)
    Q_PROPERTY(QString confirmationError READ confirmationError NOTIFY changed)

public:
    /** How long the success message of a sign-up stays. */
    static constexpr int kSuccessMessageMs = 5000;

    explicit SignupScreenController(QObject *parent = nullptr);
    SignupScreenController(AppState *app, QObject *parent);

    QString fullName() const { return m_fullName; }
    void setFullName(const QString &value);
    QString email() const { return m_email; }
    void setEmail(const QString &value);
    QString password() const { return m_password; }
    void setPassword(const QString &value);
    QString confirmation() const { return m_confirmation; }
    void setConfirmation(const QString &value);
    bool consent() const { return m_consent; }
    /** Ticking the consent removes its message. */
    void setConsent(bool value);
    QString consentError() const { return messageText(m_consentError); }
    QString emailError() const { return messageText(m_emailError); }
    QString passwordError() const { return messageText(m_passwordError); }
    QString confirmationError() const { return messageText(m_confirmationError); }

    /** Called once the view is complete; the screen then leaves for home on a sign-in. */
    Q_INVOKABLE void start();
    /** A press on the consent row or its check box. */
    Q_INVOKABLE void toggleConsent();
    Q_INVOKABLE void signup();
    /** The link back to the screen below. */
    Q_INVOKABLE void close();

    QCoro::Task<void> _signup();
    /** Checks the four fields and sets their messages; true when all are valid. */
    bool validate();
    /** The success message of a sign-up of \a email that left \a user as the session's user. */
    QString successText(const std::optional<AuthUser> &user, const QString &email) const;

private:
    QCoro::Task<void> signUpOnScreen();
    QCoro::Task<void> convertInSheet();
    void closeScreen();

    QString m_fullName;
    QString m_email;
    QString m_password;
    QString m_confirmation;
    bool m_consent = false;
    FieldMessage m_consentError = FieldMessage::None;
    FieldMessage m_emailError = FieldMessage::None;
    FieldMessage m_passwordError = FieldMessage::None;
    FieldMessage m_confirmationError = FieldMessage::None;
};
