/*
 * Holds the state of listening practice and runs its slow work as coroutines. Opening a content
 * stops the registered player, fetches the content, counts the opening and remembers it in the
 * preferences; translation and position writes then work on whatever content is open. After a wait
 * the object may be destroyed, another account signed in or another content open. The opening and
 * translation paths therefore compare a guarded pointer, the account generation and, for
 * translations, the opening counter before they touch members again.
 */
#include "features/hoeren_lesen/domain/providers/hoeren_calisma_provider.h"

#include "core/async/arkaplan.h"
#include "core/utils/error_text.h"
#include "platform/prefs/preference_store.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {
constexpr auto kSonIcerikId = "hoeren_son_icerik_id";
constexpr auto kSonIcerikBaslik = "hoeren_son_icerik_baslik";
constexpr auto kAltyaziListe = "hoeren_altyazi_liste_modu";
constexpr auto kOynatmaHizi = "hoeren_oynatma_hizi";

QString hoerenAnahtar(const char *k)
{
    return QString::fromLatin1(k);
}
} // namespace

HoerenCalismaProvider::HoerenCalismaProvider(BackendClient *client, PreferenceStore *prefs, QObject *parent)
    : CalismaTuruTemeli(u"[Hoeren]"_s, u"hoeren"_s, true, client, prefs, parent)
{
}

void HoerenCalismaProvider::hesapDegisti()
{
    // The settings go back to their defaults before the preferences are read, so a missing store
    // leaves the defaults and not the previous account's values. The opening counter is not reset:
    // it only grows, so a number taken earlier can never match a later opening.
    turDurumunuSifirla();
    m_icerik.reset();
    m_icerikYukleniyor = false;
    m_ceviriYukleniyor = false;
    m_icerikHata.reset();
    m_icerikKilitli = false;
    m_icerikSesUrl.reset();
    m_sonKonum = 0.0;
    m_sonCeviriAnahtari.reset();
    m_altyaziListeModu = true;
    m_oynatmaHizi = 1.0;
    m_sonIcerikId.reset();
    m_sonIcerikBaslik.reset();
    // prefsYukle has no suspension point, so the stored values are already in the members when the
    // signal below goes out.
    arkaplandaCalistir(prefsYukle());
    Q_EMIT changed();
}

QCoro::Task<void> HoerenCalismaProvider::prefsYukle()
{
    PreferenceStore *store = prefs();
    if (!store)
        co_return;
    try {
        m_sonIcerikId = store->getInt(hoerenAnahtar(kSonIcerikId));
        m_sonIcerikBaslik = store->getString(hoerenAnahtar(kSonIcerikBaslik));
        metinAyarlariniOku(*store);
        // Without a stored value the list mode is on and the speed is 1.0, the same defaults that
        // hesapDegisti sets.
        m_altyaziListeModu = store->getBool(hoerenAnahtar(kAltyaziListe)).value_or(true);
        m_oynatmaHizi = store->getDouble(hoerenAnahtar(kOynatmaHizi)).value_or(1.0);
    } catch (...) {
        co_return;
    }
    Q_EMIT changed();
}

QCoro::Task<void> HoerenCalismaProvider::aktifOynaticiyiDurdur()
{
    // The slot is emptied before the wait, so a second call meanwhile finds nothing and the hook
    // runs once. The local pointer keeps the function alive until its coroutine has finished.
    OynaticiKancasi kanca = std::exchange(m_aktifOynaticiKancasi, nullptr);
    if (!kanca || !*kanca)
        co_return;
    try {
        // A player that fails to close must not keep the next content from opening, so the
        // exception ends here.
        co_await (*kanca)();
    } catch (...) {
    }
}

void HoerenCalismaProvider::oynaticiKaydiSil(const OynaticiKancasi &kanca)
{
    // When a new screen has registered before the old one goes, the pointers differ and the new
    // hook stays.
    if (m_aktifOynaticiKancasi == kanca)
        m_aktifOynaticiKancasi.reset();
}

QCoro::Task<bool> HoerenCalismaProvider::icerikAc(int baslikId, QString dil, IcerikErisim erisim)
{
    QPointer<HoerenCalismaProvider> self(this);
    const quint64 hesap = hesapNesli();
    // The stop is awaited before anything is reset, so a position written by the closing player
    // still meets the old m_icerik and m_sonKonum.
    co_await aktifOynaticiyiDurdur();
    if (!self || !ayniHesap(hesap))
        co_return false;
    m_icerikYukleniyor = true;
    m_icerikHata.reset();
    m_icerikKilitli = false;
    m_icerikSesUrl.reset();
    // Without this, reopening the same content would find its old key and ceviriDiliGetir would
    // not ask again.
    m_sonCeviriAnahtari.reset();
    m_sonKonum = 0.0;
    Q_EMIT changed();

    std::exception_ptr hata;
    std::optional<HoerenIcerik> sonuc;
    std::optional<QString> sesUrl;
    try {
        // The answer goes into locals first. m_icerik keeps the previous content until the request
        // has succeeded and the account is confirmed.
        sonuc = co_await servis().icerikGetir(baslikId, dil, erisim);
        if (self)
            sesUrl = servis().sesUrl(sonuc->sesYolu);
    } catch (...) {
        hata = std::current_exception();
    }
    // Opened for the previous account: not shown, remembered or counted for the next one.
    if (!self || !ayniHesap(hesap))
        co_return false;
    if (hata) {
        m_icerikHata = errorText(hata);
        // The locked state is read from the error text, case-sensitively. A message worded without
        // "kilitli" shows as an ordinary error.
        m_icerikKilitli = m_icerikHata->contains(u"kilitli"_s);
        hataLogla(u"içerik hatası: "_s, hata);
        m_icerikYukleniyor = false;
        Q_EMIT changed();
        co_return false;
    }
    m_icerik = std::move(sonuc);
    // Counted before the preference writes below, which may wait: a translation for the earlier
    // content that arrives in between is already out of date.
    ++m_acilanIcerikNo;
    m_icerikSesUrl = sesUrl;
    m_sonIcerikId = baslikId;
    m_sonIcerikBaslik = m_icerik->baslik.isEmpty() ? m_icerik->konu : m_icerik->baslik;
    if (PreferenceStore *store = prefs()) {
        try {
            co_await store->setInt(hoerenAnahtar(kSonIcerikId), baslikId);
            // hesapDegisti empties m_sonIcerikBaslik, so the account is compared again before the
            // title is read. A failed write does not fail the opening.
            if (self && ayniHesap(hesap) && m_sonIcerikBaslik)
                co_await store->setString(hoerenAnahtar(kSonIcerikBaslik), *m_sonIcerikBaslik);
        } catch (...) {
        }
    }
    if (!self || !ayniHesap(hesap))
        co_return false;
    acilisAktivitesiYaz(baslikId, u"hoeren"_s);
    m_icerikYukleniyor = false;
    Q_EMIT changed();
    co_return true;
}

