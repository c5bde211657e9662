/*
 * Holds one user's daily question goal, empty when switched off, and keeps it in a profile
 * preference. yukle() reads it through kayitliHedef(); kaydet() limits and writes a new goal, and
 * adopts it only once the write reports success. Both check a load number after waiting, so a
 * result that belongs to an earlier session is not adopted. A change of user clears the goal and
 * loads again.
 */
#include "shared/providers/gunluk_hedef_provider.h"

#include "core/services/app_services.h"
#include "core/utils/error_text.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "shared/data/repositories/profil_tercihleri.h"
#include "shared/domain/kullanici_sahipligi.h"

#include <QDebug>
#include <QJsonObject>
#include <QPointer>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Marks a stored value of the wrong shape; yukle() catches and logs it and leaves the held goal as
// it was.
class GunlukHedefHatasi : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace

std::optional<int> GunlukHedefProvider::kayitliHedef(const QJsonValue &stored)
{
    if (stored.isUndefined() || stored.isNull())
        return std::nullopt;
    if (!stored.isObject())
        throw GunlukHedefHatasi("gunluk_hedef is not an object");
    const QJsonObject entry = stored.toObject();
    const QJsonValue aktif = entry.value(u"aktif"_s);
    if (!aktif.isBool() || !aktif.toBool())
        return std::nullopt;
    const QJsonValue soru = entry.value(u"soru"_s);
    // An active entry without a number still counts as switched on, with the value sinirla() gives
    // for 0.
    if (soru.isUndefined() || soru.isNull())
        return sinirla(0);
    if (!soru.isDouble())
        throw GunlukHedefHatasi("soru is not a number");
    // The fraction is cut off, so 12.7 counts as 12. The limits are applied while the value is
    // still a double, because converting one too large for an int, such as 1e12, would be
    // undefined.
    const double truncated = std::trunc(soru.toDouble());
    return int(std::clamp(truncated, double(kEnAz), double(kEnCok)));
}

GunlukHedefProvider::GunlukHedefProvider(QObject *parent, BackendClient *client, PreferenceStore *yerel)
    : QObject(parent)
    , HesabaBagli(client)
    , m_tercihler(new ProfilTercihleri(QString::fromLatin1(ProfilTercihleri::kGunlukHedef), this, client, yerel))
    , m_sahiplik(new KullaniciSahipligi(client, [this] { kullaniciDegisti(); }, this))
    , m_clientOverride(client)
{
}

GunlukHedefProvider::~GunlukHedefProvider() = default;

BackendClient *GunlukHedefProvider::client() const
{
    return m_clientOverride ? m_clientOverride : appServices().backend.data();
}

void GunlukHedefProvider::kullaniciDegisti()
{
    m_hedef.reset();
    m_yukleniyor = true;
    Q_EMIT changed();
    yukle();
}

QCoro::Task<void> GunlukHedefProvider::yukle()
{
    QPointer<GunlukHedefProvider> self(this);
    BackendClient *backend = client();
    const quint64 yukleme = m_sahiplik->yuklemeBasladi();
    // Without a backend or a user the read is skipped and the held goal stays; the loading state
    // still ends below.
    if (backend && backend->auth()->currentUser()) {
        m_yukleniyor = true;
        try {
            const std::optional<QJsonValue> stored = co_await m_tercihler->oku();
            if (!self)
                co_return;
            // The session changed hands meanwhile: the new user's load is under way.
            if (!m_sahiplik->guncel(yukleme))
                co_return;
            m_hedef = stored ? kayitliHedef(*stored) : std::nullopt;
        } catch (...) {
            const QString message = errorText(std::current_exception());
            // The failure path needs the same check: an overtaken load must not end the loading
            // state that the newer load has set.
            if (!self || !m_sahiplik->guncel(yukleme))
                co_return;
            qDebug().noquote() << u"[GunlukHedef] yükleme hatası: "_s + message;
        }
    }
    if (!self)
        co_return;
    m_yukleniyor = false;
    Q_EMIT changed();
}

QCoro::Task<void> GunlukHedefProvider::kaydet(std::optional<int> yeni)
{
    QPointer<GunlukHedefProvider> self(this);
    BackendClient *backend = client();
    const std::optional<AuthUser> user = backend ? backend->auth()->currentUser() : std::nullopt;
    if (!user)
        co_return;
    // Taken before the write, so the check afterwards refers to the session the goal was saved
    // for.
    const quint64 yukleme = m_sahiplik->sonYukleme();
    // No value means switching the goal off; the stored object then carries no "soru" at all.
    const std::optional<int> hedef = yeni ? std::optional<int>(sinirla(*yeni)) : std::nullopt;
    const QJsonObject deger = hedef ? QJsonObject{{u"aktif"_s, true}, {u"soru"_s, *hedef}}
                                    : QJsonObject{{u"aktif"_s, false}};
    try {
        const bool stored = co_await m_tercihler->yaz(deger);
        if (!self)
            co_return;
        // Saved for an account that is no longer signed in: it is not this session's goal.
        if (stored && m_sahiplik->guncel(yukleme))
            m_hedef = hedef;
    } catch (...) {
        const QString message = errorText(std::current_exception());
        qDebug().noquote() << u"[GunlukHedef] kaydetme hatası: "_s + message;
    }
    if (!self)
        co_return;
    // Sent after a failed write as well, where m_hedef still has its earlier value, so views can
    // return to it.
    Q_EMIT changed();
}

void GunlukHedefProvider::yukleBaslat()
{
    // Repeated calls start no further load while the known owner is still the session user.
    if (m_sahiplik->biliniyor() && m_sahiplik->sahip() == m_sahiplik->oturumKullanicisi())
        return;
    yukle();
}

void GunlukHedefProvider::hesapDegisti()
{
    m_sahiplik->hesapDegisti();
}
