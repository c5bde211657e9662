/*
 * Keeps the state that vocabulary exercises share: settings, session counters, the running mean
 * and the guided stage. A changed setting goes into its member first, and the local and profile
 * writes then take their values from ayarlarJson(). Those writes run as coroutines that izle()
 * counts and logs. In guided mode the running mean is handed to the stage gate, which calls back
 * through _asamaKancalari() when a stage is passed. An account change puts the state back to its
 * defaults and then loads again for the new account.
 */
#include "shared/domain/kelime_egzersiz_temeli.h"

#include "core/services/app_services.h"
#include "core/utils/error_text.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"
#include "shared/data/repositories/egzersiz_ayarlari.h"
#include "shared/data/repositories/profil_tercihleri.h"
#include "shared/data/repositories/question_repository.h"

#include <QCoro/QCoroTimer>
#include <QDebug>
#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

// The parameter is moved into m_kimlik, so the later initialisers read the member, which must
// therefore be declared before the members built from it. The gate takes its threshold as a whole
// percentage: an asamaEsigi of 0.8 becomes 80. The selector's lambda draws from m_rastgele at the
// time of each call.
KelimeEgzersizTemeli::KelimeEgzersizTemeli(KelimeEgzersizKimligi kimlik, QObject *parent, BackendClient *client,
                                           PreferenceStore *yerel)
    : QObject(parent)
    , HesabaBagli(client)
    , m_kimlik(std::move(kimlik))
    , m_clientOverride(client)
    , m_yerelOverride(yerel)
    , m_tercihler(new ProfilTercihleri(m_kimlik.profilGirdisi, this, client, yerel))
    , m_rastgele(QRandomGenerator::securelySeeded())
    , m_asamaKapisi(m_kimlik.kontrolAraligi, int(m_kimlik.asamaEsigi * 100), m_kimlik.sonAsama)
    , m_secici(m_kimlik.secim, [this](int sinir) { return int(m_rastgele.bounded(sinir)); })
{
    // Stages run from 0 to sonAsama, so a new holder starts at the first one.
    m_asamaKapisi.aktifAsama = 0;
}

KelimeEgzersizTemeli::~KelimeEgzersizTemeli() = default;

// Ends a running external session first, while its state is still there, then resets the fields
// and loads last. m_bekleyenYazma is left alone on purpose: writes already under way still count
// it down when they finish, and zeroing it here would take it below zero. A new account-dependent
// field needs its default here as well.
void KelimeEgzersizTemeli::hesapDegisti()
{
    hariciOturumuKapa();
    hesapIcinSifirla();
    m_tercihler->hesapDegisti();
    m_gorunumTuru = SoruGorunumTuru::klasik;
    m_yaziBoyutu = 1.0;
    m_cevapSonrasiSeslendirme = false;
    m_sesEfekti = true;
    m_beklemeSuresiSaniye = 2;
    m_calismaModu = CalismaModu::serbest;
    m_rehberliBaslatildi = false;
    m_senkronizeEdildi = false;
    m_seciliSeviyeler.clear();
    m_misafir = false;
    m_misafirGorulenIdler.clear();
    m_yukleniyor = false;
    m_secimNedeni = KelimeSecimNedeni::yeni;
    m_secici.pencere().temizle();
    m_bonus = 0;
    oturumSayaclariniSifirla();
    m_cevapGecmisi.clear();
    m_havuzToplam = 0;
    m_cevaplananSayisi = 0;
    m_ortalamaDogruluk = 0;
    m_asamaMastery = 0;
    m_sonKontrolMastery = 0;
    m_gecisBildirimi.reset();
    // Replacing the gate drops the progress it held for the previous account. The arguments must
    // stay the same as in the constructor.
    m_asamaKapisi = RehberliAsamaKapisi(m_kimlik.kontrolAraligi, int(m_kimlik.asamaEsigi * 100), m_kimlik.sonAsama);
    m_asamaKapisi.aktifAsama = 0;
    // Views get the defaults before loading begins, so they do not go on showing the previous
    // account's values meanwhile.
    Q_EMIT changed();
    hesapIcinYukle();
}

BackendClient *KelimeEgzersizTemeli::client() const
{
    // Looked up on each call, so without an override the application's present client is used,
    // even one set up after this object was made.
    return m_clientOverride ? m_clientOverride.data() : appServices().backend.data();
}

