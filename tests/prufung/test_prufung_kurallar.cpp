// The exam's rules without a backend: percentages and field results, the word plan, production
// tasks, the question sentence of the word engine and the state before a start.

#include "shared/domain/odev_soru.h"
#include "shared/domain/uretim_gorevi_uretici.h"
#include "features/prufung/domain/providers/prufung_provider.h"
#include "shared/domain/prufung_alan_sonucu.h"
#include "shared/domain/prufung_plani.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/** A random source that hands out \a values in turn (then 0), each taken modulo the bound. */
RastgeleKaynak sira(QList<int> values)
{
    // Held by a shared pointer so that copies of the returned function draw from one list. A copy
    // with its own list would hand out the same values again.
    auto state = std::make_shared<QList<int>>(std::move(values));
    return [state](int bound) {
        // A value is used up even when the bound is 0 or less and the result is 0. With {7} and a
        // bound of 3 the first call gives 1, and later calls give 0.
        const int v = state->isEmpty() ? 0 : state->takeFirst();
        return bound > 0 ? v % bound : 0;
    };
}

// Builds a word component; an empty bas or son stands for a range end that the exam step leaves
// out.
PrufungBilesen kelime(int soru, std::optional<int> bas, std::optional<int> son)
{
    PrufungBilesen b;
    b.motor = u"kelime"_s;
    b.soru = soru;
    b.asamaBas = bas;
    b.asamaSon = son;
    return b;
}

} // namespace

TEST(PrufungYuzde, RoundsHalvesUpOverAllScores)
{
    struct Case
    {
        QList<int> puanlar;
        int yuzde;
    };
    // Scores are out of 10. 17 of 30 is 56.67 and gives 57; 25 of 40 is exactly 62.5 and must give
    // 63, which a cut-off or rounding to even would miss. No scores at all give 0 instead of a
    // division by zero.
    const QList<Case> cases{{{10, 7, 0}, 57}, {{10, 10, 5, 0}, 63}, {{10, 5}, 75}, {{}, 0}, {{0, 0}, 0},
                            {{10}, 100},      {{9, 10, 10}, 97}};
    for (const Case &c : cases) {
        const PrufungAlanSonucu alan{u"kelime"_s, c.puanlar};
        EXPECT_EQ(alan.yuzde(), c.yuzde) << alan.toplamPuan() << " over " << c.puanlar.size();
    }
}

TEST(PrufungYuzde, FieldCountsRightAnswersAndIsWeakOnlyWithScores)
{
    const PrufungAlanSonucu alan{u"tempus"_s, {10, 5}};
    // Only a full 10 counts as right; the 5 still adds to the points, so 15 of 20 makes 75
    // percent.
    EXPECT_EQ(alan.dogru(), 1);
    EXPECT_EQ(alan.toplamPuan(), 15);
    EXPECT_TRUE(alan.zayif(80));
    EXPECT_FALSE(alan.zayif(75)) << "equal to the threshold is not weak";
    // Without answers the percentage is 0, which is below any such threshold, so zayif() has to
    // look at the number of scores as well.
    EXPECT_FALSE((PrufungAlanSonucu{u"artikel"_s, {}}).zayif(70)) << "a field without answers is never weak";
}

TEST(PrufungYuzde, SectionLabels)
{
    EXPECT_EQ(prufungBolumEtiketi(u"kelime"_s), u"Wortschatz"_s);
    EXPECT_EQ(prufungBolumEtiketi(u"satzglied"_s), u"Satzglieder"_s);
    EXPECT_EQ(prufungBolumEtiketi(u"cumle"_s), u"Satzbau"_s);
    EXPECT_EQ(prufungBolumEtiketi(u"uretim"_s), u"Produktion"_s);
    // An engine without a label gives an empty string, not its own key.
    EXPECT_EQ(prufungBolumEtiketi(u"lesen"_s), QString());
}

