/*
 * Runs the shared course of a sentence exercise and leaves the differing steps to virtual hooks.
 * Settings come from the profile, with the device's copy as fallback; a change takes effect in
 * memory first, is announced through changed and is then saved. A session clears its counters and
 * draws through yeniSoruUret, which hands the fetch to _soruCek. Guided stages and external
 * sessions overwrite the same setting fields the learner's own choices live in. Much of this runs
 * in coroutines that can resume after the object is destroyed, so they hold a QPointer to it and
 * test it before touching members again.
 */
#include "shared/domain/cumle_belirleme_temeli.h"

#include "core/services/app_services.h"
#include "core/utils/answer_evaluator.h"
#include "core/utils/error_text.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"
#include "shared/data/repositories/profil_tercihleri.h"
#include "shared/data/services/sfx_service.h"
#include "shared/domain/kullanici_sahipligi.h"
#include "shared/domain/rpc_row.h"

#include <QDebug>
#include <QJsonArray>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/** Today's activity of one answer, started without waiting; the task owns what it uses. */
QCoro::Task<void> gunlukAktiviteYaz(QPointer<BackendClient> client, int puan, QString kod, QString etiket)
{
    // Nobody awaits this task, so a failure ends here as a log line. The evaluator lives in the
    // coroutine frame and therefore lasts until the update has finished.
    try {
        AnswerEvaluator evaluator(client.data());
        co_await evaluator.updateDailyStats(puan, kod);
    } catch (...) {
        qDebug().noquote() << etiket + u"updateDailyStats hatası: "_s + ::errorText(std::current_exception());
    }
}

// Cuts toward zero: 2.9 gives 2 and -2.9 gives -2. A value that is not a JSON number, such as the
// string "3", gives the default.
int tamSayi(const QJsonValue &value, int varsayilan)
{
    return value.isDouble() ? int(std::trunc(value.toDouble())) : varsayilan;
}

// The tag is trimmed for the draw's own log prefix: "[Tempus] " becomes "[Tempus]".
KriterliSecimAyari secimAyari(const QString &etiket)
{
    return {.denemeSayisi = 3,
            .pencereBoyu = 15,
            .herDenemedeYeniZar = true,
            .bosSonucBitirir = false,
            .sonCareKriteri = u"rastgele"_s,
            .gunlukOneki = etiket.trimmed()};
}

} // namespace

// The identity is moved into m_kimlik first, so the later initialisers must read m_kimlik and not
// the emptied parameter. The draw's lambda looks up m_zar at each roll, which lets setZar take
// effect after construction. No settings are loaded here: initPreferences calls virtual hooks, and
// those of the derived class cannot be reached before its own constructor has run.
CumleBelirlemeTemeli::CumleBelirlemeTemeli(CumleBelirlemeKimligi kimlik, QObject *parent, BackendClient *client,
                                           PreferenceStore *yerel)
    : QObject(parent)
    , HesabaBagli(client)
    , m_kimlik(std::move(kimlik))
    , m_baglam(client, yerel)
    , m_service(client ? client : appServices().backend.data())
    , m_tercihler(new ProfilTercihleri(m_kimlik.profilGirdisi, this, client, yerel))
    , m_sfx(new SfxService(this))
    , m_sahiplik(new KullaniciSahipligi(client, [this] { _kullaniciDegisti(); }, this))
    , m_zar([] { return int(QRandomGenerator::global()->bounded(100)); })
    , m_secici(secimAyari(m_kimlik.etiket), [this](int) { return m_zar(); })
    , m_modC(kModCKontrolAraligi, m_kimlik.baslangicGecisYuzdesi)
{
    m_sfx->setEnabled(m_sesEfekti);
    m_sesCalici = [this](int puan) { m_sfx->playScore(puan); };
}

CumleBelirlemeTemeli::~CumleBelirlemeTemeli() = default;

void CumleBelirlemeTemeli::setZar(Zar zar)
{
    m_zar = std::move(zar);
}

void CumleBelirlemeTemeli::setSesCalici(std::function<void(int)> calici)
{
    m_sesCalici = std::move(calici);
}

BackendClient *CumleBelirlemeTemeli::client() const
{
    return m_baglam.client();
}

