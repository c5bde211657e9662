#include "features/mini_gramer_6/data/derece_havuz_repo.h"

#include "core/services/app_services.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/oturum_iskeleti.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <stdexcept>

using namespace Qt::StringLiterals;

DereceHavuzRepo::DereceHavuzRepo(BackendClient *client)
    : m_client(client)
{
}

BackendClient *DereceHavuzRepo::client() const
{
    BackendClient *c = m_client ? m_client.data() : appServices().backend.data();
    if (!c)
        throw std::runtime_error("no backend client");
    return c;
}

QList<DereceSifat> DereceHavuzRepo::satirlardan(const QJsonValue &sonuc)
{
    if (!sonuc.isArray())
        throw std::runtime_error("the pool is not a list");
    QList<DereceSifat> liste;
    for (const QJsonValue &oge : sonuc.toArray()) {
        if (!oge.isObject())
            throw std::runtime_error("a pool row is not a map");
        if (const std::optional<DereceSifat> sifat = DereceSifat::fromRpcRow(oge.toObject()))
            liste.append(*sifat);
    }
    return liste;
}

QCoro::Task<QList<DereceSifat>> DereceHavuzRepo::havuzuGetir(QString dil, QString duzey, int limit)
{
    try {
        // The pool is read by a session (a guest's too); without one there is nothing to ask.
        if (!OturumBaglami(m_client, nullptr).kullaniciId())
            throw std::runtime_error("no session");
        const QJsonObject params{{u"p_duzey"_s, duzey}, {u"p_limit"_s, limit}, {u"p_dil"_s, dil}};
        const QJsonValue sonuc = co_await client()->rpc(u"mg_derece_havuzu"_s, params);
        co_return satirlardan(sonuc);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[MiniGramer6] sıfat havuzu alınamadı (RPC yok?): "_s + QString::fromUtf8(e.what());
    }
    co_return QList<DereceSifat>();
}
