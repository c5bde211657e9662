/*
 * Pure arithmetic on positions, lengths and speeds, in seconds and factors. The functions hold no
 * state and don't call each other, so the player can ask them in any order.
 */
#include "features/hoeren_lesen/domain/oynatici/hoeren_oynatici_kurallari.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace hoeren_oynatici {

int aktifCueIndex(const QList<HoerenCue> &cues, double konum)
{
    if (cues.isEmpty())
        return -1;
    // The end is exclusive: with cues 0–2 and 2–4, position 2.0 gives index 1.
    for (int i = 0; i < cues.size(); ++i)
        if (cues.at(i).s <= konum && konum < cues.at(i).e)
            return i;
    // Reached in a gap: with cues 0–2 and 3–5, position 2.5 stays on index 0.
    for (int i = int(cues.size()) - 1; i >= 0; --i)
        if (cues.at(i).s <= konum)
            return i;
    return 0;
}

double oncekiCueHedefi(const HoerenCue &cue)
{
    // Landing before the start leaves the shown cue: a start of 3.0 gives 2.95.
    const double hedef = cue.s - 0.05;
    return hedef > 0 ? hedef : 0.0;
}

bool sonaYakin(double konum, double sure)
{
    return sure > 0 && konum >= sure - 1.5;
}

bool seekHedefinde(double fark, bool caliyor)
{
    return std::abs(fark) <= 0.1 || (caliyor && fark >= 0.0 && fark <= 0.3);
}

double geriSarHedefi(double konum, double sure)
{
    if (sure <= 0)
        return 0.0;
    // The early return keeps the upper bound positive, as std::clamp needs bounds in order.
    return std::clamp(konum - 10.0, 0.0, sure);
}

double ileriSarHedefi(double konum, double sure)
{
    if (sure <= 0)
        return 0.0;
    return std::clamp(konum + 10.0, 0.0, sure);
}

double sonrakiHiz(double hiz)
{
    static constexpr std::array<double, 3> dongu{1.0, 0.75, 0.85};
    for (size_t i = 0; i < dongu.size(); ++i)
        if (std::abs(dongu[i] - hiz) < 0.01)
            return dongu[(i + 1) % dongu.size()];
    return 1.0;
}

QString hizEtiketi(double hiz)
{
    return QString::number(hiz, 'f', 2) + u"×"_s;
}

QString saatEtiketi(double saniye, double sure)
{
    // Without a length the position is its own bound: 75.4 rounds to 75 and reads "01:15".
    const double ust = sure > 0 ? sure : saniye;
    const qint64 toplam = std::llround(std::clamp(saniye, 0.0, std::max(ust, 0.0)));
    return u"%1:%2"_s.arg(toplam / 60, 2, 10, QLatin1Char('0')).arg(toplam % 60, 2, 10, QLatin1Char('0'));
}

} // namespace hoeren_oynatici
