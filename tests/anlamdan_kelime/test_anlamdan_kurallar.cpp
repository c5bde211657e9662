// Rules of the word-from-meaning exercise that need no backend: building a question from the rows of
// a selection, the stage table.

#include "features/anlamdan_kelime/data/services/anlamdan_kelime_service.h"
#include "features/anlamdan_kelime/domain/entities/anlamdan_asama.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The default article is a JSON null, not an undefined value, so a row built without the last
// argument still holds the key KelimeArtikel with null in it. Only an explicitly undefined value
// leaves the key out.
QJsonObject kelime(qint64 id, const QString &almanca, const QString &tur, const QJsonValue &artikel = QJsonValue())
{
    QJsonObject row{{u"id"_s, id}, {u"AlmancaKelime"_s, almanca}, {u"KelimeTuru"_s, tur}};
    if (!artikel.isUndefined())
        row.insert(u"KelimeArtikel"_s, artikel);
    return row;
}

} // namespace

// Each row goes through buildSoruFromRpc with an empty distractor list, so only the answer text
// and the articles matter. Articles come out in lower case and split: "  Der\t die " gives the
// list der, die and the answer "der See".
TEST(AnlamdanSoru, AnswerTextAndArticlesByWordType)
{
    const struct
    {
        QJsonObject row;
        QString dogruCevap;
        QStringList artikeller;
        bool cokArtikelli;
    } cases[] = {
        {kelime(1, u"Haus"_s, u"NOUN"_s, u"das"_s), u"das Haus"_s, {u"das"_s}, false},
        {kelime(2, u"Haus"_s, u"NOUN"_s, u"Das"_s), u"das Haus"_s, {u"das"_s}, false},
        // Several articles, separated by any white space: the first one stands before the word.
        {kelime(3, u"See"_s, u"NOUN"_s, u"  Der\t die "_s), u"der See"_s, {u"der"_s, u"die"_s}, true},
        // A noun without an article is shown and answered as the bare word.
        {kelime(4, u"Eltern"_s, u"NOUN"_s, u"  "_s), u"Eltern"_s, {}, false},
        {kelime(5, u"Eltern"_s, u"NOUN"_s), u"Eltern"_s, {}, false},
        // Other word types never carry an article, whatever the row says.
        {kelime(6, u"laufen"_s, u"VERB"_s, u"der"_s), u"laufen"_s, {}, false},
    };
    for (const auto &c : cases) {
        const AnlamdanKelimeSorusu soru = AnlamdanKelimeService::buildSoruFromRpc(c.row, {});
        // The rows reuse the same words, so the id is printed to tell which case failed.
        EXPECT_EQ(soru.dogruCevap, c.dogruCevap) << c.row.value(u"id"_s).toInt();
        EXPECT_EQ(soru.artikeller, c.artikeller) << c.row.value(u"id"_s).toInt();
        EXPECT_EQ(soru.cokArtikelli(), c.cokArtikelli) << c.row.value(u"id"_s).toInt();
        // Without distractors (typing mode) the answer is the only option.
        EXPECT_EQ(soru.secenekler, QStringList{c.dogruCevap});
        EXPECT_EQ(soru.dogruIndex, 0);
    }
}

TEST(AnlamdanSoru, DistractorSpeltLikeTheAnswerBecomesAPlaceholder)
{
    QJsonObject dogru = kelime(10, u"Bank"_s, u"NOUN"_s, u"die"_s);
    dogru.insert(u"ceviri"_s, u"banka"_s);
    const QList<QJsonObject> yanilticilar{kelime(11, u"BANK"_s, u"NOUN"_s, u"Die"_s),
                                          kelime(12, u"Tisch"_s, u"NOUN"_s, u"der"_s),
                                          kelime(13, u"Tisch"_s, u"NOUN"_s, u"der"_s)};
    const AnlamdanKelimeSorusu soru = AnlamdanKelimeService::buildSoruFromRpc(dogru, yanilticilar);
    // The option count stays at distractors + 1; duplicates among distractors are kept.
    ASSERT_EQ(soru.secenekler.size(), 4);
    EXPECT_EQ(soru.secenekler.count(u"???"_s), 1);
    EXPECT_EQ(soru.secenekler.count(u"der Tisch"_s), 2);
    EXPECT_EQ(soru.secenekler.count(u"die Bank"_s), 1);
    EXPECT_EQ(soru.secenekler.at(soru.dogruIndex), u"die Bank"_s);
    EXPECT_EQ(soru.ceviri, u"banka"_s);
}

