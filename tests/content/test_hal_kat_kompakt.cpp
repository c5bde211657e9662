#include "core/utils/hal_kat_kompakt.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Wanted = HalKatKompakt::Wanted;

namespace {

HalKatKompakt::FeatureMap features(std::initializer_list<std::pair<QString, int>> pairs)
{
    HalKatKompakt::FeatureMap map;
    for (const auto &[k, v] : pairs)
        map.insert(k, *OrderedJson::parse(QString::number(v)));
    return map;
}

// A small paradigm of "Tisch" plus a predicative comparative, in the column's shape.
const QString kTisch = uR"({
  "f": {
    "Tisch":   [{"c":0,"g":0,"n":0}, {"c":3,"g":0,"n":0,"fm":2}, {"c":2,"g":0,"n":0}],
    "Tisches": [{"c":1,"g":0,"n":0}],
    "Tische":  [{"c":0,"g":0,"n":1}, {"c":3,"g":0,"n":1}, {"c":1,"g":0,"n":1}],
    "kaputt":  "not a list",
    "leer":    []
  },
  "a": [
    {"f": {"Tischen": [{"c":2,"g":0,"n":1}], "Tisch": [{"c":2,"g":0,"n":0,"fm":1}]}},
    "skip",
    {"x": 1},
    {"f": {"größer": [{"d":1,"P":1}], "größere": [{"c":0,"g":1,"n":0,"d":1}]}}
  ],
  "other": {"f": {"ignored": [{"c":0}]}}
})"_s;

} // namespace

TEST(HalKatKompakt, ParseOfBadTextGivesEmptyParadigm)
{
    for (const QString &text : {QString(), u"[1, 2]"_s, u"{\"f\": {\"a\": [{\"c\":1}]"_s, u"{\"x\": 1}"_s, u"12"_s,
                                u"{\"f\": 3, \"a\": {}}"_s})
        EXPECT_TRUE(HalKatKompakt::parse(text).isEmpty()) << text.toStdString();
}

TEST(HalKatKompakt, ParseKeepsFirstAppearanceOrderAndMergesRepeats)
{
    const HalKatKompakt p = HalKatKompakt::parse(kTisch);
    QStringList surfaces;
    for (const auto &form : p.forms())
        surfaces << form.first;
    EXPECT_EQ(surfaces, (QStringList{u"Tisch"_s, u"Tisches"_s, u"Tische"_s, u"leer"_s, u"Tischen"_s, u"größer"_s,
                                     u"größere"_s}));
    const auto &tisch = p.forms().first().second;
    ASSERT_EQ(tisch.size(), 4);
    EXPECT_EQ(HalKatKompakt::_signature(tisch.at(1)), u"c3g0n0");
    EXPECT_EQ(HalKatKompakt::_signature(tisch.at(3)), u"c2g0n0"); // the "a" maps come after the top-level ones
}

