/*
 * Runs article practice: it keeps the settings, picks the next noun, counts answers and follows
 * the learner's progress on top of a shared exercise base. Settings come from the profile or,
 * failing that, from the local store. yenidenDoldurVeSec loads the pool figures when they are
 * zero, draws a noun and stores it as the current one; addAnswer then reads that noun to update
 * the figures. Guests take a separate path without progress figures. Resetting the pool size to 0
 * is the signal that makes the next selection load the figures again.
 */
#include "features/artikel_calisma/domain/providers/artikel_calisma_provider.h"

#include "core/utils/error_text.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"
#include "shared/data/repositories/egzersiz_ayarlari.h"
#include "shared/data/repositories/profil_tercihleri.h"
#include "shared/data/repositories/question_repository.h"
#include "shared/domain/kelime_kaynagi.h"
#include "shared/domain/kriter_zari.h"
#include "shared/domain/rpc_row.h"

#include <QDateTime>
#include <QDebug>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace artikel_calisma {

namespace {

// Text, null and a missing value give 0, and a fraction is cut off: 3.9 becomes 3.
int intOf(const QJsonValue &value)
{
    return value.isDouble() ? int(value.toDouble()) : 0;
}

} // namespace

// Brings the articles of a row to one spelling by splitting at spaces and recasing each part: "der
// DIE" becomes "Der Die". Repeated spaces leave no empty parts.
QString artikelMetniOf(const QJsonObject &row)
{
    QStringList out;
    for (const QString &a : rpc_row::scalarText(row.value(u"KelimeArtikel"_s)).split(u' ', Qt::SkipEmptyParts)) {
        const QString kucuk = a.toLower();
        out << kucuk.left(1).toUpper() + kucuk.mid(1);
    }
    return out.join(u' ');
}

// One table, built on first use, serves all providers. Each row ties a local key to a setting
// name, and the names given here must match those in ayarlarJson and ayarUygula, or a stored value
// would not reach its field.
const EgzersizAyarlari &ArtikelProvider::ayarTablosu()
{
    static const EgzersizAyarlari tablo = [] {
        // The local keys of the settings the frame holds; a stored null of "guided started" is passed over.
        const OrtakAyarSatirlari ortak = ortakAyarSatirlari({.gorunumTuru = "artikel_gorunum_turu",
                                                             .sesEfekti = "artikel_calisma_ses_efekti",
                                                             .cevapSonrasiSeslendirme =
                                                                 "artikel_calisma_cevap_sonrasi_seslendirme",
                                                             .yaziBoyutu = "artikel_calisma_yazi_boyutu",
                                                             .calismaModu = "artikel_calisma_modu",
                                                             .aktifAsama = "artikel_aktif_asama",
                                                             .rehberliBaslatildi = "artikel_rehberli_baslatildi"},
                                                            kArtikelSonAsama, false);
        return EgzersizAyarlari({
            ortak.gorunumTuru,
            EgzersizAyari::bool_(QString::fromLatin1(kOtomatikSeslendirme), u"otomatikSeslendirme"_s),
            EgzersizAyari::bool_(QString::fromLatin1(kSonEkIpucu), u"sonEkIpucu"_s),
            ortak.sesEfekti,
            ortak.cevapSonrasiSeslendirme,
            ortak.yaziBoyutu,
            EgzersizAyari::bool_(QString::fromLatin1(kCoachMarkGosterildi), u"coachMarkGosterildi"_s),
            ortak.calismaModu,
            ortak.aktifAsama,
            ortak.rehberliBaslatildi,
        });
    }();
    return tablo;
}

