/*
 * Opens the authentication sheet and carries a sign-in made there through to its end. One
 * process-wide set of hooks holds the reload steps and the guest progress probe, so replacing a
 * hook affects sheets opened later and the one already open. The controller's start() records who
 * is signed in and then listens for auth events. An event that shows a real change of user starts
 * the success rule, which awaits the reloads one after another and closes the sheet. Since the
 * sheet, the controller or the application may go away during an await, the rule checks them again
 * before each step.
 */
#include "features/auth/presentation/auth_sheet.h"

#include "core/utils/yeni_deger.h"
#include "shared/providers/dictionary_provider.h"
#include "shared/providers/profile_provider.h"
#include "shared/providers/locale_provider.h"

#include "app/app_state.h"
#include "core/services/popup_host.h"
#include "platform/backend/auth_client.h"

#include <QDebug>
#include <array>

namespace {

struct SheetHooks
{
    // Indexed by the numeric value of AuthSheetReload, from Role at 0 to Dictionary at 3. A new
    // enumerator needs a larger array here, or its index falls outside.
    std::array<AuthSheet::Reload, 4> reloads;
    AuthSheet::ProgressProbe progress;
};

// The function-local static is built with the default hooks on first use, so a setter called early
// replaces a default and is not overwritten by it later.
SheetHooks &hooks()
{
    static SheetHooks instance = [] {
        SheetHooks made;
        made.reloads[size_t(AuthSheetReload::Role)] = [](AppState &app) { return app.entitlementProvider()->load(); };
        made.reloads[size_t(AuthSheetReload::Profile)] = [](AppState &app) {
            return app.get<ProfileProvider>()->loadProfile();
        };
        made.reloads[size_t(AuthSheetReload::Statistics)] = [](AppState &app) {
            return app.istatistikProvider()->loadDashboard();
        };
        made.reloads[size_t(AuthSheetReload::Dictionary)] = [](AppState &app) {
            return app.get<DictionaryProvider>()->loadDictionary(app.localeProvider()->contentLanguage());
        };
        // A guest's progress is what the statistics loaded for the guest.
        made.progress = [](AppState &app) -> std::optional<GuestProgress> {
            const IstatistikProvider *istatistik = app.istatistikProvider();
            // The loaded flag is passed on untested; _showGuestWarning() decides what an unloaded
            // dashboard means.
            return GuestProgress{istatistik->yuklendi(), istatistik->toplamSoru(), istatistik->ogrenilenKelime()};
        };
        return made;
    }();
    return instance;
}

// This list, not the enum, decides which steps run and in what order; an enumerator left out of it
// would never be reloaded.
constexpr AuthSheetReload kReloadOrder[] = {AuthSheetReload::Role, AuthSheetReload::Profile,
                                            AuthSheetReload::Statistics, AuthSheetReload::Dictionary};

} // namespace

QString AuthSheet::component()
{
    return QStringLiteral("AuthSheet.qml");
}

QCoro::Task<void> AuthSheet::show(PopupHost &host)
{
    co_await host.showSheet(component());
}

void AuthSheet::setReload(AuthSheetReload step, Reload reload)
{
    hooks().reloads[size_t(step)] = std::move(reload);
}

AuthSheet::Reload AuthSheet::reload(AuthSheetReload step)
{
    // Returns a copy, so a step that is being awaited keeps its function even if setReload()
    // replaces the hook meanwhile.
    return hooks().reloads[size_t(step)];
}

void AuthSheet::setGuestProgressProbe(ProgressProbe probe)
{
    hooks().progress = std::move(probe);
}

std::optional<GuestProgress> AuthSheet::guestProgress(AppState &app)
{
    const ProgressProbe &probe = hooks().progress;
    return probe ? probe(app) : std::nullopt;
}

AuthSheetController::AuthSheetController(QObject *parent)
    : AuthSheetController(AppState::instance(), parent)
{
}

