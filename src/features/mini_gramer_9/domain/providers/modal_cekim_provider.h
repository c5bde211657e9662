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
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

class BackendClient;

/**
 * The modal-verb forms drill: the present forms of the six modal verbs, four options each. The
 * verb comes from the drills' pool picker (never the verb just answered), the person from the
 * verb's cells (new, weak, good, perfect). Cells, counters and the last 50 answers live in the
 * drills' session core; answers go to the shared store under module "fiil" (können:ich), beside
 * the auxiliary verbs of drill 1. One instance lives with its route.
 */
class ModalCekimProvider : public MgFiilSaglayici
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("route state holder")

public:
    /** \a client null: the application's backend. */
    explicit ModalCekimProvider(BackendClient *client = nullptr, QObject *parent = nullptr);

    // Commands -----------------------------------------------------------------------------------

    /** Opens a session: loads the six verbs' cells, then the first question. An overtaken start drops its load. */
    QCoro::Task<void> oturumuBaslat();
    // Next, renew, end and close (the cells go: a path or homework run left or done): the drills'
    // shared steps.

    // State --------------------------------------------------------------------------------------

    const QList<MiniGramerFiil> &havuz() const { return m_havuz; }
    MiniGramerSecimNedeni sonNeden() const { return m_sonNeden; }
    const std::optional<QString> &sonFiil() const { return m_sonFiil; }
    /** Changes with every question built, also when it asks the same cell again. */
    quint64 soruKimligi() const { return m_soruSayaci; }

    int bonusToplam() const { return m_cekirdek->bonusSayisi(); }

    // Queries ------------------------------------------------------------------------------------

    int fiilDogruSayisi(const QString &mastar) const { return fiilGenelStat(mastar).soruDogru; }
    std::optional<int> fiilDogrulukYuzde(const QString &mastar) const { return fiilGenelStat(mastar).dogrulukYuzde(); }
    /** Accuracy over the six verbs; none when nothing was asked. */
    std::optional<int> ddKumeDogrulukYuzde() const;
    QList<MiniGramerFiil> ddIzinliFiiller() const { return m_havuz; }

private:
    MiniGramerIstatistikRepo *_aktifRepo() override { return &m_istatistikRepo; }
    void _cevapAlindi(const MiniGramerSoru &soru) override;
    void _soruUret() override;
    void _oturumBitti() override;
    void _havuzuBirak() override { m_statKullanici.reset(); }

    MiniGramerIstatistikRepo m_istatistikRepo;
    std::unique_ptr<MgHavuzSecici<MiniGramerFiil>> m_secici;

    QList<MiniGramerFiil> m_havuz;
    MiniGramerSecimNedeni m_sonNeden = MiniGramerSecimNedeni::yeni;
    std::optional<QString> m_sonFiil;
    std::optional<int> m_sonKisi;
    quint64 m_soruSayaci = 0;
    /** Whose cells are in memory. */
    std::optional<QString> m_statKullanici;
};
