// Derived values of the second set of shared views: question looks, mode choice and mastery,
// question card, small views, icon lookup, lesson locks and wizard cards; the path of an element
// that flies into its place on an opening page.

#include "core/theme/app_theme.h"
#include "shared/domain/icerik_erisim.h"
#include "shared/presentation/question_views/layout_theme_helper.h"
#include "shared/presentation/question_views/question_view_data.h"
#include "shared/presentation/widgets/icons/material_icon_helper.h"
#include "shared/presentation/widgets/mode_choice/mod_secim_scaffold.h"
#include "shared/presentation/widgets/shared_view_rules.h"
#include "shared/presentation/widgets/flight/gecis_ucusu_yolu.h"
#include "shared/presentation/widgets/wizard/wizard_card_styles.h"

#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QGlyphRun>
#include <QTextLayout>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// QColor::fromRgb ignores the top byte of a QRgb and makes an opaque colour, so a six-digit
// literal such as 0x123456 does not turn out transparent. The separate setAlpha call is what gives
// a tinted background its opacity, on the 0 to 255 scale.
QColor hex(QRgb rgb, int alpha = 255)
{
    QColor c = QColor::fromRgb(rgb);
    c.setAlpha(alpha);
    return c;
}

} // namespace

// --- Question looks ----------------------------------------------------------------------

TEST(LayoutThemeHelper, ClassicIsTheGivenThemeAndTheLooksArePure)
{
    // Primary is changed first so that equality shows the caller's own theme coming back, not a
    // freshly built stock dark theme.
    AppTheme custom = AppTheme::darkTheme();
    custom.scheme.primary = hex(0x123456);
    EXPECT_EQ(LayoutThemeHelper::buildLayoutTheme(SoruGorunumTuru::klasik, custom), custom);
    // The theme is built twice from the same input and compared, so a look that kept state between
    // calls or changed its base would show up here.
    for (const auto look : {SoruGorunumTuru::quizGame, SoruGorunumTuru::immersion})
        EXPECT_EQ(LayoutThemeHelper::buildLayoutTheme(look, custom), LayoutThemeHelper::buildLayoutTheme(look, custom));
    EXPECT_EQ(soruGorunumTuruOf(QStringLiteral("quizGame")), SoruGorunumTuru::quizGame);
    // An unknown name yields no look at all rather than a default; the caller has to choose what
    // to do then.
    EXPECT_EQ(soruGorunumTuruOf(QStringLiteral("paper")), std::nullopt);
}

// One row for each brightness, each built from the stock theme of that brightness. In both rows
// `other` equals the ink, and the light row also shares one red between verb and error. The dark
// row separates those two, so it alone shows that they are set independently.
TEST(LayoutThemeHelper, ImmersionColoursByBrightness)
{
    const struct
    {
        bool dark;
        QRgb page, surface, ink, accent, rule, subject, verb, other, success, error;
        // Alpha of the success background over the plain success colour: 0x1A is 26 of 255, about
        // 10 percent, and 0x33 is 51, or 20 percent.
        int tint;
    } cases[] = {
        {false, 0xF5EFE0, 0xFBF6EA, 0x3A2F24, 0xB8860B, 0xD4C8B0, 0x3B6CB0, 0xC44536, 0x3A2F24, 0x4A7C3F, 0xC44536, 0x1A},
        {true, 0x1A1612, 0x221D18, 0xF0E8DA, 0xC8A06A, 0x3A2F24, 0xB8C7E0, 0xE0A89B, 0xF0E8DA, 0x9BC28A, 0xD98A7A, 0x33},
    };
    for (const auto &c : cases) {
        const AppTheme base = c.dark ? AppTheme::darkTheme() : AppTheme::lightTheme();
        const AppTheme t = LayoutThemeHelper::buildLayoutTheme(SoruGorunumTuru::immersion, base);
        EXPECT_EQ(t.scaffoldBackground, hex(c.page)) << c.dark;
        // The static page and outline colours must match the built theme, because a view may paint
        // with either and the two would otherwise meet in different shades.
        EXPECT_EQ(LayoutThemeHelper::immersionPageBackground(c.dark), hex(c.page));
        EXPECT_EQ(LayoutThemeHelper::immersionPaperOutline(c.dark), hex(c.rule));
        EXPECT_EQ(t.scheme.surface, hex(c.surface));
        EXPECT_EQ(t.scheme.onSurface, hex(c.ink));
        EXPECT_EQ(t.scheme.primary, hex(c.accent));
        EXPECT_EQ(t.scheme.secondary, hex(c.accent));
        EXPECT_EQ(t.textTheme.bodyMedium.color, hex(c.ink));
        EXPECT_EQ(t.textTheme.displayLarge.color, hex(c.ink));
        EXPECT_EQ(t.card.color, hex(c.surface));
        EXPECT_EQ(t.card.radius, 8);
        EXPECT_EQ(t.card.elevation, 0);
        EXPECT_EQ(t.textField.borderColor, hex(c.rule));
        EXPECT_EQ(t.textField.focusedBorderColor, hex(c.accent));
        EXPECT_EQ(t.divider.color, hex(c.rule));
        EXPECT_EQ(t.grammar.subject, hex(c.subject));
        EXPECT_EQ(t.grammar.verb, hex(c.verb));
        EXPECT_EQ(t.grammar.other, hex(c.other));
        EXPECT_EQ(t.semantic.success, hex(c.success));
        EXPECT_EQ(t.semantic.successBackground, hex(c.success, c.tint));
        EXPECT_EQ(t.semantic.error, hex(c.error));
        // Extensions other than the grammar and semantic sets stay as they were.
        EXPECT_EQ(t.artikel, base.artikel);
        EXPECT_EQ(t.wordTypes, base.wordTypes);
    }
}

