#pragma once

#include "shared/data/repositories/auth_repository.h"

#include <QCoro/QCoroTask>

/**
 * The guest-session rule: an account not to be remembered is signed out, and
 * without a session a guest session is made. True when a session is there.
 */
QCoro::Task<bool> ensureGuestSession(AuthRepository repository);
