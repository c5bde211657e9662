/*
 * Builds a multiple-choice tense question from a JSON row and later assembles the explanation from
 * the extras stored with it. Tenses travel as short codes and become display names only for the
 * options, so codes and names must stay in the same order. The extras link the two halves:
 * building copies them from the row under fixed keys, and explaining looks them up by the same
 * keys.
 */
#include "features/tempus_belirleme/data/services/tempus_service.h"

#include "shared/domain/rpc_row.h"

#include <QDebug>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

// These are the row's field names and also the keys that aciklamaUret() searches for, so a changed
// spelling has to be changed there too.
const QStringList &ekstraAnahtarlari()
{
    static const QStringList keys{u"struktur"_s,           u"extras_passiv"_s,         u"gramer_nebensatz"_s,
                                  u"gramer_relativsatz"_s, u"gramer_konditionalis"_s, u"gramer_zustandspassiv"_s,
                                  u"gramer_trennbargetrennt"_s};
    return keys;
}

} // namespace

const QStringList &TempusService::tempusKodlari()
{
    static const QStringList codes{u"Pr"_s, u"Pt"_s, u"Pe"_s, u"Pq"_s, u"F1"_s};
    return codes;
}

// The names lie parallel to tempusKodlari(): "Pe" has index 2 and gives "Perfekt". A new code
// needs its name at the same position.
QString TempusService::tempusAdi(const QString &kod)
{
    static const QStringList names{u"Präsens"_s, u"Präteritum"_s, u"Perfekt"_s, u"Plusquamperfekt"_s, u"Futur I"_s};
    const qsizetype i = tempusKodlari().indexOf(kod);
    return i < 0 ? QString() : names.at(i);
}

std::optional<TempusSorusu> TempusService::buildSoruFromRpc(const QJsonObject &row, const QStringList &seciliKodlar,
                                                            QRandomGenerator *random) const
{
    const QString tempus = rpc_row::scalarText(row.value(u"tempus"_s));
    // Without a known tense there would be no correct option, so the row is logged and skipped.
    if (!tempusKodlari().contains(tempus)) {
        qDebug().noquote() << u"[Tempus] buildSoruFromRpc: bilinmeyen tempus kodu \"%1\" → atlandı"_s.arg(tempus);
        return std::nullopt;
    }
    TempusSorusu soru;
    soru.id = rpc_row::looseInt(row.value(u"id"_s));
    soru.almancaCumle = rpc_row::scalarText(row.value(u"AlmancaCumle"_s));
    soru.tempus = tempus;

    QStringList kodlar;
    // An empty selection means all five tenses; otherwise unknown codes are dropped.
    if (seciliKodlar.isEmpty()) {
        kodlar = tempusKodlari();
    } else {
        for (const QString &kod : seciliKodlar) {
            if (tempusKodlari().contains(kod))
                kodlar.append(kod);
        }
    }
    // The sentence's own tense must be among the options even if the learner did not select it, or
    // correct answer and index would be missing.
    if (!kodlar.contains(tempus))
        kodlar.append(tempus);
    // A question always offers a choice: one selected tense that is the sentence's own gets its neighbour.
    if (kodlar.size() < 2) {
        const qsizetype i = tempusKodlari().indexOf(tempus);
        // Takes the next tense, or the previous one at the end of the list: Pr (index 0) is joined
        // by Pt, F1 (index 4) by Pq.
        kodlar.append(tempusKodlari().at(i + 1 < tempusKodlari().size() ? i + 1 : i - 1));
    }
    QStringList secenekler;
    for (const QString &kod : kodlar)
        secenekler.append(tempusAdi(kod));
    QRandomGenerator *rng = random ? random : QRandomGenerator::global();
    // Fisher-Yates shuffle from the back. bounded(i + 1) excludes its upper limit, so an option
    // can also stay where it is; with three options the loop runs for i = 2 and i = 1.
    for (qsizetype i = secenekler.size() - 1; i > 0; --i)
        secenekler.swapItemsAt(i, qsizetype(rng->bounded(int(i + 1))));
    soru.secenekler = secenekler;
    // Looked up after the shuffle, because only then is the position final.
    soru.dogruIndex = int(secenekler.indexOf(tempusAdi(tempus)));

    // Every key gets an entry in this fixed order, whether or not the row has the field.
    for (const QString &key : ekstraAnahtarlari())
        soru.ekstralar.append({key, rpc_row::scalarText(row.value(key))});

    const QJsonValue yapi = row.value(u"CumleYapi"_s);
    // The structure may come as a JSON array or as text holding one. Text that does not parse, or
    // parses to something other than an array, leaves it empty and the question is still returned.
    if (yapi.isArray()) {
        soru.cumleYapi = yapi.toArray();
    } else if (yapi.isString() && !yapi.toString().isEmpty()) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(yapi.toString().toUtf8(), &error);
        if (error.error == QJsonParseError::NoError && doc.isArray())
            soru.cumleYapi = doc.array();
    }
    soru.soruToplam = rpc_row::looseInt(row.value(u"soru_toplam"_s));
    soru.soruOrt = rpc_row::looseReal(row.value(u"soru_ort"_s));
    soru.uygulananKriter = rpc_row::scalarText(row.value(u"uygulanan_kriter"_s));
    return soru;
}

