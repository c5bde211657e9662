/*
 * Turns one seed colour into a full light or dark ColorScheme. fidelityScheme() splits the seed
 * into hue, chroma and tone, fills six tonal palettes and then asks a shared table of roles for
 * each colour. A role names a palette and a preferred tone, and toneIn() shifts that tone where
 * the contrast with the role's background falls short, after resolving the background's own tone
 * in the same way. The table is built once and holds nothing of the seed, so every call reads the
 * same roles with its own Scheme.
 */
#include "core/theme/fidelity_scheme.h"

#include "core/theme/hct.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numbers>
#include <vector>

namespace m3 {

namespace {

/** One hue and chroma at every tone. */
struct TonalPalette
{
    // The hue is in degrees. Hue and chroma are what the palette asks for; a tone that can't show
    // that much chroma in sRGB comes out with less.
    double hue = 0;
    double chroma = 0;

    static TonalPalette of(const Hct &hct) { return {hct.hue(), hct.chroma()}; }
    QRgb tone(double t) const { return solveToArgb(hue, chroma, t); }
    // Goes through the finished colour, so the result carries the chroma really reached at this
    // tone, not the one requested.
    Hct hct(double t) const { return Hct::fromArgb(tone(t)); }
};

// The input of one generation: the roles read their tones and palettes from here, so it has to be
// filled completely before any role is resolved.
struct Scheme
{
    Hct source;
    bool dark = false;
    TonalPalette primary, secondary, tertiary, neutral, neutralVariant, error;
};

// ---- Contrast ---------------------------------------------------------------

double ratioOfYs(double y1, double y2)
{
    // Luminances run from 0 to 100 here, hence the 5.0 where a 0 to 1 scale has 0.05: white on
    // black gives 105 / 5 = 21. The order of the arguments doesn't matter.
    const double lighter = std::max(y1, y2);
    const double darker = lighter == y2 ? y1 : y2;
    return (lighter + 5.0) / (darker + 5.0);
}

double ratioOfTones(double a, double b)
{
    return ratioOfYs(yFromLstar(std::clamp(a, 0.0, 100.0)), yFromLstar(std::clamp(b, 0.0, 100.0)));
}

/** The tone that has \a ratio against \a tone and is lighter; -1 when none is. */
double lighter(double tone, double ratio)
{
    if (tone < 0 || tone > 100)
        return -1;
    const double darkY = yFromLstar(tone);
    // The ratio formula solved for the lighter side. For tone 0 and ratio 4.5 this is 4.5 * 5 - 5
    // = 17.5, which is about tone 48.9, or 49.3 with the margin added below.
    const double lightY = ratio * (darkY + 5.0) - 5.0;
    const double real = ratioOfYs(lightY, darkY);
    if (real < ratio && std::abs(real - ratio) > 0.04)
        return -1;
    // A little extra so that rounding to sRGB keeps the ratio.
    const double result = lstarFromY(lightY) + 0.4;
    // A tone above 100 would have to be brighter than white. Tone 60 at ratio 7 ends here, since
    // it needs a luminance of about 227.
    return (result < 0 || result > 100) ? -1 : result;
}

// The counterpart of lighter(): the tone that has the ratio and is darker, or -1. For tone 100 and
// ratio 4.5 the luminance is 105 / 4.5 - 5 = 18.3, about tone 49.9, and the margin lowers it to
// 49.5.
double darker(double tone, double ratio)
{
    if (tone < 0 || tone > 100)
        return -1;
    const double lightY = yFromLstar(tone);
    const double darkY = (lightY + 5.0) / ratio - 5.0;
    const double real = ratioOfYs(lightY, darkY);
    if (real < ratio && std::abs(real - ratio) > 0.04)
        return -1;
    const double result = lstarFromY(darkY) - 0.4;
    return (result < 0 || result > 100) ? -1 : result;
}

// Falls back to white where no lighter tone reaches the ratio, so the caller gets a usable tone
// but has to measure again to learn whether the ratio is met.
double lighterUnsafe(double tone, double ratio)
{
    const double safe = lighter(tone, ratio);
    return safe < 0 ? 100 : safe;
}

// Falls back to black in the same way.
double darkerUnsafe(double tone, double ratio)
{
    const double safe = darker(tone, ratio);
    return safe < 0 ? 0 : safe;
}

/** Tones below 60 read better with light text on them. */
bool prefersLightForeground(double tone)
{
    return roundHalfUp(tone) < 60;
}

/** The tone of text on \a bgTone reaching \a ratio, or coming as close as possible. */
double foregroundTone(double bgTone, double ratio)
{
    // Both candidates are measured again because either may be a fallback that misses the ratio.
    // On tone 30 at 4.5 the lighter one is about 73.7 and reaches it, so it is taken without
    // regard to the darker one.
    const double lighterTone = lighterUnsafe(bgTone, ratio);
    const double darkerTone = darkerUnsafe(bgTone, ratio);
    const double lighterRatio = ratioOfTones(lighterTone, bgTone);
    const double darkerRatio = ratioOfTones(darkerTone, bgTone);
    if (prefersLightForeground(bgTone)) {
        // When neither side reaches the ratio and they differ by less than 0.1, the light text
        // this background prefers still wins over a marginally better dark one.
        const bool negligible = std::abs(lighterRatio - darkerRatio) < 0.1 && lighterRatio < ratio
            && darkerRatio < ratio;
        return (lighterRatio >= ratio || lighterRatio >= darkerRatio || negligible) ? lighterTone
                                                                                    : darkerTone;
    }
    return (darkerRatio >= ratio || darkerRatio >= lighterRatio) ? darkerTone : lighterTone;
}

// ---- Disliked colours -------------------------------------------------------

/** Dark yellow-greens, which people widely find unpleasant. */
bool isDisliked(const Hct &hct)
{
    // The limits apply to rounded values, so a hue of 89.5 already counts as 90.
    const double hue = roundHalfUp(hct.hue());
    return hue >= 90.0 && hue <= 111.0 && roundHalfUp(hct.chroma()) > 16.0
        && roundHalfUp(hct.tone()) < 65.0;
}

Hct fixIfDisliked(const Hct &hct)
{
    // Only the tone is lifted, to 70, which is past the limit of 65 and so no longer disliked;
    // other colours pass through unchanged.
    return isDisliked(hct) ? Hct::from(hct.hue(), hct.chroma(), 70.0) : hct;
}

// ---- Colour temperature -----------------------------------------------------

/** Warmth of a colour from its L*a*b* hue and chroma; about -0.5 (cold) to 1.5 (warm). */
double rawTemperature(const Hct &color)
{
    double lab[3];
    labFromArgb(color.toArgb(), lab);
    const double hue = sanitizeDegrees(std::atan2(lab[2], lab[1]) * 180.0 / std::numbers::pi);
    const double chroma = std::hypot(lab[1], lab[2]);
    // The cosine peaks at a Lab hue of 50 degrees and is lowest at 230. Chroma scales the swing,
    // so a grey stays near -0.5 whatever its hue.
    return -0.5
        + 0.02 * std::pow(chroma, 1.07)
        * std::cos(sanitizeDegrees(hue - 50.0) * std::numbers::pi / 180.0);
}

// Tests whether an angle lies on the arc that rises from a to b, both ends included. An arc may
// cross 0: 10 lies between 350 and 20. Equal ends match every angle.
bool isBetween(double angle, double a, double b)
{
    return a < b ? (a <= angle && angle <= b) : (a <= angle || angle <= b);
}

/**
 * The colour of the same chroma and tone whose relative temperature mirrors the
 * input's: searched along the arc of hues from the warmest to the coldest.
 */
Hct temperatureComplement(const Hct &input)
{
    std::vector<Hct> byHue;
    std::vector<double> tempByHue;
    // 361 entries, not 360, because a hue such as 359.7 rounds to index 360 below.
    byHue.reserve(361);
    for (int hue = 0; hue <= 360; ++hue) {
        byHue.push_back(Hct::from(hue, input.chroma(), input.tone()));
        tempByHue.push_back(rawTemperature(byHue.back()));
    }
    const double inputTemp = rawTemperature(input);

    // Coldest and warmest of all candidates and the input; the first of equals wins.
    Hct coldest = byHue[0], warmest = byHue[0];
    double coldestTemp = tempByHue[0], warmestTemp = tempByHue[0];
    // The extra round, index 361, stands for the input itself, whose exact hue may be warmer or
    // colder than any whole degree.
    for (int i = 1; i <= 361; ++i) {
        const Hct &c = i < 361 ? byHue[i] : input;
        const double t = i < 361 ? tempByHue[i] : inputTemp;
        if (t < coldestTemp) {
            coldest = c;
            coldestTemp = t;
        }
        if (t >= warmestTemp) {
            warmest = c;
            warmestTemp = t;
        }
    }
    const double range = warmestTemp - coldestTemp;
    // Places the input between 0 (coldest) and 1 (warmest). With no range the later division gives
    // NaN, which never compares as smaller, so the answer stays at the input's rounded hue.
    const double inputRelative = range == 0 ? 0.5 : (inputTemp - coldestTemp) / range;

    // Picks the arc the input is not on. If the input lies on the way up from coldest to warmest,
    // the search runs from the warmest on to the coldest, so the complement comes from the other
    // side of the wheel.
    const bool coldToWarm = isBetween(input.hue(), coldest.hue(), warmest.hue());
    const double startHue = coldToWarm ? warmest.hue() : coldest.hue();
    const double endHue = coldToWarm ? coldest.hue() : warmest.hue();
    // Mirrors the temperature: an input at 0.8 looks for the hue closest to 0.2.
    const double wanted = 1.0 - inputRelative;
    double smallestError = 1000.0;
    int answer = static_cast<int>(roundHalfUp(input.hue()));
    for (int addend = 0; addend <= 360; ++addend) {
        const double hue = sanitizeDegrees(startHue + addend);
        if (!isBetween(hue, startHue, endHue))
            continue;
        const int index = static_cast<int>(roundHalfUp(hue));
        const double relative = (tempByHue[index] - coldestTemp) / range;
        const double error = std::abs(wanted - relative);
        if (error < smallestError) {
            smallestError = error;
            answer = index;
        }
    }
    return byHue[answer];
}

/**
 * From \a tone, steps one tone at a time (down or up) until the palette reaches
 * \a chroma, or the chroma stops growing.
 */
double findDesiredChromaByTone(double hue, double chroma, double tone, bool byDecreasingTone)
{
    double answer = tone;
    Hct closest = Hct::from(hue, chroma, tone);
    // The starting tone already shows the full chroma, so no search is needed.
    if (closest.chroma() >= chroma)
        return answer;
    double chromaPeak = closest.chroma();
    while (closest.chroma() < chroma) {
        answer += byDecreasingTone ? -1.0 : 1.0;
        const Hct candidate = Hct::from(hue, chroma, answer);
        // Past the peak further steps only lose chroma, so the search ends although the wish is
        // unmet. The tone returned is the one just tried, one step beyond the peak.
        if (chromaPeak > candidate.chroma())
            break;
        if (std::abs(candidate.chroma() - chroma) < 0.4)
            break;
        // Only steers the loop condition; the result is the tone counted in answer, not this
        // colour.
        if (std::abs(candidate.chroma() - chroma) < std::abs(closest.chroma() - chroma))
            closest = candidate;
        chromaPeak = std::max(chromaPeak, candidate.chroma());
    }
    return answer;
}

// ---- Dynamic colours --------------------------------------------------------

enum class Polarity { Nearer, Lighter };

// Declared ahead because a pair points to its two roles and each of those roles points back to the
// pair.
struct DynamicColor;

/** Two roles that keep at least \a delta tones apart, the nearer one closer to the background. */
struct ToneDeltaPair
{
    // With Polarity::Nearer this is always the role nearer to the background; with
    // Polarity::Lighter it is the nearer one in light themes only, and roleB takes that place in
    // dark ones.
    const DynamicColor *roleA;
    const DynamicColor *roleB;
    double delta;
    Polarity polarity;
    // Decides whether both roles move when the farther one lands on tones 50 to 59, or just that
    // one.
    bool stayTogether;
};

/** A role: a palette, a preferred tone, and the contrast it must keep against its background. */
struct DynamicColor
{
    // A pointer to a member, not to a palette, so that the one table of roles works for any Scheme
    // passed in.
    TonalPalette Scheme::*palette = nullptr;
    std::function<double(const Scheme &)> tone = {};
    bool isBackground = false;
    // Depends on the scheme because the hardest surface differs between light and dark. An empty
    // function means that the role is measured against nothing.
    std::function<const DynamicColor *(const Scheme &)> background = {};
    const DynamicColor *secondBackground = nullptr;
    double contrast = 1.0; // wanted ratio against the background at standard contrast
    // A role with a pair must also have a background, since toneIn() calls it there without a
    // check.
    const ToneDeltaPair *pair = nullptr;

