/*
 * Turns a 0..1 value and a card's width into the colour, ring size and percentage text the
 * statistics cards show, keeping no state.
 */
#include "shared/presentation/widgets/stats/stat_cards.h"
#include "shared/presentation/yuzde_metni.h"

#include <algorithm>
#include <cmath>

QColor accuracyColorOf(const AppTheme &theme, double x)
{
    const AppSemanticColors &semantic = theme.semantic;
    const QColor chosen = x >= 0.7 ? semantic.success : x >= 0.4 ? semantic.warning : semantic.error;
    return chosen.isValid() ? chosen : theme.scheme.primary;
}

AccuracyRingGeometry accuracyRingGeometry(double availableWidth)
{
    // A width of 100 gives 70, raised to a side of 90 with stroke 9; 200 gives 140 with stroke 12,
    // cut from 14.
    const double side = std::clamp(0.7 * availableWidth, 90.0, 150.0);
    return {side, std::clamp(0.1 * side, 7.0, 12.0)};
}

StatCards::StatCards(QObject *parent)
    : QObject(parent)
{
}

QString StatCards::percentText(double x)
{
    return yuzde::metin(std::lround(x * 100.0));
}
