// The drills "plural" and "verb conjugation" without a backend: the pool rows and what each
// record takes from its paradigm, the plural normaliser and similarity, the pool parameters, and
// both drills' sessions over pools given by the test (filters, make-up points, history, options,
// persons, figures, overtaken starts).

#include "support/test_support.h"

#include "features/mini_gramer_3/data/cogul_havuz_repo.h"
#include "features/mini_gramer_3/domain/cogul_kelime.h"
#include "features/mini_gramer_3/domain/providers/cogul_provider.h"
#include "features/mini_gramer_4/data/fiil_havuz_repo.h"
#include "features/mini_gramer_4/domain/fiil_cekim.h"
#include "features/mini_gramer_4/domain/providers/fiil_cekim_provider.h"

#include <QCoro/QCoroTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

// Parses one row written as JSON text. Text that does not parse gives an empty object rather than
// an error, so a typo in a literal shows up as a row whose fields are all absent.
QJsonObject nesne(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Builds a noun directly instead of through fromRpcRow, so the plural is exactly the one given and
// no paradigm can override it. The tests below take the answer to expect from this field.
CogulKelime isim(int id, const QString &artikel, const QString &kelime, const QString &plural, bool duzensiz = false)
{
    CogulKelime k;
    k.id = id;
    k.artikel = artikel;
    k.kelime = kelime;
    k.plural = plural;
    k.duzen = duzensiz ? cogul_duzen::unregelmaessig : cogul_duzen::regelmaessig;
    return k;
}

/** A drill with \a havuz as its pool and no session user (cells stay in memory). */
void havuzVer(CogulProvider &p, QList<CogulKelime> havuz)
{
    p.setKullaniciFn([] { return std::optional<QString>(); });
    // The pool function ignores language, level and limit: whatever a session asks for, it gets
    // this list. The coroutine reads havuz through the lambda object, so that object has to exist
    // while the coroutine runs.
    p.setHavuzFn([havuz](QString, QString, int) -> QCoro::Task<QList<CogulKelime>> { co_return havuz; });
}

/** A verb paradigm in the pool's format: the six present and the six past forms. */
QString paradigma(const QStringList &prasent, const QStringList &prateritum)
{
    // Maps each surface form to the list of places it fills, the same shape as the "f" object in
    // the plural rows below.
    QJsonObject f;
    auto ekle = [&f](const QStringList &formlar, int t) {
        // The index carries person and number: i = 4 (ihr) gives p = 4 % 3 + 1 = 2 and n = 4 / 3 =
        // 1, the second person plural. The lists must therefore run ich, du, er/sie/es, wir, ihr,
        // sie/Sie.
        for (int i = 0; i < formlar.size(); ++i) {
            // An empty string leaves the person out of the paradigm altogether; this is how the
            // tests below make a verb that lacks ihr and sie.
            if (formlar.at(i).isEmpty())
                continue;
            // One form can serve several persons, so the existing list is extended rather than
            // replaced. For machen, "macht" comes at i = 2 and again at i = 4 and ends with two
            // entries; a plain insert would lose er/sie/es.
            QJsonArray maps = f.value(formlar.at(i)).toArray();
            maps.append(QJsonObject{{u"M"_s, 0}, {u"t"_s, t}, {u"p"_s, i % 3 + 1}, {u"n"_s, i / 3}});
            f.insert(formlar.at(i), maps);
        }
    };
    // Both tenses go into the same object and only "t" tells them apart, 0 for the present and 1
    // for the past. A form shared by both tenses would hold entries of both.
    ekle(prasent, 0);
    ekle(prateritum, 1);
    // The paradigm is returned as text because a row carries it in "halkat" as a JSON string
    // inside the JSON, not as a nested object.
    return QString::fromUtf8(QJsonDocument(QJsonObject{{u"f"_s, f}}).toJson(QJsonDocument::Compact));
}

QJsonObject fiilSatiri(const QString &kelime, const QString &ayrim, const QStringList &prasent,
                       const QStringList &prateritum)
{
    // The blanks around the meaning are deliberate: the row reader has to trim them, which the
    // check of anlam in the paradigm test relies on.
    return {{u"kelime"_s, kelime}, {u"anlam"_s, u" x "_s}, {u"ayrim"_s, ayrim}, {u"halkat"_s, paradigma(prasent, prateritum)}};
}

// The tests pick verbs from this list by position (0 machen, 1 anrufen, 4 reisen), so new verbs
// belong at the end. Except for reisen in the present, each verb has at least four different forms
// in each tense, as many as a question has options; fahren has five in the present (fahre, fährst,
// fährt, fahren, fahrt).
QList<QJsonObject> ornekFiiller()
{
    return {fiilSatiri(u"machen"_s, u"untrennbar"_s,
                       {u"mache"_s, u"machst"_s, u"macht"_s, u"machen"_s, u"macht"_s, u"machen"_s},
                       {u"machte"_s, u"machtest"_s, u"machte"_s, u"machten"_s, u"machtet"_s, u"machten"_s}),
            fiilSatiri(u"anrufen"_s, u"trennbar"_s,
                       {u"rufe an"_s, u"rufst an"_s, u"ruft an"_s, u"rufen an"_s, u"ruft an"_s, u"rufen an"_s},
                       {u"rief an"_s, u"riefst an"_s, u"rief an"_s, u"riefen an"_s, u"rieft an"_s, u"riefen an"_s}),
            fiilSatiri(u"verstehen"_s, u"untrennbar"_s,
                       {u"verstehe"_s, u"verstehst"_s, u"versteht"_s, u"verstehen"_s, u"versteht"_s, u"verstehen"_s},
                       {u"verstand"_s, u"verstandest"_s, u"verstand"_s, u"verstanden"_s, u"verstandet"_s,
                        u"verstanden"_s}),
            fiilSatiri(u"fahren"_s, u"untrennbar"_s,
                       {u"fahre"_s, u"fährst"_s, u"fährt"_s, u"fahren"_s, u"fahrt"_s, u"fahren"_s},
                       {u"fuhr"_s, u"fuhrst"_s, u"fuhr"_s, u"fuhren"_s, u"fuhrt"_s, u"fuhren"_s}),
            // Three different present forms only (reise, reist, reisen): not askable in the present.
            fiilSatiri(u"reisen"_s, u"untrennbar"_s,
                       {u"reise"_s, u"reist"_s, u"reist"_s, u"reisen"_s, u"reist"_s, u"reisen"_s},
                       {u"reiste"_s, u"reistest"_s, u"reiste"_s, u"reisten"_s, u"reistet"_s, u"reisten"_s})};
}

void fiilHavuzuVer(FiilCekimProvider &p, QList<QJsonObject> satirlar)
{
    p.setKullaniciFn([] { return std::optional<QString>(); });
    // Only the tense is used. The verb class is ignored too, so a session gets all the rows given
    // here whichever class it asks for.
    p.setHavuzFn([satirlar](QString, QString, int, QString zaman) -> QCoro::Task<QList<FiilCekim>> {
        // The rows are read anew at each call because the six forms of a FiilCekim depend on the
        // tense: the same row gives "mache" for the present and "machte" for the past.
        QList<FiilCekim> liste;
        for (const QJsonObject &s : satirlar)
            liste.append(FiilCekim::fromRpcRow(s, zaman));
        co_return liste;
    });
}

} // namespace