PreferenceStore *KelimeEgzersizTemeli::yerel() const
{
    return m_yerelOverride ? m_yerelOverride.data() : appServices().preferences;
}

// Gives none for a missing client, a missing user, an empty id and an exception alike. The profile
// read and save take none as nobody signed in and do nothing.
std::optional<QString> KelimeEgzersizTemeli::kullaniciId() const
{
    try {
        BackendClient *backend = client();
        if (!backend || !backend->auth())
            return std::nullopt;
        const std::optional<AuthUser> user = backend->auth()->currentUser();
        if (!user || user->id.isEmpty())
            return std::nullopt;
        return user->id;
    } catch (...) {
        return std::nullopt;
    }
}

// False covers both a member and nobody signed in, so it does not prove that there is an account;
// kullaniciId() answers that. Unlike there, exceptions are passed on.
bool KelimeEgzersizTemeli::kullaniciMisafir() const
{
    BackendClient *backend = client();
    if (!backend || !backend->auth())
        return false;
    const std::optional<AuthUser> user = backend->auth()->currentUser();
    return user && user->isAnonymous;
}

// Settings ---------------------------------------------------------------------------------------

QString KelimeEgzersizTemeli::gorunumTuruAdi() const
{
    return soruGorunumTuruAdi(m_gorunumTuru);
}

QString KelimeEgzersizTemeli::calismaModuAdi() const
{
    // The leading :: is needed because this method hides the free function of the same name.
    return ::calismaModuAdi(m_calismaModu);
}

QString KelimeEgzersizTemeli::secimNedeniAdi() const
{
    return kelimeSecimNedeniAdi(m_secimNedeni);
}

// Runs a task whose caller does not wait for it. The task and the log prefix are taken by value so
// that they live in the coroutine's frame until the end. An exception is logged and goes no
// further, and the counter falls after success and failure alike.
QCoro::Task<void> KelimeEgzersizTemeli::izle(QCoro::Task<void> task, QString hataOneki)
{
    QPointer<KelimeEgzersizTemeli> self(this);
    ++m_bekleyenYazma;
    try {
        co_await std::move(task);
    } catch (...) {
        qDebug().noquote() << hataOneki + errorText(std::current_exception());
    }
    // The object may have been destroyed during the wait, so the member is touched only through
    // the guarded pointer.
    if (self)
        --m_bekleyenYazma;
}

QCoro::Task<void> KelimeEgzersizTemeli::yazmalarinBitmesi()
{
    QPointer<KelimeEgzersizTemeli> self(this);
    // Looks again every 5 ms, so writes started during the wait are waited for too. The pointer is
    // tested before the counter because the object may go away between two looks.
    while (self && m_bekleyenYazma > 0)
        co_await QCoro::sleepFor(std::chrono::milliseconds(5));
}

// The member must already hold the new value, since ayarlarJson() reads it here. An unknown name
// or a missing local store ends the call before the change is noted or written.
void KelimeEgzersizTemeli::yereleYazBaslat(const QString &profilAdi)
{
    const EgzersizAyari *ayar = ayarlar().profilAyari(profilAdi);
    if (!ayar || !yerel())
        return;
    // Noted before the profile save starts: until the profile entry has been read, that save lets
    // only noted settings replace stored ones.
    m_tercihler->ayarDegisti(profilAdi);
    izle(EgzersizAyarlari::yereleYaz(yerel(), *ayar, ayarlarJson().value(profilAdi)),
         m_kimlik.yerelHataOneki(profilAdi));
}

void KelimeEgzersizTemeli::profilKaydetBaslat()
{
    // The save catches and logs its own errors, so izle() is here mainly to have it counted by
    // yazmalarinBitmesi().
    izle(saveUserPreferencesToSupabase(), m_kimlik.tercihEtiketi + u" Supabase kaydetme hatası: "_s);
}

// Call it after the member has been set. The local step must precede the profile save because it
// is the one that marks the setting as changed.
void KelimeEgzersizTemeli::ayarKaydet(const QString &profilAdi, bool profileDe)
{
    Q_EMIT changed();
    yereleYazBaslat(profilAdi);
    if (profileDe)
        profilKaydetBaslat();
}

