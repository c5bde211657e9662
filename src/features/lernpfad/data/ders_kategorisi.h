#pragma once

#include "features/dersler/data/enums/ders_tipi.h"
#include "features/dersler/data/models/ders_kategorisi.h"

#include <QString>

/** The lesson type a step names: "sinav", "diyalog" and "kelime" are theirs, anything else is grammar. */
DersTipi dersTipiCoz(const QString &ad);
/** The prefix of the family's backend procedures ("kelime_dersleri", …). */
inline QString dersTipiOnEki(DersTipi tip)
{
    return rpcOnEki(tip);
}