// Plural: rows, normaliser, similarity ------------------------------------------------------------

TEST(CogulKelime, ThePluralComesFromTheParadigmThenThePluralFormsThenTheColumn)
{
    // Each row isolates one source of the plural. In the first the column holds a different word
    // on purpose, and "Hunden" is a plural in another case, so only a reader that checks case and
    // number arrives at "Hunde". The last row has a paradigm that is not JSON and must fall
    // through to the column.
    const struct
    {
        const char *satir;
        QString plural;
    } durumlar[] = {
        // A nominative plural wins over the column.
        {R"({"id": 5, "artikel": "der", "kelime": "Hund", "plural": "Hündinnen",
             "halkat": "{\"f\":{\"Hund\":[{\"c\":0,\"n\":0}],\"Hunden\":[{\"c\":2,\"n\":1}],\"Hunde\":[{\"c\":0,\"n\":1}]}}"})",
         u"Hunde"_s},
        // Plural forms without a case: the first of them.
        {R"({"kelime": "Kind", "halkat": "{\"f\":{\"Kind\":[{\"n\":0}],\"Kinder\":[{\"n\":1}]}}"})", u"Kinder"_s},
        // No paradigm: the trimmed column; neither: empty.
        {R"({"kelime": "Tisch", "halkat": "", "plural": "  Tische "})", u"Tische"_s},
        {R"({"kelime": "Milch"})", QString()},
        {R"({"kelime": "Tisch", "halkat": "kaputt", "plural": "Tische"})", u"Tische"_s},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(CogulKelime::fromRpcRow(nesne(d.satir)).plural, d.plural) << d.satir;

    const CogulKelime hund = CogulKelime::fromRpcRow(nesne(R"({"id": 5.7, "artikel": "der", "kelime": "Hund",
        "plural": "Hunde", "duzen": "unregelmäßig", "anlam": "  köpek "})"));
    // A fractional id is cut, not rounded: 5.7 becomes 5.
    EXPECT_EQ(hund.id, 5);
    // The key is the noun in lower case without its article. Word lists, statistics and the choice
    // of the next question all go by it.
    EXPECT_EQ(hund.anahtar(), u"hund"_s);
    EXPECT_EQ(hund.gosterim(), u"der Hund"_s);
    EXPECT_EQ(hund.anlam, u"köpek"_s);
    EXPECT_TRUE(hund.duzensizMi());
    // Any other spelling of the class is the regular one; a row without id has 0.
    const CogulKelime baska = CogulKelime::fromRpcRow(nesne(R"({"kelime": "Baum", "duzen": "Unregelmäßig"})"));
    EXPECT_EQ(baska.duzen, cogul_duzen::regelmaessig);
    EXPECT_EQ(baska.id, 0);
    // An id that is not a number makes the row unreadable, and with it the pool.
    EXPECT_THROW(CogulKelime::fromRpcRow(nesne(R"({"id": "x", "kelime": "Baum"})")), std::runtime_error);
    // A reply that is not an array counts as no rows and gives an empty pool, while an array
    // holding something other than an object throws. The two must stay apart: the first is an
    // empty result, the second unreadable data.
    EXPECT_TRUE(CogulHavuzRepo::satirlardan(QJsonValue(QJsonObject{{u"kelime"_s, u"Baum"_s}})).isEmpty());
    EXPECT_TRUE(CogulHavuzRepo::satirlardan(QJsonValue(3)).isEmpty());
    EXPECT_THROW(CogulHavuzRepo::satirlardan(QJsonValue(QJsonArray{1})), std::runtime_error);
}

