/*
 * Fetches the plural drill's nouns through one backend procedure and turns its JSON rows into
 * CogulKelime values, with satirlardan handed to the shared getir as the parser. The statistics
 * class only configures the shared cell store for this drill.
 */
#include "features/mini_gramer_3/data/cogul_havuz_repo.h"

#include <QJsonArray>
#include <QJsonObject>
#include <stdexcept>

using namespace Qt::StringLiterals;

CogulHavuzRepo::CogulHavuzRepo(BackendClient *client)
    : MgHavuzRepo(client, u"mg_cogul_havuzu_getir"_s, u"[MiniGramer3] çoğul havuzu alınamadı (RPC yok?): "_s)
{
}


QList<CogulKelime> CogulHavuzRepo::satirlardan(const QJsonValue &sonuc)
{
    QList<CogulKelime> liste;
    if (!sonuc.isArray())
        return liste;
    for (const QJsonValue &oge : sonuc.toArray()) {
        // The throw drops the rows already read too, so a pool is never returned half parsed.
        if (!oge.isObject())
            throw std::runtime_error("a pool row is not a map");
        liste.append(CogulKelime::fromRpcRow(oge.toObject()));
    }
    return liste;
}

QCoro::Task<QList<CogulKelime>> CogulHavuzRepo::havuzuGetir(QString dil, QString duzey, int limit)
{
    return getir<CogulKelime>(duzeyParametreleri(dil, duzey, limit), &satirlardan);
}

CogulIstatistikRepo::CogulIstatistikRepo(BackendClient *client)
    : MiniGramerIstatistikRepo(client, u"cogul"_s)
{
    setAnahtarParcaSayisi(1);
    setEtiket(u"[MiniGramer3] "_s);
}
