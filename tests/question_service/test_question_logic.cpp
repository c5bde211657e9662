// The parts of the question service and the word sources that need no backend:
// the criterion roll, the reasons, the stage records, the inflected answer
// forms and the sentence ids of a sentence index.

#include "core/utils/hal_kat_kompakt.h"
#include "shared/data/repositories/question_repository.h"
#include "shared/domain/kelime_kaynagi.h"
#include "shared/domain/modc_records.h"
#include "shared/domain/rpc_row.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

// Text that is not a JSON object gives an empty object without an error, so a typo shows up as
// missing keys.
QJsonObject jsonOf(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

QStringList surfaces(const QList<SubAnswerOption> &options)
{
    QStringList out;
    for (const SubAnswerOption &o : options)
        out << o.surface;
    return out;
}

QSet<QString> surfaceSet(const QList<SubAnswerOption> &options)
{
    const QStringList list = surfaces(options);
    return QSet<QString>(list.begin(), list.end());
}

} // namespace

// Each share is tested at its first and last roll, so a bound moved by one fails: yeni has 15 of
// the 100 rolls, zayif 35, gelisim 30 and guclendirme 20.
TEST(KelimeKaynagi, TheRollGivesTheCriterionOfItsShare)
{
    const QList<std::pair<int, QString>> cases = {{0, u"yeni"_s},        {14, u"yeni"_s},    {15, u"zayif"_s},
                                                  {49, u"zayif"_s},      {50, u"gelisim"_s}, {79, u"gelisim"_s},
                                                  {80, u"guclendirme"_s}, {99, u"guclendirme"_s}};
    for (const auto &[roll, criterion] : cases)
        EXPECT_EQ(kriterSec(roll), criterion) << roll;
}

// Only zayif changes its name on the way, to odaklan. "Yeni" must give nothing because the
// comparison is case-sensitive.
TEST(KelimeKaynagi, TheAppliedCriterionGivesTheReasonOnlyForTheFourCriteria)
{
    EXPECT_EQ(kelimeSecimNedeniOfKriter(u"yeni"_s), KelimeSecimNedeni::yeni);
    EXPECT_EQ(kelimeSecimNedeniOfKriter(u"zayif"_s), KelimeSecimNedeni::odaklan);
    EXPECT_EQ(kelimeSecimNedeniOfKriter(u"gelisim"_s), KelimeSecimNedeni::gelisim);
    EXPECT_EQ(kelimeSecimNedeniOfKriter(u"guclendirme"_s), KelimeSecimNedeni::guclendirme);
    for (const QString &other : {u"rastgele"_s, u""_s, u"Yeni"_s})
        EXPECT_FALSE(kelimeSecimNedeniOfKriter(other).has_value()) << other.toStdString();
    EXPECT_EQ(kelimeSecimNedeniAdi(KelimeSecimNedeni::odaklan), u"odaklan"_s);
}

// Fractions are cut, not rounded: 14.9 becomes 14, 2.7 becomes 2 and 80.5 becomes 80. A number in
// a list of texts becomes text, and a null list reads as empty.
TEST(StageRecords, AVocabularyStageReadsEveryFieldAndTruncatesNumbers)
{
    const ModCAsama stage = ModCAsama::fromRpc(jsonOf(uR"({"asama_id": 14.9, "blok": "B1", "blok_sirasi": 1,
        "seviye": "B1", "kelime_turleri": ["NOUN", 3], "tempuslar": [0, 2.7], "strukturler": null,
        "extras_blacklist": ["X"], "goethe_b1_list": [1], "cevaplama_modu": "m2", "gecis_yuzdesi": 80.5})"_s));
    EXPECT_EQ(stage.asamaId, 14);
    EXPECT_EQ(stage.kelimeTurleri, (QStringList{u"NOUN"_s, u"3"_s}));
    EXPECT_EQ(stage.tempuslar, (QList<int>{0, 2}));
    EXPECT_TRUE(stage.strukturler.isEmpty());
    EXPECT_EQ(stage.gecisYuzdesi, 80);
    EXPECT_EQ(ModCAsama::fromRpc(stage.toJson()), stage) << "toJson gives a row that reads back the same";
    EXPECT_TRUE(stage.toJson().value(u"gecis_yuzdesi").isDouble());

    // Without a threshold toJson still writes the key, as null. An absent key would read as
    // undefined, for which isNull() is false.
    QJsonObject noThreshold = stage.toJson();
    noThreshold.remove(u"gecis_yuzdesi"_s);
    EXPECT_FALSE(ModCAsama::fromRpc(noThreshold).gecisYuzdesi.has_value());
    EXPECT_TRUE(ModCAsama::fromRpc(noThreshold).toJson().value(u"gecis_yuzdesi").isNull());
}

