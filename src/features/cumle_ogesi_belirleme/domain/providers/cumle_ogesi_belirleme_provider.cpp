/*
 * Runs the sentence-element exercise on top of a shared base class, which calls the overrides here
 * for loading, questions, stages and external sessions. Settings live in members and go out both
 * to the local store and to the profile map. A question is fetched by _soruCek, marked through
 * toggleToken and judged by cevapKontrol, which then reports the score and brings progress up to
 * date. Coroutines hold a QPointer to the provider and test it after a wait, and m_soruNesli tells
 * late translations from current ones. An external session sets the learner's settings aside in
 * m_harici until they are restored.
 */
#include "features/cumle_ogesi_belirleme/domain/providers/cumle_ogesi_belirleme_provider.h"

#include "core/utils/error_text.h"
#include "core/utils/yeni_deger.h"
#include "platform/prefs/preference_store.h"
#include "shared/data/repositories/profil_tercihleri.h"
#include "shared/domain/rpc_row.h"

#include <QJsonArray>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Keeps the known role codes in their given order and drops the rest. The result may be empty;
// both callers then take the roles of the level.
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

// The tenses 0 and 2 become "0,2", the form _yereldenOku splits again.
QString tempusMetni(const QList<int> &tempuslar)
{
    QStringList parts;
    for (int t : tempuslar)
        parts.append(QString::number(t));
    return parts.join(u',');
}

} // namespace

// The prefix given to the base is spelled out again in _prefYaz and in the keys of _yereldenOku;
// the three must stay equal, or stored settings are no longer found.
CumleOgesiBelirlemeProvider::CumleOgesiBelirlemeProvider(QObject *parent, BackendClient *client, PreferenceStore *yerel)
    : CumleBelirlemeTemeli({.profilGirdisi = QString::fromLatin1(ProfilTercihleri::kCumleOgesiBelirleme),
                            .yerelOnek = u"satzglied_"_s,
                            .etiket = u"[Satzglied] "_s,
                            .gunlukKod = u"SATZGLIED"_s,
                            .birimSayisi = 6,
                            .baslangicGecisYuzdesi = 100,
                            .modYereldeTutulur = true},
                           parent, client, yerel)
{
    // This member belongs to the base class and so cannot stand in the initializer list.
    m_seciliTempuslar = {0};
}

CumleOgesiBelirlemeProvider::~CumleOgesiBelirlemeProvider() = default;

void CumleOgesiBelirlemeProvider::_varsayilanlaraDon()
{
    // The backup that kapat() hands back is dropped, so the settings set aside do not return over
    // the defaults.
    m_harici.kapat();
    m_seciliPreset = SatzgliedPreset::baslangic;
    m_seciliRoller = {u"sb"_s, u"fi"_s};
    m_seciliTempuslar = {0};
    m_ceviriGoster = false;
    m_cevapSonrasiSeslendirme = false;
    m_yapilarBlacklist.clear();
    m_modCAsama.reset();
}

QString CumleOgesiBelirlemeProvider::kriterSec(int r)
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::kriterSec(r);
}

QStringList CumleOgesiBelirlemeProvider::kumulatifSeviyeler(const QString &seviye)
{
    // The rank counts from 0, hence the + 1 that includes the level itself: B1 has rank 2, and the
    // first three entries are A1, A2, B1.
    const std::optional<int> rank = seviyeSirasi(seviye);
    if (!rank)
        return {seviye};
    return cefrSeviyeleri().mid(0, *rank + 1);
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
    // A translation already shown stays; the new language counts from the next _loadCeviri on.
    if (yeniDeger(m_icerikDili, dil))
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
    // With the free preset the learner's own roles and tenses stand; any other preset overwrites
    // both from the level. Signalling and saving are left to the callers.
    if (m_seciliPreset == SatzgliedPreset::serbest)
        return;
    m_seciliRoller = efektifRolSetiHesapla(m_seviye, m_seciliPreset);
    m_seciliTempuslar = efektifTempusSetiHesapla(m_seviye, m_seciliPreset);
}

