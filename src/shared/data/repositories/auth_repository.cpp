/*
 * Runs sign-in, sign-up, guest and account operations on the backend client and keeps the
 * remembered e-mail in the secure store. The four operations built on asResult() report exceptions
 * as failures, other backend operations let them reach the caller, and the secure store ones log
 * them. The public methods hand copies to coroutines, so a task does not need the repository,
 * often a temporary from instance(), to stay alive. The client is held by QPointer because it may
 * be destroyed while a task waits.
 */
#include "shared/data/repositories/auth_repository.h"

#include "core/services/app_services.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "platform/secure_store/secure_store.h"
#include "shared/data/repositories/profile_pictures.h"

#include <QDebug>
#include <QJsonObject>
#include <QUrl>

namespace {

// Throws rather than returning null. Inside asResult() this becomes a failure result; in the
// coroutines that call it directly it reaches the awaiting caller.
AuthClient *authOf(const QPointer<BackendClient> &client)
{
    if (!client)
        throw BackendError(BackendError::Kind::Auth, QStringLiteral("no_client"),
                           QStringLiteral("The backend client is not initialised"));
    return client->auth();
}

// One shape for the four operations that report through AuthResult.
template<typename Call>
QCoro::Task<AuthResult> asResult(Call call)
{
    // The call is made inside the try, so a throw before the first suspension is caught as well.
    // The callable is a by-value parameter and thus lives in the coroutine frame, with its
    // captured strings, until the answer is in.
    try {
        const std::optional<AuthUser> user = co_await call();
        if (user)
            co_return AuthResult::success();
        // An answer without a user counts as a failure even though nothing was thrown.
        co_return AuthResult::failure(AuthErrorCode::unknown);
    } catch (const BackendError &e) {
        co_return AuthResult::failure(_classifyError(e.message()), e.message());
    } catch (const std::exception &e) {
        const QString text = QString::fromUtf8(e.what());
        co_return AuthResult::failure(_classifyError(text), text);
    }
}

// Brings two answer types to one: this overload takes the optional user out of an AuthResponse,
// the next wraps a plain AuthUser.
QCoro::Task<std::optional<AuthUser>> userOf(QCoro::Task<AuthResponse> response)
{
    const AuthResponse answer = co_await std::move(response);
    co_return answer.user;
}

QCoro::Task<std::optional<AuthUser>> userOf(QCoro::Task<AuthUser> response)
{
    co_return co_await std::move(response);
}

SecureStore *secureStore()
{
    return appServices().secureStore;
}

} // namespace

AuthRepository::AuthRepository(BackendClient *client)
    : m_client(client)
{
}

AuthRepository AuthRepository::instance()
{
    return AuthRepository(appServices().backend);
}

bool AuthRepository::misafirMi()
{
    // An exception reads as "not a guest", so callers need no try of their own.
    try {
        return instance().isGuest();
    } catch (...) {
        return false;
    }
}

BackendClient *AuthRepository::client() const
{
    return m_client;
}

bool AuthRepository::isGuest() const
{
    const std::optional<AuthUser> user = currentUser();
    // No session gives false, so not being a guest does not prove that someone is signed in.
    return user && user->isAnonymous;
}

std::optional<AuthUser> AuthRepository::currentUser() const
{
    if (!m_client)
        return std::nullopt;
    const std::optional<AuthSession> session = m_client->auth()->currentSession();
    if (!session)
        return std::nullopt;
    return session->user;
}

AuthClient *AuthRepository::authStateChanges() const
{
    return m_client ? m_client->auth() : nullptr;
}

QString AuthRepository::oauthRedirect()
{
    return authCallbackScheme() + QStringLiteral("://login-callback/");
}

QCoro::Task<AuthResult> AuthRepository::signIn(QString email, QString password) const
{
    // A local copy is captured instead of this, so the task can outlive the repository. Only the
    // e-mail is trimmed; spaces in a password count.
    QPointer<BackendClient> client = m_client;
    return asResult([client, email = email.trimmed(), password]() -> QCoro::Task<std::optional<AuthUser>> {
        return userOf(authOf(client)->signInWithPassword(email, password));
    });
}

