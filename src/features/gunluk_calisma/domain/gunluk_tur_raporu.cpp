/*
 * Counts the answers of one exercise run and passes the step's running total to the daily tour's
 * provider.
 */
#include "features/gunluk_calisma/domain/gunluk_tur_raporu.h"

#include "features/gunluk_calisma/domain/providers/gunluk_calisma_provider.h"

GunlukTurRaporu::GunlukTurRaporu(GunlukCalismaProvider *provider, QString rota, GunlukCalismaArgs args)
    : m_provider(provider)
    , m_rota(std::move(rota))
    , m_args(args)
{
}

// With a target of 10 and 8 solved at opening, the first answer reports 9 and returns false, the
// second reports 10 and returns true; further calls change nothing.
bool GunlukTurRaporu::cevapSayildi()
{
    if (m_tamamlandi)
        return false;
    ++m_cevaplanan;
    if (!m_provider)
        return false;
    m_provider->cevapYaz(m_rota, cozulen());
    if (cozulen() < m_args.hedefSoru)
        return false;
    m_tamamlandi = true;
    m_provider->cevapYaz(m_rota, cozulen());
    m_provider->adimTamamlandi(m_rota);
    return true;
}

QCoro::Task<void> GunlukTurRaporu::ayrilirken()
{
    if (m_tamamlandi || !m_provider)
        co_return;
    QPointer<GunlukCalismaProvider> provider = m_provider;
    provider->cevapYaz(m_rota, cozulen());
    co_await provider->kaydet();
}
