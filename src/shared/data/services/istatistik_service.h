#pragma once

#include "shared/domain/istatistik_modelleri.h"
#include "shared/data/repositories/question_repository.h"
#include "shared/domain/question_records.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <functional>

class BackendClient;
#include "platform/backend/query_builder.h"

/**
 * The read-only statistics of the signed-in learner: the dashboard summary, the
 * module metrics and level progress, the weak spots, the weekly trend, the CEFR
 * position and the activity by day. It never writes.
 *
 * A learner's statistics grow without bound (every word, drill cell and day), so
 * the totals are summed on the server (the istatistik_* procedures) and the
 * activity rows are read page by page: nothing stops at the hosted gateway's row
 * limit. Days are the learner's local calendar days on both sides (the exercises
 * file an answer under the local date they send), and every step between days is a
 * calendar step, so a daylight-saving change neither skips nor repeats a day.
 *
 * A small value: copies share the backend client. Every operation works on a copy
 * of the service made when it starts, so the owner may go away while it runs.
 */
class IstatistikService
{
public:
    /** The device's clock; the tests give a fixed one. */
    using Saat = std::function<QDateTime()>;

    /** Rows per page of the paged reads: the hosted gateway's default row limit. */
    static constexpr int kSayfaBoyu = 1000;

    /** \a client is not owned; \a saat defaults to the local clock. */
    explicit IstatistikService(BackendClient *client, Saat saat = {});

    /** The summary of the dashboard; fails only when one of the two knowledge reads fails
     *  (after every read has finished). */
    QCoro::Task<DashboardOzet> fetchDashboardOzet(QString userId) const;
    /** The activity rows from \a from to \a to (local dates, both included), by day. Never fails. */
    QCoro::Task<QList<GunlukCalismaSatiri>> fetchGunlukCalisma(QDate from, QDate to, QString userId) const;
    /** The weak spots, weakest first. Never fails. */
    QCoro::Task<QList<ZayifNokta>> fetchZayifNoktalar(QString userId) const;
    /** Eight weeks, the oldest first; the last is today and the six days before. Never fails. */
    QCoro::Task<QList<TrendNoktasi>> fetchTrend(QString userId) const;
    /** Six levels, A1 to C2. Never fails. */
    QCoro::Task<QList<CefrKonum>> fetchCefrKonum(QString userId) const;

    /** The current local date-time of the service's clock. */
    QDateTime simdi() const;
    /** Tests make the paged reads turn pages sooner. */
    void setSayfaBoyu(int rows) { m_sayfaBoyu = rows > 0 ? rows : kSayfaBoyu; }

    // The fixed tables ---------------------------------------------------------------

    static const QStringList &seviyeler();
    static const QStringList &kelimeTurleri();
    /** The modules of the summary, in order, each with the activity keys it counts. */
    static const QList<std::pair<QString, QStringList>> &modulTurleri();

    // Steps without I/O (public for the tests) -----------------------------------------

    /** A date as year-month-day with two-digit month and day (2025-03-01). */
    static QString _formatDate(const QDate &date);
    /** The streak: today counts when active, else the run may end yesterday; steps by calendar day. */
    static StreakInfo _hesaplaStreak(const QSet<QDate> &gunler, const QDateTime &simdi);
    static int _bugunModulSoru(const QList<GunlukCalismaKaydi> &bugun, const QStringList &turler);
    /** "%" and the value × 100 rounded half away from zero (0.125 gives %13). */
    static QString _pct(double value);

    /** Totals of a word statistics table. */
    struct KelimeToplamlari
    {
        int ogrenilenKelime = 0;
        int toplamSoru = 0;
        int dogruSoru = 0;
    };
    /** Totals of the article practice. */
    struct ArtikelToplamlari
    {
        int toplamSoru = 0;
        int dogruSoru = 0;
        double ortalamaPuan = 0;
    };
    /** Totals of the grammar drills, overall and per module (in the order the server gives). */
    struct MiniGramerToplamlari
    {
        int toplamSoru = 0;
        int dogruSoru = 0;
        QList<std::pair<QString, std::pair<int, int>>> modulBazli; ///< module → (asked, correct)
    };