QCoro::Task<AuthResult> AuthRepository::signUp(QString email, QString password, QString fullName) const
{
    QPointer<BackendClient> client = m_client;
    return asResult([client, email = email.trimmed(), password, fullName]() -> QCoro::Task<std::optional<AuthUser>> {
        return userOf(authOf(client)->signUp(email, password, QJsonObject{{QStringLiteral("full_name"), fullName}}));
    });
}

QCoro::Task<AuthResult> AuthRepository::convertWithEmail(QString email, QString password, QString fullName) const
{
    QPointer<BackendClient> client = m_client;
    return asResult([client, email = email.trimmed(), password, fullName]() -> QCoro::Task<std::optional<AuthUser>> {
        // updateUser() acts on the account already signed in, where signUp() would register
        // another; the name goes under the same full_name key.
        UserAttributes attributes;
        attributes.email = email;
        attributes.password = password;
        attributes.data = QJsonObject{{QStringLiteral("full_name"), fullName}};
        return userOf(authOf(client)->updateUser(attributes));
    });
}

QCoro::Task<AuthResult> AuthRepository::signInAnonymously() const
{
    QPointer<BackendClient> client = m_client;
    return asResult([client]() -> QCoro::Task<std::optional<AuthUser>> {
        return userOf(authOf(client)->signInAnonymously());
    });
}

