/*
 * Fetches a learner's statistics from the backend, through table queries and server procedures,
 * and passes the rows to static step functions that compute the results. The low-level readers
 * throw on a lost client, a failed request or a column of the wrong type. The reads built on them
 * catch that, log it and answer with an empty or zero value, so one failed source leaves the
 * others usable. Public operations copy the service into a static coroutine, whose frame keeps
 * that copy alive across suspensions. The dashboard starts its independent reads together, then
 * runs the level progress, which needs the word counts they deliver.
 */
#include "shared/data/services/istatistik_service.h"

#include "core/utils/error_text.h"
#include "shared/data/services/istatistik_satir.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"

#include <QDebug>
#include <QJsonArray>
#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace istatistik_satir;

namespace {

// These names serve both as the table argument of the totals procedure and as the table given to
// getAccuracyRate; the trend also queries the first one directly. A change here therefore moves
// all of those reads at once.
const QString kKelimeTablosu = u"user_stat_kelime"_s;
const QString kKelimeBulmaTablosu = u"user_stat_kelime_bulma"_s;

/** The level rows of the sentence and number statistics: every column read later has its type. */
void seviyeSatirlariniDenetle(const QList<QJsonObject> &rows)
{
    // The values are dropped: the readers are called because they throw on a wrong type. Running
    // them inside the fetch turns a bad row into a logged, empty result there, instead of an
    // exception later while the dashboard adds up its totals. Missing columns pass, since they
    // read as neutral values.
    for (const QJsonObject &row : rows) {
        // The level may arrive as text or as a number, so the strict text reader would reject rows
        // that are acceptable here.
        metinHerTur(row, "seviye");
        for (const char *sutun : {"soru_toplam", "soru_dogru", "soru_yanlis", "soru_toplam_puan"})
            istatistik_satir::tamSayi(row, sutun);
        ondalik(row, "soru_ort");
    }
}

// The message is joined directly to the error text, so callers end it with their own separator.
// Without noquote, QDebug would put the string in quotes and escape characters in it.
void logla(const QString &mesaj, const std::exception_ptr &hata)
{
    qDebug().noquote() << mesaj + ::errorText(hata);
}

} // namespace

IstatistikService::IstatistikService(BackendClient *client, Saat saat)
    : m_client(client)
    , m_questionService(client)
    , m_saat(std::move(saat))
{
}

// An empty clock function means the system clock. An injected clock is converted to local time,
// because callers take date() from the result and a UTC value could name the neighbouring day
// around midnight.
QDateTime IstatistikService::simdi() const
{
    return m_saat ? m_saat().toLocalTime() : QDateTime::currentDateTime();
}

// Reading rows ------------------------------------------------------------------------

QueryBuilder IstatistikService::_tablo(const QString &table) const
{
    // m_client is a QPointer and becomes null when the client is destroyed, which can happen while
    // a coroutine is suspended. The exception lands in the caller's try block and ends as that
    // read's fallback value.
    if (!m_client)
        throw BackendError(BackendError::Kind::Network, u"network"_s, u"the backend client was closed"_s);
    return m_client->from(table);
}

// The query is taken by value so that it lives in the coroutine frame until the answer arrives.
// This makes a single request; a read that can exceed one page goes through _tumSatirlar instead.
QCoro::Task<QList<QJsonObject>> IstatistikService::_satirlar(QueryBuilder sorgu) const
{
    const QJsonArray rows = co_await sorgu.execute();
    co_return nesneler(rows);
}

// Brings the possible shapes of a procedure's answer to one list: null gives no rows, a single
// object gives one row, and an array gives its objects. A bare number, text or boolean throws, as
// does an array holding anything but objects.
QCoro::Task<QList<QJsonObject>> IstatistikService::_rpcSatirlari(QString ad, QJsonObject parametreler) const
{
    if (!m_client)
        throw BackendError(BackendError::Kind::Network, u"network"_s, u"the backend client was closed"_s);
    const QJsonValue value = co_await m_client->rpc(ad, parametreler);
    if (value.isNull())
        co_return QList<QJsonObject>{};
    if (value.isObject())
        co_return QList<QJsonObject>{value.toObject()};
    if (!value.isArray())
        throw std::runtime_error(ad.toStdString() + " did not answer with rows");
    co_return nesneler(value.toArray());
}

