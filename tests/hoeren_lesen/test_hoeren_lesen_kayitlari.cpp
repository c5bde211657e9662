// The listening and reading records read from the backend's answers: the reading rules (defaults,
// truncation, wrong types fail the whole answer), word tuples, questions and their answer text,
// paragraph splitting, and the answer shapes the data access accepts.

#include "features/hoeren_lesen/data/models/hoeren_lesen_kayitlari.h"
#include "features/hoeren_lesen/data/services/hoeren_lesen_servisleri.h"
#include "shared/domain/rpc_row.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Feeds hand-written JSON to the record parsers and checks either the parsed fields or the
// rpc_row::RowError they throw. One helper turns a literal into an object for the fromJson calls,
// the other into a bare value for the list parsers and answer-shape functions. Several tests give
// the same input to the listening and the reading record to pin where the two differ. Table-driven
// tests name the current row through SCOPED_TRACE. No state passes from one test to another.
QJsonObject nesne(const char *json)
{
    // Qt returns a null document for malformed text, and its object() is empty. A typo in a
    // literal therefore becomes {} without notice, and a test that expects a throw may then pass
    // for the wrong reason.
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// The brackets make an array the document's root, so a bare string or number can be parsed too:
// "abc" becomes ["abc"] and at(0) hands it back. Malformed text gives an Undefined value, which a
// list parser reads as an empty list.
QJsonValue deger(const char *json)
{
    return QJsonDocument::fromJson(QByteArray("[") + json + "]").array().at(0);
}

} // namespace

TEST(HoerenLesenKayitlari, AnEmptyContentFailsAndAnIdAloneGivesAnEmptyContent)
{
    EXPECT_THROW(HoerenIcerik::fromJson({}), rpc_row::RowError);
    EXPECT_THROW(LesenMetin::fromJson({}), rpc_row::RowError);

    // The content record reads its id under the camelCase key baslikId, while the list item tested
    // below reads baslik_id. A literal copied between the two tests needs its keys changed.
    const HoerenIcerik c = HoerenIcerik::fromJson(nesne(R"({"baslikId": 7})"));
    EXPECT_EQ(c.baslikId, 7);
    EXPECT_TRUE(c.baslik.isEmpty() && c.metin.isEmpty() && c.temizMetin.isEmpty() && c.konu.isEmpty());
    // Absence stays visible for these two fields: they hold no value, whereas the texts above fall
    // back to an empty string.
    EXPECT_FALSE(c.sesYolu.has_value());
    EXPECT_FALSE(c.ceviri.has_value());
    EXPECT_TRUE(c.altyazi.isEmpty() && c.analiz.isEmpty());
    EXPECT_TRUE(c.quizLueckentext.isEmpty() && c.quizRf.isEmpty() && c.quizMc.isEmpty());
    EXPECT_FALSE(c.analizli());
    EXPECT_EQ(c.duration, 0.0);
}

TEST(HoerenLesenKayitlari, ReadingRulesOfEveryFieldKind)
{
    struct Durum
    {
        const char *json;
        bool basarili;
        int baslikId;
        int kelimeSayisi;
        double duration;
        bool dinlendi;
        std::optional<int> quizEnIyi;
    };
    // Numbers lose their fraction toward zero: 7.9 gives 7, 41.99 gives 41, and -2.7 gives -2,
    // where rounding down would give -3. Null counts as absent for the optional fields but fails
    // the id. Nothing is converted between types, so "12" is no number and 1 is no boolean. In
    // failing rows the columns after basarili are only fillers.
    const Durum durumlar[] = {
        {R"({"baslik_id": 7.9})", true, 7, 0, 0.0, false, std::nullopt},
        {R"({"baslik_id": -2.7, "kelime_sayisi": 41.99})", true, -2, 41, 0.0, false, std::nullopt},
        {R"({"baslik_id": 3, "duration": 12, "dinlendi": true, "quiz_en_iyi": 5.5})", true, 3, 0, 12.0, true, 5},
        {R"({"baslik_id": 3, "duration": null, "dinlendi": null, "quiz_en_iyi": null, "konu": null})", true, 3, 0,
         0.0, false, std::nullopt},
        {R"({"baslik_id": null})", false, 0, 0, 0, false, {}},
        {R"({"baslik_id": "3"})", false, 0, 0, 0, false, {}},
        {R"({"baslik_id": 3, "konu": 5})", false, 0, 0, 0, false, {}},
        {R"({"baslik_id": 3, "kelime_sayisi": "12"})", false, 0, 0, 0, false, {}},
        {R"({"baslik_id": 3, "dinlendi": 1})", false, 0, 0, 0, false, {}},
        {R"({"baslik_id": 3, "duration": "1.5"})", false, 0, 0, 0, false, {}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.json);
        // Failing rows must leave the loop here, because the parse below would throw out of the
        // test body.
        if (!d.basarili) {
            EXPECT_THROW(HoerenListeOgesi::fromJson(nesne(d.json)), rpc_row::RowError);
            continue;
        }
        const HoerenListeOgesi o = HoerenListeOgesi::fromJson(nesne(d.json));
        EXPECT_EQ(o.baslikId, d.baslikId);
        EXPECT_EQ(o.kelimeSayisi, d.kelimeSayisi);
        EXPECT_EQ(o.duration, d.duration);
        EXPECT_EQ(o.dinlendi, d.dinlendi);
        EXPECT_EQ(o.quizEnIyi, d.quizEnIyi);
        EXPECT_TRUE(o.konu.isEmpty());
    }
}

