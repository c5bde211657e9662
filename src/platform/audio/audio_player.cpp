#include "platform/audio/audio_player.h"

#include "platform/audio/audio_output_status.h"
#include "platform/audio/mpv_library.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QTemporaryDir>

#include <clocale>
#include <cmath>

Q_LOGGING_CATEGORY(lcAudio, "quillavar.audio")

namespace {

enum PropertyId : uint64_t { TimePos = 1, Duration, Pause, Speed, EofReached };

/** The library while any player holds it (every player holds the same). */
const MpvLibrary *s_mpv = nullptr;

bool g_initialized = false;
QString g_audioOutput;

/** libmpv; only called where a player holds it. */
const MpvLibrary &mpv()
{
    return *s_mpv;
}

} // namespace

namespace audio_backend {

bool initialize(const QString &audioOutput)
{
    // libmpv refuses to start unless numbers are formatted the C way, and
    // the application object has just set the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    g_audioOutput = audioOutput.isEmpty() ? qEnvironmentVariable("QUILLAVAR_AUDIO_OUTPUT") : audioOutput;
    // The library itself is opened by the first player (MpvLibrary), so that
    // start-up does not load it and its codecs.
    g_initialized = true;
    return true;
}

bool isInitialized()
{
    return g_initialized;
}

QString defaultAudioOutput()
{
    return g_audioOutput;
}

} // namespace audio_backend

AudioPlayer::AudioPlayer(QObject *parent)
    : AudioPlayer(QString(), parent)
{
}

AudioPlayer::AudioPlayer(const QString &audioOutput, QObject *parent)
    : QObject(parent)
{
    if (!audio_backend::isInitialized()) {
        qCWarning(lcAudio) << "AudioPlayer created before the audio back end was initialised";
        audio_backend::initialize();
    }
    s_mpv = MpvLibrary::acquire();
    if (!s_mpv) {
        m_state = State::Error;
        return;
    }
    m_holdsLibrary = true;
    m_mpv = mpv().create();
    if (!m_mpv) {
        qCWarning(lcAudio) << "libmpv could not be created";
        m_state = State::Error;
        return;
    }
    // mpv's own default list ends with SDL, whose audio thread crashes where no
    // sound device answers; the system's own outputs are tried instead, and
    // where none answers the player reports that there is no output. JACK is
    // not among them: where no JACK server runs, its client library can hang
    // for good while giving up (a lost wake-up in its message thread), and the
    // player's teardown then waits for it on the window's thread. Systems that
    // carry their sound through JACK today mostly do so through PipeWire,
    // which is tried first.
    QString output = audioOutput.isEmpty() ? audio_backend::defaultAudioOutput() : audioOutput;
    if (output.isEmpty())
        output = QStringLiteral("pipewire,pulse,alsa,oss");
    // Sound only: no window, no user configuration, scripts or downloaders.
    // mpv's built-in scripts (on-screen controls, console, statistics, automatic
    // profiles) each run in a detached thread of their own that may still be
    // leaving mpv's code after the player is destroyed; with the library closed
    // after the last player, that thread then runs in unmapped memory. None of
    // them has any use without a window, so none is started.
    const std::pair<const char *, QByteArray> options[] = {
        {"vid", "no"},           {"video", "no"},          {"audio-display", "no"},
        {"config", "no"},        {"load-scripts", "no"},   {"ytdl", "no"},
        {"osc", "no"},           {"load-stats-overlay", "no"},
        {"load-osd-console", "no"}, {"load-auto-profiles", "no"},
        {"terminal", "no"},      {"input-default-bindings", "no"},
        {"idle", "yes"},         {"keep-open", "no"},      {"load-unsafe-playlists", "no"},
        {"ao", output.toUtf8()},
    };
    for (const auto &[name, value] : options) {
        if (!value.isEmpty())
            mpv().set_option_string(m_mpv, name, value.constData());
    }
    if (mpv().initialize(m_mpv) < 0) {
        qCWarning(lcAudio) << "libmpv could not be initialised";
        mpv().terminate_destroy(m_mpv);
        m_mpv = nullptr;
        m_state = State::Error;
        return;
    }
    mpv().request_log_messages(m_mpv, "warn");
    mpv().observe_property(m_mpv, TimePos, "time-pos", MPV_FORMAT_DOUBLE);
    mpv().observe_property(m_mpv, Duration, "duration", MPV_FORMAT_DOUBLE);
    mpv().observe_property(m_mpv, Pause, "pause", MPV_FORMAT_FLAG);
    mpv().observe_property(m_mpv, Speed, "speed", MPV_FORMAT_DOUBLE);
    mpv().observe_property(m_mpv, EofReached, "eof-reached", MPV_FORMAT_FLAG);
    mpv().set_wakeup_callback(m_mpv, &AudioPlayer::wakeup, this);
}

AudioPlayer::~AudioPlayer()
{
    if (m_mpv) {
        // After this returns mpv calls no more wake-ups; queued ones die with this object.
        mpv().set_wakeup_callback(m_mpv, nullptr, nullptr);
        mpv().terminate_destroy(m_mpv);
    }
    if (m_holdsLibrary)
        MpvLibrary::release();
}

