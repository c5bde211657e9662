/*
 * Sends short messages of four kinds to a messenger, from C++ through static overloads and from
 * QML through the const ones. The QML overloads look the messenger up at each call, then pass on
 * to the static overload of the same kind, so look and duration are decided in one place. A
 * message without a messenger to take it is dropped.
 */
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"

#include "shared/providers/app_shell.h"

#include <QJSEngine>

namespace {

int durationOrDefault(std::optional<int> durationMs)
{
    // Missing, zero and negative all give 4000; 1500 stays 1500.
    return durationMs && *durationMs > 0 ? *durationMs : SnackBarHelper::defaultDurationMs;
}

std::optional<int> givenDuration(int durationMs)
{
    // QML passes a plain int, so 0 or less is turned into "not given" here.
    return durationMs > 0 ? std::optional<int>(durationMs) : std::nullopt;
}

} // namespace

SnackBarHelper::SnackBarHelper(Messenger *messenger, QObject *parent)
    : QObject(parent)
    , m_messenger(messenger)
{
}

SnackBarHelper *SnackBarHelper::create(QQmlEngine *, QJSEngine *)
{
    // Stateless: each engine gets its own helper, which finds the messenger when it is used.
    return new SnackBarHelper();
}

Messenger *SnackBarHelper::messenger() const
{
    // The guarded pointer turns null when its messenger is destroyed; the lookup then falls
    // through to the application state.
    if (m_messenger)
        return m_messenger;
    AppShell *app = AppShell::instance();
    if (!app) {
        qWarning("SnackBarHelper: no application state, the message is dropped");
        return nullptr;
    }
    return app->messenger();
}

void SnackBarHelper::success(Messenger &messenger, const QString &message, std::optional<int> durationMs)
{
    messenger.show(message, Messenger::Success, durationOrDefault(durationMs));
}

void SnackBarHelper::error(Messenger &messenger, const QString &message, std::optional<int> durationMs)
{
    messenger.show(message, Messenger::Error, durationOrDefault(durationMs));
}

void SnackBarHelper::warning(Messenger &messenger, const QString &message)
{
    messenger.show(message, Messenger::Warning, defaultDurationMs);
}

void SnackBarHelper::info(Messenger &messenger, const QString &message)
{
    messenger.show(message, Messenger::Info, defaultDurationMs);
}

void SnackBarHelper::success(const QString &message, int durationMs) const
{
    // The Messenger argument selects the static overload, so this is no recursion.
    if (Messenger *target = messenger())
        success(*target, message, givenDuration(durationMs));
}

void SnackBarHelper::error(const QString &message, int durationMs) const
{
    if (Messenger *target = messenger())
        error(*target, message, givenDuration(durationMs));
}

void SnackBarHelper::warning(const QString &message) const
{
    if (Messenger *target = messenger())
        warning(*target, message);
}

void SnackBarHelper::info(const QString &message) const
{
    if (Messenger *target = messenger())
        info(*target, message);
}
