/*
 * Runs the word-from-meaning exercise: it draws the next word, holds the question, scores the
 * answer and sends the result to the statistics. oturumuBaslat resets the session and calls
 * _yeniSoruUret, which takes rows from a word list, the guest procedure or the filtered pool and
 * has AnlamdanKelimeService build the question. cevapKontrol or cevapYaziliKontrol then scores it
 * once, starts the saves without waiting for them and updates the progress figures. Coroutines can
 * outlive the provider, so those that use members after a wait first check a QPointer to it.
 */
#include "features/anlamdan_kelime/domain/providers/anlamdan_kelime_provider.h"

#include "core/utils/answer_evaluator.h"
#include "core/utils/error_text.h"
#include "features/anlamdan_kelime/data/services/anlamdan_kelime_service.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"
#include "shared/data/repositories/egzersiz_ayarlari.h"
#include "shared/data/repositories/profil_tercihleri.h"
#include "shared/domain/enum_names.h"
#include "shared/domain/kelime_kaynagi.h"
#include "shared/domain/rpc_row.h"

#include <QDate>
#include <QDebug>
#include <QElapsedTimer>
#include <QJsonArray>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// Splits the rows of a guest draw by their rol value. Without a row marked dogru the first row
// becomes the answer, and rows with neither role are left out of the distractors. Only an empty
// reply gives no result.
std::optional<AnlamdanSecimSonucu> misafirKelimebulmaBol(const QList<QJsonObject> &rows)
{
    if (rows.isEmpty())
        return std::nullopt;
    AnlamdanSecimSonucu sonuc;
    sonuc.dogru = rows.first();
    for (const QJsonObject &row : rows) {
        if (row.value(u"rol"_s).toString() == u"dogru"_s) {
            sonuc.dogru = row;
            break;
        }
    }
    for (const QJsonObject &row : rows) {
        if (row.value(u"rol"_s).toString() == u"yaniltici"_s)
            sonuc.yanilticilar.append(QJsonObject(row));
    }
    return sonuc;
}

// Ties each local preference key to a setting name. The names have to match those in ayarUygula
// and ayarlarJson, since a value read through this table is handed on by name alone. The table is
// built once, on the first call.
const EgzersizAyarlari &AnlamdanKelimeProvider::ayarTablosu()
{
    static const EgzersizAyarlari tablo = [] {
        // The local keys of the settings the frame holds; a stored null of "guided started" reads as false.
        const OrtakAyarSatirlari ortak = ortakAyarSatirlari({.gorunumTuru = "anlamdan_kelime_gorunum_turu",
                                                             .sesEfekti = "anlamdan_kelime_ses_efekti",
                                                             .cevapSonrasiSeslendirme =
                                                                 "anlamdan_kelime_cevap_sonrasi_seslendirme",
                                                             .yaziBoyutu = "anlamdan_kelime_yazi_boyutu",
                                                             .calismaModu = "anlamdan_kelime_calisma_modu",
                                                             .aktifAsama = "anlamdan_kelime_aktif_asama",
                                                             .rehberliBaslatildi = "anlamdan_kelime_rehberli_baslatildi"},
                                                            kAnlamdanSonAsama, true);
        return EgzersizAyarlari({
            ortak.gorunumTuru,
            EgzersizAyari::bool_(QString::fromLatin1(kCevaplamaCoktanSecme), u"cevaplamaCoktanSecme"_s),
            EgzersizAyari::int_(QString::fromLatin1(kSikSayisi), u"sikSayisi"_s, 4, 6),
            EgzersizAyari::bool_(QString::fromLatin1(kOtomatikIlerleme), u"otomatikIlerleme"_s),
            ortak.yaziBoyutu,
            EgzersizAyari::int_(QString::fromLatin1(kBeklemeSuresi), u"beklemeSuresiSaniye"_s),
            ortak.cevapSonrasiSeslendirme,
            EgzersizAyari::bool_(QString::fromLatin1(kSikSeslendirme), u"sikSeslendirme"_s),
            ortak.sesEfekti,
            ortak.calismaModu,
            ortak.aktifAsama,
            ortak.rehberliBaslatildi,
        });
    }();
    return tablo;
}

// Pairs of old and new local keys, such as kelime_bulma_ses_efekti and anlamdan_kelime_ses_efekti,
// for _migrateLegacyKeys. The keys of the study mode, the active stage and the started guided mode
// are not among them and so are not moved.
const QList<QPair<QString, QString>> &AnlamdanKelimeProvider::eskiAnahtarlar()
{
    static const QList<QPair<QString, QString>> ciftler = [] {
        QList<QPair<QString, QString>> out;
        for (const char *son : {"gorunum_turu", "cevaplama_coktan_secme", "sik_sayisi", "otomatik_ilerleme",
                                "yazi_boyutu", "bekleme_suresi", "cevap_sonrasi_seslendirme", "sik_seslendirme",
                                "ses_efekti"})
            out.append({u"kelime_bulma_"_s + QLatin1String(son), u"anlamdan_kelime_"_s + QLatin1String(son)});
        return out;
    }();
    return ciftler;
}

namespace {
// Shared by the constructor's hook and yazmayiIzle, so both log with the same prefix. It holds
// Turkish letters, hence fromUtf8 where it is used; fromLatin1 would garble them.
constexpr auto kYerelKayitHatasi = "[AnlamdanPreferences] Yerel kayıt hatası: ";
} // namespace

// Hands the base class the values in which this exercise differs from its siblings. kAsamaEsigi
// feeds both asamaEsigi and kapsamaEsigi, so changing that constant moves both thresholds, and
// kSonSorulanSiniri is the window size that list mode compares its length with.
AnlamdanKelimeProvider::AnlamdanKelimeProvider(QObject *parent, BackendClient *client, PreferenceStore *yerel)
    : KelimeEgzersizTemeli({.profilGirdisi = QString::fromLatin1(ProfilTercihleri::kAnlamdanKelime),
                            .tercihEtiketi = u"[AnlamdanPreferences]"_s,
                            .asamaEtiketi = u"[AnlamdanKelime] "_s,
                            .yerelHataOneki = [](const QString &) { return QString::fromUtf8(kYerelKayitHatasi); },
                            .bosGirdiOkunmusSayilir = false,
                            .ayniDegeriYazar = false,
                            .yaziBoyutuAraligi = std::nullopt,
                            .secim = {.denemeSayisi = kDenemeSayisi,
                                      .pencereBoyu = kSonSorulanSiniri,
                                      .herDenemedeYeniZar = true,
                                      .bosSonucBitirir = true,
                                      .sonCareKriteri = {},
                                      .gunlukOneki = u"[AnlamdanKelime]"_s},
                            .kontrolAraligi = kKontrolAraligi,
                            .asamaEsigi = kAsamaEsigi,
                            .kapsamaEsigi = kAsamaEsigi,
                            .sonAsama = kAnlamdanSonAsama},
                           parent, client, yerel)
{
    m_cevapSonrasiSeslendirme = true;
}

