#include "features/mini_gramer_3/data/cogul_havuz_repo.h"

#include "core/services/app_services.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/oturum_iskeleti.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <stdexcept>

using namespace Qt::StringLiterals;

CogulHavuzRepo::CogulHavuzRepo(BackendClient *client)
    : m_client(client)
{
}

BackendClient *CogulHavuzRepo::client() const
{
    BackendClient *c = m_client ? m_client.data() : appServices().backend.data();
    if (!c)
        throw std::runtime_error("no backend client");
    return c;
}

QList<CogulKelime> CogulHavuzRepo::satirlardan(const QJsonValue &sonuc)
{
    QList<CogulKelime> liste;
    if (!sonuc.isArray())
        return liste;
    for (const QJsonValue &oge : sonuc.toArray()) {
        if (!oge.isObject())
            throw std::runtime_error("a pool row is not a map");
        liste.append(CogulKelime::fromRpcRow(oge.toObject()));
    }
    return liste;
}

QCoro::Task<QList<CogulKelime>> CogulHavuzRepo::havuzuGetir(QString dil, QString duzey, int limit)
{
    try {
        // The pool is read by a session (a guest's too); without one there is nothing to ask.
        if (!OturumBaglami(m_client, nullptr).kullaniciId())
            throw std::runtime_error("no session");
        const QJsonObject params{{u"p_duzey"_s, duzey}, {u"p_limit"_s, limit}, {u"p_dil"_s, dil}};
        const QString ad = u"mg_cogul_havuzu_getir"_s;
        const QJsonValue sonuc = co_await client()->rpc(ad, params);
        co_return satirlardan(sonuc);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[MiniGramer3] çoğul havuzu alınamadı (RPC yok?): "_s + QString::fromUtf8(e.what());
    }
    co_return QList<CogulKelime>();
}

CogulIstatistikRepo::CogulIstatistikRepo(BackendClient *client)
    : MiniGramerIstatistikRepo(client, u"cogul"_s)
{
    setAnahtarParcaSayisi(1);
    setEtiket(u"[MiniGramer3] "_s);
}
