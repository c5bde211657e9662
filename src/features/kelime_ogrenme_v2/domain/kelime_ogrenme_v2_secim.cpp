// Word choice, session modes, progress and answer history of the vocabulary state holder.

#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"

#include "core/utils/error_text.h"
#include "shared/domain/liste_kaynagi.h"
#include "features/kelime_ogrenme_v2/domain/kelime_secim_hesap.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/rpc_row.h"

#include <QDebug>
#include <QJsonArray>
#include <algorithm>
#include <exception>

using namespace cumle_turu_preset;

namespace {

// noquote keeps QDebug from wrapping the text in quotes and escaping it, so the Turkish letters
// stay readable in the log.
void secimLogSatiri(const QString &line)
{
    qDebug().noquote() << line;
}

/** A number, or a text holding a decimal number; anything else 0. */
double ondalik(const QJsonValue &value)
{
    return rpc_row::looseReal(value);
}

// Stricter than ondalik: only a JSON number counts. A fraction is cut toward zero, so 3.9 gives 3,
// while the text "120", null or an absent field gives 0.
int tamSayi(const QJsonValue &value)
{
    return value.isDouble() ? int(value.toDouble()) : 0;
}

} // namespace

// --- Word choice ----------------------------------------------------------------------------------------

QCoro::Task<std::optional<QJsonObject>> KelimeOgrenmeV2Provider::yenidenDoldurVeSec(QList<int> goethe,
                                                                                   QStringList levels,
                                                                                   QString userId,
                                                                                   QStringList types)
{
    // This coroutine can outlive its object. The pointer turns null on destruction, so it is
    // tested after each co_await before a member is touched again.
    const QPointer<KelimeOgrenmeV2Provider> guard(this);
    // The flag is raised before the wait, so a second call arriving during the sync does not start
    // another one. With a list selected the flag is raised too, but the sync is skipped. The sync
    // does not alter this call's filter, which comes from the arguments.
    if (!m_profilSenkronize) {
        m_profilSenkronize = true;
        if (!m_seciliListe) {
            co_await syncUserPreferencesFromSupabase(userId);
            if (!guard)
                co_return std::nullopt;
        }
    }
    KelimeSecimKriteri kriter;
    kriter.userId = userId;
    kriter.seciliKelimeSeviyeleri = levels;
    kriter.seciliKelimeTurleri = types;
    kriter.seciliKelimeGoethe = goethe;
    // Read after the sync, because the source may have been swapped during that wait. Its name is
    // copied now, since the source may be gone by the time the log line needs it.
    QPointer<KelimeKaynagi> kaynak = m_kelimeKaynagi;
    const QString kaynakAdi = kaynak ? kaynak->adi() : QString();
    std::optional<QJsonObject> row;
    if (kaynak)
        row = co_await kaynak->sonrakiKelime(kriter);
    if (!guard)
        co_return std::nullopt;
    // Having no source at all ends here as well. Only the pool is emptied; the criterion, the
    // rates and the reason keep the values of the previous pick.
    if (!row) {
        m_sonHavuz = QList<QJsonObject>();
        Q_EMIT changed();
        co_return std::nullopt;
    }
    // The pool holds just the chosen row, so its size is 0 or 1 after a pick, not the number of
    // candidates; that number is in m_havuzToplam.
    m_sonHavuz = QList<QJsonObject>{*row};
    const QJsonValue kriterDegeri = row->value(u"uygulanan_kriter");
    m_uygulananKriter = kriterDegeri.isString() ? kriterDegeri.toString() : QString();
    m_bilmeOrani = ondalik(row->value(u"bilme_orani"));
    m_havuzToplam = tamSayi(row->value(u"havuz_toplam"));
    m_filtreSayi = tamSayi(row->value(u"filtre_sayi"));

    // Seeds the overall progress from the first row that carries a total, so figures exist without
    // a separate query. Once the total is above 0 later rows leave it alone and answers move it on
    // through cevapSonrasiIlerlemeGuncelle. A list has its own totals from
    // listeIstatistikleriniAl, hence the first test.
    if (!m_seciliListe && m_toplamKelimeSayisi == 0) {
        const int d = tamSayi(row->value(u"havuz_toplam"));
        const int f = tamSayi(row->value(u"cevaplanan_sayisi"));
        const double g = ondalik(row->value(u"ortalama_dogruluk"));
        if (d > 0) {
            const kelime_secim_hesap::Ilerleme i = kelime_secim_hesap::tohumla(d, f, g);
            m_toplamKelimeSayisi = i.toplam;
            m_cevaplananSayisi = i.cevaplanan;
            m_ortalamaPuan = i.puan;
            m_ortalamaOran = i.oran;
            m_genelIlerleme = i.genel;
            secimLogSatiri(QStringLiteral("[V2Genel] RPC verisi set: toplam=") + QString::number(d)
                      + QStringLiteral(", cevaplanan=") + QString::number(f) + QStringLiteral(", oran=")
                      + QString::number(m_ortalamaOran));
        }
    }
    // Must follow the assignment of m_havuzToplam above, because _secimNedeniBelirle reads that
    // member along with the row.
    m_secimNedeni = _secimNedeniBelirle(*row);
    secimLogSatiri(QStringLiteral("[V2Soru] Seçilen: ") + rpc_row::text(row->value(u"AlmancaKelime"))
              + QStringLiteral(", kaynak=") + kaynakAdi + QStringLiteral(", uygulanan=") + m_uygulananKriter
              + QStringLiteral(", filtre=") + QString::number(m_filtreSayi) + QLatin1Char('/')
              + QString::number(m_havuzToplam) + QStringLiteral(", soru_ort=") + rpc_row::text(row->value(u"soru_ort"))
              + QStringLiteral(", neden=") + kelimeSecimNedeniAdi(m_secimNedeni));
    Q_EMIT changed();
    co_return row;
}