// Takes the member by reference so that one routine serves several switches. With ayniDegeriYazar
// an unchanged value is still signalled and saved; otherwise it ends here.
void KelimeEgzersizTemeli::anahtarAyarla(bool &alan, bool value, const QString &profilAdi)
{
    if (!m_kimlik.ayniDegeriYazar && value == alan)
        return;
    alan = value;
    ayarKaydet(profilAdi);
}

void KelimeEgzersizTemeli::updateSesEfekti(bool value)
{
    anahtarAyarla(m_sesEfekti, value, u"sesEfekti"_s);
}

void KelimeEgzersizTemeli::updateCevapSonrasiSeslendirme(bool value)
{
    anahtarAyarla(m_cevapSonrasiSeslendirme, value, u"cevapSonrasiSeslendirme"_s);
}

void KelimeEgzersizTemeli::updateYaziBoyutu(double value)
{
    const auto aralik = m_kimlik.yaziBoyutuAraligi;
    // With a range of 0.8 to 1.4, a value of 2.0 is stored as 1.4; without a range it is kept as
    // given. ortakAyarUygula() applies the same limits to loaded values.
    m_yaziBoyutu = aralik ? std::clamp(value, aralik->first, aralik->second) : value;
    ayarKaydet(u"yaziBoyutu"_s);
}

// Joins the exercise's own key for each shared setting with the common name. The common names must
// match those in ortakAyarlarJson() and ortakAyarUygula(), or a setting would be saved under one
// name and looked for under another.
KelimeEgzersizTemeli::OrtakAyarSatirlari
KelimeEgzersizTemeli::ortakAyarSatirlari(const OrtakAyarAnahtarlari &anahtarlar, int sonAsama, bool rehberliNullYanlis)
{
    const auto anahtar = [](const char *ad) { return QString::fromLatin1(ad); };
    return {
        .gorunumTuru = EgzersizAyari::enum_(anahtar(anahtarlar.gorunumTuru), u"gorunumTuru"_s,
                                            {u"klasik"_s, u"quizGame"_s, u"immersion"_s}, u"klasik"_s),
        .sesEfekti = EgzersizAyari::bool_(anahtar(anahtarlar.sesEfekti), u"sesEfekti"_s),
        .cevapSonrasiSeslendirme =
            EgzersizAyari::bool_(anahtar(anahtarlar.cevapSonrasiSeslendirme), u"cevapSonrasiSeslendirme"_s),
        .yaziBoyutu = EgzersizAyari::double_(anahtar(anahtarlar.yaziBoyutu), u"yaziBoyutu"_s),
        .calismaModu = EgzersizAyari::enum_(anahtar(anahtarlar.calismaModu), u"calismaModu"_s,
                                            {u"serbest"_s, u"rehberli"_s}, u"serbest"_s),
        .aktifAsama = EgzersizAyari::int_(anahtar(anahtarlar.aktifAsama), u"aktifAsama"_s, 0, sonAsama),
        .rehberliBaslatildi =
            EgzersizAyari::bool_(anahtar(anahtarlar.rehberliBaslatildi), u"rehberliBaslatildi"_s, rehberliNullYanlis),
    };
}

QJsonObject KelimeEgzersizTemeli::ortakAyarlarJson() const
{
    return QJsonObject{
        {u"gorunumTuru"_s, gorunumTuruAdi()},
        {u"sesEfekti"_s, m_sesEfekti},
        {u"cevapSonrasiSeslendirme"_s, m_cevapSonrasiSeslendirme},
        {u"yaziBoyutu"_s, m_yaziBoyutu},
        {u"calismaModu"_s, calismaModuAdi()},
        {u"aktifAsama"_s, aktifAsama()},
        {u"rehberliBaslatildi"_s, m_rehberliBaslatildi},
    };
}

