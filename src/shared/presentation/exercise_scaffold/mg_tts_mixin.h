#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>

class KonusmaServisi;
class MgAyarlar;
class SfxService;

/**
 * The speech and sound behaviour that every grammar-drill screen takes on: it owns the
 * screen's speech and sound-effect services and obeys the drills' shared settings.
 * The drill's state holder keeps one and calls it; callers need not wait for any call
 * (a failure is logged, never raised).
 */
class MgTtsMixin : public QObject
{
    Q_OBJECT
public:
    using TtsFactory = std::function<KonusmaServisi *(QObject *parent)>;
    using SfxFactory = std::function<SfxService *(QObject *parent)>;
    using Delay = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;

    /** How long after the sound the correct form is read. */
    static constexpr std::chrono::milliseconds kCevapGecikmesi{400};

    /** Reads \a ayarlar (default: the shared instance); the speech service comes from AppServices. */
    explicit MgTtsMixin(MgAyarlar *ayarlar = nullptr, QObject *parent = nullptr);
    ~MgTtsMixin() override;

    /** Replaces how the services are made (tests give a speech engine of their own). */
    void setFactories(TtsFactory tts, SfxFactory sfx);
    /** Replaces the wait before the answer is read. */
    void setDelay(Delay delay);

    KonusmaServisi *tts() const { return m_tts; }
    SfxService *sfx() const { return m_sfx; }

    /** Makes the speech service and an enabled sound service once and sets speech up; later calls do nothing. */
    QCoro::Task<void> mgTtsBaslat();
    /** With question speech on: stops what is speaking, then reads \a text in German. */
    QCoro::Task<void> mgSoruOku(QString text);
    /**
     * With sound effects on: plays the correct sound (or the wrong one, never the partly correct
     * one) to its end; then, with answer speech on and \a text not blank, waits 400 ms and reads
     * \a text in German. The German toggle stops a speech that is still going instead. The drills'
     * settings over the exercises' shared CevapSonrasiSes.
     */
    QCoro::Task<void> mgCevapSonrasi(bool dogru, QString text);
    /** Stops speech (without waiting) and releases both services. */
    void mgTtsDispose();

Q_SIGNALS:
    /** The sound of \a score (10 or 0) is asked for. */
    void sesIstendi(int score);

private:
    MgAyarlar *ayarlar() const;

    QPointer<MgAyarlar> m_ayarlar;
    QPointer<KonusmaServisi> m_tts;
    QPointer<SfxService> m_sfx;
    TtsFactory m_makeTts;
    SfxFactory m_makeSfx;
    Delay m_delay;
};
