/*
 * Maps a step's type name to a DersTipi by exact, case-sensitive match, with gramer as the
 * fallback.
 */
#include "features/lernpfad/data/ders_kategorisi.h"

using namespace Qt::StringLiterals;

DersTipi dersTipiCoz(const QString &ad)
{
    if (ad == u"sinav"_s)
        return DersTipi::sinav;
    if (ad == u"diyalog"_s)
        return DersTipi::diyalog;
    if (ad == u"kelime"_s)
        return DersTipi::kelime;
    return DersTipi::gramer;
}
