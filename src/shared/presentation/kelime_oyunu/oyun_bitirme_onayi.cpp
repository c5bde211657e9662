/*
 * Puts the end-game question to the user as a coroutine and reports the reply through a callback,
 * so oyunBitirmeyiSor itself returns nothing.
 */
#include "shared/presentation/kelime_oyunu/oyun_bitirme_onayi.h"

#include "core/async/arkaplan.h"
#include "l10n/catalogue.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/presentation/widgets/dialogs/confirmation_dialog.h"
#include "shared/providers/app_shell.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<void> bitirmeyiSor(QPointer<QObject> ekran, std::function<void(bool)> cevap)
{
    AppShell *app = AppShell::instance();
    // With no screen, shell or popup host there is nowhere to ask, and cevap is then not called at
    // all, not even with false.
    if (!ekran || !app || !app->popups())
        co_return;
    const AppLocalizations *texts = app->catalogue() ? app->catalogue()->current() : nullptr;
    ConfirmationDialog::Options options;
    options.confirmText = KatalogMetni{u"endGame"_s, u"End Game"_s}(texts);
    options.destructive = true;
    const QString message = KatalogMetni{u"endGameConfirm"_s, u"Are you sure you want to end the game?"_s}(texts);
    const QString title = KatalogMetni{u"endGame"_s, u"End Game"_s}(texts);
    const std::optional<bool> answer = co_await ConfirmationDialog::show(*app->popups(), message, title, options);
    // The screen can be destroyed while the dialog is awaited, so the guarded pointer is tested
    // again here. A dismissed dialog leaves the optional empty, which counts as false.
    if (ekran)
        cevap(answer.value_or(false));
}

} // namespace

void oyunBitirmeyiSor(QObject *ekran, std::function<void(bool bitir)> cevap, const QString &kaynak)
{
    arkaplandaCalistir(bitirmeyiSor(QPointer<QObject>(ekran), std::move(cevap)), kaynak + u" oyun bitirilemedi: "_s);
}
