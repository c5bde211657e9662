/*
 * Builds the light and dark themes from two small colour tables and blends between themes. build()
 * takes a generated colour scheme, replaces selected roles with the table's values, and then
 * derives text colours that stay readable on the theme's surfaces. That derivation reads the
 * scheme, card, scaffold, grammar and semantic colours, so they must be set before makeTextRoles()
 * runs. lerp() mixes two finished themes member by member and does not derive anything again.
 */
#include "core/theme/app_theme.h"

#include "core/theme/color_contrast.h"
#include "core/theme/fidelity_scheme.h"

namespace {

QColor argb(QRgb value)
{
    // fromRgba() keeps the alpha byte, whereas the QColor(QRgb) constructor ignores it and makes
    // the colour opaque.
    return QColor::fromRgba(value);
}

constexpr int kNormal = 400;
constexpr int kMedium = 500;
constexpr int kBold = 700;

TextStyle style(double size, int weight, const QColor &color)
{
    TextStyle s;
    s.size = size;
    s.weight = weight;
    s.color = color;
    return s;
}

/** The Material 3 type scale with our sizes and colours for the roles the screens use. */
TextTheme textTheme(const QColor &heading, const QColor &body, const QColor &bodySmall,
                    const QColor &defaultColor)
{
    TextTheme t;
    t.displayLarge = style(32, kBold, heading);
    t.displayMedium = style(28, kBold, heading);
    t.displaySmall = style(24, kBold, heading);
    t.headlineLarge = style(32, kNormal, defaultColor);
    t.headlineMedium = style(20, kBold, heading);
    t.headlineSmall = style(18, kBold, heading);
    t.titleLarge = style(16, kBold, heading);
    t.titleMedium = style(16, kMedium, defaultColor);
    t.titleSmall = style(14, kMedium, defaultColor);
    t.bodyLarge = style(16, kNormal, body);
    t.bodyMedium = style(14, kNormal, body);
    t.bodySmall = style(12, kNormal, bodySmall);
    t.labelLarge = style(14, kMedium, defaultColor);
    t.labelMedium = style(12, kMedium, defaultColor);
    t.labelSmall = style(11, kMedium, defaultColor);
    return t;
}

// The values in which the two themes differ, as 0xAARRGGBB. The designated initialisers below must
// follow the order of these fields, and a colour left out there would be 0, which is fully
// transparent.
struct Palette
{
    bool dark;
    QRgb onPrimary, secondary, onSecondary, error, onError, onSurface;
    QRgb scaffold, appBar, buttonForeground, card, fieldFill, fieldBorder, icon, divider;
    QRgb heading, body, bodySmall;
};

AppTheme build(const Palette &p)
{
    AppTheme theme;
    theme.dark = p.dark;

    const QColor brand = argb(AppTheme::kSeedColor);
    // Roles not overwritten below, such as the surface and container colours, keep their generated
    // values. The scheme must be assigned first, or it would wipe out the overrides.
    theme.scheme = m3::fidelityScheme(AppTheme::kSeedColor, p.dark);
    theme.scheme.primary = brand;
    theme.scheme.onPrimary = argb(p.onPrimary);
    theme.scheme.secondary = argb(p.secondary);
    theme.scheme.onSecondary = argb(p.onSecondary);
    theme.scheme.error = argb(p.error);
    theme.scheme.onError = argb(p.onError);
    theme.scheme.onSurface = argb(p.onSurface);

    theme.scaffoldBackground = argb(p.scaffold);
    theme.appBar.background = argb(p.appBar);
    // White on the dark bar; on the light theme's brand cyan, where white reads at 1.8:1, near-black.
    theme.appBar.foreground = color_contrast::readableOn(theme.appBar.background);
    theme.appBar.titleStyle = style(20, kBold, theme.appBar.foreground);

    theme.elevatedButton.background = brand;
    theme.elevatedButton.foreground = argb(p.buttonForeground);
    theme.elevatedButton.labelStyle = style(16, kBold, argb(p.buttonForeground));

    theme.card.color = argb(p.card);

    theme.textField.fillColor = argb(p.fieldFill);
    theme.textField.borderColor = argb(p.fieldBorder);
    theme.textField.focusedBorderColor = brand;

    theme.iconColor = argb(p.icon);
    theme.divider.color = argb(p.divider);
    theme.textTheme = textTheme(argb(p.heading), argb(p.body), argb(p.bodySmall),
                                theme.scheme.onSurface);

    // Both sets are needed before makeTextRoles(), which reads the grammar colours and the
    // semantic success colour.
    theme.grammar = p.dark ? GrammarThemeColors::dark() : GrammarThemeColors::light();
    theme.semantic = p.dark ? AppSemanticColors::dark() : AppSemanticColors::light();
    // madeForSurfaces is still empty here, so textSurfaces() works the list out from the colours
    // set above. A card, scaffold or scheme colour changed after this line would not be reflected
    // in the text roles.
    theme.makeTextRoles(brand, theme.textSurfaces());
    // The deep band carries white writing: the brand and its darker end (a quarter of the way to
    // near-black) in the nearest tones that hold white at 4.5:1.
    theme.onHeader = QColor(Qt::white);
    // Each channel keeps 72 percent of its value, so 200 becomes 144. The hue stays the same
    // because all three shrink by the same factor.
    const QColor bandEnd = QColor::fromRgbF(brand.redF() * 0.72f, brand.greenF() * 0.72f, brand.blueF() * 0.72f);
    // Contrast is the same in both directions, so the writing colour can be passed as the surface:
    // a band tone that reads on white is one that white reads on.
    theme.header = AppTheme::textToneOn(brand, {theme.onHeader});
    theme.headerEnd = AppTheme::textToneOn(bandEnd, {theme.onHeader});
    theme.artikel = p.dark ? ArtikelColors::dark() : ArtikelColors::light();
    theme.wordTypes = p.dark ? WordTypeColors::dark() : WordTypeColors::light();
    return theme;
}

} // namespace

