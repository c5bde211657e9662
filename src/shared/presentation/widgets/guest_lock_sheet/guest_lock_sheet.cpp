#include "shared/presentation/widgets/guest_lock_sheet/guest_lock_sheet.h"

#include "core/services/popup_host.h"
#include "core/utils/yeni_deger.h"
#include "l10n/catalogue.h"
#include "shared/providers/app_shell.h"

namespace {
// The authentication sheet belongs to the accounts feature; shared code opens it by name.
const QString kAuthSheet = QStringLiteral("AuthSheet.qml");
} // namespace

QString GuestLockSheet::component()
{
    return QStringLiteral("GuestLockSheet.qml");
}

QString GuestLockSheet::loginResult()
{
    return QStringLiteral("login");
}

QCoro::Task<void> GuestLockSheet::show(PopupHost &host, QString title, QString message)
{
    const QVariantMap properties{{QStringLiteral("title"), title}, {QStringLiteral("message"), message}};
    co_await host.showSheet(component(), properties);
}

GuestLockSheetController::GuestLockSheetController(QObject *parent)
    : GuestLockSheetController(AppShell::instance(), parent)
{
}

GuestLockSheetController::GuestLockSheetController(AppShell *app, QObject *parent)
    : QObject(parent)
    , m_catalogue(app ? app->catalogue() : nullptr)
    , m_popups(app ? app->popups() : nullptr)
{
    if (m_catalogue)
        connect(m_catalogue, &Catalogue::languageChanged, this, &GuestLockSheetController::changed);
}

QString GuestLockSheetController::loginText() const
{
    const AppLocalizations *t = m_catalogue ? m_catalogue->current() : nullptr;
    return t ? t->guestLoginCta() : QStringLiteral("Log in / Sign up");
}

QString GuestLockSheetController::cancelText() const
{
    const AppLocalizations *t = m_catalogue ? m_catalogue->current() : nullptr;
    return t ? t->cancel() : QStringLiteral("Cancel");
}

PopupRequest *GuestLockSheetController::request() const
{
    return m_request;
}

void GuestLockSheetController::setRequest(PopupRequest *request)
{
    if (yeniDeger(m_request, request))
        Q_EMIT changed();
}

void GuestLockSheetController::login()
{
    // Shown as a sheet it closes first; shown as a panel in a page it stays.
    if (m_request) {
        if (m_request->isClosed())
            return;
        m_request->close(GuestLockSheet::loginResult());
    }
    // Opened from here, so that however the lock sheet was opened the choice leads on.
    if (m_popups)
        m_popups->open(kAuthSheet);
}

void GuestLockSheetController::cancel()
{
    if (m_request)
        m_request->close();
    else
        Q_EMIT cancelled();
}
