/*
 * Holds the settings, current question and guided-stage state of sentence building, and moves
 * words between the bank and the learner's answer. oturumuBaslat resets the counters and fetches
 * through _yeniSoruUret; cevapKontrol scores once the bank is empty, then writes daily activity,
 * level figures and, for the learner's own guided work, structure figures, in that order. An
 * external session lays its own stage over the settings and keeps the learner's in a backup.
 * Settings are read from the server for a signed-in user, with the device's copy as fallback.
 * Coroutines that go on using the object after a wait watch it through a QPointer, since it may be
 * destroyed meanwhile.
 */
#include "features/cumle_olusturma/domain/providers/cumle_olusturma_provider.h"

#include "core/utils/answer_evaluator.h"
#include "core/utils/error_text.h"
#include "shared/domain/satzglied_preset.h"
#include "features/cumle_olusturma/domain/entities/cumle_serbest_preset.h"
#include "features/cumle_olusturma/domain/entities/cumle_seviye_filtresi.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"
#include "shared/data/repositories/profil_tercihleri.h"
#include "shared/domain/kriter_zari.h"
#include "shared/domain/rpc_row.h"

#include <QDebug>
#include <QJsonArray>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kTag = u"[CumleOlusturma] "_s;
const QString kGorunumAnahtari = u"cumle_olusturma_gorunum_turu"_s;
const QString kModAnahtari = u"cumle_olusturma_calisma_modu"_s;
const QString kAsamaAnahtari = u"cumle_olusturma_modc_aktif_asama"_s;

void logLine(const QString &text)
{
    qDebug().noquote() << kTag + text;
}

// Gate for view names from callers, the device and the server: an unknown name is dropped and the
// current view stays.
bool gorunumAdiMi(const QString &ad)
{
    return ad == u"klasik"_s || ad == u"quizGame"_s || ad == u"immersion"_s;
}

// Unlike the view name, an unknown mode is not dropped but turned into "serbest".
QString modAdi(const QString &ad)
{
    return ad == u"rehberli"_s ? ad : u"serbest"_s;
}

QStringList metinler(const QList<KelimeToken> &tokenlar)
{
    QStringList out;
    for (const KelimeToken &t : tokenlar)
        out.append(t.metin);
    return out;
}

// Compares by identity, not text: of two tokens reading "die", only the one passed is left out.
QList<KelimeToken> tokensiz(const QList<KelimeToken> &liste, const KelimeToken &token)
{
    QList<KelimeToken> out;
    for (const KelimeToken &t : liste) {
        if (!t.ayni(token))
            out.append(t);
    }
    return out;
}

/** The sentences of a guided stage: its structures, tenses, word bounds and exclusions. */
CumleFiltresi asamaFiltresi(const CumleModCAsama &asama)
{
    CumleFiltresi f;
    f.strukturler = asama.strukturler;
    // The stage stores tense codes while the filter wants names: [0, 2] becomes Pr and Pe.
    f.tempuslar = tempusIntToString(asama.tempuslar);
    f.extrasBlacklist = QSet<QString>(asama.extrasBlacklist.cbegin(), asama.extrasBlacklist.cend());
    f.yapilarBlacklist = QSet<QString>(asama.yapilarBlacklist.cbegin(), asama.yapilarBlacklist.cend());
    f.kelimeMin = asama.kelimeSayisiMin;
    f.kelimeMax = asama.kelimeSayisiMax;
    return f;
}

} // namespace

// m_service falls back on m_baglam's client when none is passed, so m_baglam must be declared
// before it in the class: members are initialised in declaration order, whatever the order of this
// list.
CumleOlusturmaProvider::CumleOlusturmaProvider(QObject *parent, BackendClient *client, PreferenceStore *yerel)
    : QObject(parent)
    , HesabaBagli(client)
    , m_baglam(client, yerel)
    , m_cumle(client)
    , m_service(client ? client : m_baglam.client())
    , m_tercihler(new ProfilTercihleri(QString::fromLatin1(ProfilTercihleri::kCumleOlusturma), this, client, yerel))
    , m_sahiplik(new KullaniciSahipligi(client, [this] { _kullaniciDegisti(); }, this))
{
}

CumleOlusturmaProvider::~CumleOlusturmaProvider() = default;

void CumleOlusturmaProvider::setTohum(quint32 tohum)
{
    m_cumle = CumleService(m_baglam.client(), tohum);
}

// Settings ---------------------------------------------------------------------------------------

void CumleOlusturmaProvider::setIcerikDili(const QString &dil)
{
    if (dil == m_icerikDili)
        return;
    m_icerikDili = dil;
    Q_EMIT changed();
}

void CumleOlusturmaProvider::setTtsCalisiyor(bool value)
{
    if (value == m_ttsCalisiyor)
        return;
    m_ttsCalisiyor = value;
    Q_EMIT changed();
}

