#include "core/async/sinyal_bekleme.h"

#include <QProcess>
#include <QTimer>

namespace sinyal_bekleme_detay {

Bekleyis::Bekleyis(QObject *gonderen, std::chrono::milliseconds sinir)
{
    // Both ends only decide here; the coroutine goes on from a call queued to this object, so
    // neither the sender's emission nor the timer is on the stack when the frame (and this
    // object with it) goes away, and calls still queued then are dropped with it.
    m_gonderenGitti = QObject::connect(gonderen, &QObject::destroyed, this, [this] { sonaErdir(false); });
    if (sinir.count() >= 0) {
        m_saat = new QTimer(this);
        m_saat->setSingleShot(true);
        QObject::connect(m_saat, &QTimer::timeout, this, [this] { sonaErdir(false); });
        m_saat->start(sinir);
    }
}

Bekleyis::~Bekleyis()
{
    QObject::disconnect(m_baglanti);
    QObject::disconnect(m_gonderenGitti);
}

void Bekleyis::sonaErdir(bool geldi)
{
    if (m_karar)
        return;
    m_karar = true;
    m_geldi = geldi;
    QObject::disconnect(m_baglanti);
    QObject::disconnect(m_gonderenGitti);
    if (m_saat)
        m_saat->stop();
    QMetaObject::invokeMethod(this, [this] { devamEt(); }, Qt::QueuedConnection);
}

void Bekleyis::devamEt()
{
    m_bitti = true;
    if (std::coroutine_handle<> bekleyen = std::exchange(m_bekleyen, {}))
        bekleyen.resume();
}

} // namespace sinyal_bekleme_detay

QCoro::Task<bool> baslamasiniBekle(QProcess *surec, std::chrono::milliseconds sinir)
{
    if (surec && surec->state() == QProcess::Starting) {
        auto basladi = sinyaliBekle(surec, &QProcess::started, sinir);
        co_return co_await basladi;
    }
    co_return surec && surec->state() == QProcess::Running;
}