// Each case spoils one key of an otherwise complete row, so the RowError can only come from that
// key. A wrong type is refused as well, such as 1 for a boolean.
TEST(StageRecords, AMissingOrMistypedRequiredValueIsRefused)
{
    const QJsonObject stage = jsonOf(uR"({"asama_id": 1, "blok": "A1", "blok_sirasi": 1, "seviye": "A1",
        "cevaplama_modu": "c", "kelime_sayisi_min": 3, "kelime_sayisi_max": 5})"_s);
    const QJsonObject mastery = jsonOf(uR"({"havuz_toplam": 40, "ustalasildi": 30, "ustalasildi_yuzde": 75.0,
        "gecis_yuzdesi": 70, "gecis_basari": true})"_s);
    struct Case
    {
        const char *record;
        QJsonObject row;
        QString key;
        QJsonValue value; // undefined: the key is removed
    };
    const QList<Case> cases = {
        {"ModCAsama", stage, u"asama_id"_s, {}},
        {"ModCAsama", stage, u"blok"_s, QJsonValue()},
        {"ModCAsama", stage, u"seviye"_s, 1},
        {"ModCAsama", stage, u"cevaplama_modu"_s, {}},
        {"ModCAsama", stage, u"tempuslar"_s, u"0,1"_s},
        {"ModCAsama", stage, u"tempuslar"_s, QJsonArray{u"0"_s}},
        {"ModCMastery", mastery, u"ustalasildi"_s, {}},
        {"ModCMastery", mastery, u"gecis_basari"_s, 1},
        {"ModCMastery", mastery, u"ustalasildi_yuzde"_s, u"75"_s},
        {"TempusModCAsama", stage, u"blok_sirasi"_s, {}},
        {"SatzgliedModCAsama", stage, u"cevaplama_modu"_s, 3},
        {"SatzgliedModCAsama", stage, u"gecis_yuzdesi"_s, u"80"_s},
        {"CumleModCAsama", stage, u"kelime_sayisi_max"_s, {}},
        {"ModCTirmanis", mastery, u"ulasilan_asama"_s, {}},
    };
    for (const Case &c : cases) {
        QJsonObject row = c.row;
        // A climb needs two stages beside the mastery figures. They go in before the case's value;
        // afterwards, they would put a good ulasilan_asama back over the spoiled one.
        if (c.record == std::string("ModCTirmanis"))
            row.insert(u"baslangic_asama"_s, 1), row.insert(u"ulasilan_asama"_s, 2);
        if (c.value.isUndefined())
            row.remove(c.key);
        else
            row.insert(c.key, c.value);
        // The name in the table chooses the reader. ModCTirmanis is the final else, so a new
        // record type without its own branch would be read as a climb.
        const auto read = [&] {
            const std::string name = c.record;
            if (name == "ModCAsama")
                ModCAsama::fromRpc(row);
            else if (name == "ModCMastery")
                ModCMastery::fromRpc(row);
            else if (name == "TempusModCAsama")
                TempusModCAsama::fromRpc(row);
            else if (name == "SatzgliedModCAsama")
                SatzgliedModCAsama::fromRpc(row);
            else if (name == "CumleModCAsama")
                CumleModCAsama::fromRpc(row);
            else
                ModCTirmanis::fromRpc(row);
        };
        EXPECT_THROW(read(), rpc_row::RowError) << c.record << " " << c.key.toStdString();
    }
    // The same rows with every required value in place are read.
    EXPECT_NO_THROW(CumleModCAsama::fromRpc(stage));
    // A base row that threw by itself would let its cases above pass whatever key they spoil.
    EXPECT_NO_THROW(ModCMastery::fromRpc(mastery));
}

