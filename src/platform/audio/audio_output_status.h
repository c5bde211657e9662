#pragma once

#include <QObject>
#include <QString>

/**
 * Where the players of this process say that there is no audio output (no device, or no sound
 * back end at all). The players still report the failure of each sound to their owners; this is
 * the one place that a run-wide notice listens to.
 */
class AudioOutputStatus : public QObject
{
    Q_OBJECT
public:
    static AudioOutputStatus &instance();

    /** A player found no audio output; \a reason is the back end's message. */
    void reportMissing(const QString &reason);

Q_SIGNALS:
    void outputMissing(const QString &reason);

private:
    AudioOutputStatus() = default;
};
