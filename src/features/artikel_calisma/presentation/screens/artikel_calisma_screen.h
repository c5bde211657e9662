#pragma once

#include "shared/presentation/kelime_egzersiz_ekrani.h"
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
class ArtikelCalismaController : public KelimeEgzersizEkrani
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/artikel_calisma/domain/providers/artikel_calisma_provider.h")
    QML_ELEMENT
    Q_PROPERTY(artikel_calisma::ArtikelProvider *provider READ provider WRITE setProvider NOTIFY changed)
    Q_PROPERTY(bool quizBasladi READ quizBasladi NOTIFY changed)
    /** The daily-study argument (a GunlukCalismaArgs) for the quiz, or null. */
    Q_PROPERTY(QVariant gcArgs READ gcArgsDegeri NOTIFY changed)
    Q_PROPERTY(bool adminVar READ adminVar NOTIFY changed)

public:
    explicit ArtikelCalismaController(QObject *parent = nullptr);

    ArtikelProvider *provider() const { return m_provider; }
    void setProvider(ArtikelProvider *provider);

    /** "quiz", "rehberli_stage", "wizard" or "mod_secim". */
    QString sayfa() const override;
    bool quizBasladi() const { return m_quizBasladi; }
    QVariant gcArgsDegeri() const { return m_gcArgs ? QVariant::fromValue(*m_gcArgs) : QVariant(); }
    /** Held while the guest session runs in the quiz. */
    bool geriTutuluyor() const override { return m_misafirOturumu && m_quizBasladi && !m_gcArgs; }
    bool yeniSecimVar() const override { return m_quizBasladi && !m_gcArgs; }
    bool istatistikVar() const override { return m_quizBasladi && !m_misafirOturumu; }
    bool adminVar() const;

    void setAdminForTest(bool admin) { m_admin = admin; }

    /** The three opening steps after the first frame: take the holder, the daily-tour argument, the guest start. */
    Q_INVOKABLE void acilis(const QVariant &arguments);
    void _gcArgsIsle(const QVariant &arguments);
    /** The stage intro's start: guided work for a signed-in user; nothing without one. */
    Q_INVOKABLE void _rehberliOturumuBaslat();
    Q_INVOKABLE void _onWizardComplete();
    /** The app bar's new selection. */
    Q_INVOKABLE void _onRestart();
    Q_INVOKABLE void _showStats();
    QuizStatsData istatistikVerisi() const;
    /** The values of the stage-change dialog of the pending notice; empty when none is pending. */
    Q_INVOKABLE QVariantMap gecisDegerleri() const;
    /** A held back action: true when the sign-up prompt is to be shown, false when the screen may close. */
    Q_INVOKABLE bool misafirGeriIstegi();
    /** The screen has gone: the daily tour is told what was solved and saved, the external session closes. */
    Q_INVOKABLE void ayrilirken();

private:
    QPointer<ArtikelProvider> m_provider;
    std::optional<bool> m_admin;
    bool m_quizBasladi = false;
};

} // namespace artikel_calisma