TEST(AnlamdanSoru, MissingFieldsAndNumbersInAnyForm)
{
    // The id and the mean arrive as text and the count as a fraction, while the word, its type and
    // its meaning are left out. Missing texts become empty, except the meaning, which becomes "-".
    QJsonObject dogru{{u"id"_s, u"42"_s}, {u"soru_toplam"_s, 3.9}, {u"soru_ort"_s, u"9.5"_s}};
    const AnlamdanKelimeSorusu soru = AnlamdanKelimeService::buildSoruFromRpc(dogru, {});
    EXPECT_EQ(soru.kelimeId, 42);
    EXPECT_EQ(soru.govde, QString());
    EXPECT_EQ(soru.kelimeTuru, QString());
    EXPECT_EQ(soru.ceviri, u"-"_s);
    EXPECT_EQ(soru.soruToplam, 3);
    EXPECT_DOUBLE_EQ(soru.soruOrt, 9.5);

    // Each value goes through both parsers. Fractions are cut toward zero, so 7.8 gives 7 and -2.5
    // gives -2, yet the text "1.5" gives 0 as an integer and 1.5 as a double. Null, a boolean and
    // unreadable text give 0 in both.
    const struct
    {
        QJsonValue value;
        qint64 asInt;
        double asDouble;
    } numbers[] = {
        {QJsonValue(7), 7, 7.0},         {QJsonValue(7.8), 7, 7.8},          {QJsonValue(u"12"_s), 12, 12.0},
        {QJsonValue(u"1.5"_s), 0, 1.5},  {QJsonValue(u"abc"_s), 0, 0.0},     {QJsonValue(), 0, 0.0},
        {QJsonValue(true), 0, 0.0},      {QJsonValue(-2.5), -2, -2.5},
    };
    for (const auto &n : numbers) {
        EXPECT_EQ(AnlamdanKelimeService::_parseInt(n.value), n.asInt) << n.value.toVariant().toString().toStdString();
        EXPECT_DOUBLE_EQ(AnlamdanKelimeService::_parseDouble(n.value), n.asDouble);
    }
}

TEST(AnlamdanSoru, OptionOrderIsShuffledAndTheIndexFollowsTheAnswer)
{
    const QJsonObject dogru = kelime(1, u"gehen"_s, u"VERB"_s);
    const QList<QJsonObject> yanilticilar{kelime(2, u"kommen"_s, u"VERB"_s), kelime(3, u"laufen"_s, u"VERB"_s),
                                          kelime(4, u"fahren"_s, u"VERB"_s)};
    // The generator is made once, outside the loop, so each round continues one sequence. Made
    // inside, the same seed would repeat one order 200 times and the set would hold a single
    // position.
    QRandomGenerator random(7);
    QSet<int> positions;
    for (int i = 0; i < 200; ++i) {
        const AnlamdanKelimeSorusu soru = AnlamdanKelimeService::buildSoruFromRpc(dogru, yanilticilar, &random);
        ASSERT_EQ(soru.secenekler.size(), 4);
        ASSERT_EQ(soru.secenekler.at(soru.dogruIndex), u"gehen"_s);
        positions.insert(soru.dogruIndex);
    }
    // The answer is not stuck in one place.
    EXPECT_EQ(positions.size(), 4);
}

TEST(AnlamdanAsamalari, EightStagesWidenTheirPoolStepByStep)
{
    const QList<AnlamdanAsama> &asamalar = anlamdanAsamalari();
    ASSERT_EQ(asamalar.size(), 8);
    EXPECT_EQ(asamalar.first().ad, u"Başlangıç 1"_s);
    EXPECT_EQ(asamalar.first().aciklama, u"A1 · İsimler"_s);
    EXPECT_EQ(asamalar.first().kelimeTurleri, QStringList{u"NOUN"_s});
    EXPECT_EQ(asamalar.at(1).kelimeTurleri, (QStringList{u"NOUN"_s, u"VERB"_s}));
    EXPECT_EQ(asamalar.last().ad, u"İleri 2"_s);
    EXPECT_EQ(asamalar.last().seviyeler, (QStringList{u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s, u"C1"_s, u"C2"_s}));
    for (int i = 0; i < asamalar.size(); ++i) {
        // The stage number has to equal the place in the list, because a stage is looked up by its
        // position.
        EXPECT_EQ(asamalar.at(i).indeks, i);
        if (i > 0) {
            // Every stage keeps what the previous one held.
            for (const QString &level : asamalar.at(i - 1).seviyeler)
                EXPECT_TRUE(asamalar.at(i).seviyeler.contains(level)) << i;
            for (const QString &type : asamalar.at(i - 1).kelimeTurleri)
                EXPECT_TRUE(asamalar.at(i).kelimeTurleri.contains(type)) << i;
        }
    }
    // This is the index of the last stage, not the number of stages: with 8 entries it is 7. It
    // has to move together with the table.
    EXPECT_EQ(kAnlamdanSonAsama, 7);
}
