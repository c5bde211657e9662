#pragma once

#include <QColor>

/** Contrast of colours as the accessibility guidelines measure it (WCAG 2). */
namespace color_contrast {

/** Text of normal size needs this ratio against its background. */
inline constexpr double kText = 4.5;
/** Large text, icons, control outlines and other marks need this ratio. */
inline constexpr double kControl = 3.0;

/** The relative luminance of an opaque colour, 0 (black) to 1 (white). */
double relativeLuminance(const QColor &color);

/** \a color drawn over the opaque \a background: its alpha blended in. */
QColor over(const QColor &color, const QColor &background);

/** The ratio (1 to 21) of \a foreground drawn over the opaque \a background. */
double ratio(const QColor &foreground, const QColor &background);

/** White or near-black, whichever reads better on \a background. */
QColor readableOn(const QColor &background);

/**
 * \a color itself where it reads at \a minimum on \a background, else the nearest tone of its hue
 * that does: darker on a light background, lighter on a dark one.
 */
QColor readableTone(const QColor &color, const QColor &background, double minimum = kText);

/** White or near-black, whichever reads better everywhere on a gradient from \a from to \a to. */
QColor readableOn(const QColor &from, const QColor &to);

} // namespace color_contrast
