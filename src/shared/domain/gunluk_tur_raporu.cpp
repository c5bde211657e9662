/*
 * Passes an exercise's progress on to the daily tour under the exercise's own route. Each report
 * first asks tur() whether the tour may still be reached, and m_tamamlandi ends all reporting once
 * the step is done.
 */
#include "shared/domain/gunluk_tur_raporu.h"

GunlukTurRaporu::GunlukTurRaporu(GunlukTurKaydi *tur, QString rota, GunlukCalismaArgs args, Sayac sayac)
    : m_tur(tur)
    , m_turNesnesi(dynamic_cast<QObject *>(tur))
    , m_nesneVar(m_turNesnesi)
    , m_hesapDegisimi(HesapDegisimi::of(static_cast<BackendClient *>(nullptr)))
    , m_hesap(m_hesapDegisimi ? m_hesapDegisimi->kimlik() : HesapKimligi{})
    , m_rota(std::move(rota))
    , m_args(args)
    , m_sayac(std::move(sayac))
{
}

GunlukTurKaydi *GunlukTurRaporu::tur() const
{
    if (m_hesapDegisimi && m_hesapDegisimi->kimlik() != m_hesap)
        return nullptr;
    // A tour that is a QObject counts as gone once its QPointer clears; any other implementation
    // must outlive this report.
    return m_nesneVar && !m_turNesnesi ? nullptr : m_tur;
}

int GunlukTurRaporu::cevaplanan() const
{
    return m_sayac ? m_sayac() : m_cevaplanan;
}

void GunlukTurRaporu::cevapYaz()
{
    if (m_tamamlandi)
        return;
    if (GunlukTurKaydi *t = tur())
        t->cevapYaz(m_rota, cozulen());
}

bool GunlukTurRaporu::tamamla()
{
    if (m_tamamlandi)
        return false;
    // Set before calling the tour, so a nested call back into this report cannot complete the step
    // twice.
    m_tamamlandi = true;
    if (GunlukTurKaydi *t = tur()) {
        t->cevapYaz(m_rota, cozulen());
        t->adimTamamlandi(m_rota);
    }
    return true;
}

bool GunlukTurRaporu::cevapSayildi()
{
    if (m_tamamlandi)
        return false;
    ++m_cevaplanan;
    if (!tur())
        return false;
    cevapYaz();
    // With a target of 30 and 10 solved at opening, the 20th answer here completes the step.
    if (cozulen() < m_args.hedefSoru)
        return false;
    return tamamla();
}

QCoro::Task<void> GunlukTurRaporu::ayrilirken()
{
    GunlukTurKaydi *t = tur();
    if (m_tamamlandi || !t)
        co_return;
    t->cevapYaz(m_rota, cozulen());
    co_await t->kaydet();
}