TEST(CogulNormalize, TypedPluralsCompareWithoutArticleCaseOrSpelledUmlauts)
{
    // The rows with false mark what the normaliser must keep apart: a missing ending (Hund, Hunde)
    // and a missing umlaut (Baume, Bäume) are wrong answers, while ae for ä is only another
    // spelling.
    const struct
    {
        QString yazilan;
        QString beklenen;
        bool esit;
    } durumlar[] = {
        {u"die Hunde"_s, u"Hunde"_s, true},   {u"HUNDE"_s, u"Hunde"_s, true},
        {u"  hunde  "_s, u"Hunde"_s, true},   {u"Baeume"_s, u"Bäume"_s, true},
        {u"Klassen"_s, u"Klassen"_s, true},   {u"Strasse"_s, u"Straße"_s, true},
        {u"Muetter"_s, u"Mütter"_s, true},    {u"Hund"_s, u"Hunde"_s, false},
        {u"Baume"_s, u"Bäume"_s, false},      {u"einen Hund"_s, u"Hund"_s, true},
        // Only one article goes, and only one followed by a space.
        {u"die die Hunde"_s, u"Hunde"_s, false}, {u"dieHunde"_s, u"Hunde"_s, false},
    };
    // Both sides go through the normaliser, as only the results have to meet: "Strasse" and
    // "Straße" may end in either spelling as long as it is the same one.
    for (const auto &d : durumlar)
        EXPECT_EQ(CogulProvider::_normalize(d.yazilan) == CogulProvider::_normalize(d.beklenen), d.esit)
            << d.yazilan.toStdString() << " / " << d.beklenen.toStdString();
    // Fixes the direction of the umlaut rule: "ae" turns into "ä" and not the other way round.
    // Case, article and the trailing blank go in the same pass.
    EXPECT_EQ(CogulProvider::_normalize(u"Die Baeume "_s), u"bäume"_s);
}

