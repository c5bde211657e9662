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
    if (m_yukleniyor)
        return u"loading"_s;
    if (!m_hata.isEmpty())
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
    m_bekleme.start();
}

void AdminUsersController::temizle()
{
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
    QPointer<AdminUsersController> self(this);
    const quint64 no = ++m_yuklemeNo;
    m_yukleniyor = true;
    m_hata.clear();
    Q_EMIT changed();
    // Without a session nobody is an administrator: the screen shows its empty page, and the
    // backend is not asked.
    if (!m_repo.oturumVar()) {
        m_hata = u"load"_s;
        m_yukleniyor = false;
        Q_EMIT changed();
        co_return;
    }
    try {
        QList<AdminKullanici> sonuc = co_await m_repo.kullanicilariGetir(m_arama);
        if (!self || no != m_yuklemeNo)
            co_return;
        m_kullanicilar = std::move(sonuc);
    } catch (const std::exception &) {
        if (!self || no != m_yuklemeNo)
            co_return;
        // The previous users stay in memory; the error view hides them.
        m_hata = u"load"_s;
    }
    m_yukleniyor = false;
    Q_EMIT changed();
}

void AdminUsersController::ac(int index)
{
    if (index < 0 || index >= m_kullanicilar.size())
        return;
    auto task = _ac(m_kullanicilar.at(index));
    Q_UNUSED(task);
}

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
