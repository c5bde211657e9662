/*
 * Plays the score's sound and then reads the answer text as detached or awaited coroutines,
 * depending on the switches. The services are held as QPointer and tested again after waits, since
 * they can be destroyed while a coroutine is suspended.
 */
#include "shared/presentation/exercise_scaffold/cevap_sonrasi_ses.h"

#include "core/services/konusma_servisi.h"
#include "core/utils/error_text.h"
#include "shared/data/services/sfx_service.h"

#include <QCoro/QCoroTimer>
#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

// Takes its arguments by value and catches its own failures, because calistir may start it without
// awaiting it.
QCoro::Task<void> oku(QPointer<KonusmaServisi> tts, QString metin, CevapSonrasiSes ayar,
                      CevapSonrasiSes::Bekleme bekle)
{
    try {
        if (ayar.gecikme.count() > 0) {
            if (bekle)
                co_await bekle(ayar.gecikme);
            else
                co_await QCoro::sleepFor(ayar.gecikme);
        }
        if (!tts)
            co_return;
        if (ayar.onceDurdur) {
            co_await tts->stop();
            if (!tts)
                co_return;
        }
        co_await tts->speakGerman(metin);
    } catch (...) {
        qDebug().noquote() << ayar.etiket + u"cevap seslendirilemedi: "_s + errorText(std::current_exception());
    }
}

} // namespace

QCoro::Task<void> CevapSonrasiSes::calistir(int puan, QString metin, QPointer<SfxService> sfx,
                                            QPointer<KonusmaServisi> tts, Bekleme bekle) const
{
    // The copy lives in the coroutine frame, so the steps after a wait do not read the original
    // object.
    const CevapSonrasiSes ayar = *this;
    if (ayar.sesEfekti && sfx) {
        try {
            if (ayar.sesiBekle)
                co_await sfx->playForScore(puan);
            else
                sfx->playScore(puan);
        } catch (...) {
            qDebug().noquote() << ayar.etiket + u"ses çalınamadı: "_s + errorText(std::current_exception());
        }
    }
    if (!ayar.seslendir || metin.trimmed().isEmpty() || !tts)
        co_return;
    // A QCoro task starts at once, so the unawaited call still runs on by itself.
    if (ayar.okumayiBekle)
        co_await oku(tts, metin, ayar, std::move(bekle));
    else
        oku(tts, metin, ayar, std::move(bekle));
}