// Null is accepted here where a wrong type is not: null tempuslar gives an empty list and a null
// cevaplama_modu gives "c". SatzgliedModCAsama also reads this row, while the number 3 as its mode
// is refused above.
TEST(StageRecords, OptionalValuesOfTheSentenceExercisesTakeTheirDefaults)
{
    const QJsonObject row = jsonOf(uR"({"asama_id": 2, "blok": "A1", "blok_sirasi": 2, "seviye": "A1",
        "tempuslar": null, "cevaplama_modu": null, "aciklama": null, "roller": ["sb", "fi"],
        "kelime_sayisi_min": 3, "kelime_sayisi_max": 6, "strukturler": ["AS", "VN"]})"_s);
    const TempusModCAsama tempus = TempusModCAsama::fromRpc(row);
    EXPECT_TRUE(tempus.tempuslar.isEmpty());
    EXPECT_EQ(tempus.cevaplamaModu, u"c"_s);
    EXPECT_FALSE(tempus.aciklama.has_value());
    EXPECT_FALSE(tempus.gecisYuzdesi.has_value());
    EXPECT_EQ(TempusModCAsama::fromRpc(tempus.toJson()), tempus);
    EXPECT_EQ(SatzgliedModCAsama::fromRpc(row).roller, (QStringList{u"sb"_s, u"fi"_s}));
    const CumleModCAsama cumle = CumleModCAsama::fromRpc(row);
    EXPECT_EQ(cumle.strukturler, (QStringList{u"AS"_s, u"VN"_s}));
    EXPECT_EQ(cumle.kelimeSayisiMax, 6);

    // The climb row carries the mastery figures beside its own keys, and the record gathers them
    // in its mastery member. Passed percentages keep their fraction, as 81.5 shows.
    const ModCTirmanis climb = ModCTirmanis::fromRpc(jsonOf(uR"({"baslangic_asama": 3, "ulasilan_asama": 5,
        "gecilen_asamalar": [3, 4], "gecilen_yuzdeler": [81.5, 90], "havuz_toplam": 12, "ustalasildi": 2,
        "ustalasildi_yuzde": 16.7, "gecis_yuzdesi": 70, "gecis_basari": false})"_s));
    EXPECT_EQ(climb.gecilenAsamalar, (QList<int>{3, 4}));
    EXPECT_EQ(climb.gecilenYuzdeler, (QList<double>{81.5, 90.0}));
    EXPECT_DOUBLE_EQ(climb.mastery.ustalasildiYuzde, 16.7);
    EXPECT_FALSE(climb.mastery.gecisBasari);
}

// Answer forms -----------------------------------------------------------------------------