void CumleOlusturmaProvider::updateGorunumTuru(const QString &gorunum)
{
    // A repeated or unknown name ends here, before a signal or a write.
    if (gorunum == m_gorunumTuru || !gorunumAdiMi(gorunum))
        return;
    m_gorunumTuru = gorunum;
    Q_EMIT changed();
    // Not awaited: a QCoro task starts at once and continues on its own, so the setter returns
    // while the write may still be pending.
    _persistGorunumTuru(gorunum);
}

void CumleOlusturmaProvider::updateSeciliMod(const QString &mod)
{
    if (mod == m_calismaModu || (mod != u"serbest"_s && mod != u"rehberli"_s))
        return;
    m_calismaModu = mod;
    Q_EMIT changed();
    _persistModCState();
}

void CumleOlusturmaProvider::updateYaziBoyutu(double boyut)
{
    m_yaziBoyutu = boyut;
    Q_EMIT changed();
}

void CumleOlusturmaProvider::updateOtomatikSeslendirme(bool value)
{
    m_otomatikSeslendirme = value;
    Q_EMIT changed();
}

void CumleOlusturmaProvider::zorlukDegistir(const QString &zorluk)
{
    m_zorluk = zorluk;
    Q_EMIT changed();
}

void CumleOlusturmaProvider::seciliSeviyeDegistir(const QString &seviye)
{
    // Toggles the level: with A1 and A2 selected, passing A1 leaves A2. Removing the last one
    // leaves an empty list, with which oturumuBaslat does not start.
    QStringList yeni = m_seciliSeviyeler;
    if (yeni.contains(seviye))
        yeni.removeAll(seviye);
    else
        yeni.append(seviye);
    m_seciliSeviyeler = yeni;
    Q_EMIT changed();
}

QJsonObject CumleOlusturmaProvider::_ozellikHaritasi() const
{
    // During an external session the mode in force is the step's: the learner's own one is kept.
    const QString mod = m_harici.yedek() ? m_harici.yedek()->calismaModu : m_calismaModu;
    // An absent stage is written as null, not left out: when read back, a missing key leaves the
    // stage as it is, while null clears it.
    return QJsonObject{
        {u"gorunumTuru"_s, m_gorunumTuru},
        {u"calismaModu"_s, mod},
        {u"modC"_s,
         QJsonObject{{u"aktifAsama"_s, m_modC.aktifAsama ? QJsonValue(*m_modC.aktifAsama) : QJsonValue(QJsonValue::Null)}}},
    };
}

void CumleOlusturmaProvider::_kullaniciDegisti()
{
    // Nothing of the previous user stays: neither a session nor settings, stage or answers.
    m_harici.kapat();
    m_hariciAsama.reset();
    // The device's copy was written for the previous account: it does not stand in for another one.
    if (m_sahiplik->sahip())
        m_cihazKopyasi = false;
    m_gorunumTuru = u"klasik"_s;
    m_calismaModu = u"serbest"_s;
    m_seciliSeviyeler.clear();
    m_zorluk.reset();
    m_yaziBoyutu = 1.0;
    m_otomatikSeslendirme = false;
    // A fresh gate drops the previous user's active stage together with the answer count kept in
    // it.
    m_modC = RehberliAsamaKapisi{kModCKontrolAraligi, 100};
    m_modCAsama.reset();
    m_misafir = false;
    m_misafirGorulenIdler.clear();
    m_misafirLimitDoldu = false;
    m_sonCidler.temizle();
    m_cevaplanan = 0;
    m_dogruSayisi = 0;
    m_yanlisSayisi = 0;
    // oturumuBitir does not touch the answer counters, hence the zeroing above. It emits changed,
    // so views see the cleared state before the next user's settings are loaded.
    oturumuBitir();
    initPreferences();
}

QCoro::Task<void> CumleOlusturmaProvider::initPreferences()
{
    QPointer<CumleOlusturmaProvider> self(this);
    // Must come before the sync, which takes sonYukleme() as its ticket and drops its result once
    // a newer load has begun.
    m_sahiplik->yuklemeBasladi();
    if (m_baglam.kullaniciId()) {
        co_await syncUserPreferencesFromSupabase();
        co_return;
    }
    // Without a user only the device's copy is left, and it is skipped once it is known to belong
    // to another account.
    if (!m_cihazKopyasi)
        co_return;
    co_await _loadGorunumTuru();
    if (!self)
        co_return;
    co_await _loadModCState();
}

QCoro::Task<void> CumleOlusturmaProvider::_loadGorunumTuru()
{
    // Failures end in the log, so an unreadable store leaves the current view and does not stop
    // initPreferences from going on to the mode.
    try {
        if (PreferenceStore *store = m_baglam.yerel()) {
            const std::optional<QString> ad = store->getString(kGorunumAnahtari);
            if (ad && gorunumAdiMi(*ad)) {
                m_gorunumTuru = *ad;
                Q_EMIT changed();
            }
        }
    } catch (...) {
        logLine(u"_loadGorunumTuru hata: "_s + errorText(std::current_exception()));
    }
    co_return;
}

