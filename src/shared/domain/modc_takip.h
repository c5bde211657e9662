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
 * The guided-stage progress of one sentence exercise: the active stage, the
 * guided answers since the last mastery reply, the last mastery and threshold
 * and a pending stage-up notice. Every N guided answers it asks the backend for
 * the mastery of the active stage and, when the backend reports a pass below the
 * last stage, advances exactly one stage: records the pass, loads the new stage
 * and raises the notice. The backend decides the pass; nothing is compared here.
 */
class ModCTakip
{
public:
    /** What the exercise supplies: its procedures, its stage load, its notification and its log tag. */
    struct Kancalar
    {
        /** "[Satzglied] ", "[Tempus] ", ... */
        QString etiket;
        std::function<QCoro::Task<std::optional<ModCMastery>>(int)> mastery;
        std::function<QCoro::Task<void>(int, int)> gecisYaz;
        std::function<QCoro::Task<bool>()> asamaYukle;
        std::function<void()> bildir;
    };

    ModCTakip(int kontrolAraligi, int baslangicGecisYuzdesi, int asamaSayisi = 12);

    std::optional<int> aktifAsama;
    /** Guided answers since the last mastery reply. */
    int sayac = 0;
    double ustalasildiYuzde = 0;
    int gecisYuzdesi;
    std::optional<ModCGecisBildirimi> bildirim;

    int kontrolAraligi() const { return m_kontrolAraligi; }

    /**
     * Counts one answer when \a sayilir (guided mode, no external session) and,
     * at every kontrolAraligi-th answer, runs the mastery check. \a guard is the
     * owner: nothing is touched once it is gone.
     */
    QCoro::Task<std::optional<ModCMastery>> cevapSonrasi(bool sayilir, QPointer<QObject> guard, Kancalar kancalar);
    /** Asks for the active stage's mastery and advances one stage on a pass. */
    QCoro::Task<std::optional<ModCMastery>> masteryKontrol(QPointer<QObject> guard, Kancalar kancalar);

private:
    int m_kontrolAraligi;
    int m_asamaSayisi;
};
