/*
 * Blends two colours, and two whole schemes role by role, at a position t between them.
 */
#include "core/theme/color_scheme.h"

#include <algorithm>
#include <cmath>

QColor lerpColor(const QColor &a, const QColor &b, double t)
{
    const QRgb x = a.rgba();
    const QRgb y = b.rgba();
    const auto channel = [t](int from, int to) {
        // Rounds to the nearest step, so 10 to 20 at 0.25 gives 13; the clamp keeps a t outside 0
        // to 1 within a byte.
        return std::clamp(static_cast<int>(std::lround(from + (to - from) * t)), 0, 255);
    };
    return QColor::fromRgba(qRgba(channel(qRed(x), qRed(y)), channel(qGreen(x), qGreen(y)),
                                  channel(qBlue(x), qBlue(y)), channel(qAlpha(x), qAlpha(y))));
}

ColorScheme ColorScheme::lerp(const ColorScheme &other, double t) const
{
    ColorScheme r;
    r.dark = t < 0.5 ? dark : other.dark;
#define QUILLAVAR_LERP_ROLE(role) r.role = lerpColor(role, other.role, t);
    QUILLAVAR_COLOR_SCHEME_ROLES(QUILLAVAR_LERP_ROLE)
#undef QUILLAVAR_LERP_ROLE
    return r;
}
