#include "app/routes.h"

#include "app/route_table.h"

namespace quillavar {

void registerRoutes(RouteTable &routes)
{
    routes.add(QStringLiteral("/"), {QStringLiteral("WelcomeScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/login"), {QStringLiteral("LoginScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/signup"), {QStringLiteral("SignupScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/homepage"), {QStringLiteral("HomepageScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/istatistikler"), {QStringLiteral("IstatistikDashboardScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/mini_gramer_hub"), {QStringLiteral("MiniGramerHubScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/anlamdan_kelimeye_calisma"), {QStringLiteral("AnlamdanKelimeScreen.qml"), {}, {}, {}});
    // The article practice; opened by the home screen and by the daily tour with a GunlukCalismaArgs argument.
    routes.add(QStringLiteral("/artikel_calisma"), {QStringLiteral("ArtikelCalismaScreen.qml"), {}, {}, {}});
    // The vocabulary exercise; opened by the daily tour with a GunlukCalismaArgs argument.
    routes.add(QStringLiteral("/cumlede_kelime_calisma"), {QStringLiteral("KelimeOgrenmeV2Screen.qml"), {}, {}, {}});
    // Sentence building; opened by the home screen, a learning-path step and the daily tour.
    routes.add(QStringLiteral("/cumle_siralama_calisma"), {QStringLiteral("CumleOlusturmaScreen.qml"), {}, {}, {}});
}

} // namespace quillavar
