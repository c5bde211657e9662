#pragma once

#include "shared/domain/mg_havuz_secici.h"
#include "shared/domain/mini_gramer_cekim_stat.h"

#include <QList>
#include <QRandomGenerator>
#include <optional>
#include <utility>

/**
 * The four-bucket cell rule of the declension drills (adjectives, ein-words): the candidates fall
 * into never asked, weak (below 80 %), middle (80–99 %) and mastered (100 %), make-up points
 * counted. Unasked cells come first; while weak cells exist a draw of 0..99 that is 60 or more
 * (made only then) takes a weak cell instead, so a weak cell comes with probability 40 %. Without
 * unasked cells the first non-empty of weak, middle, mastered and all candidates is taken. One
 * cell of the chosen bucket is drawn uniformly, with the bucket's reason; none for no candidates.
 */
template<typename T, typename StatFn>
std::optional<std::pair<T, MiniGramerSecimNedeni>> mgDortKovaSec(const QList<T> &adaylar, StatFn stat,
                                                                 QRandomGenerator &rastgele)
{
    if (adaylar.isEmpty())
        return std::nullopt;
    QList<T> yeni, zayif, iyi, tam;
    for (const T &h : adaylar) {
        const MiniGramerCekimStat s = stat(h);
        const int yuzde = s.dogrulukYuzde().value_or(0);
        if (s.soruToplam == 0)
            yeni.append(h);
        else if (yuzde < 80)
            zayif.append(h);
        else if (yuzde < 100)
            iyi.append(h);
        else
            tam.append(h);
    }
    const QList<T> *kova = &yeni;
    MiniGramerSecimNedeni neden = MiniGramerSecimNedeni::yeni;
    if (yeni.isEmpty() || (!zayif.isEmpty() && rastgele.bounded(100) > 59)) {
        if (!zayif.isEmpty()) {
            kova = &zayif;
            neden = MiniGramerSecimNedeni::odaklan;
        } else if (!iyi.isEmpty()) {
            kova = &iyi;
            neden = MiniGramerSecimNedeni::guclendirme;
        } else if (!tam.isEmpty()) {
            kova = &tam;
            neden = MiniGramerSecimNedeni::tam;
        } else {
            kova = &adaylar;
            neden = MiniGramerSecimNedeni::yeni;
        }
    }
    return std::make_pair(kova->at(int(rastgele.bounded(quint32(kova->size())))), neden);
}