// Only the colour is blended. Size and weight switch at the halfway point, so at 0.49 they are
// this style's and at 0.5 the other's.
TextStyle TextStyle::lerp(const TextStyle &other, double t) const
{
    TextStyle r = t < 0.5 ? *this : other;
    r.color = lerpColor(color, other.color, t);
    return r;
}

TextTheme TextTheme::lerp(const TextTheme &o, double t) const
{
    TextTheme r;
    // The result starts out as an empty TextTheme, so a role missing from this list would come out
    // with default values, not with either theme's style.
    for (TextStyle TextTheme::*m :
         {&TextTheme::displayLarge, &TextTheme::displayMedium, &TextTheme::displaySmall,
          &TextTheme::headlineLarge, &TextTheme::headlineMedium, &TextTheme::headlineSmall,
          &TextTheme::titleLarge, &TextTheme::titleMedium, &TextTheme::titleSmall,
          &TextTheme::bodyLarge, &TextTheme::bodyMedium, &TextTheme::bodySmall,
          &TextTheme::labelLarge, &TextTheme::labelMedium, &TextTheme::labelSmall})
        r.*m = (this->*m).lerp(o.*m, t);
    return r;
}

QList<QColor> AppTheme::textSurfaces() const
{
    // Once makeTextRoles() has run, the list it was given is returned, so callers see the surfaces
    // the text colours were really made for.
    if (!madeForSurfaces.isEmpty())
        return madeForSurfaces;
    // The scheme's primary is the brand colour here, since build() overwrites the generated one
    // before this is called.
    const QColor brand = scheme.primary;
    QList<QColor> surfaces{scaffoldBackground,
                           card.color,
                           scheme.surface,
                           scheme.surfaceVariant,
                           scheme.surfaceContainerLowest,
                           scheme.surfaceContainerLow,
                           scheme.surfaceContainer,
                           scheme.surfaceContainerHigh,
                           scheme.surfaceContainerHighest};
    // The brand's tints (of this theme's primary) that chips, badges and selected rows lay under their text.
    for (const QColor &under : {card.color, scaffoldBackground}) {
        QColor tint = brand;
        tint.setAlphaF(0.25f);
        // Two tints join the nine plain surfaces, which makes eleven.
        surfaces << color_contrast::over(tint, under);
    }
    return surfaces;
}

// Adjusts the colour against each surface in turn, feeding the result of one into the next. With
// eleven surfaces the four passes make 44 adjustments; with an empty list the colour comes back
// merely rounded to 8 bits.
QColor AppTheme::textToneOn(const QColor &color, const QList<QColor> &surfaces)
{
    // On surfaces of one side (all light or all dark) a deeper (or brighter) tone that reads on one
    // reads on every surface less extreme: the further passes only settle rounding. The tone is
    // kept in 8-bit RGB, as it is drawn and compared.
    QColor tone = QColor::fromRgba(color.rgba());
    for (int pass = 0; pass < 4; ++pass) {
        for (const QColor &surface : surfaces)
            tone = QColor::fromRgba(color_contrast::readableTone(tone, surface).rgba());
    }
    return tone;
}

// Starts from the unadjusted colours in grammar, scheme and semantic and not from earlier results,
// so it can be called again for other surfaces without the tones drifting. The header colours are
// not touched.
void AppTheme::makeTextRoles(const QColor &brand, const QList<QColor> &surfaces)
{
    madeForSurfaces = surfaces;
    accent = textToneOn(brand, surfaces);
    // Copied whole first, so a grammar colour not listed below keeps its plain value.
    grammarText = grammar;
    for (QColor GrammarThemeColors::*m : {&GrammarThemeColors::subject, &GrammarThemeColors::verb,
                                          &GrammarThemeColors::object, &GrammarThemeColors::dative,
                                          &GrammarThemeColors::other})
        grammarText.*m = textToneOn(grammar.*m, surfaces);
    // An error or success mark often stands on its own tint (a key, a chip, a row of a result).
    const auto onOwnTints = [&surfaces](const QColor &colour) {
        QList<QColor> under = surfaces;
        QColor tint = colour;
        tint.setAlphaF(0.25f);
        for (const QColor &surface : surfaces)
            under << color_contrast::over(tint, surface);
        return textToneOn(colour, under);
    };
    errorText = onOwnTints(scheme.error);
    successText = onOwnTints(semantic.success);
}

