/*
 * Checks the colour generator beneath the app theme, without the app's overrides. One test builds
 * a light and a dark scheme from a single seed and compares them, role by role, with a table of
 * expected values. The others exercise the hue, chroma and tone conversion: a colour must survive
 * the round trip, and a request outside the displayable range must still give a usable colour.
 */
#include "core/theme/fidelity_scheme.h"
#include "core/theme/hct.h"

#include <gtest/gtest.h>

namespace {

// One row holds a role's expected value for both brightnesses, so a role added to the table is
// checked twice without further code.
struct RoleCase
{
    // Appears only in failure messages; the comparison goes through the member pointer, so the two
    // must be kept in step by hand.
    const char *role;
    QColor ColorScheme::*member;
    QRgb light;
    QRgb dark;
};

// The generated roles for the seed 0xFF22D3EE, fidelity variant, standard
// contrast, as the reference implementation of the algorithm computes them.
const RoleCase kSeedRoles[] = {
    {"primary", &ColorScheme::primary, 0xFF006877, 0xFF8AEBFF},
    {"onPrimary", &ColorScheme::onPrimary, 0xFFFFFFFF, 0xFF00363E},
    {"primaryContainer", &ColorScheme::primaryContainer, 0xFF22D3EE, 0xFF22D3EE},
    {"onPrimaryContainer", &ColorScheme::onPrimaryContainer, 0xFF005763, 0xFF005763},
    {"secondary", &ColorScheme::secondary, 0xFF33656F, 0xFF9DCFDA},
    {"onSecondary", &ColorScheme::onSecondary, 0xFFFFFFFF, 0xFF00363E},
    {"secondaryContainer", &ColorScheme::secondaryContainer, 0xFFB8EBF7, 0xFF1B5059},
    {"onSecondaryContainer", &ColorScheme::onSecondaryContainer, 0xFF3A6B76, 0xFF8FC0CC},
    {"tertiary", &ColorScheme::tertiary, 0xFF835400, 0xFFFFD6A3},
    {"onTertiary", &ColorScheme::onTertiary, 0xFFFFFFFF, 0xFF462B00},
    {"tertiaryContainer", &ColorScheme::tertiaryContainer, 0xFFFFB13B, 0xFFFFB13B},
    {"onTertiaryContainer", &ColorScheme::onTertiaryContainer, 0xFF6E4600, 0xFF6E4600},
    {"error", &ColorScheme::error, 0xFFBA1A1A, 0xFFFFB4AB},
    {"onError", &ColorScheme::onError, 0xFFFFFFFF, 0xFF690005},
    {"errorContainer", &ColorScheme::errorContainer, 0xFFFFDAD6, 0xFF93000A},
    {"onErrorContainer", &ColorScheme::onErrorContainer, 0xFF93000A, 0xFFFFDAD6},
    {"background", &ColorScheme::background, 0xFFF4FAFC, 0xFF0E1416},
    {"onBackground", &ColorScheme::onBackground, 0xFF161D1E, 0xFFDDE4E5},
    {"surface", &ColorScheme::surface, 0xFFF4FAFC, 0xFF0E1416},
    {"onSurface", &ColorScheme::onSurface, 0xFF161D1E, 0xFFDDE4E5},
    {"surfaceVariant", &ColorScheme::surfaceVariant, 0xFFD7E5E9, 0xFF3C494C},
    {"onSurfaceVariant", &ColorScheme::onSurfaceVariant, 0xFF3C494C, 0xFFBBC9CD},
    {"surfaceDim", &ColorScheme::surfaceDim, 0xFFD4DBDD, 0xFF0E1416},
    {"surfaceBright", &ColorScheme::surfaceBright, 0xFFF4FAFC, 0xFF343A3C},
    {"surfaceContainerLowest", &ColorScheme::surfaceContainerLowest, 0xFFFFFFFF, 0xFF090F11},
    {"surfaceContainerLow", &ColorScheme::surfaceContainerLow, 0xFFEEF5F7, 0xFF161D1E},
    {"surfaceContainer", &ColorScheme::surfaceContainer, 0xFFE8EFF1, 0xFF1A2122},
    {"surfaceContainerHigh", &ColorScheme::surfaceContainerHigh, 0xFFE3E9EB, 0xFF242B2D},
    {"surfaceContainerHighest", &ColorScheme::surfaceContainerHighest, 0xFFDDE4E5, 0xFF2F3638},
    {"outline", &ColorScheme::outline, 0xFF6C797D, 0xFF859397},
    {"outlineVariant", &ColorScheme::outlineVariant, 0xFFBBC9CD, 0xFF3C494C},
    {"shadow", &ColorScheme::shadow, 0xFF000000, 0xFF000000},
    {"scrim", &ColorScheme::scrim, 0xFF000000, 0xFF000000},
    {"inverseSurface", &ColorScheme::inverseSurface, 0xFF2B3233, 0xFFDDE4E5},
    {"onInverseSurface", &ColorScheme::onInverseSurface, 0xFFEBF2F4, 0xFF2B3233},
    {"inversePrimary", &ColorScheme::inversePrimary, 0xFF2FD9F4, 0xFF006877},
    {"surfaceTint", &ColorScheme::surfaceTint, 0xFF006877, 0xFF2FD9F4},
    {"primaryFixed", &ColorScheme::primaryFixed, 0xFFA2EEFF, 0xFFA2EEFF},
    {"primaryFixedDim", &ColorScheme::primaryFixedDim, 0xFF2FD9F4, 0xFF2FD9F4},
    {"onPrimaryFixed", &ColorScheme::onPrimaryFixed, 0xFF001F25, 0xFF001F25},
    {"onPrimaryFixedVariant", &ColorScheme::onPrimaryFixedVariant, 0xFF004E5A, 0xFF004E5A},
    {"secondaryFixed", &ColorScheme::secondaryFixed, 0xFFB8EBF7, 0xFFB8EBF7},
    {"secondaryFixedDim", &ColorScheme::secondaryFixedDim, 0xFF9DCFDA, 0xFF9DCFDA},
    {"onSecondaryFixed", &ColorScheme::onSecondaryFixed, 0xFF001F25, 0xFF001F25},
    {"onSecondaryFixedVariant", &ColorScheme::onSecondaryFixedVariant, 0xFF184D57, 0xFF184D57},
    {"tertiaryFixed", &ColorScheme::tertiaryFixed, 0xFFFFDDB5, 0xFFFFDDB5},
    {"tertiaryFixedDim", &ColorScheme::tertiaryFixedDim, 0xFFFFB957, 0xFFFFB957},
    {"onTertiaryFixed", &ColorScheme::onTertiaryFixed, 0xFF2A1800, 0xFF2A1800},
    {"onTertiaryFixedVariant", &ColorScheme::onTertiaryFixedVariant, 0xFF643F00, 0xFF643F00},
};

} // namespace

