/*
 * Checks how a sign-in error text is turned into an error code. The text is searched for known
 * fragments regardless of case, and the first fragment found in the fixed order decides, so that
 * order is part of the behaviour. Text without a known fragment, the empty one included, gives
 * unknown.
 */
#include "shared/data/repositories/auth_result.h"

#include <gtest/gtest.h>

TEST(ClassifyError, FirstMatchingFragmentDecidesIgnoringCase)
{
    struct Case
    {
        const char *message;
        AuthErrorCode expected;
    };
    // The word password alone decides nothing: "weak" and "wrong" lead to different codes. "Phone
    // not confirmed" shows that "not confirmed" is enough. The text with both "not confirmed" and
    // "too many" gives emailNotConfirmed, because that fragment is tried earlier.
    const Case cases[] = {
        {"EMAIL NOT CONFIRMED", AuthErrorCode::emailNotConfirmed},
        {"Phone not confirmed", AuthErrorCode::emailNotConfirmed},
        {"User already registered", AuthErrorCode::userAlreadyExists},
        {"A user with this email address has already been registered", AuthErrorCode::userAlreadyExists},
        {"Email already in use", AuthErrorCode::userAlreadyExists},
        {"Password should be at least 6 characters.", AuthErrorCode::weakPassword},
        {"weak password", AuthErrorCode::weakPassword},
        {"Email rate limit exceeded", AuthErrorCode::rateLimited},
        {"Too many requests", AuthErrorCode::rateLimited},
        {"Request rate limit reached", AuthErrorCode::rateLimited},
        {"Invalid login credentials", AuthErrorCode::invalidCredentials},
        {"invalid credentials", AuthErrorCode::invalidCredentials},
        {"Wrong password", AuthErrorCode::invalidCredentials},
        {"No user found", AuthErrorCode::invalidCredentials},
        {"SocketException: refused", AuthErrorCode::network},
        {"Failed host lookup: 'x.supabase.co'", AuthErrorCode::network},
        {"Connection refused", AuthErrorCode::network},
        {"Network is unreachable", AuthErrorCode::network},
        {"Operation timeout", AuthErrorCode::network},
        {"not confirmed and too many attempts", AuthErrorCode::emailNotConfirmed},
        {"Something odd happened", AuthErrorCode::unknown},
        {"", AuthErrorCode::unknown},
    };
    for (const Case &c : cases)
        EXPECT_EQ(_classifyError(QString::fromUtf8(c.message)), c.expected) << c.message;
}

// The text form carries the type name before the value, as in "AuthErrorCode.network".
TEST(ClassifyError, CodeTextForm)
{
    EXPECT_EQ(authErrorCodeText(AuthErrorCode::network), QStringLiteral("AuthErrorCode.network"));
    EXPECT_EQ(authErrorCodeText(AuthErrorCode::invalidCredentials), QStringLiteral("AuthErrorCode.invalidCredentials"));
}
