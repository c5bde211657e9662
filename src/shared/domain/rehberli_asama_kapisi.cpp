/*
 * Gates the climb through guided stages, with the mastery figure coming from whichever hook the
 * caller supplies. cevapSonrasi counts answers and starts masteryKontrol at the interval; that
 * stores the measurement, resets the counter and, on a pass below the last stage, advances by one.
 * yerelKancalar wraps plain synchronous functions as such hooks, so a locally computed measurement
 * takes the same path as an awaited one.
 */
#include "shared/domain/rehberli_asama_kapisi.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A free coroutine, not a coroutine lambda: the parameter is copied into the coroutine's own frame
// and so does not depend on the lifetime of a lambda's captures.
QCoro::Task<std::optional<ModCMastery>> hazirOlcum(ModCMastery olcum)
{
    co_return olcum;
}

QCoro::Task<bool> hemenUygula(std::function<void()> uygula)
{
    uygula();
    co_return true;
}

} // namespace

RehberliAsamaKapisi::RehberliAsamaKapisi(int kontrolAraligi, int baslangicGecisYuzdesi, int sonAsama)
    : gecisYuzdesi(baslangicGecisYuzdesi)
    , m_kontrolAraligi(std::max(1, kontrolAraligi))
    , m_sonAsama(sonAsama)
{
}

// Takes fractions and reports per cent. The pass compares the unrounded fractions and needs both:
// mastery 0.85 and coverage 0.5 against 0.8 and 0.6 shows 85 % over a threshold of 80, yet does
// not pass.
ModCMastery RehberliAsamaKapisi::yerelOlcum(double mastery, double kapsama, Esikler esikler)
{
    ModCMastery m;
    m.ustalasildiYuzde = mastery * 100.0;
    m.gecisYuzdesi = int(std::lround(esikler.mastery * 100.0));
    m.gecisBasari = mastery >= esikler.mastery && kapsama >= esikler.kapsama;
    return m;
}

RehberliAsamaKapisi::Kancalar RehberliAsamaKapisi::yerelKancalar(QString etiket, std::function<ModCMastery(int)> olc,
                                                                 std::function<void()> asamaUygula,
                                                                 std::function<void()> bildir)
{
    return Kancalar{
        std::move(etiket),
        [olc = std::move(olc)](int asama) { return hazirOlcum(olc(asama)); },
        {},
        [asamaUygula = std::move(asamaUygula)]() { return hemenUygula(asamaUygula); },
        std::move(bildir),
    };
}

QCoro::Task<std::optional<ModCMastery>> RehberliAsamaKapisi::cevapSonrasi(bool sayilir, QPointer<QObject> guard,
                                                                Kancalar kancalar)
{
    if (!sayilir)
        co_return std::nullopt;
    ++sayac;
    kancalar.bildir();
    if (sayac >= m_kontrolAraligi)
        co_return co_await masteryKontrol(guard, kancalar);
    co_return std::nullopt;
}

// Returns the reply whether or not the stage was passed; nullopt means no active stage or no
// measurement.
QCoro::Task<std::optional<ModCMastery>> RehberliAsamaKapisi::masteryKontrol(QPointer<QObject> guard, Kancalar kancalar)
{
    if (!aktifAsama)
        co_return std::nullopt;
    const int asama = *aktifAsama;
    const std::optional<ModCMastery> reply = co_await kancalar.mastery(asama);
    // Without a reply the counter stays: the next guided answer asks again.
    if (!guard || !reply)
        co_return reply;
    ustalasildiYuzde = reply->ustalasildiYuzde;
    gecisYuzdesi = reply->gecisYuzdesi;
    sayac = 0;
    kancalar.bildir();
    if (reply->gecisBasari && asama < m_sonAsama) {
        aktifAsama = asama + 1;
        qDebug().noquote() << kancalar.etiket
                + u"Mod C: aşama %1 → %2 GEÇİLDİ (%%3)"_s.arg(asama).arg(asama + 1).arg(
                    QString::number(reply->ustalasildiYuzde, 'f', 1));
        // std::round takes halves away from zero.
        if (kancalar.gecisYaz) {
            co_await kancalar.gecisYaz(asama, int(std::round(reply->ustalasildiYuzde)));
            if (!guard)
                co_return reply;
        }
        co_await kancalar.asamaYukle();
        if (!guard)
            co_return reply;
        // Read again after the load, which may have changed or cleared the active stage.
        bildirim = ModCGecisBildirimi{asama, aktifAsama.value_or(asama + 1), reply->ustalasildiYuzde};
        kancalar.bildir();
    }
    co_return reply;
}
