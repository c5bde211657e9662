/*
 * Tells the home page whether an account is signed in and opens the login, sign-up and welcome
 * routes from it. The member flag is computed once on construction and again on every auth event,
 * while the language name is read afresh on each call. Both share one changed signal, so a locale
 * change makes the view read both again.
 */
#include "features/auth/presentation/screens/home_placeholder.h"

#include "app/app_state.h"
#include "features/auth/data/repositories/auth_repository.h"
#include "features/auth/presentation/screens/welcome_screen.h"
#include "platform/backend/auth_client.h"

HomePlaceholderController::HomePlaceholderController(QObject *parent)
    : HomePlaceholderController(AppState::instance(), parent)
{
}

HomePlaceholderController::HomePlaceholderController(AppState *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    // Runs before the listener is attached, so the flag is right even if no event follows, and it
    // does not need the application object.
    update();
    if (m_app)
        connect(m_app->localeProvider(), &LocaleProvider::changed, this, &HomePlaceholderController::changed);
    // Passing this as the context ties the handler to the controller's lifetime.
    if (AuthClient *auth = AuthRepository::instance().authStateChanges())
        auth->onAuthStateChange(this, [this](const AuthEvent &) { update(); });
}

QString HomePlaceholderController::languageName() const
{
    return m_app ? WelcomeScreenController::nativeLanguageName(m_app->localeProvider()->languageCode()) : QString();
}

void HomePlaceholderController::update()
{
    const std::optional<AuthUser> user = AuthRepository::instance().currentUser();
    const bool member = user && !user->isAnonymous;
    // No session and a guest session both give false, so going from one to the other emits
    // nothing.
    if (member == m_signedInMember)
        return;
    m_signedInMember = member;
    Q_EMIT changed();
}

void HomePlaceholderController::openLogin()
{
    if (m_app)
        m_app->navigator()->pushNamed(QStringLiteral("/login"));
}

void HomePlaceholderController::openSignup()
{
    if (m_app)
        m_app->navigator()->pushNamed(QStringLiteral("/signup"));
}

void HomePlaceholderController::openWelcome()
{
    // An account would be signed out by the welcome screen's Continue when it is not to
    // be remembered: the way back there is for guests and for users without a session.
    update();
    if (m_app && !m_signedInMember)
        m_app->navigator()->pushNamed(QStringLiteral("/"));
}
