// The case drills without a backend: the articles and the noun after the blank for every case,
// gender and layer (an article in any spelling included), the prompts, the options, the cell keys
// (a word with two genders is two nouns), the pool rows kept or skipped, the layer choice, and a
// pool whose only word was just answered.

#include "features/mini_gramer_hal/data/hal_havuz_repo.h"
#include "features/mini_gramer_hal/domain/hal_nomen.h"
#include "features/mini_gramer_hal/domain/providers/hal_provider.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <deque>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/** The paradigm the pool gives a noun: the four singular cases, the plural and its dative. */
QString paradigma(const QString &nom, const QString &gen, const QString &dat, const QString &akk, const QString &pl,
                  const QString &datPl)
{
    // The result has one key per surface form under "f", each holding a list of cells with n for
    // number and c for case. For Kind the surface "Kind" carries (0,0), (0,2) and (0,3), while
    // "Kindes", "Kinder" and "Kindern" carry one cell each.
    QJsonObject f;
    // Forms that look alike must share one key. An insert without reading the old list first would
    // overwrite it, and the nominative of Kind would vanish as soon as its dative is added.
    // QJsonObject hands out the array by value, hence the insert at the end.
    auto ekle = [&f](const QString &yuzey, int n, int c) {
        QJsonArray a = f.value(yuzey).toArray();
        a.append(QJsonObject{{u"n"_s, n}, {u"c"_s, c}});
        f.insert(yuzey, a);
    };
    ekle(nom, 0, 0);
    ekle(gen, 0, 1);
    ekle(dat, 0, 2);
    ekle(akk, 0, 3);
    // The plural gets just its nominative and dative cells. Accusative and genitive plural have
    // none here, so rows that expect "Kinder" in those cases also show that the drill manages
    // without such a cell.
    ekle(pl, 1, 0);
    ekle(datPl, 1, 2);
    return QString::fromUtf8(QJsonDocument(QJsonObject{{u"f"_s, f}}).toJson(QJsonDocument::Compact));
}

// An empty halkat means a noun without a paradigm. The id matters just where a pool holds several
// rows, so the other tests leave it at 1.
HalNomen nomen(const QString &artikel, const QString &kelime, const QString &plural, const QString &halkat = {},
               int id = 1)
{
    HalNomen n;
    n.id = id;
    n.artikel = artikel;
    n.kelime = kelime;
    n.plural = plural;
    n.halkat = halkat;
    return n;
}

// Fills in what the derived texts need: case, noun and layer. The options and the right index stay
// unset, so a question built here suits checks of article, surface, prompt and key, not of
// answering.
HalSoru soru(HalTuru hal, const HalNomen &n, HalKatman katman)
{
    HalSoru s;
    s.hal = hal;
    s.nomen = n;
    s.katman = katman;
    return s;
}

/** A random source that hands out the given numbers in turn (each taken modulo the bound). */
MgRastgele sirayla(std::deque<int> sayilar)
{
    // The queue sits behind a shared pointer so that copies of the returned function draw from the
    // same sequence; with a queue held by value each copy would start again at the first number.
    auto kalan = std::make_shared<std::deque<int>>(std::move(sayilar));
    return [kalan](int bound) {
        // A spent or empty queue gives 0, so a test lists just the draws it cares about and
        // sirayla({}) is a constant zero.
        if (kalan->empty())
            return 0;
        const int n = kalan->front();
        kalan->pop_front();
        // The bound must be above zero. With a bound of 3 a queued 5 comes out as 2.
        return n % bound;
    };
}

// Compares options without regard to order. A set also swallows duplicates, so callers check size
// and count separately.
QSet<QString> kume(const QStringList &l)
{
    return QSet<QString>(l.begin(), l.end());
}

} // namespace