PreferenceStore *CumleBelirlemeTemeli::yerel() const
{
    return m_baglam.yerel();
}

std::optional<QString> CumleBelirlemeTemeli::_currentUserId() const
{
    return m_baglam.kullaniciId();
}

void CumleBelirlemeTemeli::logLine(const QString &text) const
{
    qDebug().noquote() << m_kimlik.etiket + text;
}

// The order matters: the fields go back to their defaults first, and initPreferences runs last so
// that the new user's stored values land on top of them. Keys missing in that user's profile then
// keep a default instead of the previous user's value.
void CumleBelirlemeTemeli::_kullaniciDegisti()
{
    // Nothing of the previous user stays: neither a session nor settings, stage, progress or answers.
    _varsayilanlaraDon();
    // The device's copy was written for the previous account: it does not stand in for another one.
    if (m_sahiplik->sahip())
        m_cihazKopyasi = false;
    m_seviye = u"A1"_s;
    m_sesEfekti = true;
    m_otomatikSeslendirme = true;
    m_otomatikIlerleme = true;
    m_beklemeSuresiSaniye = 2;
    m_gorunumTuru = 0;
    m_calismaModu = u"serbest"_s;
    m_extrasBlacklist.clear();
    // A fresh gate also drops the active stage, the answer counter, a pending notice and a pass
    // threshold learned for the previous user.
    m_modC = RehberliAsamaKapisi{kModCKontrolAraligi, m_kimlik.baslangicGecisYuzdesi};
    m_sfx->setEnabled(m_sesEfekti);
    _gecmisiTemizle();
    m_secici.pencere().temizle();
    _sayaclariSifirla();
    m_cevaplananBirim = 0;
    m_ortalamaPuan = 0;
    // A total of 0 is also the mark for "not read yet": the next yeniSoruUret fetches the overall
    // progress again because of it.
    m_toplamSoru = 0;
    m_toplamPuan = 0;
    // Ending the session does not reset the counters or the history, which is why they are cleared
    // separately above.
    oturumuBitir();
    initPreferences();
}

// Settings -----------------------------------------------------------------------------------------

QCoro::Task<void> CumleBelirlemeTemeli::_prefYazBekle(QString anahtar, QJsonValue value)
{
    // Without a preference store the write counts as done, so callers go on to the profile write.
    PreferenceStore *store = yerel();
    if (!store)
        co_return;
    co_await store->setValue(m_kimlik.yerelOnek + anahtar, value);
}

// Choosing the level already in force writes nothing. Otherwise the selection is derived again for
// the new level before changed goes out, so views never see the new level with the old selection.
// A failed device write is logged and the profile write still follows.
QCoro::Task<void> CumleBelirlemeTemeli::updateSeviye(QString seviye)
{
    if (seviye == m_seviye)
        co_return;
    QPointer<CumleBelirlemeTemeli> self(this);
    m_seviye = seviye;
    _uygulaEfektifSet();
    Q_EMIT changed();
    try {
        co_await _prefYazBekle(u"seviye"_s, seviye);
    } catch (...) {
        logLine(u"seviye kaydetme hatası: "_s + errorText(std::current_exception()));
    }
    if (!self)
        co_return;
    co_await saveUserPreferencesToSupabase();
}

// The reference points into this object, so it is used only before the first suspension; after
// that the object may be gone. The setter serves three switches, and setEnabled is called for each
// of them, which changes nothing unless the sound switch was the one set. A failed device write is
// ignored and does not hold back the profile.
QCoro::Task<void> CumleBelirlemeTemeli::_bayrakGuncelle(bool &alan, QString anahtar, bool value)
{
    QPointer<CumleBelirlemeTemeli> self(this);
    alan = value;
    m_sfx->setEnabled(m_sesEfekti);
    Q_EMIT changed();
    try {
        co_await _prefYazBekle(anahtar, value);
    } catch (...) {
    }
    if (!self)
        co_return;
    co_await saveUserPreferencesToSupabase();
}

QCoro::Task<void> CumleBelirlemeTemeli::updateSesEfekti(bool value)
{
    return _bayrakGuncelle(m_sesEfekti, u"ses_efekti"_s, value);
}