TEST(HoerenLesenKayitlari, AnArrayKeyHoldingAnObjectFailsTheWholeContent)
{
    EXPECT_THROW(HoerenIcerik::fromJson(nesne(R"({"baslikId": 1, "altyazi": {"s": 1}})")), rpc_row::RowError);
    // The fault sits one level down, in a sentence inside analiz. It must surface through the list
    // instead of costing only that sentence.
    EXPECT_THROW(LesenMetin::fromJson(nesne(R"({"baslikId": 1, "analiz": [{"yapi": {}}]})")), rpc_row::RowError);
    EXPECT_THROW(HoerenIcerik::fromJson(nesne(R"({"baslikId": 1, "quizMc": [{"optionen": "a"}]})")),
                 rpc_row::RowError);
}

TEST(HoerenLesenKayitlari, SentencesDefaultToParagraphZeroForListeningAndOneForReading)
{
    // Both records parse this same object, so the differing paragraph number can only come from
    // each type's own default.
    const QJsonObject cumle = nesne(R"({"cumle": "Hallo.", "sira": 4, "yapi": []})");
    EXPECT_EQ(HoerenCumle::fromJson(cumle).paragrafNo, 0);
    EXPECT_EQ(LesenCumle::fromJson(cumle).paragrafNo, 1);
    EXPECT_EQ(LesenCumle::fromJson(nesne(R"({"paragrafNo": 3.2})")).paragrafNo, 3);
}

TEST(HoerenLesenKayitlari, WordTuplesReadPositionsZeroTwoThreeAndFive)
{
    // Of the six entries, the empty array, the text "Kind" and the number 5 are dropped, and three
    // words remain. In the first, positions 0, 2, 3 and 5 supply "Das", "der", "D" and "sb"; the 1
    // and the last text reach none of the compared fields.
    const HoerenCumle c = HoerenCumle::fromJson(nesne(
        R"({"yapi": [["Das", 1, "der", "D", "", "sb", "", "CN|GN|NS"], [], "Kind", ["."], 5, ["x", 1, 2, null]]})"));
    // Fatal on purpose: the at() calls below would run out of range on a shorter list.
    ASSERT_EQ(c.yapi.size(), 3);
    EXPECT_EQ(c.yapi.at(0), (HoerenKelime{u"Das"_s, u"der"_s, u"D"_s, u"sb"_s}));
    EXPECT_EQ(c.yapi.at(1), (HoerenKelime{u"."_s, {}, {}, {}}));
    EXPECT_EQ(c.yapi.at(2), (HoerenKelime{u"x"_s, {}, {}, {}})) << "a non-text position reads as empty";

    EXPECT_FALSE(HoerenKelime::fromDyn(QJsonValue()).has_value());
    EXPECT_FALSE(HoerenKelime::fromDyn(QJsonArray()).has_value());
    EXPECT_FALSE(HoerenKelime::fromDyn(u"Kind"_s).has_value());
}

