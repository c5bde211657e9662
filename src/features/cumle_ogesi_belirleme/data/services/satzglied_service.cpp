/*
 * Builds a question from a backend row and derives from it the texts and chips shown around the
 * answer. buildSoruFromRpc checks the asked role first, then reads the sentence structure token by
 * token, collecting the groups that make up the right answer, and last copies the grammar keys
 * into ekstralar. aciklamaTipleriUret later reads those pairs again to choose the chips. Rows that
 * cannot be used give no question, whereas a token without its group number throws.
 */
#include "features/cumle_ogesi_belirleme/data/services/satzglied_service.h"

#include "shared/domain/satzglied_preset.h"
#include "shared/domain/rpc_row.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

using namespace Qt::StringLiterals;

namespace {

// The order here becomes the order of the pairs in ekstralar, which the comparison of two
// questions takes into account.
const QStringList &ekstraAnahtarlari()
{
    static const QStringList keys{u"struktur"_s, u"extras_passiv"_s, u"gramer_nebensatz"_s, u"gramer_relativsatz"_s,
                                  u"gramer_trennbargetrennt"_s};
    return keys;
}

} // namespace

QString SatzgliedSorusu::ekstra(const QString &anahtar) const
{
    for (const auto &[key, value] : ekstralar) {
        if (key == anahtar)
            return value;
    }
    return {};
}

QString SatzgliedSorusu::gruplarinMetni(const QList<qint64> &gruplar) const
{
    // Walks the tokens and not the groups, so the order of selection has no effect: with Der (1),
    // Hund (1), bellt (2), the groups 2, 1 give "Der Hund bellt".
    QStringList parts;
    for (const SatzgliedToken &token : tokenlar) {
        if (gruplar.contains(token.grup))
            parts.append(token.metin);
    }
    return parts.isEmpty() ? u"—"_s : parts.join(u' ');
}

QString aciklamaTipiAdi(AciklamaTipi tip)
{
    // Indexed by the enum's value, so the names must stand in the order of AciklamaTipi, and a new
    // value needs its name here.
    static const char *const names[] = {"roleSb", "roleFi", "roleAx", "roleOa", "roleDa",
                                        "roleMo", "trennbar", "passiv", "nebensatz", "relativsatz"};
    return QString::fromLatin1(names[int(tip)]);
}

QString aciklamaTipiMetni(AciklamaTipi tip)
{
    return u"AciklamaTipi."_s + aciklamaTipiAdi(tip);
}

bool SatzgliedService::noktalamaIsareti(const QString &metin)
{
    static const QStringList marks{u"."_s, u","_s, u"!"_s, u"?"_s, u":"_s, u";"_s, u"\""_s,
                                   u")"_s, u"("_s, u"-"_s, u"„"_s, u"“"_s, u"»"_s, u"«"_s};
    // The whole trimmed text must be one mark: " , " counts, "..." does not.
    return marks.contains(metin.trimmed());
}

