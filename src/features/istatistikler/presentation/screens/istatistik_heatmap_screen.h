#pragma once

#include "shared/domain/istatistik_modelleri.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

class AppLocalizations;
class AppState;
class IstatistikProvider;

/**
 * The activity calendar page (opened from the dashboard): the period of 3, 6 or 12 months,
 * its first day, and the selected day's heading and rows. The day counts and the selection
 * live in the app-wide statistics.
 */
class IstatistikHeatmapController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** The period in months: 3, 6 or 12 (12 on every opening). */
    Q_PROPERTY(int ay READ ay NOTIFY changed)
    /** The period's first day, at midnight. */
    Q_PROPERTY(QDateTime baslangic READ baslangicZamani NOTIFY changed)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    Q_PROPERTY(QVariantMap veri READ veri NOTIFY changed)
    Q_PROPERTY(QDateTime seciliGun READ seciliGun NOTIFY changed)
    /** The selected day as 5.3.2025; empty when none is selected. */
    Q_PROPERTY(QString seciliGunMetni READ seciliGunMetni NOTIFY changed)
    /** The selected day's rows: etiket, soru, ortalama. */
    Q_PROPERTY(QVariantList detaySatirlari READ detaySatirlari NOTIFY changed)

public:
    using Saat = std::function<QDateTime()>;
    explicit IstatistikHeatmapController(QObject *parent = nullptr);
    IstatistikHeatmapController(AppState *app, QObject *parent, Saat saat = {});

    int ay() const { return m_ay; }
    QDate baslangic() const;
    QDateTime baslangicZamani() const { return QDateTime(baslangic(), QTime(0, 0)); }
    bool yukleniyor() const;
    QVariantMap veri() const;
    QDateTime seciliGun() const;
    QString seciliGunMetni() const;
    QVariantList detaySatirlari() const;

    /** The first frame is shown: loads the period. */
    Q_INVOKABLE void ilkKare();
    /** A period chip: a new period is set and loaded; the current one does nothing. */
    Q_INVOKABLE void donemSec(int ay);
    /** A tapped day: selects it, or clears the selection when it is the selected one. */
    Q_INVOKABLE void gunSec(const QDateTime &gun);

    /** One row of the selected-day card. */
    static QVariantMap detaySatiri(const AppLocalizations *t, const GunlukCalismaKaydi &kayit);

Q_SIGNALS:
    void changed();

private:
    IstatistikProvider *provider() const;

    QPointer<AppState> m_app;
    Saat m_saat;
    int m_ay = 12;
};
