#include "features/mini_gramer_hal/data/hal_havuz_repo.h"

#include "core/services/app_services.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/oturum_iskeleti.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <stdexcept>

using namespace Qt::StringLiterals;

HalHavuzRepo::HalHavuzRepo(HalTuru hal, BackendClient *client)
    : m_hal(hal)
    , m_client(client)
{
}

BackendClient *HalHavuzRepo::client() const
{
    BackendClient *c = m_client ? m_client.data() : appServices().backend.data();
    if (!c)
        throw std::runtime_error("no backend client");
    return c;
}

QList<HalNomen> HalHavuzRepo::satirlardan(const QJsonValue &sonuc, const QString &etiket)
{
    QList<HalNomen> liste;
    if (!sonuc.isArray())
        return liste;
    const QJsonArray satirlar = sonuc.toArray();
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        if (const std::optional<HalNomen> nomen = HalNomen::fromRpcRow(satirlar.at(i)))
            liste.append(*nomen);
        else
            qDebug().noquote() << etiket + u"havuz satırı atlandı: "_s + QString::number(i);
    }
    return liste;
}

QCoro::Task<QList<HalNomen>> HalHavuzRepo::havuzuGetir(QString dil, QString duzey)
{
    const HalTanimi &tanim = HalTanimi::of(m_hal);
    try {
        // The pool is read by a session (a guest's too); without one there is nothing to ask.
        if (!OturumBaglami(m_client, nullptr).kullaniciId())
            throw std::runtime_error("no session");
        const QJsonObject params{{u"p_duzey"_s, duzey}, {u"p_dil"_s, dil}};
        const QString prosedur = tanim.prosedur;
        const QJsonValue sonuc = co_await client()->rpc(prosedur, params);
        co_return satirlardan(sonuc, tanim.etiket);
    } catch (const std::exception &e) {
        qDebug().noquote() << tanim.etiket + tanim.havuzAdi + u" havuzu alınamadı (RPC yok?): "_s
                                  + QString::fromUtf8(e.what());
    }
    co_return QList<HalNomen>();
}
