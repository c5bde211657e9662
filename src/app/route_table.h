#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class AppState;
class QObject;

/** One named route: the page it shows and how that page is made. */
struct RouteDef
{
    /** The QML file of the page, by file name (for example "WelcomeScreen.qml"). */
    QString component;
    /** Picks another page by the route argument; empty: always `component`. */
    std::function<QString(const QVariant &arguments)> chooseComponent;
    /** Fixed properties the route's builder gives its page. */
    QVariantMap properties;
    /** Makes the route-level state holder that lives and dies with the route. */
    std::function<QObject *(AppState &app, const QVariant &arguments)> makeHolder;
};

/** The flat table of named routes through which screens open each other. */
class RouteTable
{
public:
    void add(const QString &name, RouteDef def);
    /** Drops a route (a module that a build leaves out). */
    void remove(const QString &name) { m_routes.remove(name); }
    bool contains(const QString &name) const { return m_routes.contains(name); }
    const RouteDef *find(const QString &name) const;
    /** The route names in alphabetical order, the same in every run. */
    QStringList names() const;

    /**
     * Declares the route (or the page, by its QML file name) as one that shows no account's work in
     * progress: an account change leaves it open. Every other page is closed or opened again for
     * the new account (Navigator::hesapDegisti), so that a page added later cannot keep the
     * previous account's session.
     */
    void hesapDegisinceKalsin(const QString &routeOrComponent) { m_hesaptanBagimsiz.insert(routeOrComponent); }
    bool hesapDegisinceKalir(const QString &routeOrComponent) const
    {
        return m_hesaptanBagimsiz.contains(routeOrComponent);
    }

private:
    QHash<QString, RouteDef> m_routes;
    QSet<QString> m_hesaptanBagimsiz;
};