TEST(PrufungPlani, EveryStageOfTheRangeAtLeastOnceThenDrawn)
{
    // Three of the seven places go to stages 3, 4 and 5, and the other four are drawn from the
    // same range. The test checks membership only, so the order of the plan stays free.
    const QList<int> plan = prufungKelimePlani({kelime(7, 3, 5)}, sira({1, 2, 0, 4, 3, 2, 1, 0, 5, 6}));
    ASSERT_EQ(plan.size(), 7);
    for (int asama : {3, 4, 5})
        EXPECT_TRUE(plan.contains(asama)) << asama;
    for (int asama : plan)
        EXPECT_TRUE(asama >= 3 && asama <= 5) << asama;
}

TEST(PrufungPlani, RangeLongerThanTheCountKeepsEveryStage)
{
    // The range wins over the count: 2 words are asked for, but the three stages 3 to 5 make a
    // plan of 3. Sorting leaves the order out of the comparison.
    QList<int> plan = prufungKelimePlani({kelime(2, 3, 5)}, sira({}));
    std::sort(plan.begin(), plan.end());
    EXPECT_EQ(plan, (QList<int>{3, 4, 5}));
}

TEST(PrufungPlani, EmptyOrMissingRangeIsStageOne)
{
    // Three ways a range can be incomplete. A start after its end (4 to 2) and a range with
    // neither end both fall back to stage 1, while a start alone is taken as its own end, so 6
    // gives 6 to 6. The count is kept each time.
    EXPECT_EQ(prufungKelimePlani({kelime(3, 4, 2)}, sira({})), (QList<int>{1, 1, 1}));
    EXPECT_EQ(prufungKelimePlani({kelime(2, std::nullopt, std::nullopt)}, sira({})), (QList<int>{1, 1}));
    EXPECT_EQ(prufungKelimePlani({kelime(2, 6, std::nullopt)}, sira({})), (QList<int>{6, 6}));
}

TEST(PrufungPlani, OnlyTheFirstWordComponentCountsAndNoneGivesNoPlan)
{
    PrufungBilesen artikel;
    artikel.motor = u"artikel"_s;
    artikel.soru = 5;
    EXPECT_TRUE(prufungKelimePlani({artikel}, sira({})).isEmpty());
    // The article component is passed over although it comes first. The second word component
    // would add four 9s if it counted.
    EXPECT_EQ(prufungKelimePlani({artikel, kelime(1, 2, 2), kelime(4, 9, 9)}, sira({})), (QList<int>{2}));
}

TEST(UretimGorevi, NounAsksItsPluralWithTheArticle)
{
    // Two forms carry n 1; the task must take Häuser, with c 0, and not Häusern.
    const QJsonObject haus{{u"AlmancaKelime"_s, u"Haus"_s},
                           {u"KelimeTuru"_s, u"NOUN"_s},
                           {u"KelimeArtikel"_s, u"das"_s},
                           {u"HalKat_v3_Kompakt"_s,
                            uR"({"f": {"Haus": [{"n":0,"c":0}], "Häuser": [{"n":1,"c":0}], "Häusern": [{"n":1,"c":2}]}})"_s}};
    const std::optional<OdevUretimSoru> gorev = uretimGoreviUret(haus, sira({}), u"A1"_s, {0});
    ASSERT_TRUE(gorev);
    EXPECT_EQ(gorev->almancaKelime, u"das Haus"_s);
    // The plural's article is given as the hint and is not part of the expected answer.
    EXPECT_EQ(gorev->ipucu, u"die"_s);
    EXPECT_EQ(gorev->cevap, u"Häuser"_s);
    EXPECT_EQ(gorev->etiket, u"Plural"_s);

    QJsonObject zimmer{{u"AlmancaKelime"_s, u"Zimmer"_s},
                       {u"KelimeTuru"_s, u"NOUN"_s},
                       {u"HalKat_v3_Kompakt"_s, uR"({"f": {"Zimmer": [{"n":0,"c":0},{"n":1,"c":0}]}})"_s}};
    EXPECT_FALSE(uretimGoreviUret(zimmer, sira({}), u"A1"_s, {0})) << "a plural equal to the lemma gives no task";
}