QCoro::Task<void> CumleOlusturmaProvider::_loadModCState()
{
    try {
        if (PreferenceStore *store = m_baglam.yerel()) {
            if (const std::optional<QString> mod = store->getString(kModAnahtari))
                m_calismaModu = modAdi(*mod);
            const std::optional<int> asama = store->getInt(kAsamaAnahtari);
            // A missing value clears the stage, whereas a missing mode above leaves the mode as it
            // is.
            m_modC.aktifAsama = asama;
        }
    } catch (...) {
        logLine(u"_loadModCState hata: "_s + errorText(std::current_exception()));
    }
    co_return;
}

QCoro::Task<void> CumleOlusturmaProvider::syncUserPreferencesFromSupabase()
{
    QPointer<CumleOlusturmaProvider> self(this);
    // Taken before the wait, so that the answer can be matched with the load that asked for it.
    const quint64 yukleme = m_sahiplik->sonYukleme();
    bool yerelden = false;
    try {
        const std::optional<QJsonValue> stored = co_await m_tercihler->oku();
        // A load that a newer one (another user's) overtook applies nothing.
        if (!self || !m_sahiplik->guncel(yukleme))
            co_return;
        // Nothing stored for this user is no failure, but it leads to the same fallback on the
        // device's copy.
        if (!stored || !stored->isObject()) {
            yerelden = true;
        } else {
            const QJsonObject map = stored->toObject();
            // Keys are applied one by one: one that is missing leaves its setting alone, so a
            // partial map is fine.
            if (map.contains(u"gorunumTuru"_s)) {
                const QString ad = map.value(u"gorunumTuru"_s).toString();
                if (gorunumAdiMi(ad))
                    m_gorunumTuru = ad;
            }
            if (map.contains(u"calismaModu"_s))
                m_calismaModu = modAdi(map.value(u"calismaModu"_s).toString());
            const QJsonValue modC = map.value(u"modC"_s);
            if (modC.isObject() && modC.toObject().contains(u"aktifAsama"_s)) {
                const QJsonValue asama = modC.toObject().value(u"aktifAsama"_s);
                // JSON numbers arrive as doubles, and the fraction is cut: 3.0 and 3.9 both give
                // stage 3. Null or a text clears the stage.
                m_modC.aktifAsama = asama.isDouble() ? std::optional<int>(int(std::trunc(asama.toDouble())))
                                                     : std::nullopt;
            }
            if (PreferenceStore *store = m_baglam.yerel()) {
                co_await store->setValue(kGorunumAnahtari, m_gorunumTuru);
                co_await store->setValue(kModAnahtari, m_calismaModu);
                if (m_modC.aktifAsama)
                    co_await store->setValue(kAsamaAnahtari, *m_modC.aktifAsama);
            }
            if (!self)
                co_return;
            Q_EMIT changed();
        }
    } catch (...) {
        const QString message = errorText(std::current_exception());
        if (!self)
            co_return;
        logLine(u"syncUserPreferencesFromSupabase hatası: "_s + message);
        yerelden = true;
    }
    // The ticket is tested again because a failed read jumps to the handler and misses the test
    // after oku().
    if (!yerelden || !m_cihazKopyasi || !m_sahiplik->guncel(yukleme))
        co_return;
    co_await _loadGorunumTuru();
    if (!self)
        co_return;
    co_await _loadModCState();
}

QCoro::Task<void> CumleOlusturmaProvider::saveUserPreferencesToSupabase()
{
    // Without a signed-in user there is no row to write. After the wait below nothing of the
    // object is used, so this coroutine needs no QPointer.
    if (!m_baglam.kullaniciId())
        co_return;
    try {
        // Only this feature's key is sent; the server merges it into the column.
        co_await m_tercihler->yaz(_ozellikHaritasi());
    } catch (...) {
        logLine(u"saveUserPreferencesToSupabase hatası: "_s + errorText(std::current_exception()));
    }
}

QCoro::Task<void> CumleOlusturmaProvider::_persistModCState()
{
    QPointer<CumleOlusturmaProvider> self(this);
    try {
        if (PreferenceStore *store = m_baglam.yerel()) {
            // Writes the learner's own mode, not the one in force: if a path step has set
            // "rehberli" over "serbest", "serbest" is stored.
            const QString mod = m_harici.yedek() ? m_harici.yedek()->calismaModu : m_calismaModu;
            co_await store->setValue(kModAnahtari, mod);
            // self is tested first because m_modC belongs to the object, which may be gone after
            // the write.
            if (self && m_modC.aktifAsama)
                co_await store->setValue(kAsamaAnahtari, *m_modC.aktifAsama);
        }
    } catch (...) {
        logLine(u"_persistModCState hata: "_s + errorText(std::current_exception()));
    }
    // Reached after a failed device write too, since the handler only logs: the server copy does
    // not depend on the local one.
    if (self)
        saveUserPreferencesToSupabase();
}

