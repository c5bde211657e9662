/*
 * Runs the administrators' user list: the start, a refresh, a pause in typing and the return from
 * a user's details all end in _yukle, which asks the repository for the users matching the text
 * held at that moment. Typing only stores the text and restarts a timer, so a burst of keystrokes
 * costs one request. The view picks its body through govde, which derives it from the load state
 * and the list.
 */
#include "features/admin/presentation/admin_users_screen.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "core/services/app_services.h"
#include "features/admin/presentation/admin_gorunum.h"
#include "shared/presentation/katalog_metni.h"

using namespace Qt::StringLiterals;

AdminUsersController::AdminUsersController(QObject *parent)
    : AdminUsersController(AppState::instance(), nullptr, parent)
{
}

AdminUsersController::AdminUsersController(AppState *app, BackendClient *client, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_repo(client)
{
    // Single-shot and restarted by aramaDegisti: changes at 0, 100 and 250 ms give one load at 550
    // ms.
    m_bekleme.setSingleShot(true);
    m_bekleme.setInterval(kBeklemeMs);
    connect(&m_bekleme, &QTimer::timeout, this, [this] {
        auto task = _yukle();
        Q_UNUSED(task);
    });
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &AdminUsersController::changed);
}

QString AdminUsersController::govde() const
{
    // The order decides: a running load wins over an error, and an error wins over users kept from
    // an earlier load.
    if (m_yukleme.yukleniyor)
        return u"loading"_s;
    if (!m_yukleme.hata.isEmpty())
        return u"error"_s;
    return m_kullanicilar.isEmpty() ? u"empty"_s : u"list"_s;
}

QVariantList AdminUsersController::kullanicilarListesi() const
{
    const AppLocalizations *texts = m_app ? m_app->catalogue()->current() : nullptr;
    QVariantList list;
    for (const AdminKullanici &k : m_kullanicilar)
        list.append(adminKullaniciSatiri(k, texts));
    return list;
}

QString AdminUsersController::bosMetni() const
{
    const AppLocalizations *texts = m_app ? m_app->catalogue()->current() : nullptr;
    return m_arama.isEmpty() ? KatalogMetni{u"adminUsersEmpty"_s, u"Kullanıcı yok"_s}(texts)
                             : KatalogMetni{u"adminUsersSearchEmpty"_s, u"Sonuç bulunamadı"_s}(texts);
}

void AdminUsersController::baslat()
{
    auto task = _yukle();
    Q_UNUSED(task);
}

void AdminUsersController::aramaDegisti(const QString &text)
{
    if (text != m_arama) {
        m_arama = text;
        Q_EMIT changed();
    }
    // Restarted even for an unchanged text, so a mere cursor move also puts off a pending load.
    m_bekleme.start();
}

void AdminUsersController::temizle()
{
    // A pending timer would otherwise load a second time shortly after the load below.
    m_bekleme.stop();
    m_arama.clear();
    Q_EMIT changed();
    auto task = _yukle();
    Q_UNUSED(task);
}

void AdminUsersController::yenile()
{
    auto task = _yukle();
    Q_UNUSED(task);
}

QCoro::Task<void> AdminUsersController::_yukle()
{
    // The previous users stay in memory after a failure; the error view hides them.
    return adminYukle(this, m_yukleme, m_kullanicilar, m_repo.oturumVar(),
                      [this] { return m_repo.kullanicilariGetir(m_arama); });
}

void AdminUsersController::ac(int index)
{
    if (index < 0 || index >= m_kullanicilar.size())
        return;
    auto task = _ac(m_kullanicilar.at(index));
    Q_UNUSED(task);
}

// The user is taken by value, because the list it came from may be replaced while the details are
// open.
QCoro::Task<void> AdminUsersController::_ac(AdminKullanici kullanici)
{
    QPointer<AdminUsersController> self(this);
    QPointer<AppState> app = m_app;
    if (!app)
        co_return;
    const QString rota = u"/admin_user_detail"_s;
    co_await app->navigator()->push(rota, QVariant::fromValue(kullanici));
    if (!self)
        co_return;
    co_await _yukle();
}
