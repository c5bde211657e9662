/*
 * Turns day counts into a grid of week columns and weekday rows, Monday on top. The free functions
 * do the arithmetic on plain values, and the model feeds them its inputs and wraps the results for
 * QML. Painting, month labels, taps and the cursor position share one origin, the Monday of the
 * start's week, and one step, the cell plus its gap; they must stay in agreement or a tap would
 * hit another day than the one painted. The built cells are kept until an input or the date
 * changes.
 */
#include "features/istatistikler/presentation/widgets/activity_heatmap.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace HeatmapHesap {

int haftaSayisi(const QDate &baslangic, const QDateTime &simdi)
{
    const qint64 gun = std::max<qint64>(0, baslangic.daysTo(simdi.date()));
    // Adding 6 before the integer division rounds up. With 6 days between the dates it is 13 / 7 =
    // 1 week, with 7 days 14 / 7 = 2. A start in the future counts as one week.
    return int((gun + 1 + 6) / 7);
}

double hucreBoyu(double w, int hafta)
{
    // The share of a column less its gap, so that the columns and their gaps fit the width
    // (a cell of the full share pushes the latest weeks, today among them, out of view).
    const double pay = (w - 40) / (hafta + 1);
    // For a width of 800 and 52 weeks the share is 760 / 53 = 14.34, the gap 2 and the cell 12.34.
    return std::clamp(pay - bosluk(pay), 8.0, 20.0);
}

QDate baslangicPazartesi(const QDate &baslangic)
{
    // Qt numbers the weekdays from 1 for Monday to 7 for Sunday. Wednesday 5 March 2025 moves by 1
    // - 3 = -2 days to 3 March.
    return baslangic.addDays(1 - baslangic.dayOfWeek());
}

int seviye(int sayi, int enBuyuk)
{
    if (sayi <= 0 || enBuyuk <= 0)
        return 0;
    // The scale is relative to the busiest day: with a maximum of 20, a count of 5 is level 1, 6
    // is level 2 and 20 is level 4.
    const double r = double(sayi) / enBuyuk;
    return r <= 0.25 ? 1 : r <= 0.5 ? 2 : r <= 0.75 ? 3 : 4;
}

int sonSutun(const QDate &baslangic, const QDate &bugun)
{
    // Counted from the Monday, not from the start itself, so there can be one column more than
    // haftaSayisi gives. From Wednesday 5 to Monday 17 March 2025 that function yields 2 weeks,
    // yet the last column is 14 / 7 = 2, which makes three columns.
    return int(std::max<qint64>(0, baslangicPazartesi(baslangic).daysTo(bugun)) / 7);
}

QList<AyEtiketi> ayEtiketleri(const QDate &baslangic, int sonSutun, const QString &dil)
{
    const QLocale yerel(dil);
    const QLocale ingilizce(QLocale::English);
    // An unknown language code yields the C locale, which is treated like an empty code: the month
    // names are then English.
    const bool yerelVar = !dil.isEmpty() && yerel.language() != QLocale::C;
    QList<AyEtiketi> out;
    QString son;
    const QDate pazartesi = baslangicPazartesi(baslangic);
    for (int i = 0; i <= sonSutun; ++i) {
        const int ay = pazartesi.addDays(7 * i).month();
        QString ad = yerelVar ? yerel.monthName(ay, QLocale::ShortFormat) : QString();
        if (ad.isEmpty())
            ad = ingilizce.monthName(ay, QLocale::ShortFormat);
        // Only the previous label is compared, so a period that reaches the same month a year
        // later shows its name again.
        if (ad != son) {
            out.append({ad, i});
            son = ad;
        }
    }
    return out;
}

std::optional<QDate> dokunulanGun(double x, double y, double adim, const QDate &baslangic, const QDate &bugun)
{
    if (adim <= 0 || x < 0 || y < 0)
        return std::nullopt;
    // The step includes the gap, so a tap on a gap belongs to the cell to its left or above it.
    // With a step of 14, the point (30, 20) is column 2, row 1, which is 15 days after the first
    // Monday.
    const int sutun = int(std::floor(x / adim));
    const int satir = int(std::floor(y / adim));
    if (satir > 6 || sutun > sonSutun(baslangic, bugun))
        return std::nullopt;
    const QDate gun = baslangicPazartesi(baslangic).addDays(satir + 7 * sutun);
    // The last column may run past today; its remaining days cannot be hit.
    if (gun > bugun)
        return std::nullopt;
    return gun;
}

// The position in the list is the level from seviye(), so each palette needs exactly five colours,
// from no activity to the most.
const QList<QColor> &palet(bool koyu)
{
    static const QList<QColor> acik{QColor(u"#EBEDF0"_s), QColor(u"#9BE9A8"_s), QColor(u"#40C463"_s),
                                    QColor(u"#30A14E"_s), QColor(u"#216E39"_s)};
    static const QList<QColor> karanlik{QColor(u"#161B22"_s), QColor(u"#0E4429"_s), QColor(u"#006D32"_s),
                                        QColor(u"#26A641"_s), QColor(u"#39D353"_s)};
    return koyu ? karanlik : acik;
}

} // namespace HeatmapHesap

namespace H = HeatmapHesap;

// Direct connections run in the order they were made, so this one has to stay in the constructor,
// ahead of those made from outside. The null date marks the kept cells as stale, since it never
// equals a real today.
ActivityHeatmapModel::ActivityHeatmapModel(QObject *parent)
    : QObject(parent)
{
    // First of the receivers: whatever reacts to a change reads the new cells.
    connect(this, &ActivityHeatmapModel::changed, this, [this] { m_hucrelerGunu = QDate(); });
}