TEST(HalKurallari, EveryCaseGenderAndLayerGetsItsArticleAndItsNounAfterTheBlank)
{
    // A weak noun: "Studenten" collects five cells, and the nominative singular alone stays
    // "Student".
    const QString student = paradigma(u"Student"_s, u"Studenten"_s, u"Studenten"_s, u"Studenten"_s, u"Studenten"_s,
                                       u"Studenten"_s);
    const QString kind = paradigma(u"Kind"_s, u"Kindes"_s, u"Kind"_s, u"Kind"_s, u"Kinder"_s, u"Kindern"_s);
    // Herz tells the cases apart where other nouns do not: genitive Herzens, dative Herzen, but
    // accusative Herz. Its "Herzen" is dative singular, plural and dative plural at once, so a
    // lookup has to match number and case together.
    const QString herz = paradigma(u"Herz"_s, u"Herzens"_s, u"Herzen"_s, u"Herz"_s, u"Herzen"_s, u"Herzen"_s);
    const struct
    {
        // Each row pairs a question with the article for the blank (dogru) and the noun printed
        // after it (hedef). A noun without a paradigm keeps its plain singular, which is why the
        // genitive of Hund expects "Hund" and not an invented ending.
        HalNomen n;
        HalTuru hal;
        HalKatman katman;
        QString dogru;
        QString hedef;
    } durumlar[] = {
        // Accusative: only the masculine changes; weak nouns take their -en.
        {nomen(u"Der"_s, u"Hund"_s, u"Hunde"_s), HalTuru::akkusativ, HalKatman::belirli, u"den"_s, u"Hund"_s},
        {nomen(u"Der"_s, u"Hund"_s, u"Hunde"_s), HalTuru::akkusativ, HalKatman::belirsiz, u"einen"_s, u"Hund"_s},
        {nomen(u"Die"_s, u"Frau"_s, u"Frauen"_s), HalTuru::akkusativ, HalKatman::belirli, u"die"_s, u"Frau"_s},
        {nomen(u"Die"_s, u"Frau"_s, u"Frauen"_s), HalTuru::akkusativ, HalKatman::belirsiz, u"eine"_s, u"Frau"_s},
        {nomen(u"Das"_s, u"Kind"_s, u"Kinder"_s, kind), HalTuru::akkusativ, HalKatman::belirli, u"das"_s, u"Kind"_s},
        {nomen(u"Das"_s, u"Kind"_s, u"Kinder"_s, kind), HalTuru::akkusativ, HalKatman::belirsiz, u"ein"_s, u"Kind"_s},
        {nomen(u"Das"_s, u"Kind"_s, u"Kinder"_s, kind), HalTuru::akkusativ, HalKatman::cogul, u"die"_s, u"Kinder"_s},
        {nomen(u"Der"_s, u"Student"_s, u"Studenten"_s, student), HalTuru::akkusativ, HalKatman::belirli, u"den"_s,
         u"Studenten"_s},
        // Dative: dem / der / dem, einem / einer, plural den with the dative plural.
        {nomen(u"Der"_s, u"Hund"_s, u"Hunde"_s), HalTuru::dativ, HalKatman::belirli, u"dem"_s, u"Hund"_s},
        {nomen(u"Die"_s, u"Frau"_s, u"Frauen"_s), HalTuru::dativ, HalKatman::belirli, u"der"_s, u"Frau"_s},
        {nomen(u"Die"_s, u"Frau"_s, u"Frauen"_s), HalTuru::dativ, HalKatman::belirsiz, u"einer"_s, u"Frau"_s},
        {nomen(u"Das"_s, u"Kind"_s, u"Kinder"_s, kind), HalTuru::dativ, HalKatman::belirli, u"dem"_s, u"Kind"_s},
        {nomen(u"Das"_s, u"Kind"_s, u"Kinder"_s, kind), HalTuru::dativ, HalKatman::belirsiz, u"einem"_s, u"Kind"_s},
        {nomen(u"Das"_s, u"Kind"_s, u"Kinder"_s, kind), HalTuru::dativ, HalKatman::cogul, u"den"_s, u"Kindern"_s},
        {nomen(u"Das"_s, u"Herz"_s, u"Herzen"_s, herz), HalTuru::dativ, HalKatman::belirli, u"dem"_s, u"Herzen"_s},
        // Without a paradigm the dative plural falls back to the plural.
        {nomen(u"Das"_s, u"Kind"_s, u"Kinder"_s), HalTuru::dativ, HalKatman::cogul, u"den"_s, u"Kinder"_s},
        // Genitive: des / der / des, eines / einer, plural der with the plural as it is.
        {nomen(u"Der"_s, u"Hund"_s, u"Hunde"_s), HalTuru::genitiv, HalKatman::belirsiz, u"eines"_s, u"Hund"_s},
        {nomen(u"Die"_s, u"Frau"_s, u"Frauen"_s), HalTuru::genitiv, HalKatman::belirli, u"der"_s, u"Frau"_s},
        {nomen(u"Die"_s, u"Frau"_s, u"Frauen"_s), HalTuru::genitiv, HalKatman::cogul, u"der"_s, u"Frauen"_s},
        {nomen(u"Das"_s, u"Kind"_s, u"Kinder"_s, kind), HalTuru::genitiv, HalKatman::belirli, u"des"_s, u"Kindes"_s},
        {nomen(u"Das"_s, u"Kind"_s, u"Kinder"_s, kind), HalTuru::genitiv, HalKatman::cogul, u"der"_s, u"Kinder"_s},
        {nomen(u"Das"_s, u"Herz"_s, u"Herzen"_s, herz), HalTuru::genitiv, HalKatman::belirsiz, u"eines"_s,
         u"Herzens"_s},
        // An article in any spelling is the same article.
        {nomen(u"der"_s, u"Hund"_s, u"Hunde"_s), HalTuru::akkusativ, HalKatman::belirli, u"den"_s, u"Hund"_s},
        {nomen(u" DER "_s, u"Hund"_s, u"Hunde"_s), HalTuru::akkusativ, HalKatman::belirsiz, u"einen"_s, u"Hund"_s},
        {nomen(u"die"_s, u"Frau"_s, u"Frauen"_s), HalTuru::dativ, HalKatman::belirli, u"der"_s, u"Frau"_s},
        {nomen(u"dIE"_s, u"Frau"_s, u"Frauen"_s), HalTuru::genitiv, HalKatman::belirsiz, u"einer"_s, u"Frau"_s},
        {nomen(u"das"_s, u"Kind"_s, u"Kinder"_s), HalTuru::akkusativ, HalKatman::belirli, u"das"_s, u"Kind"_s},
        // An unusable paradigm gives the word itself.
        {nomen(u"Der"_s, u"Hund"_s, u"Hunde"_s, u"{kaputt"_s), HalTuru::akkusativ, HalKatman::belirli, u"den"_s,
         u"Hund"_s},
    };
    for (const auto &d : durumlar) {
        const HalSoru s = soru(d.hal, d.n, d.katman);
        // Names the row in a failure message, since all rows run through the same expectations.
        const std::string ad = (d.n.artikel + u' ' + d.n.kelime + u' ' + halKatmanAdi(d.katman) + u' '
                                + HalTanimi::of(d.hal).modul)
                                   .toStdString();
        // Article and noun are checked apart because they come from different data: Kind without a
        // paradigm still gets "den" in the dative plural, while its noun stays "Kinder".
        EXPECT_EQ(s.dogruCevap(), d.dogru) << ad;
        EXPECT_EQ(s.hedefYuzey(), d.hedef) << ad;
        // The right answer is always among the options.
        EXPECT_TRUE(HalProvider::secenekleriKur(d.hal, d.katman, s.dogruCevap(), sirayla({})).contains(d.dogru)) << ad;
    }
}