// The base theme is given marker colours before the look is built, so each later check tells
// whether a colour was passed through or replaced. Success and the article colour survive; error
// is replaced by the look's own.
TEST(LayoutThemeHelper, QuizThemeKeepsTheThemesSemanticColoursButNeverItsError)
{
    const struct
    {
        bool dark;
        QRgb primary, surface, onSurface, subject, error;
        int errorTint;
        // White at a fraction of full opacity, rounded to the nearest step: 0.12 * 255 + 0.5 is
        // 31.1, giving alpha 31, and 0.08 * 255 + 0.5 is 20.9, giving 20.
        QColor card;
    } cases[] = {
        {false, 0x3D2D9E, 0xFFFFFF, 0x1A1547, 0x90CAF9, 0xFFAB91, 0x33, QColor(255, 255, 255, int(0.12 * 255 + 0.5))},
        {true, 0x9C8AFF, 0x212044, 0xE0D9FF, 0xBBDEFB, 0xFFCCBC, 0x40, QColor(255, 255, 255, int(0.08 * 255 + 0.5))},
    };
    for (const auto &c : cases) {
        AppTheme base = c.dark ? AppTheme::darkTheme() : AppTheme::lightTheme();
        // Three distinct markers: 0x010203 must come out again, 0x040506 must not, and 0x0A0B0C
        // shows that the article set is left alone.
        base.semantic.success = hex(0x010203);
        base.semantic.error = hex(0x040506);
        base.artikel.der = hex(0x0A0B0C);
        const AppTheme t = LayoutThemeHelper::buildLayoutTheme(SoruGorunumTuru::quizGame, base);
        EXPECT_EQ(t.scheme.primary, hex(c.primary)) << c.dark;
        EXPECT_EQ(t.scheme.secondary, hex(c.primary));
        EXPECT_EQ(t.scheme.onPrimary, QColor(Qt::white));
        EXPECT_EQ(t.scheme.surface, hex(c.surface));
        EXPECT_EQ(t.scheme.onSurface, hex(c.onSurface));
        EXPECT_EQ(t.textTheme.bodyLarge.color, QColor(Qt::white));
        // Compared as 8-bit rgba because QColor equality looks at 16-bit channels; an alpha set
        // from a fraction can differ there while being the same step out of 255.
        EXPECT_EQ(t.card.color.rgba(), c.card.rgba());
        EXPECT_EQ(t.textField.radius, 12);
        EXPECT_EQ(t.grammar.subject, hex(c.subject));
        EXPECT_EQ(t.semantic.success, hex(0x010203)) << "the theme's own success colour stays";
        EXPECT_EQ(t.semantic.error, hex(c.error));
        EXPECT_EQ(t.semantic.errorBackground, hex(c.error, c.errorTint));
        EXPECT_EQ(t.artikel.der, hex(0x0A0B0C));
    }
    // The order of the stops counts, since the lists are compared element by element. The dark
    // gradient is the light one moved a step darker: its last two stops are the light one's first
    // two.
    EXPECT_EQ(LayoutThemeHelper::quizGameBackground(false), (QList<QColor>{hex(0x161232), hex(0x1E1B4B), hex(0x2D2A6B)}));
    EXPECT_EQ(LayoutThemeHelper::quizGameBackground(true), (QList<QColor>{hex(0x0D0B1E), hex(0x161232), hex(0x1E1B4B)}));
}