KelimeSecimNedeni KelimeOgrenmeV2Provider::_secimNedeniBelirle(const QJsonObject &row) const
{
    return kelime_secim_hesap::secimNedeniBelirle(row, m_havuzToplam);
}

// --- Modes --------------------------------------------------------------------------------------------------

void KelimeOgrenmeV2Provider::kaynagiDegistir(KelimeKaynagi *kaynak)
{
    // Requires a non-null source and takes ownership of it through the QObject parent. The member
    // points to the new source before the old one is scheduled for deletion, and deleteLater puts
    // the deletion off until control is back in the event loop. Passing the current source again
    // keeps it alive.
    KelimeKaynagi *eski = m_kelimeKaynagi;
    kaynak->setParent(this);
    m_kelimeKaynagi = kaynak;
    // A choice in flight on the old source notices its deletion and yields nothing.
    if (eski && eski != kaynak)
        eski->deleteLater();
}

// Differs from kaynagiDegistir in resetting the outgoing source first. It emits nothing, so the
// caller announces the change once the rest of its state is set.
void KelimeOgrenmeV2Provider::setKelimeKaynagi(KelimeKaynagi *kaynak)
{
    if (m_kelimeKaynagi)
        m_kelimeKaynagi->reset();
    kaynagiDegistir(kaynak);
}

void KelimeOgrenmeV2Provider::misafirOturumuBaslat()
{
    // Runs first so that the guest mode, type and level assigned below are the values that remain.
    resetAll();
    m_misafirModu = true;
    m_calismaModu = CalismaModu::serbest;
    m_seciliKelimeTurleri = QStringList{QStringLiteral("NOUN")};
    m_seciliKelimeSeviyeleri = QStringList{QStringLiteral("A1")};
    kaynagiDegistir(new MisafirV2Kaynagi(m_questionService, this));
    Q_EMIT changed();
}