// The name is taken by value: a coroutine keeps a reference parameter only as a reference, and the
// caller's string may be gone by the time the write resumes.
QCoro::Task<void> CumleOlusturmaProvider::_persistGorunumTuru(QString gorunum)
{
    QPointer<CumleOlusturmaProvider> self(this);
    try {
        if (PreferenceStore *store = m_baglam.yerel())
            co_await store->setValue(kGorunumAnahtari, gorunum);
    } catch (...) {
        logLine(u"_persistGorunumTuru hata: "_s + errorText(std::current_exception()));
    }
    if (self)
        saveUserPreferencesToSupabase();
}

// Session -------------------------------------------------------------------------------------------

QCoro::Task<void> CumleOlusturmaProvider::oturumuBaslat(bool misafir)
{
    // Without a level there is nothing to ask for; the call returns before touching any state, so
    // a session already running goes on.
    if (m_seciliSeviyeler.isEmpty())
        co_return;
    // A guest stays a guest however the session was opened (the daily tour too): the guest pool
    // with its allowance, and nothing written.
    m_misafir = misafir || m_baglam.misafirMi();
    // An emptied list lets a new guest session draw again on sentences seen in the last one.
    if (m_misafir)
        m_misafirGorulenIdler.clear();
    m_oturumAktif = true;
    m_cevaplanan = 0;
    m_dogruSayisi = 0;
    m_yanlisSayisi = 0;
    m_cevaplandi = false;
    m_gosterilenCumle.clear();
    m_sonPuan = 0;
    m_sonCidler.temizle();
    m_sonCevaplar.clear();
    Q_EMIT changed();
    co_await _yeniSoruUret();
}

// Prepares the guest state without fetching or marking a session active; that is left to
// oturumuBaslat, which needs the level set here. The learner's stage and guided counter are
// cleared so that nothing of guided mode carries over.
void CumleOlusturmaProvider::misafirOturumuBaslat()
{
    m_misafir = true;
    m_calismaModu = u"serbest"_s;
    m_seciliSeviyeler = {u"A1"_s};
    m_zorluk = u"kolay"_s;
    m_modC.aktifAsama.reset();
    m_modCAsama.reset();
    m_modC.sayac = 0;
    m_misafirGorulenIdler.clear();
    m_sonCidler.temizle();
    m_sonCevaplar.clear();
    m_soru.reset();
    m_kullaniciKelimeleri.clear();
    m_kelimeBankasi.clear();
    m_ceviriler.clear();
    m_cevaplanan = 0;
    m_dogruSayisi = 0;
    m_yanlisSayisi = 0;
    m_sonPuan = 0;
    m_sonBonus = 0;
    m_cevaplandi = false;
    m_gosterilenCumle.clear();
    m_misafirLimitDoldu = false;
    Q_EMIT changed();
}

CumleFiltresi CumleOlusturmaProvider::_filtre() const
{
    // A learning-path step or exam section asks its own stage's sentences (the learner's own stage
    // and free settings are set aside while it runs); guided mode asks the learner's stage.
    if (m_harici.aktif() && m_hariciAsama)
        return asamaFiltresi(*m_hariciAsama);
    if (m_calismaModu == u"rehberli"_s && m_modCAsama)
        return asamaFiltresi(*m_modCAsama);
    CumleFiltresi f;
    const QSet<QString> seviyeler(m_seciliSeviyeler.cbegin(), m_seciliSeviyeler.cend());
    const std::optional<QString> seviye = efektifSeviye(seviyeler);
    // Without a valid level the filter stays at its defaults.
    if (!seviye)
        return f;
    // The preset needs a difficulty; without one, or for a pair the table lacks, the level's row
    // stands in. With A1 and B1 selected and no difficulty, that is the B1 row. The row carries no
    // word bounds, so kelimeMin and kelimeMax then keep their defaults.
    if (const std::optional<CumleSerbestPreset> preset = cumleSerbestPresetGetir(*seviye, m_zorluk)) {
        f.strukturler = preset->strukturler;
        f.tempuslar = preset->tempuslar;
        f.kelimeMin = preset->kelimeMin;
        f.kelimeMax = preset->kelimeMax;
        f.extrasBlacklist = preset->extrasBlacklist;
        f.yapilarBlacklist = preset->yapilarBlacklist;
    } else if (const std::optional<CumleSeviyeFiltresi> filtre = efektifCumleFiltresiHesapla(seviyeler)) {
        f.strukturler = filtre->struktur;
        f.tempuslar = filtre->tempus;
        f.extrasBlacklist = filtre->extrasBlacklist;
        f.yapilarBlacklist = filtre->yapilarBlacklist;
    }
    return f;
}

