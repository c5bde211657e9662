#include "features/mini_gramer_5/data/sein_sifat_havuz_repo.h"

#include "core/services/app_services.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/oturum_iskeleti.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> istegeBagliMetin(const QJsonObject &satir, const QString &ad)
{
    const QJsonValue deger = satir.value(ad);
    if (deger.isUndefined() || deger.isNull())
        return std::nullopt;
    if (!deger.isString())
        throw std::runtime_error(("'" + ad.toStdString() + "' is not text"));
    return deger.toString();
}

} // namespace

SeinSifatHavuzRepo::SeinSifatHavuzRepo(BackendClient *client)
    : m_client(client)
{
}

BackendClient *SeinSifatHavuzRepo::client() const
{
    BackendClient *c = m_client ? m_client.data() : appServices().backend.data();
    if (!c)
        throw std::runtime_error("no backend client");
    return c;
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
        sifat.id = int(std::trunc(id.toDouble()));
        sifat.sifat = istegeBagliMetin(satir, u"sifat"_s).value_or(QString());
        sifat.anlam = istegeBagliMetin(satir, u"anlam"_s);
        liste.append(sifat);
    }
    return liste;
}

QCoro::Task<QList<SeinSifat>> SeinSifatHavuzRepo::havuzuGetir(QString dil, QString duzey, int limit)
{
    try {
        // The pool is read by a session (a guest's too); without one there is nothing to ask.
        if (!OturumBaglami(m_client, nullptr).kullaniciId())
            throw std::runtime_error("no session");
        const QJsonObject params{{u"p_duzey"_s, duzey}, {u"p_limit"_s, limit}, {u"p_dil"_s, dil}};
        const QJsonValue sonuc = co_await client()->rpc(u"mg_sein_sifat_havuzu"_s, params);
        co_return satirlardan(sonuc);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[MiniGramer5] sıfat havuzu alınamadı (RPC yok?): "_s + QString::fromUtf8(e.what());
    }
    co_return QList<SeinSifat>();
}
