#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>
#include <functional>

class BackendClient;

namespace quillavar {

/** Whether \a argument is a link of the authentication callback scheme. */
bool isProtocolLink(const QString &argument);

/**
 * Hands every callback link among \a arguments to the authentication client,
 * one after the other; a link that fails is logged and the next one handled.
 */
QCoro::Task<void> _handleProtocolArgs(QStringList arguments, BackendClient *client);

/**
 * What the running instance does with the arguments of a later launch: their
 * callback links are exchanged without waiting, and the window comes to the front.
 */
void handleForwardedArguments(const QStringList &arguments, BackendClient *client,
                              const std::function<void()> &bringToFront);

} // namespace quillavar
