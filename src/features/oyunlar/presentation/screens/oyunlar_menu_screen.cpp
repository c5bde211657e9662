/*
 * Opens a game's route when the application's route table holds it, and otherwise shows the
 * coming-soon message through the messenger. Without an AppState no route counts as built and
 * opening does nothing.
 */
#include "features/oyunlar/presentation/screens/oyunlar_menu_screen.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "app/route_table.h"
#include "l10n/catalogue.h"
#include "shared/presentation/widgets/feedback/yakinda_bildirimi.h"

bool OyunlarMenuController::rotaVar(const QString &rota) const
{
    AppState *app = AppState::instance();
    return app && app->routes().contains(rota);
}

void OyunlarMenuController::ac(const QString &rota) const
{
    AppState *app = AppState::instance();
    if (!app)
        return;
    if (rotaVar(rota))
        app->navigator()->pushNamed(rota);
    else if (app->messenger())
        yakinda::bildir(*app->messenger(), app->catalogue() ? app->catalogue()->current() : nullptr);
}