namespace {

QCoro::Task<void> doSignInWithOAuth(QPointer<BackendClient> client, QString provider)
{
    const QUrl address = co_await authOf(client)->getOAuthSignInUrl(provider, AuthRepository::oauthRedirect());
    const auto &open = appServices().openUrl;
    // A missing opener and one that returns false both end in oauth_open_failed. Returning
    // normally says only that the page was opened, not that anyone signed in.
    if (!open || !open(address))
        throw BackendError(BackendError::Kind::Auth, QStringLiteral("oauth_open_failed"),
                           QStringLiteral("OAuth sayfası açılamadı"));
}

QCoro::Task<void> doSignOut(QPointer<BackendClient> client)
{
    co_await authOf(client)->signOut();
}

QCoro::Task<AuthResult> doLogoutToGuest(AuthRepository repository)
{
    // If signing out throws, no guest session is requested and the exception reaches the caller; a
    // failed guest sign-in comes back in the AuthResult.
    co_await repository.signOut();
    co_return co_await repository.signInAnonymously();
}

QCoro::Task<void> doResend(QPointer<BackendClient> client, QString email)
{
    co_await authOf(client)->resend(QStringLiteral("signup"), email);
}

QCoro::Task<void> doReset(QPointer<BackendClient> client, QString email)
{
    co_await authOf(client)->resetPasswordForEmail(email, appServices().passwordResetUrl);
}

// Order matters: list the pictures, delete the account, remove the files, then sign out and forget
// the e-mail. A throw from the listing or from delete_own_account stops it before a file or the
// session is touched.
QCoro::Task<void> doDeleteAccount(AuthRepository repository)
{
    BackendClient *client = repository.client();
    if (!client)
        throw BackendError(BackendError::Kind::Auth, QStringLiteral("no_client"),
                           QStringLiteral("The backend client is not initialised"));
    // client is a raw pointer used across several awaits; guard turns null if it is destroyed
    // meanwhile and is checked before the next use.
    QPointer<BackendClient> guard(client);
    // The account's pictures are looked up while it can still ask, and removed once the account
    // is gone: a deletion the backend refuses (the last administrator) keeps them.
    const std::optional<AuthUser> user = client->auth()->currentUser();
    QStringList pictures;
    if (user && !user->id.isEmpty())
        pictures = co_await profile_pictures::of(client, user->id);
    if (!guard)
        throw BackendError::clientClosed();
    co_await client->rpc(QStringLiteral("delete_own_account"));
    if (!guard)
        throw BackendError::clientClosed();
    if (client->isLocal() && user && !user->id.isEmpty()) {
        // The procedure removed their rows; their files are this client's to remove.
        co_await client->sweepStorage(QString::fromLatin1(profile_pictures::kBucket), user->id);
    } else if (!pictures.isEmpty()) {
        // Hosted, the files go only through the storage service, which still takes the session's
        // token. The account is gone either way: a failure here is logged.
        try {
            co_await profile_pictures::remove(client, pictures);
        } catch (const std::exception &e) {
            qDebug().noquote() << QStringLiteral("deleteAccount: pictures kept: ") + QString::fromUtf8(e.what());
        }
    }
    if (!guard)
        throw BackendError::clientClosed();
    // Signing out waits until the pictures are removed, because that request uses the session.
    // clearCredentials() logs store errors, so they do not make a finished deletion look failed.
    co_await repository.signOut();
    co_await repository.clearCredentials();
}

// Stores only the e-mail and removes whatever lies under the password key. Errors are logged and
// not passed on, so a caller cannot tell whether the address was kept.
QCoro::Task<void> doSaveCredentials(QString email)
{
    try {
        QPointer<SecureStore> store = secureStore();
        if (!store)
            throw std::runtime_error("no secure store");
        co_await store->write(QString::fromLatin1(AuthRepository::kRememberedEmailKey), email);
        // The store may have been destroyed during the write.
        if (!store)
            co_return;
        co_await store->remove(QString::fromLatin1(AuthRepository::kRememberedPasswordKey));
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("saveCredentials hatası: ") + QString::fromUtf8(e.what());
    }
}

QCoro::Task<void> doClearCredentials()
{
    try {
        QPointer<SecureStore> store = secureStore();
        if (!store)
            throw std::runtime_error("no secure store");
        co_await store->remove(QString::fromLatin1(AuthRepository::kRememberedEmailKey));
        if (!store)
            co_return;
        co_await store->remove(QString::fromLatin1(AuthRepository::kRememberedPasswordKey));
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("clearCredentials hatası: ") + QString::fromUtf8(e.what());
    }
}

QCoro::Task<std::optional<QString>> doLoadSavedEmail()
{
    try {
        // A plain pointer is enough, as the store is not used again after the await.
        SecureStore *store = secureStore();
        if (!store)
            throw std::runtime_error("no secure store");
        const std::optional<QString> email = co_await store->read(QString::fromLatin1(AuthRepository::kRememberedEmailKey));
        // An empty stored address counts as none, so a returned value is never empty.
        if (email && !email->isEmpty())
            co_return email;
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("loadSavedEmail hatası: ") + QString::fromUtf8(e.what());
    }
    co_return std::nullopt;
}

} // namespace

QCoro::Task<void> AuthRepository::signInWithOAuth(QString provider) const
{
    return doSignInWithOAuth(m_client, std::move(provider));
}

QCoro::Task<AuthResult> AuthRepository::logoutToGuest() const
{
    // The repository is copied into the coroutine; a reference could dangle after a call on a
    // temporary.
    return doLogoutToGuest(*this);
}

QCoro::Task<void> AuthRepository::signOut() const
{
    return doSignOut(m_client);
}

QCoro::Task<void> AuthRepository::resendConfirmationEmail(QString email) const
{
    return doResend(m_client, email.trimmed());
}

QCoro::Task<void> AuthRepository::resetPasswordForEmail(QString email) const
{
    return doReset(m_client, email.trimmed());
}

QCoro::Task<void> AuthRepository::deleteAccount() const
{
    return doDeleteAccount(*this);
}

QCoro::Task<void> AuthRepository::saveCredentials(QString email) const
{
    return doSaveCredentials(email.trimmed());
}

QCoro::Task<void> AuthRepository::clearCredentials() const
{
    return doClearCredentials();
}

QCoro::Task<std::optional<QString>> AuthRepository::loadSavedEmail() const
{
    return doLoadSavedEmail();
}
