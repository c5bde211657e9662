#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <optional>

/** A user of the backend's authentication, as the auth service describes it. */
struct AuthUser
{
    QString id;
    QString email; ///< empty for a guest
    bool isAnonymous = false; ///< true for a guest (anonymous sign-in)
    QJsonObject userMetadata; ///< e.g. {"full_name": ...}
    QJsonObject appMetadata;
    QString role;
    std::optional<QDateTime> emailConfirmedAt;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> lastSignInAt;
    QString newEmail; ///< an address change that waits for confirmation
    QJsonObject raw; ///< the whole user object as the service sent it

    /** Reads the auth service's user object; nullopt when it holds no id. */
    static std::optional<AuthUser> fromJson(const QJsonObject &json);
};

/** A signed-in session: the bearer token, the token that renews it, and its user. */
struct AuthSession
{
    QString accessToken;
    QString refreshToken;
    QString tokenType = QStringLiteral("bearer");
    qint64 expiresIn = 0; ///< seconds the access token was valid for when issued
    QDateTime expiresAt; ///< when the access token stops being accepted (UTC)
    AuthUser user;

    /** Reads the auth service's token response; nullopt without tokens or user. */
    static std::optional<AuthSession> fromJson(const QJsonObject &json);
    /** The token response form, as kept in the preference store. */
    QJsonObject toJson() const;

    bool isExpired(const QDateTime &now, int marginSeconds = 0) const;
};

/** What changed in the authentication state. */
enum class AuthChangeEvent {
    InitialSession, ///< the session restored at start (possibly none)
    SignedIn,
    SignedOut,
    TokenRefreshed,
    UserUpdated,
    PasswordRecovery,
};

/** One event of the authentication event stream, with the session after it. */
struct AuthEvent
{
    AuthChangeEvent event = AuthChangeEvent::InitialSession;
    std::optional<AuthSession> session;
    /** A SignedOut that nobody here asked for: the backend no longer knows the session (it was
     *  signed out elsewhere, or its refresh token was revoked or used twice). */
    bool endedByBackend = false;
};
Q_DECLARE_METATYPE(AuthEvent)

/** The answer of sign-in and sign-up: the session when one was opened, and the user. */
struct AuthResponse
{
    std::optional<AuthSession> session;
    std::optional<AuthUser> user;
};

/** The changes of an update of the current user; absent fields stay as they are. */
struct UserAttributes
{
    std::optional<QString> email;
    std::optional<QString> password;
    std::optional<QJsonObject> data; ///< merged into the user metadata
    /// proves the owner when a member changes the address or the password
    /// (not needed shortly after a sign-in)
    std::optional<QString> currentPassword;
};

/** Which sessions a sign-out ends. */
enum class SignOutScope {
    Local, ///< this session only
    Global, ///< every session of the user
    Others, ///< every session but this one
};

QString authChangeEventName(AuthChangeEvent event);
/** The scope's name as the auth service takes it ("local", "global", "others"). */
QString signOutScopeName(SignOutScope scope);
