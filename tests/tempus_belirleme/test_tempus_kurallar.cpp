// The tense exercise's question rows and explanations: pure conversions, checked by tables.

#include "features/tempus_belirleme/data/services/tempus_service.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a question row whose values have deliberately mixed types: the id and the mean are text,
// the count has a fraction and the structure is JSON inside a string. RowValues relies on this to
// check the conversions. Of the extras only extras_passiv is filled.
QJsonObject row(const QJsonValue &tempus)
{
    return QJsonObject{{u"id"_s, u"42"_s},
                       {u"tempus"_s, tempus},
                       {u"AlmancaCumle"_s, u"Ich habe gegessen."_s},
                       {u"CumleYapi"_s, u"[[\"Ich\",1],[\"habe\",2]]"_s},
                       {u"struktur"_s, u"AS"_s},
                       {u"extras_passiv"_s, 1},
                       {u"soru_toplam"_s, 3.9},
                       {u"soru_ort"_s, u"7.25"_s}};
}

// Works on its own copy, so the caller's order stays as it was. Sorting hides the shuffle but
// keeps duplicates visible in a comparison.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// The options are the known selected tenses plus the sentence's own, and an empty selection means
// all five. An unknown code such as "xx" is dropped, while a tense selected twice appears twice.
// "F1" is the last tense, so its neighbour is the one before it, Plusquamperfekt.
TEST(TempusService, OptionsFollowTheSelectionAndAlwaysOfferAChoice)
{
    const TempusService service;
    const struct
    {
        const char *tempus;
        QStringList secili;
        QStringList options;
    } cases[] = {
        {"Pe", {u"Pr"_s, u"Pt"_s}, {u"Präsens"_s, u"Präteritum"_s, u"Perfekt"_s}},
        {"Pr", {}, {u"Präsens"_s, u"Präteritum"_s, u"Perfekt"_s, u"Plusquamperfekt"_s, u"Futur I"_s}},
        // one selected tense that is the sentence's own: its neighbour joins it
        {"Pr", {u"Pr"_s}, {u"Präsens"_s, u"Präteritum"_s}},
        {"F1", {u"F1"_s}, {u"Futur I"_s, u"Plusquamperfekt"_s}},
        {"Pq", {u"Pr"_s}, {u"Präsens"_s, u"Plusquamperfekt"_s}},
        {"Pt", {u"xx"_s, u"Pt"_s}, {u"Präteritum"_s, u"Perfekt"_s}},
        {"Pe", {u"Pr"_s, u"Pr"_s}, {u"Präsens"_s, u"Präsens"_s, u"Perfekt"_s}},
    };
    for (const auto &c : cases) {
        // The generator is passed in with a fixed seed, so each of the four shuffles can be
        // repeated exactly.
        for (int seed = 0; seed < 4; ++seed) {
            QRandomGenerator random(seed);
            const auto soru = service.buildSoruFromRpc(row(QString::fromLatin1(c.tempus)), c.secili, &random);
            ASSERT_TRUE(soru) << c.tempus;
            EXPECT_EQ(sorted(soru->secenekler), sorted(c.options)) << c.tempus;
            // Checked before at(), which needs a valid index. The right answer must be found again
            // after the shuffle.
            ASSERT_GE(soru->dogruIndex, 0);
            EXPECT_EQ(soru->secenekler.at(soru->dogruIndex), TempusService::tempusAdi(soru->tempus)) << c.tempus;
        }
    }
}

