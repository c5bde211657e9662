/*
 * Keeps one session in memory and mirrors it to the preference store. Sign-in, renewal, user
 * changes and sign-out all go through setSession(), which swaps the session, reports the account,
 * rearms the renewal timer, stores the result and only then emits the event. Renewals meet in
 * refreshSession(), where one shared future serves the timer, requests with an ageing token and
 * requests the backend refused. A provider sign-in takes two calls, getOAuthSignInUrl() and later
 * getSessionFromUrl(), joined by the secret kept between them. The client may be destroyed while a
 * coroutine waits, so many of them hold a QPointer and check it before going on.
 */
#include "platform/backend/auth_client.h"

#include "platform/backend/backend_error.h"
#include "platform/backend/backend_transport.h"
#include "platform/prefs/preference_store.h"

#include <QCoro/QCoroFuture>
#include <QCryptographicHash>
#include <QFile>
#include <QLoggingCategory>
#include <QPromise>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrlQuery>
#include <algorithm>

Q_LOGGING_CATEGORY(lcAuth, "quillavar.backend.auth")

namespace {

// The session is renewed this long before its access token expires.
constexpr int kRefreshMarginSeconds = 60;
// A request renews first when its token would expire within this time.
constexpr int kRequestMarginSeconds = 10;

// Being of Kind::Auth, this error makes accessToken() answer nullopt instead of failing when the
// session disappears before the renewal starts.
BackendError sessionMissing()
{
    return BackendError(BackendError::Kind::Auth, QStringLiteral("session_missing"),
                        QStringLiteral("Auth session missing!"), 400);
}

// Counted as a network failure, so a garbled answer to a renewal leads to a retry in
// backgroundRefresh() and does not end the session.
BackendError unreadableAnswer()
{
    return BackendError(BackendError::Kind::Network, QStringLiteral("network"),
                        QStringLiteral("the authentication service answered something unreadable"));
}

// Gives callers still waiting an error to finish with when the client was destroyed during their
// request.
BackendError clientGone()
{
    return BackendError(BackendError::Kind::Network, QStringLiteral("network"),
                        QStringLiteral("the backend client was closed"));
}

// One error covers a flow that is absent, too old or bound to another redirect address;
// getSessionFromUrl() does not tell these apart.
BackendError flowNotFound()
{
    return BackendError(BackendError::Kind::Auth, QStringLiteral("pkce_code_verifier_not_found"),
                        QStringLiteral("PKCE code verifier not found in storage: this sign-in link does not "
                                       "belong to a sign-in started by this application"),
                        400);
}

// The buffer is filled as whole 32-bit words, so count must be a multiple of 4: the 48 used here
// make 12 words. The bytes start uninitialised, and a remainder would not be filled properly.
QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(bytes.data()),
                                         reinterpret_cast<quint32 *>(bytes.data() + count));
    return bytes;
}

// The URL alphabet without padding can stand in a query unescaped. 48 bytes become 64 characters,
// and a 32-byte SHA-256 hash becomes 43.
QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// The link's parameters from its query and its fragment alike.
QUrlQuery linkParameters(const QUrl &link)
{
    QUrlQuery parameters(link.query());
    const QUrlQuery fragment(link.fragment());
    // Fragment items are appended after those of the query, so for a name found in both,
    // queryItemValue() gives the query's value.
    for (const auto &item : fragment.queryItems(QUrl::FullyDecoded))
        parameters.addQueryItem(item.first, item.second);
    return parameters;
}

// Query and fragment are left out because the callback adds its own parameters there. Scheme and
// host ignore case while the path does not, and trailing slashes are dropped, so "/done/" matches
// "/done" and "/" matches an empty path.
bool sameTarget(const QUrl &link, const QUrl &redirect)
{
    const auto path = [](const QUrl &url) {
        QString p = url.path();
        while (p.endsWith(u'/'))
            p.chop(1);
        return p;
    };
    return link.scheme().compare(redirect.scheme(), Qt::CaseInsensitive) == 0
        && link.host().compare(redirect.host(), Qt::CaseInsensitive) == 0 && path(link) == path(redirect);
}

} // namespace

