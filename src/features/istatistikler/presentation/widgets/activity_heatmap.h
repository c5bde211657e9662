#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

/** The calendar heatmap's arithmetic: weeks, cell size, levels, month labels and taps. */
namespace HeatmapHesap {

/** Width of the day-label column before the grid. */
constexpr double kGunEtiketiGenisligi = 28;

/** ceil((whole days from \a baslangic to \a simdi + 1) / 7). */
int haftaSayisi(const QDate &baslangic, const QDateTime &simdi);
inline double bosluk(double hucre) { return hucre > 12 ? 2 : 1; }
/** The cell side for the whole width \a w and \a hafta weeks: p = (w − 40) / (hafta + 1) less its
 *  gap, clamped to 8..20, so that hafta + 1 columns with their gaps fit beside the day labels. */
double hucreBoyu(double w, int hafta);
inline double kose(double hucre) { return hucre > 12 ? 3 : 2; }
inline int etiketBoyu(double hucre) { return hucre > 12 ? 10 : 8; }
/** The Monday of the start's week: column 0, row 0. */
QDate baslangicPazartesi(const QDate &baslangic);
/** 0 for no activity, else 1..4 by the share of \a enBuyuk (quarters, upper bounds included). */
int seviye(int sayi, int enBuyuk);
/** The last column that holds a day up to \a bugun. */
int sonSutun(const QDate &baslangic, const QDate &bugun);
/** A month label: its text and the week column it stands over. */
struct AyEtiketi
{
    QString metin;
    int sutun = 0;
    bool operator==(const AyEtiketi &) const = default;
};
/** Labels over columns 0..\a sonSutun, one wherever the Monday's month name changes. */
QList<AyEtiketi> ayEtiketleri(const QDate &baslangic, int sonSutun, const QString &dil);
/** The day under (\a x, \a y) of the grid with step \a adim; none outside the grid or after \a bugun. */
std::optional<QDate> dokunulanGun(double x, double y, double adim, const QDate &baslangic, const QDate &bugun);
/** The palette of \a koyu or light theme, levels 0..4. */
const QList<QColor> &palet(bool koyu);

} // namespace HeatmapHesap

/**
 * The model of one `ActivityHeatmap`: from the day counts, the period start, the selected
 * day and the width, the cells to paint, the month labels and the day a tap hits.
 */
class ActivityHeatmapModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** Day key (2025-03-05) → questions. */
    Q_PROPERTY(QVariantMap veri READ veri WRITE setVeri NOTIFY changed)
    /** The period's first day (its date counts). */
    Q_PROPERTY(QDateTime baslangic READ baslangicZamani WRITE setBaslangicZamani NOTIFY changed)
    /** The selected day; invalid: none. */
    Q_PROPERTY(QDateTime secili READ secili WRITE setSecili NOTIFY changed)
    /** The width the heatmap has. */
    Q_PROPERTY(double genislik READ genislik WRITE setGenislik NOTIFY changed)
    Q_PROPERTY(bool koyu READ koyu WRITE setKoyu NOTIFY changed)
    Q_PROPERTY(QString dil READ dil WRITE setDil NOTIFY changed)
    Q_PROPERTY(double hucre READ hucre NOTIFY changed)
    Q_PROPERTY(double adim READ adim NOTIFY changed)
    Q_PROPERTY(double kose READ kose NOTIFY changed)
    Q_PROPERTY(int etiketBoyu READ etiketBoyu NOTIFY changed)
    /** The cells to paint: x, y, renk, secili. */
    Q_PROPERTY(QVariantList hucreler READ hucreler NOTIFY changed)
    /** The month labels: metin, x. */
    Q_PROPERTY(QVariantList aylar READ aylar NOTIFY changed)
    Q_PROPERTY(QVariantList paletRenkleri READ paletRenkleri NOTIFY changed)

public:
    using Saat = std::function<QDateTime()>;
    explicit ActivityHeatmapModel(QObject *parent = nullptr);

    QVariantMap veri() const { return m_veri; }
    void setVeri(const QVariantMap &veri);
    QDate baslangic() const { return m_baslangic; }
    void setBaslangic(const QDate &baslangic);
    QDateTime baslangicZamani() const { return QDateTime(m_baslangic, QTime(0, 0)); }
    void setBaslangicZamani(const QDateTime &baslangic) { setBaslangic(baslangic.date()); }
    QDateTime secili() const { return m_secili; }
    void setSecili(const QDateTime &secili);
    double genislik() const { return m_genislik; }
    void setGenislik(double genislik);
    bool koyu() const { return m_koyu; }
    void setKoyu(bool koyu);
    QString dil() const { return m_dil; }
    void setDil(const QString &dil);
    void setSaat(Saat saat);

    double hucre() const;
    double adim() const { return hucre() + HeatmapHesap::bosluk(hucre()); }
    double kose() const { return HeatmapHesap::kose(hucre()); }
    int etiketBoyu() const { return HeatmapHesap::etiketBoyu(hucre()); }
    QVariantList hucreler() const;
    QVariantList aylar() const;
    QVariantList paletRenkleri() const;

    /** The day a release at (\a x, \a y) of the grid hits, as a local midnight; invalid for none. */
    Q_INVOKABLE QDateTime dokunus(double x, double y) const;
    /** The top-left corner of the cell of \a gun in the grid. */
    Q_INVOKABLE QPointF konum(const QDateTime &gun) const;
    /** \a gun moved by \a gunler days, kept between the period start and today (the keyboard cursor). */
    Q_INVOKABLE QDateTime kaydir(const QDateTime &gun, int gunler) const;
    /** Today's midnight, on the model's clock. */
    Q_INVOKABLE QDateTime bugun() const { return QDateTime(simdi().date(), QTime(0, 0)); }

Q_SIGNALS:
    void changed();

private:
    QDateTime simdi() const;

    QVariantMap m_veri;
    QDate m_baslangic;
    QDateTime m_secili;
    double m_genislik = 0;
    bool m_koyu = false;
    QString m_dil;
    Saat m_saat;
    // QML reads a list property again at every element it takes from it: the paint's loop
    // would build the whole grid once per cell. Kept until an input or the day changes.
    mutable QVariantList m_hucreler;
    mutable QDate m_hucrelerGunu;
};
