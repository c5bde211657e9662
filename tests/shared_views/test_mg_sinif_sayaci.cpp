// The per-class figures of the grammar drills whose goal counts learned items per class (the
// plural and verb drills).

#include "shared/domain/mg_sinif_sayaci.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Oge
{
    QString ad;
    QString sinif;
};

class OgeSayaci
{
public:
    QHash<QString, MiniGramerCekimStat> hucreler;
    MgSinifSayaci<Oge> sayac{[](const Oge &o) { return o.sinif; },
                             [this](const Oge &o) {
                                 const MiniGramerCekimStat s = hucreler.value(o.ad);
                                 return s.soruDogru >= 2 && s.dogrulukYuzde().value_or(0) >= 80;
                             },
                             [this](const Oge &o) { return hucreler.value(o.ad); }};
};

} // namespace

TEST(MgSinifSayaci, AClassCountsItsLearnedItemsAndWeighsItsAccuracyByAnswers)
{
    OgeSayaci t;
    const QList<Oge> ogeler{{u"Hund"_s, u"a"_s}, {u"Frau"_s, u"a"_s}, {u"Mann"_s, u"b"_s}, {u"Haus"_s, u"b"_s},
                            {u"Buch"_s, u"b"_s}};
    t.hucreler[u"Hund"_s] = {4, 4, 0, 0};  // learned
    t.hucreler[u"Frau"_s] = {1, 0, 1, 0};  // asked, not learned
    t.hucreler[u"Mann"_s] = {9, 9, 0, 0};  // learned
    t.hucreler[u"Haus"_s] = {1, 0, 1, 0};
    // Buch never asked.

    EXPECT_EQ(t.sayac.sayilan(ogeler, u"a"_s), 1);
    EXPECT_EQ(t.sayac.sayilan(ogeler, u"b"_s), 1);
    EXPECT_EQ(t.sayac.sayilan(ogeler), 2);
    // 4 of 5 answers right in a (not the mean 50 of 100 % and 0 %); 9 of 10 in b.
    EXPECT_EQ(t.sayac.dogruluk(ogeler, u"a"_s), std::optional<int>(80));
    EXPECT_EQ(t.sayac.dogruluk(ogeler, u"b"_s), std::optional<int>(90));
    EXPECT_EQ(t.sayac.dogruluk(ogeler), std::optional<int>(86));
    EXPECT_EQ(t.sayac.dogruluk(ogeler, u"c"_s), std::nullopt);
    EXPECT_EQ(t.sayac.ogeSayisi(ogeler, u"b"_s), 3);
    EXPECT_EQ(t.sayac.sorulan(ogeler), 4);

    const auto ilerleme = t.sayac.ilerleme(ogeler, {u"b"_s, u"a"_s});
    ASSERT_EQ(ilerleme.size(), 2);
    EXPECT_EQ(ilerleme.at(0).first, u"b"_s);
    EXPECT_EQ(ilerleme.at(0).second.sayilan, 1);
    EXPECT_EQ(ilerleme.at(1).second.yuzde, std::optional<int>(80));
}
