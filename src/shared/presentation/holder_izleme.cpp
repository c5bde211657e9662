/*
 * Moves a view object's changed() subscription from one state holder to the next.
 */
#include "shared/presentation/holder_izleme.h"

void holderDegistir(QObject *izleyen, QObject *onceki, QObject *yeni)
{
    if (onceki)
        QObject::disconnect(onceki, nullptr, izleyen, nullptr);
    // The string form finds changed() at run time, since QObject itself declares no such signal.
    if (yeni)
        QObject::connect(yeni, SIGNAL(changed()), izleyen, SIGNAL(changed()));
}
