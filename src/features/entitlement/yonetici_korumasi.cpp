/*
 * Decides what an administrator-only screen shows and whether it is left after its first frame.
 * The view state is computed from the role provider on each read, and the provider's change signal
 * is forwarded so that bindings read it again.
 */
#include "features/entitlement/yonetici_korumasi.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "core/utils/yeni_deger.h"
#include "features/entitlement/entitlement_provider.h"

YoneticiKorumasi::YoneticiKorumasi(QObject *parent)
    : YoneticiKorumasi(AppState::instance() ? AppState::instance()->entitlementProvider() : nullptr,
                       AppState::instance() ? AppState::instance()->navigator() : nullptr, parent)
{
}

YoneticiKorumasi::YoneticiKorumasi(EntitlementProvider *rol, Navigator *navigator, QObject *parent)
    : QObject(parent)
    , m_rol(rol)
    , m_navigator(navigator)
{
    if (m_rol)
        connect(m_rol, &EntitlementProvider::changed, this, &YoneticiKorumasi::changed);
}

QString YoneticiKorumasi::durum() const
{
    // Loading comes first, so even a known administrator gets this state while the role is read
    // again.
    if (m_rol && m_rol->isLoading())
        return QStringLiteral("rol");
    if (m_galeri || (m_rol && m_rol->isAdmin()))
        return QStringLiteral("icerik");
    return QStringLiteral("bos");
}

void YoneticiKorumasi::setGaleriKurali(bool galeri)
{
    if (yeniDeger(m_galeri, galeri))
        Q_EMIT changed();
}

void YoneticiKorumasi::ilkKare()
{
    if (m_ilkKareGecti)
        return;
    m_ilkKareGecti = true;
    const bool yonetici = m_rol && m_rol->isAdmin();
    const bool yukleniyor = m_rol && m_rol->isLoading();
    // While an ordinary user's role is still loading, the gallery rule gives true and leaves,
    // whereas the default rule gives false and stays.
    const bool cik = m_galeri ? !yonetici : (!yukleniyor && !yonetici);
    if (cik && m_navigator && m_navigator->canPop())
        m_navigator->pop();
}
