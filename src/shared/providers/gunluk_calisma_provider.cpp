/*
 * Keeps one user's daily study tour in memory and mirrors it to a profile preference. yukle()
 * reads the stored record and replaces a tour from another day; progress reports then change the
 * steps in m_kayit, from which the totals, the next step and the completion state are computed on
 * demand. The ownership helper ties the record to the session user: a change of user empties it
 * and loads again, and an overtaken load drops its result. Answer counts alone stay in memory
 * until a completed step, a preset choice or a reset saves the record.
 */
#include "shared/providers/gunluk_calisma_provider.h"

#include "core/services/app_services.h"
#include "core/utils/error_text.h"
#include "core/utils/yeni_deger.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "shared/data/repositories/profil_tercihleri.h"
#include "shared/domain/kullanici_sahipligi.h"

#include <QDebug>
#include <QPointer>

using namespace Qt::StringLiterals;

GunlukCalismaProvider::GunlukCalismaProvider(QObject *parent, BackendClient *client, PreferenceStore *yerel)
    : QObject(parent)
    , HesabaBagli(client)
    , m_tercihler(new ProfilTercihleri(QString::fromLatin1(ProfilTercihleri::kGunlukCalisma), this, client, yerel))
    // A tour belongs to one user: another session user means another tour.
    , m_sahiplik(new KullaniciSahipligi(client, [this] { kullaniciDegisti(); }, this))
    , m_saat([] { return QDateTime::currentDateTime(); })
{
}

GunlukCalismaProvider::~GunlukCalismaProvider() = default;

void GunlukCalismaProvider::setSaat(Saat saat)
{
    m_saat = std::move(saat);
}

QString GunlukCalismaProvider::bugun() const
{
    // Converted to local time first, so the tour's day changes at local midnight whatever time
    // zone the clock reports.
    return m_saat().toLocalTime().date().toString(Qt::ISODate);
}

void GunlukCalismaProvider::setYuklemeIstendi(bool value)
{
    if (yeniDeger(m_yuklemeIstendi, value))
        Q_EMIT changed();
}

QString GunlukCalismaProvider::aktifPresetAdi() const
{
    return m_kayit.aktifPreset ? gcPresetAdi(*m_kayit.aktifPreset) : QString();
}

QVariantList GunlukCalismaProvider::adimlarListesi() const
{
    QVariantList list;
    for (const GcAdim &step : m_kayit.adimlar)
        list.append(QVariant::fromValue(step));
    return list;
}

std::optional<QString> GunlukCalismaProvider::oturumKullanicisi() const
{
    return m_sahiplik->oturumKullanicisi();
}

void GunlukCalismaProvider::kullaniciDegisti()
{
    // The previous user's tour is cleared and announced before the load starts, so views do not go
    // on showing it while the new record is fetched.
    m_kayit = GcKayit{};
    Q_EMIT changed();
    yukle();
}

QCoro::Task<void> GunlukCalismaProvider::yukle()
{
    QPointer<GunlukCalismaProvider> self(this);
    const std::optional<QString> kullanici = oturumKullanicisi();
    // This number is checked after the wait to tell whether the load is still the current one.
    const quint64 yukleme = m_sahiplik->yuklemeBasladi();
    // Without a user nothing is read, but the loading state still ends and is announced, so views
    // do not wait forever.
    if (!kullanici) {
        m_yukleniyor = false;
        Q_EMIT changed();
        co_return;
    }
    m_yukleniyor = true;
    try {
        const std::optional<QJsonValue> stored = co_await m_tercihler->oku();
        if (!self)
            co_return;
        // The session changed hands meanwhile: that user's load is under way.
        if (!m_sahiplik->guncel(yukleme))
            co_return;
        gcKayitUygula(stored.value_or(QJsonValue()), m_kayit);
        const QString today = bugun();
        // A record without a date differs from today too, so it also gets a tour. Only the date
        // and the steps are replaced: the preset and the custom modules carry over, and progress
        // starts again at 0.
        if (m_kayit.tarih != today) {
            m_kayit.tarih = today;
            m_kayit.adimlar = turUret();
            // Not awaited: loading ends without waiting for the write, and kaydet() handles its
            // own failures.
            kaydet();
        }
    } catch (...) {
        const QString message = errorText(std::current_exception());
        if (!self)
            co_return;
        qDebug().noquote() << u"[GunlukCalisma] yükleme hatası: "_s + message;
    }
    if (!self)
        co_return;
    m_yukleniyor = false;
    Q_EMIT changed();
}

QCoro::Task<void> GunlukCalismaProvider::kaydet()
{
    const std::optional<QString> kullanici = oturumKullanicisi();
    // Nothing to write without a user, nor another user's tour under this user's profile.
    if (!kullanici || (m_sahiplik->biliniyor() && kullanici != m_sahiplik->sahip()))
        co_return;
    // The record is turned into JSON before the wait, so later changes to m_kayit do not reach
    // this write, and no member is touched after it.
    const QJsonObject deger = gcKayitYaz(m_kayit, bugun());
    try {
        co_await m_tercihler->yaz(deger);
    } catch (...) {
        qDebug().noquote() << u"[GunlukCalisma] kaydetme hatası: "_s + errorText(std::current_exception());
    }
}

