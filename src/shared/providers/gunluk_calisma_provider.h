#pragma once

#include "shared/domain/gc_kayit.h"
#include "shared/domain/gc_adim.h"
#include "shared/domain/gunluk_tur_raporu.h"
#include "shared/domain/hesap_degisimi.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class BackendClient;
class PreferenceStore;
class KullaniciSahipligi;
class ProfilTercihleri;

/**
 * The daily study tour, app-wide: the chosen preset, the custom preset's modules and today's tour,
 * kept under the profile preference "gunluk_calisma". Exercises opened from the tour report their
 * answers here through a GunlukTurRaporu; the home band, the preset sheet and the runner read it.
 */
class GunlukCalismaProvider : public QObject, public GunlukTurKaydi, public HesabaBagli
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    /** Set by the home screen when it has asked for its load (once per run). */
    Q_PROPERTY(bool yuklemeIstendi READ yuklemeIstendi WRITE setYuklemeIstendi NOTIFY changed)
    /** The chosen preset's name, empty while none is chosen. */
    Q_PROPERTY(QString aktifPresetAdi READ aktifPresetAdi NOTIFY changed)
    Q_PROPERTY(QString tarih READ tarihMetni NOTIFY changed)
    Q_PROPERTY(QVariantList adimlar READ adimlarListesi NOTIFY changed)
    Q_PROPERTY(bool turTamam READ turTamam NOTIFY changed)
    Q_PROPERTY(bool turBaslamis READ turBaslamis NOTIFY changed)
    Q_PROPERTY(int toplamHedef READ toplamHedef NOTIFY changed)
    Q_PROPERTY(int toplamCozulen READ toplamCozulen NOTIFY changed)

public:
    /** Another account: its session and settings start over (see KullaniciSahipligi). */
    void hesapDegisti() override;

    using Saat = std::function<QDateTime()>;

    /**
     * A holder with no preset, no modules, an empty tour and `yukleniyor` true. Its creator starts
     * yukle() at once. Without \a client and \a yerel it uses the process's backend client and
     * preference store.
     */
    explicit GunlukCalismaProvider(QObject *parent = nullptr, BackendClient *client = nullptr,
                                   PreferenceStore *yerel = nullptr);
    ~GunlukCalismaProvider() override;

    /** The clock that gives today's local date; the system clock unless a test sets one. */
    void setSaat(Saat saat);
    /** Today's local date, "yyyy-MM-dd". */
    QString bugun() const;

    bool yukleniyor() const { return m_yukleniyor; }
    bool yuklemeIstendi() const { return m_yuklemeIstendi; }
    void setYuklemeIstendi(bool value);
    std::optional<GcPreset> aktifPreset() const { return m_kayit.aktifPreset; }
    QString aktifPresetAdi() const;
    const QList<GcAdim> &moduller() const { return m_kayit.moduller; }
    const QList<GcAdim> &adimlar() const { return m_kayit.adimlar; }
    std::optional<QString> tarih() const { return m_kayit.tarih; }
    QString tarihMetni() const { return m_kayit.tarih.value_or(QString()); }
    QVariantList adimlarListesi() const;

    /** Reads the stored state and rolls the tour over to today; notifies at the end. Never fails. */
    QCoro::Task<void> yukle();
    /** Writes the stored form under "gunluk_calisma"; failures are logged. Never fails. */
    QCoro::Task<void> kaydet() override;
    /**
     * Chooses \a preset; with `serbest` and \a serbestModuller, those become the custom modules. A
     * tour that has not started is made afresh for today; a started one stays. Completes after the save.
     */
    QCoro::Task<void> presetSec(GcPreset preset, std::optional<QList<GcAdim>> serbestModuller = std::nullopt);
    /** The first step of \a rota counts \a sayi questions (clamped to 0..its target); notifies; no save. */
    Q_INVOKABLE void cevapYaz(const QString &rota, int sayi) override;
    /** The first step of \a rota is done; starts a save; notifies; answers whether the tour is done. */
    Q_INVOKABLE bool adimTamamlandi(const QString &rota) override;
    /** Today's tour made afresh from the current preset, dated today; completes after the save. */
    QCoro::Task<void> turuSifirla();

    /** A non-empty tour whose every step is done. */
    bool turTamam() const;
    /** Some step has a solved count of at least 1 or is done. */
    bool turBaslamis() const;
    /** The first open step (not done, below its target). */
    std::optional<GcAdim> siradakiAdim() const;
    int toplamHedef() const;
    int toplamCozulen() const;

    /** The modules the custom preset can hold, in this order; a new list on each call. */
    static QStringList serbestSecimHavuzu();

Q_SIGNALS:
    void changed();

private:
    QList<GcAdim> turUret() const;
    void kullaniciDegisti();
    std::optional<QString> oturumKullanicisi() const;

    ProfilTercihleri *m_tercihler;
    /** Whose tour this is: the session user of the last load; another user's sign-in reloads. */
    KullaniciSahipligi *m_sahiplik;
    Saat m_saat;
    GcKayit m_kayit;
    bool m_yukleniyor = true;
    bool m_yuklemeIstendi = false;
};
