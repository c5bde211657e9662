/*
 * Runs game callbacks on Qt timers, each found by a number that is not reused. Both start methods
 * go through kur, and a timer stays in the table until iptal takes it out.
 */
#include "shared/domain/oyun_saati.h"

#include <QTimer>

OyunSaati::~OyunSaati() = default;

QtOyunSaati::QtOyunSaati() = default;

QtOyunSaati::~QtOyunSaati()
{
    qDeleteAll(m_zamanlayicilar);
}

OyunSaati::Kimlik QtOyunSaati::her(int ms, std::function<void()> is)
{
    return kur(ms, true, std::move(is));
}

OyunSaati::Kimlik QtOyunSaati::sonra(int ms, std::function<void()> is)
{
    return kur(ms, false, std::move(is));
}

void QtOyunSaati::iptal(Kimlik kimlik)
{
    if (QTimer *timer = m_zamanlayicilar.take(kimlik)) {
        timer->stop();
        // Deferred deletion, since a callback may cancel its own timer while that timer is still
        // emitting.
        timer->deleteLater();
    }
}

OyunSaati::Kimlik QtOyunSaati::kur(int ms, bool tekrar, std::function<void()> is)
{
    const Kimlik kimlik = m_sonraki++;
    auto *timer = new QTimer(&m_sahip);
    timer->setInterval(ms);
    timer->setSingleShot(!tekrar);
    QObject::connect(timer, &QTimer::timeout, &m_sahip, [this, kimlik, tekrar, is = std::move(is)] {
        // A one-shot leaves the table before its callback runs, so cancelling it from there does
        // nothing.
        if (!tekrar)
            iptal(kimlik);
        is();
    });
    m_zamanlayicilar.insert(kimlik, timer);
    timer->start();
    return kimlik;
}