QCoro::Task<void> CumleBelirlemeTemeli::updateOtomatikSeslendirme(bool value)
{
    return _bayrakGuncelle(m_otomatikSeslendirme, u"otomatik_seslendirme"_s, value);
}

QCoro::Task<void> CumleBelirlemeTemeli::updateOtomatikIlerleme(bool value)
{
    return _bayrakGuncelle(m_otomatikIlerleme, u"otomatik_ilerleme"_s, value);
}

// Kept within 1 to 10 seconds: 0 becomes 1 and 45 becomes 10. No device key is written here, and
// the shared device read has none for it either.
QCoro::Task<void> CumleBelirlemeTemeli::updateBeklemeSuresi(int saniye)
{
    m_beklemeSuresiSaniye = std::clamp(saniye, 1, 10);
    Q_EMIT changed();
    co_await saveUserPreferencesToSupabase();
}

QCoro::Task<void> CumleBelirlemeTemeli::updateGorunumTuru(int gorunum)
{
    QPointer<CumleBelirlemeTemeli> self(this);
    m_gorunumTuru = std::clamp(gorunum, 0, 2);
    Q_EMIT changed();
    try {
        co_await _prefYazBekle(u"gorunum_turu"_s, m_gorunumTuru);
    } catch (...) {
    }
    if (!self)
        co_return;
    co_await saveUserPreferencesToSupabase();
}

// Takes just the two known modes; an unknown name or the current mode returns without a signal or
// a write.
void CumleBelirlemeTemeli::updateSeciliMod(const QString &mod)
{
    if (mod == m_calismaModu || (mod != u"serbest"_s && mod != u"rehberli"_s))
        return;
    m_calismaModu = mod;
    Q_EMIT changed();
    // The lambda captures nothing on purpose of lifetime: its parameters are copied into the
    // coroutine frame, while captures would vanish with the temporary lambda at the end of this
    // statement.
    if (m_kimlik.modYereldeTutulur) {
        // Started, not waited: a failure is ignored (the value stays in memory).
        [](QPointer<PreferenceStore> store, QString anahtar, QString deger) -> QCoro::Task<void> {
            if (!store)
                co_return;
            try {
                co_await store->setValue(anahtar, deger);
            } catch (...) {
            }
        }(yerel(), m_kimlik.yerelOnek + u"calisma_modu"_s, mod);
    }
    saveUserPreferencesToSupabase();
}

QCoro::Task<void> CumleBelirlemeTemeli::saveUserPreferencesToSupabase()
{
    if (!_currentUserId())
        co_return;
    // The write outlives a state holder that is gone before it ends: nothing of it is touched then.
    QPointer<CumleBelirlemeTemeli> self(this);
    // The settings map is built before the task can suspend, so the write carries the values of
    // this moment even if they change while it is under way.
    try {
        // Only this exercise's key is sent; the server merges it into the column.
        co_await m_tercihler->yaz(_ozellikHaritasi());
    } catch (...) {
        const QString message = errorText(std::current_exception());
        if (self)
            logLine(u"Supabase tercih kaydetme hatası: "_s + message);
    }
}

// The number from yuklemeBasladi identifies this load. If another load has begun by the time the
// profile answers, this one stops and leaves completing the selection to the newer one. Without a
// user nothing is awaited and the selection is completed at once.
QCoro::Task<void> CumleBelirlemeTemeli::initPreferences()
{
    QPointer<CumleBelirlemeTemeli> self(this);
    const quint64 yukleme = m_sahiplik->yuklemeBasladi();
    _yuklemeOncesi();
    if (const std::optional<QString> user = _currentUserId()) {
        co_await syncUserPreferencesFromSupabase(*user);
        if (!self || !m_sahiplik->guncel(yukleme))
            co_return;
    }
    _yuklemeSonrasi();
}