// The transport is a plain pointer that is not owned here, so it has to outlive the client. The
// preference store may be null or disappear later; the session then lives in memory only.
AuthClient::AuthClient(BackendTransport *transport, PreferenceStore *preferences, bool autoRefreshToken,
                       QObject *parent)
    : QObject(parent)
    , m_transport(transport)
    , m_preferences(preferences)
    , m_autoRefresh(autoRefreshToken)
    , m_refreshTimer(new QTimer(this))
{
    qRegisterMetaType<AuthEvent>();
    // Each start fires once. setSession() and restoreSession() arm the timer through
    // scheduleRefresh(), and backgroundRefresh() arms it again after a network failure.
    m_refreshTimer->setSingleShot(true);
    connect(m_refreshTimer, &QTimer::timeout, this, [this]() { backgroundRefresh(); });
}

AuthClient::~AuthClient() = default;

std::optional<AuthUser> AuthClient::currentUser() const
{
    if (!m_session)
        return std::nullopt;
    return m_session->user;
}

QMetaObject::Connection AuthClient::onAuthStateChange(QObject *context,
                                                      std::function<void(const AuthEvent &)> listener)
{
    // The latest event is handed over before connecting, while the listener has not yet been moved
    // into the lambda. Before the first event there is nothing to hand over.
    if (m_latest)
        listener(*m_latest);
    return connect(this, &AuthClient::authStateChanged, context,
                   [listener = std::move(listener)](const AuthEvent &event) { listener(event); });
}

void AuthClient::reportAccount()
{
    // Before anyone hears of the change, so that what they read is the new account's.
    if (m_preferences)
        m_preferences->setAccount(m_session ? std::optional<QString>(m_session->user.id) : std::nullopt);
}

void AuthClient::emitEvent(AuthChangeEvent event, bool endedByBackend)
{
    // Stored before the signal goes out, so latestEvent() and a listener added during the emission
    // already see this event.
    m_latest = AuthEvent{event, m_session, endedByBackend};
    qCDebug(lcAuth) << "auth event" << authChangeEventName(event);
    Q_EMIT authStateChanged(*m_latest);
}

// The session is in force before the first wait, so a request made while the store is writing
// already uses the new token. The event comes after the write, when listeners can rely on the
// stored state too. A null session means signed out.
QCoro::Task<void> AuthClient::setSession(std::optional<AuthSession> session, AuthChangeEvent event,
                                         bool endedByBackend)
{
    QPointer<AuthClient> self(this);
    m_session = std::move(session);
    reportAccount();
    // A changed session starts the retry delays of backgroundRefresh() from the beginning again.
    m_refreshFailures = 0;
    scheduleRefresh();
    co_await persistSession();
    if (!self)
        co_return;
    emitEvent(event, endedByBackend);
}

QCoro::Task<void> AuthClient::persistSession()
{
    if (!m_preferences)
        co_return;
    QPointer<AuthClient> self(this);
    try {
        if (m_session)
            co_await m_preferences->setValue(QString::fromLatin1(kSessionKey), m_session->toJson());
        else
            co_await m_preferences->remove(QString::fromLatin1(kSessionKey));
        // Done after the write, because the first write may be what creates the file.
        if (self)
            restrictPreferenceFile();
    } catch (const std::exception &error) {
        // The session still works for this run; it only will not survive a restart.
        qCWarning(lcAuth) << "the session could not be kept in the preference store:" << error.what();
    }
}

void AuthClient::restrictPreferenceFile()
{
    // The file holds the refresh token, a credential: only its owner may read it.
    // The store replaces the file on every write and keeps its permissions.
    if (!m_preferences || !QFile::exists(m_preferences->filePath()))
        return;
    QFile::setPermissions(m_preferences->filePath(), QFile::ReadOwner | QFile::WriteOwner);
}