TEST(HalKurallari, ThePromptStaysNominativeAndMarksAPluralThatLooksSingular)
{
    // Singular and plural are spelled alike here, so the article alone would have to show the
    // number; that is the case in which the prompt adds "(pl)".
    const HalNomen lehrer = nomen(u"Der"_s, u"Lehrer"_s, u"Lehrer"_s);
    const HalNomen frau = nomen(u"die"_s, u"Frau"_s, u"Frauen"_s);
    const struct
    {
        HalNomen n;
        HalKatman katman;
        // The shown and the spoken text differ in one row: the "(pl)" mark is for the eye and is
        // left out of speech. An empty plural leaves "die " with its trailing space and gets no
        // mark.
        QString nom;
        QString tts;
    } durumlar[] = {
        {lehrer, HalKatman::belirli, u"der Lehrer"_s, u"der Lehrer"_s},
        {lehrer, HalKatman::belirsiz, u"ein Lehrer"_s, u"ein Lehrer"_s},
        {lehrer, HalKatman::cogul, u"die Lehrer (pl)"_s, u"die Lehrer"_s},
        {frau, HalKatman::belirli, u"die Frau"_s, u"die Frau"_s},
        {frau, HalKatman::belirsiz, u"eine Frau"_s, u"eine Frau"_s},
        {frau, HalKatman::cogul, u"die Frauen"_s, u"die Frauen"_s},
        {nomen(u"Das"_s, u"Obst"_s, QString()), HalKatman::cogul, u"die "_s, u"die "_s},
        // A noun the pool wrote in lower case still reads as German writes it.
        {nomen(u"Das"_s, u"kind"_s, u"kinder"_s), HalKatman::belirsiz, u"ein Kind"_s, u"ein Kind"_s},
        {nomen(u"Das"_s, u"kind"_s, u"kinder"_s), HalKatman::cogul, u"die Kinder"_s, u"die Kinder"_s},
    };
    // The same nine rows must hold for each case, 27 checks in all: the prompt may depend on noun
    // and layer, but not on the case being drilled.
    for (HalTuru hal : {HalTuru::akkusativ, HalTuru::dativ, HalTuru::genitiv}) {
        for (const auto &d : durumlar) {
            const HalSoru s = soru(hal, d.n, d.katman);
            EXPECT_EQ(s.nomTaraf(), d.nom);
            EXPECT_EQ(s.ttsMetni(), d.tts);
        }
    }
}