namespace {

// Leaves out a column whose argument is empty or null, so each test decides which source of forms
// a word has. HalTum_v3 holds its list as text, not as a JSON array.
QJsonObject wordRow(const QString &lemma, const QString &type, qint64 id, const QString &halKat = {},
                    const QJsonValue &halTum = QJsonValue())
{
    QJsonObject row{{u"id"_s, id}, {u"AlmancaKelime"_s, lemma}, {u"KelimeTuru"_s, type}};
    if (!halKat.isEmpty())
        row.insert(u"HalKat_v3_Kompakt"_s, halKat);
    if (!halTum.isNull())
        row.insert(u"HalTum_v3"_s, halTum);
    return row;
}

// The present and past of a separable verb: split forms for main clauses, the
// joined form for subordinate clauses, and the infinitive.
const QString kAnrufen = uR"({"f": {
  "anrufen":  [{"v":0}],
  "rufe an":  [{"M":0,"n":0,"p":1,"t":0}],
  "rufst an": [{"M":0,"n":0,"p":2,"t":0}],
  "ruft an":  [{"M":0,"n":0,"p":3,"t":0}, {"M":0,"n":1,"p":2,"t":0}],
  "rufen an": [{"M":0,"n":1,"p":1,"t":0}, {"M":0,"n":1,"p":3,"t":0}],
  "anrufe":   [{"M":0,"n":0,"p":1,"t":0}],
  "rief an":  [{"M":0,"n":0,"p":1,"t":1}]
}})"_s;

// Here d is the degree and P marks a predicative reading. "schöner" has two readings: an
// attributive positive one (d 0) and a predicative comparative one (d 1, P 1). "schön" is
// predicative only.
const QString kSchoen = uR"({"f": {
  "schön":     [{"d":0,"P":1}],
  "schöne":    [{"c":0,"g":1,"n":0,"d":0}],
  "schönen":   [{"c":3,"g":0,"n":0,"d":0}],
  "schöner":   [{"c":0,"g":0,"n":0,"d":0}, {"d":1,"P":1}],
  "schönes":   [{"c":0,"g":2,"n":0,"d":0}],
  "schönem":   [{"c":2,"g":0,"n":0,"d":0}],
  "schöneren": [{"c":3,"g":0,"n":0,"d":1}]
}})"_s;

} // namespace

// Of the seven forms, "anrufen" has no tense, "anrufe" is one word and "rief an" has t 1 against
// the blank's t 0. Four remain, below the limit of five, so the whole set can be compared.
TEST(AnswerForms, ASeparableVerbOffersTwoWordFormsOfTheBlanksTenseAndMood)
{
    const QuestionService service(nullptr);
    QRandomGenerator random(7);
    const QJsonObject word = wordRow(u"anrufen"_s, u"VERB"_s, 1, kAnrufen);
    const QList<SubAnswerOption> options =
        service.createSubAnswerOptions(false, u"rufe an"_s, word, word, u"M0n0p1t0"_s, &random);
    EXPECT_EQ(surfaceSet(options), (QSet<QString>{u"rufe an"_s, u"rufst an"_s, u"ruft an"_s, u"rufen an"_s}))
        << "no joined form, no past, no infinitive";
    // The option is the asked word itself, so its wrong forms still score 8; forms of another word
    // score 0 in the tests below.
    for (const SubAnswerOption &o : options)
        EXPECT_EQ(o.score, o.surface == u"rufe an"_s ? 10 : 8) << o.surface.toStdString();

    // A one-word blank (the joined form of a subordinate clause) gets one-word forms.
    const QList<SubAnswerOption> joined = service.createSubAnswerOptions(false, u"anrufe"_s, word, word,
                                                                         u"M0n0p1t0"_s, &random);
    // "anrufe" and "rufe an" share the reading M0n0p1t0, so the signature cannot separate them.
    // The number of words in the correct answer does.
    EXPECT_EQ(surfaces(joined), QStringList{u"anrufe"_s});
}

