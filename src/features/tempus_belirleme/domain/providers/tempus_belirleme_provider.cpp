#include "features/tempus_belirleme/domain/providers/tempus_belirleme_provider.h"

#include "core/services/app_services.h"
#include "core/utils/answer_evaluator.h"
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

using namespace Qt::StringLiterals;

namespace {

const QString kTag = u"[Tempus] "_s;

void logLine(const QString &text)
{
    qDebug().noquote() << kTag + text;
}

/** Today's activity of one answer, started without waiting; the task owns what it uses. */
QCoro::Task<void> gunlukAktiviteYaz(QPointer<BackendClient> client, int puan, QString userId)
{
    try {
        AnswerEvaluator evaluator(client.data());
        co_await evaluator.updateDailyStats(puan, userId, u"TEMPUS"_s);
    } catch (...) {
        logLine(u"updateDailyStats hatası: "_s + errorText(std::current_exception()));
    }
}

QStringList sirali(const QSet<QString> &set)
{
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

int kesik(const QJsonValue &value, int varsayilan)
{
    return value.isDouble() ? int(std::trunc(value.toDouble())) : varsayilan;
}

} // namespace

TempusBelirlemeProvider::TempusBelirlemeProvider(QObject *parent, BackendClient *client, PreferenceStore *yerel)
    : QObject(parent)
    , m_baglam(client, yerel)
    , m_service(client ? client : appServices().backend.data())
    , m_tercihler(new ProfilTercihleri(QString::fromLatin1(ProfilTercihleri::kTempusBelirleme), this, client, yerel))
    , m_sfx(new SfxService(this))
    , m_sahiplik(new KullaniciSahipligi(client, [this] { _kullaniciDegisti(); }, this))
    , m_zar([] { return int(QRandomGenerator::global()->bounded(100)); })
    , m_secici({.denemeSayisi = 3,
                .pencereBoyu = 15,
                .herDenemedeYeniZar = true,
                .bosSonucBitirir = false,
                .sonCareKriteri = u"rastgele"_s,
                .gunlukOneki = u"[Tempus]"_s},
               [this](int) { return m_zar(); })
{
    m_sesCalici = [this](int puan) { m_sfx->playScore(puan); };
}

TempusBelirlemeProvider::~TempusBelirlemeProvider() = default;

void TempusBelirlemeProvider::setZar(Zar zar)
{
    m_zar = std::move(zar);
}

void TempusBelirlemeProvider::setSesCalici(std::function<void(int)> calici)
{
    m_sesCalici = std::move(calici);
}

void TempusBelirlemeProvider::_kullaniciDegisti()
{
    // Nothing of the previous user stays: neither a session nor settings, stage, progress or answers.
    m_harici.kapat();
    // The device's copy was written for the previous account: it does not stand in for another one.
    if (m_sahiplik->sahip())
        m_cihazKopyasi = false;
    m_seviye = u"A1"_s;
    m_sesEfekti = true;
    m_otomatikSeslendirme = true;
    m_otomatikIlerleme = true;
    m_beklemeSuresiSaniye = 2;
    m_yaziBoyutu = 1.0;
    m_gorunumTuru = 0;
    m_seciliPreset = TempusPreset::baslangic;
    m_seciliTempuslar.clear();
    m_calismaModu = u"serbest"_s;
    m_extrasBlacklist.clear();
    m_yapilarBlacklist.clear();
    m_modC = RehberliAsamaKapisi{kModCKontrolAraligi, 80};
    m_modCAsama.reset();
    m_cevapGecmisi.clear();
    m_secici.pencere().temizle();
    m_cevaplanan = 0;
    m_dogruSayisi = 0;
    m_yanlisSayisi = 0;
    m_oturumPuani = 0;
    m_cevaplananTempus = 0;
    m_ortalamaPuan = 0;
    m_toplamSoru = 0;
    m_toplamPuan = 0;
    oturumuBitir();
    initPreferences();
}

BackendClient *TempusBelirlemeProvider::client() const
{
    return m_baglam.client();
}

PreferenceStore *TempusBelirlemeProvider::yerel() const
{
    return m_baglam.yerel();
}

std::optional<QString> TempusBelirlemeProvider::_currentUserId() const
{
    return m_baglam.kullaniciId();
}

QString TempusBelirlemeProvider::ddAciklama() const
{
    return m_soru ? m_tempus.aciklamaUret(m_soru->ekstralar, m_soru->tempus) : QString();
}

QStringList TempusBelirlemeProvider::_seciliTempusKodlari() const
{
    QStringList codes;
    for (int t : m_seciliTempuslar) {
        if (t >= 0 && t < TempusService::tempusKodlari().size())
            codes << TempusService::tempusKodlari().at(t);
    }
    return codes;
}

// Settings -----------------------------------------------------------------------------------------

void TempusBelirlemeProvider::_uygulaEfektifTempusSeti()
{
    if (m_seciliPreset != TempusPreset::serbest)
        m_seciliTempuslar = efektifTempusSetiHesapla(m_seviye, m_seciliPreset);
}

QCoro::Task<void> TempusBelirlemeProvider::_prefYaz(QString key, QJsonValue value)
{
    if (PreferenceStore *store = yerel())
        co_await store->setValue(key, value);
}

QCoro::Task<void> TempusBelirlemeProvider::updateSeviye(QString seviye)
{
    if (seviye == m_seviye)
        co_return;
    QPointer<TempusBelirlemeProvider> self(this);
    m_seviye = seviye;
    _uygulaEfektifTempusSeti();
    Q_EMIT changed();
    try {
        co_await _prefYaz(u"tempus_seviye"_s, seviye);
    } catch (...) {
        logLine(u"seviye kaydetme hatası: "_s + errorText(std::current_exception()));
    }
    if (!self)
        co_return;
    co_await saveUserPreferencesToSupabase();
}

void TempusBelirlemeProvider::updatePreset(TempusPreset preset)
{
    if (preset == m_seciliPreset)
        return;
    m_seciliPreset = preset;
    _uygulaEfektifTempusSeti();
    Q_EMIT changed();
    saveUserPreferencesToSupabase();
}

void TempusBelirlemeProvider::updateSeciliTempuslar(QList<int> tempuslar)
{
    m_seciliTempuslar = tempuslar;
    Q_EMIT changed();
    saveUserPreferencesToSupabase();
}

QCoro::Task<void> TempusBelirlemeProvider::_bayrakGuncelle(bool TempusBelirlemeProvider::*alan, QString key, bool value)
{
    QPointer<TempusBelirlemeProvider> self(this);
    this->*alan = value;
    Q_EMIT changed();
    try {
        co_await _prefYaz(key, value);
    } catch (...) {
    }
    if (!self)
        co_return;
    co_await saveUserPreferencesToSupabase();
}

QCoro::Task<void> TempusBelirlemeProvider::updateSesEfekti(bool value)
{
    return _bayrakGuncelle(&TempusBelirlemeProvider::m_sesEfekti, u"tempus_ses_efekti"_s, value);
}

QCoro::Task<void> TempusBelirlemeProvider::updateOtomatikSeslendirme(bool value)
{
    return _bayrakGuncelle(&TempusBelirlemeProvider::m_otomatikSeslendirme, u"tempus_otomatik_seslendirme"_s, value);
}

QCoro::Task<void> TempusBelirlemeProvider::updateOtomatikIlerleme(bool value)
{
    return _bayrakGuncelle(&TempusBelirlemeProvider::m_otomatikIlerleme, u"tempus_otomatik_ilerleme"_s, value);
}

QCoro::Task<void> TempusBelirlemeProvider::updateBeklemeSuresi(int saniye)
{
    m_beklemeSuresiSaniye = std::clamp(saniye, 1, 10);
    Q_EMIT changed();
    co_await saveUserPreferencesToSupabase();
}

QCoro::Task<void> TempusBelirlemeProvider::updateYaziBoyutu(double boyut)
{
    m_yaziBoyutu = std::clamp(boyut, 0.8, 1.6);
    Q_EMIT changed();
    co_await saveUserPreferencesToSupabase();
}

QCoro::Task<void> TempusBelirlemeProvider::updateGorunumTuru(int gorunum)
{
    QPointer<TempusBelirlemeProvider> self(this);
    m_gorunumTuru = std::clamp(gorunum, 0, 2);
    Q_EMIT changed();
    try {
        co_await _prefYaz(u"tempus_gorunum_turu"_s, m_gorunumTuru);
    } catch (...) {
    }
    if (!self)
        co_return;
    co_await saveUserPreferencesToSupabase();
}

void TempusBelirlemeProvider::updateSeciliMod(const QString &mod)
{
    if (mod == m_calismaModu || (mod != u"serbest"_s && mod != u"rehberli"_s))
        return;
    m_calismaModu = mod;
    Q_EMIT changed();
    saveUserPreferencesToSupabase();
}

QJsonObject TempusBelirlemeProvider::_ozellikHaritasi() const
{
    // During an external session the learner's own level, tenses and mode (the backup) are what is kept.
    const std::optional<Yedek> &yedek = m_harici.yedek();
    const QString seviye = yedek ? yedek->seviye : m_seviye;
    const QList<int> tempuslar = yedek ? yedek->tempuslar : m_seciliTempuslar;
    const QString mod = yedek ? yedek->calismaModu : m_calismaModu;
    QJsonArray tempusDizisi;
    for (int t : tempuslar)
        tempusDizisi.append(t);
    return QJsonObject{
        {u"seviye"_s, seviye},
        {u"sesEfekti"_s, m_sesEfekti},
        {u"otomatikSeslendirme"_s, m_otomatikSeslendirme},
        {u"otomatikIlerleme"_s, m_otomatikIlerleme},
        {u"beklemeSuresiSaniye"_s, m_beklemeSuresiSaniye},
        {u"yaziBoyutu"_s, m_yaziBoyutu},
        {u"gorunumTuru"_s, m_gorunumTuru},
        {u"seciliPreset"_s, tempusPresetAdi(m_seciliPreset)},
        {u"seciliTempuslar"_s, tempusDizisi},
        {u"calismaModu"_s, mod},
        {u"modC"_s,
         QJsonObject{{u"aktifAsama"_s, m_modC.aktifAsama ? QJsonValue(*m_modC.aktifAsama) : QJsonValue(QJsonValue::Null)}}},
    };
}

QCoro::Task<void> TempusBelirlemeProvider::saveUserPreferencesToSupabase()
{
    if (!_currentUserId())
        co_return;
    try {
        co_await m_tercihler->yaz(_ozellikHaritasi());
    } catch (...) {
        logLine(u"Supabase tercih kaydetme hatası: "_s + errorText(std::current_exception()));
    }
}

QCoro::Task<void> TempusBelirlemeProvider::initPreferences()
{
    QPointer<TempusBelirlemeProvider> self(this);
    const quint64 yukleme = m_sahiplik->yuklemeBasladi();
    if (const std::optional<QString> user = _currentUserId()) {
        co_await syncUserPreferencesFromSupabase(*user);
        if (!self || !m_sahiplik->guncel(yukleme))
            co_return;
    }
    if (m_seviye.isEmpty())
        _loadTercihlerFromPrefs();
    // A learner who never chose tenses starts on a preset other than "serbest" with an empty
    // selection, which the question pool reads as every tense while the wizard shows the preset's
    // few and "0 tempus": the preset's set is the selection it stands for.
    if (m_seciliPreset != TempusPreset::serbest && m_seciliTempuslar.isEmpty()) {
        _uygulaEfektifTempusSeti();
        Q_EMIT changed();
    }
}

QCoro::Task<void> TempusBelirlemeProvider::syncUserPreferencesFromSupabase(QString userId)
{
    Q_UNUSED(userId); // the profile of the session user is read
    QPointer<TempusBelirlemeProvider> self(this);
    const quint64 yukleme = m_sahiplik->sonYukleme();
    try {
        const std::optional<QJsonValue> stored = co_await m_tercihler->oku();
        // A load that a newer one (another user's) overtook applies nothing.
        if (!self || !m_sahiplik->guncel(yukleme))
            co_return;
        if (!stored || !stored->isObject()) {
            _loadTercihlerFromPrefs();
            co_return;
        }
        const QJsonObject map = stored->toObject();
        const auto has = [&map](const QString &key) { return map.contains(key); };
        if (has(u"seviye"_s))
            m_seviye = map.value(u"seviye"_s).isString() ? map.value(u"seviye"_s).toString() : u"A1"_s;
        for (const auto &[key, field] : {std::pair{u"sesEfekti"_s, &TempusBelirlemeProvider::m_sesEfekti},
                                         std::pair{u"otomatikSeslendirme"_s, &TempusBelirlemeProvider::m_otomatikSeslendirme},
                                         std::pair{u"otomatikIlerleme"_s, &TempusBelirlemeProvider::m_otomatikIlerleme}}) {
            if (has(key))
                this->*field = map.value(key).isBool() ? map.value(key).toBool() : true;
        }
        if (has(u"beklemeSuresiSaniye"_s))
            m_beklemeSuresiSaniye = kesik(map.value(u"beklemeSuresiSaniye"_s), 2);
        if (has(u"yaziBoyutu"_s)) {
            const QJsonValue v = map.value(u"yaziBoyutu"_s);
            m_yaziBoyutu = v.isDouble() ? v.toDouble() : 1.0;
        }
        if (has(u"gorunumTuru"_s))
            m_gorunumTuru = std::clamp(kesik(map.value(u"gorunumTuru"_s), 0), 0, 2);
        if (has(u"seciliPreset"_s))
            m_seciliPreset = tempusPresetCoz(map.value(u"seciliPreset"_s).toString()).value_or(TempusPreset::baslangic);
        if (has(u"seciliTempuslar"_s)) {
            QList<int> tenses;
            for (const QJsonValue &item : map.value(u"seciliTempuslar"_s).toArray()) {
                if (item.isDouble())
                    tenses.append(int(std::trunc(item.toDouble())));
            }
            m_seciliTempuslar = tenses;
        }
        if (has(u"calismaModu"_s))
            m_calismaModu = map.value(u"calismaModu"_s).toString() == u"rehberli"_s ? u"rehberli"_s : u"serbest"_s;
        const QJsonValue modC = map.value(u"modC"_s);
        if (modC.isObject() && modC.toObject().value(u"aktifAsama"_s).isDouble())
            m_modC.aktifAsama = int(std::trunc(modC.toObject().value(u"aktifAsama"_s).toDouble()));

        co_await _prefYaz(u"tempus_seviye"_s, m_seviye);
        co_await _prefYaz(u"tempus_ses_efekti"_s, m_sesEfekti);
        co_await _prefYaz(u"tempus_otomatik_seslendirme"_s, m_otomatikSeslendirme);
        co_await _prefYaz(u"tempus_otomatik_ilerleme"_s, m_otomatikIlerleme);
        co_await _prefYaz(u"tempus_gorunum_turu"_s, m_gorunumTuru);
        if (!self)
            co_return;
        Q_EMIT changed();
    } catch (...) {
        const QString message = errorText(std::current_exception());
        if (!self)
            co_return;
        logLine(u"Supabase tercih yükleme hatası: "_s + message);
        if (m_sahiplik->guncel(yukleme))
            _loadTercihlerFromPrefs();
    }
}

void TempusBelirlemeProvider::_loadTercihlerFromPrefs()
{
    // After another user signed in, the device's copy is the previous user's: the defaults stand.
    PreferenceStore *store = m_cihazKopyasi ? yerel() : nullptr;
    if (store) {
        if (const auto v = store->getString(u"tempus_seviye"_s); v && !v->isEmpty())
            m_seviye = *v;
        m_sesEfekti = store->getBool(u"tempus_ses_efekti"_s).value_or(true);
        m_otomatikSeslendirme = store->getBool(u"tempus_otomatik_seslendirme"_s).value_or(true);
        m_otomatikIlerleme = store->getBool(u"tempus_otomatik_ilerleme"_s).value_or(true);
        m_gorunumTuru = std::clamp(store->getInt(u"tempus_gorunum_turu"_s).value_or(0), 0, 2);
    }
    Q_EMIT changed();
}

// Session -----------------------------------------------------------------------------------------

QCoro::Task<void> TempusBelirlemeProvider::oturumuBaslat()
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
    Q_EMIT changed();
    co_await yeniSoruUret();
}

