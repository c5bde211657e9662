#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

/**
 * The countdown of the vocabulary result sheet: 1.7 seconds after the sheet opens it
 * starts at `waitSeconds` and counts down once a second; at 0 it asks the sheet to close.
 * Closing the sheet stops it (stop(), or the object going away).
 */
class ResultSheetCountdown : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int waitSeconds READ waitSeconds WRITE setWaitSeconds NOTIFY changed)
    Q_PROPERTY(int remaining READ remaining NOTIFY changed)
    Q_PROPERTY(bool countdownActive READ countdownActive NOTIFY changed)

public:
    static constexpr int kIlkGecikmeMs = 1700;
    static constexpr int kTikMs = 1000;

    explicit ResultSheetCountdown(QObject *parent = nullptr);

    int waitSeconds() const { return m_waitSeconds; }
    void setWaitSeconds(int seconds);
    int remaining() const { return m_remaining; }
    bool countdownActive() const { return m_countdownActive; }

    /** The sheet opened. */
    Q_INVOKABLE void start();
    /** The sheet is no longer shown. */
    Q_INVOKABLE void stop();

    /** For tests: the two intervals in milliseconds. */
    void setIntervals(int firstMs, int tickMs);

Q_SIGNALS:
    void changed();
    /** The countdown reached 0: the sheet closes. */
    void closeRequested();

private:
    void tick();

    QTimer m_first;
    QTimer m_periodic;
    int m_waitSeconds = 2;
    int m_remaining = 0;
    bool m_countdownActive = false;
    bool m_shown = false;
};