TEST(TempusService, RowValues)
{
    const TempusService service;
    // Codes are case-sensitive, and a tense that is empty, null or not text gives no question at
    // all.
    for (const QJsonValue &bad : {QJsonValue(u"PR"_s), QJsonValue(u""_s), QJsonValue(QJsonValue::Null), QJsonValue(3)})
        EXPECT_EQ(service.buildSoruFromRpc(row(bad), {}), std::nullopt);

    const auto soru = service.buildSoruFromRpc(row(u"Pe"_s), {});
    ASSERT_TRUE(soru);
    EXPECT_EQ(soru->id, 42);
    EXPECT_EQ(soru->soruToplam, 3);
    EXPECT_DOUBLE_EQ(soru->soruOrt, 7.25);
    EXPECT_EQ(soru->uygulananKriter, QString());
    // The list has seven entries even though the row holds only one extra: a missing column
    // becomes an empty string and the number 1 becomes "1".
    ASSERT_EQ(soru->ekstralar.size(), 7);
    EXPECT_EQ(soru->ekstralar.at(1), std::make_pair(u"extras_passiv"_s, u"1"_s));
    EXPECT_EQ(soru->ekstralar.at(6), std::make_pair(u"gramer_trennbargetrennt"_s, QString()));
    ASSERT_TRUE(soru->cumleYapi);
    EXPECT_EQ(soru->cumleYapi->size(), 2);

    // An unreadable id or structure does not reject the question: the id falls back to 0 and the
    // structure stays unset. The structure may arrive as text or as a ready JSON array, but a JSON
    // object is not accepted.
    QJsonObject other = row(u"Pr"_s);
    other.insert(u"id"_s, u"x"_s);
    other.insert(u"CumleYapi"_s, u"{\"a\":1}"_s);
    EXPECT_EQ(service.buildSoruFromRpc(other, {})->id, 0);
    EXPECT_EQ(service.buildSoruFromRpc(other, {})->cumleYapi, std::nullopt);
    other.insert(u"CumleYapi"_s, QJsonArray{QJsonValue(QJsonArray{u"Er"_s, 1})});
    EXPECT_EQ(service.buildSoruFromRpc(other, {})->cumleYapi->size(), 1);
    other.insert(u"CumleYapi"_s, u"[broken"_s);
    EXPECT_EQ(service.buildSoruFromRpc(other, {})->cumleYapi, std::nullopt);
}

TEST(TempusService, ExplanationParts)
{
    const TempusService service;
    using E = QList<std::pair<QString, QString>>;
    // The subordinate and relative clause flags are fixed at "1" to show that struktur alone
    // decides about those parts: with "AS" neither of them appears.
    const auto ex = [](const char *struktur, const char *passiv, const char *zustand, const char *kond,
                       const char *trennbar) {
        return E{{u"struktur"_s, QString::fromLatin1(struktur)},
                 {u"extras_passiv"_s, QString::fromLatin1(passiv)},
                 {u"gramer_nebensatz"_s, u"1"_s},
                 {u"gramer_relativsatz"_s, u"1"_s},
                 {u"gramer_konditionalis"_s, QString::fromLatin1(kond)},
                 {u"gramer_zustandspassiv"_s, QString::fromLatin1(zustand)},
                 {u"gramer_trennbargetrennt"_s, QString::fromLatin1(trennbar)}};
    };
    const auto parts = [&](const E &e, const char *tempus) {
        return service.aciklamaUret(e, QString::fromLatin1(tempus)).split(u" · "_s);
    };
    // Keeps only the heading before the first colon, so the tests check the choice and order of
    // the parts and not their full wording.
    const auto starts = [](const QStringList &list) {
        QStringList heads;
        for (const QString &p : list)
            heads << p.section(u':', 0, 0);
        return heads;
    };
    EXPECT_EQ(starts(parts(ex("NS", "1", "0", "0", "0"), "F1")), (QStringList{u"Nebensatz"_s, u"Vorgangspassiv"_s, u"Futur I"_s}));
    EXPECT_EQ(starts(parts(ex("RS", "0", "0", "1", "0"), "xx")), (QStringList{u"Relativsatz"_s, u"Konditionalis"_s}));
    // With both passive fields filled only Zustandspassiv is named, without Vorgangspassiv beside
    // it.
    EXPECT_EQ(starts(parts(ex("AS", "true", "1", "0", "1"), "Pq")),
              (QStringList{u"Zustandspassiv"_s, u"Ayrılabilir fiil ayrılmış (trennbar)"_s, u"Plusquamperfekt"_s}));
    // Called without the split, because splitting an empty text would still give one empty part.
    EXPECT_EQ(service.aciklamaUret(ex("AS", "0", "0", "0", "0"), u"PR"_s), QString());
    EXPECT_TRUE(service.aciklamaUret(E{}, u"Pr"_s).startsWith(u"Präsens: fiil tek başına (ich gehe)."_s));
    EXPECT_TRUE(service.aciklamaUret(ex("NS", "0", "0", "0", "0"), u""_s).contains(u"\"ich … bin krank\""_s))
        << "the inner quotes and the ellipsis belong to the text";
}