TEST(HalKurallari, TheOptionsAreTheCasesBaseFormsWithTheRightOneOnce)
{
    const struct
    {
        HalTuru hal;
        HalKatman katman;
        QString dogru;
        // The whole option set, compared without order. The plural layer offers the same articles
        // as the definite one, and the indefinite dative and both genitive sets have just two
        // entries because masculine and neuter share a form.
        QStringList hepsi;
    } durumlar[] = {
        {HalTuru::akkusativ, HalKatman::belirli, u"den"_s, {u"den"_s, u"die"_s, u"das"_s}},
        {HalTuru::akkusativ, HalKatman::belirsiz, u"einen"_s, {u"einen"_s, u"eine"_s, u"ein"_s}},
        {HalTuru::akkusativ, HalKatman::cogul, u"die"_s, {u"den"_s, u"die"_s, u"das"_s}},
        {HalTuru::dativ, HalKatman::belirli, u"der"_s, {u"dem"_s, u"der"_s, u"den"_s}},
        {HalTuru::dativ, HalKatman::belirsiz, u"einem"_s, {u"einem"_s, u"einer"_s}},
        {HalTuru::dativ, HalKatman::cogul, u"den"_s, {u"dem"_s, u"der"_s, u"den"_s}},
        {HalTuru::genitiv, HalKatman::belirli, u"der"_s, {u"des"_s, u"der"_s}},
        {HalTuru::genitiv, HalKatman::belirsiz, u"eines"_s, {u"eines"_s, u"einer"_s}},
        {HalTuru::genitiv, HalKatman::cogul, u"der"_s, {u"des"_s, u"der"_s}},
    };
    for (const auto &d : durumlar) {
        // Gathers the positions at which the right option lands over the twelve runs.
        QSet<int> yerler;
        for (int tohum = 0; tohum < 12; ++tohum) {
            // Three queued numbers per run vary the shuffle without real randomness: tohum 5
            // queues 5, 36 and 17. Further draws would give 0.
            const QStringList secenekler =
                HalProvider::secenekleriKur(d.hal, d.katman, d.dogru, sirayla({tohum, tohum * 7 + 1, tohum * 3 + 2}));
            // The size has to be checked beside the set, which would hide an option listed twice.
            EXPECT_EQ(secenekler.size(), d.hepsi.size());
            EXPECT_EQ(kume(secenekler), kume(d.hepsi));
            EXPECT_EQ(secenekler.count(d.dogru), 1);
            yerler.insert(int(secenekler.indexOf(d.dogru)));
        }
        // Asks for at least two different positions and no particular one, so the way of shuffling
        // may change as long as the place does not give the answer away.
        EXPECT_GT(yerler.size(), 1) << "the right option always at the same place";
    }
}