void ActivityHeatmapModel::setVeri(const QVariantMap &veri)
{
    m_veri = veri;
    Q_EMIT changed();
}

void ActivityHeatmapModel::setBaslangic(const QDate &baslangic)
{
    if (baslangic == m_baslangic)
        return;
    m_baslangic = baslangic;
    Q_EMIT changed();
}

void ActivityHeatmapModel::setSecili(const QDateTime &secili)
{
    if (secili == m_secili)
        return;
    m_secili = secili;
    Q_EMIT changed();
}

void ActivityHeatmapModel::setGenislik(double genislik)
{
    // qFuzzyCompare does not work against zero, which is the initial width; adding 1 to both sides
    // avoids that.
    if (qFuzzyCompare(genislik + 1, m_genislik + 1))
        return;
    m_genislik = genislik;
    Q_EMIT changed();
}

void ActivityHeatmapModel::setKoyu(bool koyu)
{
    if (koyu == m_koyu)
        return;
    m_koyu = koyu;
    Q_EMIT changed();
}

void ActivityHeatmapModel::setDil(const QString &dil)
{
    if (dil == m_dil)
        return;
    m_dil = dil;
    Q_EMIT changed();
}

void ActivityHeatmapModel::setSaat(Saat saat)
{
    // Two std::function objects cannot be compared, so a change is announced on every call.
    m_saat = std::move(saat);
    Q_EMIT changed();
}

QDateTime ActivityHeatmapModel::simdi() const
{
    return m_saat ? m_saat() : QDateTime::currentDateTime();
}

double ActivityHeatmapModel::hucre() const
{
    if (!m_baslangic.isValid())
        return 8;
    return H::hucreBoyu(m_genislik, H::haftaSayisi(m_baslangic, simdi()));
}

QVariantList ActivityHeatmapModel::hucreler() const
{
    const QDate bugun = simdi().date();
    // Comparing the date as well as clearing it on changes makes the grid grow by a day after
    // midnight, though no input was set.
    if (m_hucrelerGunu == bugun)
        return m_hucreler;
    QVariantList out;
    if (!m_baslangic.isValid())
        return out;
    const double s = adim();
    const double alan = std::max(0.0, m_genislik - H::kGunEtiketiGenisligi);
    const int sutunlar = int(std::ceil(alan / s));
    const QDate pazartesi = H::baslangicPazartesi(m_baslangic);
    int enBuyuk = 0;
    // The maximum runs over the whole map, so a day outside the painted period also counts towards
    // the colour scale.
    for (const QVariant &v : m_veri)
        enBuyuk = std::max(enBuyuk, v.toInt());
    const QList<QColor> &renkler = H::palet(m_koyu);
    const QDate secili = m_secili.isValid() ? m_secili.date() : QDate();
    for (int i = 0; i < sutunlar; ++i) {
        for (int j = 0; j < 7; ++j) {
            const QDate gun = pazartesi.addDays(7 * i + j);
            // Days before the start or after today leave an empty place instead of a level 0 cell.
            if (gun > bugun || gun < m_baslangic)
                continue;
            // The text form must match the map's keys. A day without an entry reads as 0 and gets
            // the colour for no activity.
            const int sayi = m_veri.value(gun.toString(u"yyyy-MM-dd"_s)).toInt();
            out.append(QVariantMap{{u"x"_s, i * s},
                                   {u"y"_s, j * s},
                                   {u"renk"_s, renkler.at(H::seviye(sayi, enBuyuk))},
                                   {u"secili"_s, gun == secili}});
        }
    }
    m_hucreler = out;
    m_hucrelerGunu = bugun;
    return out;
}

QVariantList ActivityHeatmapModel::aylar() const
{
    QVariantList out;
    if (!m_baslangic.isValid())
        return out;
    const double s = adim();
    for (const H::AyEtiketi &e : H::ayEtiketleri(m_baslangic, H::sonSutun(m_baslangic, simdi().date()), m_dil))
        out.append(QVariantMap{{u"metin"_s, e.metin}, {u"x"_s, e.sutun * s}});
    return out;
}

QVariantList ActivityHeatmapModel::paletRenkleri() const
{
    QVariantList out;
    for (const QColor &c : H::palet(m_koyu))
        out.append(c);
    return out;
}

QDateTime ActivityHeatmapModel::dokunus(double x, double y) const
{
    if (!m_baslangic.isValid())
        return {};
    const std::optional<QDate> gun = H::dokunulanGun(x, y, adim(), m_baslangic, simdi().date());
    return gun ? QDateTime(*gun, QTime(0, 0)) : QDateTime();
}

QPointF ActivityHeatmapModel::konum(const QDateTime &gun) const
{
    if (!m_baslangic.isValid() || !gun.isValid())
        return {};
    // The inverse of the arithmetic in dokunulanGun: 15 days after the first Monday is column 2,
    // row 1.
    const qint64 fark = H::baslangicPazartesi(m_baslangic).daysTo(gun.date());
    return {double(fark / 7) * adim(), double(fark % 7) * adim()};
}

QDateTime ActivityHeatmapModel::kaydir(const QDateTime &gun, int gunler) const
{
    const QDate bugunku = simdi().date();
    if (!m_baslangic.isValid())
        return bugun();
    // Without a valid day the move starts from today.
    const QDate hedef = (gun.isValid() ? gun.date() : bugunku).addDays(gunler);
    // The upper bound is raised to the start when that lies in the future, because std::clamp
    // requires that the lower bound is not above the upper one.
    return QDateTime(std::clamp(hedef, m_baslangic, std::max(m_baslangic, bugunku)), QTime(0, 0));
}