ArtikelProvider::ArtikelProvider(QObject *parent, BackendClient *client, PreferenceStore *yerel)
    : KelimeEgzersizTemeli(
          {.profilGirdisi = QString::fromLatin1(ProfilTercihleri::kArtikelCalisma),
           .tercihEtiketi = u"[ArtikelPreferences]"_s,
           .asamaEtiketi = u"[ArtikelProvider] "_s,
           // The persister's name in the failure line: _persistSesEfekti, _persistString, ...
           .yerelHataOneki =
               [](const QString &profilAdi) {
                   // The name must not be empty, because its first character is replaced:
                   // "sesEfekti" turns into "_persistSesEfekti" in the log.
                   QString ad = profilAdi;
                   ad[0] = ad[0].toUpper();
                   return u"[ArtikelProvider] _persist"_s + ad + u" hata: "_s;
               },
           .bosGirdiOkunmusSayilir = true,
           // Each setting is written whenever it is set, also to the value it has.
           .ayniDegeriYazar = true,
           .yaziBoyutuAraligi = std::pair(0.8, 1.6),
           .secim = {.denemeSayisi = kDenemeSayisi,
                     .pencereBoyu = kSonSorulanSiniri,
                     .herDenemedeYeniZar = false,
                     .bosSonucBitirir = true,
                     .sonCareKriteri = {},
                     .gunlukOneki = u"[ArtikelSoru]"_s},
           .kontrolAraligi = kKontrolAraligi,
           .asamaEsigi = kAsamaEsigi,
           // The article stages have no coverage threshold: the mastery alone passes a stage.
           .kapsamaEsigi = 0,
           .sonAsama = kArtikelSonAsama},
          parent, client, yerel)
{
}

ArtikelProvider::~ArtikelProvider() = default;

QuestionService ArtikelProvider::soruServisi() const
{
    // A new service is made for each call, so it works with the client held at that moment.
    return QuestionService(client());
}

// Settings --------------------------------------------------------------------------------------

QJsonObject ArtikelProvider::ayarlarJson() const
{
    // The base supplies the shared settings and the three fields of this exercise are added to
    // them. A new own setting needs an entry here, in ayarUygula and in ayarTablosu.
    QJsonObject ayarlar = ortakAyarlarJson();
    ayarlar.insert(u"otomatikSeslendirme"_s, m_otomatikSeslendirme);
    ayarlar.insert(u"sonEkIpucu"_s, m_sonEkIpucu);
    ayarlar.insert(u"coachMarkGosterildi"_s, m_coachMarkGosterildi);
    return ayarlar;
}

void ArtikelProvider::ayarUygula(const QString &ad, const QJsonValue &deger)
{
    // The base gets the first chance to take the setting; only a name it does not take is compared
    // below. An unknown name changes nothing, and a value that is not a boolean turns a switch
    // off.
    if (ortakAyarUygula(ad, deger))
        return;
    if (ad == u"otomatikSeslendirme")
        m_otomatikSeslendirme = deger.toBool();
    else if (ad == u"sonEkIpucu")
        m_sonEkIpucu = deger.toBool();
    else if (ad == u"coachMarkGosterildi")
        m_coachMarkGosterildi = deger.toBool();
}

void ArtikelProvider::updateOtomatikSeslendirme(bool value)
{
    anahtarAyarla(m_otomatikSeslendirme, value, u"otomatikSeslendirme"_s);
}

void ArtikelProvider::updateSonEkIpucu(bool value)
{
    anahtarAyarla(m_sonEkIpucu, value, u"sonEkIpucu"_s);
}

void ArtikelProvider::updateBeklemeSuresiSaniye(int value)
{
    // Only the value in memory changes; no ayarKaydet call follows, unlike in
    // markCoachMarkGosterildi.
    m_beklemeSuresiSaniye = value;
    Q_EMIT changed();
}

void ArtikelProvider::markCoachMarkGosterildi()
{
    // The mark only goes from false to true here, so repeated calls neither save nor signal.
    if (m_coachMarkGosterildi)
        return;
    m_coachMarkGosterildi = true;
    ayarKaydet(u"coachMarkGosterildi"_s);
}

