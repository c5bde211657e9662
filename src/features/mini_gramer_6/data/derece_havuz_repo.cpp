/*
 * Asks the backend for the adjectives of a level through the shared pool repository and turns the
 * rows of its reply into DereceSifat values, keeping their order.
 */
#include "features/mini_gramer_6/data/derece_havuz_repo.h"

#include <QJsonArray>
#include <QJsonObject>
#include <stdexcept>

using namespace Qt::StringLiterals;

DereceHavuzRepo::DereceHavuzRepo(BackendClient *client)
    : MgHavuzRepo(client, u"mg_derece_havuzu"_s, u"[MiniGramer6] sıfat havuzu alınamadı (RPC yok?): "_s)
{
}


QList<DereceSifat> DereceHavuzRepo::satirlardan(const QJsonValue &sonuc)
{
    if (!sonuc.isArray())
        throw std::runtime_error("the pool is not a list");
    QList<DereceSifat> liste;
    for (const QJsonValue &oge : sonuc.toArray()) {
        // A row of the wrong type rejects the whole reply, while an object that fromRpcRow cannot
        // use costs only itself.
        if (!oge.isObject())
            throw std::runtime_error("a pool row is not a map");
        if (const std::optional<DereceSifat> sifat = DereceSifat::fromRpcRow(oge.toObject()))
            liste.append(*sifat);
    }
    return liste;
}

QCoro::Task<QList<DereceSifat>> DereceHavuzRepo::havuzuGetir(QString dil, QString duzey, int limit)
{
    return getir<DereceSifat>(duzeyParametreleri(dil, duzey, limit), &satirlardan);
}