// Fetches one question and fills the bank from it. The old answer and result are cleared and
// m_yukleniyor is set before the request; every outcome that still finds the object alive clears
// the flag again and emits changed, so views do not stay in the loading state.
QCoro::Task<void> CumleOlusturmaProvider::_yeniSoruUret()
{
    QPointer<CumleOlusturmaProvider> self(this);
    m_yukleniyor = true;
    m_sonCekimBos = false;
    m_misafirLimitDoldu = false;
    m_cevaplandi = false;
    m_gosterilenCumle.clear();
    m_sonPuan = 0;
    m_sonBonus = 0;
    m_kullaniciKelimeleri = {};
    m_kelimeBankasi = {};
    Q_EMIT changed();
    try {
        std::optional<CumleSorusu> soru;
        // A guest gets A1 and an empty filter whatever is selected, and is spared all sentences
        // seen this session; a learner is spared those m_sonCidler holds. As locals these values
        // live in the coroutine's frame, so changing the settings during the wait does not alter
        // the request.
        const QStringList seviyeler = m_misafir ? QStringList{u"A1"_s} : m_seciliSeviyeler;
        const QList<qint64> haric = m_misafir ? m_misafirGorulenIdler : m_sonCidler.idler();
        const CumleFiltresi filtre = m_misafir ? CumleFiltresi{} : _filtre();
        soru = co_await m_cumle.getYeniSoru(seviyeler, m_icerikDili, haric, m_misafir, filtre);
        if (!self)
            co_return;
        if (!soru) {
            logLine(u"Soru bulunamadi"_s);
            m_sonCekimBos = true;
            m_yukleniyor = false;
            Q_EMIT changed();
            co_return;
        }
        m_soru = std::move(soru);
        m_ceviriler = m_soru->ceviriler;
        if (m_misafir) {
            if (!m_misafirGorulenIdler.contains(m_soru->id))
                m_misafirGorulenIdler.append(m_soru->id);
        } else {
            m_sonCidler.ekle(m_soru->id);
        }
        // Only words reach the bank, never punctuation, which matches degerlendir: it compares
        // words alone. Shuffling works on the list in correct order, and tokens keep their sira.
        m_kelimeBankasi = m_cumle.karistir(m_soru->karistirilabilirKelimeler());
        m_kullaniciKelimeleri = {};
        m_yukleniyor = false;
        Q_EMIT changed();
    } catch (const MisafirLimitHatasi &) {
        if (!self)
            co_return;
        // Sets both flags, so a used-up allowance can be told from a pool that simply had no
        // sentence. This handler must stand before the general one, as handlers are tried in
        // order.
        m_misafirLimitDoldu = true;
        m_sonCekimBos = true;
        m_yukleniyor = false;
        Q_EMIT changed();
    } catch (...) {
        const QString message = errorText(std::current_exception());
        if (!self)
            co_return;
        logLine(u"Soru uretme hata: "_s + message);
        m_sonCekimBos = true;
        m_yukleniyor = false;
        Q_EMIT changed();
    }
}

QCoro::Task<void> CumleOlusturmaProvider::sinavOturumuBaslat(QString icerikDili)
{
    // The language comes first because the fetch started by oturumuBaslat reads m_icerikDili.
    setIcerikDili(icerikDili);
    co_await oturumuBaslat();
}

QCoro::Task<void> CumleOlusturmaProvider::sonrakiSoru()
{
    co_await _yeniSoruUret();
}

void CumleOlusturmaProvider::kelimeEkle(KelimeToken token)
{
    // By value: a caller may pass a word of the bank itself, which the line below frees.
    if (m_cevaplandi)
        return;
    // The token is appended even if the bank does not hold it, so callers must pass one that came
    // from there; otherwise the answer gains a word and the bank loses none.
    m_kelimeBankasi = tokensiz(m_kelimeBankasi, token);
    QList<KelimeToken> yeni = m_kullaniciKelimeleri;
    yeni.append(token);
    m_kullaniciKelimeleri = yeni;
    Q_EMIT changed();
}

void CumleOlusturmaProvider::kelimeEkleIndex(int bankaIndex)
{
    if (bankaIndex >= 0 && bankaIndex < m_kelimeBankasi.size())
        kelimeEkle(m_kelimeBankasi.at(bankaIndex));
}

void CumleOlusturmaProvider::kelimeCikar(int index)
{
    if (m_cevaplandi || index < 0 || index >= m_kullaniciKelimeleri.size())
        return;
    // A copy, not a reference: the next line replaces the list it comes from. The word goes to the
    // end of the bank, not back to its old place.
    const KelimeToken token = m_kullaniciKelimeleri.at(index);
    m_kullaniciKelimeleri = tokensiz(m_kullaniciKelimeleri, token);
    QList<KelimeToken> banka = m_kelimeBankasi;
    banka.append(token);
    m_kelimeBankasi = banka;
    Q_EMIT changed();
}

int CumleOlusturmaProvider::siralamaPuani(const QStringList &dogru, const QStringList &verilen)
{
    return siralamaPuaniHesapla(dogru, verilen);
}

