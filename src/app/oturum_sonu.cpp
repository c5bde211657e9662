#include "app/oturum_sonu.h"

#include "app/app_state.h"
#include "features/auth/domain/startup_route.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/hesap_degisimi.h"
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
    const HesapDegisimi *degisim = HesapDegisimi::of(static_cast<BackendClient *>(nullptr));
    const bool misafirdi = degisim && degisim->onceki().misafir;
    bool misafir = false;
    try {
        misafir = co_await ensureGuestSession(AuthRepository::instance());
    } catch (const std::exception &e) {
        qDebug().noquote() << "oturum sona erdi, misafir oturumu açılamadı:" << e.what();
    }
    if (!app)
        co_return;
    // Said once: a member is asked to sign in again; a guest had no account to go back to.
    const KatalogMetni metin = misafirdi && misafir
        ? KatalogMetni{QStringLiteral("guestSessionEnded"),
                       QStringLiteral("Your guest session has ended. You are continuing as a new guest.")}
        : KatalogMetni{QStringLiteral("sessionEnded"),
                       QStringLiteral("Your session has ended. Sign in again to continue with your account.")};
    SnackBarHelper::info(*app->messenger(), metin(app->catalogue()->current()));
    // A home made anew reads the guest's role, profile and figures; without a session the welcome
    // screen offers the way on.
    app->navigator()->pushNamedAndRemoveUntil(misafir ? QStringLiteral("/homepage") : QStringLiteral("/"));
}
