/*
 * Resolves the backend, the store and the session user for an exercise. Nothing is cached: a
 * pointer given at construction wins, otherwise the process-wide service is fetched on each call,
 * so a later change of service or login is seen.
 */
#include "shared/domain/oturum_iskeleti.h"

#include "core/services/app_services.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"

OturumBaglami::OturumBaglami(BackendClient *client, PreferenceStore *yerel)
    : m_client(client)
    , m_yerel(yerel)
{
}

BackendClient *OturumBaglami::client() const
{
    return m_client ? m_client : appServices().backend.data();
}

PreferenceStore *OturumBaglami::yerel() const
{
    return m_yerel ? m_yerel : appServices().preferences;
}

std::optional<QString> OturumBaglami::kullaniciId() const
{
    BackendClient *backend = client();
    if (!backend || !backend->auth())
        return std::nullopt;
    const std::optional<AuthUser> user = backend->auth()->currentUser();
    if (!user)
        return std::nullopt;
    return user->id;
}

// A missing client, auth or user gives false, so false alone does not prove a registered user;
// kullaniciId tells the two apart.
bool OturumBaglami::misafirMi() const
{
    BackendClient *backend = client();
    if (!backend || !backend->auth())
        return false;
    const std::optional<AuthUser> user = backend->auth()->currentUser();
    return user && user->isAnonymous;
}
