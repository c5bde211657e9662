#pragma once

#include <QCoro/QCoroTask>

class PreferenceStore;

/**
 * Removes the legacy preferences "email" and "password" (an old version kept the
 * login there, the password in the clear) when either is present. Never fails:
 * a write that does not reach the file is logged.
 */
QCoro::Task<void> removeLegacyCredentials(PreferenceStore &prefs);