// Learner-facing text: each rule gives the form of its tense and sets it against one that is
// easily confused with it.
QString TempusService::_tempusKurali(const QString &kod)
{
    if (kod == u"Pr"_s)
        return u"Präsens: fiil tek başına (ich gehe). Geçmiş değildir — Perfekt olsaydı \"ich bin gegangen\" (sein+Partizip) derdin."_s;
    if (kod == u"Pt"_s)
        return u"Präteritum: fiilin geçmiş hali (ich ging, ich machte). Präsens olsaydı \"ich gehe\" — fiilin şimdiki halidir. Haben/sein için: war/hatte (Präteritum), bin/habe (Präsens)."_s;
    if (kod == u"Pe"_s)
        return u"Perfekt: haben/sein + Partizip II (ich habe gemacht). Präteritum olsaydı \"ich machte\" derdin — yardımcı fiil YOK. Konuşma dilinde geçmiş için en yaygın."_s;
    if (kod == u"Pq"_s)
        return u"Plusquamperfekt: hatte/war + Partizip II (ich hatte gemacht). Perfekt olsaydı \"habe\" (şimdiki geçmiş), Pqp \"hatte\" (geçmişin öncesi). Geçmişin geçmişi."_s;
    if (kod == u"F1"_s)
        return u"Futur I: werden + Infinitiv (ich werde gehen). Präsens olsaydı \"ich gehe\" — werden YOK. Passiv ile karışır: orada werden + Partizip, burada werden + Infinitiv (mastar)."_s;
    return {};
}

// Collects the sentence structure first, then the special verb forms, and the rule of the tense
// last. A subordinate clause (NS) in the Perfekt without other marks gives two parts.
QString TempusService::aciklamaUret(const QList<std::pair<QString, QString>> &ekstralar, const QString &tempus) const
{
    // Returns the first match, or empty text for a missing key, which then fails every comparison
    // below.
    const auto deger = [&ekstralar](const QString &key) {
        for (const auto &[k, v] : ekstralar) {
            if (k == key)
                return v;
        }
        return QString();
    };
    QStringList parts;
    const QString struktur = deger(u"struktur"_s);
    if (struktur == u"NS"_s)
        parts << u"Nebensatz: fiil sonda. Hauptsatz olsaydı \"ich … bin krank\" (fiil 2. sıra) derdik; ama \"weil ich krank bin\" → yardımcı fiil (bin) cümlenin sonunda. Perfekt/Plusquamperfekt'de Partizip de sona gider, dikkat."_s;
    else if (struktur == u"RS"_s)
        parts << u"Relativsatz: ek fiil kargaşası. Ana cümlenin fiilini mi, yan cümleninkini mi sayıyorsun? İkisini ayır — relativsatz fiil kendi içinde, ana cümle bağımsız."_s;
    // The flags are compared as text, so only exactly "1" counts as set. They are independent of
    // each other and can add several parts.
    if (deger(u"extras_passiv"_s) == u"1"_s)
        parts << u"Vorgangspassiv: werden + Partizip. Futur I de werden kullanır (werden + Infinitiv). Fark: Passiv'de werden yanında Partizip (ge-), Futur I'de Infinitiv (mastar hali)."_s;
    if (deger(u"gramer_zustandspassiv"_s) == u"1"_s)
        parts << u"Zustandspassiv: sein + Partizip. Perfekt de sein kullanabilir (sein + Partizip). Aynı yapı — ama Perfekt bir eylem (olmuş), Zustandspassiv bir durum (sonuç kalmış). Bağlamdan seç."_s;
    if (deger(u"gramer_konditionalis"_s) == u"1"_s)
        parts << u"Konditionalis: würde + Infinitiv. Futur I (werden + Infinitiv) ile aynı yapı deseni — ama würde \"yapardım\" (hipotetik), werden \"yapacağım\" (gelecek). Anlam farkı temel ayraç."_s;
    if (deger(u"gramer_trennbargetrennt"_s) == u"1"_s)
        parts << u"Ayrılabilir fiil ayrılmış (trennbar): fiilin önekini cümlenin sonunda aramalısın. \"Ich rufe … an\" → fiil \"anrufen\" — Partizip desenini tam göremezsin, yardımcı fiile odaklan."_s;
    // An unknown tense has an empty rule and is left out, so no trailing separator appears.
    if (const QString rule = _tempusKurali(tempus); !rule.isEmpty())
        parts << rule;
    return parts.join(u" · "_s);
}