void ArtikelProvider::_asamaFiltreUygula()
{
    // The clamp keeps the list access in range if the active stage is not: 7 would use stage 5,
    // and -1 stage 0. The levels chosen before are replaced, not extended.
    const ArtikelAsama &asama = artikelAsamalari().at(std::clamp(aktifAsama(), 0, kArtikelSonAsama));
    m_seciliSeviyeler = QStringList(asama.seviyeler);
    qDebug().noquote() << u"[ArtikelProvider] Rehberli aşama "_s + QString::number(aktifAsama()) + u" uygulandı: "_s
                              + asama.ad + u" ("_s + asama.seviyeler.join(u',') + u")"_s;
}

// Persistence ------------------------------------------------------------------------------------

void ArtikelProvider::yukle()
{
    izle(_initPreferences(), u"[ArtikelProvider] _initPreferences hata: "_s);
}

QCoro::Task<void> ArtikelProvider::_initPreferences()
{
    // The provider can be destroyed while a coroutine waits. The guarded pointer is tested after
    // the wait, before a member is touched; the other coroutines here follow the same pattern.
    QPointer<ArtikelProvider> self(this);
    if (_currentUserId()) {
        co_await syncUserPreferencesFromSupabase();
        if (!self)
            co_return;
    }
    // profilGirdisiUygulandi sets this flag, so local values are read only if no profile entry was
    // applied. Without a signed-in user the wait above is skipped and this test comes at once.
    if (!m_senkronizeEdildi)
        co_await _yereldenYukle();
}

QCoro::Task<void> ArtikelProvider::_yereldenYukle()
{
    PreferenceStore *store = yerel();
    if (!store)
        co_return;
    bool degisti = false;
    for (const auto &[ad, deger] : ayarTablosu().yereldenOku(*store)) {
        ayarUygula(ad, deger);
        degisti = true;
    }
    // The stage's levels are applied after the loop, since they depend on both the mode and the
    // active stage, and these arrive as separate settings.
    if (m_calismaModu == CalismaModu::rehberli)
        _asamaFiltreUygula();
    if (degisti)
        Q_EMIT changed();
}

void ArtikelProvider::profilGirdisiUygulandi()
{
    // Marks the profile as the source of the settings, which keeps _initPreferences from laying
    // the local values over them.
    m_senkronizeEdildi = true;
    if (m_calismaModu == CalismaModu::rehberli)
        _asamaFiltreUygula();
}

// Selection --------------------------------------------------------------------------------------

QVariant ArtikelProvider::mevcutKelimeDegeri() const
{
    return m_mevcutKelime ? QVariant(m_mevcutKelime->toVariantMap()) : QVariant();
}

// Accepts a number or a number written as text, so " 7.5 " gives 7.5. Unreadable text, null and
// other kinds give 0.
double ArtikelProvider::_parseDouble(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double d = value.toString().trimmed().toDouble(&ok);
        return ok ? d : 0;
    }
    return 0;
}

qint64 ArtikelProvider::kelimeIdOf(const QJsonObject &row)
{
    const QJsonValue id = row.value(u"id"_s);
    // A missing or non-numeric id becomes 0. The number passes through a double, which is exact
    // for whole numbers up to 2^53.
    return id.isDouble() ? qint64(id.toDouble()) : 0;
}

KelimeSecimNedeni ArtikelProvider::_secimNedeniBelirle(const QJsonObject &row)
{
    // The criterion reported with the row decides if it is a known one; the rules below only stand
    // in for it, and their order matters because the first that fits wins.
    if (const std::optional<KelimeSecimNedeni> neden =
            kelimeSecimNedeniOfKriter(rpc_row::scalarText(row.value(u"uygulanan_kriter"_s))))
        return *neden;
    const int toplam = intOf(row.value(u"soru_art_toplam"_s));
    if (toplam == 0)
        return KelimeSecimNedeni::yeni;
    if (_parseDouble(row.value(u"soru_art_ort"_s)) < _parseDouble(row.value(u"bilme_orani"_s)))
        return KelimeSecimNedeni::odaklan;
    const int havuz = intOf(row.value(u"havuz_toplam"_s));
    // With a pool of 10, a noun asked 5 times reaches half of it and gives guclendirme, while 4
    // times gives gelisim. A missing pool size counts as 1, so one earlier question is then
    // enough.
    const double h = havuz >= 1 ? havuz : 1;
    if (double(toplam) >= h / 2)
        return KelimeSecimNedeni::guclendirme;
    return KelimeSecimNedeni::gelisim;
}

