/*
 * Loads the learner's statistics through an IstatistikService and holds them in members that views
 * read again after changed(). dashboardOku() does the work of both the ordinary and the silent
 * dashboard load, and loadHeatmapData() that of the calendar. Each takes the user id first, raises
 * m_yukleniyor, and after a wait touches members only if its QPointer shows that the object still
 * exists. Calendar rows are grouped by day text, and gunSec() copies the chosen day's records out
 * of that grouping.
 */
#include "shared/providers/istatistik_provider.h"

#include "core/utils/error_text.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"

#include <QDebug>
#include <exception>

using namespace Qt::StringLiterals;

IstatistikProvider::IstatistikProvider(BackendClient *client, QObject *parent, IstatistikService::Saat saat)
    : QObject(parent)
    , m_client(client)
    , m_service(client, std::move(saat))
{
}

std::optional<QString> IstatistikProvider::_userId() const
{
    // m_client is a QPointer and turns null when the client is destroyed; that counts as having no
    // session.
    if (!m_client)
        return std::nullopt;
    const std::optional<AuthUser> user = m_client->auth()->currentUser();
    if (!user)
        return std::nullopt;
    return user->id;
}

QCoro::Task<void> IstatistikProvider::loadDashboard()
{
    return dashboardOku(false);
}

QCoro::Task<void> IstatistikProvider::sessizYenile()
{
    return dashboardOku(true);
}

// Reads in two stages, the summary and then three lists, and one signal at the end announces both.
// m_yuklendi is set only when both stages are through.
QCoro::Task<void> IstatistikProvider::dashboardOku(bool sessiz)
{
    const std::optional<QString> userId = _userId();
    if (!userId)
        co_return;
    QPointer<IstatistikProvider> self(this);
    m_yukleniyor = true;
    if (!sessiz) {
        m_yuklendi = false;
        m_acikSeviyeler.clear();
    }
    Q_EMIT changed();

    // The service runs on a copy of its own, so a holder that goes away mid-load only
    // stops the assignments.
    const IstatistikService service = m_service;
    std::exception_ptr hata;
    try {
        const QString kullanici = *userId;
        const DashboardOzet ozet = co_await service.fetchDashboardOzet(kullanici);
        if (!self)
            co_return;
        m_ogrenilenKelime = ozet.ogrenilenKelime;
        m_toplamSoru = ozet.toplamSoru;
        m_genelDogruluk = ozet.genelDogruluk;
        m_streak = ozet.streak.mevcut;
        m_bugunAktivite = ozet.bugunAktivite;
        m_modulOzetleri = ozet.modulOzetleri;
        m_modulIstatistikleri = ozet.modulIstatistikleri;

        // QCoro tasks start running when called, so the three reads are under way together before
        // the first co_await. The members are assigned only after the last one has arrived.
        auto cefrOku = service.fetchCefrKonum(kullanici);
        auto zayifOku = service.fetchZayifNoktalar(kullanici);
        auto trendOku = service.fetchTrend(kullanici);
        QList<CefrKonum> cefr = co_await cefrOku;
        QList<ZayifNokta> zayif = co_await zayifOku;
        QList<TrendNoktasi> trend = co_await trendOku;
        if (!self)
            co_return;
        m_cefrKonumlari = std::move(cefr);
        m_zayifNoktalar = std::move(zayif);
        m_trend = std::move(trend);
        m_yuklendi = true;
        m_yukleniyor = false;
        Q_EMIT changed();
        co_return;
    } catch (...) {
        hata = std::current_exception();
    }
    qDebug().noquote() << u"[Istatistik] Dashboard yükleme hatası: "_s + errorText(hata);
    if (!self)
        co_return;
    m_yukleniyor = false;
    Q_EMIT changed();
}

QCoro::Task<void> IstatistikProvider::refresh()
{
    m_yuklendi = false;
    Q_EMIT changed();
    co_await loadDashboard();
}