TEST(CogulBenzerlik, TheSimilarityIsJaroWinklerInWholePercent)
{
    // Worked through for hund and hunde: four matching letters give a Jaro value of (4/4 + 4/5 +
    // 1) / 3 = 0.933; the common prefix of four adds 4 * 0.1 * (1 - 0.933) = 0.027, together 0.96.
    // For martha and marhta one transposition gives 0.944, and the prefix of three lifts it to
    // 0.961, so 96. An empty answer has to give 0 instead of dividing by its length.
    const struct
    {
        QString a;
        QString b;
        int yuzde;
    } durumlar[] = {
        {u"hunde"_s, u"hunde"_s, 100}, {u"hund"_s, u"hunde"_s, 96}, {u"abc"_s, u"xyz"_s, 0},
        {u""_s, u"hunde"_s, 0},        {u"martha"_s, u"marhta"_s, 96},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(CogulProvider::_benzerlikYuzde(d.a, d.b), d.yuzde) << d.a.toStdString() << " " << d.b.toStdString();
}

// Plural: sessions -------------------------------------------------------------------------------

TEST(CogulProvider, AnswersAreJudgedOnceWithMakeUpPointsAndAHistoryOfFifty)
{
    CogulProvider p;
    // With a fixed seed the draws are the same in every run, so a failure can be repeated.
    p.setSeed(7);
    // Two nouns are enough to force the order: as the noun answered last is avoided, just one is
    // left for the next question. The exact expectations about which noun comes next depend on
    // this.
    havuzVer(p, {isim(1, u"der"_s, u"Hund"_s, u"Hunde"_s), isim(2, u"der"_s, u"Baum"_s, u"Bäume"_s)});
    await(p.oturumuBaslat());
    ASSERT_TRUE(p.soruVar());

    auto cevapla = [&p](bool dogru) {
        const QString kelime = p.soru()->kelime.plural;
        // The right answer is typed with article and in capitals ("die HUNDE"), so each right
        // answer also passes through the normaliser and must still reach a similarity of 100.
        p.cevapVer(dogru ? u"die "_s + kelime.toUpper() : u"falsch"_s);
    };
    // A first right answer on an unseen noun earns nothing; after a wrong one (50 %) a right one earns one.
    const QString ilk = p.soru()->kelime.anahtar();
    cevapla(true);
    EXPECT_TRUE(p.sonDogru());
    EXPECT_EQ(p.sonBonus(), 0);
    EXPECT_EQ(p.sonBenzerlik(), 100);
    p.cevapVer(u"nochmal"_s); // a second answer to the same question is ignored
    EXPECT_EQ(p.soruSayisi(), 1);
    EXPECT_EQ(p.kelimeStat(ilk).soruToplam, 1);

    p.sonrakiSoru();
    const QString ikinci = p.soru()->kelime.anahtar();
    EXPECT_NE(ikinci, ilk); // the noun just answered is not asked again next
    cevapla(false);
    EXPECT_FALSE(p.sonDogru());
    EXPECT_EQ(p.sonCevap(), u"falsch"_s);
    EXPECT_LT(p.sonBenzerlik(), 100);
    p.sonrakiSoru();
    p.sonrakiSoru(); // unanswered: the noun answered last is still avoided
    ASSERT_EQ(p.soru()->kelime.anahtar(), ilk);
    cevapla(true); // the first noun at 100 %: no make-up point
    EXPECT_EQ(p.sonBonus(), 0);
    p.sonrakiSoru();
    ASSERT_EQ(p.soru()->kelime.anahtar(), ikinci);
    cevapla(true); // 0 of 1: one make-up point
    EXPECT_EQ(p.sonBonus(), 1);
    EXPECT_EQ(p.bonusSayisi(), 1);
    // The newest answer stands first in the history. The question stays in place until
    // sonrakiSoru, so the entry can be compared with the current one.
    EXPECT_EQ(p.ddCevapGecmisi().first().prompt, p.soru()->kelime.gosterim() + u" (Plural?)"_s);
    EXPECT_EQ(p.ddCevapGecmisi().first().correctAnswer, p.soru()->kelime.plural);

    // Four answers came before these sixty, which makes 64 in the counter. The history stops at
    // 50, so the two figures must not be derived from each other.
    for (int i = 0; i < 60; ++i) {
        p.sonrakiSoru();
        cevapla(i % 2 == 0);
    }
    EXPECT_EQ(p.ddCevapGecmisi().size(), 50);
    EXPECT_EQ(p.soruSayisi(), 64);
    // Renew: new counters over the same pool; end: nothing is asked any more.
    p.oturumuYenile();
    // Renewing sets the counters back and asks a new question at once, without loading the pool
    // again.
    EXPECT_EQ(p.soruSayisi(), 0);
    EXPECT_TRUE(p.soruVar());
    p.oturumuBitir();
    EXPECT_FALSE(p.soruVar());
    p.cevapVer(u"Hunde"_s);
    EXPECT_EQ(p.soruSayisi(), 0);
    EXPECT_EQ(p.havuz().size(), 2); // the pool stays until the session is closed from outside
    p.hariciOturumuKapat();
    EXPECT_TRUE(p.ddIzinliKelimeler().isEmpty());
    // A closed session has no nouns but does not report an empty pool; that flag is for a start
    // that found nothing to ask.
    EXPECT_FALSE(p.ddHavuzBos());
    // No user is signed in, so the cells live only in the provider and go when the session is
    // closed.
    EXPECT_EQ(p.kelimeStat(ilk).soruToplam, 0);
}

TEST(CogulProvider, WordListsAndClassesNarrowTheSessionAndFallBackToTheWholePool)
{
    const QList<CogulKelime> havuz{isim(1, u"der"_s, u"Hund"_s, u"Hunde"_s), isim(2, u"die"_s, u"Katze"_s, u"Katzen"_s),
                                   isim(3, u"der"_s, u"Tisch"_s, u"Tische"_s), isim(4, u"das"_s, u"Haus"_s, u"Häuser"_s, true)};
    // std::nullopt means that no filter was asked for. A filter that matches nothing is dropped
    // instead of leaving an empty session: "elefant" and the class "stark" both lead back to all
    // four nouns. With both filters set, only the class is dropped when they have no noun in
    // common.
    const struct
    {
        std::optional<QStringList> kelimeler;
        std::optional<QStringList> duzenler;
        QStringList izinli;
    } durumlar[] = {
        {QStringList{u"hund"_s, u"katze"_s}, std::nullopt, {u"hund"_s, u"katze"_s}},
        // A teacher's list in capitals still names its nouns.
        {QStringList{u"Hund"_s, u" HAUS"_s}, std::nullopt, {u"hund"_s, u"haus"_s}},
        {QStringList{u"elefant"_s}, std::nullopt, {u"hund"_s, u"katze"_s, u"tisch"_s, u"haus"_s}},
        {std::nullopt, QStringList{cogul_duzen::unregelmaessig}, {u"haus"_s}},
        // Only regular nouns listed, but only irregular ones asked: the list stays.
        {QStringList{u"hund"_s, u"katze"_s}, QStringList{cogul_duzen::unregelmaessig}, {u"hund"_s, u"katze"_s}},
        {std::nullopt, QStringList{u"stark"_s}, {u"hund"_s, u"katze"_s, u"tisch"_s, u"haus"_s}},
    };
    // A new provider for each row keeps cells and filters of one case out of the next. No seed is
    // set, as the expectation must hold for any draw.
    for (const auto &d : durumlar) {
        CogulProvider p;
        havuzVer(p, havuz);
        await(p.oturumuBaslat(d.kelimeler, d.duzenler));
        QStringList izinli;
        for (const CogulKelime &k : p.ddIzinliKelimeler())
            izinli.append(k.anahtar());
        EXPECT_EQ(izinli, d.izinli);
        // The allowed list alone would not show that the draw respects it, so forty questions are
        // checked as well. Wrong answers change the cells between draws, and the choice must stay
        // inside the list even then.
        for (int i = 0; i < 40; ++i) {
            ASSERT_TRUE(d.izinli.contains(p.soru()->kelime.anahtar()));
            p.cevapVer(u"x"_s);
            p.sonrakiSoru();
        }
    }
}

TEST(CogulProvider, UnmasteredIrregularPluralsGetAThirdOfTheQuestionsAtLeastAndTheClassFiguresFollow)
{
    // Nine regular nouns and one irregular: drawn evenly, Haus would come up in about a tenth of
    // the questions, 200 of 2000. The limit of 500 used below lies well above that and well below
    // a third (about 667), which leaves room for chance in both directions.
    QList<CogulKelime> havuz;
    for (int i = 1; i <= 9; ++i)
        havuz.append(isim(i, u"der"_s, u"Wort%1"_s.arg(i), u"Worte%1"_s.arg(i)));
    havuz.append(isim(10, u"das"_s, u"Haus"_s, u"Häuser"_s, true));
    CogulProvider p;
    p.setSeed(11);
    havuzVer(p, havuz);
    await(p.oturumuBaslat());
    int haus = 0;
    // The questions are skipped, not answered, so Haus stays unmastered and its share does not
    // shift during the count.
    for (int i = 0; i < 2000; ++i) {
        haus += p.soru()->kelime.anahtar() == u"haus"_s ? 1 : 0;
        p.sonrakiSoru();
    }
    EXPECT_GT(haus, 2000 * 25 / 100);

    // Mastering Haus (two right answers) ends the focus; the class figures count it.
    while (p.soru()->kelime.anahtar() != u"haus"_s)
        p.sonrakiSoru();
    p.cevapVer(u"Haeuser"_s);
    // One right answer is not enough to count the noun as learnt, although its accuracy is already
    // 100 %.
    EXPECT_FALSE(p.kelimeSayilirMi(u"haus"_s));
    // The loop moves on before it looks, because the current question is still the answered Haus
    // and would ignore a second answer.
    do
        p.sonrakiSoru();
    while (p.soru()->kelime.anahtar() != u"haus"_s);
    p.cevapVer(u"häuser"_s);
    EXPECT_TRUE(p.kelimeSayilirMi(u"haus"_s));
    EXPECT_EQ(p.duzenSayilanKelime(cogul_duzen::unregelmaessig), 1);
    EXPECT_EQ(p.duzenSayilanKelime(cogul_duzen::regelmaessig), 0);
    EXPECT_EQ(p.duzenDogrulukYuzde(cogul_duzen::unregelmaessig), std::optional<int>(100));
    // A class without answers has no accuracy at all, which is different from 0 %.
    EXPECT_EQ(p.duzenDogrulukYuzde(cogul_duzen::regelmaessig), std::nullopt);
    const auto ilerleme = p.ddDuzenIlerleme();
    ASSERT_EQ(ilerleme.size(), 2);
    // The class figures come in a fixed order, regular first, so the positions can be relied on;
    // index 1 is the irregular class.
    EXPECT_EQ(ilerleme.at(0).first, cogul_duzen::regelmaessig);
    EXPECT_EQ(ilerleme.at(1).second.sayilan, 1);
    haus = 0;
    for (int i = 0; i < 2000; ++i) {
        p.sonrakiSoru();
        haus += p.soru()->kelime.anahtar() == u"haus"_s ? 1 : 0;
    }
    EXPECT_LT(haus, 2000 * 25 / 100);
}

TEST(CogulProvider, ALaterStartOvertakesOneStillLoading)
{
    CogulProvider p;
    p.setKullaniciFn([] { return std::optional<QString>(); });
    p.setHavuzFn([](QString, QString duzey, int) -> QCoro::Task<QList<CogulKelime>> {
        // Only level A1 waits. The first start asks for A1 and the second for A2, so the reply to
        // the earlier start arrives after the later one has finished.
        if (duzey == u"A1"_s) {
            QTimer zaman;
            zaman.start(150);
            co_await zaman;
            co_return QList<CogulKelime>{isim(1, u"der"_s, u"Hund"_s, u"Hunde"_s)};
        }
        co_return QList<CogulKelime>{isim(2, u"der"_s, u"Baum"_s, u"Bäume"_s, true)};
    });
    // The task is kept, not awaited: a QCoro task runs at once up to its first suspension, so this
    // start is already under way when the second begins.
    auto yavas = p.oturumuBaslat(std::nullopt, std::nullopt, u"A1"_s);
    await(p.oturumuBaslat(std::nullopt, std::nullopt, u"A2"_s));
    // Waiting for the slow start is part of the check: its pool must have come in and been
    // discarded before the asserts. It also keeps the provider from going out of scope with a
    // start still pending.
    await(std::move(yavas));
    ASSERT_EQ(p.havuz().size(), 1);
    EXPECT_EQ(p.havuz().first().kelime, u"Baum"_s);
    EXPECT_EQ(p.soru()->kelime.kelime, u"Baum"_s);
}

// Verbs: rows and parameters ---------------------------------------------------------------------

TEST(FiilCekim, TheSixFormsComeFromTheParadigmInPersonOrder)
{
    const FiilCekim anrufen = FiilCekim::fromRpcRow(ornekFiiller().at(1), u"prasent"_s);
    EXPECT_EQ(anrufen.cekimler, (QStringList{u"rufe an"_s, u"rufst an"_s, u"ruft an"_s, u"rufen an"_s, u"ruft an"_s,
                                             u"rufen an"_s}));
    // Equal forms are taken once, in order of first appearance: "ruft an" (positions 2 and 4) and
    // "rufen an" (3 and 5) each leave one entry, so six forms become four.
    EXPECT_EQ(anrufen.farkliFormlar, (QStringList{u"rufe an"_s, u"rufst an"_s, u"ruft an"_s, u"rufen an"_s}));
    EXPECT_EQ(anrufen.anlam, u"x"_s);
    EXPECT_EQ(anrufen.etiketSatiri(), u"anrufen · Präsens · trennbar"_s);
    EXPECT_TRUE(anrufen.trennbarMi());
    const FiilCekim gecmis = FiilCekim::fromRpcRow(ornekFiiller().at(1), u"prateritum"_s);
    EXPECT_EQ(gecmis.cekimler.at(2), u"rief an"_s);
    EXPECT_EQ(gecmis.cekimler.at(4), u"rieft an"_s);
    EXPECT_EQ(gecmis.zamanEtiket(), u"Präteritum"_s);
    // Any code other than "prateritum" is the present.
    EXPECT_EQ(FiilCekim::fromRpcRow(ornekFiiller().at(1), u"tumu"_s).cekimler.first(), u"rufe an"_s);

    // No paradigm: six empty forms; a paradigm without ihr and sie: empty there, counted once.
    const FiilCekim bos = FiilCekim::fromRpcRow(QJsonObject{{u"kelime"_s, u"machen"_s}}, u"prasent"_s);
    EXPECT_EQ(bos.cekimler, QStringList(6, QString()));
    // The six empty forms collapse to a single empty string, so farkliFormlar can contain an empty
    // entry. Options for a question have to come from secilebilirFormlar, which drops it.
    EXPECT_EQ(bos.farkliFormlar, QStringList{QString()});
    EXPECT_TRUE(bos.secilebilirFormlar().isEmpty());
    const FiilCekim eksik = FiilCekim::fromRpcRow(
        fiilSatiri(u"x"_s, QString(), {u"a"_s, u"b"_s, u"c"_s, u"d"_s, QString(), QString()}, {}), u"prasent"_s);
    EXPECT_EQ(eksik.farkliFormlar, (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, QString()}));
    EXPECT_EQ(eksik.secilebilirFormlar(), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    // An empty tag is the inseparable class, without a label.
    EXPECT_EQ(eksik.sinif(), fiil_ayrim::untrennbar);
    EXPECT_FALSE(eksik.trennbarMi());
    EXPECT_TRUE(eksik.ayrimEtiket().isEmpty());
    // Without a class label its separator goes too, so the line ends after the tense.
    EXPECT_EQ(eksik.etiketSatiri(), u"x · Präsens"_s);
}

TEST(FiilHavuzRepo, SeparableVerbsAreAskedAtA1AndA2WhateverTheLevel)
{
    const struct
    {
        QString ayrim;
        QString duzey;
        QString gonderilen;
    } durumlar[] = {{u"trennbar"_s, u"B1"_s, u"A1,A2"_s},
                    {u"trennbar"_s, u"A1"_s, u"A1,A2"_s},
                    {u"untrennbar"_s, u"B1"_s, u"B1"_s},
                    {u"karisik"_s, u"A2"_s, u"A2"_s}};
    for (const auto &d : durumlar) {
        // The whole object is compared, so an extra or renamed parameter fails just like a wrong
        // level. The limit is passed through unchanged.
        const QJsonObject p = FiilHavuzRepo::parametreler(d.ayrim, u"tr"_s, d.duzey, 40);
        EXPECT_EQ(p, (QJsonObject{{u"p_duzey"_s, d.gonderilen}, {u"p_limit"_s, 40}, {u"p_ayrim"_s, d.ayrim},
                                  {u"p_dil"_s, u"tr"_s}}));
    }
    EXPECT_TRUE(FiilHavuzRepo::satirlardan(QJsonValue(QJsonObject()), u"prasent"_s).isEmpty());
    EXPECT_THROW(FiilHavuzRepo::satirlardan(QJsonValue(QJsonArray{u"x"_s}), u"prasent"_s), std::runtime_error);
}

// Verbs: sessions --------------------------------------------------------------------------------

TEST(FiilCekimProvider, EveryQuestionHasFourDifferentOptionsAndVerbsWithoutThemAreLeftOut)
{
    // Both tenses run over the same five verbs, so the difference in who takes part comes from the
    // forms alone.
    for (const QString &zaman : {u"prasent"_s, u"prateritum"_s}) {
        FiilCekimProvider p;
        p.setSeed(3);
        fiilHavuzuVer(p, ornekFiiller());
        await(p.oturumuBaslat(fiil_ayrim::karisik, zaman));
        QStringList kelimeler;
        for (const FiilCekim &f : p.ddIzinliFiiller())
            kelimeler.append(f.kelime);
        // reisen has three present forms: it is asked only in the past.
        EXPECT_EQ(kelimeler.contains(u"reisen"_s), zaman == u"prateritum"_s);
        for (int i = 0; i < 300; ++i) {
            ASSERT_TRUE(p.soruVar());
            const FiilCekimSoru &s = *p.soru();
            ASSERT_EQ(s.secenekler.size(), 4);
            EXPECT_EQ(QSet<QString>(s.secenekler.begin(), s.secenekler.end()).size(), 4);
            EXPECT_FALSE(s.secenekler.contains(QString()));
            // The right option has to be the form of the person asked. As all four options differ,
            // it can stand in only one place, even where a form such as "macht" serves two
            // persons.
            EXPECT_EQ(s.secenekler.at(s.dogruIndex), s.fiil.cekimler.at(s.kisiIndex));
            // Going through the indexes in turn mixes right and wrong answers, so later questions
            // are drawn from cells in different states.
            p.cevapVer(i % 4);
            p.sonrakiSoru();
        }
    }
    // A verb whose paradigm lacks a person is asked only for the persons it has, still with four options.
    FiilCekimProvider eksik;
    // Exactly four forms are left, so each question must use them all as options, and the empty
    // fifth entry of farkliFormlar must not slip in.
    fiilHavuzuVer(eksik, {fiilSatiri(u"x"_s, QString(), {u"a"_s, u"b"_s, u"c"_s, u"d"_s, QString(), QString()}, {})});
    await(eksik.oturumuBaslat(fiil_ayrim::karisik, u"prasent"_s));
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(eksik.soruVar());
        EXPECT_LT(eksik.soru()->kisiIndex, 4);
        EXPECT_FALSE(eksik.soru()->secenekler.contains(QString()));
        eksik.sonrakiSoru();
    }
    // Nothing with four forms: the empty pool.
    FiilCekimProvider hicbiri;
    fiilHavuzuVer(hicbiri, {ornekFiiller().at(4)});
    await(hicbiri.oturumuBaslat(fiil_ayrim::untrennbar, u"prasent"_s));
    // The pool function did return a row, but its only verb drops out. For the screen this must
    // look the same as an empty reply.
    EXPECT_TRUE(hicbiri.ddHavuzBos());
    EXPECT_FALSE(hicbiri.soruVar());
}

