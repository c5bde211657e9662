/*
 * Picks sign-in callback links out of command-line arguments and passes them to the authentication
 * client in turn, as a coroutine that works on its own copy of the list.
 */
#include "app/protocol_links.h"

#include "core/services/app_services.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"

#include <QDebug>
#include <QPointer>
#include <QUrl>

namespace quillavar {

bool isProtocolLink(const QString &argument)
{
    return argument.startsWith(authCallbackScheme() + QStringLiteral("://"));
}

QCoro::Task<void> _handleProtocolArgs(QStringList arguments, BackendClient *clientPtr)
{
    // The client may be destroyed while an exchange is awaited, so it is checked again before each
    // link.
    QPointer<BackendClient> client(clientPtr);
    for (const QString &argument : arguments) {
        if (!isProtocolLink(argument))
            continue;
        // Strict parsing rejects a malformed link instead of correcting it.
        const QUrl link(argument, QUrl::StrictMode);
        if (!link.isValid())
            continue;
        if (!client)
            co_return;
        try {
            co_await client->auth()->getSessionFromUrl(link);
        } catch (const std::exception &e) {
            // The link itself is not logged: it may carry a code or tokens.
            qDebug().noquote() << QStringLiteral("Protokol linki işlenemedi: ") + QString::fromUtf8(e.what());
        }
    }
}

void handleForwardedArguments(const QStringList &arguments, BackendClient *client,
                              const std::function<void()> &bringToFront)
{
    // The dropped task keeps running, so the window need not wait for the exchange to end.
    auto links = _handleProtocolArgs(arguments, client);
    Q_UNUSED(links);
    if (bringToFront)
        bringToFront();
}

} // namespace quillavar
