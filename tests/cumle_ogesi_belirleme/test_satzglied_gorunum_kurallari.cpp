// What the sentence-element views read of a question: the outcome of each word group, the token
// row a selection gives, the highlighted sentence, and the result sheet's values.

#include "features/cumle_ogesi_belirleme/domain/entities/satzglied_sorusu.h"
#include "features/cumle_ogesi_belirleme/presentation/satzglied_gorunum.h"

#include <QColor>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/** "Der Mann gibt dem Kind den Ball." with the subject's article and noun in one group. */
SatzgliedSorusu soru(const QString &hedef)
{
    SatzgliedSorusu s;
    s.id = 7;
    s.almancaCumle = u"Der Mann gibt dem Kind den Ball."_s;
    s.hedefRol = hedef;
    // Each entry holds text, group number, role and punctuation flag. Words of one sentence
    // element share a number, so "dem" and "Kind" are both group 3; the full stop has its own
    // group 5 and an empty role.
    s.tokenlar = {{u"Der"_s, 1, u"sb"_s, false},  {u"Mann"_s, 1, u"sb"_s, false}, {u"gibt"_s, 2, u"fi"_s, false},
                  {u"dem"_s, 3, u"da"_s, false},  {u"Kind"_s, 3, u"da"_s, false}, {u"den"_s, 4, u"oa"_s, false},
                  {u"Ball"_s, 4, u"oa"_s, false}, {u"."_s, 5, QString(), true}};
    // The answer is derived from the roles, with each group listed once: for "da" both "dem" and
    // "Kind" match, yet the result is {3}. A role that no token carries leaves the list empty.
    for (const SatzgliedToken &t : s.tokenlar) {
        if (t.rol == hedef && !s.dogruGruplar.contains(t.grup))
            s.dogruGruplar << t.grup;
    }
    return s;
}

// Keeps token order, and an entry without the key yields an empty string, so a missing outcome
// shows up as a mismatch instead of shortening the list.
QStringList durumlar(const QVariantList &satir)
{
    QStringList out;
    for (const QVariant &t : satir)
        out << t.toMap().value(u"durum"_s).toString();
    return out;
}

} // namespace

TEST(SatzgliedGorunumKurallari, EachGroupOutcomeFollowsRoleAndSelection)
{
    struct Case { bool dogruGrup; bool secili; const char *durum; };
    // All four combinations of "group belongs to the answer" and "group is selected", in that
    // order.
    const Case cases[] = {{true, true, "dogru"}, {true, false, "eksik"}, {false, true, "fazla"}, {false, false, "norut"}};
    for (const Case &c : cases)
        EXPECT_EQ(SatzgliedKurallari::tokenDurumu(c.dogruGrup, c.secili), QString::fromLatin1(c.durum)) << c.durum;
}

TEST(SatzgliedGorunumKurallari, TokensOfOneGroupShareSelectionAndOutcome)
{
    // Asked: the dative object (group 3); selected: the subject (group 1) and nothing else.
    const QVariantList satir = SatzgliedKurallari::tokenSatiri(SatzgliedKurallari::soruHaritasi(soru(u"da"_s)), {1});
    // Seven words plus the full stop. This has to stop the test on failure, because the fixed
    // indexes up to 7 below would otherwise run past the end.
    ASSERT_EQ(satir.size(), 8);
    // Group 1 is selected but not asked, so both its words are "fazla"; group 3 is asked but not
    // selected, so both are "eksik"; groups 2, 4 and 5 are neither.
    EXPECT_EQ(durumlar(satir), (QStringList{u"fazla"_s, u"fazla"_s, u"norut"_s, u"eksik"_s, u"eksik"_s, u"norut"_s,
                                            u"norut"_s, u"norut"_s}));
    EXPECT_TRUE(satir.at(0).toMap().value(u"secili"_s).toBool());
    EXPECT_TRUE(satir.at(1).toMap().value(u"secili"_s).toBool()) << "the noun goes with its article";
    EXPECT_FALSE(satir.at(3).toMap().value(u"secili"_s).toBool());
    EXPECT_TRUE(satir.at(7).toMap().value(u"noktalama"_s).toBool());
    EXPECT_EQ(satir.at(1).toMap().value(u"grup"_s).toLongLong(), 1);
}

TEST(SatzgliedGorunumKurallari, HighlightedSentenceMarksTheAskedRoleAndKeepsPunctuationAttached)
{
    const QString html = SatzgliedKurallari::vurguluCumle(SatzgliedKurallari::soruHaritasi(soru(u"oa"_s)), QColor(u"#101010"_s));
    // With the tags removed, the spacing can be compared without depending on the styling.
    const QString plain = QString(html).remove(QRegularExpression(u"<[^>]*>"_s));
    EXPECT_EQ(plain, u"Der Mann gibt dem Kind den Ball."_s) << "one space between tokens, none before the full stop";
    // The match runs from the colour to the closing tag, which ties the highlight to this very
    // word.
    EXPECT_TRUE(html.contains(u"#388E3C; font-weight:700; background-color:#2E4CAF50\">den</span>"_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"#388E3C; font-weight:700; background-color:#2E4CAF50\">Ball</span>"_s));
    EXPECT_TRUE(html.contains(u"<span style=\"color:#101010\">Mann</span>"_s));

    SatzgliedSorusu s = soru(u"sb"_s);
    // Token 1 belongs to the asked subject, so the escaping is tested on a highlighted word.
    s.tokenlar[1].metin = u"<b>Mann</b>"_s;
    EXPECT_TRUE(SatzgliedKurallari::vurguluCumle(SatzgliedKurallari::soruHaritasi(s), Qt::black).contains(u"&lt;b&gt;Mann"_s))
        << "a token's text is not markup";
}