TEST(FiilCekimProvider, OneVerbNeverRepeatsItsPersonAndAnswersCountOnce)
{
    FiilCekimProvider p;
    p.setSeed(5);
    fiilHavuzuVer(p, {ornekFiiller().at(0)});
    await(p.oturumuBaslat(fiil_ayrim::untrennbar, u"prasent"_s));
    // The first question of an unseen verb comes from the new cells.
    int onceki = -1;
    for (int i = 0; i < 80; ++i) {
        const int kisi = p.soru()->kisiIndex;
        // With a single verb in the pool the verb itself cannot change, so the person has to. The
        // start value -1 is no person and lets the first question pass.
        EXPECT_NE(kisi, onceki);
        onceki = kisi;
        p.cevapVer(p.soru()->dogruIndex);
        p.sonrakiSoru();
    }
    // Out-of-range and repeated answers change nothing.
    const int sayi = p.soruSayisi();
    // Valid indexes run from 0 to 3. A refused index must leave the question open, so that the
    // valid answer afterwards still counts.
    p.cevapVer(4);
    p.cevapVer(-1);
    EXPECT_FALSE(p.cevaplandi());
    p.cevapVer(0);
    p.cevapVer(1);
    EXPECT_EQ(p.soruSayisi(), sayi + 1);
    // 81 answers have been given by now, and the history holds the last 50.
    EXPECT_EQ(p.ddCevapGecmisi().size(), 50);
    // The pronouns stand in the order of kisiIndex, the same order as the six forms.
    EXPECT_EQ(p.ddCevapGecmisi().first().prompt,
              (QStringList{u"ich"_s, u"du"_s, u"er/sie/es"_s, u"wir"_s, u"ihr"_s, u"sie/Sie"_s}.at(p.soru()->kisiIndex))
                  + u" machen"_s);
}

