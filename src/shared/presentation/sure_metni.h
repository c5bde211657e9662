#pragma once

#include <QString>

class AppLocalizations;

/**
 * Approximate durations as a list or a statistic shows them: under a minute in seconds ("~20 sn"),
 * from a minute on in whole minutes ("~2 dk"), with the units of the interface language.
 */
namespace sure {

/** \a saniye seconds (rounded half away from zero) in \a texts' words; without a catalogue the Turkish form. */
QString yaklasik(double saniye, const AppLocalizations *texts);
/** Whole minutes of \a saniye seconds, halves away from zero: 89 seconds give 1, 90 give 2. */
qint64 dakika(double saniye);

} // namespace sure
