#include "features/auth/domain/initial_route.h"

QString chooseInitialRoute(bool onboardingSeen, SessionKind session, bool rememberMe)
{
    const bool keepsSession = session == SessionKind::guest || (session == SessionKind::account && rememberMe);
    return onboardingSeen && keepsSession ? QStringLiteral("/homepage") : QStringLiteral("/");
}