QCoro::Task<void> HoerenCalismaProvider::ceviriDiliGetir(QString dil)
{
    if (!m_icerik || dil == u"de"_s)
        co_return;
    const std::pair<int, QString> istek{m_icerik->baslikId, dil};
    if (m_sonCeviriAnahtari == istek)
        co_return;
    // Set before the request, so a second call for the same content and language returns at once
    // while the first is still waiting.
    m_sonCeviriAnahtari = istek;
    QPointer<HoerenCalismaProvider> self(this);
    const quint64 hesap = hesapNesli();
    const quint64 acilisNo = m_acilanIcerikNo;
    const HoerenIcerik onceki = *m_icerik;
    m_ceviriYukleniyor = true;
    Q_EMIT changed();
    std::exception_ptr hata;
    std::optional<HoerenIcerik> yeni;
    try {
        yeni = co_await servis().icerikGetir(istek.first, dil, IcerikErisim::full);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!self || !ayniHesap(hesap))
        co_return;
    if (hata) {
        hataLogla(u"çeviri hatası: "_s, hata);
    } else if (acilisNo == m_acilanIcerikNo) {
        // The media and the questions stay those of the content that was open when the request began.
        HoerenIcerik c = *yeni;
        c.sesYolu = onceki.sesYolu;
        c.altyazi = onceki.altyazi;
        c.analiz = onceki.analiz;
        c.quizLueckentext = onceki.quizLueckentext;
        c.quizRf = onceki.quizRf;
        c.quizMc = onceki.quizMc;
        m_icerik = std::move(c);
    } else {
        qDebug().noquote() << etiket() + u" çeviri yanıtı atıldı: içerik değişti ("_s + QString::number(istek.first)
                                  + u')';
    }
    // Also reached after a failed or dropped answer. icerikAc does not clear this flag, so it
    // would otherwise stay set.
    m_ceviriYukleniyor = false;
    Q_EMIT changed();
}

QCoro::Task<void> HoerenCalismaProvider::dinlemeKonumuYaz(double saniye, bool tamamlandi)
{
    if (!m_icerik)
        co_return;
    // Kept before the guest check, so a guest's position is still known locally although it is not
    // sent.
    m_sonKonum = saniye;
    if (misafirMi())
        co_return;
    // The player writes its last position when its screen goes, which may be as the application ends.
    QPointer<HoerenCalismaProvider> self(this);
    std::exception_ptr hata;
    try {
        co_await servis().ilerlemeYaz(m_icerik->baslikId, tamamlandi, saniye);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!self)
        co_return;
    if (hata)
        hataLogla(u"dinleme konumu hatası: "_s, hata);
}

QCoro::Task<void> HoerenCalismaProvider::dinlemeSonaErdi()
{
    if (!m_icerik)
        co_return;
    // A known length wins over the last reported position: with a length of 95 the write says 95,
    // while with a length of 0 and a last position of 61.5 it says 61.5.
    const double son = m_icerik->duration > 0 ? m_icerik->duration : m_sonKonum;
    co_await dinlemeKonumuYaz(son, true);
}

QCoro::Task<void> HoerenCalismaProvider::quizSonucKaydet(int baslikId, int puan, int toplam)
{
    // Copied now, so the write carries the position of this moment even if m_sonKonum changes
    // while it is under way.
    const double sonKonum = m_sonKonum;
    co_await quizYazVeTazele(m_kd, servis(), [baslikId, puan, toplam, sonKonum](const auto &s) { return s.ilerlemeYaz(baslikId, false, sonKonum, puan, toplam); });
}

QCoro::Task<void> HoerenCalismaProvider::altyaziListeModuAyarla(bool deger)
{
    // The view is told first and does not wait for the value to be stored; oynatmaHiziAyarla keeps
    // the same order.
    m_altyaziListeModu = deger;
    Q_EMIT changed();
    co_await ayarSakla(hoerenAnahtar(kAltyaziListe), deger);
}

QCoro::Task<void> HoerenCalismaProvider::oynatmaHiziAyarla(double deger)
{
    m_oynatmaHizi = deger;
    Q_EMIT changed();
    co_await ayarSakla(hoerenAnahtar(kOynatmaHizi), deger);
}
