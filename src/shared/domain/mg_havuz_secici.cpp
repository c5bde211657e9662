/*
 * Holds the random choices of the drills: a bucket of cells by accuracy, shuffled answer options,
 * and the arithmetic behind MgHavuzSecici. That picker sums its pool into Ortalamalar, takes a
 * window from pencereBoyu, rolls a reason with zarNedeni and tries the reasons of denemeSirasi
 * until uyar accepts a cell. Randomness comes in through the caller's source, so the order and
 * bounds of the draws decide the result.
 */
#include "shared/domain/mg_havuz_secici.h"

#include <algorithm>

MgKova mgKovaSec(const QList<int> &adaylar, const std::function<MiniGramerCekimStat(int)> &stat,
                 const MgRastgele &rastgele)
{
    QList<int> yeni, zayif, iyi, tam;
    for (int aday : adaylar) {
        const MiniGramerCekimStat s = stat(aday);
        if (s.soruToplam == 0) {
            yeni.append(aday);
            continue;
        }
        const int yuzde = s.dogrulukYuzde().value_or(0);
        if (yuzde < 80)
            zayif.append(aday);
        else if (yuzde < 100)
            iyi.append(aday);
        else
            tam.append(aday);
    }
    // New cells win 60 draws in 100 against weak ones; the draw is made only when both exist.
    if (yeni.isEmpty() || (!zayif.isEmpty() && rastgele(100) > 59)) {
        if (!zayif.isEmpty())
            return {zayif, MiniGramerSecimNedeni::odaklan};
        if (!iyi.isEmpty())
            return {iyi, MiniGramerSecimNedeni::guclendirme};
        if (!tam.isEmpty())
            return {tam, MiniGramerSecimNedeni::tam};
        // Reached only when all four buckets are empty, which means adaylar is empty too; the
        // caller gets no members.
        return {adaylar, MiniGramerSecimNedeni::yeni};
    }
    return {yeni, MiniGramerSecimNedeni::yeni};
}

void mgKaristir(QStringList &liste, const MgRastgele &rastgele)
{
    // The bound i + 1 lets an item stay in place, which a uniform shuffle needs. Four items draw
    // with bounds 4, 3 and 2; an empty or single list draws nothing.
    for (qsizetype i = liste.size() - 1; i > 0; --i)
        liste.swapItemsAt(i, rastgele(int(i + 1)));
}

MgSecenekler mgSecenekleriKur(const QString &dogru, QStringList digerleri, const MgRastgele &rastgele)
{
    // Leaves the answer in the options once, so that indexOf below finds its only copy.
    digerleri.removeAll(dogru);
    mgKaristir(digerleri, rastgele);
    QStringList secenekler{dogru};
    // With fewer than three others the question simply has fewer options: two others make three.
    secenekler.append(digerleri.mid(0, 3));
    mgKaristir(secenekler, rastgele);
    return {secenekler, int(secenekler.indexOf(dogru))};
}

namespace mg_havuz {

int pencereBoyu(const Ortalamalar &o)
{
    if (o.ogeSayisi <= 0)
        return 0;
    // n × (sum% / (100 n) + 0.2) = (sum% + 20 n) / 100, rounded up in whole numbers.
    const qint64 pay = o.dogrulukToplami + 20 * o.ogeSayisi;
    // Adding 99 rounds up: 10 items with a percent sum of 350 give 550, then 649 / 100 = 6.
    const qint64 k = (pay + 99) / 100;
    // At full accuracy 10 items would give 12, more than the pool holds.
    return int(std::clamp<qint64>(k, 1, o.ogeSayisi));
}

bool uyar(MiniGramerSecimNedeni neden, const MiniGramerCekimStat &stat, const Ortalamalar &o)
{
    if (neden == MiniGramerSecimNedeni::yeni)
        return stat.soruToplam == 0;
    if (stat.soruToplam == 0)
        return false;
    // accuracy < sum / n  ⇔  accuracy × n < sum (exact in whole percent)
    const qint64 dogruluk = stat.dogrulukYuzde().value_or(0);
    // For 4 items with a sum of 200, an accuracy of 40 gives 160 and is below the mean; 50 gives
    // 200 and is not.
    const bool ortalamaAlti = dogruluk * o.ogeSayisi < o.dogrulukToplami;
    if (neden == MiniGramerSecimNedeni::odaklan)
        return ortalamaAlti;
    if (ortalamaAlti)
        return false;
    // asked < sumAsked / askedItems  ⇔  asked × askedItems < sumAsked
    const bool azSorulmus = qint64(stat.soruToplam) * o.sorulanOgeSayisi < o.soruToplami;
    // The last two reasons split the cells at or above mean accuracy by how often they were asked,
    // so a cell meets exactly one reason.
    return neden == MiniGramerSecimNedeni::guclendirme ? azSorulmus : !azSorulmus;
}

MiniGramerSecimNedeni zarNedeni(int zar)
{
    if (zar < 15)
        return MiniGramerSecimNedeni::yeni;
    if (zar < 50)
        return MiniGramerSecimNedeni::odaklan;
    if (zar < 80)
        return MiniGramerSecimNedeni::guclendirme;
    return MiniGramerSecimNedeni::tam;
}

std::array<MiniGramerSecimNedeni, 4> denemeSirasi(MiniGramerSecimNedeni zar)
{
    using N = MiniGramerSecimNedeni;
    std::array<N, 4> sira{};
    int i = 0;
    sira[i++] = zar;
    // Skipping the rolled reason keeps it from being tried twice and fills exactly the four
    // places: a roll of tam gives tam, odaklan, guclendirme, yeni.
    for (const N neden : {N::odaklan, N::guclendirme, N::yeni, N::tam}) {
        if (neden != zar)
            sira[i++] = neden;
    }
    return sira;
}

} // namespace mg_havuz