QCoro::Task<void> CumleOlusturmaProvider::cevapKontrol()
{
    // One scoring per question, and only with all words placed. The empty bank is what makes the
    // share in siralamaPuaniHesapla meaningful, as it divides by the number of placed words.
    if (m_cevaplandi || !m_soru || !m_kelimeBankasi.isEmpty())
        co_return;
    QPointer<CumleOlusturmaProvider> self(this);
    // A copy, because m_soru may already be the next question when the writes below resume; the
    // figures must go to the level and structure of the answered one.
    const CumleSorusu soru = *m_soru;
    // An answer on the stage of a path step or the exam is not the learner's own guided work: the
    // structure figures the learner's stage is measured by take none of it.
    const bool kendiAsamasi = !(m_harici.aktif() && m_hariciAsama);
    // Every accepted order scores alike; the learner is shown the one closest to what he built.
    const SiralamaDegerlendirmesi sonuc = soru.degerlendir(metinler(m_kullaniciKelimeleri));
    const int puan = sonuc.puan;
    m_sonPuan = puan;
    m_gosterilenCumle = sonuc.gosterilen;
    m_cevaplandi = true;
    ++m_cevaplanan;
    // Only a full 10 counts as right: an answer worth 5 earns points but is added to the wrong
    // ones.
    if (puan == 10)
        ++m_dogruSayisi;
    else
        ++m_yanlisSayisi;

    const QString ceviri = ddCeviri();
    const QString dogruMetin = sonuc.kelimeler;
    // The translation heads the history entry; a sentence without one is headed by its German
    // words instead.
    gecmiseEkle(m_sonCevaplar,
                AnswerHistoryItem{ceviri.isEmpty() ? dogruMetin : ceviri, metinler(m_kullaniciKelimeleri).join(u' '),
                                  dogruMetin, puan, QDateTime::currentDateTime()},
                kGecmisSiniri);
    Q_EMIT changed();
    if (m_harici.aktif()) {
        const std::optional<int> hedef = m_harici.hedefSoruSayisi();
        // With a target of 10 the tenth answer reports true, as do later ones; without a target
        // the flag stays false.
        Q_EMIT hariciCevap(m_cevaplanan, hedef && m_cevaplanan >= *hedef);
        // A slot of this signal may delete the provider, so the object is tested even though
        // nothing has been awaited yet.
        if (!self)
            co_return;
    }

    const std::optional<QString> user = m_baglam.kullaniciId();
    const bool rehberli = m_calismaModu == u"rehberli"_s;
    // Guests write nothing and their answers do not count towards a stage.
    if (!user || m_misafir)
        co_return;
    // The daily activity takes the score before the level's row is read: it never holds the bonus.
    co_await _updateDailyStats(m_sonPuan + m_sonBonus);
    if (!self)
        co_return;
    co_await _saveIstatistik(*user, soru.duzey, puan);
    // The level figures are written for every signed-in learner; what follows is only for guided
    // work on the learner's own stage, not for answers on a path step's or exam's stage.
    if (!self || !rehberli || !kendiAsamasi)
        co_return;
    // Written before modCCevapSonrasi, so that a mastery check there finds this answer already in
    // the structure figures.
    co_await _modCStatYaz(soru.struktur, puan);
    if (!self)
        co_return;
    co_await modCCevapSonrasi(user);
}

QCoro::Task<void> CumleOlusturmaProvider::_saveIstatistik(QString userId, QString seviye, int puan)
{
    Q_UNUSED(userId); // the server takes the user from the session
    QPointer<CumleOlusturmaProvider> self(this);
    try {
        BackendClient *backend = m_baglam.client();
        // Thrown inside the try block, so a missing client is logged like a failed call and
        // cevapKontrol goes on.
        if (!backend)
            throw std::runtime_error("no backend client");
        QJsonObject params;
        params.insert(u"p_seviye"_s, seviye);
        params.insert(u"p_puan"_s, puan);
        const QJsonValue bonus = co_await backend->rpc(u"cumle_stat_yaz"_s, params);
        if (!self)
            co_return;
        // A negative reply counts as no bonus. Since _yeniSoruUret has set the bonus to 0, views
        // need a signal only when it is above that.
        m_sonBonus = std::max(0, int(rpc_row::looseInt(bonus)));
        logLine(u"Istatistik kaydedildi: seviye=%1, dogru=%2, bonus=%3"_s.arg(seviye,
                                                                                puan == 10 ? u"true"_s : u"false"_s)
                    .arg(m_sonBonus));
        if (m_sonBonus > 0)
            Q_EMIT changed();
    } catch (...) {
        logLine(u"Istatistik kayit hatasi: "_s + errorText(std::current_exception()));
    }
}

QCoro::Task<void> CumleOlusturmaProvider::_updateDailyStats(int puan)
{
    // The evaluator logs its own failure and never throws.
    AnswerEvaluator evaluator(m_baglam.client());
    // The evaluator is a local of the coroutine, so it lives until the call it has started is
    // finished.
    co_await evaluator.updateDailyStats(puan, u"cumle"_s);
    logLine(u"Gunluk istatistik guncellendi"_s);
}