TEST(HalKurallari, NounKeysKeepTwoGendersApartAndJoinTwoSpellings)
{
    // The key is article and word in lower case with a space between. Der See (lake) and die See
    // (sea) share a spelling, so without the article their statistics would run together.
    EXPECT_EQ(nomen(u"Der"_s, u"See"_s, u"Seen"_s).anahtar(), u"der see"_s);
    EXPECT_EQ(nomen(u"Die"_s, u"See"_s, u"Seen"_s).anahtar(), u"die see"_s);
    EXPECT_EQ(nomen(u"der"_s, u"SEE"_s, u"Seen"_s).anahtar(), u"der see"_s);
    HalSoru s = soru(HalTuru::dativ, nomen(u"Die"_s, u"See"_s, u"Seen"_s), HalKatman::belirsiz);
    // The question's identity is the layer, a colon and the noun key. The case is not part of it,
    // so identities can be compared within one drill but not between drills.
    EXPECT_EQ(s.kimlik(), u"belirsiz:die see"_s);
    // The accusative's module name is the short "akkus", unlike the other two, which are spelled
    // out; code that builds it from the case's full name would miss it.
    EXPECT_EQ(HalTanimi::of(HalTuru::akkusativ).modul, u"akkus"_s);
    EXPECT_EQ(HalTanimi::of(HalTuru::dativ).modul, u"dativ"_s);
    EXPECT_EQ(HalTanimi::of(HalTuru::genitiv).modul, u"genitiv"_s);
}

TEST(HalKurallari, AMalformedPoolRowIsSkippedAndTheRestKept)
{
    // Four rows, two of them usable: the first has stray spaces to trim, the last has a fractional
    // id and neither article nor plural.
    const QJsonArray satirlar{
        QJsonObject{{u"id"_s, 1}, {u"kelime"_s, u"Hund"_s}, {u"artikel"_s, u"Der"_s}, {u"plural"_s, u"Hunde "_s},
                    {u"anlam"_s, u" köpek "_s}},
        QJsonObject{{u"id"_s, u"iki"_s}, {u"kelime"_s, u"Frau"_s}}, // an id that is not a number
        QJsonValue(u"kein Nomen"_s),                                  // not a map
        QJsonObject{{u"id"_s, 3.7}, {u"kelime"_s, u"Kind"_s}},       // no article: masculine forms
    };
    const QList<HalNomen> havuz = HalHavuzRepo::satirlardan(satirlar, u"[MiniGramer7] "_s);
    // Stops the test here on a wrong size, because the at() calls below need both rows.
    ASSERT_EQ(havuz.size(), 2);
    EXPECT_EQ(havuz.at(0).plural, u"Hunde"_s);
    EXPECT_EQ(havuz.at(0).anlam, u"köpek"_s);
    // The id 3.7 is cut to 3, not rounded to 4.
    EXPECT_EQ(havuz.at(1).id, 3);
    EXPECT_EQ(havuz.at(1).akkBelirli(), u"den"_s);
    EXPECT_EQ(havuz.at(1).akkBelirsiz(), u"einen"_s);
    // A result that is not a list is an empty pool.
    EXPECT_TRUE(HalHavuzRepo::satirlardan(QJsonObject{{u"id"_s, 1}}, u"x"_s).isEmpty());
    EXPECT_TRUE(HalHavuzRepo::satirlardan(QJsonValue(3), u"x"_s).isEmpty());
}

