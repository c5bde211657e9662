/*
 * Keeps the session state shared by the two kinds of practice and sends their daily records.
 * Starting one session first clears the other, and the public start and close methods notify once,
 * after the fields are set. Quiz answers and title openings both end in uyeKaydiGonder, which
 * filters out guests, adds the day and sends the request in the background. Settings change in
 * memory first and are stored afterwards, under keys built from the kind's prefix.
 */
#include "features/hoeren_lesen/domain/providers/calisma_oturum_temeli.h"

#include "core/async/arkaplan.h"
#include "core/services/app_services.h"
#include "core/utils/error_text.h"
#include "shared/data/repositories/auth_repository.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"

#include <QDebug>
#include <QPointer>
#include <QJsonObject>

using namespace Qt::StringLiterals;

CalismaOturumTemeli::CalismaOturumTemeli(QString etiket, QString onek, bool lpfLogla, BackendClient *client,
                                         PreferenceStore *prefs, QObject *parent)
    : QObject(parent)
    , HesabaBagli(client)
    , m_etiket(std::move(etiket))
    , m_onek(std::move(onek))
    , m_lpfLogla(lpfLogla)
    , m_client(client)
    , m_prefs(prefs)
{
    // What a learner opened and chose is theirs: another account starts from its own (hesapDegisti).
}

// The held pointer turns null when its client is destroyed, so the fallback also covers a client
// that was given and has since gone.
BackendClient *CalismaOturumTemeli::client() const
{
    return m_client ? m_client.data() : appServices().backend.data();
}

PreferenceStore *CalismaOturumTemeli::prefs() const
{
    return m_prefs ? m_prefs.data() : appServices().preferences;
}

bool CalismaOturumTemeli::misafirMi() const
{
    try {
        // A failed lookup counts as not a guest, so this answer alone doesn't prove that there is
        // a member; uyeKaydiGonder also asks for the user.
        return AuthRepository(client()).isGuest();
    } catch (...) {
        return false;
    }
}

bool CalismaOturumTemeli::oturumVar() const
{
    try {
        return AuthRepository(client()).currentUser().has_value();
    } catch (...) {
        return false;
    }
}

// Sends no notice: callers such as hariciOturumKur go on to set their own fields and notify once,
// so listeners don't see the state in between.
void CalismaOturumTemeli::lpfSifirla()
{
    m_lpfOturumAktif = false;
    m_lpfGuclendirme = false;
    m_lpfSeviyeKilit = false;
    m_lpfAdimId.reset();
    m_lpfSeviye.reset();
}

void CalismaOturumTemeli::hariciSifirla()
{
    m_hariciOturumAktif = false;
    m_hariciHedef.reset();
    m_hariciSayac = 0;
    m_hariciBaslangic = 0;
}

void CalismaOturumTemeli::lpfOturumKur(QString adimId, bool guclendirme, std::optional<QString> seviye, bool seviyeKilit)
{
    // Cleared before the new fields are set, which keeps at most one of the two sessions active.
    hariciSifirla();
    m_lpfOturumAktif = true;
    m_lpfAdimId = adimId;
    m_lpfGuclendirme = guclendirme;
    m_lpfSeviye = seviye;
    m_lpfSeviyeKilit = seviyeKilit;
    if (m_lpfLogla)
        qDebug().noquote() << m_etiket + u" lpf oturum kuruldu: adim="_s + adimId + u", seviye="_s
                                  + seviye.value_or(u"null"_s) + u", guc="_s + (guclendirme ? u"true"_s : u"false"_s)
                                  + u", kilit="_s + (seviyeKilit ? u"true"_s : u"false"_s);
    Q_EMIT changed();
}

void CalismaOturumTemeli::lpfOturumuKapat()
{
    lpfSifirla();
    Q_EMIT changed();
}

void CalismaOturumTemeli::hariciOturumKur(int cozulen, std::optional<int> hedef)
{
    lpfSifirla();
    m_hariciOturumAktif = true;
    m_hariciHedef = hedef;
    // Answers raise this counter outside a session too, so it has to restart here. Earlier answers
    // are kept apart: with 5 already done and 2 new ones, the counter is 2 and the start value 5.
    m_hariciSayac = 0;
    m_hariciBaslangic = cozulen;
    qDebug().noquote() << m_etiket + u" harici oturum kuruldu: hedef="_s
                              + (hedef ? QString::number(*hedef) : u"null"_s) + u", baslangic="_s
                              + QString::number(cozulen);
    Q_EMIT changed();
}

void CalismaOturumTemeli::hariciOturumuKapat()
{
    hariciSifirla();
    Q_EMIT changed();
}