void AuthClient::scheduleRefresh()
{
    m_refreshTimer->stop();
    if (!m_autoRefresh || !m_session)
        return;
    // A token with 3600 s left is renewed in 3540 s. With 30 s left, or already expired, the
    // result is negative and becomes 0, so the timer fires as soon as the event loop runs. The cap
    // of one day is 86,400,000 ms, which still fits the int the timer takes.
    const qint64 seconds = QDateTime::currentDateTimeUtc().secsTo(m_session->expiresAt) - kRefreshMarginSeconds;
    m_refreshTimer->start(int(std::clamp<qint64>(seconds, 0, 24 * 3600) * 1000));
}

QCoro::Task<void> AuthClient::backgroundRefresh()
{
    // Started by the timer and awaited by nobody: every failure ends here.
    QPointer<AuthClient> self(this);
    try {
        co_await refreshSession();
    } catch (const BackendError &error) {
        if (!self)
            co_return;
        // With the default of 10000 ms the waits are 10, 20, 40, 80 and 160 s. From the sixth
        // failure in a row they stay at 300 s, since the shift stops at 5 and its 320 s are cut. A
        // refusal is not retried: runRefresh() has ended the session by then.
        if (error.kind() == BackendError::Kind::Network && m_session && m_autoRefresh) {
            // Offline: keep the session and try again, less often each time.
            const qint64 delay = std::min<qint64>(300000, qint64(m_renewalRetryMs) << std::min(m_refreshFailures, 5));
            ++m_refreshFailures;
            qCDebug(lcAuth) << "session renewal failed, retrying in" << delay << "ms:" << error.message();
            m_refreshTimer->start(int(delay));
        }
    } catch (const std::exception &error) {
        qCWarning(lcAuth) << "session renewal failed:" << error.what();
    }
}

QCoro::Task<AuthSession> AuthClient::refreshSession()
{
    if (!m_session)
        throw sessionMissing();
    // A new renewal starts only when none is under way; otherwise the caller joins the one in
    // m_refreshing. This matters because a refresh token used twice can cost the session.
    if (!m_refreshing.isValid() || m_refreshing.isFinished()) {
        auto promise = std::make_shared<QPromise<AuthSession>>();
        promise->start();
        // The future has to be in place before runRefresh() is called: that coroutine runs at once
        // up to its first wait, and a caller arriving during the wait must find it.
        m_refreshing = promise->future();
        runRefresh(promise);
    }
    // A copy, because a later renewal may replace m_refreshing, or the client may be gone, before
    // this caller resumes.
    QFuture<AuthSession> refreshing = m_refreshing;
    co_return co_await refreshing;
}

// Nobody awaits this task; its outcome reaches the callers through the promise, so each path that
// ends here has to finish the promise or they would wait forever.
QCoro::Task<void> AuthClient::runRefresh(std::shared_ptr<QPromise<AuthSession>> promise)
{
    QPointer<AuthClient> self(this);
    // Remembered so that the answer can be matched to the session it was asked for, even if
    // another has taken its place by then.
    const QString refreshToken = m_session->refreshToken;
    const auto fail = [&promise](const BackendError &error) {
        promise->setException(std::make_exception_ptr(error));
        promise->finish();
    };
    QJsonObject answer;
    // The error is carried out of the try block because C++ does not allow co_await inside a catch
    // handler, and ending the session below has to wait.
    std::optional<BackendError> failure;
    try {
        answer = co_await m_transport->refreshSession(refreshToken);
    } catch (const BackendError &error) {
        failure = error;
    }
    if (failure) {
        // If someone signed in anew during the request, the refusal concerns the old token only
        // and the new session stays.
        if (self && failure->kind() == BackendError::Kind::Auth && m_session
            && m_session->refreshToken == refreshToken) {
            // The backend no longer knows this session (signed out elsewhere,
            // or its refresh token was used twice): it is over here too.
            qCDebug(lcAuth) << "session renewal refused:" << failure->message();
            co_await setSession(std::nullopt, AuthChangeEvent::SignedOut, true);
        }
        fail(*failure);
        co_return;
    }
    if (!self) {
        fail(clientGone());
        co_return;
    }
    const std::optional<AuthSession> session = AuthSession::fromJson(answer);
    if (!session) {
        fail(unreadableAnswer());
        co_return;
    }
    // The new session is in force and announced before the promise finishes, so callers that
    // resume find currentSession() already renewed.
    co_await setSession(session, AuthChangeEvent::TokenRefreshed);
    promise->addResult(*session);
    promise->finish();
}

