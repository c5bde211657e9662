#include "features/cumle_ogesi_belirleme/domain/providers/cumle_ogesi_belirleme_provider.h"

#include "core/services/app_services.h"
#include "core/utils/error_text.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"
#include "shared/data/repositories/profil_tercihleri.h"
#include "shared/data/services/sfx_service.h"
#include "shared/domain/kriter_zari.h"
#include "shared/domain/rpc_row.h"

#include <QDebug>
#include <QJsonArray>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString kTag = u"[Satzglied] "_s;

void logLine(const QString &text)
{
    qDebug().noquote() << kTag + text;
}

QString birOndalik(double value)
{
    return QString::number(value, 'f', 1);
}

/** Today's activity of one answer, started by the caller without waiting; the task owns what it uses. */
QCoro::Task<void> gunlukAktiviteYaz(QPointer<BackendClient> client, int puan, QString userId)
{
    try {
        AnswerEvaluator evaluator(client.data());
        co_await evaluator.updateDailyStats(puan, userId, u"SATZGLIED"_s);
    } catch (...) {
        logLine(u"updateDailyStats hatası: "_s + errorText(std::current_exception()));
    }
}

QStringList rolleriSuz(const QJsonArray &items)
{
    QStringList out;
    for (const QJsonValue &item : items) {
        const QString code = item.isString() ? item.toString() : rpc_row::text(item);
        if (satzgliedRolKodlari().contains(code))
            out.append(code);
    }
    return out;
}

QString tempusMetni(const QList<int> &tempuslar)
{
    QStringList parts;
    for (int t : tempuslar)
        parts.append(QString::number(t));
    return parts.join(u',');
}

QStringList sirali(const QSet<QString> &set)
{
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

} // namespace

CumleOgesiBelirlemeProvider::CumleOgesiBelirlemeProvider(QObject *parent, BackendClient *client, PreferenceStore *yerel)
    : QObject(parent)
    , m_baglam(client, yerel)
    , m_service(client ? client : appServices().backend.data())
    , m_evaluator(client ? client : appServices().backend.data())
    , m_tercihler(new ProfilTercihleri(QString::fromLatin1(ProfilTercihleri::kCumleOgesiBelirleme), this, client,
                                       yerel))
    , m_sfx(new SfxService(this))
    , m_sahiplik(new KullaniciSahipligi(client, [this] { _kullaniciDegisti(); }, this))
    , m_zar([] { return int(QRandomGenerator::global()->bounded(100)); })
    , m_secici({.denemeSayisi = 3,
                .pencereBoyu = 15,
                .herDenemedeYeniZar = true,
                .bosSonucBitirir = false,
                .sonCareKriteri = u"rastgele"_s,
                .gunlukOneki = u"[Satzglied]"_s},
               [this](int) { return m_zar(); })
{
    m_sfx->setEnabled(m_sesEfekti);
    m_sesCalici = [this](int puan) { m_sfx->playScore(puan); };
}

CumleOgesiBelirlemeProvider::~CumleOgesiBelirlemeProvider() = default;

void CumleOgesiBelirlemeProvider::setZar(Zar zar)
{
    m_zar = std::move(zar);
}

void CumleOgesiBelirlemeProvider::setSesCalici(std::function<void(int)> calici)
{
    m_sesCalici = std::move(calici);
}

void CumleOgesiBelirlemeProvider::_kullaniciDegisti()
{
    // Nothing of the previous user stays: neither a session nor settings, stage, progress or answers.
    m_harici.kapat();
    // The device's copy was written for the previous account: it does not stand in for another one.
    if (m_sahiplik->sahip())
        m_cihazKopyasi = false;
    m_seviye = u"A1"_s;
    m_seciliPreset = SatzgliedPreset::baslangic;
    m_seciliRoller = {u"sb"_s, u"fi"_s};
    m_seciliTempuslar = {0};
    m_ceviriGoster = false;
    m_sesEfekti = true;
    m_cevapSonrasiSeslendirme = false;
    m_otomatikIlerleme = true;
    m_otomatikSeslendirme = true;
    m_beklemeSuresiSaniye = 2;
    m_gorunumTuru = 0;
    m_calismaModu = u"serbest"_s;
    m_extrasBlacklist.clear();
    m_yapilarBlacklist.clear();
    m_modC = RehberliAsamaKapisi{kModCKontrolAraligi, 100};
    m_modCAsama.reset();
    m_sfx->setEnabled(m_sesEfekti);
    m_cevapGecmisi.clear();
    m_secici.pencere().temizle();
    m_cevaplanan = 0;
    m_dogruSayisi = 0;
    m_yanlisSayisi = 0;
    m_oturumPuani = 0;
    m_cevaplananRol = 0;
    m_ortalamaPuan = 0;
    m_toplamSoru = 0;
    m_toplamPuan = 0;
    oturumuBitir();
    initPreferences();
}