QCoro::Task<QList<QJsonObject>> IstatistikService::_tumSatirlar(std::function<QueryBuilder()> sorgu) const
{
    // Pages follow the read's own (unique) order until one comes back short.
    QList<QJsonObject> hepsi;
    // With a page size of 1000 the ranges are 0-999, 1000-1999 and so on, both ends included. 2300
    // rows take three requests, the last bringing 300. Exactly 2000 rows also take three, because
    // a full page cannot show that it is the last and the empty third one ends the loop.
    for (qint64 bas = 0;; bas += m_sayfaBoyu) {
        // Each page gets a newly built query, so no range carries over from the page before. The
        // factory also checks the client again each time; if it is gone between two pages, the
        // exception discards the pages already collected rather than returning a partial list.
        QueryBuilder sayfaSorgusu = sorgu();
        sayfaSorgusu.range(bas, bas + m_sayfaBoyu - 1);
        const QJsonArray sayfa = co_await sayfaSorgusu.execute();
        hepsi += nesneler(sayfa);
        if (sayfa.size() < m_sayfaBoyu)
            break;
    }
    co_return hepsi;
}

// The dashboard summary -------------------------------------------------------------------

QCoro::Task<IstatistikService::KelimeToplamlari> IstatistikService::_fetchKelimeToplamlari(QString tablo,
                                                                                             QString hataMesaji) const
{
    std::exception_ptr hata;
    try {
        const QJsonObject parametreler{{u"p_stats_tablo"_s, tablo}};
        const QString ad = u"istatistik_kelime_toplamlari"_s;
        const QList<QJsonObject> rows = co_await _rpcSatirlari(ad, parametreler);
        KelimeToplamlari toplam;
        // The procedure's totals are taken from its first row. No row at all leaves the zeros of
        // the default value, the same result as a failure but without a log entry.
        if (!rows.isEmpty()) {
            toplam.ogrenilenKelime = tamSayi(rows.first(), "ogrenilen_kelime");
            toplam.toplamSoru = tamSayi(rows.first(), "toplam_soru");
            toplam.dogruSoru = tamSayi(rows.first(), "dogru_soru");
        }
        co_return toplam;
    } catch (...) {
        hata = std::current_exception();
    }
    logla(hataMesaji, hata);
    co_return KelimeToplamlari{};
}

QCoro::Task<QList<QJsonObject>> IstatistikService::_fetchSeviyeSatirlari(QString tablo, QString sutunlar,
                                                                         QString userId, QString hataMesaji) const
{
    // One row per level (a unique key): far below any row limit.
    std::exception_ptr hata;
    try {
        // _tablo is called inside the try block so that a closed client is logged and gives an
        // empty list, like a failed request.
        QueryBuilder sorgu = _tablo(tablo);
        sorgu.select(sutunlar).eq(u"user_id"_s, userId);
        const QList<QJsonObject> rows = co_await _satirlar(sorgu);
        seviyeSatirlariniDenetle(rows);
        co_return rows;
    } catch (...) {
        hata = std::current_exception();
    }
    logla(hataMesaji, hata);
    co_return QList<QJsonObject>{};
}

// Not a coroutine itself: it passes on the task of _fetchSeviyeSatirlari, whose parameters are
// taken by value and so outlive this call.
QCoro::Task<QList<QJsonObject>> IstatistikService::_fetchSayiIstatistik(QString userId) const
{
    return _fetchSeviyeSatirlari(u"user_stat_sayi"_s,
                                 u"seviye, kategori, soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan, soru_ort"_s,
                                 std::move(userId), u"[Istatistik] SayiIstatistik çekme hatası: "_s);
}

QCoro::Task<QList<QJsonObject>> IstatistikService::_fetchCumleIstatistik(QString userId) const
{
    return _fetchSeviyeSatirlari(u"user_stat_cumle"_s,
                                 u"seviye, soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan, soru_ort"_s,
                                 std::move(userId), u"[Istatistik] CumleIstatistik çekme hatası: "_s);
}

