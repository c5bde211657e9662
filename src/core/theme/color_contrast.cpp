/*
 * Measures how well one colour reads on another, and picks or adjusts colours by that measure.
 * Everything rests on ratio(), which flattens translucent colours first and then compares
 * luminances. readableOn() uses it to choose between two fixed colours, and readableTone() repeats
 * it while shifting the lightness.
 */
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
    // A translucent background is taken to lie on white, so the luminance below is that of an
    // opaque colour.
    const QColor opaqueBackground = background.alpha() == 255 ? background : over(background, kWhite);
    const double a = relativeLuminance(over(foreground, opaqueBackground));
    const double b = relativeLuminance(opaqueBackground);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableOn(const QColor &background)
{
    return ratio(kWhite, background) >= ratio(kNearBlack, background) ? kWhite : kNearBlack;
}

QColor readableTone(const QColor &color, const QColor &background, double minimum)
{
    const QColor opaqueBackground = background.alpha() == 255 ? background : over(background, kWhite);
    // Near 0.18 black and white contrast about equally (0.23 / 0.05 = 4.6 against 1.05 / 0.23 =
    // 4.57), so the tone moves towards the end with more room.
    const bool towardsBlack = relativeLuminance(opaqueBackground) > 0.18;
    float h = 0, s = 0, l = 0, a = 0;
    color.getHslF(&h, &s, &l, &a);
    QColor tone = color;
    // A hundred steps of 0.01 span the whole lightness range; if the minimum is still unmet, the
    // last tone is returned.
    for (int step = 0; step < 100 && ratio(tone, opaqueBackground) < minimum; ++step) {
        l = std::clamp(l + (towardsBlack ? -0.01f : 0.01f), 0.0f, 1.0f);
        tone = QColor::fromHslF(h, s, l, a);
    }
    return tone;
}

QColor readableOn(const QColor &from, const QColor &to)
{
    // Along a gradient of one hue the ratio changes monotonically between the stops: the worse stop decides.
    const double white = std::min(ratio(kWhite, from), ratio(kWhite, to));
    const double dark = std::min(ratio(kNearBlack, from), ratio(kNearBlack, to));
    return white >= dark ? kWhite : kNearBlack;
}

} // namespace color_contrast
