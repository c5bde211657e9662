#include "features/kelime_eslestirme/presentation/screens/kelime_eslestirme_ayar_screen.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "core/services/app_services.h"
#include "features/kelime_eslestirme/domain/providers/kelime_eslestirme_provider.h"
#include "features/oyunlar/core/oyun_constants.h"
#include "l10n/catalogue.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "shared/presentation/katalog_metni.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct Preset
{
    const char16_t *mod;
    KeMod deger;
    int cift, tur, saniye, can;
};

constexpr Preset kPresetler[] = {
    {u"easy", KeMod::easy, 3, 3, 180, 7},
    {u"medium", KeMod::medium, 4, 5, 120, 5},
    {u"hard", KeMod::hard, 6, 8, 90, 3},
    {u"endless", KeMod::endless, 4, 99, 0, 3},
};

const Preset *presetBul(const QString &mod)
{
    for (const Preset &p : kPresetler)
        if (mod == QStringView(p.mod))
            return &p;
    return nullptr;
}

int adimla(double deger, int min, int max, int adim)
{
    const int v = int(std::floor(deger / adim)) * adim;
    return std::clamp(v, min, max);
}

const AppLocalizations *ayarKatalogu()
{
    AppState *app = AppState::instance();
    return app && app->catalogue() ? app->catalogue()->current() : nullptr;
}

} // namespace

KelimeEslestirmeAyarController::KelimeEslestirmeAyarController(QObject *parent)
    : WizardAdimlari(3, parent)
{
    connect(this, &WizardAdimlari::baslat, this, &KelimeEslestirmeAyarController::_baslat);
}

QStringList KelimeEslestirmeAyarController::seviyeler() const
{
    return {u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s, u"C1"_s, u"C2"_s};
}

QStringList KelimeEslestirmeAyarController::kelimeTurleri() const
{
    return oyun::kelimeTurleri();
}

QString KelimeEslestirmeAyarController::turAdi(const QString &kod) const
{
    return oyun::turAdi(kod, ayarKatalogu());
}

void KelimeEslestirmeAyarController::presetSec(const QString &mod)
{
    const Preset *p = presetBul(mod);
    if (!p)
        return;
    m_mod = mod;
    m_ciftSayisi = p->cift;
    m_turSayisi = p->tur;
    m_saniye = p->saniye;
    m_can = p->can;
    Q_EMIT changed();
}

void KelimeEslestirmeAyarController::seviyeSec(const QString &seviye)
{
    if (!seviyeler().contains(seviye) || seviye == m_seviye)
        return;
    m_seviye = seviye;
    Q_EMIT changed();
}

void KelimeEslestirmeAyarController::turSec(const QString &kod)
{
    if (!oyun::kelimeTurleri().contains(kod) || kod == m_kelimeTuru)
        return;
    m_kelimeTuru = kod;
    Q_EMIT changed();
}

void KelimeEslestirmeAyarController::ciftSayisiKaydir(double deger)
{
    m_ciftSayisi = adimla(deger, 2, 10, 1);
    Q_EMIT changed();
}

void KelimeEslestirmeAyarController::turSayisiKaydir(double deger)
{
    // Endless games have no stage count or time: their rows do not move.
    if (endless())
        return;
    m_turSayisi = adimla(deger, 2, 10, 1);
    Q_EMIT changed();
}

void KelimeEslestirmeAyarController::saniyeKaydir(double deger)
{
    if (endless())
        return;
    m_saniye = adimla(deger, 30, 300, 15);
    Q_EMIT changed();
}

void KelimeEslestirmeAyarController::canKaydir(double deger)
{
    m_can = adimla(deger, 2, 10, 1);
    Q_EMIT changed();
}

bool KelimeEslestirmeAyarController::_canNext() const
{
    return adim() == 0 || (!m_seviye.isEmpty() && !m_kelimeTuru.isEmpty());
}

QString KelimeEslestirmeAyarController::_engelMetni() const
{
    if (adim() != 1)
        return {};
    return KatalogMetni{u"selectLevelAndType"_s, u"Select level and word type"_s}(ayarKatalogu());
}

QString KelimeEslestirmeAyarController::icerikDili()
{
    BackendClient *client = appServices().backend;
    if (client && client->auth()) {
        if (const std::optional<AuthUser> user = client->auth()->currentUser()) {
            const QString dil = user->userMetadata.value(u"language").toString();
            if (!dil.isEmpty())
                return dil;
        }
    }
    return u"tr"_s;
}

KelimeEslestirmeProvider *KelimeEslestirmeAyarController::oyunKur() const
{
    auto *oyun = new KelimeEslestirmeProvider();
    const Preset *p = presetBul(m_mod);
    oyun->seviye = m_seviye;
    oyun->kelimeTuru = m_kelimeTuru;
    oyun->dil = icerikDili();
    oyun->ciftSayisi = m_ciftSayisi;
    oyun->turSayisiAyari = endless() ? 99 : m_turSayisi;
    oyun->saniye = endless() ? 0 : m_saniye;
    oyun->canAyari = m_can;
    oyun->mod = p ? p->deger : KeMod::medium;
    return oyun;
}

void KelimeEslestirmeAyarController::_baslat()
{
    if (!_canNext())
        return;
    KelimeEslestirmeProvider *oyun = oyunKur();
    m_sonOyun = oyun;
    AppState *app = AppState::instance();
    Navigator *navigator = app ? app->navigator() : nullptr;
    if (!navigator || !navigator->pushPage(u"KelimeEslestirmeGameScreen.qml"_s, QVariant::fromValue<QObject *>(oyun))) {
        oyun->setParent(this);
        return;
    }
    // The game's state holder lives as long as the game's route.
    oyun->setParent(navigator->current());
}
