/*
 * Makes the user type the registered address before an account is deleted, runs the deletion and
 * reports the outcome to the opener. show() hands the address to the QML sheet and waits; inside
 * the sheet the controller compares the typed text and calls the repository. Success closes the
 * sheet with true, which becomes the result of show(). A failure leaves it open with a message,
 * ready for another try.
 */
#include "features/profile/presentation/sheets/delete_account_sheet.h"

#include "app/app_state.h"
#include "core/services/popup_host.h"
#include "core/utils/yeni_deger.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"

#include <QDebug>

QString DeleteAccountSheet::component()
{
    return QStringLiteral("DeleteAccountSheet.qml");
}

QCoro::Task<bool> DeleteAccountSheet::show(PopupHost &host, std::optional<QString> registeredEmail)
{
    // A missing address travels to QML as an empty string; setRegisteredEmail() turns it back into
    // "none".
    const QVariantMap properties{{QStringLiteral("registeredEmail"), registeredEmail.value_or(QString())}};
    const QVariant result = co_await host.showSheet(component(), properties);
    // The type is tested as well, because toBool() alone would also accept values such as the
    // number 1. Only a real true counts as deleted.
    co_return result.typeId() == QMetaType::Bool && result.toBool();
}

bool DeleteAccountSheet::_emailMatches(const std::optional<QString> &registered, const QString &typed)
{
    // With no address on record there is nothing to type, so the deletion is open at once.
    if (!registered)
        return true;
    // Case and outer blanks in the typed text do not matter: " A@B " matches "a@b".
    return typed.trimmed().toLower() == registered->toLower();
}

QString DeleteAccountSheet::_hataMetni(const QString &description, const AppLocalizations *texts)
{
    // The server refuses the last administrator's deletion with this key, as it refuses the role change.
    if (description.contains(QLatin1String("last_admin")))
        return KatalogMetni{QStringLiteral("accountDeleteLastAdmin"),
                            QStringLiteral("Son yöneticisin: hesabını silmeden önce yönetici rolünü başka bir hesaba ver.")}(texts);
    return KatalogMetni{QStringLiteral("accountDeleteFailed"), QStringLiteral("Hesap silinemedi. Lütfen tekrar dene.")}(texts);
}

DeleteAccountSheetController::DeleteAccountSheetController(QObject *parent)
    : DeleteAccountSheetController(AppState::instance(), AuthRepository::instance(), parent)
{
}

DeleteAccountSheetController::DeleteAccountSheetController(AppState *app, AuthRepository repository, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_repository(std::move(repository))
{
}

void DeleteAccountSheetController::setRegisteredEmail(const QString &email)
{
    m_registered = email.isEmpty() ? std::nullopt : std::optional<QString>(email);
    // matches() depends on this address too, not only on the typed text.
    Q_EMIT changed();
}

void DeleteAccountSheetController::setTyped(const QString &typed)
{
    if (yeniDeger(m_typed, typed))
        Q_EMIT changed();
}

bool DeleteAccountSheetController::matches() const
{
    return DeleteAccountSheet::_emailMatches(m_registered, m_typed);
}

PopupRequest *DeleteAccountSheetController::request() const
{
    return m_request;
}

void DeleteAccountSheetController::setRequest(PopupRequest *request)
{
    m_request = request;
    Q_EMIT changed();
}

void DeleteAccountSheetController::deleteNow()
{
    auto task = _delete();
}

QCoro::Task<void> DeleteAccountSheetController::_delete()
{
    // Both conditions are tested here whatever the view allows: a second tap during a running
    // deletion ends at this line, as m_deleting is set before the first wait.
    if (m_deleting || !matches())
        co_return;
    QPointer<DeleteAccountSheetController> self(this);
    m_deleting = true;
    Q_EMIT changed();
    try {
        // The sheet can disappear during this call, so no member may be touched afterwards until
        // self has been tested.
        co_await m_repository.deleteAccount();
        if (!self)
            co_return;
        // The deleting state stays: the sheet is closing.
        if (m_request)
            m_request->close(true);
    } catch (const std::exception &e) {
        // Logged before the test of self, so the failure is recorded even when the sheet is gone.
        qDebug().noquote() << QStringLiteral("deleteAccount hatası: ") + QString::fromUtf8(e.what());
        if (!self)
            co_return;
        // Reset only on failure, which lets deleteNow() run again.
        m_deleting = false;
        Q_EMIT changed();
        if (m_app)
            SnackBarHelper::error(*m_app->messenger(),
                                  DeleteAccountSheet::_hataMetni(QString::fromUtf8(e.what()), m_app->catalogue()->current()));
    }
}