AnlamdanKelimeProvider::~AnlamdanKelimeProvider() = default;

// Built anew for each call, so a draw uses the client that client() gives at that moment.
QuestionService AnlamdanKelimeProvider::soruServisi() const
{
    return QuestionService(client());
}

// Settings --------------------------------------------------------------------------------------

QJsonObject AnlamdanKelimeProvider::ayarlarJson() const
{
    // Starts from the shared settings and adds this exercise's own. The keys are the setting names
    // ayarUygula knows; a value written under another spelling would be ignored when it is applied
    // again.
    QJsonObject ayarlar = ortakAyarlarJson();
    ayarlar.insert(u"cevaplamaCoktanSecme"_s, m_cevaplamaCoktanSecme);
    ayarlar.insert(u"sikSayisi"_s, m_sikSayisi);
    ayarlar.insert(u"otomatikIlerleme"_s, m_otomatikIlerleme);
    ayarlar.insert(u"beklemeSuresiSaniye"_s, m_beklemeSuresiSaniye);
    ayarlar.insert(u"sikSeslendirme"_s, m_sikSeslendirme);
    return ayarlar;
}

// Applies one setting by name: the base class gets the first chance, and what it does not take is
// looked up among this exercise's own. An unknown name has no effect. Nothing is saved and no
// signal is sent for the settings handled here, so a caller can apply a whole batch and emit
// changed once, as _loadAyarlar does.
void AnlamdanKelimeProvider::ayarUygula(const QString &ad, const QJsonValue &deger)
{
    if (ortakAyarUygula(ad, deger))
        return;
    // toBool and toInt give false and 0 for a JSON value of another type, so values need the right
    // type before they get here.
    if (ad == u"cevaplamaCoktanSecme")
        m_cevaplamaCoktanSecme = deger.toBool();
    else if (ad == u"sikSayisi")
        m_sikSayisi = deger.toInt();
    else if (ad == u"otomatikIlerleme")
        m_otomatikIlerleme = deger.toBool();
    else if (ad == u"beklemeSuresiSaniye")
        m_beklemeSuresiSaniye = deger.toInt();
    else if (ad == u"sikSeslendirme")
        m_sikSeslendirme = deger.toBool();
}

void AnlamdanKelimeProvider::yazmayiIzle(QCoro::Task<void> task)
{
    izle(std::move(task), QString::fromUtf8(kYerelKayitHatasi));
}

void AnlamdanKelimeProvider::updateCevaplamaCoktanSecme(bool value)
{
    // While the session is a guest's, the choice mode stays as misafirOturumuBaslat set it, and
    // the guest's choice does not reach the stored settings.
    if (m_misafir || value == m_cevaplamaCoktanSecme)
        return;
    m_cevaplamaCoktanSecme = value;
    ayarKaydet(u"cevaplamaCoktanSecme"_s);
}

void AnlamdanKelimeProvider::updateSikSayisi(int value)
{
    if (m_misafir)
        return;
    // Clamped before the comparison: 3 becomes 4 and 9 becomes 6, so asking for 9 when 6 is
    // already set writes nothing. The same bounds stand in ayarTablosu and belong together with
    // these.
    const int clamped = std::clamp(value, 4, 6);
    if (clamped == m_sikSayisi)
        return;
    m_sikSayisi = clamped;
    // The option count reaches the profile with the next save made for another reason.
    ayarKaydet(u"sikSayisi"_s, false);
}

void AnlamdanKelimeProvider::updateOtomatikIlerleme(bool value)
{
    anahtarAyarla(m_otomatikIlerleme, value, u"otomatikIlerleme"_s);
}

void AnlamdanKelimeProvider::updateBeklemeSuresiSaniye(int value)
{
    if (value == m_beklemeSuresiSaniye)
        return;
    m_beklemeSuresiSaniye = value;
    ayarKaydet(u"beklemeSuresiSaniye"_s);
}

void AnlamdanKelimeProvider::updateSikSeslendirme(bool value)
{
    anahtarAyarla(m_sikSeslendirme, value, u"sikSeslendirme"_s);
}

// Filters and word counts -------------------------------------------------------------------------

void AnlamdanKelimeProvider::turDegistir(const QString &tur)
{
    // The pool size is summed from counts already in memory, so changing a filter needs no
    // request. It has to follow the filter's assignment, since the sum reads the members.
    m_seciliTurler = secimiDegistir(m_seciliTurler, tur);
    m_havuzToplam = getSeciliKelimeSayisi();
    Q_EMIT changed();
}

void AnlamdanKelimeProvider::seviyeDegistir(const QString &seviye)
{
    m_seciliSeviyeler = secimiDegistir(m_seciliSeviyeler, seviye);
    m_havuzToplam = getSeciliKelimeSayisi();
    Q_EMIT changed();
}

void AnlamdanKelimeProvider::goetheDegistir(const QList<int> &filtre)
{
    m_goetheFiltresi = filtre;
    m_havuzToplam = getSeciliKelimeSayisi();
    Q_EMIT changed();
}

// Filters may have been chosen before the counts arrived, when the sum could only be 0, so it is
// worked out again now.
void AnlamdanKelimeProvider::kelimeSayilariGeldi()
{
    m_havuzToplam = getSeciliKelimeSayisi();
}

// Adds up the counts whose key, written as type|level|flag, passes the three filters. With
// NOUN|A1|1 at 300 and NOUN|A1|0 at 200, the filters NOUN and A1 give 500 for {0, 1} and 300 for
// {1}. An empty type or level filter matches nothing and gives 0.
int AnlamdanKelimeProvider::kelimeSayisiHesapla(const QMap<QString, int> &sayilar, const QStringList &turler,
                                                 const QStringList &seviyeler, const QList<int> &goethe)
{
    if (sayilar.isEmpty())
        return 0;
    // Only a filter of exactly {1} narrows the sum; {0, 1} counts both kinds.
    const bool sadeceGoethe = goethe.size() == 1 && goethe.first() == 1;
    int toplam = 0;
    for (auto it = sayilar.cbegin(); it != sayilar.cend(); ++it) {
        const QStringList parts = it.key().split(u'|');
        // A key with fewer than three parts is skipped, because the accesses by position below
        // would run past its end.
        if (parts.size() < 3)
            continue;
        if (!turler.contains(parts.at(0)) || !seviyeler.contains(parts.at(1)))
            continue;
        if (sadeceGoethe && parts.at(2) != u"1")
            continue;
        toplam += it.value();
    }
    return toplam;
}