// The noun and the reason for its choice are replaced together, so the reason shown belongs to the
// current row.
void ArtikelProvider::kelimeKabul(const QJsonObject &row)
{
    m_mevcutKelime = row;
    m_secimNedeni = _secimNedeniBelirle(row);
}

// Picks the next noun and returns its row, or nothing if none was found, the draw was cancelled or
// an error occurred. Errors are logged here and do not reach the caller.
QCoro::Task<std::optional<QJsonObject>> ArtikelProvider::yenidenDoldurVeSec(QString userId)
{
    QPointer<ArtikelProvider> self(this);
    m_yukleniyor = true;
    Q_EMIT changed();
    try {
        // A pool size of 0 means that the figures were not loaded or were reset, for example by a
        // level change. They are loaded first; a failed load is only logged, and the selection
        // goes on.
        if (!m_misafir && m_havuzToplam == 0) {
            co_await _loadGenelIlerleme(userId);
            if (!self)
                co_return std::nullopt;
        }
        if (m_misafir)
            co_return co_await _misafirKelimeSec();
        // The levels are copied before the wait, so a change made meanwhile does not alter the
        // requests of this draw.
        const QStringList seviyeler = m_seciliSeviyeler;
        KriterliCekimIstegi<QJsonObject> istek;
        // The function holds its own service, levels and user id rather than the provider, so it
        // does not depend on the provider still existing.
        istek.getir = [servis = soruServisi(), seviyeler, userId](QString kriter) {
            return servis.getArtikelKriterli(kriter, seviyeler, userId);
        };
        istek.kimlik = &ArtikelProvider::kelimeIdOf;
        istek.havuzBoyu = [](const QJsonObject &satir) -> std::optional<int> {
            const int havuz = intOf(satir.value(u"havuz_toplam"_s));
            // A size of 0 is passed on as unknown rather than as an empty pool.
            return havuz > 0 ? std::optional<int>(havuz) : std::nullopt;
        };
        const KriterliCekim<QJsonObject> cekim = co_await m_secici.cek(self.get(), std::move(istek));
        // This test comes before the result is stored, so a cancelled draw does not replace the
        // current noun.
        if (cekim.iptal || !self)
            co_return std::nullopt;
        m_sonKriter = cekim.zarKriteri;
        const QString kriter = m_sonKriter;
        m_sonDenemeSayisi = cekim.deneme;
        const std::optional<QJsonObject> &row = cekim.secilen;
        // No row is an ordinary outcome: loading ends and the previous noun stays current.
        if (!row) {
            m_yukleniyor = false;
            Q_EMIT changed();
            co_return std::nullopt;
        }
        kelimeKabul(*row);
        qDebug().noquote() << u"[ArtikelSoru] Seçilen: "_s + rpc_row::scalarText(row->value(u"AlmancaKelime"_s)) + u", kriter="_s
                                  + kriter + u"→"_s + rpc_row::scalarText(row->value(u"uygulanan_kriter"_s)) + u", sonSorulan="_s
                                  + QString::number(sonSorulanSayisi()) + u"/"_s
                                  + QString::number(kSonSorulanSiniri) + u", soru_art_ort="_s
                                  + QString::number(_parseDouble(row->value(u"soru_art_ort"_s))) + u", neden="_s
                                  + secimNedeniAdi() + (cekim.yedek ? u", yedek="_s + cekim.kriter : QString());
        m_yukleniyor = false;
        Q_EMIT changed();
        co_return row;
    } catch (...) {
        qDebug().noquote() << u"[ArtikelProvider] yenidenDoldurVeSec hata: "_s + errorText(std::current_exception());
    }
    // Reached only after an error. Loading must end here too, or the page would keep waiting, but
    // the provider may be gone by now.
    if (self) {
        m_yukleniyor = false;
        Q_EMIT changed();
    }
    co_return std::nullopt;
}