// Sets the member without signalling or saving, which is left to the caller. False means the name
// is not a shared setting, so an exercise can go on to try its own.
bool KelimeEgzersizTemeli::ortakAyarUygula(const QString &ad, const QJsonValue &deger)
{
    if (ad == u"gorunumTuru") {
        // A text that names no known view falls back to the classic one, so a stored value cannot
        // leave the member without a valid choice.
        m_gorunumTuru = soruGorunumTuruOf(deger.toString()).value_or(SoruGorunumTuru::klasik);
    } else if (ad == u"sesEfekti") {
        m_sesEfekti = deger.toBool();
    } else if (ad == u"cevapSonrasiSeslendirme") {
        m_cevapSonrasiSeslendirme = deger.toBool();
    } else if (ad == u"yaziBoyutu") {
        const auto aralik = m_kimlik.yaziBoyutuAraligi;
        m_yaziBoyutu = aralik ? std::clamp(deger.toDouble(), aralik->first, aralik->second) : deger.toDouble();
    } else if (ad == u"calismaModu") {
        m_calismaModu = calismaModuOf(deger.toString()).value_or(CalismaModu::serbest);
    } else if (ad == u"aktifAsama") {
        // With a last stage of 5, a stored 9 becomes 5 and a negative number becomes 0. A value
        // that is not a whole number reads as 0.
        m_asamaKapisi.aktifAsama = std::clamp(deger.toInt(), 0, m_kimlik.sonAsama);
    } else if (ad == u"rehberliBaslatildi") {
        m_rehberliBaslatildi = deger.toBool();
    } else {
        return false;
    }
    return true;
}

void KelimeEgzersizTemeli::updateGorunumTuru(SoruGorunumTuru value)
{
    if (value == m_gorunumTuru)
        return;
    m_gorunumTuru = value;
    ayarKaydet(u"gorunumTuru"_s);
}

void KelimeEgzersizTemeli::updateGorunumTuruAdi(const QString &name)
{
    // An unknown name is ignored and the present view stays.
    if (const std::optional<SoruGorunumTuru> value = soruGorunumTuruOf(name))
        updateGorunumTuru(*value);
}

void KelimeEgzersizTemeli::updateCalismaModu(CalismaModu value)
{
    if (value == m_calismaModu)
        return;
    m_calismaModu = value;
    // The stage's filter is in place before the writes start and before changed(), so views see
    // the mode and its selection together. Going back to free mode does not call the filter.
    if (value == CalismaModu::rehberli)
        _asamaFiltreUygula();
    yereleYazBaslat(u"calismaModu"_s);
    Q_EMIT changed();
    profilKaydetBaslat();
}

void KelimeEgzersizTemeli::updateCalismaModuAdi(const QString &name)
{
    if (const std::optional<CalismaModu> value = calismaModuOf(name))
        updateCalismaModu(*value);
}

// Brings the profile's settings into the members and from there into the local store. It does
// nothing without a signed-in user, and a failure is logged without reaching the caller. The
// object can be destroyed at each wait, hence the checks of self afterwards.
QCoro::Task<void> KelimeEgzersizTemeli::syncUserPreferencesFromSupabase()
{
    QPointer<KelimeEgzersizTemeli> self(this);
    if (!kullaniciId())
        co_return;
    try {
        const std::optional<QJsonValue> stored = co_await m_tercihler->oku();
        if (!self || !stored)
            co_return;
        if (!stored->isObject()) {
            // Nothing stored yet: where the exercise wants it, the first save writes the whole entry.
            if (m_kimlik.bosGirdiOkunmusSayilir && (stored->isUndefined() || stored->isNull()))
                m_tercihler->girdiOkundu();
            co_return;
        }
        const QJsonObject entry = stored->toObject();
        for (const EgzersizAyari &ayar : ayarlar().ayarlar()) {
            // A key missing from the entry leaves the present value alone, so an entry written
            // before a setting existed does not reset it.
            if (entry.contains(ayar.profilAnahtari))
                ayarUygula(ayar.profilAnahtari, EgzersizAyarlari::profilDegeri(ayar, entry.value(ayar.profilAnahtari)));
        }
        profilGirdisiUygulandi();
        // Marked as read only once the values are applied. From then on saves no longer hold back
        // for the stored entry, and an earlier mark could let unsynchronised values replace it.
        m_tercihler->girdiOkundu();
        co_await yereleHepsiniYaz();
        if (!self)
            co_return;
        qDebug().noquote() << m_kimlik.tercihEtiketi + u" Supabase sync tamam: mod="_s + calismaModuAdi()
                                  + u", asama="_s + QString::number(aktifAsama());
        Q_EMIT changed();
    } catch (...) {
        qDebug().noquote() << m_kimlik.tercihEtiketi + u" Supabase sync hatası: "_s
                                  + errorText(std::current_exception());
    }
}

QCoro::Task<void> KelimeEgzersizTemeli::yereleHepsiniYaz()
{
    co_await ayarlar().yereleYaz(yerel(), ayarlarJson());
}