int AnlamdanKelimeProvider::getKelimeSayisi(const QStringList &turler, const QStringList &seviyeler,
                                            const QList<int> &goethe) const
{
    return kelimeSayisiHesapla(m_kelimeSayilari, turler, seviyeler, goethe);
}

int AnlamdanKelimeProvider::getSeciliKelimeSayisi() const
{
    return getKelimeSayisi(m_seciliTurler, m_seciliSeviyeler, m_goetheFiltresi);
}

// Persistence ------------------------------------------------------------------------------------

QCoro::Task<void> AnlamdanKelimeProvider::_loadAyarlar()
{
    QPointer<AnlamdanKelimeProvider> self(this);
    PreferenceStore *store = yerel();
    // With a word list active nothing is read, so the stored values do not replace the settings
    // during list practice.
    if (!store || m_aktifListe)
        co_return;
    // The old keys have to move before the table is read; otherwise a learner who has only old
    // keys would get the settings as if nothing had been stored.
    co_await _migrateLegacyKeys();
    // Both the provider and the store can have gone during the wait, so the store is fetched again
    // and not taken from the earlier pointer.
    if (!self || !yerel())
        co_return;
    for (const auto &[ad, deger] : ayarTablosu().yereldenOku(*yerel()))
        ayarUygula(ad, deger);
    Q_EMIT changed();
}

void AnlamdanKelimeProvider::yukle()
{
    gorevGuvenli(_loadAyarlar(), "_loadAyarlar");
}

QCoro::Task<void> AnlamdanKelimeProvider::_migrateLegacyKeys()
{
    co_await EgzersizAyarlari::eskiAnahtarlariTasi(yerel(), eskiAnahtarlar());
}

// Selection --------------------------------------------------------------------------------------

QVariantMap AnlamdanKelimeProvider::aktifListeMap() const
{
    return m_aktifListe ? m_aktifListe->toVariantMap() : QVariantMap();
}

// The answer takes one of the places: 5 options ask for 4 distractors. Typed answers show no
// options and ask for none.
int AnlamdanKelimeProvider::istenenYaniltici() const
{
    return m_cevaplamaCoktanSecme ? m_sikSayisi - 1 : 0;
}

// Needs at least one row, because the fallback takes the first. The draws keep this rule by
// turning an empty reply into no result before a row is looked up.
QJsonObject AnlamdanKelimeProvider::dogruSatiri(const QList<QJsonObject> &rows)
{
    for (const QJsonObject &row : rows) {
        if (row.value(u"rol"_s).toString() == u"dogru"_s)
            return row;
    }
    return rows.first();
}

QList<QJsonObject> AnlamdanKelimeProvider::yanilticiSatirlari(const QList<QJsonObject> &rows) const
{
    QList<QJsonObject> out;
    for (const QJsonObject &row : rows) {
        if (row.value(u"rol"_s).toString() == u"yaniltici"_s)
            out.append(QJsonObject(row));
    }
    return out;
}

// Returns the distractor rows for a word already drawn. Words of other types, and typed answers,
// use the rows that came with the draw and cost no further request. The parameters are copies,
// since they must stay valid while the coroutine is suspended.
QCoro::Task<QList<QJsonObject>> AnlamdanKelimeProvider::yanilticilariAl(QList<QJsonObject> rows, QJsonObject dogru,
                                                                       qint64 id)
{
    // A noun in choice mode gets other nouns, fetched again with their meanings and drawn from at random.
    if (dogru.value(u"KelimeTuru"_s).toString() != u"NOUN"_s || !m_cevaplamaCoktanSecme)
        co_return yanilticiSatirlari(rows);
    QPointer<AnlamdanKelimeProvider> self(this);
    // Levels, option count and language are fixed before the wait, so a setting changed meanwhile
    // cannot mix two states in one question.
    const QStringList seviyeler = m_seciliSeviyeler;
    const int sayi = m_sikSayisi;
    const QString dil = m_lang;
    // Asks for as many rows as there are options, one more than needed: with 5 options
    // _yanilticiEle keeps 4, so one row may turn out to be the asked word.
    const QList<QJsonObject> adaylar = co_await soruServisi().getYanilticilar(seviyeler, id, sayi, dil);
    if (!self)
        co_return QList<QJsonObject>{};
    // Their meanings are checked where the question is built (AnlamdanKelimeService::buildSoruFromRpc).
    co_return _yanilticiEle(adaylar, id, sayi - 1);
}

QCoro::Task<void> AnlamdanKelimeProvider::sonrakiSoru()
{
    co_await _yeniSoruUret();
}

void AnlamdanKelimeProvider::sonrakiSoruIste()
{
    gorevGuvenli(sonrakiSoru(), "sonrakiSoru");
}

// Lets a plain call start a coroutine that nobody awaits. The wrapper keeps the task until it ends
// and logs whatever it throws under the given name. It uses no member after the wait, so it can
// finish after the provider is gone. The name is read only then, so it must be a string that lives
// that long, such as the literals passed here.
QCoro::Task<void> AnlamdanKelimeProvider::gorevGuvenli(QCoro::Task<void> task, const char *ad)
{
    try {
        co_await std::move(task);
    } catch (...) {
        qDebug().noquote() << u"[AnlamdanKelime] "_s + QLatin1String(ad) + u" hatası: "_s
                                  + errorText(std::current_exception());
    }
}

