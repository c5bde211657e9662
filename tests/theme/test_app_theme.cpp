/*
 * Pins the light and dark app themes to exact colours, sizes and weights, then checks how they are
 * looked up, blended and read from QML. Expected scheme colours sit in a table of pointers to
 * members, so one loop reads the same role from both themes; most other tests build fresh themes
 * or colour sets from the static factories. Blending is checked on the separate colour sets first
 * and then on a whole theme. The last test wires preferences, provider and controller together and
 * reads the result through live QML bindings.
 */
#include "core/theme/app_theme.h"
#include "core/theme/theme_controller.h"
#include "core/theme/theme_provider.h"
#include "platform/prefs/preference_store.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Goes through rgba(), so colours are compared as 8-bit ARGB and a mismatch prints as readable
// hex. QColor's own == also compares the colour spec and the 16-bit channels.
QString hex(const QColor &c)
{
    return QString::number(c.rgba(), 16);
}

// Keeps the alpha of a plain number. Without this overload the number would convert to QColor,
// whose QRgb constructor ignores alpha, and 0x6432190A would print as ff32190a.
QString hex(QRgb v)
{
    return QString::number(v, 16);
}

struct ThemeRoleCase
{
    const char *role;
    // Names a field of the scheme without tying it to an object, so the row applies to the light
    // and the dark scheme alike.
    QColor ColorScheme::*member;
    QRgb light;
    QRgb dark;
};

// The overridden roles, then generated roles that keep the reference
// algorithm's values for the seed.
const ThemeRoleCase kThemeRoles[] = {
    {"primary", &ColorScheme::primary, 0xFF22D3EE, 0xFF22D3EE},
    {"onPrimary", &ColorScheme::onPrimary, 0xFF05202A, 0xFF000000},
    {"secondary", &ColorScheme::secondary, 0xFF424242, 0xFFBDBDBD},
    {"onSecondary", &ColorScheme::onSecondary, 0xFFFFFFFF, 0xFF000000},
    {"error", &ColorScheme::error, 0xFFD32F2F, 0xFFCF6679},
    {"onError", &ColorScheme::onError, 0xFFFFFFFF, 0xFF000000},
    {"onSurface", &ColorScheme::onSurface, 0xFF212121, 0xFFFFFFFF},
    {"primaryContainer", &ColorScheme::primaryContainer, 0xFF22D3EE, 0xFF22D3EE},
    {"onPrimaryContainer", &ColorScheme::onPrimaryContainer, 0xFF005763, 0xFF005763},
    {"secondaryContainer", &ColorScheme::secondaryContainer, 0xFFB8EBF7, 0xFF1B5059},
    {"tertiary", &ColorScheme::tertiary, 0xFF835400, 0xFFFFD6A3},
    {"tertiaryContainer", &ColorScheme::tertiaryContainer, 0xFFFFB13B, 0xFFFFB13B},
    {"errorContainer", &ColorScheme::errorContainer, 0xFFFFDAD6, 0xFF93000A},
    {"surface", &ColorScheme::surface, 0xFFF4FAFC, 0xFF0E1416},
    {"surfaceContainerHighest", &ColorScheme::surfaceContainerHighest, 0xFFDDE4E5, 0xFF2F3638},
    {"outline", &ColorScheme::outline, 0xFF6C797D, 0xFF859397},
    {"inversePrimary", &ColorScheme::inversePrimary, 0xFF2FD9F4, 0xFF006877},
    {"surfaceTint", &ColorScheme::surfaceTint, 0xFF006877, 0xFF2FD9F4},
    {"onTertiaryFixedVariant", &ColorScheme::onTertiaryFixedVariant, 0xFF643F00, 0xFF643F00},
};

} // namespace

TEST(AppTheme, SchemeHasTheOverridesOverTheGeneratedRoles)
{
    const AppTheme light = AppTheme::lightTheme();
    const AppTheme dark = AppTheme::darkTheme();
    EXPECT_FALSE(light.dark);
    EXPECT_TRUE(dark.dark);
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports each
    // wrong role; the streamed text tells which theme and role failed.
    for (const ThemeRoleCase &c : kThemeRoles) {
        EXPECT_EQ(hex(light.scheme.*c.member), hex(c.light)) << "light " << c.role;
        EXPECT_EQ(hex(dark.scheme.*c.member), hex(c.dark)) << "dark " << c.role;
    }
}

