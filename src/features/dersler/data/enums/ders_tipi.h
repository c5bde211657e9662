#pragma once

#include <QColor>
#include <QString>

/** The five lesson families, in the order screens switch on (the value is the index). */
enum class DersTipi { gramer, diyalog, kelime, sinav, entegrasyon };

/** The family of index \a index (0–4); grammar for anything else. */
DersTipi dersTipiFromIndex(int index);
/** The family's backend prefix: the first part of its procedures' names and the type column of the per-user tables. */
QString rpcOnEki(DersTipi tip);
/** The Material icon name of the family. */
QString dersTipiIkon(DersTipi tip);
/** The family's accent colour. */
QColor dersTipiRenk(DersTipi tip);
/** Whether the category screen groups the family's categories under level headings (all but the guide). */
bool cefrGrupla(DersTipi tip);
/** The catalogue key of the family's title on the category screen, and its fallback. */
QString dersTipiBaslikAnahtari(DersTipi tip);
QString dersTipiBaslikYedegi(DersTipi tip);
/** The named route that opens the family's category screen. */
QString dersTipiRotasi(DersTipi tip);