// Draws and builds the next question. While the provider lives, every way out clears m_yukleniyor
// and emits changed, because both answer methods refuse input as long as that flag is set. Without
// a user, without a word or after an error, the old question is removed as well.
QCoro::Task<void> AnlamdanKelimeProvider::_yeniSoruUret()
{
    QPointer<AnlamdanKelimeProvider> self(this);
    // m_mevcutSoru stays for now, so the answered card can remain on screen during the load.
    // m_cevaplandi is already false at this point, which leaves m_yukleniyor as the only guard
    // against scoring that card again; it must be set before the first wait.
    m_yukleniyor = true;
    m_cevaplandi = false;
    m_sonPuan = 0;
    m_bonus = 0;
    // The learner may have switched the interface language since the last question.
    m_lang = m_icerikDili();
    Q_EMIT changed();
    try {
        const std::optional<QString> userId = kullaniciId();
        if (!userId) {
            // No next word: the answered card must not stay as if it were a new question.
            m_mevcutSoru.reset();
            m_yukleniyor = false;
            Q_EMIT changed();
            co_return;
        }
        QElapsedTimer secimSuresi;
        secimSuresi.start();
        std::optional<AnlamdanSecimSonucu> sonuc;
        if (m_aktifListe)
            sonuc = co_await yenidenDoldurVeSecListe();
        else
            sonuc = co_await yenidenDoldurVeSec(*userId);
        if (!self)
            co_return;
        qDebug().noquote() << u"[AnlamdanTiming] _yeniSoruUret RPC seçim: "_s + QString::number(secimSuresi.elapsed())
                                  + u"ms"_s;
        if (!sonuc) {
            qDebug().noquote() << u"[AnlamdanKelime] Soru oluşturulamadı (havuz boş)"_s;
            m_mevcutSoru.reset();
            m_yukleniyor = false;
            Q_EMIT changed();
            co_return;
        }
        QElapsedTimer kurmaSuresi;
        kurmaSuresi.start();
        m_mevcutSoru = AnlamdanKelimeService::buildSoruFromRpc(sonuc->dogru, sonuc->yanilticilar, &m_rastgele, m_lang);
        qDebug().noquote() << u"[AnlamdanTiming] _yeniSoruUret buildSoruFromRpc: "_s
                                  + QString::number(kurmaSuresi.elapsed()) + u"ms"_s;
        m_yukleniyor = false;
        Q_EMIT changed();
    } catch (...) {
        // An error can also arrive after the provider was destroyed, so the check is needed here
        // before the members are reset.
        if (!self)
            co_return;
        qDebug().noquote() << u"[AnlamdanKelime] Soru üretme hatası: "_s + errorText(std::current_exception());
        m_mevcutSoru.reset();
        m_yukleniyor = false;
        Q_EMIT changed();
    }
}

// Draws a word from the pool of the chosen filters, with distractors and the reason for its
// choice. The first call synchronises the preferences beforehand, since they may change what the
// draw uses; a guest is then passed on to _misafirSoruSec. No result means an empty pool, a
// cancelled draw or a destroyed provider.
QCoro::Task<std::optional<AnlamdanSecimSonucu>> AnlamdanKelimeProvider::yenidenDoldurVeSec(QString userId)
{
    QPointer<AnlamdanKelimeProvider> self(this);
    if (!m_senkronizeEdildi) {
        // Set before the wait, so another question requested meanwhile does not start a second
        // synchronisation.
        m_senkronizeEdildi = true;
        co_await syncUserPreferencesFromSupabase();
        if (!self)
            co_return std::nullopt;
    }
    if (m_misafir)
        co_return co_await _misafirSoruSec();

    KriterliCekimIstegi<QList<QJsonObject>> istek;
    // Captures copies and not the provider, so each try of one draw uses the same filters.
    // Captures live in the function object and not in the coroutine's frame, so that object has to
    // exist until the call has finished.
    istek.getir = [servis = soruServisi(), dil = m_lang, goethe = m_goetheFiltresi, seviyeler = m_seciliSeviyeler,
                   userId, turler = m_seciliTurler,
                   sayi = istenenYaniltici()](QString kriter) -> QCoro::Task<std::optional<QList<QJsonObject>>> {
        QList<QJsonObject> rows = co_await servis.getAnlamdanKelimeKriterli(dil, goethe, kriter, seviyeler, userId,
                                                                            turler, sayi);
        // An empty reply becomes no result, which keeps dogruSatiri in the functions below from
        // getting an empty list.
        if (rows.isEmpty())
            co_return std::nullopt;
        co_return rows;
    };
    istek.kimlik = [](const QList<QJsonObject> &rows) {
        return AnlamdanKelimeService::_parseInt(dogruSatiri(rows).value(u"id"_s));
    };
    istek.havuzBoyu = [](const QList<QJsonObject> &rows) -> std::optional<int> {
        const qint64 havuz = AnlamdanKelimeService::_parseInt(dogruSatiri(rows).value(u"havuz_toplam"_s));
        // A total of 0, which also stands for a missing or unreadable one, is reported as unknown
        // and not as an empty pool.
        return havuz > 0 ? std::optional<int>(int(havuz)) : std::nullopt;
    };
    istek.bosGeldi = [](int deneme) {
        qDebug().noquote() << u"[AnlamdanKelime] RPC boş döndü (deneme "_s + QString::number(deneme) + u")"_s;
    };
    istek.tekrarGeldi = [](int deneme, const QList<QJsonObject> &) {
        qDebug().noquote() << u"[AnlamdanKelime] Tekrar denk geldi, yeniden deneniyor (deneme "_s
                                  + QString::number(deneme) + u")"_s;
    };
    const KriterliCekim<QList<QJsonObject>> cekim = co_await m_secici.cek(self.get(), std::move(istek));
    if (cekim.iptal || !self || !cekim.secilen)
        co_return std::nullopt;
    const QString kriter = cekim.zarKriteri;
    const int deneme = cekim.deneme;
    const QList<QJsonObject> rows = *cekim.secilen;
    const QJsonObject dogru = dogruSatiri(rows);
    const qint64 id = AnlamdanKelimeService::_parseInt(dogru.value(u"id"_s));
    // Fetched only once the word is settled, so tries rejected as repeats cost no extra request
    // for distractors.
    const QList<QJsonObject> yanilticilar = co_await yanilticilariAl(rows, dogru, id);
    if (!self)
        co_return std::nullopt;
    m_secimNedeni = _secimNedeniBelirle(dogru);
    // The row's totals are taken only while no answered word is counted. Later
    // cevapSonrasiOrtalamaGuncelle carries the progress on, and _asamaFiltreUygula sets the count
    // to 0 so that a new stage passes through here again.
    if (!m_aktifListe && m_cevaplananSayisi == 0) {
        const qint64 havuz = AnlamdanKelimeService::_parseInt(dogru.value(u"havuz_toplam"_s));
        const qint64 cevaplanan = AnlamdanKelimeService::_parseInt(dogru.value(u"cevaplanan_sayisi"_s));
        const double ortalama = AnlamdanKelimeService::_parseDouble(dogru.value(u"ortalama_dogruluk"_s));
        if (havuz > 0) {
            m_havuzToplam = int(havuz);
            m_cevaplananSayisi = int(cevaplanan);
            m_ortalamaDogruluk = std::clamp(ortalama / 10.0, 0.0, 1.0);
            // The mean runs from 0 to 10, the stored figures from 0 to 1. A mean of 8 over 50
            // answered words in a pool of 200 gives an accuracy of 0.8 and an overall progress of
            // 8 * 50 / (200 * 10) = 0.2. Words not yet answered thus count as 0.
            m_genelIlerleme = std::clamp(ortalama * double(cevaplanan) / (double(havuz) * 10.0), 0.0, 1.0);
            qDebug().noquote() << u"[AnlamdanKelime] RPC verisi set: toplam="_s + QString::number(havuz)
                                      + u", cevaplanan="_s + QString::number(cevaplanan) + u", oran="_s
                                      + QString::number(m_ortalamaDogruluk);
        }
    }
    qDebug().noquote() << u"[AnlamdanKelime] Seçilen: "_s + dogru.value(u"AlmancaKelime"_s).toString()
                              + u", kriter="_s + kriter + u"→"_s + rpc_row::scalarText(dogru.value(u"uygulanan_kriter"_s))
                              + u", deneme="_s + QString::number(deneme) + u"/"_s + QString::number(kDenemeSayisi)
                              + u", yaniltici="_s + QString::number(yanilticilar.size()) + u", sonSorulan="_s
                              + QString::number(m_secici.pencere().boyut()) + u"/"_s
                              + QString::number(kSonSorulanSiniri) + u", soru_ort="_s
                              + rpc_row::scalarText(dogru.value(u"soru_ort"_s)) + u", neden="_s + secimNedeniAdi()
                              + (cekim.yedek ? u", yedek="_s + cekim.kriter : QString());
    co_return AnlamdanSecimSonucu{dogru, yanilticilar};
}

