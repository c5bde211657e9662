// The learning path's rules that need no backend: the step record's getters, the library-quiz
// decision, the rows of a block tab, the line filter and the step router's dispatch.

#include "app/app_state.h"
#include "core/services/messenger.h"
#include "app/navigator.h"
#include "shared/domain/lernpfad_adim.h"
#include "shared/domain/lernpfad_args.h"
#include "features/lernpfad/domain/lernpfad_satirlar.h"
#include "features/lernpfad/domain/providers/lernpfad_provider.h"
#include "features/lernpfad/presentation/lernpfad_adim_acici.h"
#include "platform/prefs/preference_store.h"
#include "support/test_support.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Parses a JSON literal into an object. Text that does not parse gives a null document and so an
// empty object; a typo in a literal therefore shows up as a getter's default, not as a parse
// error.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Builds a step through the same row reader as the tests of fromJson, so each text parameter
// passes the real parsing. The id is derived from the order number: adim(1, ...) has the id "s1",
// which the expected route records below rely on.
LernpfadAdim adim(int sira, const QString &tip, const char *parametre = "{}", const char *gecis = "{}",
                  const QString &blok = u"A1"_s, const QString &baslik = {})
{
    QJsonObject row{{u"id"_s, u"s%1"_s.arg(sira)}, {u"sira"_s, sira},       {u"adim_tipi"_s, tip},
                    {u"baslik"_s, baslik},         {u"blok"_s, blok},       {u"parametre"_s, json(parametre)},
                    {u"gecis"_s, json(gecis)}};
    return LernpfadAdim::fromJson(row);
}

} // namespace

TEST(LernpfadAdimTest, ReadsARowWithItsDefaults)
{
    // The row mixes awkward inputs: a numeric id, fractional numbers, an explicit null block, and
    // no parameter or pass-rule keys at all.
    const LernpfadAdim a = LernpfadAdim::fromJson(
        QJsonObject{{u"id"_s, 42}, {u"sira"_s, 3.9}, {u"adim_tipi"_s, u"liste"_s}, {u"baslik"_s, u"T"_s},
                    {u"blok"_s, QJsonValue::Null}, {u"grup_sira"_s, 2.5}, {u"grup_adi"_s, u"G"_s}});
    // The numeric id becomes text, since the record holds ids as strings.
    EXPECT_EQ(a.id, u"42"_s);
    // Fractions are cut, not rounded: 3.9 gives 3, and the 2.5 of the group order gives 2 below.
    EXPECT_EQ(a.sira, 3);
    EXPECT_EQ(a.blok, QString());
    EXPECT_TRUE(a.parametre.isEmpty());
    EXPECT_TRUE(a.gecis.isEmpty());
    EXPECT_EQ(a.grupSira, 2);
    EXPECT_EQ(a.grupAdi, u"G"_s);
    // The missing group goal stays nullopt, unlike the null block, which reads as an empty string.
    EXPECT_EQ(a.grupHedef, std::nullopt);
    // The row carries no activity flag, so a step counts as active unless told otherwise.
    EXPECT_TRUE(a.isActive);
    // The getters' defaults on an empty step; mgDuzey falls back to the (empty) block.
    EXPECT_EQ(a.motor(), u"kelime"_s);
    EXPECT_EQ(a.hedefSoru(), 20);
    EXPECT_EQ(a.asamaId(), 1);
    EXPECT_EQ(a.gecisYuzde(), 75);
    EXPECT_EQ(a.gecisDogru(), 10);
    EXPECT_EQ(a.hedefEleman(), 50);
    EXPECT_EQ(a.elemanMinYuzde(), 80);
    EXPECT_EQ(a.elemanMinDogru(), 3);
    EXPECT_EQ(a.mgHavuzLimit(), 50);
    EXPECT_EQ(a.mgDuzey(), QString());
    EXPECT_EQ(a.mgZaman(), u"prasent"_s);
    EXPECT_EQ(a.mgAyrim(), u"karisik"_s);
    EXPECT_EQ(a.mgSoruTipi(), u"karisik"_s);
    EXPECT_EQ(a.mgForm(), u"komparativ"_s);
    EXPECT_EQ(a.gecisTip(), u"okundu"_s);
    EXPECT_EQ(a.listeId(), std::nullopt);
    // Without a list of tenses the getter returns a list holding 0, so it is not empty.
    EXPECT_EQ(a.tempuslar(), QList<int>{0});
    EXPECT_EQ(a.soruTipi(), u"cloze"_s);
    EXPECT_EQ(a.prufungEsik(), 70);
    EXPECT_TRUE(a.prufungBilesenler().isEmpty());
}