TEST(AnswerForms, AnAdjectiveOffersTheFormsOfTheBlanksDegreeWithoutPredicativeOnes)
{
    const QuestionService service(nullptr);
    QRandomGenerator random(3);
    const QJsonObject asked = wordRow(u"groß"_s, u"ADJ"_s, 1);
    const QJsonObject option = wordRow(u"schön"_s, u"ADJ"_s, 2, kSchoen);
    const QList<SubAnswerOption> options =
        service.createSubAnswerOptions(false, u"großen"_s, asked, option, u"c3d0g0n0"_s, &random);
    // Another word's forms never hold the correct one: four of its five positive attributive forms.
    EXPECT_EQ(options.size(), 4);
    EXPECT_TRUE(surfaceSet(options).subtract(
                    {u"schöne"_s, u"schönen"_s, u"schöner"_s, u"schönes"_s, u"schönem"_s}).isEmpty())
        << surfaces(options).join(u',').toStdString();
    for (const SubAnswerOption &o : options)
        EXPECT_EQ(o.score, 0);
    // One-form mode: exactly the form of the blank's case, gender and number.
    const QList<SubAnswerOption> one =
        service.createSubAnswerOptions(true, u"großen"_s, asked, option, u"c3d0g0n0"_s, &random);
    // c3d0g0n0 fits only the reading under "schönen". "schöneren" has the same case, gender and
    // number but d 1, so the degree has to match too.
    EXPECT_EQ(one, (QList<SubAnswerOption>{{u"schönen"_s, 0}}));
}

TEST(AnswerForms, ThePredicativeAnswerOfTheAskedAdjectiveIsAmongItsForms)
{
    // "Das Haus ist schön.": the blank is the predicative form, which the attributive forms pass over.
    const QuestionService service(nullptr);
    const QJsonObject asked = wordRow(u"schön"_s, u"ADJ"_s, 2, kSchoen);
    // The signature is dereferenced below, so the ASSERT has to come before the loop.
    const std::optional<QString> signature = HalKatKompakt::parse(kSchoen).signatureOf(u"schön"_s, {});
    ASSERT_TRUE(signature.has_value());
    // The answer and the five attributive forms make six candidates for at most five places. A cut
    // that did not hold the answer back could lose it for some seeds.
    for (int seed = 0; seed < 10; ++seed) {
        QRandomGenerator random(seed);
        const QList<SubAnswerOption> options =
            service.createSubAnswerOptions(false, u"schön"_s, asked, asked, *signature, &random);
        EXPECT_TRUE(options.contains(SubAnswerOption{u"schön"_s, 10})) << surfaces(options).join(u',').toStdString();
        EXPECT_LE(options.size(), 5);
    }
    // Another adjective's forms are still its attributive ones only.
    QRandomGenerator random(1);
    const QList<SubAnswerOption> other = service.createSubAnswerOptions(
        false, u"groß"_s, wordRow(u"groß"_s, u"ADJ"_s, 1), asked, *signature, &random);
    // Neither the correct answer nor the option's own predicative form may slip in, although the
    // blank's signature is predicative.
    EXPECT_FALSE(surfaceSet(other).contains(u"groß"_s));
    EXPECT_FALSE(surfaceSet(other).contains(u"schön"_s));
}

TEST(AnswerForms, AParadigmListIsCutToFiveWithTheCorrectFormKeptOnce)
{
    const QuestionService service(nullptr);
    const QJsonArray nine{u"Tisch"_s, u"Tisches"_s, u"Tische"_s, u"Tischen"_s, u"Tischs"_s,
                          u"tisch"_s, u"TISCH"_s, u"Tischlein"_s, u"Tischchen"_s};
    const QJsonObject word = wordRow(u"Tisch"_s, u"NOUN"_s, 1, {},
                                     QString::fromUtf8(QJsonDocument(nine).toJson(QJsonDocument::Compact)));
    // Five forms picked blindly out of nine would include "Tische" in 5 of 9 draws, so all twenty
    // seeds would succeed by luck only about 8 times in a million.
    for (int seed = 0; seed < 20; ++seed) {
        QRandomGenerator random(seed);
        const QList<SubAnswerOption> options =
            service.createSubAnswerOptions(false, u"Tische"_s, word, word, u"c0g0n1"_s, &random);
        ASSERT_EQ(options.size(), 5);
        EXPECT_EQ(surfaces(options).count(u"Tische"_s), 1);
        for (const SubAnswerOption &o : options)
            EXPECT_EQ(o.score, o.surface == u"Tische"_s ? 10 : 8);
    }
    // Without the correct form among them, four forms of another word, none of them scored.
    QRandomGenerator random(1);
    const QList<SubAnswerOption> other = service.createSubAnswerOptions(
        false, u"Stühle"_s, wordRow(u"Stuhl"_s, u"NOUN"_s, 2), word, u"c0g0n1"_s, &random);
    EXPECT_EQ(other.size(), 4);
    for (const SubAnswerOption &o : other)
        EXPECT_EQ(o.score, 0);
}