// The lambda captures nothing because it is a temporary, gone at the end of the statement while
// its coroutine may still be waiting. Parameters are copied into the coroutine's frame and last
// until the write ends.
void CumleOgesiBelirlemeProvider::_prefYaz(QString anahtar, QJsonValue value)
{
    // Started, not waited: a failure is ignored (the value stays in memory).
    [](QPointer<PreferenceStore> store, QString k, QJsonValue v) -> QCoro::Task<void> {
        if (!store)
            co_return;
        try {
            co_await store->setValue(k, v);
        } catch (...) {
        }
    }(yerel(), u"satzglied_"_s + anahtar, std::move(value));
}

void CumleOgesiBelirlemeProvider::updatePreset(SatzgliedPreset preset)
{
    // Choosing the preset in force again is not a reset: roles changed with toggleRol since then
    // stay as they are.
    if (preset == m_seciliPreset)
        return;
    m_seciliPreset = preset;
    // Comes before the signal, so that views read the new preset together with its roles and
    // tenses.
    _uygulaEfektifSet();
    Q_EMIT changed();
    _prefYaz(u"preset"_s, satzgliedPresetAdi(preset));
    saveUserPreferencesToSupabase();
}

void CumleOgesiBelirlemeProvider::updatePresetAdi(const QString &ad)
{
    // A name that stands for no preset changes nothing.
    if (const std::optional<SatzgliedPreset> preset = satzgliedPresetCoz(ad))
        updatePreset(*preset);
}

void CumleOgesiBelirlemeProvider::toggleRol(const QString &rol)
{
    if (!satzgliedRolKodlari().contains(rol))
        return;
    if (m_seciliRoller.contains(rol)) {
        // The last entry cannot be switched off, since questions are requested by role: with sb
        // alone a tap on sb does nothing, with sb and fi it leaves fi.
        if (m_seciliRoller.size() <= 1)
            return;
        m_seciliRoller.removeAll(rol);
    } else {
        m_seciliRoller.append(rol);
    }
    Q_EMIT changed();
    _prefYaz(u"roller"_s, QJsonArray::fromStringList(m_seciliRoller));
    saveUserPreferencesToSupabase();
}

