// Every pair of colours the first screens draw text or a control mark with, computed from
// the themes and the welcome screen's palettes, reads at least 4.5:1 (text) or 3:1
// (controls, page dots, focus rings) in light and in dark.

#include "core/theme/app_theme.h"
#include "core/theme/color_contrast.h"
#include "features/auth/presentation/screens/welcome_screen.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

struct Pair
{
    const char *name;
    QColor foreground;
    QColor background;
    double minimum;
};

QString hex(const QColor &c)
{
    return c.name(QColor::HexArgb);
}

void expectReadable(const char *theme, const std::vector<Pair> &pairs)
{
    for (const Pair &p : pairs) {
        const double ratio = color_contrast::ratio(p.foreground, p.background);
        EXPECT_GE(ratio, p.minimum) << theme << ": " << p.name << " — " << hex(p.foreground).toStdString() << " on "
                                    << hex(p.background).toStdString() << " reads at " << ratio << ":1";
    }
}

} // namespace

TEST(Contrast, RatiosFollowTheGuidelinesFormula)
{
    const struct
    {
        QRgb a, b;
        double expected;
    } cases[] = {
        {0xFF000000, 0xFFFFFFFF, 21.0},
        {0xFFFFFFFF, 0xFFFFFFFF, 1.0},
        {0xFF777777, 0xFFFFFFFF, 4.48}, // the classic grey that just misses 4.5
        {0xFF22D3EE, 0xFFFFFFFF, 1.81}, // the brand cyan on white
        {0x80000000, 0xFFFFFFFF, 4.0}, // half-transparent black is blended over the background first
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(color_contrast::ratio(QColor::fromRgba(c.a), QColor::fromRgba(c.b)), c.expected, 0.03)
            << hex(QColor::fromRgba(c.a)).toStdString();
    }
    EXPECT_NEAR(color_contrast::ratio(QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFF22D3EE)), 1.81, 0.02)
        << "between opaque colours the ratio does not depend on which is in front";
    EXPECT_EQ(color_contrast::readableOn(QColor::fromRgba(0xFFEF6C00)), QColor::fromRgba(0xFF1B1B1B));
    EXPECT_EQ(color_contrast::readableOn(QColor::fromRgba(0xFFC62828)), QColor::fromRgba(0xFFFFFFFF));
}

TEST(Contrast, ThemesReadInLightAndDark)
{
    using color_contrast::kControl;
    using color_contrast::kText;
    for (const AppTheme &t : {AppTheme::lightTheme(), AppTheme::darkTheme()}) {
        const char *name = t.dark ? "dark" : "light";
        const QColor page = t.scaffoldBackground;
        const QColor card = t.card.color;
        const auto &s = t.scheme;
        const auto &sem = t.semantic;
        expectReadable(name, {
            {"body text on the page", t.textTheme.bodyMedium.color, page, kText},
            {"small body text on the page", t.textTheme.bodySmall.color, page, kText},
            {"headings on a card", s.onSurface, card, kText},
            {"muted text on the page", s.onSurfaceVariant, page, kText},
            {"muted text on a card", s.onSurfaceVariant, card, kText},
            {"typed text in a field", s.onSurface, s.surface, kText},
            {"links and text buttons on the page", t.accent, page, kText},
            {"links and text buttons on a card", t.accent, card, kText},
            {"selected tab on a sheet", t.accent, page, kText},
            {"raised button label (onboarding)", t.elevatedButton.foreground, t.elevatedButton.background, kText},
            {"main button label of the account forms", s.onPrimary, s.primary, kText},
            {"confirm button label of a dialog", s.onPrimary, s.primary, kText},
            {"destructive confirm label on a dialog", sem.error, page, kText},
            {"validation message on a card", s.error, card, kText},
            {"validation message on the page", s.error, page, kText},
            {"success snack bar", color_contrast::readableOn(sem.success), sem.success, kText},
            {"error snack bar", color_contrast::readableOn(sem.error), sem.error, kText},
            {"warning snack bar", color_contrast::readableOn(sem.warning), sem.warning, kText},
            {"information snack bar", s.onInverseSurface, s.inverseSurface, kText},
            {"current page dot", t.accent, page, kControl},
            {"other page dots", s.outline, page, kControl},
            {"idle field outline", s.outline, s.surface, kControl},
            {"focused field outline", t.accent, s.surface, kControl},
            {"check box outline", s.onSurfaceVariant, card, kControl},
            {"ticked check box", t.accent, card, kControl},
            {"check mark in a ticked box", color_contrast::readableOn(t.accent), t.accent, kControl},
            {"provider button outline", s.outline, card, kControl},
            {"focus ring on the page", t.accent, page, kControl},
            {"focus ring on a card", t.accent, card, kControl},
            {"password eye", s.secondary, s.surface, kControl},
        });
    }
}

TEST(Contrast, WelcomePalettesReadInLightAndDark)
{
    using color_contrast::kControl;
    using color_contrast::kText;
    for (const WelcomePalette &p : {WelcomePalette::_LightPalette(), WelcomePalette::_DarkPalette()}) {
        const char *name = p.dark ? "dark welcome" : "light welcome";
        expectReadable(name, {
            {"title and claim", p.text, p.background, kText},
            {"subtitle and labels", p.mutedText, p.background, kText},
            {"current language name", p.text, p.surface, kText},
            {"tagline", p.accent, p.background, kText},
            {"selected language name", p.accent, p.selectedSurface, kText},
            {"other language names", p.text, p.surface, kText},
            {"Continue label", p.buttonText, p.buttonFill, kText},
            {"Continue button on the page", p.buttonFill, p.background, kControl},
            {"theme toggle icon", p.text, p.surface, kControl},
            {"current language mark", p.accent, p.surface, kControl},
            {"check mark of the selected language", p.accent, p.selectedSurface, kControl},
            {"focus ring on the page", p.text, p.background, kControl},
            {"focus ring on the sheet", p.text, p.background, kControl},
        });
    }
}