TEST(AnswerForms, OneFormModePicksTheSameFormWheneverTheSameTwoWordsMeet)
{
    const QuestionService service(nullptr);
    const QString forms = uR"(["Stuhl", "Stuhles", "Stühle", "Stühlen"])"_s;
    const QJsonObject asked = wordRow(u"Tisch"_s, u"NOUN"_s, 1, {}, uR"(["Tisch", "Tische"])"_s);
    const QJsonObject option = wordRow(u"Stuhl"_s, u"NOUN"_s, 2, {}, forms);
    // No generator is passed and the signature is empty, so neither chance nor grammar chooses
    // among the four forms. The test does not name the pick, only requires it to repeat.
    const QList<SubAnswerOption> first = service.createSubAnswerOptions(true, u"Tische"_s, asked, option, {});
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.first().score, 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(service.createSubAnswerOptions(true, u"Tische"_s, asked, option, {}), first);
    // The hash behind the pick does not depend on the run.
    EXPECT_EQ(QuestionService::stableTextHash(u"Tisch"_s), QuestionService::stableTextHash(QString(u"Tisch"_s)));
    EXPECT_EQ(QuestionService::stableTextHash(u""_s), static_cast<qint32>(2166136261u));
    // Both expected values exceed 2147483647, so as qint32 they are negative, and code that makes
    // an index from the hash must allow for that. 0xe40c292c is the 32-bit FNV-1a hash of "a".
    EXPECT_EQ(QuestionService::stableTextHash(u"a"_s), static_cast<qint32>(0xe40c292cu));
    // The asked word as its own option finds the correct form.
    EXPECT_EQ(service.createSubAnswerOptions(true, u"Tische"_s, asked, asked, {}),
              (QList<SubAnswerOption>{{u"Tische"_s, 10}}));
}

TEST(AnswerForms, FormsOfWordsWithoutAParadigm)
{
    const QuestionService service(nullptr);
    // "('')": the lemma is the only form.
    const QJsonObject heute = wordRow(u"heute"_s, u"ADV"_s, 5, {}, u"('')"_s);
    EXPECT_EQ(service.createSubAnswerOptions(false, u"heute"_s, heute, heute, {}),
              (QList<SubAnswerOption>{{u"heute"_s, 10}}));
    // A pronoun question has no forms for any option.
    const QJsonObject pronoun = wordRow(u"ich"_s, u"PRON"_s, 6, {}, uR"(["ich", "mich"])"_s);
    // The row has a readable list that even contains the answer "mich"; the type PRON is what
    // leaves the options empty.
    EXPECT_TRUE(service.createSubAnswerOptions(false, u"mich"_s, pronoun, pronoun, {}).isEmpty());
}

