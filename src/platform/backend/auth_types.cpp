/*
 * Turns the authentication service's JSON into users and sessions, and a session back into JSON
 * for the preference store. Reading is strict only about what a session cannot do without: both
 * tokens and a user with an id. Other fields fall back to empty values or defaults. The name
 * functions give the texts for sign-out scopes and events.
 */
#include "platform/backend/auth_types.h"

#include <QJsonValue>

namespace {

// Absent, empty and unparsable times all become nullopt. The format with milliseconds is tried
// first, then the plain one, and the result is in UTC.
std::optional<QDateTime> timeOf(const QJsonValue &value)
{
    if (!value.isString() || value.toString().isEmpty())
        return std::nullopt;
    QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(value.toString(), Qt::ISODate);
    if (!time.isValid())
        return std::nullopt;
    return time.toUTC();
}

} // namespace

std::optional<AuthUser> AuthUser::fromJson(const QJsonObject &json)
{
    const QString id = json.value(QStringLiteral("id")).toString();
    if (id.isEmpty())
        return std::nullopt;
    AuthUser user;
    user.id = id;
    user.email = json.value(QStringLiteral("email")).toString();
    user.isAnonymous = json.value(QStringLiteral("is_anonymous")).toBool(false);
    user.userMetadata = json.value(QStringLiteral("user_metadata")).toObject();
    user.appMetadata = json.value(QStringLiteral("app_metadata")).toObject();
    user.role = json.value(QStringLiteral("role")).toString();
    user.emailConfirmedAt = timeOf(json.value(QStringLiteral("email_confirmed_at")));
    user.createdAt = timeOf(json.value(QStringLiteral("created_at")));
    user.lastSignInAt = timeOf(json.value(QStringLiteral("last_sign_in_at")));
    user.newEmail = json.value(QStringLiteral("new_email")).toString();
    // The whole object is kept because AuthSession::toJson() writes it back, so fields not read
    // here survive a restart.
    user.raw = json;
    return user;
}

std::optional<AuthSession> AuthSession::fromJson(const QJsonObject &json)
{
    const QString access = json.value(QStringLiteral("access_token")).toString();
    const QString refresh = json.value(QStringLiteral("refresh_token")).toString();
    // A missing user reads as an empty object, which has no id and so makes the whole session
    // unreadable.
    const auto user = AuthUser::fromJson(json.value(QStringLiteral("user")).toObject());
    if (access.isEmpty() || refresh.isEmpty() || !user)
        return std::nullopt;
    AuthSession session;
    session.accessToken = access;
    session.refreshToken = refresh;
    session.tokenType = json.value(QStringLiteral("token_type")).toString(QStringLiteral("bearer"));
    session.expiresIn = json.value(QStringLiteral("expires_in")).toInteger(3600);
    const qint64 expiresAt = json.value(QStringLiteral("expires_at")).toInteger(0);
    // The absolute time wins, so reading a stored session again does not prolong it. Without one,
    // expires_in counts from now: 3600 read at 12:00 gives 13:00.
    session.expiresAt = expiresAt > 0
        ? QDateTime::fromSecsSinceEpoch(expiresAt, Qt::UTC)
        : QDateTime::currentDateTimeUtc().addSecs(session.expiresIn);
    session.user = *user;
    return session;
}

// Writes the keys fromJson() reads, including the absolute expiry.
QJsonObject AuthSession::toJson() const
{
    return QJsonObject{
        {QStringLiteral("access_token"), accessToken},
        {QStringLiteral("refresh_token"), refreshToken},
        {QStringLiteral("token_type"), tokenType},
        {QStringLiteral("expires_in"), expiresIn},
        {QStringLiteral("expires_at"), expiresAt.toSecsSinceEpoch()},
        {QStringLiteral("user"), user.raw},
    };
}

bool AuthSession::isExpired(const QDateTime &now, int marginSeconds) const
{
    // With a margin of 10 s, a token that ends at 12:00:00 counts as expired from 11:59:50. An
    // invalid time counts as expired too.
    return !expiresAt.isValid() || now.addSecs(marginSeconds) >= expiresAt;
}

QString signOutScopeName(SignOutScope scope)
{
    switch (scope) {
    case SignOutScope::Global:
        return QStringLiteral("global");
    case SignOutScope::Others:
        return QStringLiteral("others");
    case SignOutScope::Local:
        break;
    }
    return QStringLiteral("local");
}

QString authChangeEventName(AuthChangeEvent event)
{
    switch (event) {
    case AuthChangeEvent::InitialSession:
        return QStringLiteral("initialSession");
    case AuthChangeEvent::SignedIn:
        return QStringLiteral("signedIn");
    case AuthChangeEvent::SignedOut:
        return QStringLiteral("signedOut");
    case AuthChangeEvent::TokenRefreshed:
        return QStringLiteral("tokenRefreshed");
    case AuthChangeEvent::UserUpdated:
        return QStringLiteral("userUpdated");
    case AuthChangeEvent::PasswordRecovery:
        return QStringLiteral("passwordRecovery");
    }
    // Reached only by a value outside the enumeration, which gets a null string.
    return {};
}
