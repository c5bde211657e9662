// The titles of the sentence exercises' guided stages: read per language from the stage row,
// shown in the learner's language with the German title as the fallback.
#include "shared/domain/modc_records.h"
#include "shared/domain/rpc_row.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a complete sentence stage row in which nothing but the translations varies, so a RowError
// in the tests below comes from \a ceviri and not from another column.
QJsonObject cumleSatiri(const QJsonValue &ceviri)
{
    QJsonObject row{{u"asama_id"_s, 3},         {u"blok"_s, u"A1"_s},
                    {u"blok_sirasi"_s, 3},      {u"seviye"_s, u"A1"_s},
                    {u"strukturler"_s, QJsonArray{u"VN"_s, u"WF"_s}},
                    {u"kelime_sayisi_min"_s, 3}, {u"kelime_sayisi_max"_s, 6},
                    {u"tempuslar"_s, QJsonArray{0}}, {u"extras_blacklist"_s, QJsonArray{}},
                    {u"yapilar_blacklist"_s, QJsonArray{}}, {u"cevaplama_modu"_s, u"c"_s},
                    {u"gecis_yuzdesi"_s, 80},   {u"aciklama"_s, u"Verneinungen und Fragen"_s}};
    // Undefined leaves the column out of the row, whereas a JSON null is inserted as a null value.
    // The table below needs both cases, and both end in an empty map.
    if (!ceviri.isUndefined())
        row.insert(u"aciklama_ceviri"_s, ceviri);
    return row;
}

} // namespace

// The translations may arrive as JSON text or as a JSON object and give the same kind of map. A
// title of spaces is dropped on its own: from "en" and "ar" the Arabic one remains, so the
// fallback can take over for English.
TEST(AsamaBasliklari, TheRowsTranslationsAreRead)
{
    struct Durum
    {
        const char *ad;
        QJsonValue ceviri;
        QMap<QString, QString> beklenen;
    };
    const QList<Durum> durumlar{
        {"as the reader delivers them, as text", uR"({"tr": "Olumsuz cümleler ve sorular", "uk": "Заперечення і запитання"})"_s,
         {{u"tr"_s, u"Olumsuz cümleler ve sorular"_s}, {u"uk"_s, u"Заперечення і запитання"_s}}},
        {"as an object", QJsonObject{{u"en"_s, u"Negations and questions"_s}}, {{u"en"_s, u"Negations and questions"_s}}},
        {"a blank title is no title", QJsonObject{{u"en"_s, u"  "_s}, {u"ar"_s, u"النفي والأسئلة"_s}},
         {{u"ar"_s, u"النفي والأسئلة"_s}}},
        {"none", QJsonValue(), {}},
        {"an older reader without the column", QJsonValue(QJsonValue::Undefined), {}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(CumleModCAsama::fromRpc(cumleSatiri(d.ceviri)).aciklamaCevirileri, d.beklenen);
    }
    // Unlike a null or absent column, a malformed one must throw. The four values fail in
    // different ways: valid JSON text that is no object, text that does not parse, a bare number,
    // and an object whose title is a number.
    for (const QJsonValue &bozuk : {QJsonValue(u"[1, 2]"_s), QJsonValue(u"{"_s), QJsonValue(5),
                                    QJsonValue(QJsonObject{{u"tr"_s, 5}})}) {
        EXPECT_THROW(CumleModCAsama::fromRpc(cumleSatiri(bozuk)), rpc_row::RowError);
    }
}

// The lookup goes from the learner's language to \a aciklama and then to an empty string. Polish
// is not in the map and gets the German title. The last row shows that the fallback is the
// separate German title and not the map's "de" entry: without a language and without \a aciklama
// the result is empty, although "de" is present.
TEST(AsamaBasliklari, TheLearnersLanguageThenTheGermanTitle)
{
    const QMap<QString, QString> ceviriler{{u"tr"_s, u"Olumsuz cümleler ve sorular"_s},
                                           {u"ar"_s, u"النفي والأسئلة"_s},
                                           {u"de"_s, u"Verneinungen und Fragen"_s}};
    const std::optional<QString> almanca = u"Verneinungen und Fragen"_s;
    struct Durum
    {
        QMap<QString, QString> ceviriler;
        std::optional<QString> aciklama;
        QString dil;
        QString baslik;
    };
    const QList<Durum> durumlar{
        {ceviriler, almanca, u"tr"_s, u"Olumsuz cümleler ve sorular"_s},
        {ceviriler, almanca, u"ar"_s, u"النفي والأسئلة"_s},
        {ceviriler, almanca, u"de"_s, u"Verneinungen und Fragen"_s},
        {ceviriler, almanca, u"pl"_s, u"Verneinungen und Fragen"_s},
        {{}, almanca, u"uk"_s, u"Verneinungen und Fragen"_s},
        {{}, std::nullopt, u"uk"_s, QString()},
        {ceviriler, std::nullopt, QString(), QString()},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(asamaBasligi(d.ceviriler, d.aciklama, d.dil), d.baslik) << d.dil.toStdString();
}

// What toJson writes must be readable by fromRpc again and give an equal stage, so a field added
// to one of them has to be added to the other.
TEST(AsamaBasliklari, ATenseStageKeepsItsTitlesThroughItsJson)
{
    QJsonObject row{{u"asama_id"_s, 4}, {u"blok"_s, u"A2"_s}, {u"blok_sirasi"_s, 1}, {u"seviye"_s, u"A2"_s},
                    {u"tempuslar"_s, QJsonArray{1, 2}}, {u"aciklama"_s, u"Präteritum oder Perfekt?"_s},
                    {u"aciklama_ceviri"_s, uR"({"tr": "Präteritum mu, Perfekt mi?", "en": "Präteritum or Perfekt?"})"_s}};
    const TempusModCAsama asama = TempusModCAsama::fromRpc(row);
    // Checked before the round trip, because two stages that had both lost their translations
    // would still compare equal.
    EXPECT_EQ(asama.aciklamaCevirileri.value(u"tr"_s), u"Präteritum mu, Perfekt mi?"_s);
    EXPECT_EQ(TempusModCAsama::fromRpc(asama.toJson()), asama);
}