QCoro::Task<QSet<QDate>> IstatistikService::_fetchSeriGunleri(QDate bugun) const
{
    // The server gives the latest run of consecutive days up to today, as its first and
    // last day: the only days the streak can reach, however long the history.
    std::exception_ptr hata;
    try {
        const QJsonObject parametreler{{u"p_bugun"_s, _formatDate(bugun)}};
        const QString ad = u"istatistik_son_seri"_s;
        const QList<QJsonObject> rows = co_await _rpcSatirlari(ad, parametreler);
        QSet<QDate> gunler;
        for (const QJsonObject &row : rows) {
            // Both columns must hold readable dates: tarih throws otherwise, and the whole read
            // then gives an empty set. This matters for the loop below, which depends on real
            // bounds.
            const QDate bas = tarih(row, "baslangic");
            const QDate bit = tarih(row, "bitis");
            // Expands a run into its single days, both ends included: 2025-02-27 to 2025-03-01
            // inserts three dates. An end before the start inserts nothing, and the set absorbs
            // days that occur in more than one row.
            for (QDate gun = bas; gun <= bit; gun = gun.addDays(1))
                gunler.insert(gun);
        }
        co_return gunler;
    } catch (...) {
        hata = std::current_exception();
    }
    logla(u"[Istatistik] tarih çekme hatası: "_s, hata);
    co_return QSet<QDate>{};
}

QCoro::Task<IstatistikService::ArtikelToplamlari> IstatistikService::_fetchArtikelIstatistikOzet() const
{
    std::exception_ptr hata;
    try {
        const QString ad = u"istatistik_artikel_toplamlari"_s;
        const QList<QJsonObject> rows = co_await _rpcSatirlari(ad, QJsonObject());
        ArtikelToplamlari toplam;
        if (!rows.isEmpty()) {
            toplam.toplamSoru = tamSayi(rows.first(), "toplam_soru");
            toplam.dogruSoru = tamSayi(rows.first(), "dogru_soru");
            const int puan = tamSayi(rows.first(), "toplam_puan");
            // The mean is points per question, so 45 points over 10 questions give 4.5. The cast
            // prevents integer division, and the test keeps a learner without questions at 0.0
            // instead of dividing by zero.
            toplam.ortalamaPuan = toplam.toplamSoru < 1 ? 0.0 : double(puan) / toplam.toplamSoru;
        }
        co_return toplam;
    } catch (...) {
        hata = std::current_exception();
    }
    logla(u"[Istatistik] ArtikelIstatistik çekme hatası: "_s, hata);
    co_return ArtikelToplamlari{};
}

QCoro::Task<IstatistikService::MiniGramerToplamlari> IstatistikService::_fetchMiniGramerOzet() const
{
    std::exception_ptr hata;
    try {
        const QString ad = u"istatistik_mini_gramer_toplamlari"_s;
        const QList<QJsonObject> rows = co_await _rpcSatirlari(ad, QJsonObject());
        MiniGramerToplamlari toplam;
        // Rows of the same module are merged while the overall totals grow alongside. Two rows of
        // one module with 10 asked, 7 correct and 5 asked, 4 correct become one entry (15, 11). A
        // linear search over a list, rather than a map, keeps the modules in the order they first
        // appear.
        for (const QJsonObject &row : rows) {
            const QString modul = metin(row, "modul");
            const int sorulan = tamSayi(row, "soru_toplam");
            const int dogru = tamSayi(row, "soru_dogru");
            toplam.toplamSoru += sorulan;
            toplam.dogruSoru += dogru;
            auto girdi = std::find_if(toplam.modulBazli.begin(), toplam.modulBazli.end(),
                                      [&modul](const auto &m) { return m.first == modul; });
            if (girdi == toplam.modulBazli.end())
                toplam.modulBazli.append({modul, {sorulan, dogru}});
            else
                girdi->second = {girdi->second.first + sorulan, girdi->second.second + dogru};
        }
        co_return toplam;
    } catch (...) {
        hata = std::current_exception();
    }
    logla(u"[Istatistik] MiniGramer istatistik hatası: "_s, hata);
    co_return MiniGramerToplamlari{};
}