TEST(HalKurallari, ANewLayerComesFirstAndAWeakOneInterruptsAboveFiftyNine)
{
    // A default-built stat stands for a layer not asked yet. In the others the second and third
    // numbers add up to the first: 1 + 2 = 3, 9 + 1 = 10, 4 + 0 = 4.
    const MiniGramerCekimStat yeni;
    const MiniGramerCekimStat zayif{3, 1, 2, 0};
    const MiniGramerCekimStat iyi{10, 9, 1, 0};
    const MiniGramerCekimStat tam{4, 4, 0, 0};
    // Takes the stats in the order definite, indefinite, plural. The inner function copies them,
    // since it outlives the parameters it reads.
    auto statlar = [&](MiniGramerCekimStat b, MiniGramerCekimStat bs, MiniGramerCekimStat c) {
        return [=](HalKatman k) { return k == HalKatman::belirli ? b : k == HalKatman::belirsiz ? bs : c; };
    };
    // New and weak layers: a draw of 59 keeps to the new one, 60 takes the weak one.
    EXPECT_EQ(HalProvider::katmanSec(statlar(zayif, yeni, tam), std::nullopt, sirayla({59, 0})), HalKatman::belirsiz);
    // Here the definite layer is weak and the indefinite one new. Each group has a single member,
    // so the 0 queued after the deciding draw cannot change the result.
    EXPECT_EQ(HalProvider::katmanSec(statlar(zayif, yeni, tam), std::nullopt, sirayla({60, 0})), HalKatman::belirli);
    // No new layer: the weak before the good before the mastered, without a draw.
    EXPECT_EQ(HalProvider::katmanSec(statlar(tam, iyi, zayif), std::nullopt, sirayla({0})), HalKatman::cogul);
    EXPECT_EQ(HalProvider::katmanSec(statlar(tam, iyi, tam), std::nullopt, sirayla({0})), HalKatman::belirsiz);
    // The layer just asked of the same noun is left out.
    EXPECT_EQ(HalProvider::katmanSec(statlar(yeni, tam, tam), HalKatman::belirli, sirayla({0})), HalKatman::belirsiz);
    // With three new layers, draws 0 to 5 reach each remainder for a bound of 2 or 3, so a plural
    // that was still among the candidates would turn up.
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(HalProvider::katmanSec(statlar(yeni, yeni, yeni), HalKatman::cogul, sirayla({i})), HalKatman::cogul);
}

