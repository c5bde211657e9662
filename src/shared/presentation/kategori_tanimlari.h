#pragma once

#include "shared/presentation/katalog_metni.h"

#include <QColor>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <utility>

class AppLocalizations;

/** One module of a category: the card on the category page and the route it opens. */
struct ModulTanimi
{
    QString icon;
    KatalogMetni title;
    KatalogMetni subtitle;
    QString route;
    /** Announced but not yet available: dimmed and without action. */
    bool comingSoon = false;
};

/** One category of the home screen: its card, its colours and its modules or direct route. */
struct KategoriTanimi
{
    QString id;
    QString icon;
    KatalogMetni title;
    KatalogMetni subtitle;
    std::pair<QColor, QColor> lightGradient;
    std::pair<QColor, QColor> darkGradient;
    /** The colour of the card's writing and icons on its light and its dark gradient. */
    QColor lightText() const;
    QColor darkText() const;
    /** The direct route, or empty. */
    QString route;
    /** An administrator gets the category page instead of the direct route. */
    bool adminOpensPage = false;
    QList<ModulTanimi> modules;
    /** Shown below the modules to administrators only. */
    QList<ModulTanimi> adminModules;
    /** The heading above the administrator modules; empty gives an empty heading. */
    KatalogMetni adminTitle;
};

/** The built-in table of what the home screen offers: seven categories and their modules. */
class Kategoriler
{
public:
    Kategoriler() = delete;

    /** The seven categories in the order of the home screen; new objects on every call. */
    static QList<KategoriTanimi> liste();
    /** The category of \a id; an empty record when there is none. */
    static KategoriTanimi bul(const QString &id);

    /** The route of a module key of the dashboard summary; empty for keys without a card. */
    static QString modulRotasi(const QString &modulAnahtari);
};
