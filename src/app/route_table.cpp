/*
 * Keeps route definitions in a hash by name; adding a name again replaces its earlier definition.
 */
#include "app/route_table.h"

void RouteTable::add(const QString &name, RouteDef def)
{
    m_routes.insert(name, std::move(def));
}

const RouteDef *RouteTable::find(const QString &name) const
{
    auto it = m_routes.constFind(name);
    // Points into the hash, so it must not be kept across changes to the table.
    return it == m_routes.constEnd() ? nullptr : &it.value();
}

QStringList RouteTable::names() const
{
    QStringList all = m_routes.keys();
    all.sort();
    return all;
}