// Draws a word from the active list by the same steps as yenidenDoldurVeSec, but filters, guest
// branch and pool totals play no part: the ids alone define the pool.
QCoro::Task<std::optional<AnlamdanSecimSonucu>> AnlamdanKelimeProvider::yenidenDoldurVeSecListe()
{
    QPointer<AnlamdanKelimeProvider> self(this);
    // The ids are also empty while listeModunaGir is still fetching them; a question requested
    // then ends without a result.
    if (m_listeKelimeIdleri.isEmpty()) {
        qDebug().noquote() << u"[AnlamdanKelime] Liste modu: kelime ID listesi boş"_s;
        co_return std::nullopt;
    }
    // The list has no criteria: the draw's criteria only count its tries.
    KriterliCekimIstegi<QList<QJsonObject>> istek;
    istek.getir = [servis = soruServisi(), dil = m_lang, ids = m_listeKelimeIdleri,
                   sayi = istenenYaniltici()](QString) -> QCoro::Task<std::optional<QList<QJsonObject>>> {
        QList<QJsonObject> rows = co_await servis.getAnlamdanKelimeListeSorusu(dil, ids, sayi);
        if (rows.isEmpty())
            co_return std::nullopt;
        co_return rows;
    };
    istek.kimlik = [](const QList<QJsonObject> &rows) {
        return AnlamdanKelimeService::_parseInt(dogruSatiri(rows).value(u"id"_s));
    };
    const int listeBoyu = int(m_listeKelimeIdleri.size());
    istek.havuzBoyu = [listeBoyu](const QList<QJsonObject> &) { return std::optional<int>(listeBoyu); };
    // A list no longer than the window of recent words can have all its words inside that window,
    // so repeats have to be allowed; longer lists still have a word outside it.
    istek.tekrarSerbest = listeBoyu <= kSonSorulanSiniri;
    istek.bosGeldi = [](int deneme) {
        qDebug().noquote() << u"[AnlamdanKelime] Liste RPC boş döndü (deneme "_s + QString::number(deneme) + u")"_s;
    };
    istek.tekrarGeldi = [](int deneme, const QList<QJsonObject> &) {
        qDebug().noquote() << u"[AnlamdanKelime] Liste modu: tekrar denk geldi, yeniden deneniyor (deneme "_s
                                  + QString::number(deneme) + u")"_s;
    };
    const KriterliCekim<QList<QJsonObject>> cekim = co_await m_secici.cek(self.get(), std::move(istek));
    if (cekim.iptal || !self || !cekim.secilen)
        co_return std::nullopt;
    const QList<QJsonObject> rows = *cekim.secilen;
    const QJsonObject dogru = dogruSatiri(rows);
    const qint64 id = AnlamdanKelimeService::_parseInt(dogru.value(u"id"_s));
    const QList<QJsonObject> yanilticilar = co_await yanilticilariAl(rows, dogru, id);
    if (!self)
        co_return std::nullopt;
    // The reason rests on earlier askings alone: 0 gives yeni, 3 gives gelisim.
    m_secimNedeni = AnlamdanKelimeService::_parseInt(dogru.value(u"soru_toplam"_s)) != 0 ? KelimeSecimNedeni::gelisim
                                                                                        : KelimeSecimNedeni::yeni;
    qDebug().noquote() << u"[AnlamdanKelime] Liste modu seçilen: "_s + dogru.value(u"AlmancaKelime"_s).toString()
                              + u", deneme="_s + QString::number(cekim.deneme) + u"/"_s
                              + QString::number(kDenemeSayisi) + u", yaniltici="_s
                              + QString::number(yanilticilar.size()) + u", sonSorulan="_s
                              + QString::number(m_secici.pencere().boyut()) + u"/"_s
                              + QString::number(kSonSorulanSiniri);
    co_return AnlamdanSecimSonucu{dogru, yanilticilar};
}

// Draws a guest's next word by sending the ids already shown in this session. The new id joins
// them only after a successful draw, so a failed request uses up no word. oturumuBaslat and
// misafirOturumuBaslat empty the list for a new guest session.
QCoro::Task<std::optional<AnlamdanSecimSonucu>> AnlamdanKelimeProvider::_misafirSoruSec()
{
    QPointer<AnlamdanKelimeProvider> self(this);
    const QList<qint64> gorulen = m_misafirGorulenIdler;
    const QList<QJsonObject> rows =
        co_await soruServisi().getMisafirKelimebulmaSiradaki(m_lang, gorulen, m_sikSayisi - 1);
    if (!self)
        co_return std::nullopt;
    std::optional<AnlamdanSecimSonucu> sonuc = misafirKelimebulmaBol(rows);
    if (!sonuc) {
        qDebug().noquote() << u"[AnlamdanKelime] Misafir RPC boş döndü"_s;
        co_return std::nullopt;
    }
    const qint64 id = AnlamdanKelimeService::_parseInt(sonuc->dogru.value(u"id"_s));
    // A word that comes a second time is not added again, so the list sent with each request stays
    // free of duplicates.
    if (!m_misafirGorulenIdler.contains(id))
        m_misafirGorulenIdler.append(id);
    // Nothing of a guest is kept on the server, so each word counts as new.
    m_secimNedeni = KelimeSecimNedeni::yeni;
    qDebug().noquote() << u"[AnlamdanKelime] Misafir seçilen: "_s + sonuc->dogru.value(u"AlmancaKelime"_s).toString()
                              + u" | gorulen="_s + QString::number(m_misafirGorulenIdler.size());
    co_return sonuc;
}

