#include "shared/presentation/result_sheet/sonuc_geri_sayimi.h"

#include "core/utils/yeni_deger.h"
#include "shared/presentation/widgets/focus/key_hold.h"

SonucGeriSayimi::SonucGeriSayimi(QObject *parent)
    : QObject(parent)
{
    m_zamanlayici.setSingleShot(true);
    // A coarse timer may fire up to 5 % early: the sheet must not close before its time.
    m_zamanlayici.setTimerType(Qt::PreciseTimer);
    connect(&m_zamanlayici, &QTimer::timeout, this, &SonucGeriSayimi::zamanDoldu);
}

void SonucGeriSayimi::setBekleme(int seconds)
{
    if (yeniDeger(m_bekleme, seconds))
        Q_EMIT beklemeChanged();
}

void SonucGeriSayimi::setGecikmeMs(int ms)
{
    if (yeniDeger(m_gecikmeMs, ms))
        Q_EMIT zamanlamaChanged();
}

void SonucGeriSayimi::setTikMs(int ms)
{
    if (yeniDeger(m_tikMs, ms))
        Q_EMIT zamanlamaChanged();
}

void SonucGeriSayimi::setOtomatik(bool otomatik)
{
    if (!yeniDeger(m_otomatik, otomatik))
        return;
    if (!m_otomatik && m_zamanlayici.isActive()) {
        m_zamanlayici.stop();
        m_gosteriliyor = false;
        Q_EMIT durumChanged();
    }
    Q_EMIT zamanlamaChanged();
}

void SonucGeriSayimi::baslat()
{
    m_kalan = m_bekleme;
    m_gosteriliyor = false;
    if (!m_otomatik) {
        m_zamanlayici.stop();
        Q_EMIT durumChanged();
        return;
    }
    m_zamanlayici.setSingleShot(true);
    m_zamanlayici.start(qMax(0, m_gecikmeMs));
    Q_EMIT durumChanged();
}

void SonucGeriSayimi::durdur()
{
    if (!m_zamanlayici.isActive())
        return;
    m_zamanlayici.stop();
    Q_EMIT durumChanged();
}

void SonucGeriSayimi::devam()
{
    const bool degisti = m_zamanlayici.isActive() || m_gosteriliyor;
    m_zamanlayici.stop();
    m_gosteriliyor = false;
    if (degisti)
        Q_EMIT durumChanged();
    // A second Enter (or one held down) of the learner who goes on by the keyboard belongs to this result too.
    KeyHold::afterContinue();
    Q_EMIT kapat();
}

void SonucGeriSayimi::zamanDoldu()
{
    if (!m_gosteriliyor) {
        // The one-shot delay is over: show the line and start ticking.
        m_gosteriliyor = true;
        m_kalan = m_bekleme;
        m_zamanlayici.setSingleShot(false);
        m_zamanlayici.start(qMax(1, m_tikMs));
        Q_EMIT durumChanged();
        return;
    }
    --m_kalan;
    if (m_kalan < 1)
        m_zamanlayici.stop();
    Q_EMIT durumChanged();
    if (m_kalan < 1) {
        // An Enter pressed to go on in this moment belongs to this result, not to the next question.
        KeyHold::afterMove();
        Q_EMIT kapat();
    }
}