// The order number is the one field here without a fallback. A missing one throws, and so does the
// text "3", which is not converted to a number.
TEST(LernpfadAdimTest, RowWithoutAnOrderNumberCannotBeRead)
{
    EXPECT_THROW(LernpfadAdim::fromJson(QJsonObject{{u"id"_s, u"x"_s}, {u"adim_tipi"_s, u"liste"_s}}),
                 std::runtime_error);
    EXPECT_THROW(LernpfadAdim::fromJson(QJsonObject{{u"id"_s, u"x"_s}, {u"sira"_s, u"3"_s}}), std::runtime_error);
}

TEST(LernpfadAdimTest, GettersPreferThePassRuleAndTruncateNumbers)
{
    struct Case
    {
        const char *parametre;
        const char *gecis;
        int hedefSoru;
        int prufungEsik;
    };
    // Both getters look at "deger" in the pass rule first, then at their own parameter, then at
    // the default of 20 or 70. In the second row 12.7 beats hedef_soru 30 and is cut to 12;
    // prufungEsik reads the same value and gives 12 too. In the last row only the threshold has a
    // parameter, so 60.9 becomes 60 while the question goal stays 20.
    const Case cases[] = {
        {R"({"hedef_soru": 12.7})", "{}", 12, 70},
        {R"({"hedef_soru": 30})", R"({"deger": 12.7})", 12, 12},
        {R"({"esik": 60})", R"({"deger": 80})", 80, 80},
        {R"({"esik": 60.9})", "{}", 20, 60},
    };
    for (const Case &c : cases) {
        const LernpfadAdim a = adim(1, u"alistirma"_s, c.parametre, c.gecis);
        EXPECT_EQ(a.hedefSoru(), c.hedefSoru) << c.parametre << c.gecis;
        EXPECT_EQ(a.prufungEsik(), c.prufungEsik) << c.parametre << c.gecis;
    }
}

TEST(LernpfadAdimTest, TypedParameters)
{
    // A whole number written as 2.0 is accepted as 2.
    EXPECT_EQ(adim(1, u"x"_s, R"({"tempuslar": [1, 2.0]})").tempuslar(), (QList<int>{1, 2}));
    // An empty list is treated like a missing one and gives the same fallback.
    EXPECT_EQ(adim(1, u"x"_s, R"({"tempuslar": []})").tempuslar(), QList<int>{0});
    EXPECT_EQ(adim(1, u"x"_s, R"({"soru_tipi": "uretim"})").soruTipi(), u"uretim"_s);
    // Verbs are lenient where tenses are strict: the number 3 is turned into the text "3", while a
    // text among the tenses throws (see WrongTypesFailTheGetter).
    EXPECT_EQ(adim(1, u"x"_s, R"({"fiiller": ["sein", 3]})").fiiller(), (QStringList{u"sein"_s, u"3"_s}));
    // The block serves as the level when no "duzey" is given.
    EXPECT_EQ(adim(1, u"x"_s, "{}", "{}", u"B1"_s).mgDuzey(), u"B1"_s);
    // ders_tip only counts for lesson-reading and test steps.
    EXPECT_EQ(adim(1, u"liste"_s, R"({"ders_tip": "kelime"})").dersTip(), std::nullopt);
    EXPECT_EQ(adim(1, u"ders_okuma"_s, R"({"ders_tip": "kelime"})").dersTip(), u"kelime"_s);
    // Flags are true only for the JSON value true.
    EXPECT_FALSE(adim(1, u"x"_s, R"({"guclendirme": "true"})").guclendirmeMi());
    EXPECT_TRUE(adim(1, u"x"_s, R"({"guclendirme": true})").guclendirmeMi());
    EXPECT_TRUE(adim(1, u"test"_s, R"({"motor": "prufung"})").prufungMu());
    // The exam needs both the step type "test" and the motor "prufung"; the motor alone is not
    // enough.
    EXPECT_FALSE(adim(1, u"alistirma"_s, R"({"motor": "prufung"})").prufungMu());

    // The second component leaves out everything but its question count, to show what happens to
    // missing keys.
    const QList<PrufungBilesen> b =
        adim(1, u"test"_s, R"({"bilesenler": [{"motor": "kelime", "soru": 10, "asama_bas": 3, "asama_son": 5},
                                              {"soru": 4}]})")
            .prufungBilesenler();
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(b[0], (PrufungBilesen{u"kelime"_s, 10, std::nullopt, 3, 5}));
    // A missing motor becomes the literal text "null", not an empty string, while the missing
    // optional numbers stay nullopt. Code that compares motors must expect that text.
    EXPECT_EQ(b[1], (PrufungBilesen{u"null"_s, 4, std::nullopt, std::nullopt, std::nullopt}));
}