TEST(HoerenLesenKayitlari, ListeningQuestionsAndTheirAnswerText)
{
    struct Durum
    {
        const char *json;
        QString frage;
        bool mc;
        QString antwortMetni;
    };
    // The question text comes from satz_mit_luecke when frage is missing or null, and the number
    // 12 becomes "12". Rows with three options are multiple choice, those with two or none are
    // not. Only in multiple choice does a letter pick an option, in either case: "b" is index 1,
    // "blau", and "A" is "rot". "D" would be index 3 of three options, so it stays as it is, like
    // "1".
    const Durum durumlar[] = {
        {R"({"satz_mit_luecke": "Ich ___ nach Hause.", "antwort": "gehe", "optionen": ["gehe", "geht"]})",
         u"Ich ___ nach Hause."_s, false, u"gehe"_s},
        {R"({"frage": null, "satz_mit_luecke": 12, "antwort": "x"})", u"12"_s, false, u"x"_s},
        {R"({"frage": "Welche Farbe?", "antwort": "b", "optionen": ["rot", "blau", "grün"]})", u"Welche Farbe?"_s,
         true, u"blau"_s},
        {R"({"frage": "F", "antwort": "A", "optionen": ["rot", "blau", "grün"]})", u"F"_s, true, u"rot"_s},
        {R"({"frage": "F", "antwort": "D", "optionen": ["rot", "blau", "grün"]})", u"F"_s, true, u"D"_s},
        {R"({"frage": "F", "antwort": "1", "optionen": ["rot", "blau", "grün"]})", u"F"_s, true, u"1"_s},
        {R"({"frage": "F", "antwort": "blau", "optionen": ["rot", "blau"]})", u"F"_s, false, u"blau"_s},
        {R"({"frage": "Stimmt das?", "antwort": "richtig"})", u"Stimmt das?"_s, false, u"richtig"_s},
        {R"({"antwort": "a"})", QString(), false, u"a"_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.json);
        const HoerenSoru s = HoerenSoru::fromJson(nesne(d.json));
        EXPECT_EQ(s.frage, d.frage);
        EXPECT_EQ(s.mcMi(), d.mc);
        EXPECT_EQ(s.antwortMetni(), d.antwortMetni);
    }
}

TEST(HoerenLesenKayitlari, OptionsAreConvertedForListeningAndFilteredForReading)
{
    // The numeric option separates the two readers: listening turns 1 into "1" and keeps two
    // options, reading drops it and keeps one. That single option is still enough for
    // coktanSecmeli().
    const QJsonObject soru = nesne(R"({"frage": "Wie viele?", "antwort": "zwei", "optionen": [1, "zwei"]})");
    EXPECT_EQ(HoerenSoru::fromJson(soru).optionen, (QStringList{u"1"_s, u"zwei"_s}));
    const LesenSoru lesen = LesenSoru::fromJson(soru);
    EXPECT_EQ(lesen.optionen, QStringList{u"zwei"_s});
    EXPECT_TRUE(lesen.coktanSecmeli());
    EXPECT_FALSE(LesenSoru::fromJson(nesne(R"({"frage": "Ist es kalt?", "antwort": "ja"})")).coktanSecmeli());
    EXPECT_THROW(LesenSoru::fromJson(nesne(R"({"frage": 3})")), rpc_row::RowError)
        << "a reading question's text is never converted";
}

TEST(HoerenLesenKayitlari, ListParsersSkipNonObjectsAndFailOnNonArrays)
{
    EXPECT_TRUE(HoerenCue::listeParse(QJsonValue()).isEmpty());
    // Qt returns Undefined for a key that an object lacks, so this is the case of a missing list.
    EXPECT_TRUE(HoerenCue::listeParse(QJsonValue(QJsonValue::Undefined)).isEmpty());
    // The first cue ends before it starts (2.5 to 1) and is still kept as given: the parser
    // neither checks nor swaps the times.
    const QList<HoerenCue> cues = HoerenCue::listeParse(
        deger(R"([{"s": 2.5, "e": 1, "text": "B", "speaker": "x"}, 4, null, {"s": 0, "e": 2, "text": "A"}])"));
    ASSERT_EQ(cues.size(), 2);
    EXPECT_EQ(cues.at(0).text, u"B"_s) << "cues keep the array's order, unsorted";
    EXPECT_EQ(cues.at(0).s, 2.5);
    EXPECT_EQ(cues.at(0).e, 1.0);
    EXPECT_THROW(HoerenCue::listeParse(deger(R"({"s": 1})")), rpc_row::RowError);
    EXPECT_THROW(HoerenSoru::listeParse(deger(R"("abc")")), rpc_row::RowError);
    EXPECT_EQ(LesenSoru::listeParse(deger(R"([{"frage": "a"}, "b", [1]])")).size(), 1);
}