QCoro::Task<void> CumleBelirlemeTemeli::syncUserPreferencesFromSupabase(QString userId)
{
    Q_UNUSED(userId); // the profile of the session user is read
    QPointer<CumleBelirlemeTemeli> self(this);
    // Takes the number of the load already running instead of starting a new one, so a later
    // initPreferences makes this read outdated.
    const quint64 yukleme = m_sahiplik->sonYukleme();
    std::optional<QJsonValue> stored;
    try {
        stored = co_await m_tercihler->oku();
    } catch (...) {
        const QString message = errorText(std::current_exception());
        if (!self || !m_sahiplik->guncel(yukleme))
            co_return;
        logLine(u"Supabase tercih yükleme hatası: "_s + message);
        _loadTercihlerFromPrefs();
        co_return;
    }
    // A load that a newer one (another user's) overtook applies nothing.
    if (!self || !m_sahiplik->guncel(yukleme))
        co_return;
    // A missing or malformed profile entry is treated like a failed read: the device's copy stands
    // in.
    if (!stored || !stored->isObject()) {
        _loadTercihlerFromPrefs();
        co_return;
    }
    // From here a key that is absent leaves its field untouched, while a key of the wrong type
    // sets the default. A level stored as a number becomes "A1", and a switch stored as 1 instead
    // of true becomes true by that default.
    const QJsonObject map = stored->toObject();
    const auto has = [&map](const QString &key) { return map.contains(key); };
    if (has(u"seviye"_s)) {
        const QJsonValue v = map.value(u"seviye"_s);
        m_seviye = v.isString() ? v.toString() : u"A1"_s;
    }
    for (const auto &[key, field] : {std::pair{u"sesEfekti"_s, &m_sesEfekti},
                                     std::pair{u"otomatikSeslendirme"_s, &m_otomatikSeslendirme},
                                     std::pair{u"otomatikIlerleme"_s, &m_otomatikIlerleme}}) {
        if (has(key))
            *field = map.value(key).isBool() ? map.value(key).toBool() : true;
    }
    if (has(u"beklemeSuresiSaniye"_s))
        m_beklemeSuresiSaniye = tamSayi(map.value(u"beklemeSuresiSaniye"_s), 2);
    if (has(u"gorunumTuru"_s))
        m_gorunumTuru = std::clamp(tamSayi(map.value(u"gorunumTuru"_s), 0), 0, 2);
    if (has(u"seciliTempuslar"_s)) {
        // Entries that are not numbers are dropped and the others cut to integers: [1, "2", 3.7]
        // gives [1, 3]. An empty array empties the selection.
        QList<int> tenses;
        for (const QJsonValue &item : map.value(u"seciliTempuslar"_s).toArray()) {
            if (item.isDouble())
                tenses.append(int(std::trunc(item.toDouble())));
        }
        m_seciliTempuslar = tenses;
    }
    if (has(u"calismaModu"_s))
        m_calismaModu = map.value(u"calismaModu"_s).toString() == u"rehberli"_s ? u"rehberli"_s : u"serbest"_s;
    // The active stage is replaced only by a number; otherwise the gate keeps what it has,
    // possibly no stage, which modCAsamaYukle turns into stage 1.
    const QJsonValue modC = map.value(u"modC"_s);
    if (modC.isObject() && modC.toObject().value(u"aktifAsama"_s).isDouble())
        m_modC.aktifAsama = int(std::trunc(modC.toObject().value(u"aktifAsama"_s).toDouble()));
    _profilGirdisiUygula(map);
    m_sfx->setEnabled(m_sesEfekti);

    // The device copy follows the profile. The values are taken now: the holder
    // may be gone (an account switch, a closed window) before the last one is written.
    const QList<std::pair<QString, QJsonValue>> kopya = _yerelKopya();
    // The object is tested before each key because _prefYazBekle is a member call. A failed write
    // ends the loop and leaves the remaining keys as they were on the device, but the loaded
    // values stay in force and changed is still emitted.
    try {
        for (const auto &[anahtar, deger] : kopya) {
            if (!self)
                co_return;
            co_await _prefYazBekle(anahtar, deger);
        }
    } catch (...) {
        if (!self)
            co_return;
        logLine(u"Supabase tercih yükleme hatası: "_s + errorText(std::current_exception()));
    }
    if (!self)
        co_return;
    Q_EMIT changed();
}

