/*
 * Works out the theme at an item by collecting the looks on its parent chain and applying them to
 * the application's theme. Each scope caches its result and subscribes to the scope of the item's
 * parent, so a change at the top or a new look travels downwards one scope at a time. A scope
 * whose theme comes out equal stays silent, which ends the update on that branch.
 */
#include "shared/presentation/question_views/theme_scope.h"

#include "core/theme/theme_controller.h"
#include "core/utils/yeni_deger.h"
#include "shared/providers/app_shell.h"
#include "shared/presentation/question_views/layout_theme_helper.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

namespace {

AppTheme applicationTheme()
{
    AppShell *app = AppShell::instance();
    return app ? app->themeController()->current() : AppTheme::lightTheme();
}

ThemeScope *existingScope(QObject *item)
{
    // Passing false looks a scope up without creating one, so reading a theme never attaches
    // scopes to the items it passes.
    return qobject_cast<ThemeScope *>(qmlAttachedPropertiesObject<ThemeScope>(item, false));
}

/** The theme at \a item: the looks set at and above it, outermost first, over the application's theme. */
AppTheme themeAt(QQuickItem *item)
{
    QList<SoruGorunumTuru> looks;
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        ThemeScope *scope = existingScope(at);
        if (!scope || scope->look().isEmpty())
            continue;
        // The walk goes upwards but looks must be applied from the outside in, hence prepend. A
        // name that matches no look is left out, as if none were set.
        if (const auto look = soruGorunumTuruOf(scope->look()))
            looks.prepend(*look);
    }
    AppTheme theme = applicationTheme();
    for (const SoruGorunumTuru look : looks)
        theme = LayoutThemeHelper::buildLayoutTheme(look, theme);
    return theme;
}

} // namespace

ThemeScope::ThemeScope(QObject *owner)
    : QObject(owner)
    , m_owner(owner)
{
    if (auto *item = qobject_cast<QQuickItem *>(owner))
        connect(item, &QQuickItem::parentChanged, this, [this] {
            // A new parent means another chain of looks, so the subscription moves first and the
            // theme is worked out after it.
            watchParent();
            refresh();
        });
    watchParent();
    m_theme = themeAt(qobject_cast<QQuickItem *>(owner));
}

ThemeScope *ThemeScope::qmlAttachedProperties(QObject *owner)
{
    return new ThemeScope(owner);
}

void ThemeScope::setLook(const QString &look)
{
    if (!yeniDeger(m_look, look))
        return;
    Q_EMIT lookChanged();
    // themeAt reads the look back through look(), so m_look must already hold the new value at
    // this point.
    refresh();
}

const AppTheme &ThemeScope::theme() const
{
    return m_theme;
}

void ThemeScope::refresh()
{
    AppTheme theme = themeAt(qobject_cast<QQuickItem *>(m_owner.data()));
    // Comparing before the signal keeps bindings, and the scopes subscribed below, from running
    // again for an identical theme.
    if (theme == m_theme)
        return;
    m_theme = std::move(theme);
    Q_EMIT themeChanged();
}

AppTheme ThemeScope::parentTheme() const
{
    auto *item = qobject_cast<QQuickItem *>(m_owner.data());
    // Starting at the parent leaves out the owner's own look. With no parent, or an owner that
    // isn't a QQuickItem, this is the application's theme.
    return themeAt(item ? item->parentItem() : nullptr);
}

void ThemeScope::watchParent()
{
    // Changes reach an item through the chain of scopes above it; only the topmost scope
    // listens to the application's theme, so each change arrives once.
    QObject::disconnect(m_upstream);
    auto *item = qobject_cast<QQuickItem *>(m_owner.data());
    QQuickItem *parent = item ? item->parentItem() : nullptr;
    if (parent) {
        // Passing true creates the parent's scope when it has none. That scope's constructor calls
        // watchParent in turn, so the chain builds itself up to the topmost item, and no change is
        // lost at an item without a look.
        auto *above = qobject_cast<ThemeScope *>(qmlAttachedPropertiesObject<ThemeScope>(parent, true));
        m_upstream = connect(above, &ThemeScope::themeChanged, this, &ThemeScope::refresh);
    } else if (AppShell *app = AppShell::instance()) {
        m_upstream = connect(app->themeController(), &ThemeController::currentChanged, this, &ThemeScope::refresh);
    }
}