// Has no try block on purpose of its contract: the level progress, the weak word types and the
// CEFR position share it, and each catches the failure with its own message and fallback.
QCoro::Task<QList<KelimeDagilimi>> IstatistikService::_fetchKelimeDagilimi() const
{
    const QString ad = u"istatistik_kelime_dagilimi"_s;
    const QList<QJsonObject> rows = co_await _rpcSatirlari(ad, QJsonObject());
    QList<KelimeDagilimi> dagilim;
    for (const QJsonObject &row : rows) {
        KelimeDagilimi d;
        d.duzey = metin(row, "duzey");
        d.kelimeTuru = metin(row, "kelime_turu");
        d.cevaplanan = tamSayi(row, "cevaplanan");
        d.cevaplananOgrenilen = tamSayi(row, "cevaplanan_ogrenilen");
        d.ortToplam = ondalik(row, "ort_toplam");
        d.ogrenilen = tamSayi(row, "ogrenilen");
        dagilim.append(d);
    }
    co_return dagilim;
}

QCoro::Task<QList<SeviyeIlerleme>> IstatistikService::_fetchSeviyeIlerleme(QString userId,
                                                                          QMap<QString, int> kelimeSayilari) const
{
    std::exception_ptr hata;
    try {
        // Both reads must succeed before anything is calculated. If either throws, the fallback is
        // built from the word counts alone, which the caller has already fetched, so level totals
        // do not depend on these two reads.
        const QList<KelimeDagilimi> dagilim = co_await _fetchKelimeDagilimi();
        const QMap<QString, AccuracyRecord> batch = co_await m_questionService.getAccuracyRateBatch(userId);
        co_return _seviyeIlerlemeHesapla(kelimeSayilari, dagilim, batch);
    } catch (...) {
        hata = std::current_exception();
    }
    logla(u"[Istatistik] Seviye ilerleme hatası: "_s, hata);
    co_return _bosSeviyeIlerleme(kelimeSayilari);
}

// A member coroutine would keep only the this pointer. Passing *this by value to a static
// coroutine stores a copy in its frame before the first suspension, so a caller may destroy its
// own service while the task runs. The other public fetch operations do the same.
QCoro::Task<DashboardOzet> IstatistikService::fetchDashboardOzet(QString userId) const
{
    return _dashboardOzet(*this, std::move(userId));
}