    static QList<ModulMetrik> _kelimeMetrikleri(const AccuracyRecord &kayit);
    static QList<ModulMetrik> _artikelMetrikleri(const ArtikelToplamlari &toplam);
    /** Per level A1..C2 with questions: correct share and "(questions)"; rows are user_stat_cumle or
     *  user_stat_sayi rows. */
    static QList<ModulMetrik> _seviyeBazliSatirlar(const QList<QJsonObject> &satirlar);
    static QList<ModulMetrik> _mgMetrikleri(const MiniGramerToplamlari &toplam);
    static QList<ModulIstatistik> _buildModulIstatistikleri(const ArtikelToplamlari &artikel,
                                                            const AccuracyRecord &kelimeBulma,
                                                            const QList<QJsonObject> &cumleSatirlari,
                                                            const AccuracyRecord &kelimeOgrenme,
                                                            const MiniGramerToplamlari &miniGramer,
                                                            const QList<QJsonObject> &sayiSatirlari,
                                                            const QList<SeviyeIlerleme> &seviyeIlerleme);
    static int _toplamSeviye(const QMap<QString, int> &kelimeSayilari, const QString &seviye);
    static QList<TurIlerleme> _buildTurKirilim(const QMap<QString, AccuracyRecord> &batch, const QString &seviye);
    static QList<SeviyeIlerleme> _bosSeviyeIlerleme(const QMap<QString, int> &kelimeSayilari);
    static QList<SeviyeIlerleme> _seviyeIlerlemeHesapla(const QMap<QString, int> &kelimeSayilari,
                                                        const QList<KelimeDagilimi> &dagilim,
                                                        const QMap<QString, AccuracyRecord> &batch);
    static QList<CefrKonum> _cefrKonumHesapla(const QMap<QString, int> &kelimeSayilari,
                                              const QList<KelimeDagilimi> &dagilim);
    /** The word types with at least 5 answered words and a mean below 8, in the order first met. */
    static QList<ZayifNokta> _turBazliZayiflar(const QList<KelimeDagilimi> &dagilim);
    /** Tenses and elements with 3 or more questions and a mean below 8, then the word types,
     *  sorted weakest first (ties keep that order). */
    static QList<ZayifNokta> _zayifNoktalariDerle(const QList<TempusStat> &tempuslar,
                                                  const QList<SatzgliedStat> &roller,
                                                  const QList<ZayifNokta> &turler);
    /** A learned word's last answer, as the local calendar day; null when missing or unreadable. */
    static QDate _yerelGun(const QJsonValue &zaman);
    /** The eight weeks up to \a simdi from the activity rows and the days of newly learned words. */
    static QList<TrendNoktasi> _trendHesapla(const QDateTime &simdi, const QList<GunlukCalismaSatiri> &aktivite,
                                             const QList<QDate> &ogrenilenGunler);

private:
    // The public operations run on a copy of the service, held by these frames.
    static QCoro::Task<DashboardOzet> _dashboardOzet(IstatistikService self, QString userId);
    static QCoro::Task<QList<GunlukCalismaSatiri>> _gunlukCalisma(IstatistikService self, QDate from, QDate to,
                                                                 QString userId);
    static QCoro::Task<QList<ZayifNokta>> _zayifNoktalar(IstatistikService self, QString userId);
    static QCoro::Task<QList<TrendNoktasi>> _trend(IstatistikService self, QString userId);
    static QCoro::Task<QList<CefrKonum>> _cefrKonum(IstatistikService self, QString userId);

    /** A read of \a table; throws when the client is gone. */
    QueryBuilder _tablo(const QString &table) const;
    QCoro::Task<KelimeToplamlari> _fetchKelimeToplamlari(QString tablo, QString hataMesaji) const;
    /** The per-level rows of the sentence or number statistics; an empty list on failure. */
    QCoro::Task<QList<QJsonObject>> _fetchSeviyeSatirlari(QString tablo, QString sutunlar, QString userId,
                                                         QString hataMesaji) const;
    QCoro::Task<QList<QJsonObject>> _fetchSayiIstatistik(QString userId) const;
    QCoro::Task<QList<QJsonObject>> _fetchCumleIstatistik(QString userId) const;
    QCoro::Task<QSet<QDate>> _fetchSeriGunleri(QDate bugun) const;
    QCoro::Task<ArtikelToplamlari> _fetchArtikelIstatistikOzet() const;
    QCoro::Task<MiniGramerToplamlari> _fetchMiniGramerOzet() const;
    QCoro::Task<QList<SeviyeIlerleme>> _fetchSeviyeIlerleme(QString userId, QMap<QString, int> kelimeSayilari) const;
    /** The tense or sentence-element rows (\a kodSutunu: tempus or rol). */
    template<typename Stat>
    QCoro::Task<QList<Stat>> _fetchKodIstatistik(QString tablo, QString kodSutunu, QString userId,
                                                 QString hataMesaji) const;
    QCoro::Task<QList<ZayifNokta>> _fetchTurBazliZayif() const;
    /** Throws on failure. */
    QCoro::Task<QList<KelimeDagilimi>> _fetchKelimeDagilimi() const;
    /** Every row of a read, page by page; \a sorgu makes the read (with a stable order). Throws. */
    QCoro::Task<QList<QJsonObject>> _tumSatirlar(std::function<QueryBuilder()> sorgu) const;
    /** The rows of a table read or a procedure. Throws. */
    QCoro::Task<QList<QJsonObject>> _satirlar(QueryBuilder sorgu) const;
    QCoro::Task<QList<QJsonObject>> _rpcSatirlari(QString ad, QJsonObject parametreler) const;

    QPointer<BackendClient> m_client;
    QuestionService m_questionService;
    Saat m_saat;
    int m_sayfaBoyu = kSayfaBoyu;
};
