/*
 * Builds the backend client's exception and its log form, which shows the code and message but not
 * status, details or hint.
 */
#include "platform/backend/backend_error.h"

#include <QDebug>

// The base class is initialised first, so it copies the message before m_message moves it away.
BackendError::BackendError(Kind kind, QString code, QString message, int status, QString details,
                           QString hint)
    : std::runtime_error(message.toStdString())
    , m_kind(kind)
    , m_code(std::move(code))
    , m_message(std::move(message))
    , m_status(status)
    , m_details(std::move(details))
    , m_hint(std::move(hint))
{
}

BackendError BackendError::clientClosed()
{
    return BackendError(Kind::Network, QStringLiteral("network"), QStringLiteral("the backend client was closed"));
}

QDebug operator<<(QDebug debug, const BackendError &error)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "BackendError(" << error.code() << ", " << error.message() << ")";
    return debug;
}