bool AudioPlayer::isAcceptedSource(const QUrl &source)
{
    if (!source.isValid())
        return false;
    const QString scheme = source.scheme().toLower();
    if (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"))
        return !source.host().isEmpty();
    if (scheme == QStringLiteral("file"))
        return source.isLocalFile() && !source.toLocalFile().isEmpty();
    if (scheme == QStringLiteral("qrc"))
        return !source.path().isEmpty();
    return false;
}

QUrl AudioPlayer::assetUrl(const QString &assetPath)
{
    QString path = assetPath;
    while (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char(':')))
        path.remove(0, 1);
    return QUrl(QStringLiteral("qrc:/") + path);
}

bool AudioPlayer::playAsset(const QString &assetPath)
{
    return play(assetUrl(assetPath));
}

bool AudioPlayer::play(const QUrl &source)
{
    return open(source, false);
}

bool AudioPlayer::load(const QUrl &source)
{
    return open(source, true);
}

bool AudioPlayer::open(const QUrl &source, bool paused)
{
    if (!m_mpv) {
        const QString reason = QStringLiteral("the audio back end is not available");
        AudioOutputStatus::instance().reportMissing(reason);
        fail(reason);
        return false;
    }
    if (!isAcceptedSource(source)) {
        fail(QStringLiteral("refused audio source of scheme \"%1\"").arg(source.scheme()));
        return false;
    }
    QString target;
    const QString scheme = source.scheme().toLower();
    if (scheme == QStringLiteral("qrc")) {
        target = extractAsset(QLatin1Char(':') + source.path());
        if (target.isEmpty()) {
            fail(QStringLiteral("packaged sound %1 not found").arg(source.path()));
            return false;
        }
    } else if (scheme == QStringLiteral("file")) {
        target = source.toLocalFile();
    } else {
        target = source.toString(QUrl::FullyEncoded);
    }
    m_position = 0;
    Q_EMIT positionChanged(0);
    m_duration = 0;
    Q_EMIT durationChanged(0);
    setState(State::Loading);
    // Until the new sound starts, the end of the one it replaces is not ours to report.
    m_currentEntry = -1;
    m_paused = paused;
    m_keepOpen = paused;
    mpv().set_property_string(m_mpv, "keep-open", paused ? "yes" : "no");
    mpv().set_property_string(m_mpv, "pause", paused ? "yes" : "no");
    // A WAV file's header names its codec, rate and channels, and so does every file of ours
    // that is one (the packaged sounds, speech written here): its stream is not probed by
    // decoding the first samples. A sound replaced or stopped while it opens would cut that
    // probe off, which ffmpeg reports as a warning of codec parameters not found.
    const bool wav = scheme != QStringLiteral("http") && scheme != QStringLiteral("https")
        && target.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive);
    mpv().set_property_string(m_mpv, "demuxer-lavf-probe-info", wav ? "nostreams" : "auto");
    command({QByteArrayLiteral("loadfile"), target.toUtf8(), QByteArrayLiteral("replace")});
    return true;
}

void AudioPlayer::pause()
{
    if (!m_mpv)
        return;
    int flag = 1;
    mpv().set_property_async(m_mpv, 0, "pause", MPV_FORMAT_FLAG, &flag);
}

void AudioPlayer::resume()
{
    if (!m_mpv)
        return;
    int flag = 0;
    mpv().set_property_async(m_mpv, 0, "pause", MPV_FORMAT_FLAG, &flag);
}

void AudioPlayer::stop()
{
    if (!m_mpv)
        return;
    command({QByteArrayLiteral("stop")});
    m_currentEntry = -1;
    m_position = 0;
    Q_EMIT positionChanged(0);
    setState(State::Stopped);
}

void AudioPlayer::seek(qint64 positionMs)
{
    if (!m_mpv)
        return;
    const QByteArray seconds = QByteArray::number(std::max<qint64>(positionMs, 0) / 1000.0, 'f', 3);
    command({QByteArrayLiteral("seek"), seconds, QByteArrayLiteral("absolute")});
}

void AudioPlayer::setSpeed(double speed)
{
    if (!m_mpv || !std::isfinite(speed))
        return;
    double value = std::clamp(speed, 0.01, 100.0);
    mpv().set_property_async(m_mpv, 0, "speed", MPV_FORMAT_DOUBLE, &value);
}

void AudioPlayer::command(std::initializer_list<QByteArray> arguments)
{
    std::vector<const char *> argv;
    for (const QByteArray &argument : arguments)
        argv.push_back(argument.constData());
    argv.push_back(nullptr);
    // Asynchronous: the window never waits for the player.
    mpv().command_async(m_mpv, 0, argv.data());
}

void AudioPlayer::wakeup(void *context)
{
    // Called on one of mpv's threads; the events are read on the UI thread.
    auto *player = static_cast<AudioPlayer *>(context);
    QMetaObject::invokeMethod(player, [player]() { player->drainEvents(); }, Qt::QueuedConnection);
}

