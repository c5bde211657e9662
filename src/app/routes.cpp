#include "app/routes.h"

#include "app/route_table.h"

namespace quillavar {

void registerRoutes(RouteTable &routes)
{
    Q_UNUSED(routes);
}

} // namespace quillavar