// Removes the asked word from the candidates and keeps sayi of the others at random. If 5
// candidates include the asked word and sayi is 4, the other 4 are returned in the order received.
// With fewer than sayi left, all of them are returned and the question has fewer options, since
// buildSoruFromRpc fills up only to the number it is handed.
QList<QJsonObject> AnlamdanKelimeProvider::_yanilticiEle(const QList<QJsonObject> &rows, qint64 dogruId, int sayi)
{
    QList<QJsonObject> kalan;
    for (const QJsonObject &row : rows) {
        if (AnlamdanKelimeService::_parseInt(row.value(u"id"_s)) != dogruId)
            kalan.append(QJsonObject(row));
    }
    if (sayi >= kalan.size())
        return kalan;
    // The whole list is shuffled before the cut, so each candidate has the same chance of being
    // kept.
    for (qsizetype i = kalan.size() - 1; i > 0; --i)
        kalan.swapItemsAt(i, qsizetype(m_rastgele.bounded(quint32(i + 1))));
    // mid reads a negative length as "to the end", so a negative count is raised to 0 to give an
    // empty list.
    return kalan.mid(0, std::max(0, sayi));
}

// The criterion the server applied can differ from the one drawn here, so the row's own
// uygulanan_kriter decides. If it is not a known one, the earlier askings do: none gives yeni,
// otherwise gelisim.
KelimeSecimNedeni AnlamdanKelimeProvider::_secimNedeniBelirle(const QJsonObject &row)
{
    const QString kriter = rpc_row::scalarText(row.value(u"uygulanan_kriter"_s));
    if (const std::optional<KelimeSecimNedeni> neden = kelimeSecimNedeniOfKriter(kriter))
        return *neden;
    return AnlamdanKelimeService::_parseInt(row.value(u"soru_toplam"_s)) != 0 ? KelimeSecimNedeni::gelisim
                                                                             : KelimeSecimNedeni::yeni;
}

// Switches to practising one word list. The list is set and the running session ended before the
// ids are requested, so the signal from oturumuBitir already announces list mode, while ids and
// pool size follow with the second signal. If the request fails, the list is dropped again, but
// the ended session is not brought back.
QCoro::Task<void> AnlamdanKelimeProvider::listeModunaGir(QJsonObject liste)
{
    QPointer<AnlamdanKelimeProvider> self(this);
    m_aktifListe = liste;
    m_listeKelimeIdleri.clear();
    oturumuBitir();
    m_mevcutSoru.reset();
    m_cevaplandi = false;
    oturumSayaclariniSifirla();
    m_cevapGecmisi.clear();
    try {
        const qint64 listeId = qint64(std::trunc(liste.value(u"id"_s).toDouble()));
        // The client is looked up now: without one given, the process's client of this moment.
        const KelimeListesiService servis(client());
        const QList<qint64> ids = co_await servis.getListeKelimeIds(listeId);
        if (!self)
            co_return;
        m_listeKelimeIdleri = ids;
        m_havuzToplam = int(ids.size());
        qDebug().noquote() << u"[AnlamdanKelime] Liste modu: "_s + rpc_row::scalarText(liste.value(u"liste_adi"_s)) + u", "_s
                                  + QString::number(ids.size()) + u" kelime"_s;
        Q_EMIT changed();
    } catch (...) {
        if (!self)
            co_return;
        qDebug().noquote() << u"[AnlamdanKelime] Liste moduna girilemedi: "_s + errorText(std::current_exception());
        m_aktifListe.reset();
        m_listeKelimeIdleri.clear();
        Q_EMIT changed();
    }
}

void AnlamdanKelimeProvider::listeModundanCik()
{
    if (!m_aktifListe)
        return;
    oturumuBitir();
    m_aktifListe.reset();
    m_listeKelimeIdleri.clear();
    // The 0 makes oturumuBaslat count the pool of the filters anew; otherwise the size of the list
    // just left would remain as the total.
    m_havuzToplam = 0;
    Q_EMIT changed();
}

// Sessions and answers ----------------------------------------------------------------------------

QVariant AnlamdanKelimeProvider::mevcutSoruDegeri() const
{
    return m_mevcutSoru ? QVariant::fromValue(*m_mevcutSoru) : QVariant();
}

// Share of the pool already answered: 50 of 200 gives 0.25. An empty pool gives 0 and avoids the
// division, and the clamp holds the value at 1 when more words are counted than the pool has.
double AnlamdanKelimeProvider::ddAsamaKapsama() const
{
    if (m_havuzToplam < 1)
        return 0;
    return std::clamp(double(m_cevaplananSayisi) / double(m_havuzToplam), 0.0, 1.0);
}

QVariant AnlamdanKelimeProvider::aktifAsamaBilgisi() const
{
    // The stage is clamped to 0..7 because at() must not get a position outside the table.
    return QVariant::fromValue(anlamdanAsamalari().at(std::clamp(aktifAsama(), 0, kAnlamdanSonAsama)));
}

// Resets the session and draws its first question. It sets m_misafir, on which the later steps
// depend: where the word comes from, whether results are saved and whether progress is counted.
QCoro::Task<void> AnlamdanKelimeProvider::oturumuBaslat(bool misafir)
{
    // Without a type or a level the pool is empty, while an active list needs no filters. The
    // check comes before any change, so a refused start leaves the state as it was.
    if (!m_aktifListe && (m_seciliTurler.isEmpty() || m_seciliSeviyeler.isEmpty()))
        co_return;
    m_misafir = misafir;
    if (misafir)
        m_misafirGorulenIdler.clear();
    m_oturumAktif = true;
    m_yukleniyor = true;
    oturumSayaclariniSifirla();
    m_cevaplandi = false;
    m_sonPuan = 0;
    // With the window of recent words emptied, words of the previous session may come again at
    // once.
    m_secici.pencere().temizle();
    m_cevapGecmisi.clear();
    // Counted only when no total is known; one taken from a server row or a filter change is kept.
    if (!m_aktifListe && m_havuzToplam == 0)
        m_havuzToplam = getSeciliKelimeSayisi();
    Q_EMIT changed();
    co_await _yeniSoruUret();
}

void AnlamdanKelimeProvider::oturumuBaslatIste(bool misafir)
{
    gorevGuvenli(oturumuBaslat(misafir), "oturumuBaslat");
}

// Ends the session and tells the view. oturumuSonlandir does the part without a signal and leaves
// bonus and answer history alone, so those two are cleared here.
void AnlamdanKelimeProvider::oturumuBitir()
{
    oturumuSonlandir();
    m_bonus = 0;
    m_cevapGecmisi.clear();
    Q_EMIT changed();
}

