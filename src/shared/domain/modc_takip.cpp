/*
 * Counts a learner's guided answers and moves the learner up one stage when a mastery reply
 * reports a pass. cevapSonrasi does the counting and, once the interval is reached, hands over to
 * masteryKontrol, which works through the caller's hooks and leaves its results in the public
 * fields. The owner may vanish during an await, so guard is tested after each one before a member
 * is touched again.
 */
#include "shared/domain/modc_takip.h"

#include <QDebug>
#include <cmath>

using namespace Qt::StringLiterals;

ModCTakip::ModCTakip(int kontrolAraligi, int baslangicGecisYuzdesi, int asamaSayisi)
    : gecisYuzdesi(baslangicGecisYuzdesi)
    , m_kontrolAraligi(kontrolAraligi)
    , m_asamaSayisi(asamaSayisi)
{
}

QCoro::Task<std::optional<ModCMastery>> ModCTakip::cevapSonrasi(bool sayilir, QPointer<QObject> guard,
                                                                Kancalar kancalar)
{
    if (!sayilir)
        co_return std::nullopt;
    ++sayac;
    kancalar.bildir();
    // At least, not equal: with an interval of 10, an unanswered check at answer 10 is repeated at
    // answer 11.
    if (sayac >= m_kontrolAraligi)
        co_return co_await masteryKontrol(guard, kancalar);
    co_return std::nullopt;
}

QCoro::Task<std::optional<ModCMastery>> ModCTakip::masteryKontrol(QPointer<QObject> guard, Kancalar kancalar)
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
    if (reply->gecisBasari && asama < m_asamaSayisi) {
        // Advanced before the hooks run, because asamaYukle is given no stage number and can learn
        // the new stage only from this state.
        aktifAsama = asama + 1;
        qDebug().noquote() << kancalar.etiket
                + u"Mod C: aşama %1 → %2 GEÇİLDİ (%%3)"_s.arg(asama).arg(asama + 1).arg(
                    QString::number(reply->ustalasildiYuzde, 'f', 1));
        // std::round takes halves away from zero.
        co_await kancalar.gecisYaz(asama, int(std::round(reply->ustalasildiYuzde)));
        if (!guard)
            co_return reply;
        co_await kancalar.asamaYukle();
        if (!guard)
            co_return reply;
        bildirim = ModCGecisBildirimi{asama, aktifAsama.value_or(asama + 1), reply->ustalasildiYuzde};
        kancalar.bildir();
    }
    co_return reply;
}
