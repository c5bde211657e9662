#include "shared/domain/kullanici_sahipligi.h"

#include "core/services/app_services.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"

KullaniciSahipligi::KullaniciSahipligi(BackendClient *client, std::function<void()> yenile, QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_varsayilanClient(client == nullptr)
    , m_yenile(std::move(yenile))
{
    BackendClient *backend = client ? client : appServices().backend.data();
    if (backend && backend->auth())
        backend->auth()->onAuthStateChange(this, [this](const AuthEvent &) { oturumDegisti(); });
}

KullaniciSahipligi::~KullaniciSahipligi() = default;

std::optional<QString> KullaniciSahipligi::oturumKullanicisi() const
{
    BackendClient *backend = m_varsayilanClient ? appServices().backend.data() : m_client.data();
    if (!backend || !backend->auth())
        return std::nullopt;
    const std::optional<AuthUser> user = backend->auth()->currentUser();
    if (!user)
        return std::nullopt;
    return user->id;
}

quint64 KullaniciSahipligi::yuklemeBasladi()
{
    m_sahip = oturumKullanicisi();
    m_biliniyor = true;
    return ++m_yukleme;
}

void KullaniciSahipligi::oturumDegisti()
{
    if (!m_biliniyor || oturumKullanicisi() == m_sahip)
        return;
    if (m_yenile)
        m_yenile();
}
