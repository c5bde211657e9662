/*
 * Holds the colours of one light or dark scheme as a plain value that C++ copies and compares and
 * QML reads by property name. The role list macro drives the code that treats all roles alike: it
 * declares the members here, blends them in lerp() and fills them when a scheme is generated from
 * a seed. The properties are written out separately, so a role lives in two lists that have to
 * agree. Adding one also takes a role of the same name in the generator's table, because the macro
 * pastes the name into that code as well.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Every role of a Material 3 colour scheme, in the scheme's order; used to
// apply one operation to all members.
#define QUILLAVAR_COLOR_SCHEME_ROLES(X) \
    X(primary) \
    X(onPrimary) \
    X(primaryContainer) \
    X(onPrimaryContainer) \
    X(secondary) \
    X(onSecondary) \
    X(secondaryContainer) \
    X(onSecondaryContainer) \
    X(tertiary) \
    X(onTertiary) \
    X(tertiaryContainer) \
    X(onTertiaryContainer) \
    X(error) \
    X(onError) \
    X(errorContainer) \
    X(onErrorContainer) \
    X(background) \
    X(onBackground) \
    X(surface) \
    X(onSurface) \
    X(surfaceVariant) \
    X(onSurfaceVariant) \
    X(surfaceDim) \
    X(surfaceBright) \
    X(surfaceContainerLowest) \
    X(surfaceContainerLow) \
    X(surfaceContainer) \
    X(surfaceContainerHigh) \
    X(surfaceContainerHighest) \
    X(outline) \
    X(outlineVariant) \
    X(shadow) \
    X(scrim) \
    X(inverseSurface) \
    X(onInverseSurface) \
    X(inversePrimary) \
    X(surfaceTint) \
    X(primaryFixed) \
    X(primaryFixedDim) \
    X(onPrimaryFixed) \
    X(onPrimaryFixedVariant) \
    X(secondaryFixed) \
    X(secondaryFixedDim) \
    X(onSecondaryFixed) \
    X(onSecondaryFixedVariant) \
    X(tertiaryFixed) \
    X(tertiaryFixedDim) \
    X(onTertiaryFixed) \
    X(onTertiaryFixedVariant)

/** Linear interpolation of two colours, channel by channel (alpha, red, green, blue). */
QColor lerpColor(const QColor &a, const QColor &b, double t);

/** The colours of a Material 3 colour scheme, one member per role. */
class ColorScheme
{
    // A gadget has properties but no signals, so QML gets a copy of the value and is not told when
    // a single role changes; whoever owns the scheme has to announce a new one. A role that is in
    // the macro but has no property line still compiles, yet QML can't see it, while a property
    // without its member fails to compile.
    Q_GADGET
    QML_VALUE_TYPE(colorScheme)
    Q_PROPERTY(bool dark MEMBER dark)
    Q_PROPERTY(QColor primary MEMBER primary)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary)
    Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer)
    Q_PROPERTY(QColor onPrimaryContainer MEMBER onPrimaryContainer)
    Q_PROPERTY(QColor secondary MEMBER secondary)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary)
    Q_PROPERTY(QColor secondaryContainer MEMBER secondaryContainer)
    Q_PROPERTY(QColor onSecondaryContainer MEMBER onSecondaryContainer)
    Q_PROPERTY(QColor tertiary MEMBER tertiary)
    Q_PROPERTY(QColor onTertiary MEMBER onTertiary)
    Q_PROPERTY(QColor tertiaryContainer MEMBER tertiaryContainer)
    Q_PROPERTY(QColor onTertiaryContainer MEMBER onTertiaryContainer)
    Q_PROPERTY(QColor error MEMBER error)
    Q_PROPERTY(QColor onError MEMBER onError)
    Q_PROPERTY(QColor errorContainer MEMBER errorContainer)
    Q_PROPERTY(QColor onErrorContainer MEMBER onErrorContainer)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor onBackground MEMBER onBackground)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor onSurface MEMBER onSurface)
    Q_PROPERTY(QColor surfaceVariant MEMBER surfaceVariant)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER onSurfaceVariant)
    Q_PROPERTY(QColor surfaceDim MEMBER surfaceDim)
    Q_PROPERTY(QColor surfaceBright MEMBER surfaceBright)
    Q_PROPERTY(QColor surfaceContainerLowest MEMBER surfaceContainerLowest)
    Q_PROPERTY(QColor surfaceContainerLow MEMBER surfaceContainerLow)
    Q_PROPERTY(QColor surfaceContainer MEMBER surfaceContainer)
    Q_PROPERTY(QColor surfaceContainerHigh MEMBER surfaceContainerHigh)
    Q_PROPERTY(QColor surfaceContainerHighest MEMBER surfaceContainerHighest)
    Q_PROPERTY(QColor outline MEMBER outline)
    Q_PROPERTY(QColor outlineVariant MEMBER outlineVariant)
    Q_PROPERTY(QColor shadow MEMBER shadow)
    Q_PROPERTY(QColor scrim MEMBER scrim)
    Q_PROPERTY(QColor inverseSurface MEMBER inverseSurface)
    Q_PROPERTY(QColor onInverseSurface MEMBER onInverseSurface)
    Q_PROPERTY(QColor inversePrimary MEMBER inversePrimary)
    Q_PROPERTY(QColor surfaceTint MEMBER surfaceTint)
    Q_PROPERTY(QColor primaryFixed MEMBER primaryFixed)
    Q_PROPERTY(QColor primaryFixedDim MEMBER primaryFixedDim)
    Q_PROPERTY(QColor onPrimaryFixed MEMBER onPrimaryFixed)
    Q_PROPERTY(QColor onPrimaryFixedVariant MEMBER onPrimaryFixedVariant)
    Q_PROPERTY(QColor secondaryFixed MEMBER secondaryFixed)
    Q_PROPERTY(QColor secondaryFixedDim MEMBER secondaryFixedDim)
    Q_PROPERTY(QColor onSecondaryFixed MEMBER onSecondaryFixed)
    Q_PROPERTY(QColor onSecondaryFixedVariant MEMBER onSecondaryFixedVariant)
    Q_PROPERTY(QColor tertiaryFixed MEMBER tertiaryFixed)
    Q_PROPERTY(QColor tertiaryFixedDim MEMBER tertiaryFixedDim)
    Q_PROPERTY(QColor onTertiaryFixed MEMBER onTertiaryFixed)
    Q_PROPERTY(QColor onTertiaryFixedVariant MEMBER onTertiaryFixedVariant)
public:
    // Not part of the role list because it is no colour, so code that walks the macro has to set
    // it separately, as lerp() does by switching it at the midpoint.
    bool dark = false;
// Each role becomes a QColor without an initial value, which Qt treats as an invalid colour until
// the scheme is filled in. The helper macro is undefined right after use so that its name doesn't
// leak into files that include this header.
#define QUILLAVAR_DECLARE_ROLE(role) QColor role;
    QUILLAVAR_COLOR_SCHEME_ROLES(QUILLAVAR_DECLARE_ROLE)
#undef QUILLAVAR_DECLARE_ROLE

    /** Each role interpolated towards \a other, channel by channel, at \a t. */
    ColorScheme lerp(const ColorScheme &other, double t) const;

    // Compares the members themselves, so a role added to the macro takes part without a change
    // here.
    bool operator==(const ColorScheme &other) const = default;
};