// --- Mode choice and mastery card ---------------------------------------------------------

TEST(ModSecimScaffold, AccentFamilies)
{
    // ModAccent is filled by position: colour, its container, then the text colours for each.
    // Swapping two members of the struct would change what these expected values mean.
    const AppTheme t = AppTheme::lightTheme();
    const ModAccent guided = ModSecimModel::accentFor(t, CalismaModu::rehberli);
    EXPECT_EQ(guided, (ModAccent{t.scheme.primary, t.scheme.primaryContainer, t.scheme.onPrimary, t.scheme.onPrimaryContainer}));
    const ModAccent free = ModSecimModel::accentFor(t, QStringLiteral("serbest"));
    EXPECT_EQ(free, (ModAccent{t.scheme.tertiary, t.scheme.tertiaryContainer, t.scheme.onTertiary, t.scheme.onTertiaryContainer}));
}

// The shown numbers are rounded for display, while `reached` compares the raw values. The two can
// therefore seem to disagree, and the first row fixes that on purpose: 0.795 shows as 80 against a
// threshold of 80 and is still not reached.
TEST(RehberliMasteryKarti, ShownPercentThresholdAndReached)
{
    const struct
    {
        double mastery, threshold;
        int percent, thresholdShown;
        bool reached;
        // Fill of the bar: the unrounded mastery held between 0 and 1, so 0.795 stays 0.795
        // although the text says 80, and 1.3 becomes 1.0.
        double bar;
    } cases[] = {
        {0.795, 0.8, 80, 80, false, 0.795}, // shows 80 / 80 while still below
        {0.8, 0.8, 80, 80, true, 0.8},      // equal counts as reached
        {1.3, 1.2, 100, 120, true, 1.0},    // percent and bar clamped, threshold not
        {-0.1, 0.5, 0, 50, false, 0.0},
        {0.005, 1.0, 1, 100, false, 0.005}, // halves away from zero
        {0.0, 0.0, 0, 0, true, 0.0},
    };
    for (const auto &c : cases) {
        const RehberliMastery m = ModSecimModel::mastery(c.mastery, c.threshold);
        // Both inputs go into the failure text, because the row itself is not printed by the
        // expectations below.
        const auto where = ::testing::Message() << c.mastery << " of " << c.threshold;
        EXPECT_EQ(m.percentShown, c.percent) << where;
        EXPECT_EQ(m.thresholdShown, c.thresholdShown) << where;
        EXPECT_EQ(m.reached, c.reached) << where;
        EXPECT_DOUBLE_EQ(m.barValue, c.bar) << where;
    }
}

// --- Small views --------------------------------------------------------------------------

TEST(SharedViewRules, StepAndGameBarProgress)
{
    // The index counts from zero and the current step counts as done: (0 + 1) / 4 is 0.25 and (3 +
    // 1) / 4 is 1. Index 7 would give 2 and is cut to 1; index -3 would give -0.5 and is raised to
    // 0.
    EXPECT_DOUBLE_EQ(SharedViewRules::stepProgress(0, 4), 0.25);
    EXPECT_DOUBLE_EQ(SharedViewRules::stepProgress(3, 4), 1.0);
    EXPECT_DOUBLE_EQ(SharedViewRules::stepProgress(7, 4), 1.0);
    EXPECT_DOUBLE_EQ(SharedViewRules::stepProgress(0, 0), 1.0) << "no steps: a full bar";
    EXPECT_DOUBLE_EQ(SharedViewRules::stepProgress(-3, 4), 0.0);

    // Unlike the step bar, this one divides the plain count by the total, 7 / 20 = 0.35, and a
    // zero total leaves it empty instead of full.
    EXPECT_DOUBLE_EQ(SharedViewRules::gameBarProgress(7, 20), 0.35);
    EXPECT_DOUBLE_EQ(SharedViewRules::gameBarProgress(5, 0), 0.0) << "no total: an empty bar";
    EXPECT_DOUBLE_EQ(SharedViewRules::gameBarProgress(30, 20), 1.0);
}