void CumleBelirlemeTemeli::_loadTercihlerFromPrefs()
{
    // After another user signed in, the device's copy is the previous user's: the defaults stand.
    PreferenceStore *store = m_cihazKopyasi ? yerel() : nullptr;
    if (store) {
        const QString &onek = m_kimlik.yerelOnek;
        if (const auto v = store->getString(onek + u"seviye"_s); v && !v->isEmpty())
            m_seviye = *v;
        // A switch never written on this device counts as on. The level differs: if missing or
        // empty, it keeps its current value.
        m_sesEfekti = store->getBool(onek + u"ses_efekti"_s).value_or(true);
        m_otomatikSeslendirme = store->getBool(onek + u"otomatik_seslendirme"_s).value_or(true);
        m_otomatikIlerleme = store->getBool(onek + u"otomatik_ilerleme"_s).value_or(true);
        m_gorunumTuru = std::clamp(store->getInt(onek + u"gorunum_turu"_s).value_or(0), 0, 2);
        if (m_kimlik.modYereldeTutulur) {
            if (const auto v = store->getString(onek + u"calisma_modu"_s))
                m_calismaModu = (*v == u"rehberli"_s) ? *v : u"serbest"_s;
        }
        _yereldenOku(*store);
        m_sfx->setEnabled(m_sesEfekti);
    }
    Q_EMIT changed();
}

// Session -----------------------------------------------------------------------------------------

void CumleBelirlemeTemeli::_sayaclariSifirla()
{
    m_cevaplanan = 0;
    m_dogruSayisi = 0;
    m_yanlisSayisi = 0;
    m_oturumPuani = 0;
}

// The recent-sentence window is emptied before the first fetch, so sentences of an earlier session
// do not restrict the new one. The changed signal goes out before the fetch, letting views drop
// the old question while waiting.
QCoro::Task<void> CumleBelirlemeTemeli::oturumuBaslat()
{
    m_oturumAktif = true;
    m_secici.pencere().temizle();
    _gecmisiTemizle();
    _sayaclariSifirla();
    m_cevaplandi = false;
    _soruyuBirak();
    _secimiBirak();
    Q_EMIT changed();
    co_await yeniSoruUret();
}

void CumleBelirlemeTemeli::oturumuBitir()
{
    m_oturumAktif = false;
    m_cevaplandi = false;
    _soruyuBirak();
    Q_EMIT changed();
}

// Resets the session, the last result, the counters and the history, but not the recent-sentence
// window or the overall progress. It emits no signal itself.
void CumleBelirlemeTemeli::_oturumuSifirla()
{
    m_oturumAktif = false;
    m_cevaplandi = false;
    _soruyuBirak();
    _secimiBirak();
    m_sonDogru = false;
    m_sonPuan = 0;
    m_sonBonus = 0;
    _sayaclariSifirla();
    _gecmisiTemizle();
}

QCoro::Task<void> CumleBelirlemeTemeli::yeniSoruUret()
{
    QPointer<CumleBelirlemeTemeli> self(this);
    const std::optional<QString> user = _currentUserId();
    m_sonCekimBos = false;
    // Having no user is reported as an empty fetch, so a caller watching sonCekimBos is not left
    // waiting for a question.
    if (!user) {
        logLine(u"kullanıcı yok, soru üretilemedi"_s);
        m_sonCekimBos = true;
        Q_EMIT changed();
        co_return;
    }
    try {
        // The overall progress is read before the first question and again on later ones while the
        // total is still 0, for instance after a failed read. The flag keeps a second fetch from
        // starting the same read twice.
        if (m_toplamSoru == 0 && !m_genelYukleniyor) {
            co_await _loadGenelIlerleme(*user);
            if (!self)
                co_return;
        }
        m_yukleniyor = true;
        m_cevaplandi = false;
        _secimiBirak();
        _cekimOncesi();
        Q_EMIT changed();
        // Three outcomes: true brought a question, false found none, and no value means the draw
        // was cancelled. A cancelled draw returns without changing the flags or emitting a signal.
        const std::optional<bool> geldi = co_await _soruCek(*user);
        if (!geldi || !self)
            co_return;
        m_sonCekimBos = !*geldi;
        m_yukleniyor = false;
        Q_EMIT changed();
        if (*geldi)
            _soruGeldi();
    } catch (...) {
        const QString message = errorText(std::current_exception());
        if (!self)
            co_return;
        logLine(u"yeniSoruUret hata: "_s + message);
        m_sonCekimBos = true;
        m_yukleniyor = false;
        Q_EMIT changed();
    }
}

