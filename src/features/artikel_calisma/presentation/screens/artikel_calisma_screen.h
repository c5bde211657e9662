#pragma once

#include "shared/domain/gunluk_tur_raporu.h"
#include "shared/presentation/widgets/stats/quiz_stats_data.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace artikel_calisma {

class ArtikelProvider;

/**
 * The flow of one visit of the article practice screen: which page stands in the body (mode
 * choice, stage intro, wizard or the quiz), the app bar's entries, the daily-tour argument, the
 * guest start, the guest's exit prompt and the stage-change dialog. The practice itself lives in
 * the app-wide state holder.
 */
class ArtikelCalismaController : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/artikel_calisma/domain/providers/artikel_calisma_provider.h")
    QML_ELEMENT
    Q_PROPERTY(artikel_calisma::ArtikelProvider *provider READ provider WRITE setProvider NOTIFY changed)
    /** "quiz", "rehberli_stage", "wizard" or "mod_secim". */
    Q_PROPERTY(QString sayfa READ sayfa NOTIFY changed)
    Q_PROPERTY(bool quizBasladi READ quizBasladi NOTIFY changed)
    Q_PROPERTY(bool modSecildi READ modSecildi NOTIFY changed)
    Q_PROPERTY(bool misafirOturumu READ misafirOturumu NOTIFY changed)
    Q_PROPERTY(bool gunlukCalisma READ gunlukCalisma NOTIFY changed)
    /** The daily-study argument (a GunlukCalismaArgs) for the quiz, or null. */
    Q_PROPERTY(QVariant gcArgs READ gcArgsDegeri NOTIFY changed)
    Q_PROPERTY(int gcCozulen READ gcCozulen NOTIFY changed)
    Q_PROPERTY(int gcHedefSoru READ gcHedefSoru NOTIFY changed)
    /** The back action is held: a guest session started here runs in the quiz, outside the daily tour. */
    Q_PROPERTY(bool geriTutuluyor READ geriTutuluyor NOTIFY changed)
    Q_PROPERTY(bool yeniSecimVar READ yeniSecimVar NOTIFY changed)
    Q_PROPERTY(bool istatistikVar READ istatistikVar NOTIFY changed)
    Q_PROPERTY(bool adminVar READ adminVar NOTIFY changed)

public:
    explicit ArtikelCalismaController(QObject *parent = nullptr);

    ArtikelProvider *provider() const { return m_provider; }
    void setProvider(ArtikelProvider *provider);

    QString sayfa() const;
    bool quizBasladi() const { return m_quizBasladi; }
    bool modSecildi() const { return m_modSecildi; }
    bool misafirOturumu() const { return m_misafirOturumu; }
    bool gunlukCalisma() const { return m_gcArgs.has_value(); }
    const std::optional<GunlukCalismaArgs> &gcArgs() const { return m_gcArgs; }
    QVariant gcArgsDegeri() const { return m_gcArgs ? QVariant::fromValue(*m_gcArgs) : QVariant(); }
    int gcCozulen() const;
    int gcHedefSoru() const { return m_gcArgs ? m_gcArgs->hedefSoru : 0; }
    /** clamp(hedefSoru − cozulen, 1, hedefSoru). */
    int _gcKalanHedef() const { return m_gcArgs ? m_gcArgs->kalanHedef() : 0; }
    bool geriTutuluyor() const { return m_misafirOturumu && m_quizBasladi && !m_gcArgs; }
    bool yeniSecimVar() const { return m_quizBasladi && !m_gcArgs; }
    bool istatistikVar() const { return m_quizBasladi && !m_misafirOturumu; }
    bool adminVar() const;

    /** Whether the session user is a guest; the authentication's answer unless set for tests. */
    void setMisafirMiForTest(bool misafir) { m_misafirMi = misafir; }
    void setAdminForTest(bool admin) { m_admin = admin; }

    /** The three opening steps after the first frame: take the holder, the daily-tour argument, the guest start. */
    Q_INVOKABLE void acilis(const QVariant &arguments);
    void _gcArgsIsle(const QVariant &arguments);
    /** The mode choice's continue. */
    Q_INVOKABLE void modSecimiBitti();
    /** The stage intro's start: guided work for a signed-in user; nothing without one. */
    Q_INVOKABLE void _rehberliOturumuBaslat();
    Q_INVOKABLE void _onWizardComplete();
    /** The app bar's new selection. */
    Q_INVOKABLE void _onRestart();
    Q_INVOKABLE void _showStats();
    QuizStatsData istatistikVerisi() const;
    /** The values of the stage-change dialog of the pending notice; empty when none is pending. */
    Q_INVOKABLE QVariantMap gecisDegerleri() const;
    Q_INVOKABLE void gecisDialogKapandi();
    /** A held back action: true when the sign-up prompt is to be shown, false when the screen may close. */
    Q_INVOKABLE bool misafirGeriIstegi();
    /** The screen has gone: the daily tour is told what was solved and saved, the external session closes. */
    Q_INVOKABLE void ayrilirken();

Q_SIGNALS:
    void changed();
    /** Show the stage-change dialog after the current frame. */
    void gecisDialogIste();

private:
    bool misafirMi() const;
    void onProviderDegisti();

    QPointer<ArtikelProvider> m_provider;
    std::optional<bool> m_misafirMi;
    std::optional<bool> m_admin;
    std::optional<GunlukCalismaArgs> m_gcArgs;
    /** The daily-tour module's report while the screen runs with a daily record. */
    std::optional<GunlukTurRaporu> m_gunlukTur;
    bool m_modSecildi = false;
    bool m_misafirOturumu = false;
    bool m_misafirUyarisiGosterildi = false;
    bool m_quizBasladi = false;
    bool m_gecisDialogAcik = false;
};

} // namespace artikel_calisma