TEST(HalKurallari, AWordListedTwiceGetsAnotherLayerNotTheAnsweredQuestionAgain)
{
    for (HalTuru hal : {HalTuru::akkusativ, HalTuru::dativ, HalTuru::genitiv}) {
        HalProvider drill(hal);
        // No user is signed in. User and seed are set before the pool is handed over, because
        // taking the pool already builds the first question.
        drill.setKullaniciFn([] { return std::nullopt; });
        drill.setSeed(11);
        // Two ids and two spellings of the article, but one key, "der hund". Avoiding the last
        // noun therefore leaves nothing to ask, and the drill has to vary the layer instead.
        drill._havuzuKullan({nomen(u"Der"_s, u"Hund"_s, u"Hunde"_s, {}, 1), nomen(u"der"_s, u"Hund"_s, u"Hunde"_s, {}, 2)});
        for (int i = 0; i < 8; ++i) {
            ASSERT_TRUE(drill.soruVar());
            // Kept before answering, as sonrakiSoru replaces the question it is read from.
            const QString onceki = drill.soru()->kimlik();
            drill.cevapVer(drill.soru()->dogruIndex);
            drill.sonrakiSoru();
            ASSERT_TRUE(drill.soruVar()) << "no question after a repeated word";
            EXPECT_FALSE(drill.soruKurulamadi());
            // With one noun a different identity means a different layer: after "belirli:der hund"
            // comes the indefinite or the plural.
            EXPECT_NE(drill.soru()->kimlik(), onceki);
            EXPECT_FALSE(drill.cevaplandi());
        }
        // Both rows are one noun: eight answers in its three cells.
        EXPECT_EQ(drill.nomenSoruToplami(u"der hund"_s), 8);
        // This count goes by rows: both ids are counted although they share one noun's cells.
        EXPECT_EQ(drill.ddSayilanNomen(), 2);
    }
}

TEST(HalKurallari, AnswersCountInTheLayersCellAndTheHistory)
{
    HalProvider drill(HalTuru::genitiv);
    drill.setKullaniciFn([] { return std::nullopt; });
    drill.setSeed(5);
    drill._havuzuKullan({nomen(u"Die"_s, u"Frau"_s, u"Frauen"_s, {}, 1)});
    // A copy, so the checks below still refer to the question that was answered.
    const HalSoru ilk = *drill.soru();
    // The size is one past the last index, the smallest value that is too large.
    drill.cevapVer(int(ilk.secenekler.size())); // out of range: nothing
    EXPECT_FALSE(drill.cevaplandi());
    // Steps to the next option and wraps round: with two options and the right one at 1, (1 + 1) %
    // 2 gives 0.
    drill.cevapVer((ilk.dogruIndex + 1) % int(ilk.secenekler.size()));
    EXPECT_FALSE(drill.sonDogru());
    // The first answer stands. A right answer sent afterwards neither raises the count nor repairs
    // the wrong one.
    drill.cevapVer(ilk.dogruIndex); // answered already: nothing
    EXPECT_EQ(drill.soruSayisi(), 1);
    EXPECT_EQ(drill.nomenStat(u"die frau"_s, ilk.katman).soruYanlis, 1);
    ASSERT_EQ(drill.ddCevapGecmisi().size(), 1);
    EXPECT_EQ(drill.ddCevapGecmisi().first().prompt, ilk.nomTaraf() + u" → ___"_s);
    // "der" fits the definite and the plural layer; the indefinite would need "einer". The line
    // thus leans on seed 5 and on the order of the drill's draws, and a change to either can break
    // it.
    EXPECT_EQ(drill.ddCevapGecmisi().first().correctAnswer, u"der"_s);
    // None right out of one answer is 0 percent, a real value and different from an empty
    // optional.
    EXPECT_EQ(drill.ddKumeDogrulukYuzde(), std::optional<int>(0));
    // The genitive's options are a pair, whichever layer.
    EXPECT_EQ(ilk.secenekler.size(), 2);
    // One wrong answer is not enough for the noun to be counted.
    EXPECT_EQ(drill.ddSayilanNomen(), 0);
    // Closing ends the session and also drops the pool and the counts per noun, so the answer
    // recorded above is gone and the total reads 0.
    drill.hariciOturumuKapat();
    EXPECT_FALSE(drill.oturumAktif());
    EXPECT_TRUE(drill.ddHavuz().isEmpty());
    EXPECT_EQ(drill.nomenSoruToplami(u"die frau"_s), 0);
}