QCoro::Task<void> CumleBelirlemeTemeli::sinavOturumuBaslat(QString icerikDili)
{
    // The language is set before the session starts because oturumuBaslat fetches the first
    // question straight away.
    _sinavIcerikDili(icerikDili);
    co_await oturumuBaslat();
}

QCoro::Task<void> CumleBelirlemeTemeli::sonrakiSoru()
{
    co_await yeniSoruUret();
}

// Each call raises m_cevaplanan and exactly one of the right and wrong counts, so the total stays
// their sum. The session's points and the bonus are not touched here.
void CumleBelirlemeTemeli::_cevapSay(bool dogru)
{
    m_cevaplandi = true;
    m_sonDogru = dogru;
    m_sonPuan = dogru ? 10 : 0;
    ++m_cevaplanan;
    if (dogru)
        ++m_dogruSayisi;
    else
        ++m_yanlisSayisi;
}

void CumleBelirlemeTemeli::_sesCal(int puan)
{
    // The answer's sound follows the learner's switch.
    if (m_sesEfekti && m_sesCalici)
        m_sesCalici(puan);
}

void CumleBelirlemeTemeli::_gunlukAktiviteBaslat(int puan)
{
    gunlukAktiviteYaz(QPointer<BackendClient>(client()), puan, m_kimlik.gunlukKod, m_kimlik.etiket);
}

// Keeps the overall progress current without another read. With 4 answers and 30 points, an answer
// worth 10 gives 5 and 40, so the average becomes 8.0. The count is raised before the division,
// which keeps the divisor above 0. While no unit is counted, the average stays as it is; the unit
// count stops at birimSayisi.
void CumleBelirlemeTemeli::_cevapSonrasiGenelIlerlemeGuncelle(int puan, bool yeniBirim)
{
    ++m_toplamSoru;
    m_toplamPuan += puan;
    if (yeniBirim)
        m_cevaplananBirim = std::clamp(m_cevaplananBirim + 1, 0, m_kimlik.birimSayisi);
    if (m_cevaplananBirim > 0)
        m_ortalamaPuan = std::clamp(double(m_toplamPuan) / double(m_toplamSoru), 0.0, 10.0);
    Q_EMIT changed();
}

QCoro::Task<void> CumleBelirlemeTemeli::_loadGenelIlerleme(QString userId)
{
    QPointer<CumleBelirlemeTemeli> self(this);
    m_genelYukleniyor = true;
    Q_EMIT changed();
    try {
        const CumleGenelIlerleme g = co_await _genelIlerlemeGetir(userId);
        if (!self)
            co_return;
        m_cevaplananBirim = g.cevaplanan;
        m_toplamSoru = g.toplamSoru;
        m_toplamPuan = g.toplamPuan;
        m_ortalamaPuan = std::clamp(g.ortalamaPuan, 0.0, 10.0);
        logLine(u"genel ilerleme yüklendi: cevaplanan=%1/%2, ortalama=%3, ustalasildi=%4/%5"_s.arg(g.cevaplanan)
                    .arg(g.toplam)
                    .arg(QString::number(g.ortalamaPuan, 'f', 1))
                    .arg(g.ustalasildi)
                    .arg(g.toplam));
    } catch (...) {
        // The error is not passed on: the previous figures stay, the loading flag is cleared
        // below, and yeniSoruUret goes on to draw its question.
        const QString message = errorText(std::current_exception());
        if (!self)
            co_return;
        logLine(u"genel ilerleme yükleme hatası: "_s + message);
    }
    if (!self)
        co_return;
    m_genelYukleniyor = false;
    Q_EMIT changed();
}

// External sessions and guided stages --------------------------------------------------------------

void CumleBelirlemeTemeli::_asamaAyariniUygula(const AsamaAyari &stage)
{
    m_seviye = stage.seviye;
    m_seciliTempuslar = stage.tempuslar;
    m_extrasBlacklist = QSet<QString>(stage.extrasBlacklist.cbegin(), stage.extrasBlacklist.cend());
}

