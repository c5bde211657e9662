/*
 * Decides what a tapped word opens and waits until that is closed. The short overload adds the
 * current guest state and hands over to the full one, which shows a guest the lock sheet and looks
 * the word up only for a member.
 */
#include "shared/presentation/widgets/word_meaning/word_meaning_dialog.h"

#include "core/services/popup_host.h"
#include "l10n/catalogue.h"
#include "shared/data/repositories/auth_repository.h"
#include "shared/data/services/markdown_tooltip_parser.h"
#include "shared/providers/dictionary_provider.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/presentation/widgets/guest_lock_sheet/guest_lock_sheet.h"
#include "shared/providers/app_shell.h"

QString wordMeaningDialogComponent()
{
    return QStringLiteral("WordMeaningDialog.qml");
}

QCoro::Task<void> showWordMeaningDialog(AppShell &app, QString word, QString pos)
{
    co_await showWordMeaningDialog(app, std::move(word), std::move(pos), AuthRepository::misafirMi());
}

// The strings are taken by value because the coroutine can resume after the caller's arguments are
// gone; app stays a reference and must outlive the wait.
QCoro::Task<void> showWordMeaningDialog(AppShell &app, QString word, QString pos, bool misafir)
{
    const AppLocalizations *texts = app.catalogue()->current();
    if (misafir) {
        const QString title = KatalogMetni{QStringLiteral("guestDictLockTitle"), QStringLiteral("Members only")}(texts);
        const QString body = KatalogMetni{QStringLiteral("guestDictLockBody"),
                                          QStringLiteral("The dictionary is available to registered members. Sign up "
                                                         "free to unlock it.")}(texts);
        co_await GuestLockSheet::show(*app.popups(), title, body);
        // Leaves after the sheet closes, whatever the guest did there; the dictionary is not asked
        // in this call.
        co_return;
    }
    const std::optional<QString> t = app.holder<DictionaryProvider>()->getTranslation(word, pos);
    // A missing entry and an empty one are treated alike, so no blank dialog opens.
    if (!t || t->isEmpty())
        co_return;
    QVariantMap properties;
    properties.insert(QStringLiteral("html"), markdown_tooltip::markdownToHtml(*t));
    properties.insert(QStringLiteral("word"), word);
    co_await app.popups()->showDialog(wordMeaningDialogComponent(), properties, true);
}
