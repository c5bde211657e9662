#include "app/oturum_sonu.h"

#include "app/app_state.h"
#include "features/auth/domain/startup_route.h"
#include "shared/data/repositories/auth_repository.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"

#include <QDebug>

QCoro::Task<void> oturumSonunuKarsila(QPointer<AppState> app)
{
    if (!app)
        co_return;
    // The previous account's role (an administrator's menu) goes with it at once.
    app->entitlementProvider()->clear();
    SnackBarHelper::info(*app->messenger(),
                         KatalogMetni{QStringLiteral("sessionEnded"),
                                      QStringLiteral("Your session has ended. Sign in again to continue with your account.")}(
                             app->catalogue()->current()));
    bool misafir = false;
    try {
        misafir = co_await ensureGuestSession(AuthRepository::instance());
    } catch (const std::exception &e) {
        qDebug().noquote() << "oturum sona erdi, misafir oturumu açılamadı:" << e.what();
    }
    if (!app)
        co_return;
    // A home made anew reads the guest's role, profile and figures; without a session the welcome
    // screen offers the way on.
    app->navigator()->pushNamedAndRemoveUntil(misafir ? QStringLiteral("/homepage") : QStringLiteral("/"));
}
