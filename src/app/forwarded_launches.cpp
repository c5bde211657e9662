/*
 * Sends the argument lists of later launches down one of three paths, chosen by a state that
 * starts out queueing. startupFinished and startupFailed each store their callback before they
 * empty the queue, so receive has it from then on.
 */
#include "app/forwarded_launches.h"

#include "app/protocol_links.h"
#include "platform/backend/backend_client.h"
#include "platform/single_instance/single_instance_guard.h"

ForwardedLaunches::ForwardedLaunches(SingleInstanceGuard *guard, QObject *parent)
    : QObject(parent)
{
    if (guard)
        connect(guard, &SingleInstanceGuard::argumentsReceived, this, &ForwardedLaunches::receive);
}

void ForwardedLaunches::receive(const QStringList &arguments)
{
    switch (m_state) {
    case State::Starting:
        m_waiting.append(arguments);
        return;
    case State::Running:
        quillavar::handleForwardedArguments(arguments, m_client, m_raise);
        return;
    case State::Failed:
        if (m_raise)
            m_raise();
        return;
    }
}

void ForwardedLaunches::startupFinished(BackendClient *client, std::function<void()> bringToFront)
{
    // Held through a QPointer and not owned: it reads null once the client is destroyed.
    m_client = client;
    m_raise = std::move(bringToFront);
    m_state = State::Running;
    if (m_waiting.isEmpty())
        return;
    // The links of the launches that waited are exchanged one after the other, in the
    // order they came, and the window comes to the front once.
    QStringList all;
    for (const QStringList &arguments : std::as_const(m_waiting))
        all += arguments;
    // Emptied before the handler runs, so a nested call cannot replay these launches.
    m_waiting.clear();
    quillavar::handleForwardedArguments(all, m_client, m_raise);
}

void ForwardedLaunches::startupFailed(std::function<void()> raiseErrorWindow)
{
    m_raise = std::move(raiseErrorWindow);
    m_state = State::Failed;
    // Read before the clear; three waiting lists still raise the window once, and their arguments
    // are dropped.
    const bool anyWaited = !m_waiting.isEmpty();
    m_waiting.clear();
    if (anyWaited && m_raise)
        m_raise();
}