TEST(FidelityScheme, EveryRoleOfTheSeedSchemeMatchesTheReference)
{
    // Both schemes come from the same seed and differ only in the flag. The seed itself appears as
    // primaryContainer in both, while primary moves from 0xFF006877 in light to 0xFF8AEBFF in
    // dark.
    const ColorScheme light = m3::fidelityScheme(0xFF22D3EE, false);
    const ColorScheme dark = m3::fidelityScheme(0xFF22D3EE, true);
    for (const RoleCase &c : kSeedRoles) {
        // The parentheses are needed because a member call binds tighter than .*, so without them
        // rgba() would be looked up on the member pointer. Base 16 text makes a mismatch readable.
        EXPECT_EQ(QString::number((light.*c.member).rgba(), 16), QString::number(c.light, 16))
            << "light " << c.role;
        EXPECT_EQ(QString::number((dark.*c.member).rgba(), 16), QString::number(c.dark, 16))
            << "dark " << c.role;
    }
    // The scheme must also record which brightness it was built for, since its colours alone don't
    // tell a caller.
    EXPECT_FALSE(light.dark);
    EXPECT_TRUE(dark.dark);
}

TEST(Hct, SeedRoundTripsAndKeepsItsAppearance)
{
    const m3::Hct seed = m3::Hct::fromArgb(0xFF22D3EE);
    // Hue is in degrees, and tone runs from 0 for black to 100 for white. The narrow tolerance
    // catches a changed constant or viewing condition that 8-bit colours might hide.
    EXPECT_NEAR(seed.hue(), 213.0576, 1e-3);
    EXPECT_NEAR(seed.chroma(), 52.4345, 1e-3);
    EXPECT_NEAR(seed.tone(), 77.9350, 1e-3);
    // Feeding the three measured values back must give the exact seed; the final rounding to 8
    // bits per channel absorbs small floating-point errors.
    EXPECT_EQ(m3::Hct::from(seed.hue(), seed.chroma(), seed.tone()).toArgb(), 0xFF22D3EEu);
}

TEST(Hct, ChromaBeyondTheGamutIsReducedButHueAndToneHold)
{
    // A chroma no sRGB colour reaches at this hue and tone.
    const m3::Hct h = m3::Hct::from(140.0, 200.0, 50.0);
    // The object reports the chroma it reached, not the 200 asked for, so callers must not expect
    // to read their own request back.
    EXPECT_LT(h.chroma(), 200.0);
    // Tone and hue get wider tolerances than in the round trip, because the result is a real 8-bit
    // colour and can only come near the requested point. Tone is held tighter than hue, 0.5
    // against 2 degrees; contrast between roles rests on tone.
    EXPECT_NEAR(h.tone(), 50.0, 0.5);
    EXPECT_NEAR(h.hue(), 140.0, 2.0);
    // Tone 0 and 100 are black and white whatever the chroma.
    EXPECT_EQ(m3::Hct::from(30.0, 80.0, 0.0).toArgb(), 0xFF000000u);
    EXPECT_EQ(m3::Hct::from(30.0, 80.0, 100.0).toArgb(), 0xFFFFFFFFu);
}
