/*
 * Reduces the stored preferences and the restored user to two flags and a session kind, then maps
 * these to a route in a function that reads nothing but its arguments.
 */
#include "features/auth/domain/initial_route.h"

#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"

QString chooseInitialRoute(bool onboardingSeen, SessionKind session, bool rememberMe)
{
    // Remember-me counts for accounts alone: a guest is kept without it, while an account without
    // it starts at "/".
    const bool keepsSession = session == SessionKind::guest || (session == SessionKind::account && rememberMe);
    return onboardingSeen && keepsSession ? QStringLiteral("/homepage") : QStringLiteral("/");
}

QString initialRouteFor(const PreferenceStore &prefs, const BackendClient &client)
{
    // A preference that was never written counts as false, so a first run leads to "/".
    const bool rememberMe = prefs.getBool(QStringLiteral("rememberMe")).value_or(false);
    const bool onboardingSeen = prefs.getBool(QStringLiteral("onboarding_goruldu")).value_or(false);
    SessionKind kind = SessionKind::none;
    if (const std::optional<AuthUser> user = client.auth()->currentUser())
        kind = user->isAnonymous ? SessionKind::guest : SessionKind::account;
    return chooseInitialRoute(onboardingSeen, kind, rememberMe);
}