// A distractor can still stand as its lemma with 0 points. Falling back to "Tisch" for the asked
// word would leave the correct "Tische" out of the options, so there the error reaches the caller.
TEST(AnswerForms, AnUnreadableDistractorIsOfferedByItsLemmaWhileTheAskedWordsOwnFormsMustRead)
{
    const QuestionService service(nullptr);
    const QJsonObject asked = wordRow(u"Tisch"_s, u"NOUN"_s, 1, {}, uR"(["Tisch", "Tische"])"_s);
    const QJsonObject broken = wordRow(u"Stuhl"_s, u"NOUN"_s, 2, {}, u"[Stuhl, Stühle"_s);
    testing_support::LogCapture log;
    EXPECT_EQ(service.createSubAnswerOptions(false, u"Tische"_s, asked, broken, {}),
              (QList<SubAnswerOption>{{u"Stuhl"_s, 0}}));
    EXPECT_TRUE(log.contains(u"createSubAnswerOptions hatası: "_s));

    // This list is valid JSON, unlike the one above; the number among the forms is what is
    // refused.
    const QJsonObject brokenAsked = wordRow(u"Tisch"_s, u"NOUN"_s, 1, {}, uR"(["Tisch", 3])"_s);
    EXPECT_THROW(service.createSubAnswerOptions(false, u"Tische"_s, brokenAsked, brokenAsked, {}), std::exception);
}

// The answer is in none of these lists, so only its word count matters: "rufst an" has two words
// and keeps "rufe an" and "ruft an", in their order.
TEST(AnswerForms, TheFormatFilterKeepsFormsWithAsManyWordsAsTheAnswer)
{
    const QStringList forms{u"rufe an"_s, u"anrufe"_s, u"ruft an"_s};
    EXPECT_EQ(QuestionService::_filterByFormat(forms, u"rufst an"_s), (QStringList{u"rufe an"_s, u"ruft an"_s}));
    EXPECT_EQ(QuestionService::_filterByFormat(forms, u"anrufst"_s), QStringList{u"anrufe"_s});
    EXPECT_EQ(QuestionService::_filterByFormat({u"rufe an"_s}, u"anrufst"_s), QStringList{u"rufe an"_s})
        << "nothing fits: the input stays";
    EXPECT_TRUE(QuestionService::_filterByFormat({}, u"x"_s).isEmpty());
}

// Sentence ids -------------------------------------------------------------------------------------

namespace {

// The service needs no client because the index arrives as text. The defaults leave the filters
// off, so a test names only those it is about.
QList<qint64> sentenceIds(const QString &stall, const QStringList &levels, const QSet<QString> &blacklist = {},
                          const QSet<QString> &kinds = {}, std::optional<QSet<int>> structures = std::nullopt,
                          std::optional<QMap<int, int>> weights = std::nullopt,
                          std::optional<QSet<int>> tenses = std::nullopt)
{
    return await(QuestionService(nullptr).getSentenceIds(stall, levels, blacklist, kinds, structures, weights, tenses));
}

} // namespace

