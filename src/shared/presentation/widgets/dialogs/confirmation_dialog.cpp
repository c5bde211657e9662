/*
 * Describes a confirmation dialog as a QML file name and a property map, hands both to the popup
 * host and reads the closing result as a three-way answer.
 */
#include "shared/presentation/widgets/dialogs/confirmation_dialog.h"

#include "core/services/popup_host.h"

QString ConfirmationDialog::component()
{
    return QStringLiteral("ConfirmationDialog.qml");
}

QVariantMap ConfirmationDialog::properties(const QString &message, const QString &title, const Options &options)
{
    return {
        {QStringLiteral("message"), message},
        {QStringLiteral("title"), title},
        {QStringLiteral("confirmText"), options.confirmText},
        {QStringLiteral("destructive"), options.destructive},
        {QStringLiteral("icon"), options.icon},
    };
}

// The texts and options come by value, so the coroutine keeps its own copies while it is
// suspended.
QCoro::Task<std::optional<bool>> ConfirmationDialog::show(PopupHost &host, QString message, QString title,
                                                          Options options)
{
    const QVariant result = co_await host.showDialog(component(), properties(message, title, options), true);
    co_return answer(result);
}

std::optional<bool> ConfirmationDialog::answer(const QVariant &result)
{
    // Tests the type before converting, as toBool would also turn an invalid result into false, a
    // refusal nobody chose.
    if (result.typeId() != QMetaType::Bool)
        return std::nullopt;
    return result.toBool();
}