QCoro::Task<bool> CumleBelirlemeTemeli::hariciOturumKur(int hedef, std::optional<int> asamaId)
{
    QPointer<CumleBelirlemeTemeli> self(this);
    if (!asamaId) {
        logLine(u"hariciOturumKur: aşama yok"_s);
        co_return false;
    }
    // The stage is fetched before anything is set aside, so an unknown stage refuses the session
    // with the learner's settings unchanged.
    const int asama = *asamaId;
    const std::optional<AsamaAyari> stage = co_await _asamaGetir(asama);
    if (!self)
        co_return false;
    if (!stage) {
        logLine(u"hariciOturumKur: aşama %1 bulunamadı"_s.arg(asama));
        co_return false;
    }
    // A second set-up before the close keeps the first backup: it holds the learner's own values.
    _yedekAl(hedef);
    // The mode is assigned directly instead of through updateSeciliMod, which would store
    // "rehberli" as the learner's own choice. Nothing is saved to the profile here, unlike in
    // modCAsamaYukle.
    _asamaAyariniUygula(*stage);
    stage->uygula(false);
    m_calismaModu = u"rehberli"_s;
    Q_EMIT changed();
    logLine(u"hariciOturumKur: aşama %1 (%2.%3) hedef %4 soru"_s.arg(asama)
                .arg(stage->blok)
                .arg(stage->blokSirasi)
                .arg(hedef));
    co_return true;
}

QCoro::Task<bool> CumleBelirlemeTemeli::modCAsamaYukle()
{
    QPointer<CumleBelirlemeTemeli> self(this);
    // A learner without an active stage starts at 1. The number is copied before the fetch because
    // the active stage could change while it is awaited.
    if (!m_modC.aktifAsama)
        m_modC.aktifAsama = 1;
    const int asama = *m_modC.aktifAsama;
    const std::optional<AsamaAyari> stage = co_await _asamaGetir(asama);
    if (!self)
        co_return false;
    if (!stage) {
        logLine(u"modCAsamaYukle: aşama %1 bulunamadı"_s.arg(asama));
        co_return false;
    }
    _asamaAyariniUygula(*stage);
    stage->uygula(true);
    Q_EMIT changed();
    saveUserPreferencesToSupabase();
    // The last arg call fills %4 and %5 in one pass, so a percent sign in the level text cannot be
    // mistaken for a place marker.
    logLine(u"modCAsamaYukle: aşama %1 (%2.%3) | seviye=%4 %5"_s.arg(stage->asamaId)
                .arg(stage->blok)
                .arg(stage->blokSirasi)
                .arg(m_seviye, stage->ayrinti));
    co_return true;
}

RehberliAsamaKapisi::Kancalar CumleBelirlemeTemeli::_modCKancalari()
{
    // The hooks are given by position and must keep the order of the struct's fields. They hold a
    // plain this, so both callers pass a QPointer to this object along with them.
    return RehberliAsamaKapisi::Kancalar{
        m_kimlik.etiket,
        [this](int asama) { return _modCMastery(asama); },
        [this](int asama, int yuzde) { return _modCGecisYaz(asama, yuzde); },
        [this]() { return modCAsamaYukle(); },
        [this]() { Q_EMIT changed(); },
    };
}

QCoro::Task<std::optional<ModCMastery>> CumleBelirlemeTemeli::modCCevapSonrasi()
{
    // Answers of an external session run the step's stage: the learner's own stage does not count them.
    const bool sayilir = m_calismaModu == u"rehberli"_s && !hariciOturum();
    return m_modC.cevapSonrasi(sayilir, QPointer<QObject>(this), _modCKancalari());
}

QCoro::Task<std::optional<ModCMastery>> CumleBelirlemeTemeli::modCMasteryKontrol()
{
    // Unlike modCCevapSonrasi, this asks for the check directly, whatever the working mode and
    // without regard to an external session.
    return m_modC.masteryKontrol(QPointer<QObject>(this), _modCKancalari());
}

void CumleBelirlemeTemeli::modCGecisBildirimTemizle()
{
    m_modC.bildirim.reset();
    Q_EMIT changed();
}

QStringList CumleBelirlemeTemeli::siraliListe(const QSet<QString> &set)
{
    // A QSet has no dependable order, so the list is sorted: equal sets give equal lists.
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

void CumleBelirlemeTemeli::hesapDegisti()
{
    // The reset itself happens in _kullaniciDegisti, which m_sahiplik received as its callback in
    // the constructor.
    m_sahiplik->hesapDegisti();
}
