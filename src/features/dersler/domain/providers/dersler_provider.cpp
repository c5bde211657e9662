/*
 * Keeps the lesson data that the screens share and changes it through short-lived DerslerService
 * objects. Every load goes through _yukle, which raises a loading flag, waits for the service,
 * stores the result in its slot and signals changed. Every toggle goes through
 * _oturumKullanicisiylaYaz, and the topic in memory changes only after the backend has accepted
 * the write. Since this object may be destroyed during a wait, both helpers watch it through a
 * QPointer before they let members be used again.
 */
#include "features/dersler/domain/providers/dersler_provider.h"

#include "core/services/app_services.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"

#include <QDebug>

using namespace Qt::StringLiterals;

DerslerProvider::DerslerProvider(BackendClient *client, QObject *parent)
    : QObject(parent)
    , HesabaBagli(client)
    , m_client(client)
{
}

void DerslerProvider::hesapDegisti()
{
    // All slots are emptied before the one signal, so a listener never sees the old topics beside
    // the emptied categories.
    m_kategoriler.clear();
    m_konular.clear();
    m_icerik.reset();
    Q_EMIT changed();
}

BackendClient *DerslerProvider::client() const
{
    // The QPointer turns null when the given client is destroyed, so from then on calls also go to
    // the application's client.
    return m_client ? m_client.data() : appServices().backend.data();
}

// The pointers to members choose which flag and slot a load uses, so one body serves lists and
// optional content alike. getir is taken by value and lives in the coroutine frame, which keeps
// its captured arguments alive during the wait.
template <typename T, typename Getir>
QCoro::Task<void> DerslerProvider::_yukle(bool DerslerProvider::*yukleniyor, T DerslerProvider::*hedef, QString islem,
                                          Getir getir)
{
    QPointer<DerslerProvider> self(this);
    this->*yukleniyor = true;
    Q_EMIT changed();
    // Stays empty when the fetch throws, so a failed load replaces the old data with an empty
    // value instead of keeping it.
    T sonuc{};
    try {
        // Lives in the coroutine frame until the fetch is over, as getir receives it by reference.
        DerslerService servis(client());
        sonuc = co_await getir(servis);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[Dersler] "_s + islem + u" hata: "_s + QString::fromUtf8(e.what());
    }
    // After the wait this object may be gone, and touching a member would then be invalid.
    if (!self)
        co_return;
    // The result is stored and the flag lowered before the signal, so listeners read a finished
    // state.
    this->*hedef = std::move(sonuc);
    this->*yukleniyor = false;
    Q_EMIT changed();
}

QCoro::Task<void> DerslerProvider::loadKategoriler(QString dil, DersTipi tip)
{
    return _yukle(&DerslerProvider::m_kategorilerYukleniyor, &DerslerProvider::m_kategoriler, u"loadKategoriler"_s,
                  [dil, tip](const DerslerService &s) { return s.getKategoriler(dil, tip); });
}

QCoro::Task<void> DerslerProvider::loadKonular(QString dil, int kategoriId, DersTipi tip)
{
    return _yukle(&DerslerProvider::m_konularYukleniyor, &DerslerProvider::m_konular, u"loadKonular"_s,
                  [dil, kategoriId, tip](const DerslerService &s) { return s.getKonular(dil, kategoriId, tip); });
}

QCoro::Task<void> DerslerProvider::loadTumKonular(QString dil, DersTipi tip)
{
    // Uses the same slot and flag as loadKonular: loading all topics replaces those of a single
    // category, and the other way round.
    return _yukle(&DerslerProvider::m_konularYukleniyor, &DerslerProvider::m_konular, u"loadTumKonular"_s,
                  [dil, tip](const DerslerService &s) { return s.getTumKonular(dil, tip); });
}

QCoro::Task<void> DerslerProvider::loadIcerik(QString dil, int konuId, DersTipi tip)
{
    // The previous lesson's content is gone as soon as another is asked for.
    m_icerik.reset();
    return _yukle(&DerslerProvider::m_icerikYukleniyor, &DerslerProvider::m_icerik, u"loadIcerik"_s,
                  [dil, konuId, tip](const DerslerService &s) { return s.getIcerik(dil, konuId, tip); });
}

// Looks only at the topics loaded now. An id that is not among them gives false, just like a topic
// without the mark.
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

// A missing client, a missing auth object, no user and an empty id all give nullopt, so callers
// have one case to test.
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

template <typename Yaz>
QCoro::Task<bool> DerslerProvider::_oturumKullanicisiylaYaz(QString islem, Yaz yaz)
{
    const std::optional<QString> userId = oturumKullanicisi();
    if (!userId)
        co_return false;
    QPointer<DerslerProvider> self(this);
    try {
        DerslerService servis(client());
        co_await yaz(servis, *userId);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[Dersler] "_s + islem + u" hata: "_s + QString::fromUtf8(e.what());
        co_return false;
    }
    // False when this object was destroyed during the write, although the write succeeded. The
    // toggles rely on it, because they touch members after a true result.
    co_return bool(self);
}

QCoro::Task<void> DerslerProvider::toggleTamamlandi(int konuId, DersTipi tip)
{
    // Read once before the wait: it decides both which write is sent and which value is stored
    // afterwards, even if the list is reloaded in between.
    const bool isaretli = ddKonuTamamlandi(konuId);
    const auto yaz = [konuId, tip, isaretli](const DerslerService &s, const QString &userId) {
        return isaretli ? s.tamamlanmayiKaldir(konuId, tip, userId) : s.setTamamlandi(konuId, tip, userId);
    };
    // On a failure or without a user the topic keeps its mark and no signal is sent.
    if (co_await _oturumKullanicisiylaYaz(u"toggleTamamlandi"_s, yaz))
        _konuFlagGuncelle(konuId, std::nullopt, !isaretli);
}

QCoro::Task<void> DerslerProvider::toggleFavori(int konuId, DersTipi tip)
{
    // Follows the same course as toggleTamamlandi, with the favourite as the flag that flips.
    const bool favori = ddKonuFavoriMi(konuId);
    const auto yaz = [konuId, tip, favori](const DerslerService &s, const QString &userId) {
        return favori ? s.favoriCikar(konuId, tip, userId) : s.favoriEkle(konuId, tip, userId);
    };
    if (co_await _oturumKullanicisiylaYaz(u"toggleFavori"_s, yaz))
        _konuFlagGuncelle(konuId, !favori, std::nullopt);
}

// Callers pass nullopt for the flag they do not change. If the topic has left the list by the time
// a write ends, nothing changes and no signal goes out.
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
