// Settings, preferences, sentence presets and the profile sync of the vocabulary state holder.

#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"

#include "core/async/sinyal_bekleme.h"
#include "core/services/app_services.h"
#include "core/utils/error_text.h"
#include "shared/domain/liste_kaynagi.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"
#include "shared/data/repositories/profil_tercihleri.h"

#include <QDebug>
#include <QJsonArray>
#include <exception>
#include <stdexcept>

using namespace cumle_turu_preset;

namespace {

// Part of each local key: anahtar("ses_efekti") gives "kelime_ogrenme_v2_ses_efekti". Changing the
// prefix would leave the values already stored unread.
const QString kOnek = QStringLiteral("kelime_ogrenme_v2_");

QString anahtar(const char *ad)
{
    return kOnek + QString::fromLatin1(ad);
}

void providerLogSatiri(const QString &line)
{
    qDebug().noquote() << line;
}

/** A JSON value of the wrong type in the profile object. */
[[noreturn]] void tipHatasi(const QString &key, const char *expected)
{
    throw std::invalid_argument(
        QStringLiteral("type mismatch for \"%1\": expected %2").arg(key, QString::fromLatin1(expected)).toStdString());
}

// Throws on a wrong type, because toBool() alone would quietly turn a string or a null into false.
// The readers below are strict in the same way, and syncUserPreferencesFromSupabase() catches and
// logs what they throw.
bool boolOku(const QJsonValue &value, const QString &key)
{
    if (!value.isBool())
        tipHatasi(key, "a bool");
    return value.toBool();
}

QString metinOku(const QJsonValue &value, const QString &key)
{
    if (!value.isString())
        tipHatasi(key, "a string");
    return value.toString();
}

double sayiOku(const QJsonValue &value, const QString &key)
{
    if (!value.isDouble())
        tipHatasi(key, "a number");
    return value.toDouble();
}

QStringList metinListesi(const QJsonValue &value, const QString &key)
{
    if (!value.isArray())
        tipHatasi(key, "a list");
    QStringList out;
    for (const QJsonValue &v : value.toArray()) {
        // One element of a wrong type rejects the whole list, so the caller's member keeps its
        // former content instead of getting half a list.
        if (!v.isString())
            tipHatasi(key, "a list of strings");
        out << v.toString();
    }
    return out;
}

QList<int> sayiListesi(const QJsonValue &value, const QString &key)
{
    if (!value.isArray())
        tipHatasi(key, "a list");
    QList<int> out;
    for (const QJsonValue &v : value.toArray()) {
        if (!v.isDouble())
            tipHatasi(key, "a list of numbers");
        // JSON numbers are doubles; the conversion cuts towards zero, so 2.9 becomes 2.
        out << int(v.toDouble());
    }
    return out;
}

QJsonArray jsonDizi(const QStringList &items)
{
    QJsonArray out;
    for (const QString &s : items)
        out.append(s);
    return out;
}

QJsonArray jsonDizi(const QList<int> &items)
{
    QJsonArray out;
    for (int i : items)
        out.append(i);
    return out;
}

// A QSet has no dependable order. Sorting makes the same selection give the same list each time,
// both in the saved profile and for the properties built from it.
QStringList siraliUyeler(const QSet<QString> &set)
{
    QStringList out(set.begin(), set.end());
    out.sort();
    return out;
}

template<typename T>
QVariantList varyantListe(const QList<T> &items)
{
    QVariantList out;
    for (const T &i : items)
        out << QVariant::fromValue(i);
    return out;
}

} // namespace

// --- Construction -------------------------------------------------------------------------------

KelimeOgrenmeV2Provider::KelimeOgrenmeV2Provider(QObject *parent, BackendClient *client, PreferenceStore *prefs)
    : QObject(parent)
    , HesabaBagli(client)
    , m_client(client ? client : appServices().backend.data())
    , m_prefs(prefs ? prefs : appServices().preferences)
    , m_questionService(m_client.data())
    , m_listeServisi(m_client.data())
    , m_tercihler(new ProfilTercihleri(QString::fromLatin1(kProfilAnahtari), this, m_client.data(), m_prefs.data()))
    , m_kelimeKaynagi(new HavuzKaynagi(m_questionService, {}, this))
{
    // Comes after the members are built, because the loads read the store and may write a
    // converted value back to it.
    yerelAyarlariOku();
}

// A key missing from the store leaves its member as it is. Defaults must therefore be set before
// this call, as hesapDegisti() does.
void KelimeOgrenmeV2Provider::yerelAyarlariOku()
{
    // The store answers from memory: the local loads apply at once, in this order.
    loadGorunumTuru();
    loadSeslendirmeAyarlari();
    loadSeslendirmeSirasi();
    loadCevapSonrasiSeslendirme();
    loadSesEfekti();
    loadGramerRenklendirme();
    loadCoachMarkGosterildi();
    _loadCalismaModu();
    _loadCumlePreset();
}

KelimeOgrenmeV2Provider::~KelimeOgrenmeV2Provider() = default;

BackendClient *KelimeOgrenmeV2Provider::client() const
{
    return m_client.data();
}

PreferenceStore *KelimeOgrenmeV2Provider::prefs() const
{
    return m_prefs.data();
}

// --- Local preference store -----------------------------------------------------------------------

