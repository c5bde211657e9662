#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

class QTemporaryDir;
struct mpv_handle;

namespace audio_backend {

/**
 * Registers libmpv as the audio back end; called once at start-up, after the
 * application object exists and before any AudioPlayer. \a audioOutput is
 * mpv's "ao" for every player that names none ("null" plays silently, for
 * tests); when empty the environment variable QUILLAVAR_AUDIO_OUTPUT is used,
 * else mpv's default. The library is opened by the first player; a player
 * made where it cannot be used is in the Error state.
 */
bool initialize(const QString &audioOutput = QString());
bool isInitialized();
/** The "ao" given to players that name none; empty for mpv's default. */
QString defaultAudioOutput();

} // namespace audio_backend

/** Plays one sound at a time (a web URL, a local file or a packaged asset) through libmpv. */
class AudioPlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(qint64 position READ position NOTIFY positionChanged)
    Q_PROPERTY(qint64 duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY speedChanged)
public:
    enum class State {
        Idle, ///< nothing loaded yet
        Loading,
        Playing,
        Paused,
        Completed, ///< the sound played to its end
        Stopped,
        Error, ///< the source was refused or could not be played
    };
    Q_ENUM(State)

    /** \a audioOutput overrides the back end's "ao" for this player. */
    explicit AudioPlayer(QObject *parent = nullptr);
    explicit AudioPlayer(const QString &audioOutput, QObject *parent = nullptr);
    ~AudioPlayer() override;

    /** Only http(s) with a host, file and qrc (packaged asset) URLs are played. */
    static bool isAcceptedSource(const QUrl &source);
    /** The URL of a packaged asset such as "assets/sfx/correct.wav". */
    static QUrl assetUrl(const QString &assetPath);
    /**
     * Whether a line of libmpv's log tells of an underrun, in any of its outputs' wordings ("Audio
     * device underrun detected.", "underrun during draining", ...): a moment the machine was too busy
     * to feed the output in time, a dropout the sound plays on past, no fault. Logged as information.
     */
    static bool isUnderrun(const QString &logText);

    State state() const { return m_state; }
    /** Milliseconds into the current sound. */
    qint64 position() const { return m_position; }
    /** Milliseconds; 0 while unknown. */
    qint64 duration() const { return m_duration; }
    double speed() const { return m_speed; }

    /** Starts \a source from its beginning; false (and the Error state) when it is refused. */
    Q_INVOKABLE bool play(const QUrl &source);
    /**
     * Opens \a source paused at its beginning (Paused once it is loaded, with its length when
     * known); resume() starts it. Such a sound stays open at its end: it reports Completed there,
     * and a seek or resume() plays it again. False (and the Error state) when it is refused.
     */
    bool load(const QUrl &source);
    Q_INVOKABLE bool playAsset(const QString &assetPath);
    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void seek(qint64 positionMs);
    /** Playback rate, 1.0 normal; kept for later sounds. */
    void setSpeed(double speed);

Q_SIGNALS:
    void stateChanged(AudioPlayer::State state);
    void positionChanged(qint64 positionMs);
    void durationChanged(qint64 durationMs);
    void speedChanged(double speed);
    /** The current sound played to its end. */
    void completed();
    void errorOccurred(const QString &message);

private:
    static void wakeup(void *context);
    void drainEvents();
    void setState(State state);
    void fail(const QString &message);
    QString extractAsset(const QString &resourcePath);
    void command(std::initializer_list<QByteArray> arguments);
    bool open(const QUrl &source, bool paused);
    void reachedEnd();

    mpv_handle *m_mpv = nullptr;
    /** Whether this player holds the library (MpvLibrary), which it gives back when it goes. */
    bool m_holdsLibrary = false;
    State m_state = State::Idle;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    double m_speed = 1.0;
    bool m_paused = false;
    bool m_keepOpen = false; ///< the current sound was loaded with load(): it stays open at its end
    qint64 m_currentEntry = -1;
    std::unique_ptr<QTemporaryDir> m_assetDir;
    QHash<QString, QString> m_extracted;
};
