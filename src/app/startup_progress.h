#pragma once

#include "platform/backend/local_backend_launcher.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class Catalogue;
class LocalBackendWait;

/**
 * What the window shows while start-up waits for the local backend: nothing
 * for a moment, then a progress view that names the step in the interface
 * language. When the start a request waits for failed (a first start in the
 * background), the view names the cause and where, and offers to try again or quit.
 *
 * A view once shown stays when the wait ends until the page under it moves on
 * (routeChanged()), for at most kHoldMs: the action that waited (the onboarding's
 * guest start, a sign-in) is still finishing then, and the learner would see its
 * page come back with a spinner for a moment before the page it leads to.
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
    /** The start a request waits for failed: the learner tries again or quits. */
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    /** Why it failed and where, in a sentence ("" when that cannot be told). */
    Q_PROPERTY(QString cause READ cause NOTIFY changed)
    /** A shell command that removes the cause ("" when none is known). */
    Q_PROPERTY(QString fixCommand READ fixCommand NOTIFY changed)
    /** The scripts' own account of the failure. */
    Q_PROPERTY(QString detail READ detail NOTIFY changed)

public:
    /** A wait shorter than this shows nothing. */
    static constexpr int kDelayMs = 400;
    /** How long a shown view stays after the wait, unless the page moves on sooner. */
    static constexpr int kHoldMs = 2500;

    explicit StartupProgress(Catalogue *catalogue, QObject *parent = nullptr);

    /** Follows \a launcher's steps until end(); the view appears after kDelayMs. */
    void begin(LocalBackendLauncher *launcher);
    /** The wait is over: the view goes away (a shown one once the page moves on, see above). */
    void end();
    /** The route stack changed: a view held after its wait goes away. */
    void routeChanged();
    /**
     * Shows the waits of \a wait for the start of \a launcher: the progress while a
     * request waits, the failure while the learner is to decide.
     */
    void follow(LocalBackendWait *wait, LocalBackendLauncher *launcher);

    bool isVisible() const { return m_visible; }
    bool isWaiting() const { return m_waiting; }
    QString title() const;
    QString text() const;
    LocalBackendLauncher::Step step() const { return m_step; }
    bool failed() const;
    QString cause() const;
    QString fixCommand() const { return failed() ? m_diagnosis.fixCommand : QString(); }
    QString detail() const;

    /** Starts the failed start again; the view shows its progress. */
    Q_INVOKABLE void retry();
    /** Lets the waiting requests fail and ends the application. */
    Q_INVOKABLE void quit();

Q_SIGNALS:
    void changed();

private:
    void waitChanged();
    void hide();

    QPointer<Catalogue> m_catalogue;
    QPointer<LocalBackendLauncher> m_launcher;
    QPointer<LocalBackendWait> m_wait;
    QPointer<LocalBackendLauncher> m_waitLauncher;
    LocalBackendLauncher::Diagnosis m_diagnosis;
    QTimer m_delay;
    QTimer m_hold;
    LocalBackendLauncher::Step m_step = LocalBackendLauncher::Step::Checking;
    bool m_waiting = false;
    bool m_visible = false;
};