// Defaults only replace absent values. A value that is present with the wrong type throws, also
// inside a list: one text among the tenses, a number where a component object belongs, or an
// object in place of the component list.
TEST(LernpfadAdimTest, WrongTypesFailTheGetter)
{
    EXPECT_THROW(adim(1, u"x"_s, R"({"hedef_soru": "20"})").hedefSoru(), std::runtime_error);
    EXPECT_THROW(adim(1, u"x"_s, R"({"motor": 3})").motor(), std::runtime_error);
    EXPECT_THROW(adim(1, u"x"_s, R"({"tempuslar": [1, "2"]})").tempuslar(), std::runtime_error);
    EXPECT_THROW(adim(1, u"x"_s, R"({"soru_tipi": 1})").soruTipi(), std::runtime_error);
    EXPECT_THROW(adim(1, u"x"_s, R"({"bilesenler": [1]})").prufungBilesenler(), std::runtime_error);
    EXPECT_THROW(adim(1, u"x"_s, R"({"bilesenler": {}})").prufungBilesenler(), std::runtime_error);
}

TEST(LpfKararTest, LibraryQuizDecision)
{
    struct Case
    {
        bool zatenTamam, guclendirme;
        int puan, toplam;
        LpfKarar beklenen;
    };
    // An already finished step gives two false flags whatever the score. On the main line the
    // first flag is true even for 0 of 0, and the second needs a good enough score: 4/5 and 8/10
    // are exactly 0.8 and pass, 7/9 is about 0.78 and does not. A reinforcement step ignores the
    // score but needs a quiz with questions: 0 of 3 sets both flags, 0 of 0 sets neither.
    const Case cases[] = {
        {false, false, 4, 5, {true, true}},   {false, false, 3, 5, {true, false}},
        {false, false, 0, 0, {true, false}},  {false, false, 8, 10, {true, true}},
        {false, false, 7, 9, {true, false}},  {false, true, 0, 0, {false, false}},
        {false, true, 0, 3, {true, true}},    {true, false, 5, 5, {false, false}},
        {true, true, 5, 5, {false, false}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(lpfLesenKarari(c.zatenTamam, c.guclendirme, c.puan, c.toplam), c.beklenen)
            << c.zatenTamam << c.guclendirme << " " << c.puan << "/" << c.toplam;
        // Reading and listening share one table, so a change to the rule of one that is not made
        // in the other fails here.
        EXPECT_EQ(lpfHoerenKarari(c.zatenTamam, c.guclendirme, c.puan, c.toplam), c.beklenen);
    }
}

namespace {

/** Row shapes as text: "T11" a single step, "K(11,12,13)" a cluster with its steps' orders. */
QStringList sekiller(const QList<LpfSatir> &satirlar)
{
    QStringList out;
    for (const LpfSatir &s : satirlar) {
        // A row is a variant of two kinds; what is not a single step must be a cluster, otherwise
        // std::get throws and the test fails.
        if (const auto *tek = std::get_if<LpfTekAdim>(&s)) {
            out << u"T%1"_s.arg(tek->adim.sira);
        } else {
            const auto &k = std::get<LpfKonuObegi>(s);
            QStringList siralar;
            for (const LernpfadAdim &a : k.adimlar())
                siralar << QString::number(a.sira);
            // The title follows the closing bracket, so one string checks the members, their order
            // and the title, as in "K(11,12,13)Essen".
            out << u"K(%1)%2"_s.arg(siralar.join(u','), k.baslik);
        }
    }
    return out;
}

} // namespace

// A cluster forms around a word-finding list step followed by a sentence list step with the next
// order number, the same block and the same list id. A vocabulary lesson just before them joins
// in. The variants below each break one of these conditions, and the steps then stay single rows.
TEST(LernpfadSatirlarTest, GroupsTopicClusters)
{
    const LernpfadAdim ders = adim(11, u"ders_okuma"_s, R"({"ders_tip": "kelime"})", "{}", u"A1"_s,
                                   u"Wortschatz: Essen"_s);
    const LernpfadAdim anlamdan =
        adim(12, u"liste"_s, R"({"mod": "anlamdan", "liste_id": 7})", "{}", u"A1"_s, u"Wortfindung: Essen 2"_s);
    const LernpfadAdim cumle = adim(13, u"liste"_s, R"({"mod": "cumle", "liste_id": 7})");
    // Without a "mod" the list step counts as a sentence step and can still close a cluster.
    const LernpfadAdim cumleVarsayilan = adim(13, u"liste"_s, R"({"liste_id": 7})");
    const LernpfadAdim baskaListe = adim(13, u"liste"_s, R"({"liste_id": 8})");
    // Same list and block, but order 14 leaves a gap after 12, which prevents the cluster.
    const LernpfadAdim atlayan = adim(14, u"liste"_s, R"({"liste_id": 7})");
    const LernpfadAdim baskaBlok = adim(13, u"liste"_s, R"({"liste_id": 7})", "{}", u"A2"_s);
    // Only a vocabulary lesson joins; a grammar lesson in the same place stays a row of its own.
    const LernpfadAdim grammatik = adim(11, u"ders_okuma"_s, R"({"ders_tip": "gramer"})");
    const LernpfadAdim tek = adim(20, u"alistirma"_s);

    struct Case
    {
        QList<LernpfadAdim> adimlar;
        QStringList beklenen;
    };
    // The title comes from the first member, cut after its prefix: with the lesson it is "Essen"
    // from "Wortschatz: Essen", without it "Essen 2" from "Wortfindung: Essen 2". The reversed
    // pair shows that the order of the two list steps matters.
    const Case cases[] = {
        {{ders, anlamdan, cumle, tek}, {u"K(11,12,13)Essen"_s, u"T20"_s}},
        {{anlamdan, cumleVarsayilan}, {u"K(12,13)Essen 2"_s}},
        {{grammatik, anlamdan, cumle}, {u"T11"_s, u"K(12,13)Essen 2"_s}},
        {{anlamdan, baskaListe}, {u"T12"_s, u"T13"_s}},
        {{anlamdan, atlayan}, {u"T12"_s, u"T14"_s}},
        {{anlamdan, baskaBlok}, {u"T12"_s, u"T13"_s}},
        {{cumle, anlamdan}, {u"T13"_s, u"T12"_s}},
        {{}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sekiller(lernpfadSatirlar(c.adimlar)), c.beklenen);
}

TEST(LernpfadSatirlarTest, ClusterLeadsWithItsLessonElseItsWordFindingStep)
{
    const LernpfadAdim ders = adim(11, u"ders_okuma"_s, R"({"ders_tip": "kelime"})");
    const LernpfadAdim anlamdan = adim(12, u"liste"_s, R"({"mod": "anlamdan", "liste_id": 7})");
    const LernpfadAdim cumle = adim(13, u"liste"_s, R"({"liste_id": 7})");
    // The leading step is the lesson when the cluster has one, here 11, otherwise the word-finding
    // step 12.
    EXPECT_EQ(std::get<LpfKonuObegi>(lernpfadSatirlar({ders, anlamdan, cumle}).first()).ilkAdim().sira, 11);
    EXPECT_EQ(std::get<LpfKonuObegi>(lernpfadSatirlar({anlamdan, cumle}).first()).ilkAdim().sira, 12);
}

TEST(LernpfadSatirlarTest, StepAndClusterTitlesFollowTheLanguage)
{
    // Copies a step into a row again with the translations added, so that they pass through the
    // row reader, which is what drops unusable entries. Group fields are not copied; these cases
    // have none.
    auto cevirili = [](LernpfadAdim a, const QJsonObject &ceviriler) {
        QJsonObject row{{u"id"_s, a.id},          {u"sira"_s, a.sira},   {u"adim_tipi"_s, a.adimTipi},
                        {u"baslik"_s, a.baslik}, {u"blok"_s, a.blok},   {u"parametre"_s, a.parametre},
                        {u"gecis"_s, a.gecis},   {u"baslik_ceviri"_s, ceviriler}};
        return LernpfadAdim::fromJson(row);
    };
    const LernpfadAdim anlamdan =
        cevirili(adim(12, u"liste"_s, R"({"mod": "anlamdan", "liste_id": 7})", "{}", u"A1"_s, u"Wortfindung: Familie"_s),
                 {{u"tr"_s, u"Kelime bulma: Aile"_s}, {u"uk"_s, u"Пошук слів: Родина"_s}, {u"pl"_s, u"  "_s},
                  {u"ro"_s, 3}});
    const LernpfadAdim cumle =
        cevirili(adim(13, u"liste"_s, R"({"mod": "cumle", "liste_id": 7})", "{}", u"A1"_s, u"Familie im Satz"_s),
                 {{u"tr"_s, u"Cümlede aile"_s}});
    const LernpfadAdim ders = cevirili(adim(11, u"ders_okuma"_s, R"({"ders_tip": "kelime"})", "{}", u"A1"_s,
                                            u"Wortschatz: Essen"_s),
                                       {{u"en"_s, u"Vocabulary: Food"_s}});

    // step title: language → title; a blank or non-text translation is none, German the fallback
    EXPECT_EQ(cumle.baslikDilde(u"tr"_s), u"Cümlede aile"_s);
    // This step has no English entry, so the stored title is used.
    EXPECT_EQ(cumle.baslikDilde(u"en"_s), u"Familie im Satz"_s);
    EXPECT_EQ(anlamdan.baslikDilde(u"pl"_s), u"Wortfindung: Familie"_s);
    EXPECT_EQ(anlamdan.baslikDilde(u"ro"_s), u"Wortfindung: Familie"_s);
    // Of the four entries only Turkish and Ukrainian are kept; the blank Polish one and the
    // numeric Romanian one are dropped on reading, which is why both fall back above.
    EXPECT_EQ(anlamdan.baslikCevirileri.size(), 2);

    // cluster title: the topic after the translation's own prefix
    struct Fall
    {
        QList<LernpfadAdim> adimlar;
        QString dil;
        QString baslik;
    };
    // The translated title is cut at its own prefix: "Kelime bulma: Aile" gives "Aile". The
    // fallback happens within the leading step: in the last case the lesson has no Turkish title,
    // so its German "Essen" is used, although the word-finding step could offer "Aile".
    const QList<Fall> faelle{
        {{anlamdan, cumle}, u"tr"_s, u"Aile"_s},
        {{anlamdan, cumle}, u"uk"_s, u"Родина"_s},
        {{anlamdan, cumle}, u"de"_s, u"Familie"_s},
        {{anlamdan, cumle}, u"pl"_s, u"Familie"_s},
        {{anlamdan, cumle}, QString(), u"Familie"_s},
        {{ders, anlamdan, cumle}, u"en"_s, u"Food"_s},
        {{ders, anlamdan, cumle}, u"tr"_s, u"Essen"_s},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.dil.toStdString());
        const QList<LpfSatir> satirlar = lernpfadSatirlar(f.adimlar, f.dil);
        // Stops before first() is called on a list that might be empty.
        ASSERT_EQ(satirlar.size(), 1);
        EXPECT_EQ(std::get<LpfKonuObegi>(satirlar.first()).baslik, f.baslik);
    }
}

TEST(HatFiltreTest, SplitsMainAndReinforcementLines)
{
    // Only the value "pekiştirme" marks a reinforcement step. A missing "yol" and any other value,
    // here "lernen", belong to the main line.
    const QList<LernpfadAdim> adimlar{adim(1, u"x"_s), adim(2, u"x"_s, R"({"yol": "pekiştirme"})"),
                                      adim(3, u"x"_s, R"({"yol": "lernen"})")};
    auto siralar = [](const QList<LernpfadAdim> &liste) {
        QList<int> out;
        for (const LernpfadAdim &a : liste)
            out << a.sira;
        return out;
    };
    EXPECT_EQ(siralar(hatFiltre(adimlar, false)), (QList<int>{1, 3}));
    EXPECT_EQ(siralar(hatFiltre(adimlar, true)), QList<int>{2});
    EXPECT_TRUE(hatFiltre({adim(1, u"x"_s)}, true).isEmpty());
}

TEST(LernpfadAdimHedefiTest, DispatchRules)
{
    using Tur = LpfAcilis::Tur;
    // For a warning case the route and the record stay empty. List and lesson cases name a route
    // but expect no record from the dispatch.
    struct Case
    {
        const char *tip;
        const char *parametre;
        const char *gecis;
        Tur tur;
        QString rota;
        QVariant args;
    };
    LernpfadMiniGramerArgs mg1;
    mg1.adimId = u"s1"_s;
    // The level comes from the step's block, and the numbers 50, 50 and 75 are the getters'
    // defaults, as the step has no parameters beyond its motor.
    LernpfadMiniGramer3Args mg3;
    mg3.adimId = u"s1"_s;
    mg3.duzey = u"A1"_s;
    mg3.havuzLimit = 50;
    mg3.hedefEleman = 50;
    mg3.gecisYuzde = 75;
    // An explicit "duzey" of B1 beats the block A1, and the text "superlativ" is mapped to its
    // enum value.
    LernpfadMiniGramer6Args mg6;
    mg6.adimId = u"s1"_s;
    mg6.form = DereceFormu::superlativ;
    mg6.duzey = u"B1"_s;
    // As a reinforcement step it gets a question goal of 0, although its pass rule says 5.
    LernpfadLesenArgs lesen;
    lesen.adimId = u"s1"_s;
    lesen.blok = u"A1"_s;
    lesen.guclendirme = true;
    lesen.hedefSoru = 0;
    lesen.baslikId = 9;
    // The counterpart on the main line: here the 5 from the pass rule is handed on.
    LernpfadHoerenArgs hoeren;
    hoeren.adimId = u"s1"_s;
    hoeren.blok = u"A1"_s;
    hoeren.hedefSoru = 5;
    hoeren.seviyeKilit = true;

    // The motor is looked at before the step type: a "harf" step with the motor "calisma" opens
    // the conjugation practice, and "uretim" reaches the homework page only without a motor. A
    // list with an unknown mode falls back to the sentence practice. Steps lacking the value that
    // names their target warn instead: a list without "liste_id", listening without a motor or
    // category number, a lesson without "sira".
    const Case cases[] = {
        {"alistirma", R"({"motor": "calisma"})", "{}", Tur::Rota, u"/konjugasyon_calisma"_s,
         QVariant::fromValue(LernpfadCalismaArgs{u"s1"_s})},
        {"harf", R"({"motor": "calisma"})", "{}", Tur::Rota, u"/konjugasyon_calisma"_s,
         QVariant::fromValue(LernpfadCalismaArgs{u"s1"_s})},
        {"alistirma", R"({"motor": "tempus", "asama_id": 3})", R"({"deger": 25})", Tur::Rota,
         u"/tempus_belirleme_calisma"_s, QVariant::fromValue(LernpfadYanMotorArgs{u"s1"_s, 3, 25})},
        {"uretim", R"({"motor": "satzglied"})", "{}", Tur::Rota, u"/cumle_ogesi_belirleme_calisma"_s,
         QVariant::fromValue(LernpfadYanMotorArgs{u"s1"_s, 1, 20})},
        {"alistirma", R"({"motor": "cumle", "asama_id": 2, "hedef_soru": 15})", "{}", Tur::Rota,
         u"/cumle_siralama_calisma"_s, QVariant::fromValue(LernpfadYanMotorArgs{u"s1"_s, 2, 15})},
        {"alistirma", R"({"motor": "minigramer"})", "{}", Tur::Rota, u"/lernpfad_miniGramer_1"_s,
         QVariant::fromValue(mg1)},
        {"alistirma", R"({"motor": "minigramer3"})", "{}", Tur::Rota, u"/lernpfad_miniGramer_3"_s,
         QVariant::fromValue(mg3)},
        {"alistirma", R"({"motor": "minigramer6", "form": "superlativ", "duzey": "B1"})", "{}", Tur::Rota,
         u"/lernpfad_miniGramer_6"_s, QVariant::fromValue(mg6)},
        {"alistirma", R"({"motor": "minigramer10"})", "{}", Tur::Uyari, {}, {}},
        {"uretim", "{}", "{}", Tur::Rota, u"/odev"_s, QVariant::fromValue(LernpfadOdevArgs{u"s1"_s})},
        {"harf", "{}", R"({"deger": 26})", Tur::Rota, u"/almanca_harflerle_pratik"_s,
         QVariant::fromValue(LernpfadHarfArgs{u"s1"_s, 26})},
        {"sayi", "{}", "{}", Tur::Rota, u"/sayilarla_pratik"_s, QVariant()},
        {"liste", "{}", "{}", Tur::Uyari, {}, {}},
        {"liste", R"({"liste_id": 7, "mod": "anlamdan"})", "{}", Tur::Liste, u"/anlamdan_kelimeye_calisma"_s, {}},
        {"liste", R"({"liste_id": 7, "mod": "x"})", "{}", Tur::Liste, u"/cumlede_kelime_calisma"_s, {}},
        {"lesen", R"({"motor": "kutuphane", "guclendirme": true, "baslik_id": 9})", R"({"deger": 5})", Tur::Rota,
         u"/lesen_calisma"_s, QVariant::fromValue(lesen)},
        {"horen", R"({"motor": "kutuphane", "seviye_kilit": true})", R"({"deger": 5})", Tur::Rota,
         u"/hoeren_calisma"_s, QVariant::fromValue(hoeren)},
        {"horen", R"({"kategori_sira": 4})", "{}", Tur::Rota, u"/horen_lesen"_s,
         QVariant::fromValue(LernpfadHorenLesenArgs{u"s1"_s, u"horen"_s, 4})},
        {"horen", "{}", "{}", Tur::Uyari, {}, {}},
        {"test", R"({"motor": "prufung"})", "{}", Tur::Rota, u"/prufung"_s,
         QVariant::fromValue(LernpfadPrufungArgs{u"s1"_s})},
        {"test", R"({"ders_tip": "sinav", "sira": 2})", "{}", Tur::Ders, u"/sinav_dersleri"_s, {}},
        {"ders_okuma", R"({"sira": 2})", "{}", Tur::Ders, u"/gramer_dersleri"_s, {}},
        {"ders_okuma", "{}", "{}", Tur::Uyari, {}, {}},
    };
    for (const Case &c : cases) {
        // Each step has order 1 and the default block, hence "s1" and "A1" in the expected
        // records.
        const LernpfadAdim a = adim(1, QString::fromLatin1(c.tip), c.parametre, c.gecis);
        const LpfAcilis acilis = lernpfadAdimHedefi(a);
        EXPECT_EQ(acilis.tur, c.tur) << c.tip << c.parametre;
        EXPECT_EQ(acilis.rota, c.rota) << c.tip << c.parametre;
        // QVariant compares the stored type as well as the value, so a record of another type
        // fails even if its fields look alike.
        EXPECT_EQ(acilis.args, c.args) << c.tip << c.parametre;
    }
}

TEST(LernpfadAdimHedefiTest, NumberDrillIsFollowedByItsOwnRule)
{
    // The number drill gets no record, so no step id travels with its route; what happens after it
    // closes is chosen by this separate follow-up value. Other steps, like the letters, just
    // refresh.
    EXPECT_EQ(lernpfadAdimHedefi(adim(1, u"sayi"_s)).takip, LpfAcilis::Takip::SayiSonrasi);
    EXPECT_EQ(lernpfadAdimHedefi(adim(1, u"harf"_s)).takip, LpfAcilis::Takip::Tazele);
}

// The router on an application state with a route table of its own: a registered exercise opens
// with its record and the progress is refreshed when it closes; an exercise that is not built
// opens nothing and says so.
class LernpfadAdimAcTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application state takes the store by reference, so the store has to exist first.
        prefs = std::make_unique<PreferenceStore>(dir.filePath(u"p.json"_s));
        app = std::make_unique<AppState>(*prefs);
        // Only the start route is registered. Each test adds the exercise it wants to open, and a
        // missing entry stands for an exercise that is not built.
        app->routes().add(u"/"_s, {u"A.qml"_s, {}, {}, {}});
        app->navigator()->setInitialRoute(u"/"_s);
        // No backend client is passed, so a refresh cannot succeed; the tests use its warning as
        // the sign that a refresh was tried.
        provider = new LernpfadProvider(app.get(), nullptr);
        baglam = std::make_unique<QObject>();
    }

    // Members are destroyed in reverse order: the application state goes before the store it
    // refers to, and the store before the directory that holds its file.
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<AppState> app;
    LernpfadProvider *provider = nullptr;
    // Stands for the view that opened the step. Resetting it plays the view being closed while the
    // exercise is still open.
    std::unique_ptr<QObject> baglam;
};