// Spacing between letters would pull the joined letters of Arabic script apart, so a single Arabic
// word anywhere in the text sets the spacing of the whole label to 0. Other scripts and the empty
// string keep the requested 1.2.
TEST(SharedViewRules, SpacedLabelsKeepJoinedScriptsTogether)
{
    const struct
    {
        const char *text;
        double spacing;
    } cases[] = {
        {"ARAYÜZ DİLİ", 1.2},
        {"INTERFACE LANGUAGE", 1.2},
        {"ЯЗЫК ИНТЕРФЕЙСА", 1.2},
        {"", 1.2},
        {"لغة الواجهة", 0},
        // One Arabic word in a line of digits or Latin letters still joins.
        {"المرحلة 2 / 6", 0},
        {"A1 · مستوى", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(SharedViewRules::letterSpacing(QString::fromUtf8(c.text), 1.2), c.spacing) << c.text;
    EXPECT_DOUBLE_EQ(SharedViewRules::letterSpacing(QStringLiteral("ABC"), -0.5), -0.5) << "a tightening is kept as asked";
}

namespace {

/** An Arabic letter, digit or mark: what divides the German parts of a line. */
bool arapca(QChar c)
{
    // The direction classes alone are not enough: the Arabic comma is classed as a separator and
    // vowel marks as non-spacing, so the block range 0600 to 06FF catches them. A right-to-left
    // mark has class DirR and therefore divides a line as well.
    const QChar::Direction d = c.direction();
    return d == QChar::DirR || d == QChar::DirAL || d == QChar::DirAN || (c.unicode() >= 0x0600 && c.unicode() <= 0x06FF);
}

/** The boxes of the German parts of \a satir (from first to last letter between Arabic text), drawn as a label lays it out. */
QList<QRectF> almancaKutulari(const QString &satir)
{
    // Half-open ranges [first, last + 1) in logical order. For "sein وhaben" the first stretch is
    // 0 to 4; its trailing space is trimmed, giving {0, 4}. The scan resumes after the Arabic
    // letter at 5 and adds {6, 11}.
    QList<std::pair<int, int>> parcalar;
    for (int i = 0; i < satir.size();) {
        int j = i;
        while (j < satir.size() && !arapca(satir.at(j)))
            ++j;
        // Trims the stretch from both ends to left-to-right letters, so spaces, brackets, digits
        // and direction marks at its edges do not widen the box. A stretch without such a letter
        // ends with a beyond z and is dropped.
        int a = i, z = j - 1;
        while (a < j && !(satir.at(a).isLetter() && satir.at(a).direction() == QChar::DirL))
            ++a;
        while (z >= a && !(satir.at(z).isLetter() && satir.at(z).direction() == QChar::DirL))
            --z;
        if (a <= z)
            parcalar.append({a, z + 1});
        // Steps over the Arabic character that ended the stretch. When i already stood on one, j
        // equals i and the scan still moves on by one, so the loop ends.
        i = std::max(j, i) + 1;
    }
    // No text direction is set, so the layout takes it from the text itself. That is how marks
    // added to the line can change where its parts land.
    QTextLayout yerlesim(satir, QFont());
    yerlesim.beginLayout();
    QTextLine cizgi = yerlesim.createLine();
    // Wide enough to keep the text on one line; only one line is created, and left and right
    // positions could not be compared across wrapped lines.
    cizgi.setLineWidth(100000);
    yerlesim.endLayout();
    QList<QRectF> out;
    for (const auto &[bas, son] : parcalar) {
        QRectF kutu;
        // One part may come back as several glyph runs, so their rectangles are united. The empty
        // starting rectangle adds nothing to the union.
        for (const QGlyphRun &r : yerlesim.glyphRuns(bas, son - bas))
            kutu |= r.boundingRect();
        out << kutu;
    }
    return out;
}

} // namespace

// A line that mixes both directions reads from the right in a right-to-left interface, its German
// parts one after another from the right, also where it starts with German; a left-to-right
// interface keeps it as it is.
TEST(SharedViewRules, MixedLinesTakeTheInterfacesDirection)
{
    // The samples begin in either script, and one holds no Arabic letter at all; that one must
    // turn right-to-left too.
    const char *satirlar[] = {
        "Präsens وPräteritum (sein/haben) + تراكيب أساسية", // a sentence level's description
        "sein وhaben",                                      // a lesson title
        "Präsens (3/5)",                                    // the path's weak spot
        "حدّد زمن الجملة (Präsens، Perfekt...)",            // the tense card
        "waren · hatten (الماضي)",
        "ein/kein/mein وأدوات الملكية",
    };
    for (const char *s : satirlar) {
        const QString satir = QString::fromUtf8(s);
        SCOPED_TRACE(s);
        EXPECT_EQ(SharedViewRules::mixedLine(satir, false), satir);
        const QString sagdan = SharedViewRules::mixedLine(satir, true);
        // QString decides this by the first strongly directional character, so a line that opens
        // with German passes only if something is put in front of it.
        EXPECT_TRUE(sagdan.isRightToLeft());
        QString yalin = sagdan;
        // Removes the left-to-right and right-to-left marks and the four isolate controls. Any
        // other added, lost or moved character makes the comparison below fail.
        yalin.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]")));
        EXPECT_EQ(yalin, satir) << "only marks are added";
        const QList<QRectF> kutular = almancaKutulari(sagdan);
        // The parts are in reading order, so each must start no further left than the right edge
        // of the next. Half a pixel is allowed for rounding; a line with a single German part has
        // nothing to compare.
        for (int i = 0; i + 1 < kutular.size(); ++i)
            EXPECT_GE(kutular[i].left(), kutular[i + 1].right() - 0.5) << "German part " << i + 1 << " right of part " << i + 2;
    }
}

// Each limit belongs to the larger class: 600 is already a tablet and 1024 a desktop. The spinner
// likewise takes the thicker stroke from 24 on, and 23.9 still gets 2.
TEST(SharedViewRules, LayoutBreakpointsAndSpinnerStroke)
{
    const struct
    {
        double width;
        const char *kind;
    } widths[] = {{0, "mobile"}, {599.9, "mobile"}, {600, "tablet"}, {1023.9, "tablet"}, {1024, "desktop"}, {3000, "desktop"}};
    for (const auto &w : widths)
        EXPECT_EQ(SharedViewRules::layoutKind(w.width), QLatin1String(w.kind)) << w.width;
    EXPECT_EQ(SharedViewRules::spinnerStroke(24), 3);
    EXPECT_EQ(SharedViewRules::spinnerStroke(32), 3);
    EXPECT_EQ(SharedViewRules::spinnerStroke(23.9), 2);
}

// Positions count from 0 but categories from 1, so the one open pair for a guest is (0, 1).
// Category 0 is therefore locked, not taken as the first.
TEST(IcerikErisim, GuestsSeeOnlyTheFirstItemOfTheFirstCategory)
{
    const struct
    {
        IcerikErisim access;
        int position, category;
        bool locked;
    } cases[] = {
        {IcerikErisim::misafir, 0, 1, false}, {IcerikErisim::misafir, 1, 1, true}, {IcerikErisim::misafir, 0, 2, true},
        {IcerikErisim::misafir, 0, 0, true},  {IcerikErisim::full, 5, 3, false},    {IcerikErisim::full, 0, 1, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(icerikDersKilitli(c.access, c.position, c.category), c.locked)
            << int(c.access) << " " << c.position << " " << c.category;
}

// --- Icons --------------------------------------------------------------------------------

TEST(MaterialIconHelper, EmptyUnknownAndMiscasedNamesGiveTheListIcon)
{
    // The code is a UTF-32 value, and fromUcs4 turns it into a string even where the glyph needs
    // two UTF-16 units.
    const QString list = QString::fromUcs4(&MaterialIconHelper::kListCode, 1);
    EXPECT_EQ(MaterialIconHelper::resolve(QString()), list);
    EXPECT_EQ(MaterialIconHelper::resolve(QStringLiteral("no_such_icon_name")), list);
    // Names match exactly: neither case nor surrounding spaces are smoothed over, so a name
    // misspelt in this way shows the list icon.
    EXPECT_EQ(MaterialIconHelper::resolve(QStringLiteral("Home")), list);
    EXPECT_EQ(MaterialIconHelper::resolve(QStringLiteral(" home")), list);
    ASSERT_TRUE(MaterialIconHelper::lookup(QStringLiteral("home")).has_value());
    EXPECT_NE(MaterialIconHelper::resolve(QStringLiteral("home")), list);
    // Aliases name the same glyph.
    EXPECT_EQ(MaterialIconHelper::lookup(QStringLiteral("airplanemode_inactive")),
              MaterialIconHelper::lookup(QStringLiteral("airplanemode_off")));
}

// Collects icon names from the text of the QML sources, adds those chosen in C++, and checks that
// none falls back to the list glyph. A misspelt name would otherwise just show the wrong icon at
// run time.
TEST(MaterialIconHelper, EveryIconNameInTheViewsResolves)
{
    // Icon names written in the views (IconGlyph names, icon inputs) and the wizard icons.
    QSet<QString> names;
    // Catches a name written directly after the key, as in icon: "home". Only lower-case letters,
    // digits and underscores count as a name.
    const QRegularExpression literal(QStringLiteral(R"re((?:\bname|\bicon|\biconName|heroIcon)\s*:\s*"([a-z0-9_]+)")re"));
    const QRegularExpression iconLine(QStringLiteral(R"re((?:\bname|\bicon|\biconName|heroIcon)\s*:)re"));
    // Catches both arms of a conditional, as in icon: open ? "expand_less" : "expand_more", which
    // the first pattern misses because no quote follows the colon of the key.
    const QRegularExpression choice(QStringLiteral(R"re(\?\s*"([a-z0-9_]+)"\s*:\s*"([a-z0-9_]+)")re"));
    QDirIterator it(QStringLiteral(SOURCE_DIR "/src"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QString code = line.trimmed();
            if (code.startsWith(QLatin1String("//")) || code.startsWith(QLatin1Char('*')) || code.startsWith(QLatin1String("/*")))
                continue;
            // Without this gate the conditional pattern would also gather pairs of strings that
            // have nothing to do with icons.
            if (!iconLine.match(code).hasMatch())
                continue;
            for (const auto &pattern : {literal, choice}) {
                auto matches = pattern.globalMatch(code);
                while (matches.hasNext()) {
                    const auto m = matches.next();
                    // Group 0 is the whole match, so names start at 1: one for the direct pattern,
                    // two for the conditional.
                    for (int i = 1; i <= m.lastCapturedIndex(); ++i)
                        names.insert(m.captured(i));
                }
            }
        }
    }
    // These names come out of C++ and need not stand beside an icon key in QML. "X" and the group
    // 9 below bring in the icons for values the styles do not know.
    for (const QString &code : {"NOUN", "VERB", "ADJ", "ADV", "ADP", "CCONJ", "X"})
        names.insert(WizardCardStyles::wordTypeIcon(code));
    for (const QVariant &group : {QVariant(0), QVariant(1), QVariant(2), QVariant(9)})
        names.insert(WizardCardStyles::levelGroupIcon(group));
    names.insert(QStringLiteral("label_rounded"));
    names.insert(QStringLiteral("list"));
    // With a wrong source path the scan finds nothing and the loop below would pass on the few
    // names added by hand. Those are at most 7 + 4 + 2 = 13, so more than 20 proves that views
    // were read.
    ASSERT_GT(names.size(), 20) << "the views were not found";
    const QString list = QString::fromUcs4(&MaterialIconHelper::kListCode, 1);
    // The name "list" is exempt because its proper glyph is the same one that marks a failed
    // lookup.
    for (const QString &name : names)
        EXPECT_TRUE(name == QLatin1String("list") || MaterialIconHelper::glyph(name) != list) << name.toStdString();
}

// --- Wizard cards -------------------------------------------------------------------------

TEST(WizardCardStyles, WordTypeAndLevelIcons)
{
    // The last two rows are the fallback: a code without an icon of its own gets "label", and so
    // does "noun", since codes are matched with their case.
    const struct
    {
        const char *code, *icon;
    } types[] = {{"NOUN", "badge"},     {"VERB", "directions_run"}, {"ADJ", "palette"}, {"ADV", "speed"},
                 {"ADP", "alt_route"},  {"CCONJ", "link"},          {"PRON", "label"},  {"noun", "label"}};
    for (const auto &t : types)
        EXPECT_EQ(WizardCardStyles::wordTypeIcon(QLatin1String(t.code)), QLatin1String(t.icon)) << t.code;

    EXPECT_EQ(WizardCardStyles::levelChipIcon({}, {}), QString()) << "neither icon nor group: no tile";
    // Group 0 is a real group with its own icon, so a missing group has to be told apart from
    // zero. Group 5 below, outside 0 to 2, gets the general "stairs".
    EXPECT_EQ(WizardCardStyles::levelChipIcon({}, 0), QStringLiteral("spa"));
    EXPECT_EQ(WizardCardStyles::levelChipIcon({}, 1), QStringLiteral("school"));
    EXPECT_EQ(WizardCardStyles::levelChipIcon({}, 2), QStringLiteral("emoji_events"));
    EXPECT_EQ(WizardCardStyles::levelChipIcon({}, 5), QStringLiteral("stairs"));
    EXPECT_EQ(WizardCardStyles::levelChipIcon(QStringLiteral("star"), 2), QStringLiteral("star")) << "own icon wins";
}

TEST(WizardCardStyles, GradientEndMixesPrimaryTowardOnPrimary)
{
    AppTheme t = AppTheme::lightTheme();
    // With black mixed toward white each channel reads directly as the share of the mix: 0 + 0.28
    // * (1 - 0) = 0.28. The tolerance of 0.005 leaves room for 8-bit rounding, where 71 / 255 is
    // about 0.278.
    t.scheme.primary = QColor(0, 0, 0);
    t.scheme.onPrimary = QColor(255, 255, 255);
    const QColor end = WizardCardStyles::primaryGradientEnd(t);
    EXPECT_NEAR(end.redF(), 0.28, 0.005);
    EXPECT_NEAR(end.blueF(), 0.28, 0.005);
    EXPECT_EQ(end.alpha(), 255);
}

// --- Question card ------------------------------------------------------------------------

TEST(QuestionCardModel, ContentAndSpeechButtonFollowTokensAndLoading)
{
    const QVariantList none;
    const QVariantList one{QVariantList{QStringLiteral("Hund"), 1, QStringLiteral("Hund"), QStringLiteral("N")}};
    EXPECT_EQ(QuestionCardModel::content(none, false), QStringLiteral("empty"));
    EXPECT_EQ(QuestionCardModel::content(none, true), QStringLiteral("loading"));
    EXPECT_EQ(QuestionCardModel::content(one, true), QStringLiteral("sentence")) << "the old sentence stays while loading";
    EXPECT_FALSE(QuestionCardModel::showsSpeech(none, false));
    EXPECT_FALSE(QuestionCardModel::showsSpeech(one, true));
    EXPECT_TRUE(QuestionCardModel::showsSpeech(one, false));
}

TEST(QuestionCardModel, SentenceBlanksTheTargetEscapesAndColoursByRole)
{
    // Builds a token as a positional list, with the surface text first and the grammatical
    // function at index 5. The order must match what sentenceHtml reads, since nothing names the
    // fields.
    const auto token = [](const char *surface, const char *function) {
        return QVariant(QVariantList{QString::fromUtf8(surface), 1, QString::fromUtf8(surface), QStringLiteral("N"), 0,
                                     QString::fromLatin1(function)});
    };
    const QVariantList tokens{token("Der", "sb"), token("Hund", "sb"), token("<b>", "oa"), token(".", "--")};
    GrammarThemeColors colors = GrammarThemeColors::light();
    colors.subject = QColor(0x11, 0x22, 0x33);

    // Position 1, counted from zero, becomes five underscores. Words are joined by spaces but the
    // full stop attaches to the word before it, and "<b>" is escaped so that rich text shows it as
    // typed.
    const QString plain = QuestionCardModel::sentenceHtml(tokens, {1}, false, colors);
    EXPECT_EQ(plain, QStringLiteral("Der _____ &lt;b&gt;."));
    const QString coloured = QuestionCardModel::sentenceHtml(tokens, {1}, true, colors);
    // The function "sb" takes the subject colour set above. The tag closes before the space, so
    // only the word itself is wrapped.
    EXPECT_TRUE(coloured.startsWith(QStringLiteral("<font color=\"#112233\">Der</font> ")));
    // The blanked word must not remain anywhere in the markup, or the answer could be read from
    // it.
    EXPECT_FALSE(coloured.contains(QStringLiteral("Hund")));
    EXPECT_FALSE(coloured.contains(QStringLiteral("<b>")));
}

TEST(QuestionViewData, CallbacksRunWhenGivenAndResultReadsAsNumbers)
{
    QuestionViewCallbacks callbacks;
    callbacks.next(); // nothing given: nothing happens
    QVariantMap chosen;
    int speaks = 0;
    callbacks.onSpeak = [&] { ++speaks; };
    callbacks.onMainAnswer = [&](const QVariantMap &option) { chosen = option; };
    callbacks.speak();
    // The option map is handed on whole; an id of -1 arrives as it is and is not treated as
    // missing.
    callbacks.mainAnswer({{QStringLiteral("AlmancaKelime"), QStringLiteral("Hund")}, {QStringLiteral("id"), -1}});
    EXPECT_EQ(speaks, 1);
    EXPECT_EQ(chosen.value(QStringLiteral("id")).toInt(), -1);

    // Fresh data has no result and gives an invalid QVariant for the selected answer, which a view
    // can tell apart from an empty string.
    QuestionViewData data;
    EXPECT_FALSE(data.hasResult());
    EXPECT_FALSE(data.selectedAnswerValue().isValid());
    // The pair holds the answer text first and the score second.
    data.result = std::pair{QStringLiteral("Hunde"), 8};
    EXPECT_EQ(data.resultAnswer(), QStringLiteral("Hunde"));
    EXPECT_EQ(data.resultScore(), 8);
}

TEST(GecisUcusuYolu, FliesFromWhereItLeftToWhereItsPlaceStandsOnceThePageIsIn)
{
    // A stack off the window's origin; the page still sliding in, 600 to the right of its place.
    QQuickItem kok;
    kok.setSize(QSizeF(1000, 800));
    QQuickItem yigin;
    // setParentItem sets only the visual parent, not QObject ownership, so these stack objects are
    // not deleted by one another.
    yigin.setParentItem(&kok);
    yigin.setPosition(QPointF(10, 20));
    QQuickItem sayfa;
    sayfa.setParentItem(&yigin);
    sayfa.setX(600);
    QQuickItem hedef;
    hedef.setParentItem(&sayfa);
    hedef.setPosition(QPointF(12, 12));
    hedef.setSize(QSizeF(300, 96));

    GecisUcusuYolu yol;
    yol.setSayfa(&sayfa);
    yol.setHedef(&hedef);
    // A flight needs both a starting rectangle and a target; with either missing basla returns
    // false and no flight begins.
    EXPECT_FALSE(yol.basla()) << "no place to leave from";
    EXPECT_FALSE(yol.ucuyor());

    const QRectF kaynak(100, 400, 200, 132);
    yol.setKaynak(kaynak);
    yol.setKaynakYaricap(20);
    yol.setHedefYaricap(24);
    // The target's place in the scene leaves out the page's own offset: 10 + 12 = 22 and 20 + 12 =
    // 32. Counting the slide would give an x of 622, and the element would head for a spot the
    // page is about to leave.
    EXPECT_EQ(yol.hedefSahnede(), QRectF(22, 32, 300, 96));
    ASSERT_TRUE(yol.basla());
    EXPECT_TRUE(yol.ucuyor());
    EXPECT_EQ(yol.anlik(), kaynak);
    EXPECT_DOUBLE_EQ(yol.yaricap(), 20);
    // Every side is interpolated on its own. Halfway, x is (100 + 22) / 2 = 61, y is (400 + 32) /
    // 2 = 216, the width 250 and the height 114; the corner radius goes from 20 to 24 by way of
    // 22.
    yol.setIlerleme(0.5);
    EXPECT_EQ(yol.anlik(), QRectF(61, 216, 250, 114));
    EXPECT_DOUBLE_EQ(yol.yaricap(), 22);
    // The page arrives meanwhile: the landing place is the same.
    sayfa.setX(0);
    EXPECT_EQ(yol.anlik(), QRectF(61, 216, 250, 114));
    // Progress beyond 1 is held at the end, so an overshoot lands exactly on the target.
    yol.setIlerleme(3);
    EXPECT_EQ(yol.anlik(), QRectF(22, 32, 300, 96));
    yol.bitir();
    EXPECT_FALSE(yol.ucuyor());

    // The starting rectangle is still set here, so the refusal comes from the missing target
    // alone.
    yol.setHedef(nullptr);
    EXPECT_FALSE(yol.basla()) << "no place to land on";
}