// Draws a noun for a guest by sending the ids already seen. It ends the loading state that
// yenidenDoldurVeSec began, since that method returns this result directly.
QCoro::Task<std::optional<QJsonObject>> ArtikelProvider::_misafirKelimeSec()
{
    QPointer<ArtikelProvider> self(this);
    try {
        const QList<qint64> gorulen = m_misafirGorulenIdler;
        const std::optional<QJsonObject> row = co_await soruServisi().getMisafirArtikelSiradaki(gorulen);
        if (!self)
            co_return std::nullopt;
        if (!row) {
            m_yukleniyor = false;
            Q_EMIT changed();
            co_return std::nullopt;
        }
        kelimeKabul(*row);
        const qint64 id = kelimeIdOf(*row);
        // An id is added once even if the same noun comes back, so the list size logged below
        // counts different nouns.
        if (!m_misafirGorulenIdler.contains(id))
            m_misafirGorulenIdler.append(id);
        qDebug().noquote() << u"[ArtikelSoru] Misafir seçilen: "_s + rpc_row::scalarText(row->value(u"AlmancaKelime"_s))
                                  + u" | gorulen="_s + QString::number(m_misafirGorulenIdler.size());
        m_yukleniyor = false;
        Q_EMIT changed();
        co_return row;
    } catch (...) {
        qDebug().noquote() << u"[ArtikelProvider] _misafirKelimeSec hata: "_s + errorText(std::current_exception());
    }
    if (self) {
        m_yukleniyor = false;
        Q_EMIT changed();
    }
    co_return std::nullopt;
}

QCoro::Task<void> ArtikelProvider::_loadGenelIlerleme(QString userId)
{
    QPointer<ArtikelProvider> self(this);
    m_genelYukleniyor = true;
    Q_EMIT changed();
    try {
        const QStringList seviyeler = m_seciliSeviyeler;
        const AccuracyRecord kayit = co_await soruServisi().getAccuracyRateArtikel(seviyeler, userId);
        if (!self)
            co_return;
        // The figures are assigned only after the reply has arrived, so a failed request leaves
        // the earlier ones in place.
        m_havuzToplam = kayit.havuzToplam;
        m_cevaplananSayisi = kayit.cevaplanan;
        // The average is on a scale of 0 to 10 and is stored as a fraction: 7.5 becomes 0.75.
        m_ortalamaDogruluk = std::clamp(kayit.ortalama / 10.0, 0.0, 1.0);
        m_toplamPuan = kayit.toplamPuan;
        // A noun counts for 10 points: 150 points in a pool of 20 give 150 / 200 = 0.75. Bonus
        // points can push the sum above the maximum, hence the clamp, and an empty pool gives 0
        // instead of a division by zero.
        m_kriterBasari =
            m_havuzToplam >= 1 ? std::clamp(double(m_toplamPuan) / (m_havuzToplam * 10.0), 0.0, 1.0) : 0.0;
        qDebug().noquote() << u"[ArtikelGenel] toplam="_s + QString::number(m_havuzToplam) + u", cevaplanan="_s
                                  + QString::number(m_cevaplananSayisi) + u", oran="_s
                                  + QString::number(m_ortalamaDogruluk) + u", kriterBasari="_s
                                  + QString::number(m_kriterBasari);
    } catch (...) {
        qDebug().noquote() << u"[ArtikelProvider] _loadGenelIlerleme hatası: "_s + errorText(std::current_exception());
    }
    // No signal is sent here. yenileGenelIlerlemeIste sends it after the wait; whoever awaits
    // yenileGenelIlerleme directly gets none from it.
    if (self)
        m_genelYukleniyor = false;
}

QCoro::Task<void> ArtikelProvider::yenileGenelIlerleme(QString userId)
{
    co_await _loadGenelIlerleme(userId);
}