QString CumleOgesiBelirlemeProvider::kriterSec(int r)
{
    return ::kriterSec(r);
}

QStringList CumleOgesiBelirlemeProvider::kumulatifSeviyeler(const QString &seviye)
{
    const std::optional<int> rank = seviyeSirasi(seviye);
    if (!rank)
        return {seviye};
    return cefrSeviyeleri().mid(0, *rank + 1);
}

BackendClient *CumleOgesiBelirlemeProvider::client() const
{
    return m_baglam.client();
}

PreferenceStore *CumleOgesiBelirlemeProvider::yerel() const
{
    return m_baglam.yerel();
}

std::optional<QString> CumleOgesiBelirlemeProvider::_currentUserId() const
{
    return m_baglam.kullaniciId();
}

QVariantList CumleOgesiBelirlemeProvider::seciliTempuslarListesi() const
{
    QVariantList list;
    for (int t : m_seciliTempuslar)
        list.append(t);
    return list;
}

void CumleOgesiBelirlemeProvider::setIcerikDili(const QString &dil)
{
    if (m_icerikDili == dil)
        return;
    m_icerikDili = dil;
    Q_EMIT changed();
}

QList<AciklamaTipi> CumleOgesiBelirlemeProvider::ddAciklamaTipleri() const
{
    if (!m_soru)
        return {};
    return m_satzglied.aciklamaTipleriUret(m_soru->ekstralar, m_soru->hedefRol);
}

// Settings ---------------------------------------------------------------------------------------