TEST(UretimGorevi, VerbTenseAndPersonFollowTheTenseList)
{
    const QJsonObject gehen{{u"AlmancaKelime"_s, u"gehen"_s},
                            {u"KelimeTuru"_s, u"VERB"_s},
                            {u"HalKat_v3_Kompakt"_s,
                             uR"({"f": {"gehe": [{"M":0,"t":0,"p":1,"n":0}], "gehst": [{"M":0,"t":0,"p":2,"n":0}],
                                  "ging": [{"M":0,"t":1,"p":1,"n":0}], "gegangen": [{"v":1}]}})"_s}};
    struct Case
    {
        QList<int> tempuslar;
        // The values for sira(), used up in the order in which the generator draws.
        QList<int> zar;
        QString etiket;
        QString cevap;
    };
    // With {3, 4} or an empty list no listed tense can be used, and the task falls back to Präsens
    // without a draw: the single value 1 already picks the person, du. A usable list spends its
    // first value on the tense, so {1} needs two values. The participle has no person and needs
    // one.
    const QList<Case> cases{{{3, 4}, {1}, u"Präsens · du"_s, u"gehst"_s},
                            {{}, {0}, u"Präsens · ich"_s, u"gehe"_s},
                            {{2}, {0}, u"Partizip II (Perfekt)"_s, u"gegangen"_s},
                            {{1}, {0, 0}, u"Präteritum · ich"_s, u"ging"_s}};
    for (const Case &c : cases) {
        const std::optional<OdevUretimSoru> gorev = uretimGoreviUret(gehen, sira(c.zar), u"A1"_s, c.tempuslar);
        ASSERT_TRUE(gorev) << c.etiket.toStdString();
        EXPECT_EQ(gorev->etiket, c.etiket);
        EXPECT_EQ(gorev->cevap, c.cevap);
    }
    // The tense is drawn even from a list of one: the first value picks it, the second the person
    // (4: "ihr", for which the paradigm has no form).
    EXPECT_FALSE(uretimGoreviUret(gehen, sira({0, 4}), u"A1"_s, {0})) << "a person without a form gives no task";
}

TEST(UretimGorevi, AdjectiveNeedsLevelTwoAndAPredicativeComparative)
{
    QJsonObject klein{{u"AlmancaKelime"_s, u"klein"_s},
                      {u"KelimeTuru"_s, u"ADJ"_s},
                      {u"HalKat_v3_Kompakt"_s, uR"({"f": {"kleinere": [{"d":1}], "kleiner": [{"d":1,"P":1}]}})"_s}};
    // The paradigm is complete here, so it is the level that rules the task out; a missing level
    // counts as too low. The lower-case b1 below must pass.
    EXPECT_FALSE(uretimGoreviUret(klein, sira({}), u"A1"_s, {0}));
    EXPECT_FALSE(uretimGoreviUret(klein, sira({}), QString(), {0}));
    const std::optional<OdevUretimSoru> gorev = uretimGoreviUret(klein, sira({}), u"b1"_s, {0});
    ASSERT_TRUE(gorev);
    EXPECT_EQ(gorev->cevap, u"kleiner"_s);
    // The level is high enough now, but the remaining comparative lacks the P mark, and an
    // inflected form must not take its place.
    klein.insert(u"HalKat_v3_Kompakt"_s, uR"({"f": {"kleinere": [{"d":1}]}})"_s);
    EXPECT_FALSE(uretimGoreviUret(klein, sira({}), u"B1"_s, {0}));
    EXPECT_FALSE(uretimGoreviUret(QJsonObject{{u"AlmancaKelime"_s, u"gern"_s}, {u"KelimeTuru"_s, u"ADV"_s}}, sira({}),
                                  u"B1"_s, {0}));
}