AuthSheetController::AuthSheetController(AppState *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_repository(AuthRepository::instance())
{
}

AuthSheetController::~AuthSheetController()
{
    disconnect(m_listener);
}

void AuthSheetController::setEmail(const QString &email)
{
    if (yeniDeger(m_email, email))
        Q_EMIT emailChanged();
}

void AuthSheetController::setCurrentTab(int tab)
{
    // Only 0 and 1 are accepted; -1 or 2 leaves the tab as it is and emits nothing.
    if (m_currentTab == tab || tab < 0 || tab > 1)
        return;
    m_currentTab = tab;
    Q_EMIT changed();
}

PopupRequest *AuthSheetController::request() const
{
    return m_request;
}

void AuthSheetController::setRequest(PopupRequest *request)
{
    if (!yeniDeger(m_request, request))
        return;
    // The QPointer turns null when the request is destroyed, so this flag is what tells a request
    // that has gone from one that was never set. isShown() treats the first as closed and the
    // second as open.
    m_requestGiven = request != nullptr;
    Q_EMIT changed();
}

bool AuthSheetController::isShown() const
{
    if (!m_app)
        return false;
    // The request goes away as soon as the sheet closes, by any means.
    return !m_requestGiven || (m_request && !m_request->isClosed());
}

void AuthSheetController::close()
{
    if (m_request)
        m_request->close();
}

void AuthSheetController::start()
{
    if (m_started)
        return;
    m_started = true;
    const std::optional<AuthUser> user = m_repository.currentUser();
    // Without a session the id stays empty. An empty optional differs from every id, so the first
    // user to sign in then counts as a change, even an anonymous one.
    if (user)
        m_initialUserId = user->id;
    m_signedInMember = user && !user->isAnonymous;
    Q_EMIT changed();
    AuthClient *auth = m_repository.authStateChanges();
    if (!auth)
        return;
    // The latest event comes first, on purpose: a member who opens the sheet right after a
    // sign-in gets the reloads; a guest's own anonymous sign-in does not count (same user,
    // still anonymous).
    m_listener = auth->onAuthStateChange(this, [this](const AuthEvent &event) { onAuthEvent(event); });
    // The handler may already have run inside onAuthStateChange(), before its connection was
    // stored in m_listener. The disconnect in _onAuthSuccess() then had nothing to act on, so it
    // is made up for here.
    if (m_successStarted)
        disconnect(m_listener);
}

void AuthSheetController::onAuthEvent(const AuthEvent &event)
{
    if (m_successStarted)
        return;
    if (event.event != AuthChangeEvent::SignedIn && event.event != AuthChangeEvent::UserUpdated)
        return;
    if (!isShown())
        return;
    const std::optional<AuthUser> user = m_repository.currentUser();
    if (!user)
        return;
    // With guest "a" at the start, "a" still anonymous is ignored. "a" with an account passes
    // through the second test, and a different user "b" passes through the first.
    if (user->id != m_initialUserId || !user->isAnonymous) {
        // A QCoro task starts at once and runs on after its Task object is dropped, so the handler
        // need not wait for the reloads.
        auto task = _onAuthSuccess();
        Q_UNUSED(task);
    }
}

QCoro::Task<void> AuthSheetController::_onAuthSuccess()
{
    if (m_successStarted)
        co_return;
    // Runs once: the listener goes first.
    m_successStarted = true;
    disconnect(m_listener);
    // Each await below may outlive the controller or the application. The test of self has to come
    // first in the conditions, because isShown() reads members.
    QPointer<AuthSheetController> self(this);
    QPointer<AppState> app = m_app;
    for (const AuthSheetReload step : kReloadOrder) {
        if (!self || !app || !isShown())
            co_return;
        const AuthSheet::Reload reload = AuthSheet::reload(step);
        // A step whose hook was emptied is skipped, and the later ones still run.
        if (!reload)
            continue;
        try {
            co_await reload(*app);
        } catch (const std::exception &e) {
            // The holders report their own failures; the sheet closes all the same.
            qWarning().noquote() << "A reload after the sign-in failed:" << e.what();
        }
    }
    if (self && isShown())
        close();
}

void AuthSheetController::_steerToLogin(const QString &email)
{
    // The address is set before the tab, so whoever reacts to the tab change already finds it.
    setEmail(email);
    setCurrentTab(0);
}

void AuthSheetController::closeAfterSignup()
{
    // A conversion that made an account runs the success rule, which closes the sheet
    // after its reloads; closing now would cut them short.
    if (!m_successStarted)
        close();
}

QCoro::Task<bool> AuthSheetController::_showGuestWarning()
{
    if (!m_app || !m_repository.isGuest())
        co_return true;
    const std::optional<GuestProgress> progress = AuthSheet::guestProgress(*m_app);
    // Either count is enough to warn: 0 answered questions with 3 learned words asks, while 0 and
    // 0 lets the login go on.
    if (!progress || !progress->loaded || (progress->answeredQuestions <= 0 && progress->learnedWords <= 0))
        co_return true;
    const AppLocalizations *t = m_app->catalogue()->current();
    if (!t)
        co_return true;
    const QVariantMap properties{
        {QStringLiteral("objectName"), QStringLiteral("guestWarningDialog")},
        {QStringLiteral("title"), t->guestLoginWarningTitle()},
        {QStringLiteral("message"), t->guestLoginWarningBody(progress->answeredQuestions)},
        {QStringLiteral("cancelText"), t->cancel()},
        {QStringLiteral("confirmText"), t->loginButton()},
    };
    // No member is read after this await, so the answer can still be returned if the controller
    // goes away while the dialog is open. The caller must then check itself.
    const QVariant answer = co_await m_app->popups()->showDialog(QStringLiteral("AuthChoiceDialog.qml"), properties);
    // Any other way of closing it answers no.
    co_return answer.typeId() == QMetaType::Bool && answer.toBool();
}
