#pragma once

#include <QString>

class AppLocalizations;

/**
 * Percentages as the interface language writes them: "%82" in Turkish, "82 %" in German, "82%"
 * in the other languages. The form comes from the catalogue, so every view writes it alike.
 */
namespace yuzde {

/** \a deger as a percentage of \a texts; without a catalogue the Turkish form. */
QString metin(qint64 deger, const AppLocalizations *texts);
/** The same in the interface language of the running application. */
QString metin(qint64 deger);
/** Whether \a texts' language writes the sign before the number ("%82"); without a catalogue: yes. */
bool isaretOnde(const AppLocalizations *texts);
/** The same in the interface language of the running application. */
bool isaretOnde();
/** A share 0..1 as a whole percentage (× 100, rounded half away from zero). */
qint64 oranYuzde(double oran);

} // namespace yuzde
