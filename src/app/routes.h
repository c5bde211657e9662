#pragma once

class RouteTable;

namespace quillavar {

/** Fills the table of named routes with every screen that exists. */
void registerRoutes(RouteTable &routes);

} // namespace quillavar
