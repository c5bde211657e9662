/*
 * Keeps the box of the welcome sheet, serves its translated points to the view and writes the box
 * to the preference store when the sheet ends. Two paths lead to that write: close() waits for it
 * and then closes the popup, while the popup's finished signal starts storeOnDismiss. They share
 * m_kapaniyor and m_kaydedildi, which tell the signal handler that the button's path has the write
 * in hand. The view has to set the request first, as both the dismissal handler and the closing of
 * the popup hang on it.
 */
#include "features/auth/presentation/widgets/welcome_dialog_sheet.h"

#include "app/app_state.h"
#include "core/services/popup_host.h"
#include "shared/presentation/kategori_tanimlari.h"
#include "platform/prefs/preference_store.h"

#include <QDebug>

WelcomeDialogSheetController::WelcomeDialogSheetController(QObject *parent)
    : WelcomeDialogSheetController(AppState::instance(),
                                   AppState::instance() ? &AppState::instance()->prefs() : nullptr, parent)
{
}

WelcomeDialogSheetController::WelcomeDialogSheetController(AppState *app, PreferenceStore *prefs, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_prefs(prefs)
{
    // A language change is passed on as changed(), which makes bindings on noktalar read the texts
    // again.
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &WelcomeDialogSheetController::changed);
}

void WelcomeDialogSheetController::setBirDahaGosterme(bool value)
{
    if (value == m_birDahaGosterme)
        return;
    m_birDahaGosterme = value;
    Q_EMIT changed();
}

QObject *WelcomeDialogSheetController::request() const
{
    return m_request.data();
}

namespace {

/** Stores the box of a sheet closed without its button; the store outlives the sheet. */
QCoro::Task<void> storeOnDismiss(PreferenceStore *prefs, bool value)
{
    // Works on its own parameters and not on the controller, which may be destroyed before the
    // write ends.
    try {
        co_await prefs->setBool(QString::fromLatin1(WelcomeDialogSheetController::kPreferenceKey), value);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("[WelcomeDialog] tercih yazılamadı: ") + QString::fromUtf8(e.what());
    }
}

} // namespace

void WelcomeDialogSheetController::setRequest(QObject *request)
{
    // Without this, the end of an earlier popup would still store the box.
    if (m_request)
        disconnect(m_request, nullptr, this, nullptr);
    // An object of another type becomes null here and is treated like no request.
    m_request = qobject_cast<PopupRequest *>(request);
    // Closed in any other way than by the button (dragged down, the dimmed page tapped, Back):
    // the box counts as the button would have stored it, so that a ticked box is not lost.
    if (m_request) {
        connect(m_request, &PopupRequest::finished, this, [this] {
            // During the write of close() the first flag blocks a second one, after it the second
            // flag does.
            if (!m_kapaniyor && !m_kaydedildi && m_prefs)
            {
                auto task = storeOnDismiss(m_prefs, m_birDahaGosterme);
                Q_UNUSED(task);
            }
        });
    }
    Q_EMIT changed();
}

QVariantList WelcomeDialogSheetController::noktalar() const
{
    const AppLocalizations *texts = m_app ? m_app->catalogue()->current() : nullptr;
    const std::pair<const char *, const char *> list[] = {{"touch_app_outlined", "welcomeDialogPoint1"},
                                                          {"tune_outlined", "welcomeDialogPoint2"},
                                                          {"view_week_outlined", "welcomeDialogPoint3"},
                                                          {"self_improvement_outlined", "welcomeDialogPoint4"}};
    QVariantList out;
    for (const auto &[icon, key] : list)
        out.append(QVariantMap{{QStringLiteral("icon"), QString::fromLatin1(icon)},
                               {QStringLiteral("text"), KatalogMetni{QString::fromLatin1(key), {}}(texts)}});
    return out;
}

void WelcomeDialogSheetController::close()
{
    // A second tap while the write is under way would start another write and another closing.
    if (m_kapaniyor)
        return;
    // A QCoro task starts at once and runs on after its handle is dropped, so nothing has to keep
    // it.
    auto task = _close();
    Q_UNUSED(task);
}

QCoro::Task<void> WelcomeDialogSheetController::_close()
{
    // The view may destroy the controller during the wait; members may be touched after it only if
    // this pointer still holds.
    QPointer<WelcomeDialogSheetController> self(this);
    m_kapaniyor = true;
    try {
        if (m_prefs)
            co_await m_prefs->setBool(QString::fromLatin1(kPreferenceKey), m_birDahaGosterme);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("[WelcomeDialog] tercih yazılamadı: ") + QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    // Set before the popup is closed, so that the finished signal this leads to finds the box
    // handled. A failed write also gets here: the sheet closes all the same.
    m_kaydedildi = true;
    m_kapaniyor = false;
    if (m_request)
        m_request->close();
}
