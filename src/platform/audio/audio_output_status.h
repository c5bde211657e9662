#pragma once

#include <QObject>
#include <QString>

/**
 * Where the players of this process say that there is no audio output (no device, or no sound
 * back end at all), and that there is one again (a sound played to its end). The players still
 * report the failure of each sound to their owners; this is the one place that the run-wide notice
 * and the screens that cannot work without sound listen to.
 */
class AudioOutputStatus : public QObject
{
    Q_OBJECT
public:
    static AudioOutputStatus &instance();

    /** A player found no audio output; \a reason is the back end's message. */
    void reportMissing(const QString &reason);
    /** A sound was played to its end: an output took it. */
    void reportAvailable();
    /** The last player to know found no audio output. */
    bool missing() const { return m_missing; }

Q_SIGNALS:
    void outputMissing(const QString &reason);
    void missingChanged();

private:
    AudioOutputStatus() = default;

    bool m_missing = false;
};