TEST(HoerenLesenKayitlari, ParagraphsSplitAtBlankLines)
{
    struct Durum
    {
        QString metin;
        QStringList paragraflar;
    };
    // A line holding only spaces, a tab or a carriage return counts as blank, and a run of such
    // lines makes one break. A single line break stays inside its paragraph, as in "eins\nzwei",
    // whose outer spaces are trimmed. Blank lines at either end add no empty paragraph.
    const Durum durumlar[] = {
        {u"A\n\n   \nB\n \n\nC"_s, {u"A"_s, u"B"_s, u"C"_s}},
        {QString(), {}},
        {u"  eins\nzwei  "_s, {u"eins\nzwei"_s}},
        {u"\n\n\nA\r\n\r\nB\n\t\n"_s, {u"A"_s, u"B"_s}},
        {u"A\n\n\n\n"_s, {u"A"_s}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.metin.toStdString());
        EXPECT_EQ(paragraflaraBol(d.metin), d.paragraflar);
        // Only the text is set, which shows that the member splits by the same rules as the free
        // function.
        LesenMetin m;
        m.metin = d.metin;
        EXPECT_EQ(m.paragraflar(), d.paragraflar);
    }
}

TEST(HoerenLesenKayitlari, LibraryAndStatisticsAnswers)
{
    const HoerenKutuphane k = HoerenKutuphane::fromJson(nesne(
        R"({"ozet": {"x": 1}, "kategoriler": [{"id": 2, "baslik": "Alltag", "sira": 1, "icerikSayisi": 4,
            "dinlenen": 1, "quizli": 3}, 7, null]})"));
    ASSERT_EQ(k.kategoriler.size(), 1);
    EXPECT_EQ(k.kategoriler.at(0).baslik, u"Alltag"_s);
    EXPECT_EQ(k.kategoriler.at(0).icerikSayisi, 4);
    // A category without an id fails the whole library, unlike the 7 and the null above, which are
    // merely skipped.
    EXPECT_THROW(LesenKutuphane::fromJson(nesne(R"({"kategoriler": [{"baslik": "ohne id"}]})")), rpc_row::RowError);

    const HoerenIstatistik ohneOzet = HoerenIstatistik::fromJson(nesne(R"({"cefr": [{"seviye": "A1"}, 3]})"));
    EXPECT_EQ(ohneOzet.ozet.toplamIcerik, 0);
    EXPECT_EQ(ohneOzet.ozet.quizOran, 0.0);
    EXPECT_EQ(ohneOzet.ozet.dinlenenSure, 0);
    EXPECT_EQ(ohneOzet.cefr.size(), 1);
    const LesenIstatistik l = LesenIstatistik::fromJson(
        nesne(R"({"ozet": {"toplamMetin": 10, "okunan": 2, "quizOran": 0.75, "cozulenSoru": 8, "okunanKelime": 190},
                  "sonYediGun": [{"okuma": 1, "quiz": 4}]})"));
    EXPECT_EQ(l.ozet.toplamMetin, 10);
    EXPECT_EQ(l.ozet.quizOran, 0.75);
    EXPECT_EQ(l.ozet.okunanKelime, 190);
    EXPECT_EQ(l.sonYediGun.at(0).value(u"quiz"_s).toInt(), 4);
    // A missing ozet gives zeros, as above, but one of the wrong type is an error.
    EXPECT_THROW(LesenIstatistik::fromJson(nesne(R"({"ozet": [1]})")), rpc_row::RowError);
}

TEST(HoerenLesenKayitlari, AnswerShapesOfTheDataAccess)
{
    using namespace hoeren_lesen_cevap;
    const QList<QJsonObject> liste = nesneler(deger(R"([{"baslik_id": 1}, 5, null, "x"])"), u"p"_s);
    EXPECT_EQ(liste.size(), 1);
    EXPECT_THROW(nesneler(deger(R"({"baslik_id": 1})"), u"p"_s), rpc_row::RowError);
    // This is the two-argument nesne of hoeren_lesen_cevap, an overload beside the helper at the
    // top that takes only a literal.
    EXPECT_THROW(nesne(deger(R"([{"kategoriler": []}])"), u"p"_s), rpc_row::RowError)
        << "a library answer that is an array fails";
    // Guest access puts "misafir_" before the procedure name; full access leaves the name
    // unchanged.
    EXPECT_EQ(prosedurAdi(u"hoeren_icerik_getir"_s, IcerikErisim::misafir), u"misafir_hoeren_icerik_getir"_s);
    EXPECT_EQ(prosedurAdi(u"lesen_metin_getir"_s, IcerikErisim::full), u"lesen_metin_getir"_s);
}