    double toneIn(const Scheme &s) const;
    QRgb argb(const Scheme &s) const { return (s.*palette).tone(toneIn(s)); }
};

// Resolves a role by recursion: the background's final tone comes first, then this role's tone is
// fitted to it. That ends because the chain leads to roles without a background; a cycle of
// backgrounds would never return.
double DynamicColor::toneIn(const Scheme &s) const
{
    if (pair) {
        const double bgTone = background(s)->toneIn(s);
        const bool aIsNearer = pair->polarity == Polarity::Nearer
            || (pair->polarity == Polarity::Lighter && !s.dark);
        const DynamicColor *nearer = aIsNearer ? pair->roleA : pair->roleB;
        const DynamicColor *farther = aIsNearer ? pair->roleB : pair->roleA;
        const bool amNearer = this == nearer;
        // The farther role is lighter than the nearer one in dark themes and darker in light ones;
        // multiplying by this sign lets one comparison serve both.
        const double expansion = s.dark ? 1.0 : -1.0;
        const double delta = pair->delta;

        // Both partners are computed from their preferred tones, whichever of them was asked for,
        // so the two separate calls agree on the same pair of tones.
        double nTone = nearer->tone(s);
        if (ratioOfTones(bgTone, nTone) < nearer->contrast)
            nTone = foregroundTone(bgTone, nearer->contrast);
        double fTone = farther->tone(s);
        if (ratioOfTones(bgTone, fTone) < farther->contrast)
            fTone = foregroundTone(bgTone, farther->contrast);

        // In a light theme a container at 45 and its accent at 40 are only 5 apart, so the accent
        // moves to 35. If the clamp cuts that short, the nearer role gives way: a container at 5
        // pushes the accent to 0 and then moves to 10 itself.
        if ((fTone - nTone) * expansion < delta) {
            fTone = std::clamp(nTone + delta * expansion, 0.0, 100.0);
            if ((fTone - nTone) * expansion < delta)
                nTone = std::clamp(fTone - delta * expansion, 0.0, 100.0);
        }
        // Tones 50 to 59 pass contrast with neither black nor white text.
        if (50 <= nTone && nTone < 60) {
            // The nearer role leaves the range on the side the farther one lies on, and the
            // farther one is pushed along to keep the distance: at least 70 in dark themes, at
            // most 39 in light ones for a delta of 10.
            if (expansion > 0) {
                nTone = 60;
                fTone = std::max(fTone, nTone + delta * expansion);
            } else {
                nTone = 49;
                fTone = std::min(fTone, nTone + delta * expansion);
            }
        } else if (50 <= fTone && fTone < 60) {
            if (pair->stayTogether) {
                if (expansion > 0) {
                    nTone = 60;
                    fTone = std::max(fTone, nTone + delta * expansion);
                } else {
                    nTone = 49;
                    fTone = std::min(fTone, nTone + delta * expansion);
                }
            } else {
                // This step leads away from the nearer role, so the distance between the two can
                // only grow.
                fTone = expansion > 0 ? 60 : 49;
            }
        }
        return amNearer ? nTone : fTone;
    }

    double answer = tone(s);
    // Surfaces, shadow and scrim end here with their preferred tone, which is also where the
    // recursion stops.
    if (!background)
        return answer;
    const double bgTone = background(s)->toneIn(s);
    if (ratioOfTones(bgTone, answer) < contrast)
        answer = foregroundTone(bgTone, contrast);
    if (isBackground && 50 <= answer && answer < 60)
        answer = ratioOfTones(49, bgTone) >= contrast ? 49 : 60;
    // Text that may stand on either of two fills has to keep its contrast on both. Tone 10 on
    // fills of 80 and 90 has about 10:1 even on the darker one and is returned unchanged.
    if (secondBackground) {
        const double bg1 = background(s)->toneIn(s);
        const double bg2 = secondBackground->toneIn(s);
        const double upper = std::max(bg1, bg2);
        const double lower = std::min(bg1, bg2);
        if (ratioOfTones(upper, answer) >= contrast && ratioOfTones(lower, answer) >= contrast)
            return answer;
        // Must lie outside both backgrounds: above the upper or below the lower.
        const double lightOption = lighter(upper, contrast);
        const double darkOption = darker(lower, contrast);
        if (prefersLightForeground(bg1) || prefersLightForeground(bg2))
            return lightOption < 0 ? 100 : lightOption;
        // Exactly one side is possible, so it is taken; if both are, the dark one wins, and if
        // neither is, black.
        if ((lightOption != -1) != (darkOption != -1))
            return lightOption != -1 ? lightOption : darkOption;
        return darkOption < 0 ? 0 : darkOption;
    }
    return answer;
}

/** The roles of the fidelity variant, wired to each other as the algorithm needs. */
struct Roles
{
    // The lambdas and pairs below store the addresses of these members, so the object has to stay
    // where it was built; a copy would still refer to the original.
    DynamicColor background, onBackground, surface, surfaceDim, surfaceBright,
        surfaceContainerLowest, surfaceContainerLow, surfaceContainer, surfaceContainerHigh,
        surfaceContainerHighest,
        onSurface, surfaceVariant, onSurfaceVariant, inverseSurface, onInverseSurface, outline,
        outlineVariant, shadow, scrim, surfaceTint, primary, onPrimary, primaryContainer,
        onPrimaryContainer, inversePrimary, secondary, onSecondary, secondaryContainer,
        onSecondaryContainer, tertiary, onTertiary, tertiaryContainer, onTertiaryContainer, error,
        onError, errorContainer, onErrorContainer, primaryFixed, primaryFixedDim, onPrimaryFixed,
        onPrimaryFixedVariant, secondaryFixed, secondaryFixedDim, onSecondaryFixed,
        onSecondaryFixedVariant, tertiaryFixed, tertiaryFixedDim, onTertiaryFixed,
        onTertiaryFixedVariant;
    ToneDeltaPair primaryPair, secondaryPair, tertiaryPair, errorPair, primaryFixedPair,
        secondaryFixedPair, tertiaryFixedPair;