QCoro::Task<void> AuthClient::requestRefused(QString accessToken)
{
    // Only the token still in force tells anything: a renewal or another account came meanwhile.
    if (!m_session || m_session->accessToken != accessToken)
        co_return;
    // Several requests refused with the same token end up sharing one renewal through
    // refreshSession().
    try {
        co_await refreshSession();
    } catch (const BackendError &error) {
        // Refused: the session has ended here too (runRefresh). Offline: it stays as it is.
        qCDebug(lcAuth) << "a refused token's session could not be renewed:" << error.message();
    }
}

QCoro::Task<std::optional<QString>> AuthClient::accessToken()
{
    if (!m_session)
        co_return std::nullopt;
    // A token with 8 s left is renewed first; one with 30 s left is used as it is, even if the
    // timer's own renewal is due.
    if (!m_session->isExpired(QDateTime::currentDateTimeUtc(), kRequestMarginSeconds))
        co_return QString(m_session->accessToken); // a copy: QCoro moves from a returned lvalue
    try {
        const AuthSession session = co_await refreshSession();
        co_return session.accessToken;
    } catch (const BackendError &error) {
        // Only a refusal falls through to an answer without a token. Other errors go to the
        // caller, so being offline does not look like being signed out.
        if (error.kind() != BackendError::Kind::Auth)
            throw;
    }
    // The session ended; the request goes out without one, as the hosted client does.
    co_return std::nullopt;
}

// Sets the state directly and not through setSession(), since what was just read needs no writing
// back. InitialSession is emitted with or without a session, so listeners learn that the start is
// over.
QCoro::Task<void> AuthClient::restoreSession()
{
    QPointer<AuthClient> self(this);
    std::optional<AuthSession> restored;
    if (m_preferences) {
        const QJsonValue stored = m_preferences->value(QString::fromLatin1(kSessionKey));
        if (stored.isObject())
            restored = AuthSession::fromJson(stored.toObject());
        // An undefined value means the key is absent, the normal case when signed out. Anything
        // else that does not parse is removed, so that it is not met again at the next start.
        if (!restored && !stored.isUndefined()) {
            qCWarning(lcAuth) << "the stored session is unreadable and is dropped";
            try {
                co_await m_preferences->remove(QString::fromLatin1(kSessionKey));
            } catch (const std::exception &error) {
                qCWarning(lcAuth) << "the stored session could not be removed:" << error.what();
            }
            if (!self)
                co_return;
        }
        if (restored)
            restrictPreferenceFile();
    }
    m_session = restored;
    reportAccount();
    scheduleRefresh();
    emitEvent(AuthChangeEvent::InitialSession);
}

// Shared end of the sign-in and sign-up calls. An answer with tokens becomes the session and emits
// SignedIn. One without is read as a bare user, as after a sign-up that awaits confirmation, and
// leaves session and events untouched.
QCoro::Task<AuthResponse> AuthClient::openSession(QJsonObject answer)
{
    QPointer<AuthClient> self(this);
    AuthResponse response;
    response.session = AuthSession::fromJson(answer);
    if (response.session) {
        response.user = response.session->user;
        co_await setSession(response.session, AuthChangeEvent::SignedIn);
        if (!self)
            throw clientGone();
    } else {
        response.user = AuthUser::fromJson(answer);
    }
    co_return response;
}

QCoro::Task<AuthResponse> AuthClient::signInWithPassword(QString email, QString password)
{
    QPointer<AuthClient> self(this);
    const QJsonObject answer = co_await m_transport->signInWithPassword(email, password);
    if (!self)
        throw clientGone();
    co_return co_await openSession(answer);
}

