#pragma once

#include "platform/backend/backend_error.h"

#include <QJsonObject>

/** The auth service's error body (either of its two shapes) as a BackendError. */
BackendError authErrorFromBody(const QJsonObject &body, int httpStatus);

/** True when \a answer is an error body of the auth service ({"code", "error_code", "msg"}). */
bool isAuthErrorBody(const QJsonObject &answer);
