/*
 * Reads error bodies whose fields go by different names, taking the first that is not empty, and
 * tells such a body from an ordinary answer.
 */
#include "platform/backend/auth_wire.h"

#include <QJsonValue>

BackendError authErrorFromBody(const QJsonObject &body, int httpStatus)
{
    int status = httpStatus;
    // Only without an HTTP status (0) does a numeric code in the body, such as 429, stand in for
    // it.
    if (status == 0 && body.value(QStringLiteral("code")).isDouble())
        status = body.value(QStringLiteral("code")).toInt();
    QString code = body.value(QStringLiteral("error_code")).toString();
    if (code.isEmpty())
        code = body.value(QStringLiteral("error")).toString();
    // This key can also hold the numeric status, so only a string counts as the error code.
    if (code.isEmpty() && body.value(QStringLiteral("code")).isString())
        code = body.value(QStringLiteral("code")).toString();
    QString message = body.value(QStringLiteral("msg")).toString();
    if (message.isEmpty())
        message = body.value(QStringLiteral("error_description")).toString();
    if (message.isEmpty())
        message = body.value(QStringLiteral("message")).toString();
    if (message.isEmpty())
        message = QStringLiteral("Unexpected authentication error (HTTP %1)").arg(status);
    return BackendError(BackendError::Kind::Auth, code, message, status);
}

bool isAuthErrorBody(const QJsonObject &answer)
{
    return answer.contains(QStringLiteral("error_code")) && answer.contains(QStringLiteral("msg"));
}
