#pragma once

#include "features/lernpfad/data/lernpfad_repository.h"
#include "shared/domain/adim_ilerlemesi.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <optional>

class BackendClient;

/**
 * The progress protocol of an exercise that runs as a learning-path step. The exercise page makes
 * one per run (it owns it) and calls, with its own counter of this run's answers:
 *
 *   co_await ilerleme->baslat(adimId, userId);   // when the run starts
 *   co_await ilerleme->yaz(cevaplanan);          // after each counted answer
 *   co_await ilerleme->tamamla(cevaplanan);      // when the run reaches the step's target
 *
 * The stored counter is the counter read at the start plus `cevaplanan`. A step that was done at
 * the start gets no write at all; `tamamla` writes once per run. Failures are logged with the
 * exercise's tag ("[Satzglied] ", …) and the run goes on: the database keeps a done step done and
 * never lowers a counter, so a failed read cannot let a later write reopen the step.
 */
class LernpfadAdimIlerlemesi : public QObject, public AdimIlerlemesi
{
    Q_OBJECT

public:
    /** \a client is not owned; \a etiket starts every log line. */
    LernpfadAdimIlerlemesi(BackendClient *client, QString etiket, QObject *parent = nullptr);

    /** Reads the step's progress. Without a user nothing is read and nothing will be written. */
    QCoro::Task<void> baslat(QString adimId, std::optional<QString> userId) override;
    /** Stores the open progress: the start counter plus \a cevaplanan. */
    QCoro::Task<void> yaz(int cevaplanan) override;
    /** Marks the step done with the start counter plus \a cevaplanan; writes until it is stored once. */
    QCoro::Task<bool> tamamla(int cevaplanan) override;

    const QString &adimId() const { return m_adimId; }
    bool zatenTamam() const override { return m_zatenTamam; }
    int baslangicSayac() const override { return m_baslangicSayac; }
    bool okundu() const override { return m_okundu; }
    /** The completion is being written. */
    bool tamamlamaBasladi() const { return m_tamamlamaBasladi; }

private:
    LernpfadRepository m_repo;
    QString m_etiket;
    QString m_adimId;
    std::optional<QString> m_userId;
    bool m_zatenTamam = false;
    bool m_okundu = false;
    int m_baslangicSayac = 0;
    bool m_tamamlamaBasladi = false;
    bool m_tamamKayitli = false;
};
