#include "app/routes.h"

#include "app/route_table.h"

namespace quillavar {

void registerRoutes(RouteTable &routes)
{
    routes.add(QStringLiteral("/"), {QStringLiteral("WelcomeScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/login"), {QStringLiteral("LoginScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/signup"), {QStringLiteral("SignupScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/homepage"), {QStringLiteral("HomepageScreen.qml"), {}, {}, {}});
}

} // namespace quillavar