QCoro::Task<void> CumleOlusturmaProvider::_modCStatYaz(QString struktur, int puan)
{
    // Structure figures need a loaded stage and a structure name; without either, nothing is sent.
    if (!m_modCAsama || struktur.isEmpty())
        co_return;
    try {
        BackendClient *backend = m_baglam.client();
        if (!backend)
            throw std::runtime_error("no backend client");
        QJsonObject params;
        params.insert(u"p_struktur"_s, struktur);
        params.insert(u"p_puan"_s, puan);
        co_await backend->rpc(u"cumle_struktur_stat_yaz"_s, params);
    } catch (...) {
        logLine(u"_modCStatYaz hata: "_s + errorText(std::current_exception()));
    }
}

// Ends the session but keeps the three answer counters, unlike _oturumuSifirla, so totals can
// still be read afterwards. Settings and stage stay too.
void CumleOlusturmaProvider::oturumuBitir()
{
    m_oturumAktif = false;
    m_soru.reset();
    m_cevaplandi = false;
    m_gosterilenCumle.clear();
    m_sonPuan = 0;
    m_sonBonus = 0;
    m_kullaniciKelimeleri.clear();
    m_kelimeBankasi.clear();
    m_ceviriler.clear();
    m_sonCevaplar.clear();
    Q_EMIT changed();
}

QCoro::Task<bool> CumleOlusturmaProvider::hariciOturumKur(int hedef, std::optional<int> asamaId)
{
    QPointer<CumleOlusturmaProvider> self(this);
    // Taken before the stage overwrites these fields; afterwards the learner's own values would be
    // lost.
    const Yedek yedek{m_seciliSeviyeler, m_zorluk, m_calismaModu};
    if (!asamaId) {
        logLine(u"hariciOturumKur: hedef %1 soru (aşama yok — günlük çalışma turu)"_s.arg(hedef));
        // Without a stage the learner's levels, difficulty and mode stay in force; only the target
        // is added, and a stage left from an earlier external session is dropped so that _filtre
        // does not use it.
        m_hariciAsama.reset();
    } else {
        const std::optional<CumleModCAsama> stage = co_await m_service.getCumleModCAsama(*asamaId);
        if (!self)
            co_return false;
        // A missing stage returns before a setting is changed, so the caller can give up without
        // restoring anything.
        if (!stage) {
            logLine(u"hariciOturumKur: aşama %1 bulunamadı"_s.arg(*asamaId));
            co_return false;
        }
        m_seciliSeviyeler = {stage->seviye};
        m_zorluk = _kelimeAraligindanZorluk(stage->kelimeSayisiMin, stage->kelimeSayisiMax);
        m_calismaModu = u"rehberli"_s;
        m_hariciAsama = stage;
        logLine(u"hariciOturumKur: aşama %1 (%2.%3) hedef %4 soru"_s.arg(stage->asamaId)
                    .arg(stage->blok)
                    .arg(stage->blokSirasi)
                    .arg(hedef));
    }
    // Comes last, so m_harici is not set up for a stage that failed to load. From here on, saves
    // take the mode from the backup.
    m_harici.kur(hedef, yedek);
    Q_EMIT changed();
    co_return true;
}

void CumleOlusturmaProvider::_hariciYedegiGeriYukle()
{
    // kapat() ends the external session and hands back the backup. If there is none, the settings
    // fall to no levels, no difficulty and free mode. Nothing is emitted here, so the caller has
    // to signal the change.
    const std::optional<Yedek> yedek = m_harici.kapat();
    m_hariciAsama.reset();
    m_seciliSeviyeler = yedek ? yedek->seviyeler : QStringList();
    m_zorluk = yedek ? yedek->zorluk : std::nullopt;
    m_calismaModu = yedek ? yedek->calismaModu : u"serbest"_s;
}

// Resets more than oturumuBitir, as the counters go too, but emits nothing: the caller signals
// once all its changes are made.
void CumleOlusturmaProvider::_oturumuSifirla()
{
    m_oturumAktif = false;
    m_soru.reset();
    m_cevaplandi = false;
    m_gosterilenCumle.clear();
    m_sonPuan = 0;
    m_sonBonus = 0;
    m_kullaniciKelimeleri.clear();
    m_kelimeBankasi.clear();
    m_ceviriler.clear();
    m_cevaplanan = 0;
    m_dogruSayisi = 0;
    m_yanlisSayisi = 0;
    m_sonCevaplar.clear();
}

QCoro::Task<void> CumleOlusturmaProvider::loadCumleSayilari()
{
    // The flag is set only by setCumleSayilari, so a failed load is tried again on the next call,
    // while a successful one is not repeated.
    if (m_cumleSayilariYuklendi)
        co_return;
    QPointer<CumleOlusturmaProvider> self(this);
    try {
        QMap<QString, int> sayilar = co_await m_cumle.getAllCumleCounts();
        if (!self)
            co_return;
        setCumleSayilari(std::move(sayilar));
    } catch (...) {
        qDebug().noquote() << u"Cümle sayıları yüklenemedi: "_s + errorText(std::current_exception());
    }
}

