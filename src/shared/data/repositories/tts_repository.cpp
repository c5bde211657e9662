/*
 * Reads texts aloud by asking a speech engine for audio, writing it to a temporary file and
 * handing that file to a player; the request's coroutine ends when the sound does. Each request
 * owns a PlaybackWait. m_pending holds the newest request's wait and m_playing the one whose sound
 * went to the player, so comparing them tells a current request from an outdated one. The speaking
 * flag changes along with m_pending. After dispose() the instance starts no further speech.
 */
#include "shared/data/repositories/tts_repository.h"

#include "core/services/app_services.h"
#include "core/utils/error_text.h"
#include "platform/audio/audio_player.h"
#include "platform/http/http_client.h"
#include "platform/speech/speech_engine.h"
#include "platform/speech/speech_settings.h"
#include "platform/speech/speech_voices.h"

#include <QDebug>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>
#include <exception>

TtsService::TtsService(QObject *parent)
    : TtsService(EngineFactory{}, parent)
{
}

TtsService::TtsService(EngineFactory factory, QObject *parent)
    : KonusmaServisi(parent)
    , m_factory(std::move(factory))
{
    // An empty factory, as the default constructor passes, is replaced by one that looks up
    // appServices() only when called, so the settings are read at the first request and not at
    // construction.
    if (!m_factory) {
        m_factory = [] {
            const AppServices &services = appServices();
            return makeSpeechEngine(services.speech, services.http);
        };
    }
}

TtsService::~TtsService()
{
    dispose();
}

QString TtsService::_edgeVoiceFor(const QString &languageCode)
{
    return speechVoiceFor(languageCode).neuralVoice;
}

QCoro::Task<void> TtsService::init()
{
    // The speech engines need no set-up of their own: the engine is made by the
    // first request, as the online client always was.
    if (m_initialized || m_disposed)
        co_return;
    // Only isInitialized() reports this flag; the speak operations check m_disposed, not this.
    m_initialized = true;
}

QCoro::Task<void> TtsService::speakGerman(QString text)
{
    return toggle(std::move(text), QString::fromLatin1(kGerman));
}

QCoro::Task<void> TtsService::speakDilde(QString text, QString languageCode)
{
    return toggle(std::move(text), std::move(languageCode));
}

QCoro::Task<void> TtsService::speakTranslation(QString text, QString languageCode)
{
    if (text.isEmpty() || m_disposed)
        co_return;
    co_await _speakEdge(std::move(text), std::move(languageCode));
}

QCoro::Task<void> TtsService::toggle(QString text, QString languageCode)
{
    if (text.isEmpty() || m_disposed)
        co_return;
    // The flag is already set while audio is being made, so a second tap also cancels speech that
    // cannot be heard yet.
    if (m_isSpeaking) {
        co_await stop();
        co_return;
    }
    co_await _speakEdge(std::move(text), std::move(languageCode));
}

void TtsService::_initEdge()
{
    // Guarded so that the signals are connected once; a second connection would report each end
    // twice.
    if (!m_player) {
        m_player = new AudioPlayer(this);
        connect(m_player, &AudioPlayer::completed, this, [this]() { onPlaybackEnded(QString()); });
        connect(m_player, &AudioPlayer::errorOccurred, this, [this](const QString &message) { onPlaybackEnded(message); });
    }
    if (!m_engine)
        m_engine = m_factory();
}

void TtsService::onPlaybackEnded(const QString &error)
{
    // Taking m_playing out first makes a second end signal for the same sound find null and
    // return.
    PlaybackWait::Pointer ended = std::exchange(m_playing, nullptr);
    // A sound that a newer request already replaced says nothing about that request.
    if (!ended || ended != m_pending)
        return;
    m_pending.reset();
    setSpeaking(false);
    ended->release(error);
}

