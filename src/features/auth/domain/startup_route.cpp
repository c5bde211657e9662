/*
 * Brings start-up to a usable session in one pass: it decides whether the current user may stay,
 * signs out an account that may not, and signs in anonymously when nobody is left. The result is
 * false when either the sign-out or the anonymous sign-in fails.
 */
#include "features/auth/domain/startup_route.h"

#include "core/services/app_services.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"

#include <QDebug>

QCoro::Task<bool> ensureGuestSession(AuthRepository repository)
{
    // Without a preference store the choice reads as false, so an account is then signed out.
    PreferenceStore *prefs = appServices().preferences;
    const bool rememberMe = prefs ? prefs->getBool(QStringLiteral("rememberMe")).value_or(false) : false;
    const std::optional<AuthUser> user = repository.currentUser();

    bool signedOut = false;
    if (user && !user->isAnonymous && !rememberMe) {
        try {
            co_await repository.signOut();
        } catch (const std::exception &e) {
            qDebug().noquote() << "ensureGuestSession: oturum kapatılamadı:" << e.what();
            // Stops here because the account's session may still exist, and a guest sign-in must
            // not be laid over it.
            co_return false;
        }
        signedOut = true;
    }
    if (signedOut) {
        // The user value was read before the sign-out and says nothing about now, so the client is
        // asked again; a session found here is kept.
        BackendClient *client = repository.client();
        if (client && client->auth()->currentSession())
            co_return true;
    } else if (user) {
        co_return true;
    }

    const AuthResult result = co_await repository.signInAnonymously();
    if (!result.isSuccess) {
        qDebug().noquote() << QStringLiteral("ensureGuestSession BAŞARISIZ: ")
                                  + (result.code ? authErrorCodeText(*result.code) : QStringLiteral("null"))
                                  + QLatin1Char(' ') + result.rawMessage.value_or(QStringLiteral("null"));
    }
    co_return result.isSuccess;
}