// The highest level asked sets the window: A2 with C1 means A1 to C1, so id 9 at C2 stays out. No
// level, or an unknown one, means A1 alone. The key "xx" is no level, so id 5 never appears.
TEST(SentenceIds, TheLevelWindowRunsFromA1UpToTheHighestLevelOrTakesTheNextLevel)
{
    const QString index = uR"({"A1": ["1:000", "2:000"], "B1": ["3:000"], "C2": ["9:000"], "xx": ["5:000"]})"_s;
    struct Case
    {
        QStringList levels;
        QList<qint64> ids;
    };
    const QList<Case> cases = {
        {{u"B1"_s}, {1, 2, 3}},
        {{u"A2"_s, u"C1"_s}, {1, 2, 3}},
        {{}, {1, 2}},
        {{u"nonsense"_s}, {1, 2}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sentenceIds(index, c.levels), c.ids) << c.levels.join(u',').toStdString();
    // A1 to C1 hold nothing here, so the next level, C2, is taken. An entry may be a bare number
    // or text without a code.
    EXPECT_EQ(sentenceIds(uR"({"C2": [7, "8"]})"_s, {u"A2"_s, u"C1"_s}), (QList<qint64>{7, 8}));
    EXPECT_TRUE(sentenceIds(uR"({"A1": []})"_s, {u"C2"_s}).isEmpty()) << "no level above C2";
    // An id listed under two levels comes back twice; a caller that needs distinct ids has to
    // remove the repeats.
    EXPECT_EQ(sentenceIds(uR"({"A1": [1], "A2": [1]})"_s, {u"A2"_s}), (QList<qint64>{1, 1}));
}

// In "4:020M" the first digit after the colon is the tense, the second the structure, and the
// letter is what the blacklist names. The first call wants structure 2 and tense 4: entry 4 has
// only the structure and entry 2 only the tense, so the structure is given up and 2 remains. With
// M excluded and structure 2 wanted, giving up the blacklist leaves entry 4.
TEST(SentenceIds, FiltersAreRelaxedInTheirOrderWhenNothingPasses)
{
    // 1: Präsens statement, 2: Futur I statement, 3: Präteritum of another verb, 4: Präsens W-question with M
    const QString index = uR"({"A1": ["1:000", "2:400", "3:100|000001", "4:020M"]})"_s;
    // A tense whitelist and a structure whitelist that no entry meets together: the tenses alone.
    EXPECT_EQ(sentenceIds(index, {u"A1"_s}, {}, {}, QSet<int>{2}, std::nullopt, QSet<int>{4}), QList<qint64>{2});
    // A Präteritum kind leaves the other tenses alone; when it keeps nothing, it is dropped.
    EXPECT_EQ(sentenceIds(index, {u"A1"_s}, {}, {u"seinhaben"_s}), (QList<qint64>{1, 2, 4}));
    // Only entry 3 has tense 1, and the kind rejects it. The kind is dropped but the tense kept,
    // so 3 comes back and not the whole window.
    EXPECT_EQ(sentenceIds(index, {u"A1"_s}, {}, {u"seinhaben"_s}, std::nullopt, std::nullopt, QSet<int>{1}),
              (QList<qint64>{3}));
    // The blacklist goes before the whitelists do.
    EXPECT_EQ(sentenceIds(index, {u"A1"_s}, {u"M"_s}, {}, QSet<int>{2}), QList<qint64>{4});
    // Nothing fits anything: the whole window.
    EXPECT_EQ(sentenceIds(index, {u"A1"_s}, {}, {}, QSet<int>{7}, std::nullopt, QSet<int>{3}),
              (QList<qint64>{1, 2, 3, 4}));
}

// The weights are keyed by tense. Only tenses 0 and 2 occur in the first index, with weights 40
// and 30, so ids 1 and 2 compete and one of them is returned.
TEST(SentenceIds, WeightsPickOneEntryAndBadIndexesGiveNothing)
{
    const QMap<int, int> weights{{0, 40}, {2, 30}, {1, 15}, {4, 10}, {3, 5}};
    // The pick is random. An even choice among the three entries would avoid id 5 in all twenty
    // rounds only about 3 times in 10000.
    for (int i = 0; i < 20; ++i) {
        const QList<qint64> one = sentenceIds(uR"({"A1": ["1:000", "2:2", "5"]})"_s, {u"A1"_s}, {}, {}, std::nullopt,
                                              weights);
        ASSERT_EQ(one.size(), 1);
        EXPECT_NE(one.first(), 5) << "an entry without a tense is never picked beside ones with a tense";
    }
    // With no tense to weigh, the entry is returned after all, so the weights do not empty the
    // window.
    EXPECT_EQ(sentenceIds(uR"({"A1": [5]})"_s, {u"A1"_s}, {}, {}, std::nullopt, weights), QList<qint64>{5});

    testing_support::LogCapture log;
    EXPECT_TRUE(sentenceIds(u"{not json"_s, {u"A1"_s}).isEmpty());
    EXPECT_TRUE(log.contains(u"getSentenceIds hatası: "_s));
    // A second capture is needed because log already holds the failure above and would contain
    // "hatası" in any case.
    testing_support::LogCapture quiet;
    EXPECT_TRUE(sentenceIds(u"[1, 2]"_s, {u"A1"_s}).isEmpty());
    EXPECT_FALSE(quiet.contains(u"hatası"_s)) << "valid JSON that is not an object is no failure";
}
