#pragma once

#include "features/gunluk_calisma/domain/entities/gunluk_calisma_args.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

class GunlukCalismaProvider;

/**
 * What an exercise opened as a module of the daily tour reports, under its own route: after each
 * counted answer the step's solved count; at the target the total and the step done (which saves),
 * after which the exercise closes itself; when the learner leaves earlier, the total and a save.
 * Exercises hold one while they run with a GunlukCalismaArgs.
 */
class GunlukTurRaporu
{
public:
    GunlukTurRaporu(GunlukCalismaProvider *provider, QString rota, GunlukCalismaArgs args);

    /** The questions this opening asks: the rest of the step's target (1..target). */
    int hedef() const { return m_args.kalanHedef(); }
    /** Solved so far for the tour indicator: the count at opening plus this opening's answers. */
    int cozulen() const { return m_args.cozulen + m_cevaplanan; }
    int hedefSoru() const { return m_args.hedefSoru; }
    int cevaplanan() const { return m_cevaplanan; }
    /** The step's target has been reached in this opening. */
    bool tamamlandi() const { return m_tamamlandi; }

    /**
     * One counted answer: reports the solved count; when it reaches the step's target, reports it again
     * and marks the step done. True exactly once, when the target is reached: the exercise then closes.
     */
    bool cevapSayildi();
    /** The learner leaves before the target: reports the solved count and saves. Nothing after the target. */
    QCoro::Task<void> ayrilirken();

private:
    QPointer<GunlukCalismaProvider> m_provider;
    QString m_rota;
    GunlukCalismaArgs m_args;
    int m_cevaplanan = 0;
    bool m_tamamlandi = false;
};