QCoro::Task<void> GunlukCalismaProvider::presetSec(GcPreset preset, std::optional<QList<GcAdim>> serbestModuller)
{
    QPointer<GunlukCalismaProvider> self(this);
    m_kayit.aktifPreset = preset;
    // Only route and target are taken over, so progress in the given list does not enter the
    // modules. Choosing this preset without a list keeps the earlier modules.
    if (preset == GcPreset::serbest && serbestModuller) {
        QList<GcAdim> modules;
        for (const GcAdim &module : *serbestModuller)
            modules.append(GcAdim{module.rota, module.hedefSoru, 0, false});
        m_kayit.moduller = modules;
    }
    // A started tour keeps its steps although the preset has changed; the new choice then shapes
    // the tour at the next day change or reset.
    if (!turBaslamis()) {
        m_kayit.tarih = bugun();
        m_kayit.adimlar = turUret();
    }
    // Views bind to this holder: they follow the choice before the save completes.
    Q_EMIT changed();
    co_await kaydet();
    Q_UNUSED(self);
}

void GunlukCalismaProvider::cevapYaz(const QString &rota, int sayi)
{
    for (GcAdim &step : m_kayit.adimlar) {
        if (step.rota == rota) {
            // The count replaces the earlier one instead of adding to it. With a target of 10, a
            // report of 12 stores 10 and -1 stores 0; std::max keeps the upper bound from falling
            // below 0, which std::clamp requires.
            step.cozulen = std::clamp(sayi, 0, std::max(0, step.hedefSoru));
            break;
        }
    }
    Q_EMIT changed();
}

bool GunlukCalismaProvider::adimTamamlandi(const QString &rota)
{
    for (GcAdim &step : m_kayit.adimlar) {
        if (step.rota == rota) {
            step.tamam = true;
            // Raised to the target so that the totals count a finished step in full, even if fewer
            // answers were reported.
            step.cozulen = step.hedefSoru;
            break;
        }
    }
    // The save starts with the step already marked, and the caller gets its answer without waiting
    // for the write.
    kaydet();
    Q_EMIT changed();
    return turTamam();
}

QCoro::Task<void> GunlukCalismaProvider::turuSifirla()
{
    m_kayit.tarih = bugun();
    m_kayit.adimlar = turUret();
    Q_EMIT changed();
    co_await kaydet();
}

bool GunlukCalismaProvider::turTamam() const
{
    // std::all_of is true for an empty range, so an empty tour needs its own check to count as not
    // completed.
    return !m_kayit.adimlar.isEmpty()
        && std::all_of(m_kayit.adimlar.cbegin(), m_kayit.adimlar.cend(), [](const GcAdim &s) { return s.tamam; });
}

bool GunlukCalismaProvider::turBaslamis() const
{
    return std::any_of(m_kayit.adimlar.cbegin(), m_kayit.adimlar.cend(),
                       [](const GcAdim &s) { return s.cozulen >= 1 || s.tamam; });
}

std::optional<GcAdim> GunlukCalismaProvider::siradakiAdim() const
{
    for (const GcAdim &step : m_kayit.adimlar) {
        if (step.acik())
            return step;
    }
    // An empty tour gives the same answer as one with no open step left.
    return std::nullopt;
}

int GunlukCalismaProvider::toplamHedef() const
{
    int total = 0;
    for (const GcAdim &step : m_kayit.adimlar)
        total += step.hedefSoru;
    return total;
}

int GunlukCalismaProvider::toplamCozulen() const
{
    int total = 0;
    for (const GcAdim &step : m_kayit.adimlar)
        total += step.cozulen;
    return total;
}

QStringList GunlukCalismaProvider::serbestSecimHavuzu()
{
    return {u"/cumlede_kelime_calisma"_s, u"/anlamdan_kelimeye_calisma"_s, u"/cumle_siralama_calisma"_s,
            u"/artikel_calisma"_s,        u"/sayilarla_pratik"_s,          u"/lesen_calisma"_s};
}

QList<GcAdim> GunlukCalismaProvider::turUret() const
{
    QList<GcAdim> tour;
    // Without a preset the tour stays empty, which turTamam() does not take for a finished one.
    if (!m_kayit.aktifPreset)
        return tour;
    if (*m_kayit.aktifPreset == GcPreset::serbest) {
        for (const GcAdim &module : m_kayit.moduller)
            tour.append(GcAdim{module.rota, module.hedefSoru, 0, false});
        return tour;
    }
    // The fixed modules share one target: 10 questions over 3 routes would make toplamHedef() 30.
    const int target = gcPresetHedefi(*m_kayit.aktifPreset);
    for (const QString &route : gcSabitModuller())
        tour.append(GcAdim{route, target, 0, false});
    return tour;
}

void GunlukCalismaProvider::hesapDegisti()
{
    m_sahiplik->hesapDegisti();
}