TEST_F(LernpfadAdimAcTest, UnbuiltExerciseOpensNothingAndSaysSo)
{
    // This motor leads to a valid route that the table does not hold, so the dispatch succeeds and
    // the opening is what stops.
    const LernpfadAdim a = adim(1, u"alistirma"_s, R"({"motor": "satzglied"})");
    testing_support::await(lernpfadAdimAc(app.get(), baglam.get(), a, provider));
    // Depth 1 is the start route alone; nothing was pushed.
    EXPECT_EQ(app->navigator()->depth(), 1);
    EXPECT_TRUE(app->messenger()->isVisible());
    EXPECT_EQ(app->messenger()->kind(), Messenger::Warning);
    EXPECT_EQ(app->messenger()->text(), app->catalogue()->current()->lpExerciseNotFound());
}

TEST_F(LernpfadAdimAcTest, StepWithNothingToOpenWarns)
{
    // A list step without a list id ends in the dispatch's warning case, with a different message
    // from that of an unbuilt exercise.
    testing_support::await(lernpfadAdimAc(app.get(), baglam.get(), adim(1, u"liste"_s), provider));
    EXPECT_EQ(app->navigator()->depth(), 1);
    EXPECT_EQ(app->messenger()->text(), app->catalogue()->current()->lpStepNotFound());
}