// Meant for a list whose cache is already loaded. The rate is a fraction and the score runs from 0
// to 10, so a rate of 0.65 gives 6.5; only the score is clamped.
void KelimeOgrenmeV2Provider::listeIstatistikleriniAl(const ListeKaynagi &liste)
{
    m_toplamKelimeSayisi = liste.havuzToplam();
    m_cevaplananSayisi = liste.soruluSayi();
    m_ortalamaOran = liste.ogrenmeOrani();
    m_ortalamaPuan = std::clamp(liste.ogrenmeOrani() * 10.0, 0.0, 10.0);
}

QCoro::Task<void> KelimeOgrenmeV2Provider::listeModunaGir(QJsonObject liste, std::optional<QString> seviyeZorla)
{
    // Entry has two phases: the mode fields change and are announced at once, then the words load.
    // Until the load ends the previous source stays in place. With no user, nothing changes at
    // all.
    const QPointer<KelimeOgrenmeV2Provider> guard(this);
    const std::optional<QString> userId = currentUserId();
    if (!userId)
        co_return;
    // Set before the wait below, so that a pick made meanwhile in yenidenDoldurVeSec already skips
    // the preference sync and the seeding of pool totals.
    m_seciliListe = liste;
    m_calismaModu = CalismaModu::serbest;
    m_listeModu = true;
    // A list's page (the hub's modal-verb sentences too) starts a session of its own: the counters
    // and last answers of an earlier visit stay behind, as every drill's do.
    m_oturumSoruSayisi = m_oturumDogru = m_oturumYakin = m_oturumYanlis = 0;
    m_cevapGecmisi.clear();
    // A forced level wins over modCSeviye(); if neither yields one, the beginner preset applies.
    const std::optional<QString> seviye = seviyeZorla ? seviyeZorla : modCSeviye();
    m_seciliCumlePreset = seviye ? onerilenPresetHesapla({*seviye}) : CumleTuruPreset::baslangic;
    _uygulaEfektifFiltre();
    Q_EMIT changed();

    auto *kaynak = new ListeKaynagi(liste, m_listeServisi, *userId, {}, this);
    // The new source is a child of this object but not yet the active one, so it needs a guard of
    // its own across the wait.
    QPointer<ListeKaynagi> kaynakGuard(kaynak);
    co_await kaynak->yukleCache();
    if (!guard || !kaynakGuard)
        co_return;
    // Installed only after its cache is loaded, so picks never reach a half-loaded list and the
    // statistics below come from loaded words.
    setKelimeKaynagi(kaynak);
    listeIstatistikleriniAl(*kaynak);
    Q_EMIT changed();
}

void KelimeOgrenmeV2Provider::listeModundanCik()
{
    if (!m_seciliListe)
        return;
    // Clearing the list and zeroing the total further down together meet the condition in
    // yenidenDoldurVeSec, so the next pool pick seeds the overall progress afresh.
    m_seciliListe.reset();
    m_listeModu = false;
    m_modalModu = false;
    kaynagiDegistir(new HavuzKaynagi(m_questionService, {}, this));
    m_toplamKelimeSayisi = 0;
    m_cevaplananSayisi = 0;
    m_ortalamaOran = 0;
    Q_EMIT changed();
}

