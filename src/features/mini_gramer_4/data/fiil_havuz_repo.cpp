#include "features/mini_gramer_4/data/fiil_havuz_repo.h"

#include "core/services/app_services.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/oturum_iskeleti.h"

#include <QDebug>
#include <QJsonArray>
#include <stdexcept>

using namespace Qt::StringLiterals;

FiilHavuzRepo::FiilHavuzRepo(BackendClient *client)
    : m_client(client)
{
}

BackendClient *FiilHavuzRepo::client() const
{
    BackendClient *c = m_client ? m_client.data() : appServices().backend.data();
    if (!c)
        throw std::runtime_error("no backend client");
    return c;
}

QJsonObject FiilHavuzRepo::parametreler(const QString &ayrim, const QString &dil, const QString &duzey, int limit)
{
    return {{u"p_duzey"_s, ayrim == fiil_ayrim::trennbar ? u"A1,A2"_s : duzey},
            {u"p_limit"_s, limit},
            {u"p_ayrim"_s, ayrim},
            {u"p_dil"_s, dil}};
}

QList<FiilCekim> FiilHavuzRepo::satirlardan(const QJsonValue &sonuc, const QString &zaman)
{
    if (!sonuc.isArray())
        return {};
    QList<FiilCekim> liste;
    for (const QJsonValue &oge : sonuc.toArray()) {
        if (!oge.isObject())
            throw std::runtime_error("a pool row is not a map");
        liste.append(FiilCekim::fromRpcRow(oge.toObject(), zaman));
    }
    return liste;
}

QCoro::Task<QList<FiilCekim>> FiilHavuzRepo::havuzuGetir(QString ayrim, QString dil, QString duzey, int limit,
                                                         QString zaman)
{
    try {
        // The pool is read by a session (a guest's too); without one there is nothing to ask.
        if (!OturumBaglami(m_client, nullptr).kullaniciId())
            throw std::runtime_error("no session");
        const QJsonObject params = parametreler(ayrim, dil, duzey, limit);
        const QString ad = u"mg_fiil_havuzu_getir"_s;
        const QJsonValue sonuc = co_await client()->rpc(ad, params);
        co_return satirlardan(sonuc, zaman);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[MiniGramer4] fiil havuzu alınamadı (RPC yok?): "_s + QString::fromUtf8(e.what());
    }
    co_return QList<FiilCekim>();
}

FiilCekimIstatistikRepo::FiilCekimIstatistikRepo(BackendClient *client)
    : MiniGramerIstatistikRepo(client, u"fiilcek"_s)
{
    setAnahtarParcaSayisi(3);
    setEtiket(u"[MiniGramer4] "_s);
}
