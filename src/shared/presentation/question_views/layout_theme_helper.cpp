/*
 * Derives the theme of a question look by copying the base theme and overwriting colours, card,
 * text field and grammar roles. Both look builders choose their palette by the base theme's dark
 * flag, and both finish with makeTextRoles, once the colours it works from are in place. Fields
 * they don't touch keep the base theme's values. The LayoutTheme singleton passes the same page
 * colours on to QML, so shells and themes draw from one set of numbers.
 */
#include "shared/presentation/question_views/layout_theme_helper.h"

#include "core/theme/color_contrast.h"
#include "shared/domain/enum_names.h"

namespace {

// The literals in this file carry no alpha byte. QColor::fromRgb ignores that byte and gives an
// opaque colour, where fromRgba would make 0x1A1612 fully transparent.
QColor rgb(QRgb value)
{
    return QColor::fromRgb(value);
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

QColor white(double opacity)
{
    QColor c(Qt::white);
    c.setAlphaF(float(opacity));
    return c;
}

/** Every role of the type scale takes \a color. */
void paintText(TextTheme &t, const QColor &color)
{
    // The loop works on pointers because a list of the styles themselves would hold copies, and
    // the theme would stay unpainted.
    for (TextStyle *s : {&t.displayLarge, &t.displayMedium, &t.displaySmall, &t.headlineLarge, &t.headlineMedium,
                         &t.headlineSmall, &t.titleLarge, &t.titleMedium, &t.titleSmall, &t.bodyLarge, &t.bodyMedium,
                         &t.bodySmall, &t.labelLarge, &t.labelMedium, &t.labelSmall})
        s->color = color;
}

/** A semantic colour and its tint, the tint being the colour at \a tintAlpha. */
void setSemantic(QColor &color, QColor &tint, QRgb value, int tintAlpha)
{
    color = rgb(value);
    tint = withAlpha(rgb(value), tintAlpha);
}

} // namespace

QString soruGorunumTuruAdi(SoruGorunumTuru look)
{
    return enumName(look);
}

std::optional<SoruGorunumTuru> soruGorunumTuruOf(const QString &name)
{
    return enumOf<SoruGorunumTuru>(name);
}

namespace LayoutThemeHelper {

AppTheme buildLayoutTheme(SoruGorunumTuru look, const AppTheme &theme)
{
    switch (look) {
    case SoruGorunumTuru::quizGame:
        return quizTheme(theme);
    case SoruGorunumTuru::immersion:
        return immersionTheme(theme);
    case SoruGorunumTuru::klasik:
        // The klasik look leaves the switch and gets the theme back unchanged. With no default
        // label, the compiler can warn when a new look is added without a case.
        break;
    }
    return theme;
}

QColor immersionPageBackground(bool dark)
{
    return rgb(dark ? 0x1A1612 : 0xF5EFE0);
}

QColor immersionPaperOutline(bool dark)
{
    return rgb(dark ? 0x3A2F24 : 0xD4C8B0);
}

QList<QColor> quizGameBackground(bool dark)
{
    // Both gradients are dark. The light one starts at the dark one's second stop and adds a
    // lighter violet at the end, which is why quizTheme can use white text in either brightness.
    if (dark)
        return {rgb(0x0D0B1E), rgb(0x161232), rgb(0x1E1B4B)};
    return {rgb(0x161232), rgb(0x1E1B4B), rgb(0x2D2A6B)};
}

AppTheme immersionTheme(const AppTheme &base)
{
    const bool dark = base.dark;
    const QColor page = immersionPageBackground(dark);
    const QColor surface = rgb(dark ? 0x221D18 : 0xFBF6EA);
    const QColor ink = rgb(dark ? 0xF0E8DA : 0x3A2F24);
    const QColor accent = rgb(dark ? 0xC8A06A : 0xB8860B);
    // The same pair as immersionPaperOutline, so dividers and field borders match the outline of
    // the paper card. Change the two together.
    const QColor rule = rgb(dark ? 0x3A2F24 : 0xD4C8B0);

    // Work goes on in a copy, so the caller's theme stays as it was and can serve as the base of
    // another look.
    AppTheme t = base;
    t.scheme.surface = surface;
    t.scheme.onSurface = ink;
    t.scheme.primary = accent;
    t.scheme.secondary = accent;
    paintText(t.textTheme, ink);
    t.card.color = surface;
    t.card.elevation = 0;
    t.card.margin = 0;
    t.card.radius = 8;
    t.textField.filled = true;
    t.textField.fillColor = surface;
    t.textField.borderColor = rule;
    t.textField.radius = 10;
    t.textField.focusedBorderColor = accent;
    t.textField.focusedBorderWidth = 2;
    t.divider.color = rule;
    t.scaffoldBackground = page;

    t.grammar.subject = rgb(dark ? 0xB8C7E0 : 0x3B6CB0);
    t.grammar.verb = rgb(dark ? 0xE0A89B : 0xC44536);
    t.grammar.object = rgb(dark ? 0xA8C4A0 : 0x4A7C3F);
    t.grammar.dative = rgb(dark ? 0xD4B896 : 0x8B5A2B);
    t.grammar.other = ink;

    // Alpha of the semantic backgrounds: 0x33 is 51 of 255, about 20 %, on dark paper, and 0x1A is
    // 26 of 255, about 10 %, on light paper.
    const int tint = dark ? 0x33 : 0x1A;
    AppSemanticColors &s = t.semantic;
    setSemantic(s.success, s.successBackground, dark ? 0x9BC28A : 0x4A7C3F, tint);
    setSemantic(s.error, s.errorBackground, dark ? 0xD98A7A : 0xC44536, tint);
    setSemantic(s.warning, s.warningBackground, dark ? 0xD4B896 : 0xB8860B, tint);
    setSemantic(s.info, s.infoBackground, dark ? 0xB8C7E0 : 0x3B6CB0, tint);
    setSemantic(s.purple, s.purpleBackground, dark ? 0xC8A06A : 0x8B5A2B, tint);
    t.madeForSurfaces.clear(); // the base theme's: this look has its own page and paper
    // Comes last because textSurfaces() is asked of the changed theme: the page, the card and the
    // emptied surface list have to be set before it.
    t.makeTextRoles(accent, t.textSurfaces());
    return t;
}

AppTheme quizTheme(const AppTheme &base)
{
    const bool dark = base.dark;
    AppTheme t = base;
    t.scheme.primary = rgb(dark ? 0x9C8AFF : 0x3D2D9E);
    t.scheme.secondary = t.scheme.primary;
    t.scheme.onPrimary = Qt::white;
    t.scheme.onSecondary = Qt::white;
    t.scheme.surface = dark ? rgb(0x212044) : QColor(Qt::white);
    // Unlike the text theme below, onSurface goes with scheme.surface, which is white in light
    // mode, so it has to be dark there.
    t.scheme.onSurface = rgb(dark ? 0xE0D9FF : 0x1A1547);
    paintText(t.textTheme, Qt::white);
    // A translucent white, not a solid colour: the gradient shows through the card. What text
    // really stands on therefore has to be worked out per stop, as done below.
    t.card.color = white(dark ? 0.08 : 0.12);
    t.card.elevation = 0;
    t.card.margin = 0;
    t.textField.filled = true;
    t.textField.fillColor = white(dark ? 0.08 : 0.12);
    t.textField.borderColor = white(dark ? 0.35 : 0.30);
    t.textField.radius = 12;
    t.textField.focusedBorderColor = Qt::white;
    t.textField.focusedBorderWidth = 2;
    // The scaffold takes a single colour, so it gets the gradient's top stop.
    t.scaffoldBackground = quizGameBackground(dark).first();

    t.grammar.subject = rgb(dark ? 0xBBDEFB : 0x90CAF9);
    t.grammar.verb = rgb(dark ? 0xFFCCBC : 0xFFAB91);
    t.grammar.object = rgb(dark ? 0xC8E6C9 : 0xA5D6A7);
    t.grammar.dative = rgb(dark ? 0xBCAAA4 : 0xD7CCC8);
    t.grammar.other = dark ? rgb(0xF5F5F5) : QColor(Qt::white);

    // Every theme carries semantic colours, so the current theme's stay; only the error
    // colour changes, to stay readable on the violet gradient.
    if (dark)
        setSemantic(t.semantic.error, t.semantic.errorBackground, 0xFFCCBC, 0x40);
    else
        setSemantic(t.semantic.error, t.semantic.errorBackground, 0xFFAB91, 0x33);
    // Text stands on the violet gradient and on the cards' white veil over it.
    QList<QColor> surfaces;
    // Each stop adds two surfaces, the bare stop and the card colour laid over it, so three stops
    // give six colours for the text roles to be worked out against.
    for (const QColor &stop : quizGameBackground(dark))
        surfaces << stop << color_contrast::over(t.card.color, stop);
    t.makeTextRoles(t.scheme.primary, surfaces);
    return t;
}

} // namespace LayoutThemeHelper

LayoutTheme::LayoutTheme(QObject *parent) : QObject(parent) {}

QColor LayoutTheme::immersionPageBackground(bool dark)
{
    return LayoutThemeHelper::immersionPageBackground(dark);
}

QColor LayoutTheme::immersionPaperOutline(bool dark)
{
    return LayoutThemeHelper::immersionPaperOutline(dark);
}

QVariantList LayoutTheme::quizGameBackground(bool dark)
{
    // The colours are wrapped in a QVariantList so that QML receives a plain array it can index.
    QVariantList colors;
    for (const QColor &c : LayoutThemeHelper::quizGameBackground(dark))
        colors.append(c);
    return colors;
}
