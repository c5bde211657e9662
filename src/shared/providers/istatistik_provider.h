#pragma once

#include "shared/data/services/istatistik_service.h"
#include "shared/domain/istatistik_modelleri.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class BackendClient;

/**
 * The learner's statistics for the whole run: the dashboard (loaded at start, after a
 * sign-in and on the dashboard) and the activity calendar. Notifies after every change.
 * Never reset: the next load of another user overwrites the dashboard fields.
 */
class IstatistikProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")
    /** A dashboard or calendar load is running (the two share it). */
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    /** The last dashboard load completed. */
    Q_PROPERTY(bool yuklendi READ yuklendi NOTIFY changed)
    Q_PROPERTY(int ogrenilenKelime READ ogrenilenKelime NOTIFY changed)
    Q_PROPERTY(int toplamSoru READ toplamSoru NOTIFY changed)
    /** Correct answers over all answers, 0..1. */
    Q_PROPERTY(double genelDogruluk READ genelDogruluk NOTIFY changed)
    /** Active days in a row, today or up to yesterday. */
    Q_PROPERTY(int streak READ streak NOTIFY changed)
    Q_PROPERTY(QVariantList bugunAktivite READ bugunAktiviteVariant NOTIFY changed)
    /** Module key → today's questions. */
    Q_PROPERTY(QVariantMap modulOzetleri READ modulOzetleriVariant NOTIFY changed)
    Q_PROPERTY(QStringList acikSeviyeler READ acikSeviyelerVariant NOTIFY changed)
    Q_PROPERTY(QVariantList modulIstatistikleri READ modulIstatistikleriVariant NOTIFY changed)
    Q_PROPERTY(QVariantList cefrKonumlari READ cefrKonumlariVariant NOTIFY changed)
    Q_PROPERTY(QVariantList zayifNoktalar READ zayifNoktalarVariant NOTIFY changed)
    Q_PROPERTY(QVariantList trend READ trendVariant NOTIFY changed)
    /** Day (2025-03-01) → questions of that day, over the calendar's period. */
    Q_PROPERTY(QVariantMap heatmapData READ heatmapDataVariant NOTIFY changed)
    /** The selected calendar day; invalid when none is selected. */
    Q_PROPERTY(QDateTime seciliGun READ seciliGunVariant NOTIFY changed)
    Q_PROPERTY(QVariantList seciliGunDetay READ seciliGunDetayVariant NOTIFY changed)

public:
    /** \a client is not owned; \a saat defaults to the local clock. */
    explicit IstatistikProvider(BackendClient *client, QObject *parent = nullptr, IstatistikService::Saat saat = {});

    bool yukleniyor() const { return m_yukleniyor; }
    bool yuklendi() const { return m_yuklendi; }
    int ogrenilenKelime() const { return m_ogrenilenKelime; }
    int toplamSoru() const { return m_toplamSoru; }
    double genelDogruluk() const { return m_genelDogruluk; }
    int streak() const { return m_streak; }
    const QList<GunlukCalismaKaydi> &bugunAktivite() const { return m_bugunAktivite; }
    const ModulOzetleri &modulOzetleri() const { return m_modulOzetleri; }
    const QSet<QString> &acikSeviyeler() const { return m_acikSeviyeler; }
    const QList<ModulIstatistik> &modulIstatistikleri() const { return m_modulIstatistikleri; }
    const QList<CefrKonum> &cefrKonumlari() const { return m_cefrKonumlari; }
    const QList<ZayifNokta> &zayifNoktalar() const { return m_zayifNoktalar; }
    const QList<TrendNoktasi> &trend() const { return m_trend; }
    const QMap<QString, int> &heatmapData() const { return m_heatmapData; }
    const QMap<QString, QList<GunlukCalismaKaydi>> &gunDetaylari() const { return m_gunDetaylari; }
    const std::optional<QDateTime> &seciliGun() const { return m_seciliGun; }
    const QList<GunlukCalismaKaydi> &seciliGunDetay() const { return m_seciliGunDetay; }

    QVariantList bugunAktiviteVariant() const { return kayitlarVariant(m_bugunAktivite); }
    QVariantMap modulOzetleriVariant() const;
    QStringList acikSeviyelerVariant() const;
    QVariantList modulIstatistikleriVariant() const { return kayitlarVariant(m_modulIstatistikleri); }
    QVariantList cefrKonumlariVariant() const { return kayitlarVariant(m_cefrKonumlari); }
    QVariantList zayifNoktalarVariant() const { return kayitlarVariant(m_zayifNoktalar); }
    QVariantList trendVariant() const { return kayitlarVariant(m_trend); }
    QVariantMap heatmapDataVariant() const;
    QDateTime seciliGunVariant() const { return m_seciliGun.value_or(QDateTime()); }
    QVariantList seciliGunDetayVariant() const { return kayitlarVariant(m_seciliGunDetay); }

    /** Loads the whole dashboard; without a session nothing happens. Never fails. */
    QCoro::Task<void> loadDashboard();
    /** Marks the dashboard as not loaded, notifies, then loads it again. */
    QCoro::Task<void> refresh();
    /**
     * Loads the dashboard again while the figures held stay readable: `yuklendi` stays as it
     * was, and the new figures reach the listeners in one notification at the end (a failed
     * load notifies only the end of `yukleniyor`). For a screen that comes back into view and
     * must not flash empty figures.
     */
    QCoro::Task<void> sessizYenile();
    /** Loads the activity of the last \a months months for the calendar. Never fails. */
    QCoro::Task<void> loadHeatmapData(int months);

    /** Starts loadDashboard() from a view. */
    Q_INVOKABLE void dashboardYukle();
    /** Starts refresh() from a view. */
    Q_INVOKABLE void yenile();
    /** Starts loadHeatmapData() from a view. */
    Q_INVOKABLE void heatmapYukle(int months);
    /** Selects the calendar day \a day, or clears the selection when it is the selected one. */
    Q_INVOKABLE void gunSec(const QDateTime &day);
    /** Expands or collapses the dashboard's row of the level \a level. */
    Q_INVOKABLE void seviyeToggle(const QString &level);

    /** The first day the calendar of \a months months reads: today's day of the month,
     *  \a months months back, rolled over as the calendar does (31 May, 3 → 3 March). */
    static QDate _donemBaslangici(const QDate &bugun, int months);
    /** The signed-in user's id; none without a session. */
    std::optional<QString> _userId() const;

Q_SIGNALS:
    void changed();

private:
    /** The dashboard load; \a sessiz keeps `yuklendi` and the open levels while it runs. */
    QCoro::Task<void> dashboardOku(bool sessiz);

    QPointer<BackendClient> m_client;
    IstatistikService m_service;

    bool m_yukleniyor = false;
    bool m_yuklendi = false;
    int m_ogrenilenKelime = 0;
    int m_toplamSoru = 0;
    double m_genelDogruluk = 0;
    int m_streak = 0;
    QList<GunlukCalismaKaydi> m_bugunAktivite;
    ModulOzetleri m_modulOzetleri;
    QSet<QString> m_acikSeviyeler;
    QList<ModulIstatistik> m_modulIstatistikleri;
    QList<CefrKonum> m_cefrKonumlari;
    QList<ZayifNokta> m_zayifNoktalar;
    QList<TrendNoktasi> m_trend;
    QMap<QString, int> m_heatmapData;
    QMap<QString, QList<GunlukCalismaKaydi>> m_gunDetaylari;
    std::optional<QDateTime> m_seciliGun;
    QList<GunlukCalismaKaydi> m_seciliGunDetay;
};
