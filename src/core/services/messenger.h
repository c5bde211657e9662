#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QTimer;

/**
 * The one app-wide channel for snack bars at the bottom of the window.
 *
 * It also owns each message's time: once the bar that shows the messages exists
 * (attachView()), a message hides after its duration, counted from when it was shown, or, for
 * one raised before the bar was made, from when the bar was made. Before that a message waits,
 * so that none runs out unseen.
 */
class Messenger : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")
public:
    enum Kind { Info, Success, Error, Warning };
    Q_ENUM(Kind)

private:
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(Kind kind READ kind NOTIFY changed)
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(int durationMs READ durationMs NOTIFY changed)
    /** Increases with every message, a repeated text too. */
    Q_PROPERTY(int serial READ serial NOTIFY changed)

public:
    explicit Messenger(QObject *parent = nullptr);

    /** Shows \a text at once, replacing the snack bar that is showing. */
    Q_INVOKABLE void show(const QString &text, Messenger::Kind kind = Info, int durationMs = 4000);
    Q_INVOKABLE void hide();
    /** The bar that shows the messages exists: the message showing gets its whole duration from now. */
    Q_INVOKABLE void attachView();

    QString text() const { return m_text; }
    Kind kind() const { return m_kind; }
    bool isVisible() const { return m_visible; }
    int durationMs() const { return m_durationMs; }
    int serial() const { return m_serial; }

Q_SIGNALS:
    void changed();
    void shown(const QString &text, Messenger::Kind kind);

private:
    QString m_text;
    Kind m_kind = Info;
    bool m_visible = false;
    int m_durationMs = 4000;
    int m_serial = 0;
    bool m_viewAttached = false;
    /** Hides the message showing once its duration has passed. */
    QTimer *m_expiry;
};