TEST(AppTheme, TextRolesOutsideTheTableTakeTheOverriddenOnSurface)
{
    for (const AppTheme &theme : {AppTheme::lightTheme(), AppTheme::darkTheme()}) {
        // Guards the order of building: the overridden light onSurface is 0xFF212121, while the
        // seed alone generates 0xFF161D1E. Text styles filled from the generated scheme would fail
        // here.
        EXPECT_EQ(theme.textTheme.titleMedium.color, theme.scheme.onSurface);
        EXPECT_EQ(theme.textTheme.labelSmall.color, theme.scheme.onSurface);
        EXPECT_EQ(theme.textTheme.bodySmall.size, 12);
        EXPECT_EQ(theme.textTheme.headlineMedium.weight, 700);
    }
    // bodySmall has a colour of its own, a grey softer than onSurface: 0xFF616161 against
    // 0xFF212121 in light, 0xFFBDBDBD against white in dark.
    EXPECT_EQ(hex(AppTheme::lightTheme().textTheme.bodySmall.color), hex(0xFF616161));
    EXPECT_EQ(hex(AppTheme::darkTheme().textTheme.bodySmall.color), hex(0xFFBDBDBD));
    // Buttons write in a dark colour on the brand cyan in both themes: white on it would
    // read at 1.8:1 only.
    EXPECT_EQ(hex(AppTheme::darkTheme().elevatedButton.labelStyle.color), hex(0xFF000000));
    EXPECT_EQ(hex(AppTheme::lightTheme().elevatedButton.foreground), hex(0xFF05202A));
}

TEST(AppTheme, GrammarRoleCodesMapOntoTheFiveMembers)
{
    using R = GrammarThemeColors::Role;
    // Several codes share a role, as oa and og both give Object. Matching is case-sensitive, so SB
    // is not sb, and an unknown or empty code falls back to Other instead of failing.
    const std::pair<const char *, R> cases[] = {
        {"sb", R::Subject}, {"fi", R::Verb},   {"oa", R::Object}, {"og", R::Object},
        {"od", R::Dative},  {"da", R::Dative}, {"op", R::Dative}, {"SB", R::Other},
        {"mo", R::Other},   {"", R::Other},
    };
    for (const auto &[code, role] : cases)
        EXPECT_EQ(GrammarThemeColors::roleForCode(QString::fromLatin1(code)), role) << code;
    const GrammarThemeColors dark = GrammarThemeColors::dark();
    EXPECT_EQ(dark.colorForCode(QStringLiteral("da")), dark.dative);
    // An unknown code still gets a visible colour: white at alpha 0xB3, which is 179 of 255 or
    // about 70 %.
    EXPECT_EQ(hex(dark.colorForCode(QStringLiteral("xx"))), hex(0xB3FFFFFF));
}

TEST(AppTheme, ArtikelMapKeysAreCapitalised)
{
    const ArtikelColors colors = ArtikelColors::light();
    const auto map = colors.asMap();
    EXPECT_EQ(map.value(QStringLiteral("Die")), colors.die);
    EXPECT_EQ(map.value(QStringLiteral("Das")), colors.das);
    // Lookups are case-sensitive, so a caller holding a lower-case article must capitalise it
    // first. The variant map has to follow the same rule.
    EXPECT_FALSE(map.contains(QStringLiteral("der")));
    EXPECT_FALSE(colors.asVariantMap().contains(QStringLiteral("der")));
    EXPECT_EQ(colors.asVariantMap().value(QStringLiteral("Der")).value<QColor>(), colors.der);
}

TEST(AppTheme, ExtensionsInterpolateChannelByChannel)
{
    GrammarThemeColors a = GrammarThemeColors::light();
    GrammarThemeColors b = GrammarThemeColors::dark();
    // Starting from all zeros makes each channel's midpoint simply half of the other end's value.
    a.subject = QColor::fromRgba(0x00000000);
    b.subject = QColor::fromRgba(0xC8643214);

    EXPECT_EQ(a.lerp(b, 0.0), a);
    EXPECT_EQ(a.lerp(b, 1.0), b);
    // Alpha 200 becomes 100 (0x64), red 100 becomes 50 (0x32), green 50 becomes 25 (0x19) and blue
    // 20 becomes 10 (0x0A). Alpha is blended as a channel like the others; premultiplied blending
    // would have left the colour part at 643214.
    EXPECT_EQ(hex(a.lerp(b, 0.5).subject), hex(0x6432190A));
    // With no other end to blend towards, the set comes back unchanged instead of fading out.
    EXPECT_EQ(a.lerp(std::nullopt, 0.5), a);

    // Through the type-erased form, a set of another kind leaves it unchanged too.
    const QVariant other = QVariant::fromValue(ArtikelColors::dark());
    EXPECT_EQ(a.lerp(other, 0.5).value<GrammarThemeColors>(), a);
    EXPECT_EQ(a.lerp(QVariant(), 0.5).value<GrammarThemeColors>(), a);
    EXPECT_EQ(a.lerp(QVariant::fromValue(b), 1.0).value<GrammarThemeColors>(), b);

    // The halfway alpha checked below also fixes the rounding: 26 and 51 average 38.5, and the
    // expected 0x27 is 39, so the half goes up. Truncation would give 0x26.
    const AppSemanticColors sl = AppSemanticColors::light(), sd = AppSemanticColors::dark();
    EXPECT_EQ(sl.lerp(sd, 1.0), sd);
    EXPECT_EQ(sl.lerp(std::nullopt, 1.0), sl);
    // 0x1A and 0x33 alpha meet halfway.
    EXPECT_EQ(qAlpha(sl.lerp(sd, 0.5).successBackground.rgba()), 0x27);

    const ArtikelColors al = ArtikelColors::light(), ad = ArtikelColors::dark();
    EXPECT_EQ(al.lerp(ad, 0.0), al);
    EXPECT_EQ(al.lerp(ad, 1.0), ad);
    EXPECT_EQ(al.lerp(std::nullopt, 0.3), al);

    const WordTypeColors wl = WordTypeColors::light(), wd = WordTypeColors::dark();
    EXPECT_EQ(wl.lerp(wd, 1.0), wd);
    EXPECT_EQ(wl.lerp(std::nullopt, 1.0), wl);
    // Blending must keep the number of entries, since the QML test below reads the same list and
    // expects six as well.
    EXPECT_EQ(wl.lerp(wd, 0.5).colors.size(), 6);
}

