#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>

class AppState;

/**
 * A session the backend ended (signed out elsewhere, a renewal refused), once the account-scoped
 * holders have been told and the pages of the previous account closed: the learner is told once,
 * in the interface language, and the app goes on as the guest-session rule of start-up does: a
 * guest session on a home made anew for it, or the welcome screen when none can be opened.
 */
QCoro::Task<void> oturumSonunuKarsila(QPointer<AppState> app);