// Counts months since year 0, so that going back across a year needs no special case: January 2025
// less 3 gives 24300 - 3 = 24297, which is year 2024 and month 10. The negative branch rounds
// down, as plain division would round towards zero.
QDate IstatistikProvider::_donemBaslangici(const QDate &bugun, int months)
{
    // Months below 1 roll back into earlier years; a day past the month's end rolls
    // over into the next month (31 February is 3 March, or 2 March in a leap year).
    const int ay = bugun.year() * 12 + (bugun.month() - 1) - months;
    const int yil = ay >= 0 ? ay / 12 : -((-ay + 11) / 12);
    const int ayNo = ay - yil * 12 + 1;
    return QDate(yil, ayNo, 1).addDays(bugun.day() - 1);
}

QCoro::Task<void> IstatistikProvider::loadHeatmapData(int months)
{
    const std::optional<QString> userId = _userId();
    if (!userId)
        co_return;
    QPointer<IstatistikProvider> self(this);
    m_yukleniyor = true;
    Q_EMIT changed();

    const IstatistikService service = m_service;
    std::exception_ptr hata;
    try {
        // Today comes from the service's clock, so a clock given to the constructor also moves the
        // calendar's period.
        const QDate bugun = service.simdi().date();
        const QDate bas = _donemBaslangici(bugun, months);
        const QString kullanici = *userId;
        const QList<GunlukCalismaSatiri> satirlar = co_await service.fetchGunlukCalisma(bas, bugun, kullanici);
        if (!self)
            co_return;
        // Cleared only once the new rows are here, so the old calendar stays readable during the
        // load and after a failed one.
        m_heatmapData.clear();
        m_gunDetaylari.clear();
        for (const GunlukCalismaSatiri &satir : satirlar) {
            // A day may have several rows: two of 10 and 15 questions make 25 in the map and two
            // entries in the day's details.
            m_heatmapData[satir.tarih] += satir.kayit.calismaSayi;
            m_gunDetaylari[satir.tarih].append(satir.kayit);
        }
        m_yukleniyor = false;
        Q_EMIT changed();
        co_return;
    } catch (...) {
        hata = std::current_exception();
    }
    qDebug().noquote() << u"[Istatistik] Heatmap yükleme hatası: "_s + errorText(hata);
    if (!self)
        co_return;
    m_yukleniyor = false;
    Q_EMIT changed();
}

void IstatistikProvider::dashboardYukle()
{
    // The returned task is dropped on purpose; a QCoro coroutine runs on without its handle.
    loadDashboard();
}

void IstatistikProvider::yenile()
{
    refresh();
}

void IstatistikProvider::heatmapYukle(int months)
{
    loadHeatmapData(months);
}

void IstatistikProvider::gunSec(const QDateTime &day)
{
    const QString key = IstatistikService::_formatDate(day.date());
    // QDateTime's == compares instants, so the time spec is checked too: the same moment in UTC
    // and in local time counts as two different selections.
    if (m_seciliGun && *m_seciliGun == day && m_seciliGun->timeSpec() == day.timeSpec()) {
        m_seciliGun.reset();
        m_seciliGunDetay.clear();
    } else {
        m_seciliGun = day;
        // A day without rows gives an empty list. This is a copy, so a later calendar load does
        // not alter it.
        m_seciliGunDetay = m_gunDetaylari.value(key);
    }
    Q_EMIT changed();
}

void IstatistikProvider::seviyeToggle(const QString &level)
{
    // remove() returns false when the level was not in the set, which means it was closed and must
    // now be opened.
    if (!m_acikSeviyeler.remove(level))
        m_acikSeviyeler.insert(level);
    Q_EMIT changed();
}

QVariantMap IstatistikProvider::modulOzetleriVariant() const
{
    QVariantMap out;
    for (const auto &[modul, ozet] : m_modulOzetleri)
        out.insert(modul, ozet.bugunSoru);
    return out;
}

QStringList IstatistikProvider::acikSeviyelerVariant() const
{
    QStringList out(m_acikSeviyeler.cbegin(), m_acikSeviyeler.cend());
    // QSet has no fixed order; sorting keeps the list the same for the same open levels.
    out.sort();
    return out;
}

QVariantMap IstatistikProvider::heatmapDataVariant() const
{
    QVariantMap out;
    for (auto it = m_heatmapData.cbegin(); it != m_heatmapData.cend(); ++it)
        out.insert(it.key(), it.value());
    return out;
}
