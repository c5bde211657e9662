/*
 * Checks which route the app opens with, given the onboarding flag, the kind of session and the
 * remember-me choice.
 */
#include "features/auth/domain/initial_route.h"

#include <gtest/gtest.h>

TEST(InitialRoute, TableOfStartUpCases)
{
    struct Case
    {
        bool onboardingSeen;
        SessionKind session;
        bool rememberMe;
        const char *expected;
    };
    // Unseen onboarding beats any session. After it a guest goes to the home page even without
    // remember-me, while an account needs it.
    const Case cases[] = {
        {false, SessionKind::guest, true, "/"},
        {false, SessionKind::account, true, "/"},
        {true, SessionKind::none, true, "/"},
        {true, SessionKind::guest, false, "/homepage"},
        {true, SessionKind::account, true, "/homepage"},
        {true, SessionKind::account, false, "/"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(chooseInitialRoute(c.onboardingSeen, c.session, c.rememberMe), QLatin1String(c.expected))
            << c.onboardingSeen << int(c.session) << c.rememberMe;
}
