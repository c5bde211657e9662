/*
 * Turns SIGTERM and SIGINT into an orderly quit of the event loop. The handler writes one byte
 * into a socket pair, and a notifier at the other end wakes the loop, which calls quit().
 */
#include "platform/system/quit_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quillavar {

namespace {

int g_signalFds[2] = {-1, -1};
volatile sig_atomic_t g_quitting = 0;

void onSignal(int signal)
{
    if (g_quitting) {
        // Asked twice: the quit is stuck somewhere; the default action ends it.
        std::signal(signal, SIG_DFL);
        // The signal is blocked while its handler runs, so the raised one takes effect when this
        // handler returns.
        std::raise(signal);
        return;
    }
    g_quitting = 1;
    const char byte = 1;
    // Only async-signal-safe calls here: the event loop does the rest.
    [[maybe_unused]] const ssize_t written = ::write(g_signalFds[0], &byte, 1);
}

} // namespace

void quitOnTerminationSignals(QCoreApplication &app)
{
    // A second call changes nothing.
    if (g_signalFds[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalFds) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalFds[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier]() {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(g_signalFds[1], &byte, 1);
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });
    // Handlers are installed last, so onSignal() finds an open descriptor. If the pair cannot be
    // made, signal handling stays as it was.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

} // namespace quillavar
