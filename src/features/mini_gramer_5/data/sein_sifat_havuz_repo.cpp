/*
 * Fetches the adjective pool and turns the reply into SeinSifat records. A reply that is not an
 * array gives an empty list, but one bad row throws and discards the whole list, so satirlardan
 * never returns a partial pool.
 */
#include "features/mini_gramer_5/data/sein_sifat_havuz_repo.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> istegeBagliMetin(const QJsonObject &satir, const QString &ad)
{
    // value() gives undefined for a missing key, so a missing field and a null are treated alike;
    // a number or another type is an error.
    const QJsonValue deger = satir.value(ad);
    if (deger.isUndefined() || deger.isNull())
        return std::nullopt;
    if (!deger.isString())
        throw std::runtime_error(("'" + ad.toStdString() + "' is not text"));
    return deger.toString();
}

} // namespace

SeinSifatHavuzRepo::SeinSifatHavuzRepo(BackendClient *client)
    : MgHavuzRepo(client, u"mg_sein_sifat_havuzu"_s, u"[MiniGramer5] sıfat havuzu alınamadı (RPC yok?): "_s)
{
}


QString SeinSifatHavuzRepo::tempusKodu(const QString &zaman)
{
    return zaman == u"prateritum"_s ? u"Pt"_s : u"Pr"_s;
}

QList<SeinSifat> SeinSifatHavuzRepo::satirlardan(const QJsonValue &sonuc)
{
    QList<SeinSifat> liste;
    if (!sonuc.isArray())
        return liste;
    for (const QJsonValue &oge : sonuc.toArray()) {
        if (!oge.isObject())
            throw std::runtime_error("a pool row is not a map");
        const QJsonObject satir = oge.toObject();
        const QJsonValue id = satir.value(u"id"_s);
        if (!id.isDouble())
            throw std::runtime_error("a pool row's id is not a number");
        SeinSifat sifat;
        // JSON numbers are read as doubles; the cut goes toward zero, so 12.9 becomes 12.
        sifat.id = int(std::trunc(id.toDouble()));
        sifat.sifat = istegeBagliMetin(satir, u"sifat"_s).value_or(QString());
        // The meaning stays optional, so a missing one can be told from an empty one, while a
        // missing sifat becomes empty text.
        sifat.anlam = istegeBagliMetin(satir, u"anlam"_s);
        liste.append(sifat);
    }
    return liste;
}

QCoro::Task<QList<SeinSifat>> SeinSifatHavuzRepo::havuzuGetir(QString dil, QString duzey, int limit)
{
    return getir<SeinSifat>(duzeyParametreleri(dil, duzey, limit), &satirlardan);
}
