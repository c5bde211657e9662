#pragma once

#include "shared/domain/gunluk_tur_raporu.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AppState;
class KelimeOgrenmeV2Provider;
class RouteEntry;

/**
 * The screen of the vocabulary exercise ("/cumlede_kelime_calisma"): which body it shows
 * (mode choice, guided stage introduction, wizard or questions), the special runs its
 * openers ask for (word list, modal verbs, guest, daily tour), its app bar and sheets,
 * and the way out for guests and for the daily tour.
 */
class KelimeOgrenmeV2ScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** A word-list row (`id`, `liste_adi`, ...): a word-list run. */
    Q_PROPERTY(QVariantMap liste READ liste WRITE setListe NOTIFY inputsChanged)
    /** In a word-list run, go to the questions without the wizard. */
    Q_PROPERTY(bool hemenBasla READ hemenBasla WRITE setHemenBasla NOTIFY inputsChanged)
    /** A CEFR level forced on the word-list run; empty: none. */
    Q_PROPERTY(QString seviyeZorla READ seviyeZorlaText WRITE setSeviyeZorla NOTIFY inputsChanged)
    /** The modal-verb run. */
    Q_PROPERTY(bool modal READ modal WRITE setModal NOTIFY inputsChanged)
    /** The route entry of the page: its argument may be a daily-tour record. */
    Q_PROPERTY(RouteEntry *routeEntry READ routeEntry WRITE setRouteEntry NOTIFY inputsChanged)

    Q_PROPERTY(KelimeOgrenmeV2Provider *provider READ provider CONSTANT)
    /** "yukleniyor" (the learner's stored settings are read), "modSecim", "soru", "rehberliDurak", "rehberliStage" or "wizard". */
    Q_PROPERTY(QString govde READ govde NOTIFY changed)
    Q_PROPERTY(bool basladi READ basladi NOTIFY changed)
    Q_PROPERTY(bool modSecildi READ modSecildi NOTIFY changed)
    Q_PROPERTY(bool misafir READ misafir NOTIFY changed)
    Q_PROPERTY(bool gunlukTur READ gunlukTur NOTIFY changed)
    /** The daily-tour argument (GunlukCalismaArgs), or null. */
    Q_PROPERTY(QVariant gcArgs READ gcArgs NOTIFY changed)
    Q_PROPERTY(int gcCozulen READ gcCozulen NOTIFY changed)
    Q_PROPERTY(int gcHedef READ gcHedef NOTIFY changed)
    Q_PROPERTY(QString baslik READ baslik NOTIFY changed)
    Q_PROPERTY(bool yeniSecimVar READ yeniSecimVar NOTIFY changed)
    Q_PROPERTY(bool istatistikVar READ istatistikVar NOTIFY changed)
    Q_PROPERTY(bool adminVar READ adminVar NOTIFY changed)
    /** Leaving needs the guest prompt (a started guest run outside the daily tour). */
    Q_PROPERTY(bool misafirCikisKorumasi READ misafirCikisKorumasi NOTIFY changed)

public:
    explicit KelimeOgrenmeV2ScreenState(QObject *parent = nullptr);
    /** For tests: on \a app and \a provider. */
    KelimeOgrenmeV2ScreenState(AppState *app, KelimeOgrenmeV2Provider *provider, QObject *parent);
    ~KelimeOgrenmeV2ScreenState() override;

    QVariantMap liste() const { return m_liste ? m_liste->toVariantMap() : QVariantMap(); }
    void setListe(const QVariantMap &liste);
    bool hemenBasla() const { return m_hemenBasla; }
    void setHemenBasla(bool value);
    QString seviyeZorlaText() const { return m_seviyeZorla.value_or(QString()); }
    void setSeviyeZorla(const QString &level);
    bool modal() const { return m_modal; }
    void setModal(bool value);
    RouteEntry *routeEntry() const { return m_routeEntry; }
    void setRouteEntry(RouteEntry *entry);

    KelimeOgrenmeV2Provider *provider() const { return m_provider; }
    QString govde() const;
    bool basladi() const { return m_basladi; }
    bool modSecildi() const { return m_modSecildi; }
    bool misafir() const { return m_misafir; }
    bool gunlukTur() const { return m_gcArgs.isValid(); }
    QVariant gcArgs() const { return m_gcArgs; }
    int gcCozulen() const;
    int gcHedef() const;
    /** The daily target of this opening: the rest of the step, 1 .. hedefSoru. */
    int _gcKalanHedef() const;
    QString baslik() const;
    bool yeniSecimVar() const;
    bool istatistikVar() const { return !m_misafir; }
    bool adminVar() const;
    bool misafirCikisKorumasi() const { return m_misafir && m_basladi && !m_gcArgs.isValid(); }
    bool misafirCikisSoruldu() const { return m_misafirCikisSoruldu; }

    /** The state was created: registers the runs its inputs ask for (after the first frame). */
    Q_INVOKABLE void baslat();
    /** The mode choice continued. */
    Q_INVOKABLE void modSecimTamam(bool rehberli);
    /** The guided stage introduction's start. */
    Q_INVOKABLE void rehberliOturumuBaslat();
    /** The stage-passed stop's continue. */
    Q_INVOKABLE void gecisDuragiDevam();
    /** The wizard's completion. */
    Q_INVOKABLE void wizardTamam();
    /** The app bar's new selection. */
    Q_INVOKABLE void yeniSecim();
    Q_INVOKABLE void showSettingsDialog();
    Q_INVOKABLE void showAnswersDialog();
    Q_INVOKABLE void showStatsDialog();
    Q_INVOKABLE void showAdminDebugDialog();
    /** Back (button, key): leaves, or shows the guest prompt first. */
    Q_INVOKABLE void geriDon();
    /** The page goes away: the daily tour's progress and the word-list run are closed. */
    Q_INVOKABLE void dispose();

    /** The statistics sheet's record. */
    QVariantMap istatistikVerisi() const;

    // The runs, public for tests.
    QCoro::Task<void> _gcArgsIsle();
    /** The stored settings first, then the daily-tour argument (which reads the stored mode). */
    QCoro::Task<void> _profilVeGcArgs();
    QCoro::Task<void> listeBaslat();
    void misafirBaslat();
    QCoro::Task<void> modalBaslat();
    QCoro::Task<void> cikisIste();

Q_SIGNALS:
    void changed();
    void inputsChanged();

private:
    void cikisIlerlemesiniYaz();
    QString metin(QStringView key, const QString &fallback) const;

    QPointer<AppState> m_app;
    QPointer<KelimeOgrenmeV2Provider> m_provider;
    QPointer<RouteEntry> m_routeEntry;
    std::optional<QJsonObject> m_liste;
    bool m_hemenBasla = false;
    std::optional<QString> m_seviyeZorla;
    bool m_modal = false;

    bool m_basladi = false;
    bool m_modSecildi = false;
    bool m_profilOkunuyor = false;
    bool m_listeRun = false;
    QVariant m_gcArgs;
    /** The daily-tour module's report while the screen runs with a daily record. */
    std::optional<GunlukTurRaporu> m_gunlukTur;
    bool m_misafir = false;
    bool m_misafirCikisSoruldu = false;
    bool m_baslatildi = false;
    bool m_cikildi = false;
    bool m_disposed = false;
};