QCoro::Task<void> CalismaOturumTemeli::dailyStatsYaz(int puan, QString anahtar)
{
    QJsonObject params;
    params.insert(u"puan_val"_s, puan);
    params.insert(u"kelime_tur_val"_s, anahtar);
    co_await uyeKaydiGonder(u"update_daily_stats"_s, params);
}

QCoro::Task<void> CalismaOturumTemeli::uyeKaydiGonder(QString islev, QJsonObject params)
{
    // Guests leave before any request is built; the user check below then stops a call made
    // without a session.
    if (misafirMi())
        co_return;
    BackendClient *backend = client();
    const std::optional<AuthUser> kullanici = backend ? AuthRepository(backend).currentUser() : std::nullopt;
    if (!kullanici)
        co_return;
    // The learner's local day as yyyy-MM-dd, with the day set by a test taking precedence.
    params.insert(u"p_yerel_tarih"_s, m_bugunTest.value_or(QDate::currentDate()).toString(Qt::ISODate));
    // This object can be destroyed while the request is under way. The parameters live in the
    // coroutine itself, and members are touched after the wait only if this pointer still holds.
    QPointer<CalismaOturumTemeli> self(this);
    std::exception_ptr hata;
    try {
        co_await backend->rpc(islev, params);
    } catch (...) {
        hata = std::current_exception();
    }
    // Not waited for: the holder may be gone by the time the answer comes.
    if (hata && self)
        hataLogla(u"daily stats hatası: "_s, hata);
}

void CalismaOturumTemeli::dailyStatsBaslat(int puan, const QString &anahtar)
{
    // The task takes its own copy of the key, so the caller's reference may end before the request
    // does.
    arkaplandaCalistir(dailyStatsYaz(puan, anahtar));
}

void CalismaOturumTemeli::acilisAktivitesiYaz(int baslikId, const QString &anahtar)
{
    arkaplandaCalistir(acilisAktivitesiGonder(baslikId, anahtar));
}

QCoro::Task<void> CalismaOturumTemeli::acilisAktivitesiGonder(int baslikId, QString anahtar)
{
    // The server counts a title once a day, across runs of the app.
    QJsonObject params;
    params.insert(u"p_tur"_s, anahtar);
    params.insert(u"p_baslik_id"_s, baslikId);
    co_await uyeKaydiGonder(u"icerik_acilis_kaydet"_s, params);
}

void CalismaOturumTemeli::quizCevabiSay(bool dogru, const QString &anahtar)
{
    // Counted before the notice, so listeners read the new count at once, without waiting for the
    // request. A wrong answer still sends a record, with 0 points.
    hariciSayacArtir();
    dailyStatsBaslat(dogru ? 1 : 0, anahtar);
    Q_EMIT changed();
}

void CalismaOturumTemeli::quizCevapSayildi(bool dogru)
{
    // The prefix "hoeren" gives the key "hoeren_quiz".
    quizCevabiSay(dogru, m_onek + u"_quiz"_s);
}

void CalismaOturumTemeli::metinAyarlariniOku(const PreferenceStore &store)
{
    // The values are assigned one by one: if the second read throws, the first setting has already
    // been replaced.
    m_renkliMetin = store.getBool(m_onek + u"_renkli_metin"_s).value_or(true);
    m_kelimeAnlamIpucu = store.getBool(m_onek + u"_kelime_anlam_ipucu"_s).value_or(true);
}

void CalismaOturumTemeli::metinAyarlariniSifirla()
{
    m_renkliMetin = true;
    m_kelimeAnlamIpucu = true;
}

QCoro::Task<void> CalismaOturumTemeli::renkliMetinAyarla(bool deger)
{
    m_renkliMetin = deger;
    // Listeners see the new value before it is stored, and a failed write doesn't take it back.
    Q_EMIT changed();
    co_await ayarSakla(m_onek + u"_renkli_metin"_s, deger);
}

QCoro::Task<void> CalismaOturumTemeli::anlamIpucuAyarla(bool deger)
{
    m_kelimeAnlamIpucu = deger;
    Q_EMIT changed();
    co_await ayarSakla(m_onek + u"_kelime_anlam_ipucu"_s, deger);
}

QCoro::Task<void> CalismaOturumTemeli::ayarSakla(QString anahtar, QJsonValue deger)
{
    // Without a store the setting still holds in memory for as long as this object keeps it.
    PreferenceStore *store = prefs();
    if (!store)
        co_return;
    try {
        co_await store->setValue(anahtar, deger);
    } catch (...) {
    }
}

void CalismaOturumTemeli::hataLogla(const QString &mesaj, const std::exception_ptr &hata) const
{
    qDebug().noquote() << m_etiket + u' ' + mesaj + errorText(hata);
}