TEST(FiilCekimProvider, LearnedVerbsAndClassAccuracyFollowTheCells)
{
    FiilCekimProvider p;
    p.setSeed(9);
    fiilHavuzuVer(p, {ornekFiiller().at(0), ornekFiiller().at(1)});
    await(p.oturumuBaslat(fiil_ayrim::karisik, u"prasent"_s));
    auto cevapla = [&p](const QString &fiil, bool dogru) {
        // Moves on until the wanted verb comes up. Skipped questions leave no trace in the cells,
        // which the exact totals below depend on.
        while (p.soru()->fiil.kelime != fiil)
            p.sonrakiSoru();
        // The option after the right one, wrapping from 3 to 0, is wrong because the four options
        // differ.
        const int yanlis = (p.soru()->dogruIndex + 1) % 4;
        p.cevapVer(dogru ? p.soru()->dogruIndex : yanlis);
        p.sonrakiSoru();
    };
    // anrufen: 1 of 1 is not learned; 2 of 2 is. machen in between: 0 of 3 at the end.
    cevapla(u"anrufen"_s, true);
    EXPECT_FALSE(p.fiilSayilirMi(u"anrufen"_s));
    cevapla(u"machen"_s, false);
    cevapla(u"anrufen"_s, true);
    EXPECT_TRUE(p.fiilSayilirMi(u"anrufen"_s));
    cevapla(u"machen"_s, false);
    cevapla(u"anrufen"_s, true);
    cevapla(u"machen"_s, false);
    EXPECT_EQ(p.fiilSoruToplami(u"machen"_s), 3);
    // A verb that was asked and never answered rightly has 0 %, not an absent value.
    EXPECT_EQ(p.fiilDogrulukYuzde(u"machen"_s), std::optional<int>(0));
    EXPECT_EQ(p.ayrimSayilanFiil(fiil_ayrim::trennbar), 1);
    EXPECT_EQ(p.ayrimSayilanFiil(fiil_ayrim::untrennbar), 0);
    EXPECT_EQ(p.ayrimDogrulukYuzde(fiil_ayrim::untrennbar), std::optional<int>(0));
    // The pool's accuracy weighs verbs by their questions: 3 of 3 and 0 of 3 give 50.
    EXPECT_EQ(p.ddKumeDogrulukYuzde(), std::optional<int>(50));
    const auto ilerleme = p.ddAyrimIlerleme();
    EXPECT_EQ(ilerleme.at(0).first, fiil_ayrim::untrennbar);
    EXPECT_EQ(ilerleme.at(1).second.sayilan, 1);
    EXPECT_EQ(p.ddSayilanFiil(), 1);
    p.hariciOturumuKapat();
    EXPECT_TRUE(p.ddIzinliFiiller().isEmpty());
    // Closing drops verbs and cells but keeps the tense chosen last.
    EXPECT_EQ(p.zaman(), u"prasent"_s);
    EXPECT_EQ(p.fiilSoruToplami(u"anrufen"_s), 0);
}

