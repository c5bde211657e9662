#pragma once

#include "shared/domain/istatistik_modelleri.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AppLocalizations;
class AppState;
class IstatistikProvider;

/**
 * The statistics dashboard ("/istatistikler"): the rows of its sections, built from the
 * app-wide statistics on every notification, and its few actions (reload, expand a level,
 * open a weak spot's exercise, open the calendar). It holds no figures of its own.
 */
class IstatistikDashboardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** Only the spinner: a load runs and nothing is loaded yet. */
    Q_PROPERTY(bool yukleniyorGoster READ yukleniyorGoster NOTIFY changed)
    Q_PROPERTY(bool misafir READ misafir NOTIFY changed)
    /** One map per CEFR level: seviye, renk, oran, satir, yuzde, bosluk (the gap after it). */
    Q_PROPERTY(QVariantList cefrSatirlari READ cefrSatirlari NOTIFY changed)
    /** One map per weak spot: baslik, detay, rozet, kritik, rota. */
    Q_PROPERTY(QVariantList zayifSatirlar READ zayifSatirlar NOTIFY changed)
    /** One map per week, oldest first: yesil, mavi, bos (segment weights), oran (bar height 0..1), etiket, ipucu. */
    Q_PROPERTY(QVariantList trendCubuklari READ trendCubuklari NOTIFY changed)
    /** The four activity cards: tur ("stat" or "dogruluk"), ikon, deger, etiket, renk. */
    Q_PROPERTY(QVariantList aktiviteKartlari READ aktiviteKartlari NOTIFY changed)
    /** One map per module: modul, baslik, renk, ikon, metrikler, seviyeler. */
    Q_PROPERTY(QVariantList modulKartlari READ modulKartlari NOTIFY changed)
    /** The expanded level codes; they change without the cards being built again. */
    Q_PROPERTY(QStringList acikSeviyeler READ acikSeviyeler NOTIFY acikChanged)

public:
    explicit IstatistikDashboardController(QObject *parent = nullptr);
    IstatistikDashboardController(AppState *app, QObject *parent);

    bool yukleniyorGoster() const;
    bool misafir() const;
    QVariantList cefrSatirlari() const;
    QVariantList zayifSatirlar() const;
    QVariantList trendCubuklari() const;
    QVariantList aktiviteKartlari() const;
    QVariantList modulKartlari() const;
    QStringList acikSeviyeler() const;

    /** The first frame is shown: loads the dashboard once. */
    Q_INVOKABLE void ilkKare();
    /** The refresh button and pull-to-refresh. */
    Q_INVOKABLE void yenile();
    Q_INVOKABLE void seviyeToggle(const QString &seviye);
    /** Opens the exercise of a weak spot by its route name. */
    Q_INVOKABLE void zayifAc(const QString &rota);
    /** Opens the activity calendar as a page. */
    Q_INVOKABLE void takvimAc();
    /** Cards per row of the activity section for the width \a w: 4 above 600, 2 above 350, else 1. */
    Q_INVOKABLE static int aktiviteSutunu(double w);

    // The rows, as pure functions of the records (texts from \a t; null: the fallbacks).
    static QVariantMap cefrSatiri(const AppLocalizations *t, const CefrKonum &k);
    static QVariantMap zayifSatiri(const AppLocalizations *t, const ZayifNokta &z);
    static QVariantList trendCubuklariOf(const AppLocalizations *t, const QList<TrendNoktasi> &trend);
    static QVariantList aktiviteKartlariOf(const AppLocalizations *t, int ogrenilenKelime, int toplamSoru,
                                           double genelDogruluk, int streak);
    static QVariantList modulKartlariOf(const AppLocalizations *t, const QList<ModulIstatistik> &moduller);

Q_SIGNALS:
    /** What the sections show changed (not sent when only the expanded levels did). */
    void changed();
    void acikChanged();

private:
    void providerDegisti();
    QVariantMap gorunum() const;

    const AppLocalizations *texts() const;
    IstatistikProvider *provider() const;

    QPointer<AppState> m_app;
    bool m_yuklendiBirKez = false;
    QVariantMap m_gorunum;
    QStringList m_acik;
};