QCoro::Task<AuthResponse> AuthClient::signUp(QString email, QString password, QJsonObject data)
{
    QPointer<AuthClient> self(this);
    const QJsonObject answer = co_await m_transport->signUp(email, password, data);
    if (!self)
        throw clientGone();
    co_return co_await openSession(answer);
}

QCoro::Task<AuthResponse> AuthClient::signInAnonymously(QJsonObject data)
{
    QPointer<AuthClient> self(this);
    const QJsonObject answer = co_await m_transport->signInAnonymously(data);
    if (!self)
        throw clientGone();
    co_return co_await openSession(answer);
}

QCoro::Task<AuthUser> AuthClient::updateUser(UserAttributes attributes)
{
    QPointer<AuthClient> self(this);
    const std::optional<QString> token = co_await accessToken();
    if (!self)
        throw clientGone();
    if (!token)
        throw sessionMissing();
    const QJsonObject answer = co_await m_transport->updateUser(*token, attributes);
    if (!self)
        throw clientGone();
    const std::optional<AuthUser> user = AuthUser::fromJson(answer);
    if (!user)
        throw unreadableAnswer();
    // The account may have changed during the request. The updated user is still returned then,
    // but it is not written into another account's session.
    if (m_session && m_session->user.id == user->id) {
        // Tokens and expiry are carried over from the current session; only the user is replaced.
        AuthSession session = *m_session;
        session.user = *user;
        co_await setSession(session, AuthChangeEvent::UserUpdated);
    }
    co_return *user;
}

// Asks the backend without updating the held session or emitting an event, so currentUser() may
// differ from the answer.
QCoro::Task<AuthUser> AuthClient::getUser()
{
    QPointer<AuthClient> self(this);
    const std::optional<QString> token = co_await accessToken();
    if (!self)
        throw clientGone();
    if (!token)
        throw sessionMissing();
    const QJsonObject answer = co_await m_transport->getUser(*token);
    const std::optional<AuthUser> user = AuthUser::fromJson(answer);
    if (!user)
        throw unreadableAnswer();
    co_return *user;
}

// Without a session no request is made, yet any scope but Others still clears the stored session
// and emits SignedOut.
QCoro::Task<void> AuthClient::signOut(SignOutScope scope)
{
    QPointer<AuthClient> self(this);
    if (m_session) {
        std::optional<QString> token;
        try {
            token = co_await accessToken();
            if (token)
                co_await m_transport->signOut(*token, scope);
        } catch (const BackendError &error) {
            // A session the backend no longer knows is signed out already;
            // any other failure leaves everything as it was.
            const bool gone = error.kind() == BackendError::Kind::Auth
                && (error.status() == 401 || error.status() == 403 || error.status() == 404);
            if (!gone)
                throw;
        }
        if (!self)
            throw clientGone();
    }
    // Others ends the sessions elsewhere, so the one held here stays in force and no event
    // follows.
    if (scope == SignOutScope::Others)
        co_return;
    co_await setSession(std::nullopt, AuthChangeEvent::SignedOut);
}

QCoro::Task<void> AuthClient::resend(QString type, QString email)
{
    co_await m_transport->resend(type, email, {});
}

QCoro::Task<void> AuthClient::resetPasswordForEmail(QString email, QString redirectTo)
{
    co_await m_transport->recover(email, redirectTo);
}

QCoro::Task<QUrl> AuthClient::getOAuthSignInUrl(QString provider, QString redirectTo)
{
    QPointer<AuthClient> self(this);
    const QByteArray verifier = base64Url(randomBytes(48));
    // The hash is taken over the encoded text of the verifier, not its raw bytes, because that
    // text is what the exchange sends later.
    const QByteArray challenge = base64Url(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256));
    const QUrl address = m_transport->authorizeUrl(provider, redirectTo, QString::fromLatin1(challenge));
    // Replaces the flow of an earlier call, whose link then no longer matches. It is set in memory
    // first, so the sign-in works in this run even if storing it fails.
    m_pkceFlow = QJsonObject{
        {QStringLiteral("code_verifier"), QString::fromLatin1(verifier)},
        {QStringLiteral("redirect_to"), redirectTo},
        {QStringLiteral("provider"), provider},
        {QStringLiteral("started_at"), QDateTime::currentSecsSinceEpoch()},
    };
    if (m_preferences) {
        // Kept across a restart: the browser may hand the link to a new instance.
        try {
            co_await m_preferences->setValue(QString::fromLatin1(kPkceFlowKey), m_pkceFlow);
            if (self)
                restrictPreferenceFile();
        } catch (const std::exception &error) {
            qCWarning(lcAuth) << "the provider sign-in could not be kept in the preference store:" << error.what();
        }
    }
    co_return address;
}

