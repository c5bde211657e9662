#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/**
 * Whether this run has a sound output, for the screens that cannot work without one (the number
 * drill, the alphabet, the listening player): they say so on the screen and what it means for
 * the exercise. Follows the players' reports (AudioOutputStatus): missing from the first sound
 * that found no output, present again once a sound plays to its end.
 */
class SesCikisiDurumu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** No sound output took the last sound. */
    Q_PROPERTY(bool yok READ yok NOTIFY changed)
public:
    explicit SesCikisiDurumu(QObject *parent = nullptr);

    bool yok() const;

Q_SIGNALS:
    void changed();
};
