#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/** The one app-wide channel for snack bars at the bottom of the window. */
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
    /** Increases with every message, so that a view restarts its timer for a repeated text. */
    Q_PROPERTY(int serial READ serial NOTIFY changed)

public:
    explicit Messenger(QObject *parent = nullptr);

    /** Shows \a text at once, replacing the snack bar that is showing. */
    Q_INVOKABLE void show(const QString &text, Messenger::Kind kind = Info, int durationMs = 4000);
    Q_INVOKABLE void hide();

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
};
