#pragma once

#include "features/auth/presentation/auth_form_controller.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

/** The login form: of the "/login" screen, and of the authentication sheet's login tab
 *  when `sheet` is set (the sheet then owns the e-mail text). */
class LoginScreenController : public AuthFormController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY changed)
    Q_PROPERTY(bool rememberMe READ rememberMe WRITE setRememberMe NOTIFY changed)
    /** The validation message under each field; empty while valid or not yet validated. */
    Q_PROPERTY(QString emailError READ emailError NOTIFY changed)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY changed)

public:
    explicit LoginScreenController(QObject *parent = nullptr);
    LoginScreenController(AppState *app, QObject *parent);

    QString email() const;
    void setEmail(const QString &email);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    bool rememberMe() const { return m_rememberMe; }
    void setRememberMe(bool rememberMe);
    QString emailError() const { return messageText(m_emailError); }
    QString passwordError() const { return messageText(m_passwordError); }

    /** Called once the view is complete: the remembered address, and on the screen the
     *  departure for the home screen on a sign-in. */
    Q_INVOKABLE void start();
    Q_INVOKABLE void login();
    /** The sign-up link of the screen. */
    Q_INVOKABLE void goToSignup();

    QCoro::Task<void> _loadRememberMePreference();
    QCoro::Task<void> _login();
    /** Checks both fields and sets their messages; true when both are valid. */
    bool validate();

Q_SIGNALS:
    void emailChanged();

private:
    QString m_email;
    QString m_password;
    bool m_rememberMe = false;
    FieldMessage m_emailError = FieldMessage::None;
    FieldMessage m_passwordError = FieldMessage::None;
};