QCoro::Task<void> KelimeEgzersizTemeli::saveUserPreferencesToSupabase()
{
    if (!kullaniciId())
        co_return;
    try {
        // Only this exercise's key is written; the server merges it into the column. Until the
        // profile entry is read, only the settings changed in this run go over the stored entry.
        co_await m_tercihler->koruyarakYaz(ayarlarJson());
    } catch (...) {
        qDebug().noquote() << m_kimlik.tercihEtiketi + u" Supabase kaydetme hatası: "_s
                                  + errorText(std::current_exception());
    }
}

// The flag is set before the two writes because both take it from ayarlarJson(). The filter comes
// last, after the gate has been reset.
void KelimeEgzersizTemeli::rehberliBaslangicHazirla()
{
    m_rehberliBaslatildi = true;
    yereleYazBaslat(u"rehberliBaslatildi"_s);
    profilKaydetBaslat();
    m_asamaMastery = 0;
    m_asamaKapisi.sifirla();
    _asamaFiltreUygula();
}

// Works on its own copy, so the caller has to store the result. From A1, B1 the value B1 gives A1,
// while A2 gives A1, B1, A2: additions go to the end, in the order chosen.
QStringList KelimeEgzersizTemeli::secimiDegistir(QStringList liste, const QString &deger)
{
    if (liste.contains(deger))
        liste.removeAll(deger);
    else
        liste.append(deger);
    return liste;
}

// Session, answers, stages -----------------------------------------------------------------------

void KelimeEgzersizTemeli::oturumSayaclariniSifirla()
{
    m_oturumSoruSayisi = m_oturumDogruSayisi = m_oturumYanlisSayisi = 0;
}

// Keeps the number of questions equal to the right plus the wrong answers; counting elsewhere
// would have to keep that too.
void KelimeEgzersizTemeli::cevabiSay(bool dogru)
{
    ++m_oturumSoruSayisi;
    if (dogru)
        ++m_oturumDogruSayisi;
    else
        ++m_oturumYanlisSayisi;
}

// Updates the mean (0..1) without going through the words again. A new word joins with its score:
// a mean of 0.6 over 4 words and a score of 10 give (0.6 * 4 + 1) / 5 = 0.68. For a known word the
// old share is exchanged: with 5 words, going from 4 to 9 adds (0.9 - 0.4) / 5 = 0.1. eskiOrtalama
// counts only for a known word.
void KelimeEgzersizTemeli::ortalamayiGuncelle(int puan, bool yeni, double eskiOrtalama)
{
    // The count never grows past the pool. While the pool size is still 0 it does not grow at all,
    // and the check below then prevents a division by zero.
    if (yeni && m_cevaplananSayisi < m_havuzToplam)
        ++m_cevaplananSayisi;
    const int n = m_cevaplananSayisi;
    if (n <= 0)
        return;
    const double s = std::clamp(puan / 10.0, 0.0, 1.0);
    if (yeni) {
        m_ortalamaDogruluk = std::clamp((m_ortalamaDogruluk * (n - 1) + s) / n, 0.0, 1.0);
    } else {
        const double o = std::clamp(eskiOrtalama / 10.0, 0.0, 1.0);
        m_ortalamaDogruluk = std::clamp(m_ortalamaDogruluk + (s - o) / n, 0.0, 1.0);
    }
}

QVariant KelimeEgzersizTemeli::gecisBildirimiDegeri() const
{
    // Without a notice the value is an invalid QVariant, which QML sees as undefined.
    return m_gecisBildirimi ? QVariant::fromValue(*m_gecisBildirimi) : QVariant();
}

void KelimeEgzersizTemeli::gecisBildirimTemizle()
{
    m_gecisBildirimi.reset();
    // The gate keeps a notice of its own, so both are cleared together.
    m_asamaKapisi.bildirim.reset();
    Q_EMIT changed();
}

void KelimeEgzersizTemeli::hariciOturumuAc(int hedef)
{
    m_hariciOturum = true;
    m_hariciHedef = hedef;
    // A tour visit counts its own questions, whatever an earlier session left in the counters.
    oturumSayaclariniSifirla();
}

// Returns whether an external session was open, so a repeated call does nothing. The flag and
// target are cleared before oturumuSonlandir(), which therefore already sees the session as
// closed.
bool KelimeEgzersizTemeli::hariciOturumuKapa()
{
    if (!m_hariciOturum)
        return false;
    m_hariciOturum = false;
    m_hariciHedef.reset();
    oturumuSonlandir();
    oturumSayaclariniSifirla();
    m_bonus = 0;
    m_cevapGecmisi.clear();
    return true;
}