void AnlamdanKelimeProvider::oturumuSonlandir()
{
    m_oturumAktif = false;
    m_mevcutSoru.reset();
    m_cevaplandi = false;
    m_sonPuan = 0;
    m_yukleniyor = false;
}

// Puts this exercise's own settings and session back to fixed starting values, in memory only:
// nothing is saved and no signal is sent.
void AnlamdanKelimeProvider::hesapIcinSifirla()
{
    m_cevaplamaCoktanSecme = true;
    m_sikSayisi = 5;
    m_otomatikIlerleme = true;
    m_sikSeslendirme = true;
    // With no types selected, oturumuBaslat refuses to start until some are chosen, unless a list
    // is active.
    m_seciliTurler.clear();
    m_goetheFiltresi = {0, 1};
    m_aktifListe.reset();
    m_listeKelimeIdleri.clear();
    m_oturumAktif = false;
    m_mevcutSoru.reset();
    m_cevaplandi = false;
    m_sonPuan = 0;
    m_genelIlerleme = 0;
}

// Sets the fixed guest exercise: nouns of level A1 with four options in free mode, and all
// progress at 0. It draws no question itself; that takes a call of oturumuBaslat.
void AnlamdanKelimeProvider::misafirOturumuBaslat()
{
    m_misafir = true;
    m_calismaModu = CalismaModu::serbest;
    m_seciliTurler = {u"NOUN"_s};
    m_seciliSeviyeler = {u"A1"_s};
    m_goetheFiltresi = {0, 1};
    // Assigned directly, because the update methods ignore changes while m_misafir is set and
    // would otherwise store the guest's values as settings.
    m_cevaplamaCoktanSecme = true;
    m_sikSayisi = 4;
    m_aktifListe.reset();
    m_listeKelimeIdleri.clear();
    m_misafirGorulenIdler.clear();
    m_secici.pencere().temizle();
    m_cevapGecmisi.clear();
    m_mevcutSoru.reset();
    oturumSayaclariniSifirla();
    m_sonPuan = 0;
    m_bonus = 0;
    // At 0, the total is counted from the guest's filters when the session starts.
    m_havuzToplam = 0;
    m_cevaplananSayisi = 0;
    m_ortalamaDogruluk = 0;
    m_genelIlerleme = 0;
    m_asamaMastery = 0;
    m_asamaKapisi.sifirla();
    m_cevaplandi = false;
    m_gecisBildirimi.reset();
    Q_EMIT changed();
}

QCoro::Task<void> AnlamdanKelimeProvider::rehberliModuBaslat()
{
    rehberliBaslangicHazirla();
    co_await oturumuBaslat(false);
}

void AnlamdanKelimeProvider::rehberliModuBaslatIste()
{
    gorevGuvenli(rehberliModuBaslat(), "rehberliModuBaslat");
}

bool AnlamdanKelimeProvider::hariciOturumKur(int hedef)
{
    hariciOturumuAc(hedef);
    qDebug().noquote() << u"[AnlamdanKelime] Harici oturum kuruldu: hedef="_s + QString::number(hedef);
    Q_EMIT changed();
    return true;
}

void AnlamdanKelimeProvider::hariciOturumuKapat()
{
    if (!hariciOturumuKapa())
        return;
    qDebug().noquote() << u"[AnlamdanKelime] Harici oturum kapatıldı"_s;
    Q_EMIT changed();
}

// Replaces the learner's filters by those of the active stage. In the first stage, for example,
// that leaves nouns of level A1, with both values of the third filter allowed.
void AnlamdanKelimeProvider::_asamaFiltreUygula()
{
    const AnlamdanAsama &asama = anlamdanAsamalari().at(std::clamp(aktifAsama(), 0, kAnlamdanSonAsama));
    m_seciliTurler = QStringList(asama.kelimeTurleri);
    m_seciliSeviyeler = QStringList(asama.seviyeler);
    m_goetheFiltresi = {0, 1};
    m_havuzToplam = getSeciliKelimeSayisi();
    // The old figures belong to another pool. A count of 0 also lets yenidenDoldurVeSec take the
    // new pool's totals from the next row drawn.
    m_cevaplananSayisi = 0;
    m_ortalamaDogruluk = 0;
    m_genelIlerleme = 0;
    qDebug().noquote() << u"[AnlamdanKelime] Rehberli aşama "_s + QString::number(aktifAsama()) + u" uygulandı: "_s
                              + asama.ad + u" ("_s + asama.seviyeler.join(u',') + u" · "_s
                              + asama.kelimeTurleri.join(u',') + u") — havuz "_s + QString::number(m_havuzToplam)
                              + u" kelime"_s;
}

// The part both answer methods share: score, answered mark, counters and history. A question must
// be set, which both callers check first. The score is all or nothing, 10 or 0, and the signal is
// left to the caller.
void AnlamdanKelimeProvider::cevapIsle(const QString &verilen, bool dogru)
{
    const AnlamdanKelimeSorusu soru = *m_mevcutSoru;
    m_sonPuan = dogru ? 10 : 0;
    m_cevaplandi = true;
    cevabiSay(dogru);
    answerHistoryEkle(m_cevapGecmisi,
                      AnswerHistoryItem{soru.ceviri, verilen, soru.dogruCevap, m_sonPuan, QDateTime::currentDateTime()});
}

void AnlamdanKelimeProvider::cevapKontrol(int index)
{
    // While the next question loads, the answered one may still be on screen: it is not scored again.
    if (m_cevaplandi || m_yukleniyor || !m_mevcutSoru)
        return;
    QElapsedTimer toplam;
    toplam.start();
    // A copy, because a receiver of the changed signal below may end the session and so reset
    // m_mevcutSoru while its values are still needed.
    const AnlamdanKelimeSorusu soru = *m_mevcutSoru;
    // An index outside the options, such as -1, is recorded as an empty answer and scored as
    // wrong.
    const QString verilen = index >= 0 && index < soru.secenekler.size() ? soru.secenekler.at(index) : QString();
    cevapIsle(verilen, index == soru.dogruIndex);
    QElapsedTimer bildirim;
    bildirim.start();
    // Sent before the saves are started, so the result does not wait for that work.
    Q_EMIT changed();
    const qint64 bildirimMs = bildirim.elapsed();
    // One extra point for a right answer to a word asked before whose mean was still below 10: 3
    // askings with a mean of 7.5 give 10 + 1. A new word, or one with a mean of 10, gets none.
    m_bonus = (m_sonPuan == 10 && soru.soruToplam >= 1 && soru.soruOrt < 10) ? 1 : 0;
    QElapsedTimer stat;
    stat.start();
    // Neither save is awaited, so a slow or failed request does not hold up the answer.
    yazmayiIzle(_saveIstatistik(soru.kelimeId, m_sonPuan, m_bonus));
    const qint64 statMs = stat.elapsed();
    QElapsedTimer daily;
    daily.start();
    yazmayiIzle(_updateDailyStats(m_sonPuan + m_bonus));
    const qint64 dailyMs = daily.elapsed();
    cevapSonrasiOrtalamaGuncelle(m_sonPuan + m_bonus, soru.soruToplam == 0);
    updateAsamaMastery();
    qDebug().noquote() << u"[AnlamdanTiming] cevapKontrol: notify="_s + QString::number(bildirimMs) + u"ms stat="_s
                              + QString::number(statMs) + u"ms daily="_s + QString::number(dailyMs)
                              + u"ms toplam="_s + QString::number(toplam.elapsed()) + u"ms"_s;
}

