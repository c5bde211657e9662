/*
 * Backs the exam screen with German speech and a colour rule for scores; the constructor prepares
 * the speech service and the destructor disposes of it.
 */
#include "features/prufung/presentation/prufung_ekran.h"

#include "shared/data/repositories/tts_repository.h"

#include <QDebug>

PrufungEkran::PrufungEkran(QObject *parent)
    : QObject(parent)
    , m_tts(new TtsService(this))
{
    // The pointer comes in as a parameter, not a capture: the coroutine frame keeps its
    // parameters, while captures would die with this temporary lambda.
    [](QPointer<TtsService> tts) -> QCoro::Task<void> {
        try {
            if (tts)
                co_await tts->init();
        } catch (const std::exception &e) {
            qDebug().noquote() << QStringLiteral("[Prufung] seslendirme hazırlanamadı: ") + QString::fromUtf8(e.what());
        }
    }(m_tts);
}

PrufungEkran::~PrufungEkran()
{
    if (m_tts)
        m_tts->dispose();
}

void PrufungEkran::seslendir(const QString &metin)
{
    if (m_tts)
        m_tts->toggleGerman(metin);
}

QString PrufungEkran::puanRengi(int puan, int turuncuAlt)
{
    if (puan >= 10)
        return QStringLiteral("yesil");
    return puan >= turuncuAlt ? QStringLiteral("turuncu") : QStringLiteral("kirmizi");
}
