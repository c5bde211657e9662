/*
 * Records which account the holder's latest load belonged to and runs the reload function once the
 * session's account differs. yuklemeBasladi writes that record and hands out the load number;
 * hesapDegisti only compares against it.
 */
#include "shared/domain/kullanici_sahipligi.h"

#include "core/services/app_services.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/hesap_degisimi.h"

KullaniciSahipligi::KullaniciSahipligi(BackendClient *client, std::function<void()> yenile, QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_varsayilanClient(client == nullptr)
    , m_yenile(std::move(yenile))
{
}

KullaniciSahipligi::~KullaniciSahipligi() = default;

std::optional<QString> KullaniciSahipligi::oturumKullanicisi() const
{
    // The default client is looked up on each call, so a replaced one is noticed. The flag keeps a
    // given client that was later deleted, and now reads as null, from being mistaken for the
    // default.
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
    BackendClient *backend = m_varsayilanClient ? appServices().backend.data() : m_client.data();
    const HesapKimligi kimlik = HesapDegisimi::kimlikOf(backend ? backend->auth() : nullptr);
    m_sahip = kimlik.kullanici;
    m_sahipMisafir = kimlik.misafir;
    m_biliniyor = true;
    return ++m_yukleme;
}

void KullaniciSahipligi::hesapDegisti()
{
    if (!m_biliniyor)
        return;
    BackendClient *backend = m_varsayilanClient ? appServices().backend.data() : m_client.data();
    // The record is not updated here: until the reload calls yuklemeBasladi, a further call for
    // the same change reloads again.
    if (HesapDegisimi::kimlikOf(backend ? backend->auth() : nullptr) == HesapKimligi{m_sahip, m_sahipMisafir})
        return;
    if (m_yenile)
        m_yenile();
}
