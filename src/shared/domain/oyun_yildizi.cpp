/*
 * Rates a run by its share of lives left: 3 of 5 is 0.6, two stars.
 */
#include "shared/domain/oyun_yildizi.h"

int oyunYildizi(int kalanCan, int baslangicCan)
{
    if (baslangicCan <= 0)
        return 0;
    const double oran = double(kalanCan) / double(baslangicCan);
    if (oran >= 0.7)
        return 3;
    if (oran >= 0.4)
        return 2;
    if (oran >= 0.01)
        return 1;
    return 0;
}
