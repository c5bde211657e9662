#pragma once

#include "features/hoeren_lesen/data/models/hoeren_lesen_kayitlari.h"

#include <QList>
#include <QString>

/*
 * The listening player's rules that depend on nothing but numbers: which subtitle cue belongs to
 * a playback position, where the single-cue view's buttons move to, when a pause counts as the
 * end of the listening, the ±10 s jumps, the speed cycle and the time labels.
 */
namespace hoeren_oynatici {

/**
 * The active cue at \a konum seconds: the first cue (in list order) with s ≤ konum < e; else the
 * last cue, going backward, that has begun (s ≤ konum); else cue 0. -1 for no cues.
 */
int aktifCueIndex(const QList<HoerenCue> &cues, double konum);
/** The "←" of the single-cue view: just before the shown cue's start, 0 when that is not above 0. */
double oncekiCueHedefi(const HoerenCue &cue);

/** A pause at \a konum counts as the end of the listening: the length is known and at most 1.5 s remain. */
bool sonaYakin(double konum, double sure);
/**
 * Whether a time the player reports \a fark seconds from a seek's target confirms the seek: within
 * 0.1 s of it (the player lands on whole audio frames), or up to 0.3 s past it while playing.
 */
bool seekHedefinde(double fark, bool caliyor);
/** Back 10 s, clamped to 0..sure; 0 while the length is unknown. */
double geriSarHedefi(double konum, double sure);
/** Forward 10 s, clamped to 0..sure; 0 while the length is unknown. */
double ileriSarHedefi(double konum, double sure);

/** The speed cycle 1.0 → 0.75 → 0.85 → 1.0; a speed outside it (the slider's) goes to 1.0. */
double sonrakiHiz(double hiz);
/** "0.75×": two decimals and the times sign. */
QString hizEtiketi(double hiz);
/** "mm:ss" of \a saniye, clamped to 0..sure when the length is known; minutes are not capped at 59. */
QString saatEtiketi(double saniye, double sure);

} // namespace hoeren_oynatici
