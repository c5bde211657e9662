#pragma once

#include "core/services/konusma_servisi.h"
#include "shared/data/services/sfx_service.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>

/**
 * The sound and speech after an answer, one behaviour for every exercise: the exercise gives its
 * switches and its text, the component plays the right or wrong sound and reads the text.
 */
struct CevapSonrasiSes
{
    using Bekleme = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;

    /** Play the sound of the score. */
    bool sesEfekti = false;
    /** Read the text only once the sound has ended (else the sound is started and the text follows). */
    bool sesiBekle = false;
    /** Read the text (a blank text is never read). */
    bool seslendir = false;
    /** The wait before the text is read. */
    std::chrono::milliseconds gecikme{0};
    /** Stop what is being read first, so the text is read even then (else the German toggle stops it instead). */
    bool onceDurdur = false;
    /** The call ends when the reading has ended (else once it has started). */
    bool okumayiBekle = false;
    /** The log tag of a failure ("[Artikel] ", ...). */
    QString etiket;

    /**
     * Plays the sound of the score \a puan on \a sfx, then reads \a metin in
     * German on \a tts after the wait \a bekle gives (default: a timer). A service gone meanwhile ends
     * it quietly; a failure is logged, never raised.
     */
    QCoro::Task<void> calistir(int puan, QString metin, QPointer<SfxService> sfx, QPointer<KonusmaServisi> tts,
                               Bekleme bekle = {}) const;
};