// The exam's sentence: each blank as seven underscores, words one space apart and no space before
// a punctuation mark, after a word or after a blank.
TEST(OdevSoruCumlesi, BlanksBecomeSevenUnderscoresAndPunctuationKeepsToItsWord)
{
    // The blanks are indexes into the tokens, counted from 0 with punctuation included: {1, 3}
    // hides "rufe" and "an", and the full stop then joins the second blank directly.
    const struct
    {
        QStringList tokens;
        QList<int> blanks;
        QString sentence;
    } cases[] = {
        {{u"Ich"_s, u"rufe"_s, u"dich"_s, u"an"_s, u"."_s}, {1, 3}, u"Ich _______ dich _______."_s},
        {{u"Der"_s, u"Student"_s, u"lernt"_s, u"Deutsch"_s, u"."_s}, {1}, u"Der _______ lernt Deutsch."_s},
        {{u"Hast"_s, u"du"_s, u"morgen"_s, u"Zeit"_s, u"?"_s}, {3}, u"Hast du morgen _______?"_s},
        {{u"Ja"_s, u","_s, u"ich"_s, u"komme"_s, u"!"_s}, {3}, u"Ja, ich _______!"_s},
        {{u"Er"_s, u"kommt"_s}, {0}, u"_______ kommt"_s},
    };
    for (const auto &c : cases) {
        OdevSoru soru;
        // Each token is stored as an array with the word as its first element, so the plain
        // strings are wrapped before they are appended.
        for (const QString &token : c.tokens)
            soru.tokenler.append(QJsonArray{token});
        soru.bosluklar = c.blanks;
        EXPECT_EQ(soru.soruCumlesi(), c.sentence) << c.sentence.toStdString();
    }
}

TEST(PrufungProviderKurulum, DefaultsBeforeTheStart)
{
    // Built without its three dependencies: the constructor and the getters below must work
    // without them, as nothing has been started.
    PrufungProvider exam(nullptr, nullptr, nullptr);
    EXPECT_EQ(exam.durum(), PrufungProvider::Durum::yukleniyor);
    EXPECT_EQ(exam.esik(), 70);
    EXPECT_EQ(exam.blok(), u"A1"_s);
    EXPECT_EQ(exam.toplamPlanlanan(), 0);
    // No section is active yet, so there is no label to show.
    EXPECT_EQ(exam.bolumEtiketi(), QString());
    EXPECT_EQ(exam.durumAdi(), u"yukleniyor"_s);
}

TEST(UretimGorevi, ASeparableVerbShowsTheSeparatedFormAndTakesTheJoinedOne)
{
    // The joined forms stand under "f" and the separated ones in the nested paradigm under "a".
    // The generator has to find the same tense and person in both.
    const QJsonObject aufstehen{
        {u"AlmancaKelime"_s, u"aufstehen"_s},
        {u"KelimeTuru"_s, u"VERB"_s},
        {u"HalKat_v3_Kompakt"_s,
         uR"({"f": {"aufstehe": [{"M":0,"n":0,"p":1,"t":0}], "aufstand": [{"M":0,"n":0,"p":1,"t":1},{"M":0,"n":0,"p":3,"t":1}],
              "aufgestanden": [{"v":1}], "steh auf": [{"M":2,"n":0,"p":2}]},
              "a": [{"f": {"stehe auf": [{"M":0,"n":0,"p":1,"t":0}], "stand auf": [{"M":0,"n":0,"p":1,"t":1},{"M":0,"n":0,"p":3,"t":1}]}}]})"_s}};
    struct Case
    {
        QList<int> tempuslar;
        QList<int> zar;
        QString cevap;
        // The accepted answers in order, the expected one first.
        QStringList kabul;
    };
    // For Präsens and ich the separated "stehe auf" is the answer and "aufstehe" is accepted as
    // well. The participle has no entry under "a", so its only accepted form is the one from "f".
    const QList<Case> cases{{{0}, {0, 0}, u"stehe auf"_s, {u"stehe auf"_s, u"aufstehe"_s}},
                            {{1}, {0, 0}, u"stand auf"_s, {u"stand auf"_s, u"aufstand"_s}},
                            {{2}, {0}, u"aufgestanden"_s, {u"aufgestanden"_s}}};
    for (const Case &c : cases) {
        const std::optional<OdevUretimSoru> gorev = uretimGoreviUret(aufstehen, sira(c.zar), u"A1"_s, c.tempuslar);
        ASSERT_TRUE(gorev) << c.cevap.toStdString();
        EXPECT_EQ(gorev->cevap, c.cevap);
        EXPECT_EQ(gorev->kabulEdilenler, c.kabul);
    }
}