void ArtikelProvider::yenileGenelIlerlemeIste()
{
    const std::optional<QString> userId = _currentUserId();
    if (!userId)
        return;
    // The pointer and the id are parameters, not captures: parameters are copied into the
    // coroutine's frame, while captures would vanish with this temporary function object at the
    // first suspension.
    [](QPointer<ArtikelProvider> self, QString id) -> QCoro::Task<void> {
        try {
            if (!self)
                co_return;
            co_await self->yenileGenelIlerleme(id);
            if (self)
                Q_EMIT self->changed();
        } catch (...) {
            qDebug().noquote() << u"[ArtikelProvider] _loadGenelIlerleme hatası: "_s
                                      + errorText(std::current_exception());
        }
    }(QPointer<ArtikelProvider>(this), *userId);
}

// Sessions and answers -------------------------------------------------------------------------------

void ArtikelProvider::istatistikSifirla()
{
    // The zero pool size also makes the next selection of a signed-in learner load the figures
    // again.
    m_havuzToplam = 0;
    m_cevaplananSayisi = 0;
    m_ortalamaDogruluk = 0;
    m_toplamPuan = 0;
    m_kriterBasari = 0;
}

void ArtikelProvider::updateSeciliSeviyeler(const QStringList &seviyeler)
{
    // Choosing levels ends guest mode. The counters, figures, history and window of recent nouns
    // belong to the old choice, so all are cleared before the one signal.
    m_misafir = false;
    m_seciliSeviyeler = seviyeler;
    oturumSayaclariniSifirla();
    istatistikSifirla();
    m_bonus = 0;
    m_cevapGecmisi.clear();
    m_secici.pencere().temizle();
    Q_EMIT changed();
}

void ArtikelProvider::seviyeDegistir(const QString &seviye)
{
    // Going through updateSeciliSeviyeler means that changing a single level also starts the
    // session afresh.
    updateSeciliSeviyeler(secimiDegistir(m_seciliSeviyeler, seviye));
}

void ArtikelProvider::hesapIcinSifirla()
{
    // The switches return to on and the coach mark counts as not shown. Nothing is saved and no
    // signal is sent by this method.
    m_otomatikSeslendirme = true;
    m_sonEkIpucu = true;
    m_coachMarkGosterildi = false;
    m_genelYukleniyor = false;
    m_mevcutKelime.reset();
    istatistikSifirla();
    m_sonKriter.clear();
    m_sonDenemeSayisi = 0;
}

void ArtikelProvider::misafirOturumuBaslat()
{
    m_misafir = true;
    // The mode is set directly, without ayarKaydet, so starting as a guest does not itself store
    // free mode as the learner's choice.
    m_calismaModu = CalismaModu::serbest;
    m_seciliSeviyeler = {u"A1"_s};
    // With an empty list of seen nouns, a new guest session can bring the nouns of the last one
    // again.
    m_misafirGorulenIdler.clear();
    oturumSayaclariniSifirla();
    istatistikSifirla();
    m_bonus = 0;
    m_cevapGecmisi.clear();
    m_secici.pencere().temizle();
    m_asamaMastery = 0;
    m_asamaKapisi.sifirla();
    Q_EMIT changed();
}

QCoro::Task<void> ArtikelProvider::rehberliModuBaslat()
{
    rehberliBaslangicHazirla();
    // Clearing the pool size alone is enough to have the figures reloaded by the next selection;
    // the other figures stay until then.
    m_havuzToplam = 0;
    Q_EMIT changed();
    co_return;
}

// Books one answer: counters and history first, then the progress figures, then the stage mastery,
// and the signal last, so listeners see the finished state. Call it while the answered noun is
// still current, because its earlier results are read from m_mevcutKelime.
void ArtikelProvider::addAnswer(int bonus, bool dogru, const QString &artikelMetni, const QString &kelime,
                                const QString &verilen)
{
    cevabiSay(dogru);
    m_bonus = bonus;
    // A correct answer is listed with 10 points plus the bonus, so 11 with a bonus of 1; a wrong
    // one has 0 whatever the bonus.
    answerHistoryEkle(m_cevapGecmisi, AnswerHistoryItem{u"___ "_s + kelime, verilen, artikelMetni,
                                                        dogru ? 10 + bonus : 0, QDateTime::currentDateTime()});
    if (!m_misafir) {
        // A noun is new when its row shows no earlier question. Without a current noun there is no
        // history to read, and the answer counts as new as well.
        const bool yeni = !m_mevcutKelime || intOf(m_mevcutKelime->value(u"soru_art_toplam"_s)) == 0;
        cevapSonrasiIlerlemeGuncelle(bonus, dogru ? 10 : 0, yeni);
    }
    updateAsamaMastery();
    Q_EMIT changed();
}