QCoro::Task<AuthSession> AuthClient::getSessionFromUrl(QUrl link)
{
    QPointer<AuthClient> self(this);
    const QUrlQuery parameters = linkParameters(link);
    const auto parameter = [&parameters](const char *name) {
        return parameters.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
    };
    // Errors are looked at first, since a refused sign-in brings no code. A link with only
    // error=access_denied yields that text as both code and description.
    if (parameters.hasQueryItem(QStringLiteral("error")) || parameters.hasQueryItem(QStringLiteral("error_description"))) {
        const QString code = parameter("error_code").isEmpty() ? parameter("error") : parameter("error_code");
        const QString description = parameter("error_description").isEmpty() ? parameter("error")
                                                                              : parameter("error_description");
        throw BackendError(BackendError::Kind::Auth, code, description, 400);
    }
    if (parameters.hasQueryItem(QStringLiteral("access_token")) || parameters.hasQueryItem(QStringLiteral("refresh_token"))) {
        // A link that carries a session could come from anyone; only the code
        // of our own flow, redeemed with its secret, opens a session.
        throw BackendError(BackendError::Kind::Auth, QStringLiteral("validation_failed"),
                           QStringLiteral("Links that carry tokens are not accepted; sign-in uses the PKCE flow"),
                           400);
    }
    const QString code = parameter("code");
    if (code.isEmpty()) {
        throw BackendError(BackendError::Kind::Auth, QStringLiteral("validation_failed"),
                           QStringLiteral("No auth code found in the link"), 400);
    }

    // Memory comes first; the stored copy serves an instance that did not start the flow itself.
    QJsonObject flow = m_pkceFlow;
    if (flow.isEmpty() && m_preferences)
        flow = m_preferences->value(QString::fromLatin1(kPkceFlowKey)).toObject();
    // A flow started at second 1000 is accepted up to second 1600 and refused from 1601 on. A
    // negative age, from a clock set back, is refused as well.
    const qint64 age = QDateTime::currentSecsSinceEpoch() - flow.value(QStringLiteral("started_at")).toInteger();
    const QString verifier = flow.value(QStringLiteral("code_verifier")).toString();
    const bool valid = !verifier.isEmpty() && age >= 0 && age <= kPkceFlowLifetimeSeconds
        && sameTarget(link, QUrl(flow.value(QStringLiteral("redirect_to")).toString()));
    // The flow is still in place here, so a stray link does not spoil a sign-in that is under way.
    if (!valid)
        throw flowNotFound();

    // The flow is used up before the exchange: its link cannot be replayed.
    m_pkceFlow = {};
    if (m_preferences) {
        try {
            co_await m_preferences->remove(QString::fromLatin1(kPkceFlowKey));
        } catch (const std::exception &error) {
            qCWarning(lcAuth) << "the provider sign-in could not be removed from the preference store:" << error.what();
        }
        if (!self)
            throw clientGone();
    }
    // If the exchange fails, the flow is already gone and the user has to start again with
    // getOAuthSignInUrl().
    const QJsonObject answer = co_await m_transport->exchangeCodeForSession(code, verifier);
    if (!self)
        throw clientGone();
    const std::optional<AuthSession> session = AuthSession::fromJson(answer);
    if (!session)
        throw unreadableAnswer();
    co_await setSession(session, AuthChangeEvent::SignedIn);
    co_return *session;
}