QCoro::Task<DashboardOzet> IstatistikService::_dashboardOzet(IstatistikService self, QString userId)
{
    // The date is taken once, so today's activity and the streak days are requested for the same
    // day even if midnight passes while the reads run.
    const QDate bugun = self.simdi().date();
    const QStringList bos;
    const QList<int> bosGoethe;

    // The eleven reads start together; the two knowledge reads are the only ones that
    // fail, and their failure is passed on only after every read has finished.
    auto kelimeOku = self._fetchKelimeToplamlari(kKelimeTablosu, u"[Istatistik] KelimeIstatistik çekme hatası: "_s);
    auto kelimeBulmaOku = self._fetchKelimeToplamlari(kKelimeBulmaTablosu,
                                                      u"[Istatistik] KelimeBulmaIstatistik çekme hatası: "_s);
    auto sayiOku = self._fetchSayiIstatistik(userId);
    auto cumleOku = self._fetchCumleIstatistik(userId);
    auto bugunOku = self.fetchGunlukCalisma(bugun, bugun, userId);
    auto gunlerOku = self._fetchSeriGunleri(bugun);
    auto kelimeSayilariOku = self.m_questionService.getAllWordCounts();
    auto artikelOku = self._fetchArtikelIstatistikOzet();
    auto kelimeBilgiOku = self.m_questionService.getAccuracyRate(bosGoethe, bos, userId, bos, kKelimeTablosu);
    auto kelimeBulmaBilgiOku = self.m_questionService.getAccuracyRate(bosGoethe, bos, userId, bos, kKelimeBulmaTablosu);
    auto miniGramerOku = self._fetchMiniGramerOzet();

    const KelimeToplamlari kelime = co_await kelimeOku;
    const KelimeToplamlari kelimeBulma = co_await kelimeBulmaOku;
    const QList<QJsonObject> sayi = co_await sayiOku;
    const QList<QJsonObject> cumle = co_await cumleOku;
    const QList<GunlukCalismaSatiri> bugunSatirlari = co_await bugunOku;
    const QSet<QDate> gunler = co_await gunlerOku;
    const QMap<QString, int> kelimeSayilari = co_await kelimeSayilariOku;
    const ArtikelToplamlari artikel = co_await artikelOku;
    // The errors are held back so that the remaining reads are still awaited. When both knowledge
    // reads fail, the first error is kept and the second is dropped.
    std::exception_ptr bilgiHatasi;
    AccuracyRecord kelimeBilgi;
    AccuracyRecord kelimeBulmaBilgi;
    try {
        kelimeBilgi = co_await kelimeBilgiOku;
    } catch (...) {
        bilgiHatasi = std::current_exception();
    }
    try {
        kelimeBulmaBilgi = co_await kelimeBulmaBilgiOku;
    } catch (...) {
        if (!bilgiHatasi)
            bilgiHatasi = std::current_exception();
    }
    const MiniGramerToplamlari miniGramer = co_await miniGramerOku;
    if (bilgiHatasi)
        std::rethrow_exception(bilgiHatasi);

    DashboardOzet ozet;
    ozet.toplamSoru = kelime.toplamSoru + kelimeBulma.toplamSoru + artikel.toplamSoru + miniGramer.toplamSoru;
    int dogru = kelime.dogruSoru + kelimeBulma.dogruSoru + artikel.dogruSoru + miniGramer.dogruSoru;
    // Sentence and number rows come without server totals, so they are added up here. Their column
    // types were checked when they were fetched, so these readers do not throw at this point.
    for (const QList<QJsonObject> *satirlar : {&sayi, &cumle}) {
        for (const QJsonObject &row : *satirlar) {
            ozet.toplamSoru += tamSayi(row, "soru_toplam");
            dogru += tamSayi(row, "soru_dogru");
        }
    }
    // Correct answers over all questions, as a share from the summed counts and not a mean of the
    // modules' shares: 30 correct of 40 give 0.75. With no questions the result is 0.0.
    ozet.genelDogruluk = ozet.toplamSoru >= 1 ? double(dogru) / ozet.toplamSoru : 0.0;
    ozet.ogrenilenKelime = kelime.ogrenilenKelime + kelimeBulma.ogrenilenKelime;
    ozet.streak = _hesaplaStreak(gunler, self.simdi());
    for (const GunlukCalismaSatiri &satir : bugunSatirlari)
        ozet.bugunAktivite.append(satir.kayit);
    // Counts today's questions per module from bugunAktivite, so that list has to be filled first.
    for (const auto &[modul, turler] : modulTurleri())
        ozet.modulOzetleri.append({modul, ModulOzet{_bugunModulSoru(ozet.bugunAktivite, turler)}});

    // Starts only now because it needs the word counts awaited above. The module statistics on the
    // next line in turn take its result, so the two cannot change places.
    ozet.seviyeIlerleme = co_await self._fetchSeviyeIlerleme(userId, kelimeSayilari);
    ozet.modulIstatistikleri = _buildModulIstatistikleri(artikel, kelimeBulmaBilgi, cumle, kelimeBilgi, miniGramer,
                                                         sayi, ozet.seviyeIlerleme);
    co_return ozet;
}

// Activity by day -------------------------------------------------------------------------

QCoro::Task<QList<GunlukCalismaSatiri>> IstatistikService::fetchGunlukCalisma(QDate from, QDate to,
                                                                             QString userId) const
{
    return _gunlukCalisma(*this, from, to, std::move(userId));
}

