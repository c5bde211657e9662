#include "app/startup_progress.h"

#include "l10n/catalogue.h"

StartupProgress::StartupProgress(Catalogue *catalogue, QObject *parent)
    : QObject(parent)
    , m_catalogue(catalogue)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, [this]() {
        if (!m_waiting || m_visible)
            return;
        m_visible = true;
        Q_EMIT changed();
    });
    if (catalogue)
        connect(catalogue, &Catalogue::languageChanged, this, &StartupProgress::changed);
}

void StartupProgress::begin(LocalBackendLauncher *launcher)
{
    if (m_launcher)
        m_launcher->disconnect(this);
    m_launcher = launcher;
    m_waiting = true;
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
    m_visible = false;
    Q_EMIT changed();
}

QString StartupProgress::title() const
{
    const AppLocalizations *t = m_catalogue ? m_catalogue->current() : nullptr;
    return t ? t->localBackendPreparing() : QStringLiteral("Quillavar");
}

QString StartupProgress::text() const
{
    const AppLocalizations *t = m_catalogue ? m_catalogue->current() : nullptr;
    if (!t)
        return {};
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