void TempusBelirlemeProvider::oturumuBitir()
{
    m_oturumAktif = false;
    m_soru.reset();
    m_cevaplandi = false;
    Q_EMIT changed();
}

QCoro::Task<void> TempusBelirlemeProvider::yeniSoruUret()
{
    QPointer<TempusBelirlemeProvider> self(this);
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
        m_secilenIndex = -1;
        Q_EMIT changed();
        const QString seviye = m_seviye;
        const QList<int> tempuslar = m_seciliTempuslar;
        const QStringList extras = sirali(m_extrasBlacklist);
        const QStringList yapilar = sirali(m_yapilarBlacklist);
        // The last resort keeps the blacklists: a stage's or a level's excluded constructions stay excluded.
        KriterliCekimIstegi<TempusSorusu> istek;
        istek.getir = [self, servis = m_service, seviye, tempuslar, user = *user, extras,
                       yapilar](QString kriter) -> QCoro::Task<std::optional<TempusSorusu>> {
            std::optional<QList<qint64>> son;
            if (!self->m_secici.pencere().bos())
                son = self->m_secici.pencere().idler();
            const std::optional<QJsonObject> row =
                co_await servis.getTempusKriterli(kriter, seviye, son, tempuslar, user, extras, yapilar);
            if (!row || !self)
                co_return std::nullopt;
            co_return self->m_tempus.buildSoruFromRpc(*row, self->_seciliTempusKodlari());
        };
        istek.kimlik = [](const TempusSorusu &soru) { return soru.id; };
        istek.sonCareyeGeciliyor = [] { logLine(u"kriter denemeleri başarısız, son çare rastgele"_s); };
        KriterliCekim<TempusSorusu> cekim = co_await m_secici.cek(self.get(), std::move(istek));
        if (cekim.iptal || !self)
            co_return;
        m_sonKriter = cekim.zarKriteri;
        if (cekim.secilen)
            m_soru = std::move(cekim.secilen);
        m_sonCekimBos = !cekim.secilen;
        m_yukleniyor = false;
        Q_EMIT changed();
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

QCoro::Task<void> TempusBelirlemeProvider::sonrakiSoru()
{
    co_await yeniSoruUret();
}

QCoro::Task<void> TempusBelirlemeProvider::cevapKontrol(int index)
{
    if (!m_soru || m_cevaplandi)
        co_return;
    QPointer<TempusBelirlemeProvider> self(this);
    const TempusSorusu soru = *m_soru;
    m_secilenIndex = index;
    m_cevaplandi = true;
    m_sonDogru = index == soru.dogruIndex;
    m_sonPuan = m_sonDogru ? 10 : 0;
    m_sonBonus = (m_sonDogru && soru.soruToplam >= 1 && soru.soruOrt < 10.0) ? 1 : 0;
    const int puan = m_sonPuan + m_sonBonus;
    ++m_cevaplanan;
    if (m_sonDogru)
        ++m_dogruSayisi;
    else
        ++m_yanlisSayisi;
    m_oturumPuani += puan;
    const QString secilen = index >= 0 && index < soru.secenekler.size() ? soru.secenekler.at(index) : QString();
    gecmiseEkle(m_cevapGecmisi,
        TempusCevapGecmisi{soru.almancaCumle, TempusService::tempusAdi(soru.tempus), secilen, m_sonDogru, puan});
    Q_EMIT changed();

    // The answer's sound follows the learner's switch.
    if (m_sesEfekti && m_sesCalici)
        m_sesCalici(m_sonPuan);

    const std::optional<QString> user = _currentUserId();
    if (!user)
        co_return;
    // The tense's counters move in one statement on the server; the check waits for it.
    co_await m_service.saveTempusAnswer(m_sonDogru, puan, soru.tempus, *user);
    if (!self)
        co_return;
    _cevapSonrasiGenelIlerlemeGuncelle(puan, soru.soruToplam == 0);
    Q_EMIT changed();
    gunlukAktiviteYaz(QPointer<BackendClient>(client()), puan, *user);
    co_await modCCevapSonrasi();
}

void TempusBelirlemeProvider::_cevapSonrasiGenelIlerlemeGuncelle(int puan, bool yeniTempus)
{
    ++m_toplamSoru;
    m_toplamPuan += puan;
    if (yeniTempus)
        m_cevaplananTempus = std::clamp(m_cevaplananTempus + 1, 0, 5);
    if (m_cevaplananTempus > 0)
        m_ortalamaPuan = std::clamp(double(m_toplamPuan) / double(m_toplamSoru), 0.0, 10.0);
}

QCoro::Task<void> TempusBelirlemeProvider::_loadGenelIlerleme()
{
    QPointer<TempusBelirlemeProvider> self(this);
    m_genelYukleniyor = true;
    Q_EMIT changed();
    try {
        const TempusGenelIlerleme g = co_await m_service.getTempusGenelIlerleme(_currentUserId().value_or(QString()));
        if (!self)
            co_return;
        m_cevaplananTempus = g.cevaplananTempus;
        m_toplamSoru = g.toplamSoru;
        m_toplamPuan = g.toplamPuan;
        m_ortalamaPuan = std::clamp(g.ortalamaPuan, 0.0, 10.0);
        logLine(u"genel ilerleme yüklendi: cevaplanan=%1/%2, ortalama=%3, ustalasildi=%4/%5"_s.arg(g.cevaplananTempus)
                    .arg(g.toplamTempus)
                    .arg(QString::number(g.ortalamaPuan, 'f', 1))
                    .arg(g.ustalasildiTempus)
                    .arg(g.toplamTempus));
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

QCoro::Task<bool> TempusBelirlemeProvider::hariciOturumKur(int hedefSoru, std::optional<int> asama)
{
    QPointer<TempusBelirlemeProvider> self(this);
    if (!asama) {
        logLine(u"hariciOturumKur: aşama yok"_s);
        co_return false;
    }
    const int asamaId = *asama;
    const std::optional<TempusModCAsama> stage = co_await m_service.getTempusModCAsama(asamaId);
    if (!self)
        co_return false;
    if (!stage) {
        logLine(u"hariciOturumKur: aşama %1 bulunamadı"_s.arg(asamaId));
        co_return false;
    }
    m_harici.kur(hedefSoru, Yedek{m_seviye, m_seciliTempuslar, m_extrasBlacklist, m_yapilarBlacklist, m_calismaModu});
    m_seviye = stage->seviye;
    m_seciliTempuslar = stage->tempuslar;
    m_extrasBlacklist = QSet<QString>(stage->extrasBlacklist.cbegin(), stage->extrasBlacklist.cend());
    m_yapilarBlacklist = QSet<QString>(stage->yapilarBlacklist.cbegin(), stage->yapilarBlacklist.cend());
    m_calismaModu = u"rehberli"_s;
    Q_EMIT changed();
    logLine(u"hariciOturumKur: aşama %1 (%2.%3) hedef %4 soru"_s.arg(asamaId).arg(stage->blok).arg(stage->blokSirasi).arg(
        hedefSoru));
    co_return true;
}

void TempusBelirlemeProvider::_hariciYedegiGeriYukle()
{
    if (const std::optional<Yedek> yedek = m_harici.kapat()) {
        m_seviye = yedek->seviye;
        m_seciliTempuslar = yedek->tempuslar;
        m_extrasBlacklist = yedek->extrasBlacklist;
        m_yapilarBlacklist = yedek->yapilarBlacklist;
        m_calismaModu = yedek->calismaModu;
    }
}

void TempusBelirlemeProvider::_oturumuSifirla()
{
    m_oturumAktif = false;
    m_soru.reset();
    m_cevaplandi = false;
    m_secilenIndex = -1;
    m_sonDogru = false;
    m_sonPuan = 0;
    m_sonBonus = 0;
    m_cevaplanan = 0;
    m_dogruSayisi = 0;
    m_yanlisSayisi = 0;
    m_oturumPuani = 0;
    m_cevapGecmisi.clear();
}

// Guided stages -----------------------------------------------------------------------------------

QCoro::Task<bool> TempusBelirlemeProvider::modCAsamaYukle()
{
    QPointer<TempusBelirlemeProvider> self(this);
    if (!m_modC.aktifAsama)
        m_modC.aktifAsama = 1;
    const int asama = *m_modC.aktifAsama;
    const std::optional<TempusModCAsama> stage = co_await m_service.getTempusModCAsama(asama);
    if (!self)
        co_return false;
    if (!stage) {
        logLine(u"modCAsamaYukle: aşama %1 bulunamadı"_s.arg(asama));
        co_return false;
    }
    m_modCAsama = stage;
    m_seviye = stage->seviye;
    m_seciliTempuslar = stage->tempuslar;
    m_extrasBlacklist = QSet<QString>(stage->extrasBlacklist.cbegin(), stage->extrasBlacklist.cend());
    m_yapilarBlacklist = QSet<QString>(stage->yapilarBlacklist.cbegin(), stage->yapilarBlacklist.cend());
    Q_EMIT changed();
    saveUserPreferencesToSupabase();
    logLine(u"modCAsamaYukle: aşama %1 (%2.%3) | seviye=%4 tempuslar=%5 mod=%6"_s.arg(stage->asamaId)
                .arg(stage->blok)
                .arg(stage->blokSirasi)
                .arg(m_seviye, rpc_row::numberListText(m_seciliTempuslar), stage->cevaplamaModu));
    co_return true;
}

RehberliAsamaKapisi::Kancalar TempusBelirlemeProvider::_modCKancalari()
{
    return RehberliAsamaKapisi::Kancalar{
        kTag,
        [this](int asama) { return m_service.getTempusModCMastery(asama); },
        [this](int asama, int yuzde) { return m_service.tempusModCGecisYaz(asama, yuzde); },
        [this]() { return modCAsamaYukle(); },
        [this]() { Q_EMIT changed(); },
    };
}

QCoro::Task<std::optional<TempusModCMastery>> TempusBelirlemeProvider::modCCevapSonrasi()
{
    // Answers of an external session run the step's stage: the learner's own stage does not count them.
    const bool sayilir = m_calismaModu == u"rehberli"_s && !m_harici.aktif();
    return m_modC.cevapSonrasi(sayilir, QPointer<QObject>(this), _modCKancalari());
}

QCoro::Task<std::optional<TempusModCMastery>> TempusBelirlemeProvider::modCMasteryKontrol()
{
    return m_modC.masteryKontrol(QPointer<QObject>(this), _modCKancalari());
}

void TempusBelirlemeProvider::modCGecisBildirimTemizle()
{
    m_modC.bildirim.reset();
    Q_EMIT changed();
}
