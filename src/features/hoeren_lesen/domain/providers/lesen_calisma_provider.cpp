/*
 * Keeps the open reading text, its translation and the last opened text, and loads them in
 * coroutines. metinAc replaces the text and counts the opening; ceviriGetir stores its answer only
 * while that same opening is current. Both compare the account generation after a wait, so an
 * answer requested under one account does not appear under the next. hesapDegisti empties this
 * state and then reads the remembered values again.
 */
#include "features/hoeren_lesen/domain/providers/lesen_calisma_provider.h"

#include "core/async/arkaplan.h"
#include "core/utils/error_text.h"
#include "platform/prefs/preference_store.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {
constexpr auto kSonMetinId = "lesen_son_metin_id";
constexpr auto kSonMetinBaslik = "lesen_son_metin_baslik";

QString lesenAnahtar(const char *k)
{
    return QString::fromLatin1(k);
}
} // namespace

LesenCalismaProvider::LesenCalismaProvider(BackendClient *client, PreferenceStore *prefs, QObject *parent)
    : CalismaTuruTemeli(u"[Lesen]"_s, u"lesen"_s, false, client, prefs, parent)
{
}

void LesenCalismaProvider::hesapDegisti()
{
    turDurumunuSifirla();
    m_metin.reset();
    m_metinYukleniyor = false;
    m_ceviriYukleniyor = false;
    m_metinHata.reset();
    m_metinKilitli = false;
    m_ceviri.reset();
    m_ceviriHata.reset();
    m_sonMetinId.reset();
    m_sonMetinBaslik.reset();
    // prefsYukle runs through without suspending, so the signal below already shows the remembered
    // text. It must follow the resets, which would otherwise wipe what it read.
    arkaplandaCalistir(prefsYukle());
    Q_EMIT changed();
}

QCoro::Task<void> LesenCalismaProvider::prefsYukle()
{
    PreferenceStore *store = prefs();
    if (!store)
        co_return;
    try {
        m_sonMetinId = store->getInt(lesenAnahtar(kSonMetinId));
        m_sonMetinBaslik = store->getString(lesenAnahtar(kSonMetinBaslik));
        metinAyarlariniOku(*store);
    } catch (...) {
        co_return;
    }
    Q_EMIT changed();
}

QCoro::Task<bool> LesenCalismaProvider::metinAc(int baslikId, IcerikErisim erisim)
{
    QPointer<LesenCalismaProvider> self(this);
    const quint64 hesap = hesapNesli();
    m_metinYukleniyor = true;
    m_metinHata.reset();
    m_metinKilitli = false;
    // The translation goes at once, whereas the old text stays in m_metin until the new one has
    // arrived.
    m_ceviri.reset();
    Q_EMIT changed();

    std::exception_ptr hata;
    std::optional<LesenMetin> sonuc;
    try {
        sonuc = co_await servis().metinGetir(baslikId, erisim);
    } catch (...) {
        hata = std::current_exception();
    }
    // Opened for the previous account: not shown, remembered or counted for the next one.
    if (!self || !ayniHesap(hesap))
        co_return false;
    if (hata) {
        m_metinHata = errorText(hata);
        // Locked is recognised only by this lower-case word in the error text, so the wording of
        // the message matters here.
        m_metinKilitli = m_metinHata->contains(u"kilitli"_s);
        hataLogla(u"metin hatası: "_s, hata);
        m_metinYukleniyor = false;
        Q_EMIT changed();
        co_return false;
    }
    m_metin = std::move(sonuc);
    // Raised before the preference writes, so a translation that arrives during them is already
    // judged against the new text.
    ++m_acilanMetinNo;
    m_sonMetinId = baslikId;
    m_sonMetinBaslik = m_metin->konu;
    if (PreferenceStore *store = prefs()) {
        try {
            co_await store->setInt(lesenAnahtar(kSonMetinId), baslikId);
            // The account may have changed during the first write, and hesapDegisti then empties
            // the title that is read here.
            if (self && ayniHesap(hesap) && m_sonMetinBaslik)
                co_await store->setString(lesenAnahtar(kSonMetinBaslik), *m_sonMetinBaslik);
        } catch (...) {
        }
    }
    if (!self || !ayniHesap(hesap))
        co_return false;
    acilisAktivitesiYaz(baslikId, u"lesen"_s);
    m_metinYukleniyor = false;
    Q_EMIT changed();
    co_return true;
}

QCoro::Task<void> LesenCalismaProvider::ceviriGetir(QString dil)
{
    if (!m_metin)
        co_return;
    QPointer<LesenCalismaProvider> self(this);
    // Copied because metinAc may replace m_metin during the wait, and the log line below still
    // names the text that was asked for.
    const int baslikId = m_metin->baslikId;
    const quint64 hesap = hesapNesli();
    const quint64 acilisNo = m_acilanMetinNo;
    m_ceviriYukleniyor = true;
    m_ceviriHata.reset();
    Q_EMIT changed();
    std::exception_ptr hata;
    std::optional<QString> sonuc;
    try {
        sonuc = co_await servis().ceviriGetir(baslikId, dil);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!self || !ayniHesap(hesap))
        co_return;
    // Tested before the error, so a failed request for an earlier text does not show its message
    // beside the new one.
    if (acilisNo != m_acilanMetinNo) {
        // Another text opened meanwhile: this answer belongs to none of what is shown.
        qDebug().noquote() << etiket() + u" çeviri yanıtı atıldı: metin değişti ("_s + QString::number(baslikId) + u')';
    } else if (hata) {
        hataLogla(u"çeviri hatası: "_s, hata);
        m_ceviriHata = errorText(hata);
    } else {
        m_ceviri = sonuc;
    }
    // Cleared for a dropped answer too, since metinAc leaves this flag alone and the view would go
    // on showing a running request.
    m_ceviriYukleniyor = false;
    Q_EMIT changed();
}

QCoro::Task<void> LesenCalismaProvider::quizSonucKaydet(int baslikId, int puan, int toplam)
{
    // The lambda owns copies of the three numbers, so the write does not depend on which text is
    // open when it runs.
    co_await quizYazVeTazele(m_kd, servis(), [baslikId, puan, toplam](const auto &s) { return s.quizSonucYaz(baslikId, puan, toplam); });
}