TEST(FiilCekimProvider, ALaterStartOvertakesOneStillLoading)
{
    FiilCekimProvider p;
    p.setKullaniciFn([] { return std::optional<QString>(); });
    const QList<QJsonObject> fiiller = ornekFiiller();
    p.setHavuzFn([fiiller](QString ayrim, QString, int, QString zaman) -> QCoro::Task<QList<FiilCekim>> {
        if (ayrim == fiil_ayrim::trennbar) {
            QTimer zamanlayici;
            zamanlayici.start(150);
            co_await zamanlayici;
            // The list is read through the lambda object after the wait, so that object must still
            // exist when the coroutine resumes. The tense is a by-value parameter and lives in the
            // coroutine's own frame.
            co_return QList<FiilCekim>{FiilCekim::fromRpcRow(fiiller.at(1), zaman)};
        }
        co_return QList<FiilCekim>{FiilCekim::fromRpcRow(fiiller.at(0), zaman)};
    });
    auto yavas = p.oturumuBaslat(fiil_ayrim::trennbar, u"prasent"_s);
    await(p.oturumuBaslat(fiil_ayrim::untrennbar, u"prateritum"_s));
    await(std::move(yavas));
    ASSERT_EQ(p.ddIzinliFiiller().size(), 1);
    EXPECT_EQ(p.ddIzinliFiiller().first().kelime, u"machen"_s);
    // Class and tense must belong to the later start as well; otherwise the labels would describe
    // another session than the one being asked.
    EXPECT_EQ(p.ayrim(), fiil_ayrim::untrennbar);
    EXPECT_EQ(p.soru()->fiil.zaman, u"prateritum"_s);
}