void CumleOlusturmaProvider::setCumleSayilari(QMap<QString, int> sayilar)
{
    m_cumleSayilari = std::move(sayilar);
    m_cumleSayilariYuklendi = true;
    Q_EMIT changed();
}

int CumleOlusturmaProvider::getCumleSayisi() const
{
    if (m_cumleSayilari.isEmpty())
        return 0;
    int toplam = 0;
    // A level without a count adds 0: with A1 120 and A2 80 known, selecting A1 and B1 gives 120.
    // The difficulty plays no part in this figure.
    for (const QString &seviye : m_seciliSeviyeler)
        toplam += m_cumleSayilari.value(seviye, 0);
    return toplam;
}

// Guided stages ---------------------------------------------------------------------------------------

QString CumleOlusturmaProvider::_kelimeAraligindanZorluk(int min, int max)
{
    // The upper bound is tested first, then the lower one: 3 to 5 words is "kolay", 6 to 9 and
    // also 8 to 14 "orta", 10 to 15 "zor".
    if (max <= 5)
        return u"kolay"_s;
    if (min < 10)
        return u"orta"_s;
    return u"zor"_s;
}

QCoro::Task<bool> CumleOlusturmaProvider::modCAsamaYukle()
{
    QPointer<CumleOlusturmaProvider> self(this);
    // A learner without a stage starts at stage 1. The number is then copied, so the log names the
    // stage that was asked for even if the active one changes during the wait.
    if (!m_modC.aktifAsama)
        m_modC.aktifAsama = 1;
    const int asama = *m_modC.aktifAsama;
    const std::optional<CumleModCAsama> stage = co_await m_service.getCumleModCAsama(asama);
    if (!self)
        co_return false;
    if (!stage) {
        logLine(u"modCAsamaYukle: aşama %1 bulunamadı"_s.arg(asama));
        co_return false;
    }
    // The stage takes over the learner's levels and difficulty as well, so what the settings show
    // matches what is asked.
    m_modCAsama = stage;
    m_seciliSeviyeler = {stage->seviye};
    m_zorluk = _kelimeAraligindanZorluk(stage->kelimeSayisiMin, stage->kelimeSayisiMax);
    Q_EMIT changed();
    // Saves the stage so that a later start can resume it; not awaited, so the caller gets its
    // result without waiting for the writes to finish.
    _persistModCState();
    logLine(u"modCAsamaYukle: aşama %1 (%2.%3) | seviye=%4 kelime=%5-%6 strukturler=%7"_s.arg(stage->asamaId)
                .arg(stage->blok)
                .arg(stage->blokSirasi)
                .arg(stage->seviye)
                .arg(stage->kelimeSayisiMin)
                .arg(stage->kelimeSayisiMax)
                .arg(rpc_row::listText(stage->strukturler)));
    co_return true;
}

// Gives the gate what it needs from this feature: reading mastery, recording a passed stage,
// loading a stage and signalling. The hooks capture this as a plain pointer and are valid only
// while the provider lives, which is why the callers pass a QPointer beside them.
RehberliAsamaKapisi::Kancalar CumleOlusturmaProvider::_modCKancalari()
{
    return RehberliAsamaKapisi::Kancalar{
        kTag,
        [this](int asama) { return m_service.getCumleModCMastery(asama); },
        [this](int asama, int yuzde) { return m_service.cumleModCGecisYaz(asama, yuzde); },
        [this]() { return modCAsamaYukle(); },
        [this]() { Q_EMIT changed(); },
    };
}

QCoro::Task<std::optional<CumleModCMastery>> CumleOlusturmaProvider::modCCevapSonrasi(std::optional<QString> userId)
{
    // Answers of an external session (daily tour, learning path, exam) are not the learner's stage.
    const bool sayilir = userId && m_calismaModu == u"rehberli"_s && !m_harici.aktif();
    // Called even when the answer does not count: the gate is told so through sayilir.
    co_return co_await m_modC.cevapSonrasi(sayilir, QPointer<QObject>(this), _modCKancalari());
}

QCoro::Task<std::optional<CumleModCMastery>> CumleOlusturmaProvider::modCMasteryKontrol(std::optional<QString> userId)
{
    // Needs only a user: unlike modCCevapSonrasi, this check looks neither at the mode nor at an
    // external session.
    if (!userId)
        co_return std::nullopt;
    co_return co_await m_modC.masteryKontrol(QPointer<QObject>(this), _modCKancalari());
}

void CumleOlusturmaProvider::hesapDegisti()
{
    // Only passes the event on; the clearing itself is in _kullaniciDegisti, the callback
    // m_sahiplik was given in the constructor.
    m_sahiplik->hesapDegisti();
}