void ArtikelProvider::cevapSonrasiIlerlemeGuncelle(int bonus, int puan, bool yeni)
{
    // The noun's average from before this answer goes in with the new points, so the row must not
    // have been replaced yet.
    ortalamayiGuncelle(puan, yeni, m_mevcutKelime ? _parseDouble(m_mevcutKelime->value(u"soru_art_ort"_s)) : 0.0);
    // Keeps the total current without asking the server: 150 points plus 10 and a bonus of 1 make
    // 161, which in a pool of 20 is 161 / 200 = 0.805.
    m_toplamPuan += puan + bonus;
    m_kriterBasari =
        m_havuzToplam >= 1 ? std::clamp(double(m_toplamPuan) / (m_havuzToplam * 10.0), 0.0, 1.0) : 0.0;
}

void ArtikelProvider::asamaGecildi()
{
    // The running figures belonged to the old stage's pool: they are cleared, and the next
    // selection reloads them for the new pool, so the next check measures the new stage.
    istatistikSifirla();
}

void ArtikelProvider::hariciOturumKur(int hedef)
{
    hariciOturumuAc(hedef);
    qDebug().noquote() << u"[Artikel] Harici oturum kuruldu: hedef="_s + QString::number(hedef) + u" soru"_s;
}

void ArtikelProvider::hariciOturumuKapat()
{
    // The signal is sent only if hariciOturumuKapa reports true, so a call without effect stays
    // silent.
    if (hariciOturumuKapa())
        Q_EMIT changed();
}

void ArtikelProvider::oturumuSonlandir()
{
    // Only the current noun is dropped; figures and history remain. The debug readers below then
    // give an empty text or 0.
    m_mevcutKelime.reset();
}

bool ArtikelProvider::ddHariciHedefeUlasti() const
{
    // The target is tested for presence before it is read. With a target of 20, the twentieth
    // question already reaches it.
    return m_hariciOturum && m_hariciHedef && m_oturumSoruSayisi >= *m_hariciHedef;
}

// Word counts -----------------------------------------------------------------------------------------

int ArtikelProvider::getArtikelKelimeSayisi() const
{
    if (m_kelimeSayilari.isEmpty())
        return 0;
    int toplam = 0;
    for (const QString &seviye : m_seciliSeviyeler) {
        // The counts are kept under type, level and a final 0 or 1, and both parts are added: 120
        // under "NOUN|A1|0" and 30 under "NOUN|A1|1" give 150 for A1. A missing key adds 0.
        toplam += m_kelimeSayilari.value(u"NOUN|"_s + seviye + u"|0"_s);
        toplam += m_kelimeSayilari.value(u"NOUN|"_s + seviye + u"|1"_s);
    }
    return toplam;
}

QString ArtikelProvider::sonUygulananKriterDebug() const
{
    // The criterion is read from the accepted row, so it can differ from m_sonKriter, which holds
    // the one drawn.
    return m_mevcutKelime ? rpc_row::scalarText(m_mevcutKelime->value(u"uygulanan_kriter"_s)) : QString();
}

int ArtikelProvider::sonHavuzToplamDebug() const
{
    return m_mevcutKelime ? intOf(m_mevcutKelime->value(u"havuz_toplam"_s)) : 0;
}

double ArtikelProvider::sonBilmeOraniDebug() const
{
    return m_mevcutKelime ? _parseDouble(m_mevcutKelime->value(u"bilme_orani"_s)) : 0.0;
}

} // namespace artikel_calisma
