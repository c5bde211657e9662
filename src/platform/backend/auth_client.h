#pragma once

#include "platform/backend/auth_types.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <optional>

class BackendTransport;
class PreferenceStore;
class QTimer;

/** The authentication of a BackendClient: holds the session, keeps it in the preference
 *  store across runs, renews it before it expires, and reports every change as an event. */
class AuthClient : public QObject
{
    Q_OBJECT
public:
    /** Preference keys: the session (token response JSON) and a provider sign-in in progress. */
    static constexpr auto kSessionKey = "backend_session";
    static constexpr auto kPkceFlowKey = "backend_pkce_flow";
    /** How long a provider sign-in may take from its address to its callback link. */
    static constexpr int kPkceFlowLifetimeSeconds = 600;

    AuthClient(BackendTransport *transport, PreferenceStore *preferences, bool autoRefreshToken,
               QObject *parent = nullptr);
    ~AuthClient() override;

    /** The first retry of a renewal that failed on the network (see BackendOptions::renewalRetryMs). */
    void setRenewalRetryDelay(int milliseconds) { m_renewalRetryMs = milliseconds; }

    std::optional<AuthSession> currentSession() const { return m_session; }
    std::optional<AuthUser> currentUser() const;
    /** The most recent event, which every new listener receives first. */
    std::optional<AuthEvent> latestEvent() const { return m_latest; }

    /** Hands \a listener the latest event at once, then every later one while \a context lives. */
    QMetaObject::Connection onAuthStateChange(QObject *context, std::function<void(const AuthEvent &)> listener);

    /** Password sign-in; on success the session is stored and SignedIn emitted. */
    QCoro::Task<AuthResponse> signInWithPassword(QString email, QString password);
    /** Sign-up with user metadata; a session comes back only when no confirmation is needed. */
    QCoro::Task<AuthResponse> signUp(QString email, QString password, QJsonObject data = {});
    QCoro::Task<AuthResponse> signInAnonymously(QJsonObject data = {});
    /** Changes the signed-in user (a guest keeps its id); emits UserUpdated. */
    QCoro::Task<AuthUser> updateUser(UserAttributes attributes);
    /** Ends the session on the backend and here; emits SignedOut. A network failure
     *  leaves the session in place and reaches the caller. */
    QCoro::Task<void> signOut(SignOutScope scope = SignOutScope::Local);
    /** Asks for the mail of \a type ("signup") again. */
    QCoro::Task<void> resend(QString type, QString email);
    QCoro::Task<void> resetPasswordForEmail(QString email, QString redirectTo = {});
    /** The signed-in user as the backend knows it now. */
    QCoro::Task<AuthUser> getUser();

    /** Starts a provider sign-in (PKCE) and answers the address to open in the browser.
     *  Only the callback link of the flow started last is accepted afterwards. */
    QCoro::Task<QUrl> getOAuthSignInUrl(QString provider, QString redirectTo);
    /** Exchanges the callback link of a provider sign-in for a session; emits SignedIn.
     *  Links of a flow this client did not start, and links that carry tokens
     *  themselves, are refused with BackendError (Kind::Auth). */
    QCoro::Task<AuthSession> getSessionFromUrl(QUrl link);

    /** Renews the session now (one renewal at a time; concurrent callers share it). A renewal
     *  the backend refuses ends the session here too (SignedOut, AuthEvent::endedByBackend). */
    QCoro::Task<AuthSession> refreshSession();
    /** A request made with \a accessToken was refused as unauthorised: when that token is still
     *  the session's, the session is renewed to learn whether the backend still knows it (a
     *  session ended elsewhere then ends here). Never fails. */
    QCoro::Task<void> requestRefused(QString accessToken);

    /** Restores the session kept by an earlier run and emits InitialSession. An expired
     *  session is kept and renewed in the background. */
    QCoro::Task<void> restoreSession();
    /** The access token for a request, renewed first when it is about to expire;
     *  nullopt without a session. */
    QCoro::Task<std::optional<QString>> accessToken();

Q_SIGNALS:
    void authStateChanged(const AuthEvent &event);

private:
    QCoro::Task<void> setSession(std::optional<AuthSession> session, AuthChangeEvent event,
                                 bool endedByBackend = false);
    QCoro::Task<void> persistSession();
    QCoro::Task<void> runRefresh(std::shared_ptr<QPromise<AuthSession>> promise);
    QCoro::Task<void> backgroundRefresh();
    QCoro::Task<AuthResponse> openSession(QJsonObject answer);
    void scheduleRefresh();
    /** Tells the preference store whose session is in force (its account keys follow it). */
    void reportAccount();
    void emitEvent(AuthChangeEvent event, bool endedByBackend = false);
    void restrictPreferenceFile();

    BackendTransport *m_transport;
    QPointer<PreferenceStore> m_preferences;
    bool m_autoRefresh;
    std::optional<AuthSession> m_session;
    std::optional<AuthEvent> m_latest;
    QTimer *m_refreshTimer;
    QFuture<AuthSession> m_refreshing;
    int m_refreshFailures = 0;
    int m_renewalRetryMs = 10000;
    // The provider sign-in in progress: its secret and where its link must lead.
    QJsonObject m_pkceFlow;
};
