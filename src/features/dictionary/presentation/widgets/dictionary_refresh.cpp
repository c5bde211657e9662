/*
 * Runs a forced sync of the content language's dictionary and then shows a snack bar that names
 * that language. The call from QML only starts a coroutine; the controller and the application
 * state are held weakly across the wait, because either may be destroyed before the sync ends.
 */
#include "features/dictionary/presentation/widgets/dictionary_refresh.h"

#include "app/app_state.h"
#include "shared/providers/dictionary_provider.h"
#include "l10n/app_localizations.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"
#include "shared/providers/locale_provider.h"

DictionaryRefreshController::DictionaryRefreshController(QObject *parent)
    : DictionaryRefreshController(AppState::instance(), parent)
{
}

DictionaryRefreshController::DictionaryRefreshController(AppState *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
}

void DictionaryRefreshController::yenile()
{
    // Dropping the task does not cancel it: a QCoro coroutine starts at once and runs on without
    // its handle.
    auto task = _yenile();
    Q_UNUSED(task);
}

QCoro::Task<void> DictionaryRefreshController::_yenile()
{
    QPointer<DictionaryRefreshController> self(this);
    QPointer<AppState> app = m_app;
    if (!app)
        co_return;
    const QString language = app->localeProvider()->contentLanguage();
    // Never fails to its caller: the outcome is recorded in the dictionary's state.
    co_await app->get<DictionaryProvider>()->forceSync(language);
    if (!self || !app)
        co_return;
    const AppLocalizations *texts = app->catalogue()->current();
    SnackBarHelper::success(*app->messenger(), texts ? texts->dictRefreshed(language)
                                                     : QStringLiteral("Dictionary reloaded (") + language + u')');
}
