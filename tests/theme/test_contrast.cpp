// Every pair of colours the first screens draw text or a control mark with, computed from
// the themes and the welcome screen's palettes, reads at least 4.5:1 (text) or 3:1
// (controls, page dots, focus rings) in light and in dark.

#include "core/theme/app_theme.h"
#include "core/theme/color_contrast.h"
#include "features/auth/presentation/screens/welcome_screen.h"
#include "shared/presentation/kategori_tanimlari.h"
#include "shared/presentation/question_views/layout_theme_helper.h"

#include <QString>
#include <gtest/gtest.h>
#include <tuple>

namespace {

struct Pair
{
    const char *name;
    QColor foreground;
    QColor background;
    double minimum;
};

QString colorHex(const QColor &c)
{
    return c.name(QColor::HexArgb);
}

void expectReadable(const char *theme, const std::vector<Pair> &pairs)
{
    for (const Pair &p : pairs) {
        const double ratio = color_contrast::ratio(p.foreground, p.background);
        EXPECT_GE(ratio, p.minimum) << theme << ": " << p.name << " — " << colorHex(p.foreground).toStdString() << " on "
                                    << colorHex(p.background).toStdString() << " reads at " << ratio << ":1";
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
            << colorHex(QColor::fromRgba(c.a)).toStdString();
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
            {"selected segment and chip label", s.onSecondaryContainer, s.secondaryContainer, kText},
            {"level badge (primary container)", s.onPrimaryContainer, s.primaryContainer, kText},
            {"tertiary container label", s.onTertiaryContainer, s.tertiaryContainer, kText},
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

TEST(Contrast, ExerciseScreensReadInLightAndDark)
{
    using color_contrast::kControl;
    using color_contrast::kText;
    for (const AppTheme &t : {AppTheme::lightTheme(), AppTheme::darkTheme()}) {
        const char *name = t.dark ? "dark" : "light";
        const QColor page = t.scaffoldBackground;
        const auto &s = t.scheme;
        // The home screen's hero: the brand gradient and the writing chosen for all of it.
        const QColor heroFrom = s.primary;
        const QColor heroTo = s.primary.darker(135);
        const QColor heroInk = color_contrast::readableOn(heroFrom, heroTo);
        // Coach marks: the brand shade at 90 % over the page.
        const QColor shade = color_contrast::over(QColor(s.primary.red(), s.primary.green(), s.primary.blue(), 230), page);
        const QColor coachInk = color_contrast::readableOn(s.primary);
        // The learning path's block tabs sit on the app bar's colour.
        const QColor activeTab = color_contrast::readableTone(t.accent, t.appBar.background);
        const QColor otherTab = color_contrast::readableTone(s.onSurfaceVariant, t.appBar.background);
        expectReadable(name, {
            {"app bar title", t.appBar.titleStyle.color, t.appBar.background, kText},
            {"app bar icons", t.appBar.foreground, t.appBar.background, kControl},
            {"brand text on the page (labels, chips, stage intros)", t.accent, page, kText},
            {"brand text on a surface", t.accent, s.surface, kText},
            {"brand text on a card", t.accent, t.card.color, kText},
            {"hero text at the gradient's start", heroInk, heroFrom, kText},
            {"hero text at the gradient's end", heroInk, heroTo, kText},
            {"coach mark text", coachInk, shade, kText},
            {"active learning-path tab", activeTab, t.appBar.background, kText},
            {"other learning-path tabs", otherTab, t.appBar.background, kText},
            {"label on a brand fill (chips, buttons)", s.onPrimary, s.primary, kText},
        });
        for (const KategoriTanimi &k : Kategoriler::liste()) {
            const auto &gradient = t.dark ? k.darkGradient : k.lightGradient;
            const QColor ink = t.dark ? k.darkText() : k.lightText();
            const std::string card = "category card " + k.id.toStdString();
            expectReadable(name, {
                {card.c_str(), ink, gradient.first, kText},
                {card.c_str(), ink, gradient.second, kText},
                {"module card accent", color_contrast::readableTone(k.lightGradient.first, s.surface), s.surface, kText},
            });
        }
    }
}

// The text roles (the brand colour as text, the grammar colours as text) read at 4.5:1 on every
// surface text stands on, in each theme and question look, and keep the hue they stand for.
TEST(Contrast, TextRolesReadOnEverySurfaceOfEveryTheme)
{
    struct Look
    {
        std::string name;
        AppTheme theme;
        QColor brand;
    };
    std::vector<Look> looks;
    for (const AppTheme &base : {AppTheme::lightTheme(), AppTheme::darkTheme()}) {
        const std::string side = base.dark ? "dark" : "light";
        looks.push_back({side, base, QColor::fromRgba(AppTheme::kSeedColor)});
        const AppTheme immersion = LayoutThemeHelper::buildLayoutTheme(SoruGorunumTuru::immersion, base);
        looks.push_back({side + " immersion", immersion, immersion.scheme.primary});
        // The quiz look: text on a violet gradient, and on the cards' white veil over it.
        const AppTheme quiz = LayoutThemeHelper::buildLayoutTheme(SoruGorunumTuru::quizGame, base);
        looks.push_back({side + " quiz", quiz, quiz.scheme.primary});
    }
    for (const Look &look : looks) {
        const AppTheme &t = look.theme;
        const QList<QColor> surfaces = t.textSurfaces();
        ASSERT_GE(surfaces.size(), 3);
        for (const QColor &surface : surfaces) {
            const struct
            {
                const char *role;
                QColor colour;
            } roles[] = {
                {"accent", t.accent},
                {"grammar subject", t.grammarText.subject},
                {"grammar verb", t.grammarText.verb},
                {"grammar object", t.grammarText.object},
                {"grammar dative", t.grammarText.dative},
                {"grammar other", t.grammarText.other},
                {"error text", t.errorText},
                {"success text", t.successText},
            };
            for (const auto &r : roles) {
                EXPECT_GE(color_contrast::ratio(r.colour, surface), color_contrast::kText)
                    << look.name << ": " << r.role << " " << colorHex(r.colour).toStdString() << " on "
                    << colorHex(surface).toStdString();
            }
        }
        // Error and success marks stand on their own tints too (a delete key, a wrong answer's row).
        for (const QColor &surface : surfaces) {
            for (const auto &[role, colour, base] : {std::tuple{"error text", t.errorText, t.scheme.error},
                                                     std::tuple{"success text", t.successText, t.semantic.success}}) {
                QColor tint = base;
                tint.setAlphaF(0.25f);
                const QColor under = color_contrast::over(tint, surface);
                EXPECT_GE(color_contrast::ratio(colour, under), color_contrast::kText)
                    << look.name << ": " << role << " on its tint over " << colorHex(surface).toStdString();
            }
        }
        // The deep band (the wizards' sidebar): its writing reads at both ends of the gradient, and
        // the band's colour reads as the number on the white tile of the current step.
        for (const QColor &stop : {t.header, t.headerEnd})
            EXPECT_GE(color_contrast::ratio(t.onHeader, stop), color_contrast::kText) << look.name << ": header";
        EXPECT_GE(color_contrast::ratio(t.header, QColor(Qt::white)), color_contrast::kText) << look.name;
        EXPECT_NEAR(t.header.hslHueF(), QColor::fromRgba(AppTheme::kSeedColor).hslHueF(), 0.02) << look.name;
        EXPECT_NEAR(t.errorText.hslHueF(), t.scheme.error.hslHueF(), 0.02) << look.name << ": the error's hue";
        EXPECT_NEAR(t.accent.hslHueF(), look.brand.hslHueF(), 0.02) << look.name << ": the brand's hue";
        EXPECT_NEAR(t.grammarText.subject.hslHueF(), t.grammar.subject.hslHueF(), 0.02) << look.name;
        EXPECT_NEAR(t.grammarText.object.hslHueF(), t.grammar.object.hslHueF(), 0.02) << look.name;
        // The tone the theme's own helper gives a colour that already reads is the colour itself.
        EXPECT_EQ(t.textTone(t.textTheme.bodyMedium.color), t.textTheme.bodyMedium.color) << look.name;
    }
    // The brand cyan reads on the dark surfaces as it is; on the light ones it takes a deep tone,
    // and the brand's tints under text in the light theme are among the surfaces measured.
    EXPECT_EQ(AppTheme::darkTheme().accent, QColor::fromRgba(AppTheme::kSeedColor));
    EXPECT_LT(color_contrast::ratio(QColor::fromRgba(AppTheme::kSeedColor), AppTheme::lightTheme().card.color), 2.0);
    for (const QColor &stop : LayoutThemeHelper::quizGameBackground(false))
        EXPECT_TRUE(LayoutThemeHelper::buildLayoutTheme(SoruGorunumTuru::quizGame, AppTheme::lightTheme()).textSurfaces().contains(stop));
}

TEST(Contrast, ReadableToneKeepsTheHueAndOnlyChangesWhatFallsShort)
{
    const struct
    {
        QRgb colour, background;
        bool changes;
    } cases[] = {
        {0xFF22D3EE, 0xFFFFFFFF, true}, // the brand cyan on white: a deeper cyan
        {0xFF22D3EE, 0xFF1E1E1E, false}, // ... reads on a dark card as it is
        {0xFF7C3AED, 0xFF1E1E1E, true}, // violet on a dark card: a lighter violet
        {0xFF00687A, 0xFFFFFFFF, false}, // the light theme's accent already reads
        {0xFFF59E0B, 0xFFFFFFFF, true}, // amber on white
    };
    for (const auto &c : cases) {
        const QColor colour = QColor::fromRgba(c.colour);
        const QColor background = QColor::fromRgba(c.background);
        const QColor tone = color_contrast::readableTone(colour, background);
        SCOPED_TRACE(colorHex(colour).toStdString() + " on " + colorHex(background).toStdString());
        EXPECT_GE(color_contrast::ratio(tone, background), color_contrast::kText);
        EXPECT_EQ(tone != colour, c.changes);
        EXPECT_NEAR(tone.hslHueF(), colour.hslHueF(), 0.02) << "the hue stays";
    }
}
