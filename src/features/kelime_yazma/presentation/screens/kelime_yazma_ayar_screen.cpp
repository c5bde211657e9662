#include "features/kelime_yazma/presentation/screens/kelime_yazma_ayar_screen.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "features/kelime_yazma/domain/providers/kelime_yazma_provider.h"
#include "features/oyunlar/core/oyun_constants.h"
#include "l10n/catalogue.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/providers/locale_provider.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct Preset
{
    const char16_t *mod;
    KyMod deger;
    int soru, saniye, can;
};

constexpr Preset kPresetler[] = {
    {u"easy", KyMod::easy, 8, 180, 7},
    {u"medium", KyMod::medium, 10, 120, 5},
    {u"hard", KyMod::hard, 15, 90, 3},
    {u"endless", KyMod::endless, 999, 0, 3},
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

KelimeYazmaAyarController::KelimeYazmaAyarController(QObject *parent)
    : WizardAdimlari(3, parent)
{
    connect(this, &WizardAdimlari::baslat, this, &KelimeYazmaAyarController::_baslat);
}

QStringList KelimeYazmaAyarController::seviyeler() const
{
    return {u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s, u"C1"_s, u"C2"_s};
}

QStringList KelimeYazmaAyarController::kelimeTurleri() const
{
    return oyun::kelimeTurleri();
}

QString KelimeYazmaAyarController::turAdi(const QString &kod) const
{
    return oyun::turAdi(kod, ayarKatalogu());
}

void KelimeYazmaAyarController::presetSec(const QString &mod)
{
    const Preset *p = presetBul(mod);
    if (!p)
        return;
    m_mod = mod;
    m_soruSayisi = p->soru;
    m_saniye = p->saniye;
    m_can = p->can;
    Q_EMIT changed();
}

void KelimeYazmaAyarController::seviyeSec(const QString &seviye)
{
    if (!seviyeler().contains(seviye) || seviye == m_seviye)
        return;
    m_seviye = seviye;
    Q_EMIT changed();
}

void KelimeYazmaAyarController::turSec(const QString &kod)
{
    if (!oyun::kelimeTurleri().contains(kod) || kod == m_kelimeTuru)
        return;
    m_kelimeTuru = kod;
    Q_EMIT changed();
}

void KelimeYazmaAyarController::soruSayisiKaydir(double deger)
{
    // The endless mode has no question count or clock: those rows do not move.
    if (endless())
        return;
    m_soruSayisi = adimla(deger, 5, 30, 1);
    Q_EMIT changed();
}

void KelimeYazmaAyarController::saniyeKaydir(double deger)
{
    if (endless())
        return;
    m_saniye = adimla(deger, 30, 300, 15);
    Q_EMIT changed();
}

void KelimeYazmaAyarController::canKaydir(double deger)
{
    m_can = adimla(deger, 2, 10, 1);
    Q_EMIT changed();
}

bool KelimeYazmaAyarController::_canNext() const
{
    return adim() == 0 || (!m_seviye.isEmpty() && !m_kelimeTuru.isEmpty());
}

QString KelimeYazmaAyarController::_engelMetni() const
{
    if (adim() != 1)
        return {};
    return KatalogMetni{u"selectLevelAndType"_s, u"Select level and word type"_s}(ayarKatalogu());
}

KelimeYazmaProvider *KelimeYazmaAyarController::oyunKur() const
{
    auto *oyun = new KelimeYazmaProvider();
    const Preset *p = presetBul(m_mod);
    AppState *app = AppState::instance();
    oyun->seviye = m_seviye;
    oyun->kelimeTuru = m_kelimeTuru;
    if (app && app->localeProvider())
        oyun->dil = app->localeProvider()->contentLanguage();
    oyun->soruSayisi = endless() ? 999 : m_soruSayisi;
    oyun->saniye = endless() ? 0 : m_saniye;
    oyun->canAyari = m_can;
    oyun->mod = p ? p->deger : KyMod::medium;
    return oyun;
}

void KelimeYazmaAyarController::_baslat()
{
    if (!_canNext())
        return;
    KelimeYazmaProvider *oyun = oyunKur();
    m_sonOyun = oyun;
    AppState *app = AppState::instance();
    Navigator *navigator = app ? app->navigator() : nullptr;
    if (!navigator || !navigator->pushPage(u"KelimeYazmaGameScreen.qml"_s, QVariant::fromValue<QObject *>(oyun))) {
        oyun->setParent(this);
        return;
    }
    // The state holder lives as long as the game's page.
    oyun->setParent(navigator->current());
}