void AudioPlayer::drainEvents()
{
    while (m_mpv) {
        mpv_event *event = mpv().wait_event(m_mpv, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        switch (event->event_id) {
        case MPV_EVENT_START_FILE:
            m_currentEntry = static_cast<mpv_event_start_file *>(event->data)->playlist_entry_id;
            setState(State::Loading);
            break;
        case MPV_EVENT_FILE_LOADED:
            setState(m_paused ? State::Paused : State::Playing);
            break;
        case MPV_EVENT_END_FILE: {
            const auto *end = static_cast<mpv_event_end_file *>(event->data);
            if (end->playlist_entry_id != m_currentEntry)
                break;
            if (end->reason == MPV_END_FILE_REASON_EOF) {
                reachedEnd();
            } else if (end->reason == MPV_END_FILE_REASON_ERROR) {
                const QString reason = QString::fromUtf8(mpv().error_string(end->error));
                // No device took the sound: every later sound fails the same way. Said before the
                // failure, so that an owner handling it knows what kind it was.
                if (end->error == MPV_ERROR_AO_INIT_FAILED)
                    AudioOutputStatus::instance().reportMissing(reason);
                fail(reason);
            }
            break;
        }
        case MPV_EVENT_PROPERTY_CHANGE: {
            const auto *property = static_cast<mpv_event_property *>(event->data);
            if (property->format == MPV_FORMAT_NONE)
                break;
            if (event->reply_userdata == TimePos) {
                const qint64 ms = std::llround(*static_cast<double *>(property->data) * 1000.0);
                if (ms != m_position) {
                    m_position = ms;
                    Q_EMIT positionChanged(ms);
                }
            } else if (event->reply_userdata == Duration) {
                const qint64 ms = std::llround(*static_cast<double *>(property->data) * 1000.0);
                if (ms != m_duration) {
                    m_duration = ms;
                    Q_EMIT durationChanged(ms);
                }
            } else if (event->reply_userdata == Pause) {
                m_paused = *static_cast<int *>(property->data) != 0;
                if (m_state == State::Playing && m_paused)
                    setState(State::Paused);
                else if (m_state == State::Paused && !m_paused)
                    setState(State::Playing);
            } else if (event->reply_userdata == EofReached) {
                // A sound kept open reports its end here (mpv pauses it there); a seek back or
                // resume() leaves the end, and the state follows the pause flag again.
                const bool eof = *static_cast<int *>(property->data) != 0;
                if (!m_keepOpen)
                    break;
                if (eof && (m_state == State::Playing || m_state == State::Paused))
                    reachedEnd();
                else if (!eof && m_state == State::Completed)
                    setState(m_paused ? State::Paused : State::Playing);
            } else if (event->reply_userdata == Speed) {
                const double speed = *static_cast<double *>(property->data);
                if (speed != m_speed) {
                    m_speed = speed;
                    Q_EMIT speedChanged(speed);
                }
            }
            break;
        }
        case MPV_EVENT_LOG_MESSAGE: {
            const auto *message = static_cast<mpv_event_log_message *>(event->data);
            const QString text = QString::fromUtf8(message->text).trimmed();
            if (isUnderrun(text))
                qCInfo(lcAudio).noquote() << message->prefix << text;
            else
                qCWarning(lcAudio).noquote() << message->prefix << text;
            break;
        }
        default:
            break;
        }
    }
}

bool AudioPlayer::isUnderrun(const QString &logText)
{
    // Each output words it its own way and some prefix it with their name ("ao/null underrun
    // during draining"); every one is the same passing moment.
    return logText.contains(QStringLiteral("underrun"), Qt::CaseInsensitive);
}

void AudioPlayer::reachedEnd()
{
    // Played to its end: an output took the sound (again).
    AudioOutputStatus::instance().reportAvailable();
    if (m_duration > 0 && m_position != m_duration) {
        m_position = m_duration;
        Q_EMIT positionChanged(m_position);
    }
    setState(State::Completed);
    Q_EMIT completed();
}

void AudioPlayer::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

void AudioPlayer::fail(const QString &message)
{
    qCWarning(lcAudio).noquote() << "Audio:" << message;
    setState(State::Error);
    Q_EMIT errorOccurred(message);
}

QString AudioPlayer::extractAsset(const QString &resourcePath)
{
    // libmpv reads files, not Qt resources: a packaged sound is copied once
    // into a private temporary folder.
    if (const auto it = m_extracted.constFind(resourcePath); it != m_extracted.constEnd())
        return *it;
    QFile resource(resourcePath);
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    if (!m_assetDir) {
        m_assetDir = std::make_unique<QTemporaryDir>();
        if (!m_assetDir->isValid())
            return {};
    }
    const QString target = m_assetDir->filePath(QStringLiteral("%1-%2").arg(m_extracted.size()).arg(QFileInfo(resourcePath).fileName()));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(resource.readAll()) < 0)
        return {};
    out.close();
    m_extracted.insert(resourcePath, target);
    return target;
}
