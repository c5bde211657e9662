/*
 * Turns the free text of a failed authentication call into one of a fixed set of codes, and gives
 * each code a printable name. Both functions work from constant tables and keep no state between
 * calls.
 */
#include "shared/data/repositories/auth_result.h"

QString authErrorCodeText(AuthErrorCode code)
{
    // The enum value is the index, so the names must stand in the order in which AuthErrorCode
    // declares its values: emailNotConfirmed is 1 and picks names[1].
    static const char *const names[] = {"invalidCredentials", "emailNotConfirmed", "rateLimited",
                                        "userAlreadyExists",  "weakPassword",      "network",
                                        "unknown"};
    return QStringLiteral("AuthErrorCode.") + QLatin1String(names[int(code)]);
}

AuthErrorCode _classifyError(const QString &message)
{
    struct Rule
    {
        const char *fragment;
        AuthErrorCode code;
    };
    // The first matching rule wins, so the broad fragments stand last: "Too many requests on this
    // connection" gives rateLimited, not network. Fragments must be lower case, because they are
    // looked for in the lowered message.
    static const Rule rules[] = {
        {"email not confirmed", AuthErrorCode::emailNotConfirmed},
        {"not confirmed", AuthErrorCode::emailNotConfirmed},
        {"user already registered", AuthErrorCode::userAlreadyExists},
        {"already been registered", AuthErrorCode::userAlreadyExists},
        {"already in use", AuthErrorCode::userAlreadyExists},
        {"weak password", AuthErrorCode::weakPassword},
        {"password should be", AuthErrorCode::weakPassword},
        {"rate limit", AuthErrorCode::rateLimited},
        {"too many", AuthErrorCode::rateLimited},
        {"request rate", AuthErrorCode::rateLimited},
        {"invalid login credentials", AuthErrorCode::invalidCredentials},
        {"invalid credentials", AuthErrorCode::invalidCredentials},
        {"wrong password", AuthErrorCode::invalidCredentials},
        {"no user found", AuthErrorCode::invalidCredentials},
        {"socketexception", AuthErrorCode::network},
        {"failed host lookup", AuthErrorCode::network},
        {"connection", AuthErrorCode::network},
        {"network", AuthErrorCode::network},
        {"timeout", AuthErrorCode::network},
    };
    const QString lower = message.toLower();
    for (const Rule &rule : rules)
        if (lower.contains(QLatin1String(rule.fragment)))
            return rule.code;
    return AuthErrorCode::unknown;
}