void CumleOgesiBelirlemeProvider::updateSeciliTempuslar(QList<int> tempuslar)
{
    m_seciliTempuslar = tempuslar;
    Q_EMIT changed();
    _prefYaz(u"tempuslar"_s, tempusMetni(m_seciliTempuslar));
    saveUserPreferencesToSupabase();
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::updateCeviriGoster(bool value)
{
    return _bayrakGuncelle(m_ceviriGoster, u"ceviri_goster"_s, value);
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::updateCevapSonrasiSeslendirme(bool value)
{
    return _bayrakGuncelle(m_cevapSonrasiSeslendirme, u"cevap_sonrasi_seslendirme"_s, value);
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
    // An explicit null is written when no stage is active, so the key is present in either case.
    QJsonObject modC{{u"aktifAsama"_s, m_modC.aktifAsama ? QJsonValue(*m_modC.aktifAsama) : QJsonValue(QJsonValue::Null)}};
    // _profilGirdisiUygula reads several of these keys back, so a key renamed here has to be
    // renamed there too.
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

// Relies on the order of a load: _yuklemeOncesi clears m_secimKayitli, then the profile entry or
// the local store may set it, and only then is it read here.
void CumleOgesiBelirlemeProvider::_yuklemeSonrasi()
{
    // The preset the wizard shows is the selection the learner gets: a new learner (nothing stored
    // in the profile or on the device) with "baslangic" gets its level's roles and tenses, not the
    // bare defaults. A stored selection stays as it was stored.
    if (!m_secimKayitli && m_seciliPreset != SatzgliedPreset::serbest) {
        // Copies from before the recalculation, so that changed() is sent only if roles or tenses
        // really differ.
        const QStringList roller = m_seciliRoller;
        const QList<int> tempuslar = m_seciliTempuslar;
        _uygulaEfektifSet();
        if (roller != m_seciliRoller || tempuslar != m_seciliTempuslar)
            Q_EMIT changed();
    }
}

void CumleOgesiBelirlemeProvider::_profilGirdisiUygula(const QJsonObject &map)
{
    // The entry counts as a stored selection by merely existing, even if it names neither preset
    // nor roles.
    m_secimKayitli = true;
    // A missing key leaves the field as it is, while a value that is not a bool sets the default.
    const auto bayrak = [&map](const QString &key, bool &field, bool varsayilan) {
        if (!map.contains(key))
            return;
        const QJsonValue v = map.value(key);
        field = v.isBool() ? v.toBool() : varsayilan;
    };
    if (map.contains(u"seciliPreset"_s))
        m_seciliPreset = satzgliedPresetCoz(map.value(u"seciliPreset"_s).toString()).value_or(SatzgliedPreset::baslangic);
    if (map.contains(u"seciliRoller"_s)) {
        const QStringList roles = rolleriSuz(map.value(u"seciliRoller"_s).toArray());
        // The fallback depends on m_seviye, so the level must be in place before this runs.
        m_seciliRoller = roles.isEmpty() ? seviyeRolleriGetir(m_seviye) : roles;
    }
    bayrak(u"ceviriGoster"_s, m_ceviriGoster, false);
    bayrak(u"cevapSonrasiSeslendirme"_s, m_cevapSonrasiSeslendirme, false);
}

QList<std::pair<QString, QJsonValue>> CumleOgesiBelirlemeProvider::_yerelKopya() const
{
    // The keys carry no prefix here. Tenses are stored as text and roles as an array, which is how
    // _yereldenOku expects them.
    return {
        {u"seviye"_s, m_seviye},
        {u"preset"_s, satzgliedPresetAdi(m_seciliPreset)},
        {u"roller"_s, QJsonArray::fromStringList(m_seciliRoller)},
        {u"tempuslar"_s, tempusMetni(m_seciliTempuslar)},
        {u"ceviri_goster"_s, m_ceviriGoster},
        {u"ses_efekti"_s, m_sesEfekti},
        {u"cevap_sonrasi_seslendirme"_s, m_cevapSonrasiSeslendirme},
        {u"otomatik_ilerleme"_s, m_otomatikIlerleme},
        {u"otomatik_seslendirme"_s, m_otomatikSeslendirme},
        {u"gorunum_turu"_s, m_gorunumTuru},
        {u"calisma_modu"_s, m_calismaModu},
    };
}

void CumleOgesiBelirlemeProvider::_yereldenOku(PreferenceStore &store)
{
    // The presence of one key is enough, whatever its value; _yuklemeSonrasi then leaves the
    // selection alone.
    if (store.contains(u"satzglied_preset"_s) || store.contains(u"satzglied_roller"_s)
        || store.contains(u"satzglied_tempuslar"_s))
        m_secimKayitli = true;
    if (const auto v = store.getString(u"satzglied_preset"_s))
        m_seciliPreset = satzgliedPresetCoz(*v).value_or(SatzgliedPreset::baslangic);
    // A missing or empty array keeps the present roles, whereas an array without one known code
    // gives the roles of the level.
    if (const QJsonValue v = store.value(u"satzglied_roller"_s); v.isArray() && !v.toArray().isEmpty()) {
        const QStringList roles = rolleriSuz(v.toArray());
        m_seciliRoller = roles.isEmpty() ? seviyeRolleriGetir(m_seviye) : roles;
    }
    // Pieces that are no numbers are dropped: "0, 2,x" gives 0 and 2. If nothing is left, the
    // tenses of the level apply.
    if (const auto v = store.getString(u"satzglied_tempuslar"_s); v && !v->isEmpty()) {
        QList<int> tenses;
        for (const QString &piece : v->split(u',')) {
            bool ok = false;
            const int t = piece.trimmed().toInt(&ok);
            if (ok)
                tenses.append(t);
        }
        m_seciliTempuslar = tenses.isEmpty() ? seviyeTempuslariGetir(m_seviye) : tenses;
    }
    // Unlike in the profile entry, a flag missing here is set to false.
    m_ceviriGoster = store.getBool(u"satzglied_ceviri_goster"_s).value_or(false);
    m_cevapSonrasiSeslendirme = store.getBool(u"satzglied_cevap_sonrasi_seslendirme"_s).value_or(false);
}

// Session ------------------------------------------------------------------------------------

void CumleOgesiBelirlemeProvider::_soruyuBirak()
{
    // The number grows here as well, so a translation still under way is already outdated before
    // the next question arrives.
    m_soru.reset();
    ++m_soruNesli;
    m_ceviri.reset();
}

QCoro::Task<std::optional<bool>> CumleOgesiBelirlemeProvider::_soruCek(QString userId)
{
    QPointer<CumleOgesiBelirlemeProvider> self(this);
    // The settings are copied before the first wait, so the requests of one draw use the same ones
    // even if the learner changes something meanwhile.
    const QStringList seviyeler = kumulatifSeviyeler(m_seviye);
    const QStringList roller = m_seciliRoller;
    const QList<int> tempuslar = m_seciliTempuslar;
    const QStringList extras = siraliListe(m_extrasBlacklist);
    const QStringList yapilar = m_yapilarBlacklist;
    // The service is captured by value, so the request itself does not go through the provider;
    // self is needed only to build the question and is tested first.
    auto getir = [self, servis = m_service, userId, seviyeler, roller, tempuslar, extras, yapilar](
                     QString kriter, std::optional<QList<qint64>> son) -> QCoro::Task<std::optional<SatzgliedSorusu>> {
        const std::optional<QJsonObject> row =
            co_await servis.getSatzgliedKriterli(userId, seviyeler, kriter, son, roller, tempuslar, extras, yapilar);
        if (!row || !self)
            co_return std::nullopt;
        co_return self->m_satzglied.buildSoruFromRpc(*row);
    };
    KriterliCekim<SatzgliedSorusu> cekim = co_await _kriterliCek<SatzgliedSorusu>(std::move(getir));
    // Three outcomes: no value if the draw was cancelled or the provider is gone, false if there
    // is no question, true once a question is in place.
    if (cekim.iptal || !self)
        co_return std::nullopt;
    if (!cekim.secilen)
        co_return false;
    m_soru = std::move(*cekim.secilen);
    ++m_soruNesli;
    co_return true;
}

void CumleOgesiBelirlemeProvider::_soruGeldi()
{
    // The translation is started and not awaited, so the question can be used before it arrives.
    // The number passed along ties it to this question.
    if (m_ceviriGoster)
        _loadCeviri(m_soru->id, m_soruNesli);
}

void CumleOgesiBelirlemeProvider::toggleToken(qint64 grup)
{
    // The selection is frozen once the answer has been checked, so it keeps matching the history
    // entry.
    if (m_cevaplandi || !m_soru)
        return;
    // Works on the group, so a tap on one token selects or releases its whole element. The order
    // of taps does not matter, as the check compares sets.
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
    // A copy, because m_soru may be replaced during the wait below, while the role and soruToplam
    // of the answered question are needed after it.
    const SatzgliedSorusu soru = *m_soru;
    const QSet<qint64> secili(m_seciliGruplar.cbegin(), m_seciliGruplar.cend());
    const QSet<qint64> dogru(soru.dogruGruplar.cbegin(), soru.dogruGruplar.cend());
    // Equal size plus containment means equal sets. With the right groups 1 and 3, selecting 1
    // alone or 1, 3, 4 fails by size, and 1, 2 fails by containment. This has to precede the
    // history entry, which takes m_sonDogru and m_sonPuan.
    _cevapSay(secili.size() == dogru.size() && secili.contains(dogru));
    // The bonus comes only with the backend's reply, so the first signal shows the result without
    // it.
    m_sonBonus = 0;
    gecmiseEkle(m_cevapGecmisi,
        SatzgliedCevapGecmisi{soru.almancaCumle, soru.hedefRol, soru.gruplarinMetni(m_seciliGruplar), m_sonDogru, m_sonPuan});
    Q_EMIT changed();

    // The answer's sound and its read-aloud follow the learner's switches.
    _sesCal(m_sonPuan);
    if (m_cevapSonrasiSeslendirme)
        Q_EMIT cevapSonrasiSeslendirmeIstendi(soru.almancaCumle);

    const std::optional<QString> user = _currentUserId();
    // Without a user the answer is still judged and listed, but neither statistics nor progress
    // are updated.
    if (!user)
        co_return;
    // Held locally so that the sum after the wait uses the score of this answer.
    const int puan = m_sonPuan;
    const int bonusYaniti = co_await m_service.saveSatzgliedStat(soru.hedefRol, puan);
    if (!self)
        co_return;
    // A negative reply counts as no bonus: for a score of 10, a reply of 5 gives 15 points and -1
    // gives 10.
    m_sonBonus = std::max(0, bonusYaniti);
    const int puanlar = puan + m_sonBonus;
    m_oturumPuani += puanlar;
    Q_EMIT changed();
    // A soruToplam of 0 means the role had no earlier answers, which makes it newly answered in
    // the overall progress.
    _cevapSonrasiGenelIlerlemeGuncelle(puanlar, soru.soruToplam == 0);
    _gunlukAktiviteBaslat(puanlar);
    co_await modCCevapSonrasi();
}

QCoro::Task<CumleGenelIlerleme> CumleOgesiBelirlemeProvider::_genelIlerlemeGetir(QString userId)
{
    const SatzgliedGenelIlerleme g = co_await m_service.getSatzgliedGenelIlerleme(userId);
    // Filled by position, so the order must follow the fields of CumleGenelIlerleme, with roles as
    // its units.
    co_return CumleGenelIlerleme{g.cevaplananRol, g.toplamRol, g.ustalasildiRol,
                                 g.ortalamaPuan, g.toplamSoru, g.toplamPuan};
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
            // A value that is not text clears the translation, while a reply without rows leaves
            // it untouched.
            m_ceviri = t.isString() ? std::optional<QString>(t.toString()) : std::nullopt;
            Q_EMIT changed();
        }
    } catch (...) {
        // The message is taken inside the handler, where the exception is still current; logging
        // needs the provider and so waits for the test.
        const QString message = errorText(std::current_exception());
        if (!self)
            co_return;
        logLine(u"çeviri yükleme hatası: "_s + message);
    }
}

// External sessions and guided stages ------------------------------------------------------------

QCoro::Task<std::optional<CumleBelirlemeTemeli::AsamaAyari>> CumleOgesiBelirlemeProvider::_asamaGetir(int asama)
{
    const std::optional<SatzgliedModCAsama> stage = co_await m_service.getSatzgliedModCAsama(asama);
    if (!stage)
        co_return std::nullopt;
    // Level, tenses and extras travel in the structure itself. The two empty places at its end are
    // filled below.
    AsamaAyari ayar{stage->asamaId, stage->blok, stage->blokSirasi, stage->seviye, stage->tempuslar,
                    stage->extrasBlacklist, {}, {}};
    // Roles and the structure blacklist go through this callback, which holds its own copy of the
    // stage. It also holds a plain this, so it may be called only while the provider lives. The
    // stage is remembered in m_modCAsama only if yuklenen is true.
    ayar.uygula = [this, stage = *stage](bool yuklenen) {
        m_seciliRoller = stage.roller;
        m_yapilarBlacklist = stage.yapilarBlacklist;
        if (yuklenen)
            m_modCAsama = stage;
    };
    ayar.ayrinti = u"roller=%1 tempuslar=%2"_s.arg(rpc_row::listText(stage->roller),
                                                   rpc_row::numberListText(stage->tempuslar));
    co_return ayar;
}

void CumleOgesiBelirlemeProvider::_yedekAl(int hedef)
{
    // Must run before the stage's settings are applied, or the backup would hold those instead of
    // the learner's. The values follow the field order of Yedek.
    m_harici.kur(hedef, Yedek{m_seviye, m_seciliRoller, m_seciliTempuslar, m_extrasBlacklist, m_yapilarBlacklist,
                              m_calismaModu});
}

void CumleOgesiBelirlemeProvider::_hariciYedegiGeriYukle()
{
    // Without a backup nothing is changed. A field added to Yedek has to be filled in _yedekAl and
    // restored here, or the step's value would outlast the session.
    if (const std::optional<Yedek> yedek = m_harici.kapat()) {
        m_seviye = yedek->seviye;
        m_seciliRoller = yedek->roller;
        m_seciliTempuslar = yedek->tempuslar;
        m_extrasBlacklist = yedek->extrasBlacklist;
        m_yapilarBlacklist = yedek->yapilarBlacklist;
        m_calismaModu = yedek->calismaModu;
    }
}

QCoro::Task<std::optional<ModCMastery>> CumleOgesiBelirlemeProvider::_modCMastery(int asama)
{
    return m_service.getSatzgliedModCMastery(asama);
}

QCoro::Task<void> CumleOgesiBelirlemeProvider::_modCGecisYaz(int asama, int yuzde)
{
    return m_service.satzgliedModCGecisYaz(asama, yuzde);
}
