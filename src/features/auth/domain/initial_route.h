#pragma once

#include <QString>

/** What start-up knows about the restored session when it picks the first route. */
enum class SessionKind { none, guest, account };

/**
 * The first route: "/homepage" when onboarding was seen and the session is a
 * guest's or an account that asked to be remembered; "/" otherwise.
 */
QString chooseInitialRoute(bool onboardingSeen, SessionKind session, bool rememberMe);

class BackendClient;
class PreferenceStore;

/** The first route from the stored preferences and the session the client restored. */
QString initialRouteFor(const PreferenceStore &prefs, const BackendClient &client);
