// The pure rules of vocabulary learning: sentence presets and their filters,
// the recommended preset, and the guided mode's shown percentage and labels.

#include "features/kelime_ogrenme_v2/domain/cumle_turu_preset.h"
#include "features/kelime_ogrenme_v2/domain/modc_gosterim_hesap.h"

#include <gtest/gtest.h>

using namespace cumle_turu_preset;
using namespace modc_gosterim_hesap;

namespace {
// Builds the expected sets from plain literals. Repeated items collapse and order is lost, so the
// letters in the tables below can be listed in whatever order reads best.
QSet<QString> set(std::initializer_list<const char *> items)
{
    QSet<QString> out;
    for (const char *i : items)
        out.insert(QString::fromLatin1(i));
    return out;
}
} // namespace

// Pins the exact filter for each level code. Matching is case-sensitive: "a1" and the empty string
// count as unknown and get the same unrestricted lists as B2, not the A1 restrictions.
TEST(SentencePresets, LevelFiltersFollowTheTable)
{
    struct Case
    {
        const char *level;
        QSet<QString> extras;
        QSet<QString> kinds;
        QList<int> structures;
        QList<int> tenses;
    };
    // Structures and tenses are lists, so their comparison depends on order as well as content,
    // unlike the two sets.
    const QList<int> allStructures{0, 1, 2, 3, 4, 5, 6, 7};
    const QList<int> allTenses{0, 1, 2, 3, 4};
    const Case cases[] = {
        {"A1", set({"M", "P", "T", "V", "Z", "G", "R", "X"}), set({"seinhaben"}), {0, 1, 2, 3, 4}, {0, 1}},
        {"A2", set({"P", "Z", "G", "X"}), set({"seinhaben", "modal"}), {0, 1, 2, 3, 4, 5}, {0, 1, 2}},
        {"B1", set({"X"}), set({"tumu"}), {0, 1, 2, 3, 4, 5, 6}, allTenses},
        {"B2", {}, set({"tumu"}), allStructures, allTenses},
        {"C1", {}, set({"tumu"}), allStructures, allTenses},
        {"C2", {}, set({"tumu"}), allStructures, allTenses},
        {"a1", {}, set({"tumu"}), allStructures, allTenses},
        {"", {}, set({"tumu"}), allStructures, allTenses},
    };
    for (const Case &c : cases) {
        const SeviyeFiltresi f = seviyeFiltresiGetir(QString::fromLatin1(c.level));
        EXPECT_EQ(f.extrasBlacklist, c.extras) << c.level;
        EXPECT_EQ(f.prateritumTurleri, c.kinds) << c.level;
        EXPECT_EQ(f.struktur, c.structures) << c.level;
        EXPECT_EQ(f.tempus, c.tenses) << c.level;
    }
}

// The expected side calls seviyeFiltresiGetir itself, so this checks the mapping from preset to
// level. An edit to the level table moves both sides together and shows up in the previous test
// instead.
TEST(SentencePresets, EffectiveFilterOfEachPreset)
{
    EXPECT_EQ(efektifFiltreHesapla(CumleTuruPreset::serbest), SeviyeFiltresi{});
    EXPECT_EQ(efektifFiltreHesapla(CumleTuruPreset::baslangic), seviyeFiltresiGetir(QStringLiteral("A1")));
    EXPECT_EQ(efektifFiltreHesapla(CumleTuruPreset::temel), seviyeFiltresiGetir(QStringLiteral("A2")));
    EXPECT_EQ(efektifFiltreHesapla(CumleTuruPreset::orta), seviyeFiltresiGetir(QStringLiteral("B1")));
    EXPECT_EQ(efektifFiltreHesapla(CumleTuruPreset::ileri), seviyeFiltresiGetir(QStringLiteral("B2")));
}

// The highest recognised level decides, wherever it stands in the list: A1 with B1 gives orta in
// both orders. Unrecognised codes are skipped, so X9 with A2 gives temel, while X9 alone falls
// back to baslangic like an empty list.
TEST(SentencePresets, RecommendationByHighestKnownLevel)
{
    const struct
    {
        QStringList levels;
        CumleTuruPreset expected;
    } cases[] = {
        {{}, CumleTuruPreset::baslangic},
        {{"A1"}, CumleTuruPreset::baslangic},
        {{"A2"}, CumleTuruPreset::temel},
        {{"A1", "B1"}, CumleTuruPreset::orta},
        {{"B1", "A1"}, CumleTuruPreset::orta},
        {{"B2"}, CumleTuruPreset::ileri},
        {{"C2"}, CumleTuruPreset::ileri},
        {{"X9"}, CumleTuruPreset::baslangic},
        {{"X9", "A2"}, CumleTuruPreset::temel},
    };
    for (const auto &c : cases)
        EXPECT_EQ(onerilenPreset(c.levels), c.expected) << c.levels.join(u',').toStdString();
}

