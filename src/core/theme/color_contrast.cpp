#include "core/theme/color_contrast.h"

#include <algorithm>
#include <cmath>

namespace color_contrast {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

const QColor kNearBlack = QColor::fromRgba(0xFF1B1B1B);
const QColor kWhite = QColor::fromRgba(0xFFFFFFFF);

} // namespace

double relativeLuminance(const QColor &color)
{
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

QColor over(const QColor &color, const QColor &background)
{
    const double a = color.alphaF();
    return QColor::fromRgbF(float(color.redF() * a + background.redF() * (1 - a)),
                            float(color.greenF() * a + background.greenF() * (1 - a)),
                            float(color.blueF() * a + background.blueF() * (1 - a)));
}

double ratio(const QColor &foreground, const QColor &background)
{
    const QColor opaqueBackground = background.alpha() == 255 ? background : over(background, kWhite);
    const double a = relativeLuminance(over(foreground, opaqueBackground));
    const double b = relativeLuminance(opaqueBackground);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableOn(const QColor &background)
{
    return ratio(kWhite, background) >= ratio(kNearBlack, background) ? kWhite : kNearBlack;
}

} // namespace color_contrast