QCoro::Task<QList<GunlukCalismaSatiri>> IstatistikService::_gunlukCalisma(IstatistikService self, QDate from,
                                                                         QDate to, QString userId)
{
    std::exception_ptr hata;
    try {
        const QPointer<BackendClient> client = self.m_client;
        const QString bas = _formatDate(from);
        const QString bit = _formatDate(to);
        // A year of activity can hold more rows than one page: (day, key) is the row's key.
        const std::function<QueryBuilder()> sorgu = [client, userId, bas, bit]() {
            if (!client)
                throw BackendError(BackendError::Kind::Network, u"network"_s, u"the backend client was closed"_s);
            QueryBuilder q = client->from(u"user_daily_activity"_s);
            // Paging by offset needs an order without ties. Sorted by tarih alone, the rows of one
            // day could change places between two requests, and a row at a page boundary would be
            // read twice or missed.
            q.select(u"tarih, kelime_tur, calisma_sayi, calisma_oran"_s)
                .eq(u"user_id"_s, userId)
                .gte(u"tarih"_s, bas)
                .lte(u"tarih"_s, bit)
                .order(u"tarih"_s, true, false)
                .order(u"kelime_tur"_s);
            return q;
        };
        const QList<QJsonObject> rows = co_await self._tumSatirlar(sorgu);
        QList<GunlukCalismaSatiri> satirlar;
        satirlar.reserve(rows.size());
        // The day stays the server's text here and is not parsed, so a missing tarih gives an
        // empty string rather than failing the read as it would for the streak.
        for (const QJsonObject &row : rows)
            satirlar.append({metin(row, "tarih"), kayit(row)});
        co_return satirlar;
    } catch (...) {
        hata = std::current_exception();
    }
    logla(u"[Istatistik] user_daily_activity çekme hatası: "_s, hata);
    co_return QList<GunlukCalismaSatiri>{};
}

// Weak spots -----------------------------------------------------------------------------

template<typename Stat>
QCoro::Task<QList<Stat>> IstatistikService::_fetchKodIstatistik(QString tablo, QString kodSutunu, QString userId,
                                                               QString hataMesaji) const
{
    // One row per code (the table's key), so far below any row limit.
    std::exception_ptr hata;
    try {
        QueryBuilder sorgu = _tablo(tablo);
        sorgu.select(kodSutunu + u", soru_toplam, soru_dogru, soru_yanlis, soru_ort"_s).eq(u"user_id"_s, userId);
        const QList<QJsonObject> rows = co_await _satirlar(sorgu);
        // Kept in a variable because constData() points into this array; the column name must stay
        // valid for every row of the loop.
        const QByteArray kod = kodSutunu.toLatin1();
        QList<Stat> out;
        for (const QJsonObject &row : rows) {
            // Read for its type check alone. A soru_yanlis of the wrong type rejects the whole
            // read, although the value is not part of the result.
            tamSayi(row, "soru_yanlis");
            out.append({metin(row, kod.constData()), tamSayi(row, "soru_toplam"), tamSayi(row, "soru_dogru"),
                        ondalik(row, "soru_ort")});
        }
        co_return out;
    } catch (...) {
        hata = std::current_exception();
    }
    logla(hataMesaji, hata);
    co_return QList<Stat>{};
}

// Works from the word distribution rather than a table of its own; the thresholds are applied in
// _turBazliZayiflar.
QCoro::Task<QList<ZayifNokta>> IstatistikService::_fetchTurBazliZayif() const
{
    std::exception_ptr hata;
    try {
        const QList<KelimeDagilimi> dagilim = co_await _fetchKelimeDagilimi();
        co_return _turBazliZayiflar(dagilim);
    } catch (...) {
        hata = std::current_exception();
    }
    logla(u"[Istatistik] Tür bazlı zayıf hatası: "_s, hata);
    co_return QList<ZayifNokta>{};
}

QCoro::Task<QList<ZayifNokta>> IstatistikService::fetchZayifNoktalar(QString userId) const
{
    return _zayifNoktalar(*this, std::move(userId));
}

QCoro::Task<QList<ZayifNokta>> IstatistikService::_zayifNoktalar(IstatistikService self, QString userId)
{
    // The three reads run one after another, and each turns its own failure into an empty list. A
    // failed one thus removes its group from the result while the others still appear, and no try
    // block is needed here.
    const QList<TempusStat> tempuslar = co_await self._fetchKodIstatistik<TempusStat>(
        u"user_stat_tempus"_s, u"tempus"_s, userId, u"[Istatistik] Tempus istatistik hatası: "_s);
    const QList<SatzgliedStat> roller = co_await self._fetchKodIstatistik<SatzgliedStat>(
        u"user_stat_satzglied"_s, u"rol"_s, userId, u"[Istatistik] Satzglied istatistik hatası: "_s);
    const QList<ZayifNokta> turler = co_await self._fetchTurBazliZayif();
    co_return _zayifNoktalariDerle(tempuslar, roller, turler);
}

