/*
 * Decides when the progress view appears and disappears, using two single-shot timers and the
 * flags m_waiting and m_visible. follow() ties the object to a wait whose signals call begin() and
 * end(); begin() tracks the launcher's steps and starts the delay, while end() drops an unseen
 * wait or holds a shown view until hide(). Texts are worked out at each read from the current
 * catalogue, so changed() is all that a new step or language needs.
 */
#include "app/startup_progress.h"

#include "app/startup_error.h"
#include "l10n/catalogue.h"
#include "platform/backend/local_backend_wait.h"

#include <QCoreApplication>

StartupProgress::StartupProgress(Catalogue *catalogue, QObject *parent)
    : QObject(parent)
    , m_catalogue(catalogue)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, [this]() {
        // The view may still be up from an earlier wait when the delay runs out; then there is
        // nothing to announce.
        if (!m_waiting || m_visible)
            return;
        m_visible = true;
        Q_EMIT changed();
    });
    m_hold.setSingleShot(true);
    m_hold.setInterval(kHoldMs);
    connect(&m_hold, &QTimer::timeout, this, &StartupProgress::hide);
    if (catalogue)
        connect(catalogue, &Catalogue::languageChanged, this, &StartupProgress::changed);
}

void StartupProgress::begin(LocalBackendLauncher *launcher)
{
    // Cuts the previous launcher first, so that a second begin() neither doubles the step
    // connection nor lets an old launcher overwrite m_step.
    if (m_launcher)
        m_launcher->disconnect(this);
    m_launcher = launcher;
    m_waiting = true;
    // A view held from the last wait carries over into this one without a new delay.
    m_hold.stop();
    m_step = launcher ? launcher->step() : LocalBackendLauncher::Step::Checking;
    if (launcher) {
        connect(launcher, &LocalBackendLauncher::stepChanged, this, [this](LocalBackendLauncher::Step step) {
            m_step = step;
            Q_EMIT changed();
        });
    }
    m_delay.start();
    Q_EMIT changed();
}

void StartupProgress::end()
{
    if (m_launcher)
        m_launcher->disconnect(this);
    m_launcher = nullptr;
    m_delay.stop();
    m_waiting = false;
    // A wait of 300 ms ends before the 400 ms delay and shows nothing. One of 1000 ms shows the
    // view from 400 ms and keeps it until 3500 ms at the latest; changed() then comes from hide().
    if (m_visible) {
        m_hold.start();
        return;
    }
    Q_EMIT changed();
}

void StartupProgress::routeChanged()
{
    if (m_hold.isActive())
        hide();
}

void StartupProgress::hide()
{
    m_hold.stop();
    // While a wait runs, the view must not be taken away.
    if (m_waiting || !m_visible)
        return;
    m_visible = false;
    Q_EMIT changed();
}

QString StartupProgress::title() const
{
    const AppLocalizations *t = m_catalogue ? m_catalogue->current() : nullptr;
    if (!t)
        return QStringLiteral("Quillavar");
    return failed() ? t->startupErrorTitle() : t->localBackendPreparing();
}

QString StartupProgress::text() const
{
    const AppLocalizations *t = m_catalogue ? m_catalogue->current() : nullptr;
    if (!t)
        return {};
    if (failed())
        return t->localBackendPrepareFailed();
    using Step = LocalBackendLauncher::Step;
    switch (m_step) {
    case Step::Create:
        return t->localBackendStepCreate();
    case Step::Start:
        return t->localBackendStepStart();
    case Step::Backup:
        return t->localBackendStepBackup();
    case Step::Schema:
        return t->localBackendStepSchema();
    case Step::Content:
        return t->localBackendStepContent();
    case Step::Checking:
    case Step::Ready:
        break;
    }
    return t->localBackendStepChecking();
}

void StartupProgress::follow(LocalBackendWait *wait, LocalBackendLauncher *launcher)
{
    if (m_wait)
        m_wait->disconnect(this);
    m_wait = wait;
    m_waitLauncher = launcher;
    if (!wait)
        return;
    // The launcher is read when the wait starts, not captured here: if it is gone by then, begin()
    // gets null and stays at Checking.
    connect(wait, &LocalBackendWait::waitStarted, this, [this]() { begin(m_waitLauncher); });
    connect(wait, &LocalBackendWait::waitEnded, this, &StartupProgress::end);
    connect(wait, &LocalBackendWait::changed, this, &StartupProgress::waitChanged);
    // Takes up a failure that happened before the connections were made.
    waitChanged();
}

void StartupProgress::waitChanged()
{
    // Cleared first, so that a diagnosis from an earlier failure does not outlive it.
    m_diagnosis = {};
    if (failed()) {
        const std::optional<LocalBackendLauncher::Result> result = m_wait->lastResult();
        if (m_waitLauncher && result)
            m_diagnosis = LocalBackendLauncher::diagnose(m_waitLauncher->backendDir(), *result);
    }
    Q_EMIT changed();
}

bool StartupProgress::failed() const
{
    return m_wait && m_wait->failed();
}

QString StartupProgress::cause() const
{
    const AppLocalizations *t = m_catalogue ? m_catalogue->current() : nullptr;
    return t && failed() ? quillavar::startupCauseText(*t, m_diagnosis) : QString();
}

QString StartupProgress::detail() const
{
    // failed() is true only with a live m_wait, which makes the dereference valid.
    return failed() ? m_wait->detail() : QString();
}

void StartupProgress::retry()
{
    if (m_wait)
        m_wait->retry();
}

void StartupProgress::quit()
{
    if (m_wait)
        m_wait->giveUp();
    QCoreApplication::quit();
}