TEST(HalKatKompakt, CompatibilityTable)
{
    const QList<HalKatKompakt::FeatureMap> maps = {features({{u"c"_s, 3}, {u"g"_s, 0}, {u"n"_s, 0}}),
                                                   features({{u"c"_s, 0}, {u"g"_s, 1}, {u"n"_s, 1}})};
    const QList<HalKatKompakt::FeatureMap> predicative = {features({{u"d"_s, 1}, {u"P"_s, 1}})};
    struct Case
    {
        const char *name;
        QList<HalKatKompakt::FeatureMap> maps;
        Wanted wanted;
        bool excludePredicative;
        bool expect;
    };
    const Case cases[] = {
        {"first map agrees", maps, {{u"c"_s, 3}}, false, true},
        {"each map contradicts one key", maps, {{u"c"_s, 3}, {u"n"_s, 1}}, false, false},
        {"no key agrees", maps, {{u"t"_s, 0}}, false, false},
        {"empty wanted agrees with nothing", maps, {}, false, false},
        {"second map agrees fully", maps, {{u"c"_s, 0}, {u"g"_s, 1}}, false, true},
        {"predicative counted", predicative, {{u"d"_s, 1}}, false, true},
        {"predicative passed over", predicative, {{u"d"_s, 1}}, true, false},
        {"no maps", {}, {{u"c"_s, 3}}, false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HalKatKompakt::_hasCompatible(c.maps, c.wanted, c.excludePredicative), c.expect) << c.name;
}

TEST(HalKatKompakt, SignaturesAndWantedMaps)
{
    EXPECT_EQ(HalKatKompakt::_signature(features({{u"n"_s, 0}, {u"g"_s, 0}, {u"c"_s, 3}})), u"c3g0n0");
    EXPECT_EQ(HalKatKompakt::_signature(features({{u"t"_s, 0}, {u"p"_s, 3}, {u"n"_s, 0}, {u"M"_s, 0}})), u"M0n0p3t0");
    EXPECT_EQ(HalKatKompakt::_signature(features({{u"d"_s, 1}, {u"P"_s, 1}})), u"P1d1");
    EXPECT_EQ(HalKatKompakt::_signature(features({{u"c"_s, 3}, {u"fm"_s, 2}})), u"c3");

    EXPECT_EQ(HalKatKompakt::_signatureToWanted(u"c3g0n0"_s), (Wanted{{u"c"_s, 3}, {u"g"_s, 0}, {u"n"_s, 0}}));
    EXPECT_EQ(HalKatKompakt::_signatureToWanted(u"c3x-n1c2"_s), (Wanted{{u"c"_s, 2}, {u"n"_s, 1}}));
    EXPECT_EQ(HalKatKompakt::_signatureToWanted(u"c12ü3"_s), (Wanted{{u"c"_s, 1}}));
    EXPECT_TRUE(HalKatKompakt::_signatureToWanted(u"xyz"_s).isEmpty());

    EXPECT_EQ(HalKatKompakt::_morphToHalKat(u"CA|GM|NS"_s), (Wanted{{u"c"_s, 3}, {u"g"_s, 0}, {u"n"_s, 0}}));
    EXPECT_EQ(HalKatKompakt::_morphToHalKat(u"CN|QQ|CD|EC|VP"_s), (Wanted{{u"c"_s, 2}, {u"d"_s, 1}, {u"v"_s, 1}}));
    EXPECT_EQ(HalKatKompakt::_morphToHalKat(u"MI|NP|P3|TT"_s),
              (Wanted{{u"M"_s, 0}, {u"n"_s, 1}, {u"p"_s, 3}, {u"t"_s, 1}}));
    EXPECT_TRUE(HalKatKompakt::_morphToHalKat(u"ca|gm"_s).isEmpty());
    EXPECT_EQ(HalKatKompakt::_wantedSignature({{u"p"_s, 3}, {u"M"_s, 0}, {u"t"_s, 0}, {u"n"_s, 0}}), u"M0n0p3t0");
}

TEST(HalKatKompakt, SignatureOfTable)
{
    const QString ein = uR"({"f": {"Hund": [{"c":3,"g":0,"n":0,"fm":2}], "Hunde": [{"c":0,"g":0,"n":1}]},
                             "a": [{"f": {"größer": [{"d":1,"P":1}], "leer": []}}]})"_s;
    const HalKatKompakt p = HalKatKompakt::parse(ein);
    struct Case
    {
        QString surface;
        QString tags;
        std::optional<QString> expect;
    };
    const Case cases[] = {
        {u"Hund"_s, u"CA|GM|NS"_s, u"c3g0n0"_s},
        {u"hund"_s, u"CA|GM|NS"_s, u"c3g0n0"_s}, // matched lower-cased
        {u"Hund"_s, u"NP|CD"_s, std::nullopt},
        {u"Hund"_s, QString(), u"c3g0n0"_s},      // first map, "fm" left out
        {u"Hund"_s, u"ZZ|QQ"_s, u"c3g0n0"_s},     // no known tag: as without tags
        {u"Hund"_s, u"CA"_s, u"c3"_s},            // the wanted map's signature, not the map's
        {u"größer"_s, QString(), u"P1d1"_s},
        {u"größer"_s, u"EC"_s, u"d1"_s},
        {u"leer"_s, QString(), std::nullopt},     // a surface without maps does not count
        {u"Katze"_s, u"CN"_s, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(p.signatureOf(c.surface, c.tags), c.expect) << c.surface.toStdString() << " " << c.tags.toStdString();
}

TEST(HalKatKompakt, SurfaceLookups)
{
    // A verb: present forms, past forms, participle, and a predicative map on one surface.
    const QString verb = uR"({"f": {
        "gehe":   [{"M":0,"n":0,"p":1,"t":0}],
        "gehst":  [{"M":0,"n":0,"p":2,"t":0}],
        "geht":   [{"M":0,"n":0,"p":3,"t":0}, {"M":0,"n":1,"p":2,"t":0}],
        "gehen":  [{"M":0,"n":1,"p":1,"t":0}, {"M":0,"n":1,"p":3,"t":0}, {"v":0}],
        "ging":   [{"M":0,"n":0,"p":1,"t":1}, {"M":0,"n":0,"p":3,"t":1}],
        "gegangen": [{"v":1}],
        "flott":  [{"d":0,"P":1}]
    }})"_s;
    const HalKatKompakt p = HalKatKompakt::parse(verb);
    EXPECT_EQ(p.surfaceWithWanted({{u"t"_s, 1}}), u"ging"_s);
    EXPECT_EQ(p.surfaceWithWanted({{u"v"_s, 1}}), u"gegangen"_s);
    EXPECT_EQ(p.surfaceWithWanted({{u"d"_s, 0}}), u"flott"_s); // predicative maps count here
    EXPECT_FALSE(p.surfaceWithWanted({{u"c"_s, 0}}));

    EXPECT_EQ(p.surfacesWithSignature(u"M0n0p3t0"_s), (QStringList{u"geht"_s}));
    EXPECT_EQ(p.surfacesWithSignature(u"d0"_s), QStringList{});
    EXPECT_EQ(p.surfacesWithSignature(QString()), QStringList{});
    EXPECT_EQ(p.surfacesInParadigm(u"M0n0p3t0"_s), (QStringList{u"gehe"_s, u"gehst"_s, u"geht"_s, u"gehen"_s}));
    EXPECT_EQ(p.surfacesInParadigm(u"p3n0"_s), QStringList{});
    EXPECT_EQ(p.surfacesInParadigm(QString()), QStringList{});

    const QString adjective = uR"({"f": {
        "klein":   [{"d":0,"P":1}],
        "kleine":  [{"c":0,"g":1,"n":0,"d":0,"fm":0}],
        "kleiner": [{"c":0,"g":0,"n":0,"d":0,"fm":0}, {"d":1,"P":1}],
        "kleinere": [{"c":0,"g":1,"n":0,"d":1,"fm":0}]
    }})"_s;
    const HalKatKompakt a = HalKatKompakt::parse(adjective);
    EXPECT_EQ(a.surfacesInAdjectiveParadigm(u"c0d0g1n0"_s), (QStringList{u"kleine"_s, u"kleiner"_s}));
    EXPECT_EQ(a.surfacesInAdjectiveParadigm(u"c0g1n0"_s), QStringList{});
    // P1d1 never yields a surface through a map that holds P.
    EXPECT_EQ(a.surfacesWithSignature(u"P1d1"_s), (QStringList{u"kleinere"_s}));
}

TEST(HalKatKompakt, FindSimilarityPlace)
{
    testing_support::LogCapture log;
    QJsonObject row{{u"HalKat_v3_Kompakt"_s, uR"({"f": {"stehe auf": [{"M":0,"n":0,"p":1,"t":0}]}})"_s}};
    EXPECT_EQ(findSimilarityPlace(row, u"stehe auf"_s, u"MI|NS|P1|TP"_s), u"M0n0p1t0");
    EXPECT_EQ(findSimilarityPlace(row, u"stehe auf"_s, u"MI|NP"_s), QString());
    EXPECT_EQ(findSimilarityPlace(row, u"stand auf"_s, QString()), QString());
    EXPECT_EQ(findSimilarityPlace(QJsonObject{{u"HalKat_v3_Kompakt"_s, 7}}, u"x"_s, QString()), QString());
    EXPECT_EQ(findSimilarityPlace(QJsonObject{}, u"x"_s, QString()), QString());
    EXPECT_TRUE(log.contains(u">findSimilarityPlace"_s));
}
