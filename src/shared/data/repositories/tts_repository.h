#pragma once

#include "core/services/konusma_servisi.h"
#include "platform/audio/playback_wait.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

class AudioPlayer;
class QTemporaryDir;
class SpeechEngine;

/**
 * Reads German and the content language aloud, one instance per exercise
 * screen (or per grammar drill's speech behaviour).
 *
 * Use: create it, `co_await init()` once, call the speak operations, and
 * `dispose()` it with the screen (the destructor does so too). Speaker
 * buttons bind to `isSpeaking`; `changed()` is emitted whenever it flips.
 *
 * - `speakGerman(text)` / `speakDilde(text, code)` toggle: they read the text,
 *   or stop when the service is already speaking.
 * - `speakTranslation(text, code)` reads without the toggle, replacing what plays.
 * - Every speak operation completes when its playback has ended or was stopped
 *   (at once for an empty text); a request that a newer one replaced completes
 *   together with the newer one. A failure (no engine, the service refuses,
 *   the file or the player fails) clears `isSpeaking` and reaches the caller
 *   as a SpeechError.
 *
 * The voice comes from the language code as `_edgeVoiceFor` says. The audio
 * comes from the configured speech engine (espeak-ng unless the online neural
 * service is set up), goes to this instance's own temporary file and plays
 * through the audio layer.
 */
class TtsService : public KonusmaServisi
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A TtsService belongs to the screen's state holder")
    Q_PROPERTY(bool isSpeaking READ isSpeaking NOTIFY changed)

public:
    using EngineFactory = std::function<std::unique_ptr<SpeechEngine>()>;

    /** The language code of German speech. */
    static constexpr const char *kGerman = "de-DE";

    /** Uses the application's speech settings (see appServices()). */
    explicit TtsService(QObject *parent = nullptr);
    /** Uses the engines \a factory makes; it is called once, at the first request. */
    explicit TtsService(EngineFactory factory, QObject *parent = nullptr);
    ~TtsService() override;

    /** Sets the service up once; later calls do nothing. */
    QCoro::Task<void> init() override;
    /** German toggle: reads \a text in "de-DE", or stops when already speaking. */
    QCoro::Task<void> speakGerman(QString text) override;
    /** The same toggle in \a languageCode (the lesson screens use it). */
    QCoro::Task<void> speakDilde(QString text, QString languageCode);
    /** Reads \a text in \a languageCode without the toggle. */
    QCoro::Task<void> speakTranslation(QString text, QString languageCode);
    /** Ends any speech at once. */
    QCoro::Task<void> stop() override;
    /** Releases the player and the engine; the instance says nothing afterwards. */
    void dispose() override;

    /** Starts the German toggle from a view; a failure is logged, never raised. */
    Q_INVOKABLE void toggleGerman(const QString &text);
    /** Starts the toggle in \a languageCode from a view; a failure is logged, never raised. */
    Q_INVOKABLE void toggleInLanguage(const QString &text, const QString &languageCode);
    /** Stops from a view. */
    Q_INVOKABLE void stopSpeaking();

    bool isSpeaking() const override { return m_isSpeaking; }
    bool isInitialized() const override { return m_initialized; }

    /**
     * The neural voice of \a languageCode: the code exactly (case-sensitive),
     * else its part before the first "-", else "en-US-AriaNeural".
     */
    static QString _edgeVoiceFor(const QString &languageCode);

    /** Where this instance writes its audio; empty before the first request. */
    QString temporaryFilePath() const { return m_filePath; }

Q_SIGNALS:
    /** `isSpeaking` changed. */
    void changed();

private:
    QCoro::Task<void> toggle(QString text, QString languageCode);
    QCoro::Task<void> _speakEdge(QString text, QString languageCode);
    void _initEdge();
    void setSpeaking(bool speaking);
    void onPlaybackEnded(const QString &error);
    void startFromView(QCoro::Task<void> task);

    EngineFactory m_factory;
    std::shared_ptr<SpeechEngine> m_engine;
    QPointer<AudioPlayer> m_player;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_filePath;
    /** The wait of the newest request. */
    PlaybackWait::Pointer m_pending;
    /** The wait of the request whose audio is in the player. */
    PlaybackWait::Pointer m_playing;
    bool m_isSpeaking = false;
    bool m_initialized = false;
    bool m_disposed = false;
};