AppTheme AppTheme::lightTheme()
{
    // onPrimary and buttonForeground have the same value because both are written on the brand
    // colour.
    return build({.dark = false,
                  .onPrimary = 0xFF05202A,
                  .secondary = 0xFF424242,
                  .onSecondary = 0xFFFFFFFF,
                  .error = 0xFFD32F2F,
                  .onError = 0xFFFFFFFF,
                  .onSurface = 0xFF212121,
                  .scaffold = 0xFFFAFAFA,
                  .appBar = 0xFF22D3EE,
                  // Dark writing on the brand cyan: white on it reads at 1.8:1 only.
                  .buttonForeground = 0xFF05202A,
                  .card = 0xFFFFFFFF,
                  .fieldFill = 0xFFFFFFFF,
                  .fieldBorder = 0xFFBDBDBD,
                  .icon = 0xFF424242,
                  .divider = 0xFFEEEEEE,
                  .heading = 0xFF212121,
                  .body = 0xFF424242,
                  .bodySmall = 0xFF616161});
}

AppTheme AppTheme::darkTheme()
{
    // The bar, cards and fields share one grey, a step lighter than the scaffold, which sets them
    // off from the background. Writing on the brand colour is black.
    return build({.dark = true,
                  .onPrimary = 0xFF000000,
                  .secondary = 0xFFBDBDBD,
                  .onSecondary = 0xFF000000,
                  .error = 0xFFCF6679,
                  .onError = 0xFF000000,
                  .onSurface = 0xFFFFFFFF,
                  .scaffold = 0xFF121212,
                  .appBar = 0xFF1E1E1E,
                  .buttonForeground = 0xFF000000,
                  .card = 0xFF1E1E1E,
                  .fieldFill = 0xFF1E1E1E,
                  .fieldBorder = 0xFF424242,
                  .icon = 0xFFE0E0E0,
                  .divider = 0xFF424242,
                  .heading = 0xFFFFFFFF,
                  .body = 0xFFE0E0E0,
                  .bodySmall = 0xFFBDBDBD});
}

AppTheme AppTheme::lerp(const AppTheme &o, double t) const
{
    // Members not blended below come from this copy and switch at the halfway point. That covers
    // the dark flag and madeForSurfaces: at 0.3 they are this theme's, from 0.5 on the other's. A
    // new colour needs its own line here, or it will jump in the middle of a transition.
    AppTheme r = t < 0.5 ? *this : o;
    r.scheme = scheme.lerp(o.scheme, t);
    r.scaffoldBackground = lerpColor(scaffoldBackground, o.scaffoldBackground, t);
    // The derived text colours are blended like the others, so t = 0 and t = 1 give exactly the
    // tones made for each theme.
    r.accent = lerpColor(accent, o.accent, t);
    r.appBar.background = lerpColor(appBar.background, o.appBar.background, t);
    r.appBar.foreground = lerpColor(appBar.foreground, o.appBar.foreground, t);
    r.appBar.titleStyle = appBar.titleStyle.lerp(o.appBar.titleStyle, t);
    r.elevatedButton.background =
        lerpColor(elevatedButton.background, o.elevatedButton.background, t);
    r.elevatedButton.foreground =
        lerpColor(elevatedButton.foreground, o.elevatedButton.foreground, t);
    r.elevatedButton.labelStyle = elevatedButton.labelStyle.lerp(o.elevatedButton.labelStyle, t);
    r.card.color = lerpColor(card.color, o.card.color, t);
    r.textField.fillColor = lerpColor(textField.fillColor, o.textField.fillColor, t);
    r.textField.borderColor = lerpColor(textField.borderColor, o.textField.borderColor, t);
    r.textField.focusedBorderColor =
        lerpColor(textField.focusedBorderColor, o.textField.focusedBorderColor, t);
    r.iconColor = lerpColor(iconColor, o.iconColor, t);
    r.divider.color = lerpColor(divider.color, o.divider.color, t);
    // Sizes and weights in the text theme switch at the halfway point, together with the copied
    // members, while its colours move gradually.
    r.textTheme = textTheme.lerp(o.textTheme, t);
    r.grammar = grammar.lerp(o.grammar, t);
    r.grammarText = grammarText.lerp(o.grammarText, t);
    r.errorText = lerpColor(errorText, o.errorText, t);
    r.successText = lerpColor(successText, o.successText, t);
    r.header = lerpColor(header, o.header, t);
    r.headerEnd = lerpColor(headerEnd, o.headerEnd, t);
    r.onHeader = lerpColor(onHeader, o.onHeader, t);
    r.semantic = semantic.lerp(o.semantic, t);
    r.artikel = artikel.lerp(o.artikel, t);
    r.wordTypes = wordTypes.lerp(o.wordTypes, t);
    return r;
}
