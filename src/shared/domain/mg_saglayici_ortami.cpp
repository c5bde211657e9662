#include "shared/domain/mg_saglayici_ortami.h"

#include "platform/backend/backend_client.h"
#include "shared/domain/oturum_iskeleti.h"
#include "shared/providers/locale_provider.h"

MgSaglayiciOrtami::MgSaglayiciOrtami(BackendClient *client)
    : m_client(client)
    , m_random(QRandomGenerator::securelySeeded())
{
}

BackendClient *MgSaglayiciOrtami::client() const
{
    return m_client;
}

std::optional<QString> MgSaglayiciOrtami::userId() const
{
    if (m_kullanici)
        return m_kullanici();
    return OturumBaglami(m_client, nullptr).kullaniciId();
}

QString MgSaglayiciOrtami::dil() const
{
    return m_dil ? m_dil() : LocaleProvider::currentContentLanguage();
}
