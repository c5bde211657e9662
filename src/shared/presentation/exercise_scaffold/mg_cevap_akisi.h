#pragma once

#include "shared/presentation/result_sheet/mini_gramer_sonuc_sheet.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>

class MgAyarlar;
class MgKosu;
class PopupHost;

/** What a grammar drill hands the shared after-answer flow: its values and its commands. */
struct MgCevapAkisi
{
    /** The result sheet's inputs for the answer just given. */
    std::function<MgSonucGirdisi()> sonucGirdisi;
    /** The session's answers and right answers. */
    std::function<int()> cevapSayisi;
    std::function<int()> dogruSayisi;
    /** The drill's own goal ("kriter"): its value, its target and whether it is reached. */
    std::function<int()> kriterDegeri;
    std::function<int()> kriterHedefi;
    std::function<bool()> kriterHedefte;
    std::function<void()> sonrakiSoru;
    /** Zeroes the session counters and moves on (after the free session's summary). */
    std::function<void()> oturumuYenile;
    /** Closes the drill's external session (a path or homework run that is complete). */
    std::function<void()> hariciOturumuKapat;
    /** Leaves the screen (the completion dialog's button). */
    std::function<void()> ekraniKapat;
    /** The result sheet waits for its button whatever the drills' auto-advance says (drill 2). */
    bool geriSayimsiz = false;
};

/**
 * What every grammar drill does after an answer, once the answer is recorded: shows the result
 * sheet and waits until it closes; in a path or homework run writes the progress and, at the goal,
 * completes the run and shows the completion dialog over the finished session (its text says what
 * was stored, claims nothing when the write failed and then offers to save again), then closes the
 * external session and leaves the screen; in free
 * practice with a session target reached shows the session summary, after which (closed any way)
 * the counters restart and the next question comes; otherwise the next question.
 *
 * Stops quietly when \a ekran goes away during any wait. Never throws: a failure is logged and the
 * drill moves on.
 */
QCoro::Task<void> mgCevapSonrasiAkisi(QPointer<QObject> ekran, QPointer<PopupHost> host, QPointer<MgKosu> kosu,
                                      QPointer<MgAyarlar> ayarlar, MgCevapAkisi adimlar);
