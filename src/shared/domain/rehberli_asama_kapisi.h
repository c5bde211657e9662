#pragma once

#include "shared/domain/modc_records.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

/** The stage-up notice of a guided exercise: the stage passed, the stage now active and the mastery at the pass. */
struct ModCGecisBildirimi
{
    qint64 eskiAsama = 0;
    qint64 yeniAsama = 0;
    double yuzde = 0;

    bool operator==(const ModCGecisBildirimi &) const = default;
};

/**
 * The gate of a guided mode with stages, one for every exercise that has one: the active stage, the
 * guided answers since the last mastery reading, the last mastery and threshold and a pending
 * stage-up notice. Every N counted answers it reads the mastery of the active stage and, on a pass
 * below the last stage, advances exactly one stage: records the pass, loads the new stage and raises
 * the notice. Whether a stage is passed is the reading's verdict: the backend's for the sentence
 * exercises, the device's thresholds (yerelOlcum) where the mastery is measured on the device.
 *
 * Every hook may finish at once; the gate then finishes at once too, so a holder whose hooks do not
 * wait sees the check's result when cevapSonrasi returns.
 */
class RehberliAsamaKapisi
{
public:
    /** What the exercise supplies: its mastery reading, its pass record, its stage load, its notification and its log tag. */
    struct Kancalar
    {
        /** "[Satzglied] ", "[Tempus] ", ... */
        QString etiket;
        /** The mastery of a stage; none when it cannot be read (the counter then stays). */
        std::function<QCoro::Task<std::optional<ModCMastery>>(int)> mastery;
        /** Records a pass (stage, mastery in whole per cent); empty: nothing is recorded. */
        std::function<QCoro::Task<void>(int, int)> gecisYaz;
        /** Loads and applies the stage now active. */
        std::function<QCoro::Task<bool>()> asamaYukle;
        std::function<void()> bildir;
    };

    /** The thresholds of a mastery measured on the device (fractions 0..1, both inclusive). */
    struct Esikler
    {
        double mastery = 0.7;
        double kapsama = 0;
    };

    RehberliAsamaKapisi(int kontrolAraligi, int baslangicGecisYuzdesi, int sonAsama = 12);

    std::optional<int> aktifAsama;
    /** Counted answers since the last mastery reply. */
    int sayac = 0;
    double ustalasildiYuzde = 0;
    int gecisYuzdesi;
    std::optional<ModCGecisBildirimi> bildirim;

    int kontrolAraligi() const { return m_kontrolAraligi; }
    int sonAsama() const { return m_sonAsama; }
    /** Starts counting again (guided work starts, another pool is chosen). */
    void sifirla() { sayac = 0; }

    /**
     * Counts one answer when \a sayilir (guided mode, no external session) and, at every
     * kontrolAraligi-th answer, runs the mastery check. \a guard is the owner: nothing is touched
     * once it is gone.
     */
    QCoro::Task<std::optional<ModCMastery>> cevapSonrasi(bool sayilir, QPointer<QObject> guard, Kancalar kancalar);
    /** Reads the active stage's mastery and advances one stage on a pass. */
    QCoro::Task<std::optional<ModCMastery>> masteryKontrol(QPointer<QObject> guard, Kancalar kancalar);

    /**
     * A reading measured on the device: \a mastery and \a kapsama (coverage of the stage's pool) as
     * fractions 0..1; passed when both reach their thresholds.
     */
    static ModCMastery yerelOlcum(double mastery, double kapsama, Esikler esikler);
    /**
     * The hooks of an exercise that measures on the device and waits for nothing: \a olc reads the
     * stage's mastery (yerelOlcum), \a asamaUygula applies the stage now active; no pass is recorded.
     */
    static Kancalar yerelKancalar(QString etiket, std::function<ModCMastery(int)> olc,
                                  std::function<void()> asamaUygula, std::function<void()> bildir);

private:
    int m_kontrolAraligi;
    int m_sonAsama;
};
