/*
 * Follows the signed-in account of an AuthClient and tells the registered holders when it changes.
 * Holders register on construction and leave on destruction; those made before the process's
 * client exists wait in a shared list until its notifier adopts them. On a change the holders are
 * told first, then the signals go out.
 */
#include "shared/domain/hesap_degisimi.h"

#include "core/services/app_services.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"

#include <utility>

namespace {
/** Holders of the process's client made while it did not exist yet. */
QList<HesabaBagli *> &bekleyenler()
{
    static QList<HesabaBagli *> liste;
    return liste;
}
} // namespace

HesapDegisimi::HesapDegisimi(AuthClient *auth)
    : QObject(auth)
    , m_auth(auth)
    , m_kimlik(kimlikOf(auth))
{
    BackendClient *surec = appServices().backend.data();
    if (surec && surec->auth() == auth) {
        // The list is emptied as it is adopted. Each holder also gets its notifier pointer, which
        // its destructor needs to unregister.
        for (HesabaBagli *tutucu : std::exchange(bekleyenler(), {})) {
            tutucu->m_bildirici = this;
            kaydet(tutucu);
        }
    }
    // The listener first receives the latest event: it finds the account it started with.
    auth->onAuthStateChange(this, [this](const AuthEvent &olay) { oturumOlayi(olay.endedByBackend); });
}

HesapDegisimi *HesapDegisimi::of(AuthClient *auth)
{
    if (!auth)
        return nullptr;
    // Finding the existing child lets all callers share one notifier, which the AuthClient owns
    // and destroys with itself.
    if (auto *mevcut = auth->findChild<HesapDegisimi *>(QString(), Qt::FindDirectChildrenOnly))
        return mevcut;
    return new HesapDegisimi(auth);
}

HesapDegisimi *HesapDegisimi::of(BackendClient *client)
{
    BackendClient *backend = client ? client : appServices().backend.data();
    return backend ? of(backend->auth()) : nullptr;
}

HesapKimligi HesapDegisimi::kimlikOf(const AuthClient *auth)
{
    const std::optional<AuthUser> user = auth ? auth->currentUser() : std::nullopt;
    if (!user)
        return {};
    return {user->id, user->isAnonymous};
}

void HesapDegisimi::oturumOlayi(bool sonlandi)
{
    const HesapKimligi yeni = kimlikOf(m_auth);
    if (yeni == m_kimlik)
        return;
    m_onceki = std::exchange(m_kimlik, yeni);
    // An end by the backend counts only when no user remains afterwards.
    m_oturumSonlandi = sonlandi && !yeni.kullanici;
    // A holder's reset may make or end other holders: each one still registered is told once.
    const QList<HesabaBagli *> tutucular = m_kayitlilar;
    // A holder or a slot may destroy this notifier, so it is checked again before members are
    // touched.
    const QPointer<HesapDegisimi> self(this);
    for (HesabaBagli *tutucu : tutucular) {
        if (!self)
            return;
        // The loop walks a copy, so a holder destroyed by an earlier one is still in it; this
        // check keeps its pointer from being used.
        if (m_kayitlilar.contains(tutucu))
            tutucu->hesapDegisimiBildir();
    }
    if (!self)
        return;
    Q_EMIT degisti();
    if (self && m_oturumSonlandi)
        Q_EMIT oturumSonaErdi();
}

void HesapDegisimi::kaydet(HesabaBagli *tutucu)
{
    if (!m_kayitlilar.contains(tutucu))
        m_kayitlilar.append(tutucu);
}

void HesapDegisimi::birak(HesabaBagli *tutucu)
{
    m_kayitlilar.removeAll(tutucu);
}

HesabaBagli::HesabaBagli(BackendClient *client)
    : m_bildirici(HesapDegisimi::of(client))
{
    if (m_bildirici)
        m_bildirici->kaydet(this);
    else if (!client)
        bekleyenler().append(this);
}

HesabaBagli::~HesabaBagli()
{
    if (m_bildirici)
        m_bildirici->birak(this);
    bekleyenler().removeAll(this);
}
