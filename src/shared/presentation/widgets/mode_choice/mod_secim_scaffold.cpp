/*
 * Stateless helpers that derive display values for QML: colours for a mode, rounded mastery
 * figures and the content of a card. The text overload of accentFor() resolves the name and defers
 * to the enum one.
 */
#include "shared/presentation/widgets/mode_choice/mod_secim_scaffold.h"

#include <algorithm>
#include <cmath>

ModSecimModel::ModSecimModel(QObject *parent) : QObject(parent) {}

ModAccent ModSecimModel::accentFor(const AppTheme &theme, CalismaModu mode)
{
    const ColorScheme &s = theme.scheme;
    if (mode == CalismaModu::rehberli)
        return {s.primary, s.primaryContainer, s.onPrimary, s.onPrimaryContainer};
    return {s.tertiary, s.tertiaryContainer, s.onTertiary, s.onTertiaryContainer};
}

ModAccent ModSecimModel::accentFor(const AppTheme &theme, const QString &mode)
{
    return accentFor(theme, calismaModuOf(mode).value_or(CalismaModu::serbest));
}

RehberliMastery ModSecimModel::mastery(double mastery, double threshold)
{
    RehberliMastery m;
    // Done before the arithmetic: clamp lets NaN through, and converting NaN to int is undefined.
    if (!std::isfinite(mastery))
        mastery = 0;
    if (!std::isfinite(threshold))
        threshold = 0;
    // std::round rounds halves away from zero.
    m.percentShown = int(std::round(std::clamp(mastery * 100, 0.0, 100.0)));
    m.thresholdShown = int(std::round(threshold * 100));
    // Compares the unrounded values: 0.796 against 0.8 shows 80 and 80 but is not reached.
    m.reached = mastery >= threshold;
    m.barValue = std::clamp(mastery, 0.0, 1.0);
    return m;
}

ModKartIcerik ModSecimModel::kart(const QString &icon, const QString &title, const QString &description,
                                     const QString &badge)
{
    return {icon, title, description, badge};
}
