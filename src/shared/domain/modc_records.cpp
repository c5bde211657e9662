/*
 * Turns JSON rows into typed stage and progress records, and two of the stage types back into
 * JSON. Each reader takes its columns one by one through the helpers of rpc_row, and the local
 * helpers narrow whole numbers to int. The explanation translations go through one shared parser,
 * whose map then serves to choose a heading in the wanted language. Where a type has both
 * directions, the column names in the two have to stay the same.
 */
#include "shared/domain/modc_records.h"

#include "shared/domain/rpc_row.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace rpc_row;

namespace {

// Narrows without a range check, so the values have to fit an int. Order and duplicates are kept.
QList<int> ints(const QList<qint64> &values)
{
    QList<int> out;
    out.reserve(values.size());
    for (qint64 v : values)
        out << static_cast<int>(v);
    return out;
}

QJsonArray array(const QList<int> &values)
{
    QJsonArray out;
    for (int v : values)
        out.append(v);
    return out;
}

// An absent value becomes JSON null, so the key stays in the written object instead of vanishing.
QJsonValue orNull(const std::optional<int> &value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

// Keeps absence apart from 0: no value stays none, a present 0 is returned as 0.
std::optional<int> optionalInt32(const QJsonObject &row, const QString &key)
{
    const std::optional<qint64> value = optionalInt(row, key);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

} // namespace

// Accepts the column as an object or as a text holding an encoded object, and gives an empty map
// for a missing or null column. {"de": "Satz", "en": " "} yields one entry, for de, since blank
// texts are left out.
QMap<QString, QString> asamaAciklamaCevirileri(const QJsonObject &row)
{
    QJsonValue raw = row.value(QStringLiteral("aciklama_ceviri"));
    if (raw.isUndefined() || raw.isNull())
        return {};
    if (raw.isString()) {
        // A text that does not parse, or that holds an array, is an error and not an empty map. An
        // empty text fails here too, as it is not valid JSON.
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(raw.toString().toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject())
            throw RowError(QStringLiteral("aciklama_ceviri is not an object"));
        // From here on both forms of the column take the same path.
        raw = doc.object();
    }
    // Catches the remaining kinds: numbers, booleans and arrays.
    if (!raw.isObject())
        throw RowError(QStringLiteral("aciklama_ceviri is not an object"));
    QMap<QString, QString> out;
    const QJsonObject obj = raw.toObject();
    for (auto it = obj.constBegin(); it != obj.constEnd(); ++it) {
        // One bad entry rejects the whole column. A null translation counts as bad, unlike a blank
        // one, which is skipped below.
        if (!it.value().isString())
            throw RowError(QStringLiteral("aciklama_ceviri.%1 is not a text").arg(it.key()));
        // Trimming is only for the test; the text is stored with its outer blanks, and
        // asamaBasligi trims it later.
        if (!it.value().toString().trimmed().isEmpty())
            out.insert(it.key(), it.value().toString());
    }
    return out;
}

// Picks the translation for the language first, then the untranslated explanation, and ends with
// an empty string when neither has text. The result is trimmed in each case.
QString asamaBasligi(const QMap<QString, QString> &ceviriler, const std::optional<QString> &aciklama,
                     const QString &dil)
{
    // A language without an entry gives an empty string from the map, so missing and blank
    // translations fall back alike.
    const QString ceviri = ceviriler.value(dil).trimmed();
    if (!ceviri.isEmpty())
        return ceviri;
    return aciklama.value_or(QString()).trimmed();
}

ModCAsama ModCAsama::fromRpc(const QJsonObject &row)
{
    ModCAsama a;
    a.asamaId = static_cast<int>(requiredInt(row, QStringLiteral("asama_id")));
    a.blok = requiredText(row, QStringLiteral("blok"));
    a.blokSirasi = static_cast<int>(requiredInt(row, QStringLiteral("blok_sirasi")));
    a.seviye = requiredText(row, QStringLiteral("seviye"));
    a.kelimeTurleri = textList(row, QStringLiteral("kelime_turleri"));
    a.tempuslar = ints(intList(row, QStringLiteral("tempuslar")));
    a.strukturler = ints(intList(row, QStringLiteral("strukturler")));
    a.extrasBlacklist = textList(row, QStringLiteral("extras_blacklist"));
    a.goetheB1List = ints(intList(row, QStringLiteral("goethe_b1_list")));
    a.cevaplamaModu = requiredText(row, QStringLiteral("cevaplama_modu"));
    // May be absent, unlike in ModCMastery, where the same column is read as required.
    a.gecisYuzdesi = optionalInt32(row, QStringLiteral("gecis_yuzdesi"));
    return a;
}

// Writes the columns that fromRpc reads, under the same names, so the object can be read back by
// it. An absent pass percentage is written as null.
QJsonObject ModCAsama::toJson() const
{
    return {{QStringLiteral("asama_id"), asamaId},
            {QStringLiteral("blok"), blok},
            {QStringLiteral("blok_sirasi"), blokSirasi},
            {QStringLiteral("seviye"), seviye},
            {QStringLiteral("kelime_turleri"), QJsonArray::fromStringList(kelimeTurleri)},
            {QStringLiteral("tempuslar"), array(tempuslar)},
            {QStringLiteral("strukturler"), array(strukturler)},
            {QStringLiteral("extras_blacklist"), QJsonArray::fromStringList(extrasBlacklist)},
            {QStringLiteral("goethe_b1_list"), array(goetheB1List)},
            {QStringLiteral("cevaplama_modu"), cevaplamaModu},
            {QStringLiteral("gecis_yuzdesi"), orNull(gecisYuzdesi)}};
}

ModCMastery ModCMastery::fromRpc(const QJsonObject &row)
{
    ModCMastery m;
    m.havuzToplam = static_cast<int>(requiredInt(row, QStringLiteral("havuz_toplam")));
    // The value is not carried into the record; the line only puts the column through the reader.
    requiredReal(row, QStringLiteral("ustalasildi"));
    m.ustalasildiYuzde = requiredReal(row, QStringLiteral("ustalasildi_yuzde"));
    m.gecisYuzdesi = static_cast<int>(requiredInt(row, QStringLiteral("gecis_yuzdesi")));
    m.gecisBasari = requiredBool(row, QStringLiteral("gecis_basari"));
    return m;
}

ModCTirmanis ModCTirmanis::fromRpc(const QJsonObject &row)
{
    ModCTirmanis t;
    t.baslangicAsama = static_cast<int>(requiredInt(row, QStringLiteral("baslangic_asama")));
    t.ulasilanAsama = static_cast<int>(requiredInt(row, QStringLiteral("ulasilan_asama")));
    // The stages and the percentages are read as two independent lists; nothing here compares
    // their lengths.
    t.gecilenAsamalar = ints(intList(row, QStringLiteral("gecilen_asamalar")));
    t.gecilenYuzdeler = realList(row, QStringLiteral("gecilen_yuzdeler"));
    // The mastery columns lie flat in the same row, not in a nested object, so the whole row is
    // passed on.
    t.mastery = ModCMastery::fromRpc(row);
    return t;
}

TempusModCAsama TempusModCAsama::fromRpc(const QJsonObject &row)
{
    TempusModCAsama a;
    a.asamaId = static_cast<int>(requiredInt(row, QStringLiteral("asama_id")));
    a.blok = requiredText(row, QStringLiteral("blok"));
    a.blokSirasi = static_cast<int>(requiredInt(row, QStringLiteral("blok_sirasi")));
    a.seviye = requiredText(row, QStringLiteral("seviye"));
    a.tempuslar = ints(intList(row, QStringLiteral("tempuslar")));
    a.extrasBlacklist = textList(row, QStringLiteral("extras_blacklist"));
    a.yapilarBlacklist = textList(row, QStringLiteral("yapilar_blacklist"));
    // An absent answer mode becomes "c", whereas ModCAsama reads the column as required. After
    // toJson the default is written out like a delivered value.
    a.cevaplamaModu = optionalText(row, QStringLiteral("cevaplama_modu")).value_or(QStringLiteral("c"));
    a.gecisYuzdesi = optionalInt32(row, QStringLiteral("gecis_yuzdesi"));
    a.aciklama = optionalText(row, QStringLiteral("aciklama"));
    a.aciklamaCevirileri = asamaAciklamaCevirileri(row);
    return a;
}

QJsonObject TempusModCAsama::toJson() const
{
    QJsonObject out{{QStringLiteral("asama_id"), asamaId},
            {QStringLiteral("blok"), blok},
            {QStringLiteral("blok_sirasi"), blokSirasi},
            {QStringLiteral("seviye"), seviye},
            {QStringLiteral("tempuslar"), array(tempuslar)},
            {QStringLiteral("extras_blacklist"), QJsonArray::fromStringList(extrasBlacklist)},
            {QStringLiteral("yapilar_blacklist"), QJsonArray::fromStringList(yapilarBlacklist)},
            {QStringLiteral("cevaplama_modu"), cevaplamaModu},
            {QStringLiteral("gecis_yuzdesi"), orNull(gecisYuzdesi)},
            {QStringLiteral("aciklama"), aciklama ? QJsonValue(*aciklama) : QJsonValue()}};
    // The key is left out when there are no translations; fromRpc reads a missing key as an empty
    // map, so nothing is lost on the way back.
    if (!aciklamaCevirileri.isEmpty()) {
        QJsonObject ceviriler;
        for (auto it = aciklamaCevirileri.constBegin(); it != aciklamaCevirileri.constEnd(); ++it)
            ceviriler.insert(it.key(), it.value());
        out.insert(QStringLiteral("aciklama_ceviri"), ceviriler);
    }
    return out;
}

SatzgliedModCAsama SatzgliedModCAsama::fromRpc(const QJsonObject &row)
{
    SatzgliedModCAsama a;
    a.asamaId = static_cast<int>(requiredInt(row, QStringLiteral("asama_id")));
    a.blok = requiredText(row, QStringLiteral("blok"));
    a.blokSirasi = static_cast<int>(requiredInt(row, QStringLiteral("blok_sirasi")));
    a.roller = textList(row, QStringLiteral("roller"));
    a.seviye = requiredText(row, QStringLiteral("seviye"));
    a.tempuslar = ints(intList(row, QStringLiteral("tempuslar")));
    a.extrasBlacklist = textList(row, QStringLiteral("extras_blacklist"));
    a.yapilarBlacklist = textList(row, QStringLiteral("yapilar_blacklist"));
    a.aciklama = optionalText(row, QStringLiteral("aciklama"));
    a.aciklamaCevirileri = asamaAciklamaCevirileri(row);
    // These two columns are read but their values are dropped, so the record does not reflect
    // them.
    optionalText(row, QStringLiteral("cevaplama_modu"));
    optionalInt(row, QStringLiteral("gecis_yuzdesi"));
    return a;
}

CumleModCAsama CumleModCAsama::fromRpc(const QJsonObject &row)
{
    CumleModCAsama a;
    a.asamaId = static_cast<int>(requiredInt(row, QStringLiteral("asama_id")));
    a.blok = requiredText(row, QStringLiteral("blok"));
    a.blokSirasi = static_cast<int>(requiredInt(row, QStringLiteral("blok_sirasi")));
    // Structures are texts here, while ModCAsama reads the column of the same name as whole
    // numbers; the two lists cannot be exchanged.
    a.strukturler = textList(row, QStringLiteral("strukturler"));
    a.seviye = requiredText(row, QStringLiteral("seviye"));
    a.kelimeSayisiMin = static_cast<int>(requiredInt(row, QStringLiteral("kelime_sayisi_min")));
    a.kelimeSayisiMax = static_cast<int>(requiredInt(row, QStringLiteral("kelime_sayisi_max")));
    a.tempuslar = ints(intList(row, QStringLiteral("tempuslar")));
    a.extrasBlacklist = textList(row, QStringLiteral("extras_blacklist"));
    a.yapilarBlacklist = textList(row, QStringLiteral("yapilar_blacklist"));
    a.aciklama = optionalText(row, QStringLiteral("aciklama"));
    a.aciklamaCevirileri = asamaAciklamaCevirileri(row);
    // Read without being stored, as in SatzgliedModCAsama.
    optionalText(row, QStringLiteral("cevaplama_modu"));
    optionalInt(row, QStringLiteral("gecis_yuzdesi"));
    return a;
}