void KelimeEgzersizTemeli::updateAsamaMastery()
{
    if (m_calismaModu != CalismaModu::rehberli)
        return;
    // Takes the mean as it stands, so ortalamayiGuncelle() has to run first for the latest answer
    // to count.
    m_asamaMastery = m_ortalamaDogruluk;
    // The hooks wait for nothing: the check has run when this returns.
    m_asamaKapisi.cevapSonrasi(true, QPointer<QObject>(this), _asamaKancalari());
}

// Asks the gate for a check with the m_asamaMastery already held; unlike updateAsamaMastery() it
// does not take over the running mean first.
void KelimeEgzersizTemeli::_maybeAsamaIlerle()
{
    if (m_calismaModu != CalismaModu::rehberli)
        return;
    m_asamaKapisi.masteryKontrol(QPointer<QObject>(this), _asamaKancalari());
}

// The three callbacks measure the stage, carry out a passed one and announce a change. They
// capture this, so the callers hand the gate a guarded pointer to the object along with them.
RehberliAsamaKapisi::Kancalar KelimeEgzersizTemeli::_asamaKancalari()
{
    return RehberliAsamaKapisi::yerelKancalar(
        m_kimlik.asamaEtiketi,
        [this](int) {
            // Kept aside because _asamaGecildi() zeroes m_asamaMastery before it builds the
            // notice, which has to show the measured value.
            m_sonKontrolMastery = m_asamaMastery;
            return RehberliAsamaKapisi::yerelOlcum(m_asamaMastery, asamaKapsamasi(),
                                                   {m_kimlik.asamaEsigi, m_kimlik.kapsamaEsigi});
        },
        [this]() { _asamaGecildi(); },
        [this]() { Q_EMIT changed(); });
}

// The gate has already moved on when this runs, so aktifAsama() is the new stage: at stage 2 the
// notice reads from 1 to 2. The new stage starts with zero mastery and its own filter before the
// writes collect the settings.
void KelimeEgzersizTemeli::_asamaGecildi()
{
    m_asamaMastery = 0;
    _asamaFiltreUygula();
    asamaGecildi();
    yereleYazBaslat(u"aktifAsama"_s);
    profilKaydetBaslat();
    m_gecisBildirimi = RehberliGecisBildirimi{aktifAsama() - 1, aktifAsama(), m_sonKontrolMastery};
}

void KelimeEgzersizTemeli::setIlerlemeForTest(int havuz, int cevaplanan, double ortalama)
{
    m_havuzToplam = havuz;
    m_cevaplananSayisi = cevaplanan;
    m_ortalamaDogruluk = ortalama;
}

QCoro::Task<void> KelimeEgzersizTemeli::loadKelimeSayilari()
{
    // The counts are fetched once. An error or an empty answer leaves the flag unset, so a later
    // call tries again.
    if (m_kelimeSayilariYuklendi)
        co_return;
    QPointer<KelimeEgzersizTemeli> self(this);
    try {
        // The temporary service lives until the awaited call is done, because both stand in one
        // expression.
        const QMap<QString, int> sayilar = co_await QuestionService(client()).getAllWordCounts();
        if (!self)
            co_return;
        if (sayilar.isEmpty()) {
            qDebug().noquote() << m_kimlik.asamaEtiketi + u"Kelime sayıları yüklenemedi: boş sonuç"_s;
            co_return;
        }
        setKelimeSayilari(sayilar);
    } catch (...) {
        qDebug().noquote() << m_kimlik.asamaEtiketi + u"Kelime sayıları yüklenemedi: "_s
                                  + errorText(std::current_exception());
    }
}

void KelimeEgzersizTemeli::loadKelimeSayilariIste()
{
    izle(loadKelimeSayilari(), m_kimlik.asamaEtiketi + u"Kelime sayıları yüklenemedi: "_s);
}

void KelimeEgzersizTemeli::setKelimeSayilari(const QMap<QString, int> &sayilar)
{
    m_kelimeSayilari = sayilar;
    m_kelimeSayilariYuklendi = true;
    // The map and the flag are set before the hook runs, so it can already read the new counts,
    // and views are told last.
    kelimeSayilariGeldi();
    Q_EMIT changed();
}