std::optional<SatzgliedSorusu> SatzgliedService::buildSoruFromRpc(const QJsonObject &row) const
{
    const QString hedefRol = rpc_row::scalarText(row.value(u"hedef_rol"_s));
    // Since only a known code gets past this, tokens with an empty role can never match the asked
    // one below.
    if (!satzgliedRolKodlari().contains(hedefRol)) {
        qDebug().noquote() << u"[Satzglied] buildSoruFromRpc: bilinmeyen hedef rol \"%1\" → atlandı"_s.arg(hedefRol);
        return std::nullopt;
    }

    SatzgliedSorusu soru;
    soru.hedefRol = hedefRol;
    soru.id = rpc_row::looseInt(row.value(u"id"_s));
    soru.almancaCumle = rpc_row::scalarText(row.value(u"AlmancaCumle"_s));

    QJsonValue yapi = row.value(u"CumleYapi"_s);
    // The structure is accepted as a JSON array or as text holding one; text holding an object
    // parses too, but is refused by the array check below.
    if (yapi.isString()) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(yapi.toString().toUtf8(), &error);
        if (error.error != QJsonParseError::NoError) {
            qDebug().noquote() << u"[Satzglied] buildSoruFromRpc: CumleYapi parse hatası: "_s + error.errorString();
            return std::nullopt;
        }
        yapi = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    }
    if (!yapi.isArray()) {
        qDebug().noquote() << u"[Satzglied] buildSoruFromRpc: CumleYapi liste değil → atlandı"_s;
        return std::nullopt;
    }

    for (const QJsonValue &element : yapi.toArray()) {
        if (!element.isArray())
            continue;
        const QJsonArray token = element.toArray();
        if (token.isEmpty())
            continue;
        // An empty array is skipped above, but a text alone cannot be assigned to a selectable
        // element.
        if (token.size() < 2)
            throw SatzgliedFormatHatasi("CumleYapi: a token without its group number");
        // Items are read by position: 0 text, 1 group, 3 the mark for punctuation, 5 the role. A
        // shorter array is valid; with four or five items the mark is read and the role stays
        // empty.
        SatzgliedToken t;
        t.metin = rpc_row::scalarText(token.at(0));
        t.grup = rpc_row::looseInt(token.at(1));
        t.rol = token.size() >= 6 ? rpc_row::scalarText(token.at(5)) : QString();
        t.noktalama = noktalamaIsareti(t.metin) || (token.size() >= 4 && rpc_row::scalarText(token.at(3)) == u"."_s);
        soru.tokenlar.append(t);
        // Each group enters once: if the tokens of the asked role lie in groups 1, 1 and 3, the
        // answer is 1, 3.
        if (t.rol == hedefRol && !soru.dogruGruplar.contains(t.grup))
            soru.dogruGruplar.append(t.grup);
    }
    // With no right group, an empty selection would count as correct in cevapKontrol.
    if (soru.dogruGruplar.isEmpty()) {
        qDebug().noquote() << u"[Satzglied] buildSoruFromRpc: cümlede hedef rol \"%1\" token yok → atlandı"_s.arg(hedefRol);
        return std::nullopt;
    }

    for (const QString &key : ekstraAnahtarlari())
        soru.ekstralar.append({key, rpc_row::scalarText(row.value(key))});
    soru.soruToplam = rpc_row::looseInt(row.value(u"soru_toplam"_s));
    soru.soruOrt = rpc_row::looseReal(row.value(u"soru_ort"_s));
    soru.uygulananKriter = rpc_row::scalarText(row.value(u"uygulanan_kriter"_s));
    return soru;
}

QList<AciklamaTipi> SatzgliedService::aciklamaTipleriUret(const QList<std::pair<QString, QString>> &ekstralar,
                                                           const QString &hedefRol) const
{
    const auto deger = [&ekstralar](const QString &key) {
        for (const auto &[k, v] : ekstralar) {
            if (k == key)
                return v;
        }
        return QString();
    };
    QList<AciklamaTipi> chips;
    // The position of the code is cast to the enum, so the list of codes must keep the order of
    // the first six AciklamaTipi values: index 3 is roleOa. An unknown role gives -1 and no chip.
    const qsizetype roleIndex = satzgliedRolKodlari().indexOf(hedefRol);
    if (roleIndex >= 0)
        chips.append(AciklamaTipi(int(roleIndex)));
    if (deger(u"gramer_trennbargetrennt"_s) == u"1"_s)
        chips.append(AciklamaTipi::trennbar);
    if (deger(u"extras_passiv"_s) == u"1"_s)
        chips.append(AciklamaTipi::passiv);
    // For role da with passiv, nebensatz and relativsatz all "1", the chips are roleDa, passiv,
    // nebensatz.
    if (deger(u"gramer_nebensatz"_s) == u"1"_s)
        chips.append(AciklamaTipi::nebensatz);
    else if (deger(u"gramer_relativsatz"_s) == u"1"_s)
        chips.append(AciklamaTipi::relativsatz);
    return chips;
}