QCoro::Task<void> TtsService::_speakEdge(QString text, QString languageCode)
{
    // The service may be deleted while this coroutine is suspended; the guarded pointer reveals
    // that afterwards.
    QPointer<TtsService> self(this);
    _initEdge();
    // The local copy keeps the engine alive during synthesis even if dispose() drops m_engine.
    const std::shared_ptr<SpeechEngine> engine = m_engine;

    // This request's wait replaces the earlier one: an earlier request still
    // waiting now finishes when this one does.
    auto wait = std::make_shared<PlaybackWait>();
    if (m_pending)
        m_pending->handOver(wait);
    m_pending = wait;
    setSpeaking(true);

    // The failure is stored because co_await is not allowed inside a catch block and one of the
    // paths below has to await.
    std::exception_ptr failure;
    SpeechAudio audio;
    try {
        if (!engine)
            throw SpeechError(QStringLiteral("no speech engine"));
        audio = co_await engine->synthesize(text, languageCode);
    } catch (...) {
        failure = std::current_exception();
    }
    // With the service gone only locals may be used; no member may be touched on this path.
    if (!self) {
        wait->release();
        co_return;
    }

    // Stopped, or replaced by a newer request, while the audio was made: it is not played.
    if (wait->isSettled()) {
        // A failure of an outdated request is logged but not thrown, since its caller now depends
        // on the newer request.
        if (failure)
            qDebug().noquote() << QStringLiteral("TTS Hatası: ") + errorText(failure);
        co_await PlaybackWait::follow(wait);
        co_return;
    }

    // Audio without bytes counts as nothing to say: the request ends normally and no file is
    // written.
    if (!failure && audio.bytes.isEmpty()) {
        m_pending.reset();
        setSpeaking(false);
        wait->release();
        co_return;
    }

    if (!failure) {
        try {
            if (!m_dir) {
                m_dir = std::make_unique<QTemporaryDir>();
                if (!m_dir->isValid())
                    throw SpeechError(QStringLiteral("no temporary folder: ") + m_dir->errorString());
            }
            const QString suffix = audio.suffix.isEmpty() ? QStringLiteral("mp3") : audio.suffix;
            m_filePath = m_dir->filePath(QStringLiteral("edge_tts_temp.") + suffix);
            // Written whole and then renamed: a sound still playing keeps its own file.
            QSaveFile file(m_filePath);
            // A short write counts as a failure too. Without commit() QSaveFile leaves an existing
            // target file untouched.
            if (!file.open(QIODevice::WriteOnly) || file.write(audio.bytes) != audio.bytes.size() || !file.commit())
                throw SpeechError(QStringLiteral("the speech file could not be written: ") + file.errorString());
            // Set before play(), because the player may report an error during that call;
            // onPlaybackEnded() then releases this wait with the message that is read below.
            m_playing = wait;
            if (!m_player->play(QUrl::fromLocalFile(m_filePath))) {
                const QString reason = wait->isReleased() ? wait->error() : QStringLiteral("the player refused the file");
                throw SpeechError(QStringLiteral("the speech could not be played: ") + reason);
            }
        } catch (...) {
            failure = std::current_exception();
        }
    }

    if (failure) {
        // Either pointer may have been cleared already by onPlaybackEnded(), so each is reset only
        // if it still holds this wait.
        if (m_playing == wait)
            m_playing.reset();
        if (m_pending == wait)
            m_pending.reset();
        setSpeaking(false);
        wait->release();
        qDebug().noquote() << QStringLiteral("TTS Hatası: ") + errorText(failure);
        std::rethrow_exception(failure);
    }

    const PlaybackWait::Pointer released = co_await PlaybackWait::follow(wait);
    // An error is thrown only if this request's own wait was released; a replaced request does not
    // report the newer one's playback error.
    if (released == wait && !released->error().isEmpty())
        throw SpeechError(QStringLiteral("the speech could not be played: ") + released->error());
}

QCoro::Task<void> TtsService::stop()
{
    // If stopping makes the player signal an end, onPlaybackEnded() may take the wait first; the
    // exchange below then yields null and nothing is released twice.
    if (m_player)
        m_player->stop();
    PlaybackWait::Pointer pending = std::exchange(m_pending, nullptr);
    m_playing.reset();
    setSpeaking(false);
    if (pending)
        pending->release();
    co_return;
}

void TtsService::dispose()
{
    if (m_disposed)
        return;
    // Set before anything is torn down, so that setSpeaking() emits nothing from here on and new
    // requests return at once.
    m_disposed = true;
    PlaybackWait::Pointer pending = std::exchange(m_pending, nullptr);
    m_playing.reset();
    if (m_player) {
        // Disconnected before stopping, so no end signal reaches a half-dismantled service.
        m_player->disconnect(this);
        m_player->stop();
        delete m_player;
    }
    m_engine.reset();
    m_isSpeaking = false;
    // Waiting requests end now; they find the service gone and touch nothing.
    if (pending)
        pending->release();
}

void TtsService::setSpeaking(bool speaking)
{
    if (m_isSpeaking == speaking || m_disposed)
        return;
    m_isSpeaking = speaking;
    Q_EMIT changed();
}

void TtsService::startFromView(QCoro::Task<void> task)
{
    // Started from a tap: nobody awaits it, so nothing may escape.
    [](QCoro::Task<void> running) -> QCoro::Task<void> {
        // The task is a parameter and not a capture: parameters live in the coroutine's frame,
        // while captures would vanish with the temporary lambda.
        try {
            co_await std::move(running);
        } catch (...) {
            // The request has logged its failure and cleared the speaking flag.
        }
    }(std::move(task));
}

void TtsService::toggleGerman(const QString &text)
{
    startFromView(speakGerman(text));
}

void TtsService::toggleInLanguage(const QString &text, const QString &languageCode)
{
    startFromView(speakDilde(text, languageCode));
}

void TtsService::stopSpeaking()
{
    startFromView(stop());
}