// Trend ----------------------------------------------------------------------------------

QCoro::Task<QList<TrendNoktasi>> IstatistikService::fetchTrend(QString userId) const
{
    return _trend(*this, std::move(userId));
}

QCoro::Task<QList<TrendNoktasi>> IstatistikService::_trend(IstatistikService self, QString userId)
{
    std::exception_ptr hata;
    try {
        // One reading of the clock sets both the query range and the weeks in _trendHesapla, so a
        // midnight during the reads cannot shift one against the other.
        const QDateTime simdi = self.simdi();
        // Eight weeks of seven days. From 2025-03-01 this gives 2025-01-04, and as both ends are
        // included the activity read spans 57 dates.
        const QDate bas = simdi.date().addDays(-56);
        const QDate bugun = simdi.date();
        const QList<GunlukCalismaSatiri> aktivite = co_await self.fetchGunlukCalisma(bas, bugun, userId);

        // The last answer is the server's timestamp; the bound is the local start of the
        // first day, sent as an instant so that the server does not read it as UTC.
        const QPointer<BackendClient> client = self.m_client;
        // At UTC+3 the local start of 2025-01-04 is sent as 2025-01-03T21:00:00.000Z. startOfDay
        // gives the first moment that exists on that day, which matters where a clock change skips
        // midnight.
        const QString sinir = bas.startOfDay().toUTC().toString(Qt::ISODateWithMs);
        const std::function<QueryBuilder()> sorgu = [client, userId, sinir]() {
            if (!client)
                throw BackendError(BackendError::Kind::Network, u"network"_s, u"the backend client was closed"_s);
            QueryBuilder q = client->from(kKelimeTablosu);
            // Selects words whose mean is at least 8 and whose last answer falls in the period, so
            // a word is placed on the day of its latest answer. Ordering by kelime_id keeps the
            // pages from overlapping.
            q.select(u"kelime_id, son_cevap_tarihi"_s)
                .eq(u"user_id"_s, userId)
                .gte(u"soru_ort"_s, 8)
                .gte(u"son_cevap_tarihi"_s, sinir)
                .order(u"kelime_id"_s);
            return q;
        };
        const QList<QJsonObject> rows = co_await self._tumSatirlar(sorgu);
        QList<QDate> ogrenilenGunler;
        for (const QJsonObject &row : rows) {
            // The raw JSON value goes to _yerelGun, which answers an unreadable time with a null
            // date. Such a word is skipped, whereas the throwing readers would lose the whole
            // trend. Days are kept in a list, not a set, so two words learned on one day count
            // twice.
            const QDate gun = _yerelGun(row.value(u"son_cevap_tarihi"_s));
            if (gun.isValid())
                ogrenilenGunler.append(gun);
        }
        co_return _trendHesapla(simdi, aktivite, ogrenilenGunler);
    } catch (...) {
        hata = std::current_exception();
    }
    logla(u"[Istatistik] Trend hatası: "_s, hata);
    co_return QList<TrendNoktasi>{};
}

// CEFR position --------------------------------------------------------------------------

QCoro::Task<QList<CefrKonum>> IstatistikService::fetchCefrKonum(QString userId) const
{
    return _cefrKonum(*this, std::move(userId));
}

QCoro::Task<QList<CefrKonum>> IstatistikService::_cefrKonum(IstatistikService self, QString)
{
    std::exception_ptr hata;
    try {
        // Both reads are required, since the position is calculated from the word counts and the
        // distribution together. If either fails, the result is an empty list, not six levels at
        // zero.
        const QMap<QString, int> kelimeSayilari = co_await self.m_questionService.getAllWordCounts();
        const QList<KelimeDagilimi> dagilim = co_await self._fetchKelimeDagilimi();
        co_return _cefrKonumHesapla(kelimeSayilari, dagilim);
    } catch (...) {
        hata = std::current_exception();
    }
    logla(u"[Istatistik] CEFR konum hatası: "_s, hata);
    co_return QList<CefrKonum>{};
}
