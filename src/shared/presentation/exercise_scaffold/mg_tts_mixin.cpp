/*
 * Makes one speech and one sound service for a drill and uses them as the current settings allow.
 * mgTtsBaslat has to run first: before it, questions are not read and the sound effect stays off.
 * Set-up and question speech log their exceptions instead of passing them on. mgTtsDispose gives
 * both services up, and the destructor calls it too.
 */
#include "shared/presentation/exercise_scaffold/mg_tts_mixin.h"

#include "core/services/app_services.h"
#include "core/services/konusma_servisi.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "shared/data/services/sfx_service.h"
#include "shared/presentation/exercise_scaffold/cevap_sonrasi_ses.h"

#include <QCoro/QCoroTimer>
#include <QDebug>

MgTtsMixin::MgTtsMixin(MgAyarlar *ayarlar, QObject *parent)
    : QObject(parent)
    , m_ayarlar(ayarlar)
    , m_makeTts([](QObject *owner) -> KonusmaServisi * {
        // The application may have no speech factory; speech then stays null and the drill goes on
        // with sounds only.
        const auto &make = appServices().konusmaServisi;
        return make ? make(owner) : nullptr;
    })
    , m_makeSfx([](QObject *owner) { return new SfxService(owner); })
    , m_delay([](std::chrono::milliseconds ms) -> QCoro::Task<void> { co_await QCoro::sleepFor(ms); })
{
}

MgTtsMixin::~MgTtsMixin()
{
    mgTtsDispose();
}

void MgTtsMixin::setFactories(TtsFactory tts, SfxFactory sfx)
{
    m_makeTts = std::move(tts);
    m_makeSfx = std::move(sfx);
}

void MgTtsMixin::setDelay(Delay delay)
{
    m_delay = std::move(delay);
}

MgAyarlar *MgTtsMixin::ayarlar() const
{
    // The QPointer turns null when the given settings object is destroyed, and the shared instance
    // takes over.
    return m_ayarlar ? m_ayarlar.data() : MgAyarlar::instance();
}

QCoro::Task<void> MgTtsMixin::mgTtsBaslat()
{
    // Either service counts as set up, so factories replaced after this point are used only after
    // a dispose and a new start.
    if (m_tts || m_sfx)
        co_return;
    // Set before the first wait: a second call during the set-up does nothing.
    m_tts = m_makeTts(this);
    m_sfx = m_makeSfx(this);
    m_sfx->setEnabled(true);
    QPointer<KonusmaServisi> tts = m_tts;
    if (!tts)
        co_return;
    try {
        co_await tts->init();
    } catch (const std::exception &e) {
        qDebug().noquote() << "[MgTtsMixin] seslendirme hazırlanamadı: " + QString::fromUtf8(e.what());
    }
}

QCoro::Task<void> MgTtsMixin::mgSoruOku(QString text)
{
    MgAyarlar *settings = ayarlar();
    if (!settings || !settings->soruSeslendirme() || !m_tts)
        co_return;
    QPointer<KonusmaServisi> tts = m_tts;
    try {
        co_await tts->stop();
        // The service may be deleted while the stop is awaited. The local QPointer shows that
        // without touching this object, which may be gone as well.
        if (!tts)
            co_return;
        co_await tts->speakGerman(text);
    } catch (const std::exception &e) {
        qDebug().noquote() << "[MgTtsMixin] soru seslendirilemedi: " + QString::fromUtf8(e.what());
    }
}

QCoro::Task<void> MgTtsMixin::mgCevapSonrasi(bool dogru, QString text)
{
    MgAyarlar *settings = ayarlar();
    if (!settings)
        co_return;
    CevapSonrasiSes ses;
    ses.sesEfekti = settings->sesEfekti() && m_sfx;
    ses.sesiBekle = true;
    ses.seslendir = settings->cevapSeslendirme();
    ses.gecikme = kCevapGecikmesi;
    ses.okumayiBekle = true;
    ses.etiket = QStringLiteral("[MgTtsMixin] ");
    const int score = dogru ? 10 : 0;
    // Emitted before playback is awaited, so listeners learn of the sound without waiting for its
    // end.
    if (ses.sesEfekti)
        Q_EMIT sesIstendi(score);
    co_await ses.calistir(score, text, m_sfx, m_tts, m_delay);
}

void MgTtsMixin::mgTtsDispose()
{
    if (KonusmaServisi *tts = m_tts) {
        // The stop is not awaited; dispose ends whatever still waits on the service.
        auto stopping = tts->stop();
        tts->dispose();
        tts->deleteLater();
        // deleteLater frees the service only later, in the event loop; clearing the pointer now
        // makes a second dispose, such as the destructor's, do nothing.
        m_tts = nullptr;
    }
    if (SfxService *sfx = m_sfx) {
        sfx->dispose();
        sfx->deleteLater();
        m_sfx = nullptr;
    }
}
