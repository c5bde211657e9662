/*
 * Turns a pool row into an adjective, reading its values as text whatever their JSON type, and
 * derives from it the cell key and the expected answer for the form asked.
 */
#include "features/mini_gramer_6/domain/derece_sifat.h"

#include <QJsonValue>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

/** The text form of whatever the row holds under \a ad; none when it is missing or null. */
std::optional<QString> alanDegeri(const QJsonObject &row, const QString &ad)
{
    const QJsonValue deger = row.value(ad);
    if (deger.isUndefined() || deger.isNull())
        return std::nullopt;
    if (deger.isString())
        return deger.toString();
    return deger.toVariant().toString();
}

} // namespace

QString DereceSifat::anahtar(DereceFormu form) const
{
    return (form == DereceFormu::superlativ ? u"S:"_s : u"K:"_s) + QString::number(id);
}

QString DereceSifat::beklenen(DereceFormu form) const
{
    return form == DereceFormu::superlativ ? superlativ : komparativ;
}

std::optional<DereceSifat> DereceSifat::fromRpcRow(const QJsonObject &row)
{
    const std::optional<QString> idMetni = alanDegeri(row, u"id"_s);
    const std::optional<QString> pozitiv = alanDegeri(row, u"pozitiv"_s);
    const std::optional<QString> komparativ = alanDegeri(row, u"komparativ"_s);
    const std::optional<QString> superlativ = alanDegeri(row, u"superlativ"_s);
    if (!idMetni || !pozitiv || !komparativ || !superlativ || pozitiv->isEmpty() || komparativ->isEmpty()
        || superlativ->isEmpty())
        return std::nullopt;
    DereceSifat sifat;
    const QJsonValue id = row.value(u"id"_s);
    // A JSON number counts as an id only when it is whole: 12.0 gives 12, but 12.5 goes to the
    // text branch, where toInt fails on "12.5" and the id becomes −1. The text "12" is read there
    // as 12.
    if (id.isDouble() && id.toDouble() == double(qint64(id.toDouble()))) {
        sifat.id = int(id.toDouble());
    } else {
        bool tamam = false;
        const int sayi = idMetni->toInt(&tamam);
        sifat.id = tamam ? sayi : -1;
    }
    sifat.pozitiv = *pozitiv;
    sifat.komparativ = *komparativ;
    sifat.superlativ = *superlativ;
    // The meaning is the one value that may be missing; the row is kept without it.
    sifat.anlam = alanDegeri(row, u"anlam"_s);
    return sifat;
}