// The typed counterpart of cevapKontrol, with the same guard, bonus, saves and progress update;
// only the way to right or wrong differs.
void AnlamdanKelimeProvider::cevapYaziliKontrol(const QString &text)
{
    if (m_cevaplandi || m_yukleniyor || !m_mevcutSoru)
        return;
    const AnlamdanKelimeSorusu soru = *m_mevcutSoru;
    // The typed text loses a leading article and is compared with the bare word, so "der Tisch"
    // and "Tisch" are judged alike.
    const int puan = AnswerEvaluator::evaluateWrittenAnswer(_artikelSoy(text), soru.govde);
    // Only a rating above 9 counts as right. There are no part points: a rating of 8 ends as a
    // score of 0.
    cevapIsle(text, puan > 9);
    Q_EMIT changed();
    m_bonus = (m_sonPuan == 10 && soru.soruToplam >= 1 && soru.soruOrt < 10) ? 1 : 0;
    yazmayiIzle(_saveIstatistik(soru.kelimeId, m_sonPuan, m_bonus));
    yazmayiIzle(_updateDailyStats(m_sonPuan + m_bonus));
    cevapSonrasiOrtalamaGuncelle(m_sonPuan + m_bonus, soru.soruToplam == 0);
    updateAsamaMastery();
}

// Returns the text lower-cased, trimmed and without one leading article: " Der Tisch " becomes
// "tisch".
QString AnlamdanKelimeProvider::_artikelSoy(const QString &text)
{
    const QString t = text.toLower().trimmed();
    if (t.isEmpty())
        return t;
    for (const char *artikel : {"der", "die", "das", "des", "dem", "den", "ein", "eine", "einen", "einem", "einer",
                                "eines"}) {
        const QLatin1String a(artikel);
        // A lone article is kept, since it may itself be the asked word and nothing would remain
        // to compare.
        if (t == a)
            return t;
        // The blank belongs to the test, so "einfach" is not cut to "fach". It also makes the
        // order of the articles irrelevant, as "eine Katze" does not start with "ein" and a blank.
        if (t.startsWith(a + u' '))
            return t.mid(a.size() + 1).trimmed();
    }
    return t;
}

void AnlamdanKelimeProvider::cevapSonrasiOrtalamaGuncelle(int puan, bool yeniKelime)
{
    if (m_misafir)
        return;
    // The question can be gone by now if a receiver of the changed signal ended the session; its
    // earlier mean then counts as 0.
    ortalamayiGuncelle(puan, yeniKelime, m_mevcutSoru ? m_mevcutSoru->soruOrt : 0.0);
    // The same measure as in yenidenDoldurVeSec, on the scale from 0 to 1: an accuracy of 0.8 over
    // 50 of 200 words gives 0.2. Both counts must be above 0, which also rules out a division by
    // zero.
    if (m_cevaplananSayisi > 0 && m_havuzToplam > 0)
        m_genelIlerleme = std::clamp(m_ortalamaDogruluk * m_cevaplananSayisi / m_havuzToplam, 0.0, 1.0);
    Q_EMIT changed();
}

// Sends the score of one word. Errors end in the log and not at the caller, which has long moved
// on, and no member is used after the wait, so the request can outlast the provider.
QCoro::Task<void> AnlamdanKelimeProvider::_saveIstatistik(qint64 kelimeId, int puan, int bonus)
{
    // A guest keeps nothing on the server, also when a guest runs a daily-tour session.
    if (m_misafir || kullaniciMisafir())
        co_return;
    try {
        BackendClient *backend = client();
        // Thrown only to reach the catch below, so a missing client is logged like a failed
        // request.
        if (!backend)
            throw std::runtime_error("no backend client");
        QJsonObject params;
        params.insert(u"p_kelime_id"_s, kelimeId);
        // The bare score, 0 or 10. The bonus is not sent here; it counts in the daily total and
        // appears only in this method's log line.
        params.insert(u"p_score"_s, puan);
        co_await backend->rpc(u"save_kelime_bulma_stat"_s, params);
        qDebug().noquote() << u"[AnlamdanKelime] İstatistik kaydedildi: kelimeId="_s + QString::number(kelimeId)
                                  + u", puan="_s + QString::number(puan) + u", bonus="_s + QString::number(bonus);
    } catch (...) {
        qDebug().noquote() << u"[AnlamdanKelime] İstatistik kayıt hatası: "_s + errorText(std::current_exception());
    }
}

// Adds one answer to the day's total. The answer methods pass the score with its bonus, so 0, 10
// or 11. Besides guests, a missing user id also ends it without a request.
QCoro::Task<void> AnlamdanKelimeProvider::_updateDailyStats(int puan)
{
    if (m_misafir || kullaniciMisafir() || !kullaniciId())
        co_return;
    try {
        BackendClient *backend = client();
        if (!backend)
            throw std::runtime_error("no backend client");
        QJsonObject params;
        params.insert(u"puan_val"_s, puan);
        params.insert(u"kelime_tur_val"_s, u"kelime_bulma"_s);
        // The day is the learner's calendar day, the one the statistics read as "today".
        params.insert(u"p_yerel_tarih"_s, QDate::currentDate().toString(Qt::ISODate));
        co_await backend->rpc(u"update_daily_stats"_s, params);
    } catch (...) {
        qDebug().noquote() << u"[AnlamdanKelime] Gunluk istatistik hatasi: "_s + errorText(std::current_exception());
    }
}

// Puts a question in place without a draw and clears the answered mark so that it can be scored.
// m_yukleniyor is left alone, and while it is set an answer is still refused.
void AnlamdanKelimeProvider::setMevcutSoruForTest(const AnlamdanKelimeSorusu &soru)
{
    m_mevcutSoru = soru;
    m_cevaplandi = false;
}
