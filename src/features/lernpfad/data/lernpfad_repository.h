#pragma once

#include "features/lernpfad/data/ders_kategorisi.h"
#include "shared/domain/lernpfad_adim.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <optional>

class BackendClient;

/**
 * Learning-path data over the backend client: the learner's active path, its steps, step progress,
 * lesson categories of lesson steps and the word list of list steps. Every step-capable exercise
 * makes its own instance to record progress (see LernpfadAdimIlerlemesi).
 *
 * Errors of the reads and writes reach the caller; only dersKategoriCoz catches its own.
 */
class LernpfadRepository
{
public:
    /** \a client is not owned. */
    explicit LernpfadRepository(BackendClient *client);

    /** The active path: the newest active path of the learner's active courses, else the "sistem" path. */
    QCoro::Task<std::optional<QString>> aktifYolIdBul();
    /** The active path's active steps in `sira` order; empty without a path. */
    QCoro::Task<QList<LernpfadAdim>> getAdimlar();
    /** One step by id, active or not. */
    QCoro::Task<std::optional<LernpfadAdim>> getAdim(QString adimId);
    /** The learner's progress on one step; "acik", 0 without a row. */
    QCoro::Task<LpfIlerleme> getIlerleme(QString userId, QString adimId);
    /** Every progress row of the learner, by step id. */
    QCoro::Task<QHash<QString, LpfIlerleme>> getIlerlemeMap(QString userId);
    /** Writes the step's open progress with \a sayac. A done step stays done; the counter never decreases. */
    QCoro::Task<void> upsertIlerleme(QString adimId, int sayac, QString userId);
    /** Marks the step done with \a sayac (the counter never decreases). */
    QCoro::Task<void> adimTamamla(QString adimId, QString userId, int sayac = 0);
    /** The lesson category of a lesson step, falling back to German; none when neither has it. Never throws. */
    QCoro::Task<std::optional<DersKategorisi>> dersKategoriCoz(QString dersTip, QString dil, int sira);
    /** The `kelime_listeleri` row with \a listeId, or none. */
    QCoro::Task<std::optional<QJsonObject>> listeGetir(int listeId);

private:
    QCoro::Task<void> _ilerlemeYaz(QString adimId, QString userId, int sayac, QString durum);
    QCoro::Task<std::optional<QList<DersKategorisi>>> _kategoriler(DersTipi tip, QString dil);

    QPointer<BackendClient> m_client;
    QHash<QString, QList<DersKategorisi>> m_kategoriCache;
};
