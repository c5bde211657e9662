#include "features/dersler/domain/providers/dersler_provider.h"

#include "core/services/app_services.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"

#include <QDebug>

using namespace Qt::StringLiterals;

DerslerProvider::DerslerProvider(BackendClient *client, QObject *parent)
    : QObject(parent)
    , m_client(client)
{
}

BackendClient *DerslerProvider::client() const
{
    return m_client ? m_client.data() : appServices().backend.data();
}

QCoro::Task<void> DerslerProvider::loadKategoriler(QString dil, DersTipi tip)
{
    QPointer<DerslerProvider> self(this);
    m_kategorilerYukleniyor = true;
    Q_EMIT changed();
    QList<DersKategorisi> liste;
    try {
        DerslerService servis(client());
        liste = co_await servis.getKategoriler(dil, tip);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[Dersler] loadKategoriler hata: "_s + QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    m_kategoriler = liste;
    m_kategorilerYukleniyor = false;
    Q_EMIT changed();
}

QCoro::Task<void> DerslerProvider::loadKonular(QString dil, int kategoriId, DersTipi tip)
{
    QPointer<DerslerProvider> self(this);
    m_konularYukleniyor = true;
    Q_EMIT changed();
    QList<DersKonusu> liste;
    try {
        DerslerService servis(client());
        liste = co_await servis.getKonular(dil, kategoriId, tip);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[Dersler] loadKonular hata: "_s + QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    m_konular = liste;
    m_konularYukleniyor = false;
    Q_EMIT changed();
}

QCoro::Task<void> DerslerProvider::loadTumKonular(QString dil, DersTipi tip)
{
    QPointer<DerslerProvider> self(this);
    m_konularYukleniyor = true;
    Q_EMIT changed();
    QList<DersKonusu> liste;
    try {
        DerslerService servis(client());
        liste = co_await servis.getTumKonular(dil, tip);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[Dersler] loadTumKonular hata: "_s + QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    m_konular = liste;
    m_konularYukleniyor = false;
    Q_EMIT changed();
}

QCoro::Task<void> DerslerProvider::loadIcerik(QString dil, int konuId, DersTipi tip)
{
    QPointer<DerslerProvider> self(this);
    m_icerikYukleniyor = true;
    m_icerik.reset();
    Q_EMIT changed();
    std::optional<DersIcerigi> icerik;
    try {
        DerslerService servis(client());
        icerik = co_await servis.getIcerik(dil, konuId, tip);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[Dersler] loadIcerik hata: "_s + QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    m_icerik = icerik;
    m_icerikYukleniyor = false;
    Q_EMIT changed();
}

bool DerslerProvider::ddKonuFavoriMi(int konuId) const
{
    for (const DersKonusu &k : m_konular)
        if (k.id == konuId && k.favori)
            return true;
    return false;
}

bool DerslerProvider::ddKonuTamamlandi(int konuId) const
{
    for (const DersKonusu &k : m_konular)
        if (k.id == konuId && k.tamamlandi)
            return true;
    return false;
}

bool DerslerProvider::ddKonuIcerigiVarMi(int konuId) const
{
    for (const DersKonusu &k : m_konular)
        if (k.id == konuId && k.icerikVar)
            return true;
    return false;
}

std::optional<QString> DerslerProvider::oturumKullanicisi() const
{
    BackendClient *c = client();
    if (!c || !c->auth())
        return std::nullopt;
    const std::optional<AuthUser> user = c->auth()->currentUser();
    if (!user || user->id.isEmpty())
        return std::nullopt;
    return user->id;
}

QCoro::Task<void> DerslerProvider::toggleTamamlandi(int konuId, DersTipi tip)
{
    const std::optional<QString> userId = oturumKullanicisi();
    if (!userId)
        co_return;
    QPointer<DerslerProvider> self(this);
    const bool isaretli = ddKonuTamamlandi(konuId);
    try {
        DerslerService servis(client());
        if (isaretli)
            co_await servis.tamamlanmayiKaldir(konuId, tip, *userId);
        else
            co_await servis.setTamamlandi(konuId, tip, *userId);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[Dersler] toggleTamamlandi hata: "_s + QString::fromUtf8(e.what());
        co_return;
    }
    if (self)
        _konuFlagGuncelle(konuId, std::nullopt, !isaretli);
}

QCoro::Task<void> DerslerProvider::toggleFavori(int konuId, DersTipi tip)
{
    const std::optional<QString> userId = oturumKullanicisi();
    if (!userId)
        co_return;
    QPointer<DerslerProvider> self(this);
    const bool favori = ddKonuFavoriMi(konuId);
    try {
        DerslerService servis(client());
        if (favori)
            co_await servis.favoriCikar(konuId, tip, *userId);
        else
            co_await servis.favoriEkle(konuId, tip, *userId);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[Dersler] toggleFavori hata: "_s + QString::fromUtf8(e.what());
        co_return;
    }
    if (self)
        _konuFlagGuncelle(konuId, !favori, std::nullopt);
}

void DerslerProvider::_konuFlagGuncelle(int konuId, std::optional<bool> favori, std::optional<bool> tamamlandi)
{
    for (qsizetype i = 0; i < m_konular.size(); ++i) {
        if (m_konular.at(i).id == konuId) {
            m_konular[i] = m_konular.at(i).copyWithFlags(favori, tamamlandi);
            Q_EMIT changed();
            return;
        }
    }
}
