#pragma once

#include "platform/audio/playback_wait.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AudioPlayer;

/**
 * Plays the packaged sound of an answer's score: correct, partly correct or
 * wrong. Silent while `enabled` is false (the exercises bind it to their
 * sound-effect preference). A sound that cannot be played is logged and
 * otherwise ignored: the exercise goes on.
 */
class SfxService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An SfxService belongs to the screen's state holder")
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    enum class Sound { Correct, Partial, Incorrect };
    Q_ENUM(Sound)

    explicit SfxService(QObject *parent = nullptr);
    ~SfxService() override;

    /** 10 or more: correct; 5 to 9: partly correct; below 5: wrong (not the 7 of the score classes). */
    static Sound soundForScore(int score);
    /** "assets/sfx/correct.wav", "assets/sfx/partial.wav" or "assets/sfx/incorrect.wav". */
    static QString assetOf(Sound sound);
    /** "correct", "partial" or "incorrect", as the log lines name them. */
    static QString nameOf(Sound sound);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /** Plays the sound of \a score; completes when it has finished, was replaced or stopped. */
    QCoro::Task<void> playForScore(int score);
    QCoro::Task<void> playCorrect();
    QCoro::Task<void> playPartial();
    QCoro::Task<void> playIncorrect();
    /** Releases the audio player; the service is silent afterwards. */
    void dispose();

    /** Starts the sound of \a score from a view without waiting for it. */
    Q_INVOKABLE void playScore(int score);

Q_SIGNALS:
    void enabledChanged();

private:
    QCoro::Task<void> play(Sound sound);
    void onEnded(const QString &error);

    QPointer<AudioPlayer> m_player;
    PlaybackWait::Pointer m_current;
    bool m_enabled = true;
    bool m_disposed = false;
};
