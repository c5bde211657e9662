#pragma once

#include "shared/domain/lernpfad_adim.h"
#include "shared/domain/kelime_kaynagi.h"

#include <QList>

/**
 * The vocabulary stage of each word question, from the first "kelime" component: every stage of
 * its range once (when the count allows), the rest drawn from the range, all shuffled. A range
 * that ends before it starts, or none, is stage 1. Empty without a "kelime" component.
 */
QList<int> prufungKelimePlani(const QList<PrufungBilesen> &bilesenler, const RastgeleKaynak &rastgele);