TEST(SentencePresets, NamesRoundTripAndUnknownNamesGiveNothing)
{
    for (CumleTuruPreset p : tumPresetler())
        EXPECT_EQ(presetAdindan(presetAdi(p)), p);
    // The round trip would still pass if a name changed in both directions at once; this literal
    // fixes the spelling itself.
    EXPECT_EQ(presetAdi(CumleTuruPreset::orta), QStringLiteral("orta"));
    EXPECT_FALSE(presetAdindan(QStringLiteral("Orta")).has_value());
    EXPECT_FALSE(presetAdindan(QString()).has_value());
    EXPECT_FALSE(presetAdindan(QStringLiteral("belirlenmis")).has_value());
}

// With a usable base and threshold, the shown value is mastery's progress from base to threshold,
// scaled to 100 and clamped: base 0, threshold 80, mastery 60 gives 60 / 80 = 75. Mastery 95
// against threshold 70 stops at 100.
TEST(GuidedDisplay, ShownPercentage)
{
    const struct
    {
        std::optional<double> base;
        std::optional<int> threshold;
        double mastery;
        int expected;
    } cases[] = {
        {0.0, 80, 60, 75},
        {0.0, 70, 35, 50},
        {0.0, 70, 70, 100},
        {0.0, 70, 95, 100},
        {std::nullopt, std::nullopt, 0, 0},
        {std::nullopt, 70, 42.4, 42},       // no base: the raw mastery
        {0.0, std::nullopt, 42.5, 43},      // halves away from zero
        {50.0, 40, 45, 45},                 // threshold not above the base: raw mastery
        {20.0, 70, 10, 0},                  // below the base clamps to 0
        {0.0, 80, 2, 3},                    // 2.5 rounds up
    };
    for (const auto &c : cases)
        EXPECT_EQ(modcGosterilenYuzdeHesapla(c.base, c.threshold, c.mastery), c.expected)
            << c.mastery << " " << c.threshold.value_or(-1);
}

// The first argument is the value shown before, the second the new one. A fall of up to 4 points
// keeps the old value (75 to 71 stays 75), a fall of 5 or more goes through (75 to 70), and rises
// pass at once.
TEST(GuidedDisplay, BufferKeepsSmallFalls)
{
    EXPECT_EQ(modcGosterimTamponla(75, 72), 75);
    EXPECT_EQ(modcGosterimTamponla(75, 71), 75);
    EXPECT_EQ(modcGosterimTamponla(75, 70), 70);
    EXPECT_EQ(modcGosterimTamponla(75, 69), 69);
    EXPECT_EQ(modcGosterimTamponla(75, 90), 90);
    EXPECT_EQ(modcGosterimTamponla(75, 75), 75);
}

// Labels number a stage within its level, restarting at 1 for each: stage 8 follows the seven A1
// stages and becomes "A2 · 1". Stages outside 1 to 31 give an empty label.
TEST(GuidedDisplay, StageLabelsAndRanges)
{
    const struct
    {
        int stage;
        const char *label;
    } labels[] = {{1, "A1 · 1"}, {7, "A1 · 7"}, {8, "A2 · 1"}, {14, "B1 · 1"}, {24, "B2 · 5"},
                  {25, "C1 · 1"}, {31, "C2 · 3"}, {0, ""}, {32, ""}, {-3, ""}};
    // The middle dot is not ASCII, so the literals must be decoded as UTF-8; Latin-1 would turn it
    // into two characters.
    for (const auto &c : labels)
        EXPECT_EQ(modcAsamaEtiketi(c.stage), QString::fromUtf8(c.label)) << c.stage;

    EXPECT_EQ(modcGecilenAraligi({}), QString());
    // Consecutive stages fold into first – last, and separate runs are joined by a dot: 3, 4, 5
    // form one run, while 9 stands alone as A2 · 2 because 9 - 7 = 2.
    EXPECT_EQ(modcGecilenAraligi({3, 4, 5, 9}), QString::fromUtf8("A1 · 3 – A1 · 5 · A2 · 2"));
    // A run may cross a level boundary: 13 is the last A2 stage and 14 the first of B1.
    EXPECT_EQ(modcGecilenAraligi({12, 13, 14}), QString::fromUtf8("A2 · 5 – B1 · 1"));
    EXPECT_EQ(modcGecilenAraligi({5}), QString::fromUtf8("A1 · 5"));
    // Only a member exactly one above the run's last joins it.
    EXPECT_EQ(modcGecilenAraligi({4, 3}), QString::fromUtf8("A1 · 4 · A1 · 3"));
}

// Stages 13 and 29 sit on block edges, the last of A2 and the first of C2, so a shifted boundary
// shows here.
TEST(GuidedDisplay, StageTableCoversThirtyOneStages)
{
    EXPECT_EQ(asamaBlogu(16)->seviye, QStringLiteral("B1"));
    EXPECT_EQ(asamaBlogu(13)->seviye, QStringLiteral("A2"));
    EXPECT_EQ(asamaBlogu(29)->seviye, QStringLiteral("C2"));
    EXPECT_FALSE(asamaBlogu(32).has_value());
    // B2 spans stages 20 to 24. An unknown level yields no value rather than a count of zero.
    EXPECT_EQ(blokAsamaSayisi(QStringLiteral("B2")), 5);
    EXPECT_FALSE(blokAsamaSayisi(QStringLiteral("D1")).has_value());
}
