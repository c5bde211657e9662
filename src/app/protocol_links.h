#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>

class BackendClient;

namespace quillavar {

/** Whether \a argument is a link of the authentication callback scheme. */
bool isProtocolLink(const QString &argument);

/**
 * Hands every callback link among \a arguments to the authentication client,
 * one after the other; a link that fails is logged and the next one handled.
 */
QCoro::Task<void> _handleProtocolArgs(QStringList arguments, BackendClient *client);

} // namespace quillavar