TEST_F(LernpfadAdimAcTest, RegisteredExerciseOpensWithItsRecordAndRefreshesAfterwards)
{
    app->routes().add(u"/cumle_ogesi_belirleme_calisma"_s, {u"B.qml"_s, {}, {}, {}});
    const LernpfadAdim a = adim(1, u"alistirma"_s, R"({"motor": "satzglied", "asama_id": 4})", R"({"deger": 25})");
    // Started, not awaited: the task finishes only after the exercise closes, and the test itself
    // has to close it further down.
    auto pending = testing_support::start(lernpfadAdimAc(app.get(), baglam.get(), a, provider));
    // Must hold before the arguments are read, otherwise current() would still be the start route.
    ASSERT_EQ(app->navigator()->depth(), 2);
    const auto args = LernpfadYanMotorArgs::from(app->navigator()->current()->arguments());
    ASSERT_TRUE(args);
    EXPECT_EQ(*args, (LernpfadYanMotorArgs{u"s1"_s, 4, 25}));
    // The task is still waiting while the exercise is open, so the refresh has not run yet.
    EXPECT_FALSE(pending->done);
    app->navigator()->pop();
    // Closing resumes the task through the event loop, so its end is awaited for at most five
    // seconds.
    ASSERT_TRUE(testing_support::waitUntil([&] { return pending->done; }, 5000));
    // Without a signed-in learner the refresh fails: the refresh warning.
    EXPECT_EQ(app->messenger()->text(), app->catalogue()->current()->lpRefreshError());
}

TEST_F(LernpfadAdimAcTest, ViewGoneBeforeTheExerciseClosesEndsWithoutFollowUp)
{
    app->routes().add(u"/odev"_s, {u"B.qml"_s, {}, {}, {}});
    auto pending = testing_support::start(lernpfadAdimAc(app.get(), baglam.get(), adim(1, u"uretim"_s), provider));
    // The order matters: the context goes while the exercise is open, and only then is the
    // exercise closed.
    baglam.reset();
    app->navigator()->pop();
    // The task must still finish without its view, not hang.
    ASSERT_TRUE(testing_support::waitUntil([&] { return pending->done; }, 5000));
    // In the test above the same closing ends in the refresh warning, so a hidden messenger shows
    // that the follow-up was skipped.
    EXPECT_FALSE(app->messenger()->isVisible());
}