QCoro::Task<bool> KelimeOgrenmeV2Provider::modalModunaGir()
{
    const QPointer<KelimeOgrenmeV2Provider> guard(this);
    std::exception_ptr failure;
    try {
        QPointer<BackendClient> client = m_client;
        // Thrown rather than returned, so a missing client is logged by the same path as a failed
        // request.
        if (!client)
            throw std::runtime_error("no backend client");
        const QJsonArray rows = co_await client->from(QStringLiteral("kelime_listeleri"))
                                    .select(QStringLiteral("*"))
                                    .eq(QStringLiteral("liste_adi"), QStringLiteral("Modalverben"))
                                    .limit(1)
                                    .execute();
        if (!guard)
            co_return false;
        // No matching row gives false without a log line, before any mode field has changed.
        if (rows.isEmpty())
            co_return false;
        const QJsonObject liste = rows.first().toObject();
        co_await listeModunaGir(liste, std::nullopt);
        if (!guard)
            co_return false;
        // listeModunaGir returns no result, and without a user it leaves before choosing a list;
        // the selected list is therefore what tells success here.
        if (!m_seciliListe)
            co_return false;
        // Narrowed only once the list is in place, so a failed lookup does not reach these
        // filters.
        m_seciliTempuslar = QList<int>{0};
        m_seciliStrukturler = QList<int>();
        m_extrasBlacklist = QSet<QString>();
        m_seciliPrateritumTurleri = QSet<QString>();
        m_modalModu = true;
        Q_EMIT changed();
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    secimLogSatiri(QStringLiteral("[V2Modal] Modalverben listesi yüklenemedi: ") + errorText(failure));
    co_return false;
}

QCoro::Task<bool> KelimeOgrenmeV2Provider::hariciOturumKur(int hedef)
{
    // There is no wait in this body, and a QCoro task starts at once, so the session is set up
    // before the caller gets the task back.
    m_hariciHedef = hedef;
    m_hariciOturum = true;
    // A tour visit counts its own questions, whatever an earlier session left in the counters.
    m_oturumSoruSayisi = m_oturumDogru = m_oturumYakin = m_oturumYanlis = 0;
    secimLogSatiri(QStringLiteral("[KelimeOgrenmeV2] hariciOturumKur: hedef ") + QString::number(hedef)
              + QStringLiteral(" soru"));
    Q_EMIT changed();
    co_return true;
}

void KelimeOgrenmeV2Provider::hariciOturumuKapat()
{
    // Makes a repeated close harmless: without it, a second call would wipe the counters and
    // history of an ordinary session.
    if (!m_hariciOturum)
        return;
    m_hariciOturum = false;
    m_hariciHedef.reset();
    // The session the tour ran ends with it: the learner's next visit counts from zero.
    m_oturumSoruSayisi = m_oturumDogru = m_oturumYakin = m_oturumYanlis = 0;
    m_cevapGecmisi.clear();
    Q_EMIT changed();
}

QVariantMap KelimeOgrenmeV2Provider::seciliListeMap() const
{
    return m_seciliListe ? m_seciliListe->toVariantMap() : QVariantMap();
}

// --- Progress and history ------------------------------------------------------------------------------

void KelimeOgrenmeV2Provider::cevapSonrasiIlerlemeGuncelle(int puan, bool yeniKelime, double oncekiOrtalama)
{
    // The current figures travel through a plain struct, so the arithmetic stays in
    // kelime_secim_hesap and this method only loads and stores.
    kelime_secim_hesap::Ilerleme d;
    d.toplam = m_toplamKelimeSayisi;
    d.cevaplanan = m_cevaplananSayisi;
    d.oran = m_ortalamaOran;
    d.puan = m_ortalamaPuan;
    d.genel = m_genelIlerleme;
    d = kelime_secim_hesap::cevapSonrasi(d, puan, yeniKelime, oncekiOrtalama);
    // The total is not copied back: an answer may change how many words are answered, but not the
    // size of the pool.
    m_cevaplananSayisi = d.cevaplanan;
    m_ortalamaOran = d.oran;
    m_ortalamaPuan = d.puan;
    m_genelIlerleme = d.genel;
    Q_EMIT changed();
}

void KelimeOgrenmeV2Provider::addAnswer(V2AnswerHistoryItem item)
{
    // Each answer raises this counter and exactly one of the three below. From 10 up it is
    // correct, from 7 up to 10 close, below 7 wrong; a score of 8 raises m_oturumYakin.
    ++m_oturumSoruSayisi;
    if (item.score >= 10)
        ++m_oturumDogru;
    else if (item.score >= 7)
        ++m_oturumYakin;
    else
        ++m_oturumYanlis;
    // The move empties the item, so the score has to be read before this. The newest answer goes
    // in front and the oldest drop off the end; the counters still include the dropped ones.
    m_cevapGecmisi.prepend(std::move(item));
    while (m_cevapGecmisi.size() > kGecmisBoyu)
        m_cevapGecmisi.removeLast();
    Q_EMIT changed();
}

QCoro::Task<void> KelimeOgrenmeV2Provider::yenileGenelIlerleme()
{
    const QPointer<KelimeOgrenmeV2Provider> guard(this);
    const std::optional<QString> userId = currentUserId();
    if (!userId)
        co_return;
    // _loadGenelIlerleme announces only its start. The signal after it publishes both the new
    // figures and the cleared loading flag.
    co_await _loadGenelIlerleme(*userId);
    if (guard)
        Q_EMIT changed();
}

QVariantList KelimeOgrenmeV2Provider::cevapGecmisiListesi() const
{
    // Keeps the order of m_cevapGecmisi, newest first. The keys are looked up by name, so renaming
    // one breaks its readers without a compile error.
    QVariantList out;
    for (const V2AnswerHistoryItem &item : m_cevapGecmisi) {
        out << QVariantMap{{QStringLiteral("maskedSentence"), item.maskedSentence},
                           {QStringLiteral("userAnswer"), item.userAnswer},
                           {QStringLiteral("correctAnswer"), item.correctAnswer},
                           {QStringLiteral("score"), item.score},
                           {QStringLiteral("saat"), item.answeredAt.toString(QStringLiteral("HH:mm:ss"))},
                           {QStringLiteral("tokens"), item.tokens.toVariantList()}};
    }
    return out;
}

void KelimeOgrenmeV2Provider::yenileGenelIlerlemeBaslat()
{
    // Starts the load and drops the task, for callers that cannot await. A QCoro task keeps
    // running after its handle is destroyed.
    yenileGenelIlerleme();
}

QCoro::Task<void> KelimeOgrenmeV2Provider::_loadGenelIlerleme(QString userId)
{
    const QPointer<KelimeOgrenmeV2Provider> guard(this);
    m_genelIlerlemeYukleniyor = true;
    Q_EMIT changed();
    std::exception_ptr failure;
    try {
        // Local copies keep the filter of this request steady if the learner changes the selection
        // while it is running.
        const QList<int> goethe = m_seciliKelimeGoethe;
        const QStringList levels = m_seciliKelimeSeviyeleri;
        const QStringList types = m_seciliKelimeTurleri;
        const AccuracyRecord r = co_await m_questionService.getAccuracyRate(goethe, levels, userId, types);
        if (!guard)
            co_return;
        m_toplamKelimeSayisi = r.havuzToplam;
        m_cevaplananSayisi = r.cevaplanan;
        // The average is on a 0 to 10 scale: 7.5 is stored as the score 7.5 and as the rate 0.75.
        m_ortalamaPuan = std::clamp(r.ortalama, 0.0, 10.0);
        m_ortalamaOran = std::clamp(r.ortalama / 10.0, 0.0, 1.0);
        // Unanswered words count as zero here, unlike in the rate above. With an average of 8 over
        // 50 answered words in a pool of 200, this is 400 / 2000 = 0.2. An empty pool gives 0
        // instead of dividing by zero.
        m_genelIlerleme = r.havuzToplam >= 1
            ? std::clamp(r.ortalama * r.cevaplanan / (double(r.havuzToplam) * 10.0), 0.0, 1.0)
            : 0.0;
        secimLogSatiri(QStringLiteral("[V2Genel] toplam=") + QString::number(m_toplamKelimeSayisi)
                  + QStringLiteral(", cevaplanan=") + QString::number(m_cevaplananSayisi) + QStringLiteral(", oran=")
                  + QString::number(m_ortalamaOran) + QStringLiteral(", kriterBasari=")
                  + QString::number(m_genelIlerleme));
    } catch (...) {
        failure = std::current_exception();
    }
    // A failure ends here and is not passed on. The figures are assigned after the wait, so a
    // failed request leaves the earlier ones standing.
    if (failure)
        secimLogSatiri(QStringLiteral("Genel ilerleme yüklenemedi: ") + errorText(failure));
    // Reached after success and failure alike, so the loading flag cannot stay raised after an
    // error. No signal follows here; yenileGenelIlerleme sends it.
    if (guard)
        m_genelIlerlemeYukleniyor = false;
}

void KelimeOgrenmeV2Provider::setKelimeSayilari(QMap<QString, int> sayilar)
{
    m_kelimeSayilari = std::move(sayilar);
    // Tells counts that arrived empty from counts that have not arrived yet.
    m_kelimeSayilariYuklendi = true;
    Q_EMIT changed();
}

int KelimeOgrenmeV2Provider::getKelimeSayisi(const QStringList &types, const QStringList &levels,
                                             const QList<int> &goethe) const
{
    return kelime_secim_hesap::kelimeSayisi(m_kelimeSayilari, types, levels, goethe);
}

int KelimeOgrenmeV2Provider::seciliKelimeSayisi() const
{
    return getKelimeSayisi(m_seciliKelimeTurleri, m_seciliKelimeSeviyeleri, m_seciliKelimeGoethe);
}

// Counts for the given levels regardless of the learner's own type and goethe choice: all six
// types listed here and both goethe values are passed.
int KelimeOgrenmeV2Provider::seviyeKelimeSayisi(const QStringList &levels) const
{
    static const QStringList tumTurler{QStringLiteral("NOUN"), QStringLiteral("VERB"), QStringLiteral("ADJ"),
                                       QStringLiteral("ADV"),  QStringLiteral("ADP"),  QStringLiteral("CCONJ")};
    return getKelimeSayisi(tumTurler, levels, {0, 1});
}

ListeKaynagi *KelimeOgrenmeV2Provider::_listeKaynagiRef() const
{
    // Null when the active source is of another kind or absent, so callers use it as the test for
    // a list. While listeModunaGir is still loading, this looks at the previous source.
    return qobject_cast<ListeKaynagi *>(m_kelimeKaynagi);
}

HavuzKaynagi *KelimeOgrenmeV2Provider::_havuzKaynagiRef() const
{
    return qobject_cast<HavuzKaynagi *>(m_kelimeKaynagi);
}

QList<QJsonObject> KelimeOgrenmeV2Provider::ddListeKelimeCache() const
{
    if (const ListeKaynagi *liste = _listeKaynagiRef())
        return liste->cache();
    return {};
}

QVariantList KelimeOgrenmeV2Provider::listeKelimeOnizleme() const
{
    QVariantList out;
    // One entry per cached row in cache order; a row whose word is missing or not text still
    // yields an empty entry.
    for (const QJsonObject &row : ddListeKelimeCache())
        out << row.value(u"AlmancaKelime").toString();
    return out;
}

QList<QJsonObject> KelimeOgrenmeV2Provider::getListeIciSiklar(const QJsonObject &soru) const
{
    if (ListeKaynagi *liste = _listeKaynagiRef())
        return liste->getListeIciSiklar(soru);
    return {};
}

QString KelimeOgrenmeV2Provider::sonKriterDebug() const
{
    // The debug getters from here on read the pool source only; with any source that fails the
    // cast they return an empty value or 0.
    if (const HavuzKaynagi *havuz = _havuzKaynagiRef())
        return havuz->sonKriter();
    return {};
}

int KelimeOgrenmeV2Provider::sonRpcDenemeDebug() const
{
    if (const HavuzKaynagi *havuz = _havuzKaynagiRef())
        return havuz->sonRpcDeneme();
    return 0;
}

QList<qint64> KelimeOgrenmeV2Provider::sonSorulanKelimeIdleriDebug() const
{
    if (const HavuzKaynagi *havuz = _havuzKaynagiRef())
        return havuz->sonSorulanKelimeIdleri();
    return {};
}