void CumleOgesiBelirlemeProvider::_uygulaEfektifSet()
{
    if (m_seciliPreset == SatzgliedPreset::serbest)
        return;
    m_seciliRoller = efektifRolSetiHesapla(m_seviye, m_seciliPreset);
    m_seciliTempuslar = efektifTempusSetiHesapla(m_seviye, m_seciliPreset);
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::_prefYazBekle(const QString &key, const QJsonValue &value)
{
    PreferenceStore *store = yerel();
    if (!store)
        co_return;
    co_await store->setValue(key, value);
}

void CumleOgesiBelirlemeProvider::_prefYaz(QString key, QJsonValue value)
{
    // Started, not waited: a failure is ignored (the value stays in memory).
    [](QPointer<PreferenceStore> store, QString k, QJsonValue v) -> QCoro::Task<void> {
        if (!store)
            co_return;
        try {
            co_await store->setValue(k, v);
        } catch (...) {
        }
    }(yerel(), std::move(key), std::move(value));
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::updateSeviye(QString seviye)
{
    if (seviye == m_seviye)
        co_return;
    QPointer<CumleOgesiBelirlemeProvider> self(this);
    m_seviye = seviye;
    _uygulaEfektifSet();
    Q_EMIT changed();
    try {
        co_await _prefYazBekle(u"satzglied_seviye"_s, seviye);
    } catch (...) {
        logLine(u"seviye kaydetme hatası: "_s + errorText(std::current_exception()));
    }
    if (!self)
        co_return;
    co_await saveUserPreferencesToSupabase();
}

void CumleOgesiBelirlemeProvider::updatePreset(SatzgliedPreset preset)
{
    if (preset == m_seciliPreset)
        return;
    m_seciliPreset = preset;
    _uygulaEfektifSet();
    Q_EMIT changed();
    _prefYaz(u"satzglied_preset"_s, satzgliedPresetAdi(preset));
    saveUserPreferencesToSupabase();
}

void CumleOgesiBelirlemeProvider::updatePresetAdi(const QString &ad)
{
    if (const std::optional<SatzgliedPreset> preset = satzgliedPresetCoz(ad))
        updatePreset(*preset);
}

void CumleOgesiBelirlemeProvider::toggleRol(const QString &rol)
{
    if (!satzgliedRolKodlari().contains(rol))
        return;
    if (m_seciliRoller.contains(rol)) {
        if (m_seciliRoller.size() <= 1)
            return;
        m_seciliRoller.removeAll(rol);
    } else {
        m_seciliRoller.append(rol);
    }
    Q_EMIT changed();
    _prefYaz(u"satzglied_roller"_s, QJsonArray::fromStringList(m_seciliRoller));
    saveUserPreferencesToSupabase();
}

void CumleOgesiBelirlemeProvider::updateSeciliTempuslar(QList<int> tempuslar)
{
    m_seciliTempuslar = tempuslar;
    Q_EMIT changed();
    _prefYaz(u"satzglied_tempuslar"_s, tempusMetni(m_seciliTempuslar));
    saveUserPreferencesToSupabase();
}

void CumleOgesiBelirlemeProvider::updateSeciliMod(const QString &mod)
{
    if (mod == m_calismaModu || (mod != u"serbest"_s && mod != u"rehberli"_s))
        return;
    m_calismaModu = mod;
    Q_EMIT changed();
    _prefYaz(u"satzglied_calisma_modu"_s, mod);
    saveUserPreferencesToSupabase();
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::_bayrakGuncelle(bool CumleOgesiBelirlemeProvider::*alan, QString key,
                                                              bool value)
{
    QPointer<CumleOgesiBelirlemeProvider> self(this);
    this->*alan = value;
    m_sfx->setEnabled(m_sesEfekti);
    Q_EMIT changed();
    try {
        co_await _prefYazBekle(key, value);
    } catch (...) {
    }
    if (!self)
        co_return;
    co_await saveUserPreferencesToSupabase();
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::updateCeviriGoster(bool value)
{
    return _bayrakGuncelle(&CumleOgesiBelirlemeProvider::m_ceviriGoster, u"satzglied_ceviri_goster"_s, value);
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::updateSesEfekti(bool value)
{
    return _bayrakGuncelle(&CumleOgesiBelirlemeProvider::m_sesEfekti, u"satzglied_ses_efekti"_s, value);
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::updateCevapSonrasiSeslendirme(bool value)
{
    return _bayrakGuncelle(&CumleOgesiBelirlemeProvider::m_cevapSonrasiSeslendirme,
                           u"satzglied_cevap_sonrasi_seslendirme"_s, value);
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::updateOtomatikIlerleme(bool value)
{
    return _bayrakGuncelle(&CumleOgesiBelirlemeProvider::m_otomatikIlerleme, u"satzglied_otomatik_ilerleme"_s, value);
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::updateOtomatikSeslendirme(bool value)
{
    return _bayrakGuncelle(&CumleOgesiBelirlemeProvider::m_otomatikSeslendirme, u"satzglied_otomatik_seslendirme"_s,
                           value);
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::updateBeklemeSuresi(int saniye)
{
    m_beklemeSuresiSaniye = std::clamp(saniye, 1, 10);
    Q_EMIT changed();
    co_await saveUserPreferencesToSupabase();
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::updateGorunumTuru(int gorunum)
{
    QPointer<CumleOgesiBelirlemeProvider> self(this);
    m_gorunumTuru = std::clamp(gorunum, 0, 2);
    Q_EMIT changed();
    try {
        co_await _prefYazBekle(u"satzglied_gorunum_turu"_s, m_gorunumTuru);
    } catch (...) {
    }
    if (!self)
        co_return;
    co_await saveUserPreferencesToSupabase();
}

QJsonObject CumleOgesiBelirlemeProvider::_ozellikHaritasi() const
{
    // During an external session the level, roles, tenses and mode in force are the step's: the
    // learner's own ones (the backup) are what the profile keeps.
    const std::optional<Yedek> &yedek = m_harici.yedek();
    const QString seviye = yedek ? yedek->seviye : m_seviye;
    const QStringList roller = yedek ? yedek->roller : m_seciliRoller;
    const QList<int> tempuslar = yedek ? yedek->tempuslar : m_seciliTempuslar;
    const QString mod = yedek ? yedek->calismaModu : m_calismaModu;
    QJsonArray tempusDizisi;
    for (int t : tempuslar)
        tempusDizisi.append(t);
    QJsonObject modC{{u"aktifAsama"_s, m_modC.aktifAsama ? QJsonValue(*m_modC.aktifAsama) : QJsonValue(QJsonValue::Null)}};
    return QJsonObject{
        {u"seviye"_s, seviye},
        {u"seciliPreset"_s, satzgliedPresetAdi(m_seciliPreset)},
        {u"seciliRoller"_s, QJsonArray::fromStringList(roller)},
        {u"seciliTempuslar"_s, tempusDizisi},
        {u"ceviriGoster"_s, m_ceviriGoster},
        {u"sesEfekti"_s, m_sesEfekti},
        {u"cevapSonrasiSeslendirme"_s, m_cevapSonrasiSeslendirme},
        {u"otomatikIlerleme"_s, m_otomatikIlerleme},
        {u"otomatikSeslendirme"_s, m_otomatikSeslendirme},
        {u"beklemeSuresiSaniye"_s, m_beklemeSuresiSaniye},
        {u"gorunumTuru"_s, m_gorunumTuru},
        {u"calismaModu"_s, mod},
        {u"modC"_s, modC},
    };
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::saveUserPreferencesToSupabase()
{
    if (!_currentUserId())
        co_return;
    try {
        // Only this feature's key is sent; the server merges it into the column.
        co_await m_tercihler->yaz(_ozellikHaritasi());
    } catch (...) {
        logLine(u"Supabase tercih kaydetme hatası: "_s + errorText(std::current_exception()));
    }
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::initPreferences()
{
    QPointer<CumleOgesiBelirlemeProvider> self(this);
    const quint64 yukleme = m_sahiplik->yuklemeBasladi();
    m_secimKayitli = false;
    if (const std::optional<QString> user = _currentUserId()) {
        co_await syncUserPreferencesFromSupabase(*user);
        if (!self || !m_sahiplik->guncel(yukleme))
            co_return;
    }
    // The preset the wizard shows is the selection the learner gets: a new learner (nothing stored
    // in the profile or on the device) with "baslangic" gets its level's roles and tenses, not the
    // bare defaults. A stored selection stays as it was stored.
    if (!m_secimKayitli && m_seciliPreset != SatzgliedPreset::serbest) {
        const QStringList roller = m_seciliRoller;
        const QList<int> tempuslar = m_seciliTempuslar;
        _uygulaEfektifSet();
        if (roller != m_seciliRoller || tempuslar != m_seciliTempuslar)
            Q_EMIT changed();
    }
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::syncUserPreferencesFromSupabase(QString userId)
{
    Q_UNUSED(userId); // the profile of the session user is read
    QPointer<CumleOgesiBelirlemeProvider> self(this);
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
    if (!stored || !stored->isObject()) {
        _loadTercihlerFromPrefs();
        co_return;
    }
    const QJsonObject map = stored->toObject();
    m_secimKayitli = true;
    const auto has = [&map](const char *key) { return map.contains(QString::fromLatin1(key)); };
    const auto bayrak = [&map, &has](const char *key, bool &field, bool varsayilan) {
        if (!has(key))
            return;
        const QJsonValue v = map.value(QString::fromLatin1(key));
        field = v.isBool() ? v.toBool() : varsayilan;
    };
    if (has("seviye")) {
        const QJsonValue v = map.value(u"seviye"_s);
        m_seviye = v.isString() ? v.toString() : u"A1"_s;
    }
    if (has("seciliPreset"))
        m_seciliPreset = satzgliedPresetCoz(map.value(u"seciliPreset"_s).toString()).value_or(SatzgliedPreset::baslangic);
    if (has("seciliRoller")) {
        const QStringList roles = rolleriSuz(map.value(u"seciliRoller"_s).toArray());
        m_seciliRoller = roles.isEmpty() ? seviyeRolleriGetir(m_seviye) : roles;
    }
    if (has("seciliTempuslar")) {
        QList<int> tenses;
        for (const QJsonValue &item : map.value(u"seciliTempuslar"_s).toArray()) {
            if (item.isDouble())
                tenses.append(int(std::trunc(item.toDouble())));
        }
        m_seciliTempuslar = tenses;
    }
    bayrak("ceviriGoster", m_ceviriGoster, false);
    bayrak("sesEfekti", m_sesEfekti, true);
    bayrak("cevapSonrasiSeslendirme", m_cevapSonrasiSeslendirme, false);
    bayrak("otomatikIlerleme", m_otomatikIlerleme, true);
    bayrak("otomatikSeslendirme", m_otomatikSeslendirme, true);
    if (has("beklemeSuresiSaniye")) {
        const QJsonValue v = map.value(u"beklemeSuresiSaniye"_s);
        m_beklemeSuresiSaniye = v.isDouble() ? int(std::trunc(v.toDouble())) : 2;
    }
    if (has("gorunumTuru")) {
        const QJsonValue v = map.value(u"gorunumTuru"_s);
        m_gorunumTuru = std::clamp(v.isDouble() ? int(std::trunc(v.toDouble())) : 0, 0, 2);
    }
    if (has("calismaModu")) {
        const QString mod = map.value(u"calismaModu"_s).toString();
        m_calismaModu = (mod == u"rehberli"_s) ? mod : u"serbest"_s;
    }
    if (has("modC")) {
        const QJsonValue modC = map.value(u"modC"_s);
        if (modC.isObject() && modC.toObject().value(u"aktifAsama"_s).isDouble())
            m_modC.aktifAsama = int(std::trunc(modC.toObject().value(u"aktifAsama"_s).toDouble()));
    }
    m_sfx->setEnabled(m_sesEfekti);

    // The device copy follows the profile. The values are taken now: the holder
    // may be gone (an account switch, a closed window) before the last one is written.
    const std::pair<QString, QJsonValue> kopya[] = {
        {u"satzglied_seviye"_s, m_seviye},
        {u"satzglied_preset"_s, satzgliedPresetAdi(m_seciliPreset)},
        {u"satzglied_roller"_s, QJsonArray::fromStringList(m_seciliRoller)},
        {u"satzglied_tempuslar"_s, tempusMetni(m_seciliTempuslar)},
        {u"satzglied_ceviri_goster"_s, m_ceviriGoster},
        {u"satzglied_ses_efekti"_s, m_sesEfekti},
        {u"satzglied_cevap_sonrasi_seslendirme"_s, m_cevapSonrasiSeslendirme},
        {u"satzglied_otomatik_ilerleme"_s, m_otomatikIlerleme},
        {u"satzglied_otomatik_seslendirme"_s, m_otomatikSeslendirme},
        {u"satzglied_gorunum_turu"_s, m_gorunumTuru},
        {u"satzglied_calisma_modu"_s, m_calismaModu},
    };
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

void CumleOgesiBelirlemeProvider::_loadTercihlerFromPrefs()
{
    // After another user signed in, the device's copy is the previous user's: the defaults stand.
    PreferenceStore *store = m_cihazKopyasi ? yerel() : nullptr;
    if (store) {
        if (store->contains(u"satzglied_preset"_s) || store->contains(u"satzglied_roller"_s)
            || store->contains(u"satzglied_tempuslar"_s))
            m_secimKayitli = true;
        if (const auto v = store->getString(u"satzglied_seviye"_s); v && !v->isEmpty())
            m_seviye = *v;
        if (const auto v = store->getString(u"satzglied_preset"_s))
            m_seciliPreset = satzgliedPresetCoz(*v).value_or(SatzgliedPreset::baslangic);
        if (const QJsonValue v = store->value(u"satzglied_roller"_s); v.isArray() && !v.toArray().isEmpty()) {
            const QStringList roles = rolleriSuz(v.toArray());
            m_seciliRoller = roles.isEmpty() ? seviyeRolleriGetir(m_seviye) : roles;
        }
        if (const auto v = store->getString(u"satzglied_tempuslar"_s); v && !v->isEmpty()) {
            QList<int> tenses;
            for (const QString &piece : v->split(u',')) {
                bool ok = false;
                const int t = piece.trimmed().toInt(&ok);
                if (ok)
                    tenses.append(t);
            }
            m_seciliTempuslar = tenses.isEmpty() ? seviyeTempuslariGetir(m_seviye) : tenses;
        }
        m_ceviriGoster = store->getBool(u"satzglied_ceviri_goster"_s).value_or(false);
        m_sesEfekti = store->getBool(u"satzglied_ses_efekti"_s).value_or(true);
        m_cevapSonrasiSeslendirme = store->getBool(u"satzglied_cevap_sonrasi_seslendirme"_s).value_or(false);
        m_otomatikIlerleme = store->getBool(u"satzglied_otomatik_ilerleme"_s).value_or(true);
        m_otomatikSeslendirme = store->getBool(u"satzglied_otomatik_seslendirme"_s).value_or(true);
        m_gorunumTuru = std::clamp(store->getInt(u"satzglied_gorunum_turu"_s).value_or(0), 0, 2);
        if (const auto v = store->getString(u"satzglied_calisma_modu"_s))
            m_calismaModu = (*v == u"rehberli"_s) ? *v : u"serbest"_s;
        m_sfx->setEnabled(m_sesEfekti);
    }
    Q_EMIT changed();
}

// Session ------------------------------------------------------------------------------------

QCoro::Task<void> CumleOgesiBelirlemeProvider::oturumuBaslat()
{
    m_oturumAktif = true;
    m_secici.pencere().temizle();
    m_cevapGecmisi.clear();
    m_cevaplanan = 0;
    m_dogruSayisi = 0;
    m_yanlisSayisi = 0;
    m_oturumPuani = 0;
    m_cevaplandi = false;
    m_soru.reset();
    ++m_soruNesli;
    m_ceviri.reset();
    m_seciliGruplar.clear();
    Q_EMIT changed();
    co_await yeniSoruUret();
}

void CumleOgesiBelirlemeProvider::oturumuBitir()
{
    m_oturumAktif = false;
    m_cevaplandi = false;
    m_soru.reset();
    ++m_soruNesli;
    m_ceviri.reset();
    Q_EMIT changed();
}

void CumleOgesiBelirlemeProvider::_soruyuKoy(SatzgliedSorusu soru)
{
    m_soru = std::move(soru);
    ++m_soruNesli;
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::yeniSoruUret()
{
    QPointer<CumleOgesiBelirlemeProvider> self(this);
    const std::optional<QString> user = _currentUserId();
    m_sonCekimBos = false;
    if (!user) {
        logLine(u"kullanıcı yok, soru üretilemedi"_s);
        m_sonCekimBos = true;
        Q_EMIT changed();
        co_return;
    }
    try {
        if (m_toplamSoru == 0 && !m_genelYukleniyor) {
            co_await _loadGenelIlerleme();
            if (!self)
                co_return;
        }
        m_yukleniyor = true;
        m_cevaplandi = false;
        m_seciliGruplar.clear();
        m_ceviri.reset();
        Q_EMIT changed();

        const QStringList seviyeler = kumulatifSeviyeler(m_seviye);
        const QStringList roller = m_seciliRoller;
        const QList<int> tempuslar = m_seciliTempuslar;
        const QStringList extras = sirali(m_extrasBlacklist);
        const QStringList yapilar = m_yapilarBlacklist;
        KriterliCekimIstegi<SatzgliedSorusu> istek;
        istek.getir = [self, servis = m_service, user = *user, seviyeler, roller, tempuslar, extras,
                       yapilar](QString kriter) -> QCoro::Task<std::optional<SatzgliedSorusu>> {
            std::optional<QList<qint64>> son;
            if (!self->m_secici.pencere().bos())
                son = self->m_secici.pencere().idler();
            const std::optional<QJsonObject> row =
                co_await servis.getSatzgliedKriterli(user, seviyeler, kriter, son, roller, tempuslar, extras, yapilar);
            if (!row || !self)
                co_return std::nullopt;
            co_return self->m_satzglied.buildSoruFromRpc(*row);
        };
        istek.kimlik = [](const SatzgliedSorusu &soru) { return soru.id; };
        istek.sonCareyeGeciliyor = [] { logLine(u"kriter denemeleri başarısız, son çare rastgele"_s); };
        KriterliCekim<SatzgliedSorusu> cekim = co_await m_secici.cek(self.get(), std::move(istek));
        if (cekim.iptal || !self)
            co_return;
        m_sonKriter = cekim.zarKriteri;
        const bool yeniSoru = cekim.secilen.has_value();
        if (yeniSoru)
            _soruyuKoy(std::move(*cekim.secilen));
        m_sonCekimBos = !yeniSoru;
        m_yukleniyor = false;
        Q_EMIT changed();
        if (yeniSoru && m_ceviriGoster)
            _loadCeviri(m_soru->id, m_soruNesli);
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

QCoro::Task<void> CumleOgesiBelirlemeProvider::sonrakiSoru()
{
    co_await yeniSoruUret();
}

void CumleOgesiBelirlemeProvider::toggleToken(qint64 grup)
{
    if (m_cevaplandi || !m_soru)
        return;
    if (m_seciliGruplar.contains(grup))
        m_seciliGruplar.removeAll(grup);
    else
        m_seciliGruplar.append(grup);
    Q_EMIT changed();
}

void CumleOgesiBelirlemeProvider::temizleSecim()
{
    if (m_cevaplandi)
        return;
    m_seciliGruplar.clear();
    Q_EMIT changed();
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::cevapKontrol()
{
    if (!m_soru || m_cevaplandi)
        co_return;
    QPointer<CumleOgesiBelirlemeProvider> self(this);
    const SatzgliedSorusu soru = *m_soru;
    m_cevaplandi = true;
    const QSet<qint64> secili(m_seciliGruplar.cbegin(), m_seciliGruplar.cend());
    const QSet<qint64> dogru(soru.dogruGruplar.cbegin(), soru.dogruGruplar.cend());
    m_sonDogru = secili.size() == dogru.size() && secili.contains(dogru);
    m_sonPuan = m_sonDogru ? 10 : 0;
    m_sonBonus = 0;
    ++m_cevaplanan;
    if (m_sonDogru)
        ++m_dogruSayisi;
    else
        ++m_yanlisSayisi;
    gecmiseEkle(m_cevapGecmisi,
        SatzgliedCevapGecmisi{soru.almancaCumle, soru.hedefRol, soru.gruplarinMetni(m_seciliGruplar), m_sonDogru, m_sonPuan});
    Q_EMIT changed();

    // The answer's sound and its read-aloud follow the learner's switches.
    if (m_sesEfekti && m_sesCalici)
        m_sesCalici(m_sonPuan);
    if (m_cevapSonrasiSeslendirme)
        Q_EMIT cevapSonrasiSeslendirmeIstendi(soru.almancaCumle);

    const std::optional<QString> user = _currentUserId();
    if (!user)
        co_return;
    const int puan = m_sonPuan;
    const int bonusYaniti = co_await m_service.saveSatzgliedStat(soru.hedefRol, puan);
    if (!self)
        co_return;
    m_sonBonus = std::max(0, bonusYaniti);
    const int puanlar = puan + m_sonBonus;
    m_oturumPuani += puanlar;
    Q_EMIT changed();
    _cevapSonrasiGenelIlerlemeGuncelle(puanlar, soru.soruToplam == 0);
    gunlukAktiviteYaz(QPointer<BackendClient>(client()), puanlar, *user);
    co_await modCCevapSonrasi();
}

void CumleOgesiBelirlemeProvider::_cevapSonrasiGenelIlerlemeGuncelle(int puan, bool yeniRol)
{
    ++m_toplamSoru;
    m_toplamPuan += puan;
    if (yeniRol)
        m_cevaplananRol = std::clamp(m_cevaplananRol + 1, 0, 6);
    if (m_cevaplananRol > 0)
        m_ortalamaPuan = std::clamp(double(m_toplamPuan) / double(m_toplamSoru), 0.0, 10.0);
    Q_EMIT changed();
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::_loadGenelIlerleme()
{
    QPointer<CumleOgesiBelirlemeProvider> self(this);
    m_genelYukleniyor = true;
    Q_EMIT changed();
    try {
        const SatzgliedGenelIlerleme g = co_await m_service.getSatzgliedGenelIlerleme(_currentUserId().value_or(QString()));
        if (!self)
            co_return;
        m_cevaplananRol = g.cevaplananRol;
        m_ortalamaPuan = std::clamp(g.ortalamaPuan, 0.0, 10.0);
        m_toplamSoru = g.toplamSoru;
        m_toplamPuan = g.toplamPuan;
        logLine(u"genel ilerleme yüklendi: cevaplanan=%1/%2, ortalama=%3, ustalasildi=%4/%5"_s.arg(g.cevaplananRol)
                    .arg(g.toplamRol)
                    .arg(birOndalik(g.ortalamaPuan))
                    .arg(g.ustalasildiRol)
                    .arg(g.toplamRol));
    } catch (...) {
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

QCoro::Task<void> CumleOgesiBelirlemeProvider::_loadCeviri(qint64 id, quint64 nesil)
{
    QPointer<CumleOgesiBelirlemeProvider> self(this);
    if (!_currentUserId())
        co_return;
    try {
        const QList<QJsonObject> rows = co_await m_service.getTranslations(id, m_icerikDili);
        if (!self)
            co_return;
        // A translation that arrives after its sentence was replaced belongs to no question shown.
        if (nesil != m_soruNesli || !m_soru || m_soru->id != id)
            co_return;
        if (!rows.isEmpty()) {
            const QJsonValue t = rows.first().value(u"translate"_s);
            m_ceviri = t.isString() ? std::optional<QString>(t.toString()) : std::nullopt;
            Q_EMIT changed();
        }
    } catch (...) {
        const QString message = errorText(std::current_exception());
        if (!self)
            co_return;
        logLine(u"çeviri yükleme hatası: "_s + message);
    }
}

QCoro::Task<bool> CumleOgesiBelirlemeProvider::hariciOturumKur(int hedef, std::optional<int> asamaId)
{
    QPointer<CumleOgesiBelirlemeProvider> self(this);
    if (!asamaId) {
        logLine(u"hariciOturumKur: aşama yok"_s);
        co_return false;
    }
    const int asama = *asamaId;
    const std::optional<SatzgliedModCAsama> stage = co_await m_service.getSatzgliedModCAsama(asama);
    if (!self)
        co_return false;
    if (!stage) {
        logLine(u"hariciOturumKur: aşama %1 bulunamadı"_s.arg(asama));
        co_return false;
    }
    // A second set-up before the close keeps the first backup: it holds the learner's own values.
    m_harici.kur(hedef, Yedek{m_seviye, m_seciliRoller, m_seciliTempuslar, m_extrasBlacklist, m_yapilarBlacklist,
                              m_calismaModu});
    m_seviye = stage->seviye;
    m_seciliRoller = stage->roller;
    m_seciliTempuslar = stage->tempuslar;
    m_extrasBlacklist = QSet<QString>(stage->extrasBlacklist.cbegin(), stage->extrasBlacklist.cend());
    m_yapilarBlacklist = stage->yapilarBlacklist;
    m_calismaModu = u"rehberli"_s;
    Q_EMIT changed();
    logLine(u"hariciOturumKur: aşama %1 (%2.%3) hedef %4 soru"_s.arg(asama)
                .arg(stage->blok)
                .arg(stage->blokSirasi)
                .arg(hedef));
    co_return true;
}

void CumleOgesiBelirlemeProvider::_hariciYedegiGeriYukle()
{
    if (const std::optional<Yedek> yedek = m_harici.kapat()) {
        m_seviye = yedek->seviye;
        m_seciliRoller = yedek->roller;
        m_seciliTempuslar = yedek->tempuslar;
        m_extrasBlacklist = yedek->extrasBlacklist;
        m_yapilarBlacklist = yedek->yapilarBlacklist;
        m_calismaModu = yedek->calismaModu;
    }
}

void CumleOgesiBelirlemeProvider::_oturumuSifirla()
{
    m_oturumAktif = false;
    m_cevaplandi = false;
    m_soru.reset();
    ++m_soruNesli;
    m_ceviri.reset();
    m_seciliGruplar.clear();
    m_sonPuan = 0;
    m_sonBonus = 0;
    m_sonDogru = false;
    m_cevaplanan = 0;
    m_dogruSayisi = 0;
    m_yanlisSayisi = 0;
    m_oturumPuani = 0;
    m_cevapGecmisi.clear();
}

// Guided stages ---------------------------------------------------------------------------------

QCoro::Task<bool> CumleOgesiBelirlemeProvider::modCAsamaYukle()
{
    QPointer<CumleOgesiBelirlemeProvider> self(this);
    if (!m_modC.aktifAsama)
        m_modC.aktifAsama = 1;
    const int asama = *m_modC.aktifAsama;
    const std::optional<SatzgliedModCAsama> stage = co_await m_service.getSatzgliedModCAsama(asama);
    if (!self)
        co_return false;
    if (!stage) {
        logLine(u"modCAsamaYukle: aşama %1 bulunamadı"_s.arg(asama));
        co_return false;
    }
    m_modCAsama = stage;
    m_seviye = stage->seviye;
    m_seciliRoller = stage->roller;
    m_seciliTempuslar = stage->tempuslar;
    m_extrasBlacklist = QSet<QString>(stage->extrasBlacklist.cbegin(), stage->extrasBlacklist.cend());
    m_yapilarBlacklist = stage->yapilarBlacklist;
    Q_EMIT changed();
    saveUserPreferencesToSupabase();
    logLine(u"modCAsamaYukle: aşama %1 (%2.%3) | seviye=%4 roller=%5 tempuslar=%6"_s.arg(stage->asamaId)
                .arg(stage->blok)
                .arg(stage->blokSirasi)
                .arg(m_seviye, rpc_row::listText(m_seciliRoller), rpc_row::numberListText(m_seciliTempuslar)));
    co_return true;
}

RehberliAsamaKapisi::Kancalar CumleOgesiBelirlemeProvider::_modCKancalari()
{
    return RehberliAsamaKapisi::Kancalar{
        kTag,
        [this](int asama) { return m_service.getSatzgliedModCMastery(asama); },
        [this](int asama, int yuzde) { return m_service.satzgliedModCGecisYaz(asama, yuzde); },
        [this]() { return modCAsamaYukle(); },
        [this]() { Q_EMIT changed(); },
    };
}

QCoro::Task<std::optional<SatzgliedModCMastery>> CumleOgesiBelirlemeProvider::modCCevapSonrasi()
{
    // An external session runs the step's stage: the learner's own guided stage is not counted.
    const bool sayilir = m_calismaModu == u"rehberli"_s && !m_harici.aktif();
    return m_modC.cevapSonrasi(sayilir, QPointer<QObject>(this), _modCKancalari());
}

QCoro::Task<std::optional<SatzgliedModCMastery>> CumleOgesiBelirlemeProvider::modCMasteryKontrol()
{
    return m_modC.masteryKontrol(QPointer<QObject>(this), _modCKancalari());
}

void CumleOgesiBelirlemeProvider::modCGecisBildirimTemizle()
{
    m_modC.bildirim.reset();
    Q_EMIT changed();
}
