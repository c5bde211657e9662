/*
 * Builds the shuffled list of stages for an exam's word questions.
 */
#include "shared/domain/prufung_plani.h"

#include <algorithm>

QList<int> prufungKelimePlani(const QList<PrufungBilesen> &bilesenler, const RastgeleKaynak &rastgele)
{
    const auto it = std::find_if(bilesenler.cbegin(), bilesenler.cend(),
                                 [](const PrufungBilesen &b) { return b.motor == QLatin1String("kelime"); });
    if (it == bilesenler.cend())
        return {};
    const int bas = it->asamaBas.value_or(1);
    // Without an end the range is the single stage bas.
    const int son = it->asamaSon.value_or(bas);
    QList<int> asamalar;
    for (int a = bas; a <= son; ++a)
        asamalar << a;
    if (asamalar.isEmpty())
        asamalar << 1;
    // Stages 2 to 4 with 5 questions give 2, 3, 4 plus two draws; with 2 questions all three
    // stages stay.
    QList<int> plan = asamalar;
    while (plan.size() < it->soru)
        plan << asamalar.at(rastgele(int(asamalar.size())));
    // Fisher-Yates shuffle; it needs rastgele(n) to return 0 to n - 1.
    for (int i = int(plan.size()) - 1; i > 0; --i)
        std::swap(plan[i], plan[rastgele(i + 1)]);
    return plan;
}
