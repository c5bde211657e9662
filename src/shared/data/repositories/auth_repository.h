#pragma once

#include "shared/data/repositories/auth_result.h"
#include "platform/backend/auth_types.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <optional>

class AuthClient;
class BackendClient;
class SecureStore;

/** The one front to the backend's authentication: sign-in, sign-up, guests, mail, remembered e-mail. */
class AuthRepository
{
public:
    static constexpr auto kRememberedEmailKey = "remembered_email";
    static constexpr auto kRememberedPasswordKey = "remembered_password";

    explicit AuthRepository(BackendClient *client);

    /** A new repository on the shared backend client. */
    static AuthRepository instance();
    /** Whether the user is a guest; false without a client, without a session and on failure. */
    static bool misafirMi();

    bool isGuest() const;
    std::optional<AuthUser> currentUser() const;
    /** The authentication events; a new listener first receives the latest one. */
    AuthClient *authStateChanges() const;
    BackendClient *client() const;

    QCoro::Task<AuthResult> signIn(QString email, QString password) const;
    QCoro::Task<AuthResult> signUp(QString email, QString password, QString fullName) const;
    QCoro::Task<AuthResult> convertWithEmail(QString email, QString password, QString fullName) const;
    QCoro::Task<AuthResult> signInAnonymously() const;
    /** Opens the provider's sign-in page in the browser; the session arrives with the callback link. */
    QCoro::Task<void> signInWithOAuth(QString provider) const;
    QCoro::Task<AuthResult> logoutToGuest() const;
    QCoro::Task<void> signOut() const;
    QCoro::Task<void> resendConfirmationEmail(QString email) const;
    QCoro::Task<void> resetPasswordForEmail(QString email) const;
    QCoro::Task<void> deleteAccount() const;

    QCoro::Task<void> saveCredentials(QString email) const;
    QCoro::Task<void> clearCredentials() const;
    QCoro::Task<std::optional<QString>> loadSavedEmail() const;

    /** The redirect of the provider sign-in: the callback scheme and "://login-callback/". */
    static QString oauthRedirect();

private:
    QPointer<BackendClient> m_client;
};