void KelimeOgrenmeV2Provider::yerelYaz(const QString &key, const QJsonValue &value, const QString &tag)
{
    // Writes one local value without making the caller wait. A failure is logged under the given
    // tag and goes no further, so the setting stays changed in memory even when it could not be
    // stored.
    QPointer<PreferenceStore> store = prefs();
    // The lambda has no captures on purpose: it is gone when this method returns, while its
    // coroutine may still be waiting for the store. Values passed as parameters are copied into
    // the coroutine and live as long as it does.
    auto yaz = [](QPointer<PreferenceStore> store, QString key, QJsonValue value, QString tag) -> QCoro::Task<void> {
        std::exception_ptr failure;
        try {
            // A missing store is thrown as an error so that it reaches the same log line as a
            // failed write.
            if (!store)
                throw std::runtime_error("no preference store");
            co_await store->setValue(key, value);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            providerLogSatiri(tag + QStringLiteral(" Kaydetme hatası: ") + errorText(failure));
    };
    // The returned task is dropped. A QCoro task starts at once and runs on without its handle, so
    // the write still completes.
    yaz(store, key, value, tag);
}

void KelimeOgrenmeV2Provider::loadGorunumTuru()
{
    PreferenceStore *store = prefs();
    if (!store) {
        providerLogSatiri(QStringLiteral("[V2GorunumTuru] Yükleme hatası: no preference store"));
        return;
    }
    if (const auto name = store->getString(anahtar("gorunum_turu"))) {
        // A stored name that matches no view falls back to klasik instead of keeping the present
        // one.
        m_gorunumTuru = soruGorunumTuruOf(*name).value_or(SoruGorunumTuru::klasik);
        Q_EMIT changed();
    }
}

void KelimeOgrenmeV2Provider::loadSeslendirmeAyarlari()
{
    PreferenceStore *store = prefs();
    if (!store) {
        providerLogSatiri(QStringLiteral("[V2Seslendirme] Yükleme hatası: no preference store"));
        return;
    }
    const auto soru = store->getBool(anahtar("otomatik_seslendirme"));
    const auto ceviri = store->getBool(anahtar("otomatik_ceviri_seslendirme"));
    // The two switches are stored separately, so one may be present without the other; a single
    // signal covers both.
    if (soru)
        m_otomatikSeslendirme = *soru;
    if (ceviri)
        m_otomatikCeviriSeslendirme = *ceviri;
    if (soru || ceviri)
        Q_EMIT changed();
}

void KelimeOgrenmeV2Provider::loadSeslendirmeSirasi()
{
    PreferenceStore *store = prefs();
    if (!store) {
        providerLogSatiri(QStringLiteral("[V2SeslendirmeSirasi] Yükleme hatası: no preference store"));
        return;
    }
    if (const auto name = store->getString(anahtar("seslendirme_sirasi"))) {
        m_seslendirmeSirasi = seslendirmeSirasiFromName(*name, SeslendirmeSirasi::onceSoru);
        Q_EMIT changed();
    }
}

// Shared loader for the plain switches. hedef refers to the member itself and is written only when
// the key holds a value, so a first start keeps the default and sends no signal.
void KelimeOgrenmeV2Provider::boolAyariYukle(const char *etiket, const char *ad, bool &hedef)
{
    PreferenceStore *store = prefs();
    if (!store) {
        providerLogSatiri(QLatin1String(etiket) + QStringLiteral(" Yükleme hatası: no preference store"));
        return;
    }
    if (const auto value = store->getBool(anahtar(ad))) {
        hedef = *value;
        Q_EMIT changed();
    }
}

void KelimeOgrenmeV2Provider::loadCevapSonrasiSeslendirme()
{
    boolAyariYukle("[V2CevapSonrasiSeslendirme]", "cevap_sonrasi_seslendirme", m_cevapSonrasiSeslendirme);
}

void KelimeOgrenmeV2Provider::loadSesEfekti()
{
    boolAyariYukle("[V2SesEfekti]", "ses_efekti", m_sesEfekti);
}

void KelimeOgrenmeV2Provider::loadGramerRenklendirme()
{
    boolAyariYukle("[V2GramerRenklendirme]", "gramer_renklendirme", m_gramerRenklendirme);
}

void KelimeOgrenmeV2Provider::loadCoachMarkGosterildi()
{
    boolAyariYukle("[V2CoachMark]", "coach_mark_gosterildi", m_coachMarkGosterildi);
}

void KelimeOgrenmeV2Provider::_loadCalismaModu()
{
    PreferenceStore *store = prefs();
    if (!store) {
        providerLogSatiri(QStringLiteral("[V2CalismaModu] Yükleme hatası: no preference store"));
        return;
    }
    // With a list chosen the mode in force belongs to that list session, so the stored mode must
    // not replace it.
    if (m_seciliListe)
        return;
    const auto name = store->getString(anahtar("calisma_modu"));
    if (!name)
        return;
    // "belirlenmis" is a stored name that is now read as serbest. It is written back under the new
    // name, so this conversion happens once per store. Other unknown names also give serbest, but
    // are not rewritten.
    if (*name == u"belirlenmis") {
        m_calismaModu = CalismaModu::serbest;
        yerelYaz(anahtar("calisma_modu"), calismaModuAdi(CalismaModu::serbest), QStringLiteral("[V2CalismaModu]"));
    } else {
        m_calismaModu = calismaModuOf(*name).value_or(CalismaModu::serbest);
    }
    Q_EMIT changed();
}

void KelimeOgrenmeV2Provider::_loadCumlePreset()
{
    PreferenceStore *store = prefs();
    if (!store) {
        providerLogSatiri(QStringLiteral("[V2CumlePreset] Yükleme hatası: no preference store"));
        return;
    }
    // As with the mode: while a list is chosen, neither the stored preset nor its filters are
    // applied.
    if (m_seciliListe)
        return;
    if (const auto name = store->getString(anahtar("cumle_turu_preset"))) {
        // The named preset wins. Without one, the older yes/no setting is converted: true with
        // word levels {"B1"} gives orta, false gives serbest. The result is saved under the new
        // key, so the next start takes the first branch.
        m_seciliCumlePreset = presetAdindan(*name).value_or(CumleTuruPreset::baslangic);
    } else if (const auto legacy = store->getBool(anahtar("cumle_turu_onerilen_mod"))) {
        m_seciliCumlePreset = *legacy ? onerilenPresetHesapla(m_seciliKelimeSeviyeleri) : CumleTuruPreset::serbest;
        _persistCumlePreset(m_seciliCumlePreset);
    }
    // Also runs when nothing was stored, so that the filter members match the preset the object
    // starts with.
    _uygulaEfektifFiltre();
    Q_EMIT changed();
}

void KelimeOgrenmeV2Provider::_persistCumlePreset(CumleTuruPreset preset)
{
    yerelYaz(anahtar("cumle_turu_preset"), presetAdi(preset), QStringLiteral("[V2CumlePreset]"));
}

// --- Setters ------------------------------------------------------------------------------------------

void KelimeOgrenmeV2Provider::degisti(std::initializer_list<const char *> keys)
{
    // Marks settings as changed by the learner in this run. The profile read skips marked keys, so
    // a late answer cannot undo a fresh choice. The texts must equal the keys in profilNesnesi(),
    // or the mark protects nothing.
    for (const char *key : keys)
        m_tercihler->ayarDegisti(QString::fromLatin1(key));
}

void KelimeOgrenmeV2Provider::kaydetBaslat()
{
    // The task is dropped and the save runs on by itself. Calling this after each small change is
    // cheap, because overlapping saves are merged.
    saveUserPreferencesToSupabase();
}

// The setters share one order: member, mark, signal, local copy, profile. The member and the mark
// must come before the save, which builds its object from the members and relies on the marks
// while the stored profile is still unread.
void KelimeOgrenmeV2Provider::updateGorunumTuru(SoruGorunumTuru value)
{
    // Choosing the present value does nothing and sets no mark, so a profile read later may still
    // replace it.
    if (value == m_gorunumTuru)
        return;
    m_gorunumTuru = value;
    degisti({"gorunumTuru"});
    Q_EMIT changed();
    yerelYaz(anahtar("gorunum_turu"), soruGorunumTuruAdi(value), QStringLiteral("[V2GorunumTuru]"));
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::updateOtomatikSeslendirme(bool value)
{
    // There is no test for an equal value here: confirming the present setting also marks it as
    // the learner's choice and saves it.
    m_otomatikSeslendirme = value;
    degisti({"otomatikSeslendirme"});
    Q_EMIT changed();
    yerelYaz(anahtar("otomatik_seslendirme"), value, QStringLiteral("[V2Seslendirme]"));
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::updateOtomatikCeviriSeslendirme(bool value)
{
    m_otomatikCeviriSeslendirme = value;
    degisti({"otomatikCeviriSeslendirme"});
    Q_EMIT changed();
    yerelYaz(anahtar("otomatik_ceviri_seslendirme"), value, QStringLiteral("[V2Seslendirme]"));
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::updateSeslendirmeSirasi(SeslendirmeSirasi value)
{
    if (value == m_seslendirmeSirasi)
        return;
    m_seslendirmeSirasi = value;
    degisti({"seslendirmeSirasi"});
    Q_EMIT changed();
    yerelYaz(anahtar("seslendirme_sirasi"), seslendirmeSirasiName(value), QStringLiteral("[V2SeslendirmeSirasi]"));
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::updateCevapSonrasiSeslendirme(bool value)
{
    if (value == m_cevapSonrasiSeslendirme)
        return;
    m_cevapSonrasiSeslendirme = value;
    degisti({"cevapSonrasiSeslendirme"});
    Q_EMIT changed();
    yerelYaz(anahtar("cevap_sonrasi_seslendirme"), value, QStringLiteral("[V2CevapSonrasiSeslendirme]"));
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::updateSesEfekti(bool value)
{
    if (value == m_sesEfekti)
        return;
    m_sesEfekti = value;
    degisti({"sesEfekti"});
    Q_EMIT changed();
    yerelYaz(anahtar("ses_efekti"), value, QStringLiteral("[V2SesEfekti]"));
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::updateGramerRenklendirme(bool value)
{
    if (value == m_gramerRenklendirme)
        return;
    m_gramerRenklendirme = value;
    degisti({"gramerRenklendirme"});
    Q_EMIT changed();
    yerelYaz(anahtar("gramer_renklendirme"), value, QStringLiteral("[V2GramerRenklendirme]"));
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::markCoachMarkGosterildi()
{
    // Goes one way in this method. Repeated calls cost nothing, and hesapDegisti() sets the flag
    // back for another account.
    if (m_coachMarkGosterildi)
        return;
    m_coachMarkGosterildi = true;
    degisti({"coachMarkGosterildi"});
    Q_EMIT changed();
    yerelYaz(anahtar("coach_mark_gosterildi"), true, QStringLiteral("[V2CoachMark]"));
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::updateSeciliMod(CalismaModu value)
{
    if (value == m_calismaModu)
        return;
    m_calismaModu = value;
    degisti({"calismaModu"});
    Q_EMIT changed();
    yerelYaz(anahtar("calisma_modu"), calismaModuAdi(value), QStringLiteral("[V2CalismaModu]"));
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::updateBilmiyorumGoster(bool value)
{
    // Kept in the profile but not in the local store, like the four settings after it. At the next
    // start its default holds until the profile has been read.
    m_bilmiyorumGoster = value;
    degisti({"bilmiyorumGoster"});
    Q_EMIT changed();
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::updateYaziBoyutu(double value)
{
    m_yaziBoyutu = value;
    degisti({"yaziBoyutu"});
    Q_EMIT changed();
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::updateBeklemeSuresiSaniye(int value)
{
    m_beklemeSuresiSaniye = value;
    degisti({"beklemeSuresiSaniye"});
    Q_EMIT changed();
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::updateCevaplamaCoktanSecme(bool value)
{
    m_cevaplamaCoktanSecme = value;
    degisti({"cevaplamaCoktanSecme"});
    Q_EMIT changed();
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::updateAltSiksizMod(bool value)
{
    m_altSiksizMod = value;
    degisti({"altSiksizMod"});
    Q_EMIT changed();
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::updateSeciliKelimeTurleri(QStringList value)
{
    m_seciliKelimeTurleri = std::move(value);
    degisti({"seciliKelimeTurleri"});
    // Words fetched under the old choice are dropped before the signal, so listeners see the
    // cleared counters together with the new filter.
    _invalidateForFilterChange();
    Q_EMIT changed();
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::updateSeciliKelimeSeviyeleri(QStringList value)
{
    m_seciliKelimeSeviyeleri = std::move(value);
    degisti({"seciliKelimeSeviyeleri"});
    _invalidateForFilterChange();
    Q_EMIT changed();
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::updateSeciliKelimeGoethe(QList<int> value)
{
    m_seciliKelimeGoethe = std::move(value);
    degisti({"seciliKelimeGoethe"});
    _invalidateForFilterChange();
    Q_EMIT changed();
    kaydetBaslat();
}

QString KelimeOgrenmeV2Provider::cevaplamaKodu() const
{
    // These codes are the ones _modCCevaplamaModuSet() takes. m_altSiksizMod has no effect on the
    // code while multiple choice is off.
    if (!m_cevaplamaCoktanSecme)
        return QStringLiteral("y");
    return m_altSiksizMod ? QStringLiteral("m2") : QStringLiteral("c");
}

QVariantList KelimeOgrenmeV2Provider::seciliKelimeGoetheListesi() const
{
    return varyantListe(m_seciliKelimeGoethe);
}

bool KelimeOgrenmeV2Provider::sadeceGoethe() const
{
    // True for exactly {1}. Both {0, 1} and an empty list give false, which matches the two states
    // that setSadeceGoethe() writes.
    return m_seciliKelimeGoethe.size() == 1 && m_seciliKelimeGoethe.first() == 1;
}

void KelimeOgrenmeV2Provider::setGorunumTuruAdi(const QString &name)
{
    if (name.isEmpty())
        return;
    // An unknown name falls back to the present view, and the setter then returns without a mark,
    // a signal or a save.
    updateGorunumTuru(soruGorunumTuruOf(name).value_or(m_gorunumTuru));
}

void KelimeOgrenmeV2Provider::setSeslendirmeSirasiAdi(const QString &name)
{
    if (name.isEmpty())
        return;
    updateSeslendirmeSirasi(seslendirmeSirasiFromName(name, m_seslendirmeSirasi));
}

void KelimeOgrenmeV2Provider::setCalismaModuAdi(const QString &name)
{
    // An empty or unknown name resolves to the present mode, so the call changes nothing.
    updateSeciliMod(calismaModuOf(name).value_or(m_calismaModu));
}

void KelimeOgrenmeV2Provider::toggleSeviye(const QString &level)
{
    // Works on a copy and hands it to the setter, so a tap gets the same marking, clearing and
    // saving as a whole new list. New levels go to the end, and removing the last one leaves an
    // empty list.
    QStringList kopya = m_seciliKelimeSeviyeleri;
    if (kopya.contains(level))
        kopya.removeAll(level);
    else
        kopya.append(level);
    updateSeciliKelimeSeviyeleri(kopya);
}

void KelimeOgrenmeV2Provider::toggleKelimeTuru(const QString &type)
{
    QStringList kopya = m_seciliKelimeTurleri;
    if (kopya.contains(type))
        kopya.removeAll(type);
    else
        kopya.append(type);
    updateSeciliKelimeTurleri(kopya);
}

void KelimeOgrenmeV2Provider::setSadeceGoethe(bool on)
{
    // Off means both codes, the same value resetAll() sets, and not an empty list.
    updateSeciliKelimeGoethe(on ? QList<int>{1} : QList<int>{0, 1});
}

// --- Sentence presets and filters ------------------------------------------------------------------

void KelimeOgrenmeV2Provider::_uygulaEfektifFiltre()
{
    // Overwrites the four sentence filters with those of the preset. For serbest they all become
    // empty, so a caller that has hand-picked lists must put them in afterwards.
    const SeviyeFiltresi f = efektifFiltreHesapla(m_seciliCumlePreset);
    m_seciliTempuslar = QList<int>(f.tempus);
    m_seciliStrukturler = QList<int>(f.struktur);
    m_extrasBlacklist = QSet<QString>(f.extrasBlacklist);
    m_seciliPrateritumTurleri = QSet<QString>(f.prateritumTurleri);
    // "tumu" stands for all kinds, but each kind is also tested and toggled by its own name.
    // Adding the two names makes them count as selected: for orta, {"tumu"} becomes {"tumu",
    // "seinhaben", "modal"}.
    if (m_seciliPrateritumTurleri.contains(QStringLiteral("tumu"))) {
        m_seciliPrateritumTurleri.insert(QStringLiteral("seinhaben"));
        m_seciliPrateritumTurleri.insert(QStringLiteral("modal"));
    }
}

CumleTuruPreset KelimeOgrenmeV2Provider::onerilenPresetHesapla(const QStringList &levels) const
{
    QStringList seviyeler = levels;
    // Without chosen word levels the level of the active guided stage decides: a stage of level
    // "A2" gives temel. With no stage either, the list stays empty and the result is baslangic.
    if (seviyeler.isEmpty()) {
        if (const auto seviye = modCSeviye())
            seviyeler = {*seviye};
    }
    return onerilenPreset(seviyeler);
}

QString KelimeOgrenmeV2Provider::onerilenPresetAdi() const
{
    return presetAdi(onerilenPresetHesapla(m_seciliKelimeSeviyeleri));
}

OnerilenSet KelimeOgrenmeV2Provider::onerilenSetHesapla() const
{
    // Taken from the preset's raw filter and not from the selected members. For orta it therefore
    // holds just "tumu", without the two names that _uygulaEfektifFiltre() adds to the selection.
    const SeviyeFiltresi f = efektifFiltreHesapla(m_seciliCumlePreset);
    return {f.prateritumTurleri, f.struktur, f.tempus};
}

QVariantMap KelimeOgrenmeV2Provider::onerilenSetMap() const
{
    const OnerilenSet set = onerilenSetHesapla();
    return {{QStringLiteral("prateritumTurleri"), QVariant(siraliUyeler(set.prateritumTurleri))},
            {QStringLiteral("struktur"), varyantListe(set.struktur)},
            {QStringLiteral("tempus"), varyantListe(set.tempus)}};
}

QVariantList KelimeOgrenmeV2Provider::seciliTempuslarListesi() const
{
    return varyantListe(m_seciliTempuslar);
}

QVariantList KelimeOgrenmeV2Provider::seciliStrukturlerListesi() const
{
    return varyantListe(m_seciliStrukturler);
}

QStringList KelimeOgrenmeV2Provider::seciliPrateritumTurleriListesi() const
{
    return siraliUyeler(m_seciliPrateritumTurleri);
}

void KelimeOgrenmeV2Provider::updateCumlePreset(CumleTuruPreset preset)
{
    if (preset == m_seciliCumlePreset)
        return;
    m_seciliCumlePreset = preset;
    // The filters are replaced before the pool is cleared and before the signal, so whatever
    // reloads in response already sees the new ones.
    _uygulaEfektifFiltre();
    // false keeps the word statistics: a sentence preset changes which sentences are shown and
    // leaves the word filters alone.
    _invalidateForFilterChange(false);
    // The preset rewrites the three lists as well, so they are marked with it. The excluded
    // letters need no mark, because they are not part of the saved object and follow from the
    // preset.
    degisti({"seciliCumlePreset", "seciliTempuslar", "seciliStrukturler", "seciliPrateritumTurleri"});
    Q_EMIT changed();
    _persistCumlePreset(preset);
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::_maybeAutoSerbest()
{
    // A filter changed by hand no longer matches a preset, so the choice becomes serbest. The
    // tenses, structures and Präteritum kinds in force stay as the starting point for the change,
    // and only the excluded letters are emptied. Signal and profile save are left to the caller.
    if (m_seciliCumlePreset == CumleTuruPreset::serbest)
        return;
    m_seciliCumlePreset = CumleTuruPreset::serbest;
    m_extrasBlacklist = QSet<QString>();
    degisti({"seciliCumlePreset", "seciliTempuslar", "seciliStrukturler", "seciliPrateritumTurleri"});
    _persistCumlePreset(CumleTuruPreset::serbest);
}

void KelimeOgrenmeV2Provider::updateSeciliTempuslar(QList<int> value)
{
    _maybeAutoSerbest();
    m_seciliTempuslar = std::move(value);
    degisti({"seciliTempuslar"});
    _invalidateForFilterChange(false);
    Q_EMIT changed();
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::updateSeciliStrukturler(QList<int> value)
{
    _maybeAutoSerbest();
    m_seciliStrukturler = std::move(value);
    degisti({"seciliStrukturler"});
    _invalidateForFilterChange(false);
    Q_EMIT changed();
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::togglePrateritumTur(const QString &kind)
{
    _maybeAutoSerbest();
    // Copies are changed first and assigned together, because the kinds and the tense list have to
    // stay in step.
    QSet<QString> turler = m_seciliPrateritumTurleri;
    QList<int> tempuslar = m_seciliTempuslar;
    if (turler.contains(kind)) {
        turler.remove(kind);
        // Tense code 1 follows the kinds. With kinds {"modal"} and tenses {0, 1}, removing "modal"
        // leaves no kind, so the tenses become {0}. Tapping "modal" again brings both back.
        if (turler.isEmpty())
            tempuslar.removeOne(1);
    } else {
        turler.insert(kind);
        if (!tempuslar.contains(1))
            tempuslar.append(1);
    }
    m_seciliPrateritumTurleri = turler;
    m_seciliTempuslar = tempuslar;
    degisti({"seciliPrateritumTurleri", "seciliTempuslar"});
    _invalidateForFilterChange(false);
    Q_EMIT changed();
    kaydetBaslat();
}

void KelimeOgrenmeV2Provider::setCumlePresetAdi(const QString &name)
{
    // A name that matches no preset is ignored, where the load methods would fall back to
    // baslangic.
    if (const auto preset = presetAdindan(name))
        updateCumlePreset(*preset);
}

void KelimeOgrenmeV2Provider::toggleTempus(int code)
{
    QList<int> kopya = m_seciliTempuslar;
    if (kopya.contains(code))
        kopya.removeAll(code);
    else
        kopya.append(code);
    // The setter also moves the preset to serbest, so a single tap on a tense ends the recommended
    // selection.
    updateSeciliTempuslar(kopya);
}

void KelimeOgrenmeV2Provider::toggleStruktur(int code)
{
    QList<int> kopya = m_seciliStrukturler;
    if (kopya.contains(code))
        kopya.removeAll(code);
    else
        kopya.append(code);
    updateSeciliStrukturler(kopya);
}

void KelimeOgrenmeV2Provider::_invalidateForFilterChange(bool sifirlaKelimeStats)
{
    // The new generation number marks a load or a word choice begun under the old filters as
    // outdated, so it has to change with each filter change.
    ++m_filtreNesli;
    if (m_kelimeKaynagi)
        m_kelimeKaynagi->reset();
    m_sonHavuz = QList<QJsonObject>();
    m_uygulananKriter.clear();
    m_bilmeOrani = 0;
    m_havuzToplam = 0;
    m_filtreSayi = 0;
    // These totals describe the learner's words and not the sentences, so a change of sentence
    // filters alone keeps them.
    if (sifirlaKelimeStats) {
        m_toplamKelimeSayisi = 0;
        m_cevaplananSayisi = 0;
        m_ortalamaOran = 0;
        m_ortalamaPuan = 0;
        m_genelIlerleme = 0;
    }
    // The session counters and the answer history start again in both cases, since the answers so
    // far were given under other filters.
    m_oturumSoruSayisi = m_oturumDogru = m_oturumYakin = m_oturumYanlis = 0;
    m_cevapGecmisi.clear();
}

// --- Profile --------------------------------------------------------------------------------------------

std::optional<QString> KelimeOgrenmeV2Provider::currentUserId() const
{
    // An error while asking for the session counts as nobody signed in, so callers have one case
    // to handle: no id, no profile access.
    try {
        if (!m_client)
            return std::nullopt;
        if (const auto user = m_client->auth()->currentUser())
            return user->id;
    } catch (...) {
    }
    return std::nullopt;
}

QJsonObject KelimeOgrenmeV2Provider::profilNesnesi() const
{
    // The guided mode is saved as one nested object. Unset values are written as explicit nulls,
    // which the profile read turns back into unset ones, so "no stage yet" stays distinct from a
    // stage number.
    QJsonObject modC;
    modC.insert(QStringLiteral("aktifAsama"), m_aktifAsama ? QJsonValue(*m_aktifAsama) : QJsonValue());
    modC.insert(QStringLiteral("sonKontrolSoruNo"), m_sonKontrolSoruNo);
    modC.insert(QStringLiteral("cevaplamaTercihi"),
                m_cevaplamaTercihi ? QJsonValue(*m_cevaplamaTercihi) : QJsonValue());
    modC.insert(QStringLiteral("gosterimBazi"), m_gosterimBazi ? QJsonValue(*m_gosterimBazi) : QJsonValue());
    modC.insert(QStringLiteral("sonGosterilenYuzde"), m_sonGosterilenYuzde);

    // The complete saved state, built anew from the members at each write. The keys must match
    // those used by degisti() and by syncUserPreferencesFromSupabase(); a key renamed in one place
    // alone would be saved but not read back.
    return {
        {QStringLiteral("gorunumTuru"), soruGorunumTuruAdi(m_gorunumTuru)},
        {QStringLiteral("otomatikSeslendirme"), m_otomatikSeslendirme},
        {QStringLiteral("otomatikCeviriSeslendirme"), m_otomatikCeviriSeslendirme},
        {QStringLiteral("seslendirmeSirasi"), seslendirmeSirasiName(m_seslendirmeSirasi)},
        {QStringLiteral("cevapSonrasiSeslendirme"), m_cevapSonrasiSeslendirme},
        {QStringLiteral("sesEfekti"), m_sesEfekti},
        {QStringLiteral("gramerRenklendirme"), m_gramerRenklendirme},
        {QStringLiteral("bilmiyorumGoster"), m_bilmiyorumGoster},
        {QStringLiteral("yaziBoyutu"), m_yaziBoyutu},
        {QStringLiteral("beklemeSuresiSaniye"), m_beklemeSuresiSaniye},
        {QStringLiteral("coachMarkGosterildi"), m_coachMarkGosterildi},
        {QStringLiteral("seciliKelimeTurleri"), jsonDizi(m_seciliKelimeTurleri)},
        {QStringLiteral("seciliKelimeSeviyeleri"), jsonDizi(m_seciliKelimeSeviyeleri)},
        {QStringLiteral("seciliKelimeGoethe"), jsonDizi(m_seciliKelimeGoethe)},
        {QStringLiteral("cevaplamaCoktanSecme"), m_cevaplamaCoktanSecme},
        {QStringLiteral("altSiksizMod"), m_altSiksizMod},
        {QStringLiteral("calismaModu"), calismaModuAdi(m_calismaModu)},
        {QStringLiteral("seciliCumlePreset"), presetAdi(m_seciliCumlePreset)},
        {QStringLiteral("tempusAgirlikAktif"), m_tempusAgirlikAktif},
        {QStringLiteral("seciliTempuslar"), jsonDizi(m_seciliTempuslar)},
        {QStringLiteral("seciliStrukturler"), jsonDizi(m_seciliStrukturler)},
        {QStringLiteral("seciliPrateritumTurleri"), jsonDizi(siraliUyeler(m_seciliPrateritumTurleri))},
        {QStringLiteral("modC"), modC},
    };
}

QCoro::Task<void> KelimeOgrenmeV2Provider::saveUserPreferencesToSupabase()
{
    // Saves run one at a time; a save asked for while one runs is folded into one more
    // write of the then current state.
    const QPointer<KelimeOgrenmeV2Provider> guard(this);
    // Set before the test below, so a save already running sees the request and makes another
    // round.
    m_kayitBekliyor = true;
    if (m_kayitSuruyor) {
        // A loop, because a new save may have begun between the signal and this wake-up. Example:
        // calls B and C arrive while A writes; A's loop makes one more write with the latest
        // state, and both waits end after it, which makes two writes for three calls.
        while (guard && m_kayitSuruyor) {
            auto bitti = sinyaliBekle(this, &KelimeOgrenmeV2Provider::_kayitBitti);
            co_await bitti;
        }
        co_return;
    }
    m_kayitSuruyor = true;
    while (guard && m_kayitBekliyor) {
        // Cleared before the write and not after it. A change made during the write is not in the
        // object already built, and its request must survive to start the next round.
        m_kayitBekliyor = false;
        co_await kaydetAdimi();
    }
    if (!guard)
        co_return;
    // The flag falls before the signal goes out, otherwise the woken callers would find a save
    // still running and wait again.
    m_kayitSuruyor = false;
    Q_EMIT _kayitBitti();
}

// One write of the present state. Errors end here in a log line; if one escaped, the loop in
// saveUserPreferencesToSupabase() would break off with its running flag set and later saves would
// wait without end.
QCoro::Task<void> KelimeOgrenmeV2Provider::kaydetAdimi()
{
    const QPointer<KelimeOgrenmeV2Provider> guard(this);
    std::exception_ptr failure;
    try {
        // Without a session there is no profile to write, so the step ends quietly and the local
        // copies are what remains.
        if (!currentUserId())
            co_return;
        // The stored object not known yet: what is stored stays and only what the learner
        // changed in this run replaces it (nothing stored: the whole object).
        co_await m_tercihler->koruyarakYaz(profilNesnesi());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        providerLogSatiri(QStringLiteral("[V2Preferences] Supabase kaydetme hatası: ") + errorText(failure));
}

// Reads the profile at most once per account; modCAsamaYukle() shares the flag and hesapDegisti()
// clears it. Without a user the flag stays down, so a call after signing in still reads. A failed
// read is not repeated, because the flag is already set.
QCoro::Task<void> KelimeOgrenmeV2Provider::profiliBirKezOku()
{
    if (m_profilSenkronize)
        co_return;
    const std::optional<QString> userId = currentUserId();
    if (!userId)
        co_return;
    m_profilSenkronize = true;
    co_await syncUserPreferencesFromSupabase(*userId);
}

QCoro::Task<void> KelimeOgrenmeV2Provider::syncUserPreferencesFromSupabase(QString userId)
{
    Q_UNUSED(userId) // the profile is always the session user's
    const QPointer<KelimeOgrenmeV2Provider> guard(this);
    std::exception_ptr failure;
    try {
        // No value at all means that the read gave no answer, so the entry is not reported as
        // read.
        const std::optional<QJsonValue> kayitli = co_await m_tercihler->oku();
        if (!guard || !kayitli)
            co_return;
        // The read worked but nothing is stored yet. The members keep their values and the entry
        // counts as read.
        if (kayitli->isUndefined() || kayitli->isNull()) {
            m_tercihler->girdiOkundu();
            co_return;
        }
        if (!kayitli->isObject())
            tipHatasi(QString::fromLatin1(kProfilAnahtari), "an object");
        const QJsonObject p = kayitli->toObject();
        const QSet<QString> yerel = m_tercihler->degisenAyarlar();
        // Gives a stored value only when the key exists and the learner has not changed that
        // setting in this run. In both other cases the member keeps what it has.
        auto al = [&](const char *key) -> std::optional<QJsonValue> {
            const QString k = QString::fromLatin1(key);
            if (!p.contains(k) || yerel.contains(k))
                return std::nullopt;
            return p.value(k);
        };

        if (auto v = al("gorunumTuru"))
            m_gorunumTuru = soruGorunumTuruOf(metinOku(*v, QStringLiteral("gorunumTuru"))).value_or(SoruGorunumTuru::klasik);
        if (auto v = al("otomatikSeslendirme"))
            m_otomatikSeslendirme = boolOku(*v, QStringLiteral("otomatikSeslendirme"));
        if (auto v = al("otomatikCeviriSeslendirme"))
            m_otomatikCeviriSeslendirme = boolOku(*v, QStringLiteral("otomatikCeviriSeslendirme"));
        if (auto v = al("seslendirmeSirasi"))
            m_seslendirmeSirasi = seslendirmeSirasiFromName(metinOku(*v, QStringLiteral("seslendirmeSirasi")));
        if (auto v = al("cevapSonrasiSeslendirme"))
            m_cevapSonrasiSeslendirme = boolOku(*v, QStringLiteral("cevapSonrasiSeslendirme"));
        if (auto v = al("sesEfekti"))
            m_sesEfekti = boolOku(*v, QStringLiteral("sesEfekti"));
        if (auto v = al("gramerRenklendirme"))
            m_gramerRenklendirme = boolOku(*v, QStringLiteral("gramerRenklendirme"));
        if (auto v = al("bilmiyorumGoster"))
            m_bilmiyorumGoster = boolOku(*v, QStringLiteral("bilmiyorumGoster"));
        if (auto v = al("yaziBoyutu"))
            m_yaziBoyutu = sayiOku(*v, QStringLiteral("yaziBoyutu"));
        // The profile holds a JSON number; a fraction is cut off, so 2.7 becomes 2 seconds.
        if (auto v = al("beklemeSuresiSaniye"))
            m_beklemeSuresiSaniye = int(sayiOku(*v, QStringLiteral("beklemeSuresiSaniye")));
        if (auto v = al("coachMarkGosterildi"))
            m_coachMarkGosterildi = boolOku(*v, QStringLiteral("coachMarkGosterildi"));
        if (auto v = al("seciliKelimeTurleri"))
            m_seciliKelimeTurleri = metinListesi(*v, QStringLiteral("seciliKelimeTurleri"));
        // Must be read before the preset below: converting the older yes/no setting derives the
        // preset from these levels.
        if (auto v = al("seciliKelimeSeviyeleri"))
            m_seciliKelimeSeviyeleri = metinListesi(*v, QStringLiteral("seciliKelimeSeviyeleri"));
        if (auto v = al("seciliKelimeGoethe"))
            m_seciliKelimeGoethe = sayiListesi(*v, QStringLiteral("seciliKelimeGoethe"));
        if (auto v = al("cevaplamaCoktanSecme"))
            m_cevaplamaCoktanSecme = boolOku(*v, QStringLiteral("cevaplamaCoktanSecme"));
        if (auto v = al("altSiksizMod"))
            m_altSiksizMod = boolOku(*v, QStringLiteral("altSiksizMod"));
        if (auto v = al("calismaModu")) {
            const QString name = metinOku(*v, QStringLiteral("calismaModu"));
            // Reads the older name as serbest, like _loadCalismaModu(), and the local write
            // further down then stores the present name.
            m_calismaModu = name == u"belirlenmis" ? CalismaModu::serbest : calismaModuOf(name).value_or(CalismaModu::serbest);
        }

        // The preset and its filters; a preset the learner chose in this run stays, with its filters.
        if (!yerel.contains(QStringLiteral("seciliCumlePreset"))) {
            if (auto v = al("seciliCumlePreset")) {
                m_seciliCumlePreset = presetAdindan(metinOku(*v, QStringLiteral("seciliCumlePreset")))
                                          .value_or(CumleTuruPreset::baslangic);
            } else if (auto legacy = al("cumleTuruOnerilenMod")) {
                m_seciliCumlePreset = boolOku(*legacy, QStringLiteral("cumleTuruOnerilenMod"))
                    ? onerilenPresetHesapla(m_seciliKelimeSeviyeleri)
                    : CumleTuruPreset::serbest;
            }
        }
        // A stored null counts as switched on here. For the other switches a null is a type error
        // that ends the read.
        if (auto v = al("tempusAgirlikAktif"))
            m_tempusAgirlikAktif = v->isNull() ? true : boolOku(*v, QStringLiteral("tempusAgirlikAktif"));
        if (!yerel.contains(QStringLiteral("seciliCumlePreset"))) {
            // The preset's filters are laid down first and the stored lists replace them where
            // present. This keeps hand-picked lists for serbest, whose own filter is empty. The
            // excluded letters are not stored and come from the preset alone.
            _uygulaEfektifFiltre();
            if (auto v = al("seciliTempuslar"))
                m_seciliTempuslar = sayiListesi(*v, QStringLiteral("seciliTempuslar"));
            if (auto v = al("seciliStrukturler"))
                m_seciliStrukturler = sayiListesi(*v, QStringLiteral("seciliStrukturler"));
            if (auto v = al("seciliPrateritumTurleri")) {
                const QStringList turler = metinListesi(*v, QStringLiteral("seciliPrateritumTurleri"));
                m_seciliPrateritumTurleri = QSet<QString>(turler.begin(), turler.end());
            }
        }

        // The guided mode has a single mark. Once any part of it was changed in this run, the
        // whole stored object is skipped, so a local stage is not mixed with stored progress.
        if (auto v = al("modC")) {
            if (!v->isObject())
                tipHatasi(QStringLiteral("modC"), "an object");
            const QJsonObject m = v->toObject();
            auto sayi = [&](const char *key) -> std::optional<double> {
                // Absent and null both mean unset. A wrong type throws with the full path in the
                // message, such as "modC.aktifAsama".
                const QJsonValue x = m.value(QString::fromLatin1(key));
                if (x.isUndefined() || x.isNull())
                    return std::nullopt;
                return sayiOku(x, QStringLiteral("modC.") + QString::fromLatin1(key));
            };
            const QJsonValue tercih = m.value(u"cevaplamaTercihi");
            // The four numbers are read before the first member is assigned, so a mistyped one
            // leaves the guided state as it was.
            const auto asama = sayi("aktifAsama");
            const auto kontrol = sayi("sonKontrolSoruNo");
            const auto baz = sayi("gosterimBazi");
            const auto gosterilen = sayi("sonGosterilenYuzde");
            m_aktifAsama = asama ? std::optional<int>(int(*asama)) : std::nullopt;
            m_sonKontrolSoruNo = kontrol ? int(*kontrol) : 0;
            m_cevaplamaTercihi = (tercih.isUndefined() || tercih.isNull())
                ? std::nullopt
                : std::optional<QString>(metinOku(tercih, QStringLiteral("modC.cevaplamaTercihi")));
            m_gosterimBazi = baz;
            m_sonGosterilenYuzde = gosterilen ? int(*gosterilen) : 0;
        }

        // Reached only when the fields taken over have passed their type checks; an error above
        // skips it and leaves the entry reported as unread.
        m_tercihler->girdiOkundu();

        // The next start shows these before the profile is read.
        PreferenceStore *store = prefs();
        // These are the keys that yerelAyarlariOku() loads. Settings kept in the profile alone are
        // not written here. A setting added to one side needs its counterpart on the other.
        if (store) {
            co_await store->setString(anahtar("gorunum_turu"), soruGorunumTuruAdi(m_gorunumTuru));
            co_await store->setBool(anahtar("otomatik_seslendirme"), m_otomatikSeslendirme);
            co_await store->setBool(anahtar("otomatik_ceviri_seslendirme"), m_otomatikCeviriSeslendirme);
            co_await store->setString(anahtar("seslendirme_sirasi"), seslendirmeSirasiName(m_seslendirmeSirasi));
            co_await store->setBool(anahtar("cevap_sonrasi_seslendirme"), m_cevapSonrasiSeslendirme);
            co_await store->setBool(anahtar("ses_efekti"), m_sesEfekti);
            co_await store->setBool(anahtar("gramer_renklendirme"), m_gramerRenklendirme);
            co_await store->setBool(anahtar("coach_mark_gosterildi"), m_coachMarkGosterildi);
            co_await store->setString(anahtar("calisma_modu"), calismaModuAdi(m_calismaModu));
            co_await store->setString(anahtar("cumle_turu_preset"), presetAdi(m_seciliCumlePreset));
        }
        if (!guard)
            co_return;
        Q_EMIT changed();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        providerLogSatiri(QStringLiteral("[V2Preferences] Supabase yükleme hatası: ") + errorText(failure));
}

// --- Reset ------------------------------------------------------------------------------------------------

void KelimeOgrenmeV2Provider::hesapDegisti()
{
    // The list session is ended before resetAll() runs, which would otherwise refill the previous
    // account's list. m_seciliListe must also be empty for the stored mode and preset to be loaded
    // further down.
    m_hariciOturum = false;
    m_hariciHedef.reset();
    m_seciliListe.reset();
    m_listeModu = false;
    m_modalModu = false;
    resetAll();
    kaynagiDegistir(new HavuzKaynagi(m_questionService, {}, this));
    // A choice or a load still running was for the previous account.
    ++m_filtreNesli;
    // Lets the next profiliBirKezOku() or guided stage load read the profile of the new account.
    m_profilSenkronize = false;
    m_tercihler->hesapDegisti();
    // From here on come the values resetAll() leaves alone. They need their defaults now, because
    // the local loads do not touch a member whose key is missing, and the previous account's
    // choice would remain.
    m_calismaModu = CalismaModu::serbest;
    m_aktifAsama.reset();
    m_cevaplamaTercihi.reset();
    m_gosterimBazi.reset();
    m_sonGosterilenYuzde = 0;
    m_seciliCumlePreset = CumleTuruPreset::baslangic;
    m_otomatikSeslendirme = true;
    m_otomatikCeviriSeslendirme = true;
    m_seslendirmeSirasi = SeslendirmeSirasi::onceSoru;
    m_cevapSonrasiSeslendirme = false;
    m_sesEfekti = true;
    m_gramerRenklendirme = true;
    m_gorunumTuru = SoruGorunumTuru::klasik;
    m_coachMarkGosterildi = false;
    m_altSiksizMod = true;
    m_tempusAgirlikAktif = true;
    m_secimNedeni = KelimeSecimNedeni::yeni;
    // Lays the locally stored values over the defaults. It also restores the sentence filters that
    // resetAll() emptied, since _loadCumlePreset() applies the preset's filters in any case.
    yerelAyarlariOku();
    Q_EMIT changed();
}

// Clears filters, progress and session but keeps the active stage, the working mode, the preset,
// and the sound and display switches; hesapDegisti() resets those itself. Nothing is marked or
// saved here, so a reset does not overwrite the stored profile.
void KelimeOgrenmeV2Provider::resetAll()
{
    // The guest's fixed list gives way to the pool: a member's words are chosen and recorded again.
    if (m_misafirModu)
        kaynagiDegistir(new HavuzKaynagi(m_questionService, {}, this));
    m_misafirModu = false;
    m_seciliKelimeTurleri = QStringList();
    m_seciliKelimeSeviyeleri = QStringList();
    m_seciliTempuslar = QList<int>();
    m_seciliStrukturler = QList<int>();
    // Both codes and not an empty list: this is the unrestricted state that setSadeceGoethe(false)
    // also gives.
    m_seciliKelimeGoethe = QList<int>{0, 1};
    m_extrasBlacklist = QSet<QString>();
    m_seciliPrateritumTurleri = QSet<QString>();

    // The loaded stage and its mastery go, but its number in m_aktifAsama stays, so
    // modCAsamaYukle() can fetch the same stage again without treating the learner as new.
    m_modCAsama.reset();
    m_modCMasteryYuzde = 0;
    m_sonKontrolSoruNo = 0;
    m_modCHavuzToplam.reset();
    m_modCGecisYuzdesi.reset();
    m_modCGecisBildirimi.reset();
    m_modCIlkGiris = false;

    m_cevaplamaCoktanSecme = true;
    m_bilmiyorumGoster = true;
    m_yaziBoyutu = 1.0;
    m_beklemeSuresiSaniye = 2;

    m_toplamKelimeSayisi = 0;
    m_cevaplananSayisi = 0;
    m_ortalamaOran = 0;
    m_ortalamaPuan = 0;
    m_genelIlerleme = 0;
    m_genelIlerlemeYukleniyor = false;

    // Clears the pool the way _invalidateForFilterChange() does, but without a new generation
    // number; hesapDegisti() raises that itself.
    if (m_kelimeKaynagi)
        m_kelimeKaynagi->reset();
    m_sonHavuz = QList<QJsonObject>();
    m_uygulananKriter.clear();
    m_bilmeOrani = 0;
    m_havuzToplam = 0;
    m_filtreSayi = 0;

    m_cevapGecmisi.clear();
    m_oturumSoruSayisi = m_oturumDogru = m_oturumYakin = m_oturumYanlis = 0;
    Q_EMIT changed();

    // A chosen list survives the reset, but its counters were just set to 0, so they have to be
    // fetched again.
    if (m_listeModu) {
        if (ListeKaynagi *liste = _listeKaynagiRef()) {
            // Both objects are passed as guarded parameters and not captured, because the lambda
            // is gone before the refill ends.
            auto yenile = [](QPointer<KelimeOgrenmeV2Provider> self, QPointer<ListeKaynagi> liste) -> QCoro::Task<void> {
                co_await liste->yenidenDoldur();
                // The account or the screen may have changed during the refill, so both objects
                // are tested before the figures are taken over.
                if (!self || !liste)
                    co_return;
                self->listeIstatistikleriniAl(*liste);
                Q_EMIT self->changed();
            };
            // Runs on after this method returns. Listeners first see the zeros from the signal
            // above and then the list's figures with the second one.
            yenile(this, liste);
        }
    }
}
