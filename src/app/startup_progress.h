#pragma once

#include "platform/backend/local_backend_launcher.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class Catalogue;

/**
 * What the window shows while start-up waits for the local backend: nothing
 * for a moment, then a progress view that names the step in the interface
 * language.
 */
class StartupProgress : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")
    /** Whether the progress view is on screen (the wait has lasted longer than kDelayMs). */
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /** What the backend is busy with, in a sentence. */
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    /** A wait shorter than this shows nothing. */
    static constexpr int kDelayMs = 400;

    explicit StartupProgress(Catalogue *catalogue, QObject *parent = nullptr);

    /** Follows \a launcher's steps until end(); the view appears after kDelayMs. */
    void begin(LocalBackendLauncher *launcher);
    /** The wait is over: the view goes away. */
    void end();

    bool isVisible() const { return m_visible; }
    bool isWaiting() const { return m_waiting; }
    QString title() const;
    QString text() const;
    LocalBackendLauncher::Step step() const { return m_step; }

Q_SIGNALS:
    void changed();

private:
    QPointer<Catalogue> m_catalogue;
    QPointer<LocalBackendLauncher> m_launcher;
    QTimer m_delay;
    LocalBackendLauncher::Step m_step = LocalBackendLauncher::Step::Checking;
    bool m_waiting = false;
    bool m_visible = false;
};
