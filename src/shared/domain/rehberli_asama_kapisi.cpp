#include "shared/domain/rehberli_asama_kapisi.h"

#include <algorithm>

RehberliAsamaKapisi::RehberliAsamaKapisi(int sonAsama)
    : RehberliAsamaKapisi(sonAsama, Esikler{})
{
}

RehberliAsamaKapisi::RehberliAsamaKapisi(int sonAsama, Esikler esikler)
    : m_sonAsama(sonAsama)
    , m_esikler(esikler)
{
}

bool RehberliAsamaKapisi::cevapSay()
{
    ++m_sayac;
    if (m_sayac < std::max(1, m_esikler.kontrolAraligi))
        return false;
    m_sayac = 0;
    return true;
}

bool RehberliAsamaKapisi::gecer(int aktifAsama, double mastery, double kapsama) const
{
    if (aktifAsama >= m_sonAsama)
        return false;
    return mastery >= m_esikler.mastery && kapsama >= m_esikler.kapsama;
}
