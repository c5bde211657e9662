#pragma once

#include "shared/data/repositories/mini_gramer_istatistik_repo.h"
#include "shared/domain/mg_fiil_cekirdek.h"
#include "shared/domain/mg_havuz_secici.h"
#include "shared/domain/mg_oturum_cekirdegi.h"
#include "shared/domain/mg_fiil_saglayici.h"
#include "shared/domain/mg_secmeli_soru.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

class BackendClient;

/**
 * The auxiliary-verb drill (sein, haben, werden in the present and the simple past): one session
 * over a pool of verbs in one tense; picks the verb through the drills' pool picker and the person
 * by its cells (new, weak, good, perfect), builds four-option questions, records answers. The
 * session's cells, counters, recent cells and history live in the drills' shared session core; the
 * members here keep this drill's names. One instance lives as long as the application.
 */
class MiniGramerProvider : public MgFiilSaglayici
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("app-wide state holder")
    Q_PROPERTY(QString zaman READ zaman NOTIFY changed)
    Q_PROPERTY(QString grup READ grup NOTIFY changed)
    Q_PROPERTY(int ddSoruToplami READ ddSoruToplami NOTIFY changed)

public:
    /** \a client null: the application's backend. */
    explicit MiniGramerProvider(BackendClient *client = nullptr, QObject *parent = nullptr);

    // Commands -----------------------------------------------------------------------------------

    /** Starts a session: the pool from \a grup, \a zaman and \a fiiller; loads the pool's cells. */
    QCoro::Task<void> oturumuBaslat(QStringList fiiller, QString zaman, QString grup = QStringLiteral("tumu"));
    // Next, renew (recent cells, history and cells stay), end and close (pool, group, tense and
    // cells return to their state at creation): the drills' shared steps.

    // State --------------------------------------------------------------------------------------

    const QString &zaman() const { return m_zaman; }
    const QString &grup() const { return m_grup; }
    const QList<MiniGramerFiil> &havuz() const { return m_havuz; }
    const std::optional<MiniGramerFiil> &aktifFiil() const { return m_aktifFiil; }
    MiniGramerSecimNedeni sonNeden() const { return m_sonNeden; }
    const MgHucreHaritasi &statlar() const { return m_cekirdek->statlar(); }
    const std::deque<QString> &sonAnahtarlar() const { return m_cekirdek->sonAnahtarlar(); }

    // Queries ------------------------------------------------------------------------------------

    /** The store of the session's tense. */
    MiniGramerIstatistikRepo *_aktifRepo() override;
    /** Σ over the six persons of min(right answers of the cell, \a n). */
    int fiilHedefIlerleme(const QString &mastar, int n) const;
    /** Every cell has ≥ \a minDogru right answers and ≥ \a minYuzde accuracy (never asked: 0). */
    bool fiilHucreHedefteMi(const QString &mastar, int minDogru, int minYuzde) const;
    /** The weakest asked cell below 100 %, in person order: (person label, accuracy). */
    std::optional<std::pair<QString, int>> enZayifHucre(const QString &mastar) const;
    /** Accuracy over the pool, absent when nothing was asked. */
    std::optional<int> ddKumeDogrulukYuzde() const;
    int ddSoruToplami() const { return m_cekirdek->soruToplami(); }
    QList<MiniGramerFiil> ddIzinliFiiller() const { return m_havuz; }

    /** The bucket a person is drawn from (steps 6 and 7 of the question build), exposed for tests. */
    static QList<int> kovaSec(const QList<int> &adaylar, const std::function<MiniGramerCekimStat(int)> &stat,
                              const MgRastgele &rastgele);

private:
    void _soruUret() override;
    void _oturumBitti() override;
    void _havuzuBirak() override;

    MiniGramerIstatistikRepo m_repoPrasens;
    MiniGramerIstatistikRepo m_repoPrateritum;
    std::unique_ptr<MgHavuzSecici<MiniGramerFiil>> m_secici;

    QString m_zaman = QStringLiteral("tumu");
    QString m_grup = QStringLiteral("tumu");
    QList<MiniGramerFiil> m_havuz;
    std::optional<MiniGramerFiil> m_aktifFiil;
    MiniGramerSecimNedeni m_sonNeden = MiniGramerSecimNedeni::yeni;
};
