/*
 * Steps through the introduction pages and, at the end, makes sure there is a session before going
 * on to the home page. Finishing has two stages that must succeed in order: the guest session,
 * then the stored flag that the introduction was seen. If either fails, the screen stays usable
 * and shows an error, so the user can try again.
 */
#include "features/auth/presentation/screens/onboarding_screen.h"

#include "app/app_state.h"
#include "features/auth/domain/startup_route.h"
#include "platform/prefs/preference_store.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"

#include <QDebug>

OnboardingScreenController::OnboardingScreenController(QObject *parent)
    : OnboardingScreenController(AppState::instance(), parent)
{
}

OnboardingScreenController::OnboardingScreenController(AppState *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
}

void OnboardingScreenController::setPageIndex(int index)
{
    // An index out of range is clamped, not refused: -1 becomes 0, and pageCount() becomes the
    // last page.
    index = qBound(0, index, pageCount() - 1);
    if (index == m_pageIndex)
        return;
    m_pageIndex = index;
    Q_EMIT changed();
}

void OnboardingScreenController::next()
{
    if (lastPage())
        finish();
    else
        setPageIndex(m_pageIndex + 1);
}

void OnboardingScreenController::finish()
{
    auto task = _bitir();
    Q_UNUSED(task);
}

QCoro::Task<void> OnboardingScreenController::_bitir()
{
    // Set below before the first await, the flag makes a second press return here, so only one run
    // is under way.
    if (m_busy)
        co_return;
    QPointer<OnboardingScreenController> self(this);
    QPointer<AppState> app = m_app;
    m_busy = true;
    Q_EMIT changed();
    const bool ok = co_await ensureGuestSession(AuthRepository::instance());
    if (!self || !app)
        co_return;
    // The flag is cleared on failure, otherwise the guard above would block every further attempt.
    if (!ok) {
        m_busy = false;
        Q_EMIT changed();
        const AppLocalizations *t = app->catalogue()->current();
        SnackBarHelper::error(*app->messenger(), t ? t->guestNetworkError()
                                                   : QStringLiteral("Couldn't connect. Check your internet and try again."));
        co_return;
    }
    try {
        co_await app->prefs().setBool(QStringLiteral("onboarding_goruldu"), true);
    } catch (const std::exception &e) {
        // The flag did not reach the disk: stay here rather than open a home
        // screen that the next start would not find again.
        qDebug().noquote() << "[Onboarding] onboarding_goruldu yazılamadı:" << e.what();
        // The two objects are tested separately: the busy state needs the controller, while the
        // message needs only the application and appears even if the screen has gone.
        if (self) {
            m_busy = false;
            Q_EMIT changed();
            const AppLocalizations *t = app ? app->catalogue()->current() : nullptr;
            if (app)
                SnackBarHelper::error(*app->messenger(), t ? t->guestNetworkError()
                                                           : QStringLiteral("Couldn't connect. Check your internet and try again."));
        }
        co_return;
    }
    // The write may have outlived the screen, and then the navigation stack is left alone.
    if (!self || !app)
        co_return;
    // Busy stays set: the screen is leaving.
    app->navigator()->pushNamedAndRemoveUntil(QStringLiteral("/homepage"));
}