TEST(AppTheme, WholeThemeInterpolationReachesBothEnds)
{
    const AppTheme light = AppTheme::lightTheme();
    const AppTheme dark = AppTheme::darkTheme();
    EXPECT_EQ(light.lerp(dark, 0.0), light);
    EXPECT_EQ(light.lerp(dark, 1.0), dark);
    const AppTheme mid = light.lerp(dark, 0.5);
    // 0xFA and 0x12 meet at 0x86.
    EXPECT_EQ(hex(mid.scaffoldBackground), hex(0xFF868686));
    // The brand primary is the same in both themes, so it must not drift at any point of the
    // transition; halfway is the sample taken.
    EXPECT_EQ(hex(mid.scheme.primary), hex(0xFF22D3EE));
}

TEST(AppTheme, QmlReadsTheCurrentThemeThroughTheController)
{
    // Keeps the preference file in a throwaway directory. Locals are destroyed in reverse order,
    // so the directory outlasts the store, and the controller outlasts the QML object that points
    // to it.
    QTemporaryDir dir;
    PreferenceStore prefs(dir.filePath(QStringLiteral("p.json")));
    // The callback answers false, and with a fresh preference file the assertions below expect the
    // light theme.
    ThemeProvider provider(prefs, [] { return false; });
    ThemeController controller(&provider);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Each property is a binding through theme.current, so a gadget property or invokable that QML
    // can't reach shows up as a wrong value below. The URL only names the inline document; the
    // source is the string itself.
    component.setData(R"(
        import QtQuick
        QtObject {
            required property var theme
            property color primary: theme.current.scheme.primary
            property real bodySize: theme.current.textTheme.bodyLarge.size
            property int bodyWeight: theme.current.textTheme.titleLarge.weight
            property color appBar: theme.current.appBar.background
            property real cardRadius: theme.current.card.radius
            property color success: theme.current.semantic.success
            property color der: theme.current.artikel.asMap["Der"]
            property bool lowerDer: theme.current.artikel.asMap["der"] === undefined
            property color subject: theme.current.grammar.colorForCode("sb")
            property int wordTypes: theme.current.wordTypes.colors.length
            property bool dark: theme.dark
            property string icons: theme.iconFont
        })", QUrl(QStringLiteral("qrc:/test/ThemeReader.qml")));
    // A required property has to be set during creation, or the component yields no object. The
    // caller owns what is returned, hence the unique_ptr.
    std::unique_ptr<QObject> reader(component.createWithInitialProperties(
        {{QStringLiteral("theme"), QVariant::fromValue(&controller)}}));
    // ASSERT stops the test here because the lines below dereference the reader; the component's
    // error string gives the QML cause.
    ASSERT_TRUE(reader) << component.errorString().toStdString();

    const AppTheme light = AppTheme::lightTheme();
    EXPECT_EQ(reader->property("primary").value<QColor>(), light.scheme.primary);
    EXPECT_EQ(reader->property("bodySize").toDouble(), 16.0);
    EXPECT_EQ(reader->property("bodyWeight").toInt(), 700);
    EXPECT_EQ(reader->property("appBar").value<QColor>(), light.appBar.background);
    EXPECT_EQ(reader->property("cardRadius").toDouble(), 12.0);
    EXPECT_EQ(reader->property("success").value<QColor>(), light.semantic.success);
    EXPECT_EQ(reader->property("der").value<QColor>(), light.artikel.der);
    // A missing key reads as undefined in QML, so true here means that the lower-case article is
    // absent on this path too.
    EXPECT_TRUE(reader->property("lowerDer").toBool());
    EXPECT_EQ(reader->property("subject").value<QColor>(), light.grammar.subject);
    EXPECT_EQ(reader->property("wordTypes").toInt(), 6);
    EXPECT_FALSE(reader->property("dark").toBool());
    EXPECT_EQ(reader->property("icons").toString(), QStringLiteral("Material Icons"));
}
