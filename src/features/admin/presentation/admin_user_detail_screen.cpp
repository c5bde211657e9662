/*
 * Drives the detail screen of one account: it shows the account and its role history and changes
 * the role after a confirmation. The account arrives through rotaGirdisi or setKullanici and
 * should be set before baslat, since the history is loaded by its id. A role change runs from
 * rolDegistirIste through the dialog to rolDegistir, which updates the held account, shows a
 * message and reloads the history. Views learn of each new state through changed and then read the
 * rows again.
 */
#include "features/admin/presentation/admin_user_detail_screen.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "core/services/messenger.h"
#include "core/services/popup_host.h"
#include "features/admin/presentation/admin_gorunum.h"
#include "platform/backend/backend_error.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/presentation/widgets/dialogs/confirmation_dialog.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"

using namespace Qt::StringLiterals;

AdminUserDetailController::AdminUserDetailController(QObject *parent)
    : AdminUserDetailController(AppState::instance(), nullptr, parent)
{
}

AdminUserDetailController::AdminUserDetailController(AppState *app, BackendClient *client, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_repo(client)
{
    // The rows and labels are built from the current catalogue on each read, so emitting changed
    // is enough to show them in the new language.
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &AdminUserDetailController::changed);
}

const AppLocalizations *AdminUserDetailController::texts() const
{
    return m_app ? m_app->catalogue()->current() : nullptr;
}

void AdminUserDetailController::rotaGirdisi(QObject *routeEntry)
{
    if (auto *entry = qobject_cast<RouteEntry *>(routeEntry)) {
        const QVariant argument = entry->arguments();
        // An argument of another type is ignored and the held account stays as it was.
        if (argument.metaType() == QMetaType::fromType<AdminKullanici>())
            setKullanici(argument.value<AdminKullanici>());
    }
}

void AdminUserDetailController::setKullanici(const AdminKullanici &kullanici)
{
    m_kullanici = kullanici;
    Q_EMIT changed();
}

QVariantMap AdminUserDetailController::kullaniciSatiri() const
{
    return adminKullaniciSatiri(m_kullanici, texts());
}

QVariantList AdminUserDetailController::gecmisListesi() const
{
    QVariantList list;
    for (const RolGecmisiKaydi &kayit : m_gecmis)
        list.append(adminGecmisSatiri(kayit, texts()));
    return list;
}

QString AdminUserDetailController::hedefRol() const
{
    // Any role other than "admin" leads to "admin", including one the application does not know.
    return m_kullanici.appRole == u"admin"_s ? u"user"_s : u"admin"_s;
}

QString AdminUserDetailController::rolDegistirMetni() const
{
    return hedefRol() == u"admin"_s ? KatalogMetni{u"adminUsersMakeAdmin"_s, u"Yönetici yap"_s}(texts())
                                   : KatalogMetni{u"adminUsersMakeUser"_s, u"Kullanıcı yap"_s}(texts());
}

void AdminUserDetailController::baslat()
{
    // A QCoro task starts at once and runs on after its handle is dropped, so nothing has to await
    // it. adminYukle records a failed load in m_gecmisYuklemesi.
    auto task = _gecmisYukle();
    Q_UNUSED(task);
}

void AdminUserDetailController::gecmisiYenile()
{
    auto task = _gecmisYukle();
    Q_UNUSED(task);
}

QCoro::Task<void> AdminUserDetailController::_gecmisYukle()
{
    // The id is read when the load starts. If a newer load starts meanwhile, adminYukle discards
    // the older answer.
    return adminYukle(this, m_gecmisYuklemesi, m_gecmis, m_repo.oturumVar(),
                      [this] { return m_repo.rolGecmisi(m_kullanici.id); });
}

void AdminUserDetailController::rolDegistirIste()
{
    // Ignored while a change is running, and as long as no account with an id has been set.
    if (m_rolDegisiyor || m_kullanici.id.isEmpty())
        return;
    auto task = _rolDegistirIste();
    Q_UNUSED(task);
}

QCoro::Task<void> AdminUserDetailController::_rolDegistirIste()
{
    // The screen can be closed while the dialog is open, so self is checked after the wait before
    // any member is touched.
    QPointer<AdminUserDetailController> self(this);
    QPointer<AppState> app = m_app;
    if (!app)
        co_return;
    // Fixed before the dialog opens, so the role named in the question is the one sent, even if
    // the held account changes meanwhile.
    const QString yeni = hedefRol();
    const QString baslik = KatalogMetni{u"adminUsersRoleConfirmTitle"_s, u"Rol değiştirilsin mi?"_s}(texts());
    const QString mesaj = kullaniciSatiri().value(u"baslik"_s).toString() + u"\n"_s
        + adminRolAdi(texts(), m_kullanici.appRole) + u" → "_s + adminRolAdi(texts(), yeni);
    ConfirmationDialog::Options options;
    options.icon = u"manage_accounts"_s;
    const std::optional<bool> cevap = co_await ConfirmationDialog::show(*app->popups(), mesaj, baslik, options);
    // A missing answer counts as a refusal.
    if (!self || !cevap.value_or(false))
        co_return;
    co_await rolDegistir(yeni);
}

QCoro::Task<bool> AdminUserDetailController::rolDegistir(QString yeniRol)
{
    QPointer<AdminUserDetailController> self(this);
    QPointer<AppState> app = m_app;
    m_rolDegisiyor = true;
    Q_EMIT changed();
    bool oldu = false;
    QString hataMetni;
    try {
        AdminKullanici sonuc = co_await m_repo.rolDegistir(m_kullanici.id, yeniRol);
        if (!self)
            co_return false;
        // Only the role is taken from the answer; address, name and date stay as they were loaded.
        m_kullanici.appRole = sonuc.appRole;
        oldu = true;
    } catch (const std::exception &e) {
        if (!self)
            co_return false;
        // The refusal to demote the last administrator is recognised by "last_admin" in the
        // exception's text, so this depends on that text reaching what() unchanged.
        hataMetni = QString::fromUtf8(e.what()).contains(u"last_admin"_s)
            ? KatalogMetni{u"adminUsersLastAdmin"_s, u"Son yönetici rolünü korur"_s}(texts())
            : KatalogMetni{u"adminUsersRoleChangeError"_s, u"Rol değiştirilemedi"_s}(texts());
    }
    // Cleared after success and failure alike; otherwise rolDegistirIste would ignore all later
    // requests.
    m_rolDegisiyor = false;
    Q_EMIT changed();
    if (app) {
        if (oldu)
            SnackBarHelper::success(*app->messenger(), KatalogMetni{u"adminUsersRoleChanged"_s, u"Rol değiştirildi"_s}(texts()));
        else
            SnackBarHelper::error(*app->messenger(), hataMetni);
    }
    // The change has added to the history, so it is loaded again. A failure of this load does not
    // alter the result, which is held in the local oldu and stays readable even if the controller
    // is gone by then.
    if (oldu)
        co_await _gecmisYukle();
    co_return oldu;
}