    // Only wires the roles up; no tone is computed here. Addresses can therefore be taken before
    // the roles are assigned, as each is read only when a colour is resolved.
    Roles()
    {
        using S = const Scheme &;
        const auto fixed = [](double light, double dark) {
            return [light, dark](S s) { return s.dark ? dark : light; };
        };
        const auto constant = [](double t) { return [t](S) { return t; }; };
        // The hardest of the neutral surfaces for what is drawn on it: the darkest in light themes
        // (87) and the lightest in dark ones (24). What reads here reads on the other neutral
        // surfaces too.
        const auto highestSurface = [this](S s) { return s.dark ? &surfaceBright : &surfaceDim; };
        const auto on = [](const DynamicColor *c) { return [c](S) { return c; }; };

        primaryPair = {&primaryContainer, &primary, 10, Polarity::Nearer, false};
        secondaryPair = {&secondaryContainer, &secondary, 10, Polarity::Nearer, false};
        tertiaryPair = {&tertiaryContainer, &tertiary, 10, Polarity::Nearer, false};
        errorPair = {&errorContainer, &error, 10, Polarity::Nearer, false};
        primaryFixedPair = {&primaryFixed, &primaryFixedDim, 10, Polarity::Lighter, true};
        secondaryFixedPair = {&secondaryFixed, &secondaryFixedDim, 10, Polarity::Lighter, true};
        tertiaryFixedPair = {&tertiaryFixed, &tertiaryFixedDim, 10, Polarity::Lighter, true};

        using Tone = std::function<double(S)>;
        using Background = std::function<const DynamicColor *(S)>;
        // A role others are drawn on; it keeps its tone.
        const auto surfaceRole = [](TonalPalette Scheme::*palette, Tone tone) {
            return DynamicColor{.palette = palette, .tone = std::move(tone), .isBackground = true};
        };
        // A role drawn on a background, moved in tone until it has the contrast asked for.
        const auto textOn = [](TonalPalette Scheme::*palette, Tone tone, Background background,
                               double contrast, const DynamicColor *second = nullptr) {
            return DynamicColor{.palette = palette,
                                .tone = std::move(tone),
                                .background = std::move(background),
                                .secondBackground = second,
                                .contrast = contrast};
        };
        // A filled role on the highest surface that keeps its distance to its partner.
        const auto pairedRole = [highestSurface](TonalPalette Scheme::*palette, Tone tone,
                                                 double contrast, const ToneDeltaPair *pair) {
            return DynamicColor{.palette = palette,
                                .tone = std::move(tone),
                                .isBackground = true,
                                .background = highestSurface,
                                .contrast = contrast,
                                .pair = pair};
        };

        const auto neutral = &Scheme::neutral;
        const auto variant = &Scheme::neutralVariant;
        background = surfaceRole(neutral, fixed(98, 6));
        onBackground = textOn(neutral, fixed(10, 90), on(&background), 3.0);
        surface = surfaceRole(neutral, fixed(98, 6));
        surfaceDim = surfaceRole(neutral, fixed(87, 6));
        surfaceBright = surfaceRole(neutral, fixed(98, 24));
        surfaceContainerLowest = surfaceRole(neutral, fixed(100, 4));
        surfaceContainerLow = surfaceRole(neutral, fixed(96, 10));
        surfaceContainer = surfaceRole(neutral, fixed(94, 12));
        surfaceContainerHigh = surfaceRole(neutral, fixed(92, 17));
        surfaceContainerHighest = surfaceRole(neutral, fixed(90, 22));
        onSurface = textOn(neutral, fixed(10, 90), highestSurface, 7.0);
        surfaceVariant = surfaceRole(variant, fixed(90, 30));
        onSurfaceVariant = textOn(variant, fixed(30, 80), highestSurface, 4.5);
        inverseSurface = {.palette = neutral, .tone = fixed(20, 90)};
        onInverseSurface = textOn(neutral, fixed(95, 20), on(&inverseSurface), 7.0);
        // The preferred tones already pass: 50 on 87 has about 3.2:1 and 60 on 24 about 3.6:1.
        outline = textOn(variant, fixed(50, 60), highestSurface, 3.0);
        outlineVariant = textOn(variant, fixed(80, 30), highestSurface, 1.0);
        shadow = {.palette = neutral, .tone = constant(0)};
        scrim = {.palette = neutral, .tone = constant(0)};
        surfaceTint = surfaceRole(&Scheme::primary, fixed(40, 80));

        // Sets up the four roles of one colour family. The accent and its container are held apart
        // by the pair, and each text role is measured against the final tone of its own fill, so
        // it follows when the pair moves.
        const auto accent = [&](DynamicColor &role, DynamicColor &onRole, DynamicColor &container,
                                DynamicColor &onContainer, TonalPalette Scheme::*palette,
                                const ToneDeltaPair *pair, Tone containerTone,
                                Tone onContainerTone) {
            role = pairedRole(palette, fixed(40, 80), 4.5, pair);
            onRole = textOn(palette, fixed(100, 20), on(&role), 7.0);
            container = pairedRole(palette, std::move(containerTone), 1.0, pair);
            onContainer = textOn(palette, std::move(onContainerTone), on(&container), 4.5);
        };
        // Fidelity: the containers sit at the seed's tone, the text on them
        // is chosen for contrast rather than by a fixed tone.
        const auto onTone = [](const DynamicColor *container) {
            // Starts from the container's preferred tone; textOn() then checks the result against
            // the resolved one, which the pair may have shifted.
            return [container](S s) { return foregroundTone(container->tone(s), 4.5); };
        };
        accent(primary, onPrimary, primaryContainer, onPrimaryContainer, &Scheme::primary,
               &primaryPair, [](S s) { return s.source.tone(); }, onTone(&primaryContainer));
        // The container starts at 90 and gets darker in light themes, or at 30 and gets lighter in
        // dark ones, until the palette shows its full chroma.
        accent(secondary, onSecondary, secondaryContainer, onSecondaryContainer, &Scheme::secondary,
               &secondaryPair,
               [](S s) {
                   return findDesiredChromaByTone(s.secondary.hue, s.secondary.chroma,
                                                  s.dark ? 30 : 90, !s.dark);
               },
               onTone(&secondaryContainer));
        accent(tertiary, onTertiary, tertiaryContainer, onTertiaryContainer, &Scheme::tertiary,
               &tertiaryPair,
               [](S s) { return fixIfDisliked(s.tertiary.hct(s.source.tone())).tone(); },
               onTone(&tertiaryContainer));
        accent(error, onError, errorContainer, onErrorContainer, &Scheme::error, &errorPair,
               fixed(90, 30), fixed(30, 90));
        inversePrimary = textOn(&Scheme::primary, fixed(80, 40), on(&inverseSurface), 4.5);

        // These roles look the same in light and dark themes, because their tones are constants.
        // Text is fitted to the dim fill first, being the darker of the two, and the brighter fill
        // is the second background.
        const auto fixedGroup = [&](DynamicColor &f, DynamicColor &dim, DynamicColor &onF,
                                    DynamicColor &onVariant, TonalPalette Scheme::*palette,
                                    const ToneDeltaPair *pair) {
            f = pairedRole(palette, constant(90), 1.0, pair);
            dim = pairedRole(palette, constant(80), 1.0, pair);
            onF = textOn(palette, constant(10), on(&dim), 7.0, &f);
            onVariant = textOn(palette, constant(30), on(&dim), 4.5, &f);
        };
        fixedGroup(primaryFixed, primaryFixedDim, onPrimaryFixed, onPrimaryFixedVariant,
                   &Scheme::primary, &primaryFixedPair);
        fixedGroup(secondaryFixed, secondaryFixedDim, onSecondaryFixed, onSecondaryFixedVariant,
                   &Scheme::secondary, &secondaryFixedPair);
        fixedGroup(tertiaryFixed, tertiaryFixedDim, onTertiaryFixed, onTertiaryFixedVariant,
                   &Scheme::tertiary, &tertiaryFixedPair);
    }
};

const Roles &roles()
{
    // Built on the first call and kept for the life of the program, which keeps the stored member
    // addresses valid; C++ makes this initialisation happen once even with several threads.
    static const Roles r;
    return r;
}

} // namespace

ColorScheme fidelityScheme(QRgb seed, bool dark)
{
    Scheme s;
    s.source = Hct::fromArgb(seed);
    s.dark = dark;
    const double hue = s.source.hue();
    const double chroma = s.source.chroma();
    s.primary = {hue, chroma};
    // Takes 32 off strong colours but never more than half: chroma 80 becomes 48, chroma 48
    // becomes 24. The two rules meet at 64.
    s.secondary = {hue, std::max(chroma - 32.0, chroma * 0.5)};
    // The palette keeps only hue and chroma, so a tone raised by fixIfDisliked() is not carried
    // over; the tertiary container applies that check again at its own tone.
    s.tertiary = TonalPalette::of(fixIfDisliked(temperatureComplement(s.source)));
    s.neutral = {hue, chroma / 8.0};
    s.neutralVariant = {hue, chroma / 8.0 + 4.0};
    // Independent of the seed, so errors keep the same hue in every scheme.
    s.error = {25.0, 84.0};

    const Roles &r = roles();
    ColorScheme scheme;
    scheme.dark = dark;
// Expands to one assignment per role, pairing the scheme's member with the table's role of the
// same name.
#define QUILLAVAR_RESOLVE_ROLE(role) scheme.role = QColor::fromRgba(r.role.argb(s));
    QUILLAVAR_COLOR_SCHEME_ROLES(QUILLAVAR_RESOLVE_ROLE)
#undef QUILLAVAR_RESOLVE_ROLE
    return scheme;
}

} // namespace m3
