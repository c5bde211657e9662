/*
 * Keeps the choices of a word game's set-up and hands them to the game. Selections are checked
 * against the known lists and slider values are snapped to steps before changed is emitted. The
 * shared choices are written into the game's state holder, and the page opened with that holder
 * becomes its owner.
 */
#include "shared/presentation/kelime_oyunu/kelime_oyun_ayari.h"

#include "l10n/catalogue.h"
#include "shared/domain/kelime_oyunu_temeli.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/presentation/kelime_oyunu/oyun_constants.h"
#include "shared/providers/app_shell.h"
#include "shared/providers/locale_provider.h"

#include <QVariant>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const AppLocalizations *oyunAyarKatalogu()
{
    AppShell *app = AppShell::instance();
    return app && app->catalogue() ? app->catalogue()->current() : nullptr;
}

} // namespace

KelimeOyunAyari::KelimeOyunAyari(QObject *parent)
    : WizardAdimlari(3, parent)
{
}

QStringList KelimeOyunAyari::seviyeler() const
{
    return {u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s, u"C1"_s, u"C2"_s};
}

QStringList KelimeOyunAyari::kelimeTurleri() const
{
    return oyun::kelimeTurleri();
}

QString KelimeOyunAyari::turAdi(const QString &kod) const
{
    return oyun::turAdi(kod, oyunAyarKatalogu());
}

void KelimeOyunAyari::seviyeSec(const QString &seviye)
{
    // Unknown values and the current one are dropped silently, so the views are told only of a
    // real change.
    if (!seviyeler().contains(seviye) || seviye == m_seviye)
        return;
    m_seviye = seviye;
    Q_EMIT changed();
}

void KelimeOyunAyari::turSec(const QString &kod)
{
    if (!oyun::kelimeTurleri().contains(kod) || kod == m_kelimeTuru)
        return;
    m_kelimeTuru = kod;
    Q_EMIT changed();
}

void KelimeOyunAyari::saniyeKaydir(double deger)
{
    // The endless mode has no clock: its row does not move.
    if (endless())
        return;
    // A slider at 100 covers 6 whole steps and gives 90; one at 10 gives 0, which is raised to 30.
    m_saniye = adimla(deger, 30, 300, 15);
    Q_EMIT changed();
}

void KelimeOyunAyari::canKaydir(double deger)
{
    m_can = adimla(deger, 2, 10, 1);
    Q_EMIT changed();
}

QString KelimeOyunAyari::icerikDili()
{
    AppShell *app = AppShell::instance();
    if (app && app->localeProvider())
        return app->localeProvider()->contentLanguage();
    return LocaleProvider::currentContentLanguage();
}

bool KelimeOyunAyari::_canNext() const
{
    // Step 0 can always be left; every later step needs both choices.
    return adim() == 0 || (!m_seviye.isEmpty() && !m_kelimeTuru.isEmpty());
}

QString KelimeOyunAyari::_engelMetni() const
{
    if (adim() != 1)
        return {};
    return KatalogMetni{u"selectLevelAndType"_s, u"Select level and word type"_s}(oyunAyarKatalogu());
}

int KelimeOyunAyari::adimla(double deger, int min, int max, int adim)
{
    const int v = int(std::floor(deger / adim)) * adim;
    // Clamping comes after the rounding, so the result stays a whole step as long as both bounds
    // are multiples of the step, as 30 and 300 are of 15.
    return std::clamp(v, min, max);
}

void KelimeOyunAyari::presetAyarla(const QString &mod, int saniye, int can)
{
    m_mod = mod;
    m_saniye = saniye;
    m_can = can;
}

void KelimeOyunAyari::oyunuAc(QObject *oyun, const QString &ekranQml)
{
    AppShell *app = AppShell::instance();
    QObject *sayfa = app ? app->sayfaAc(ekranQml, QVariant::fromValue(oyun)) : nullptr;
    // Without a page the holder would have no owner, so the wizard takes it; otherwise it is
    // deleted together with the page.
    if (!sayfa) {
        oyun->setParent(this);
        return;
    }
    oyun->setParent(sayfa);
}

void KelimeOyunAyari::ortakAyarlariYaz(KelimeOyunuTemeli *oyun, OyunModu oyunModu) const
{
    oyun->seviye = seviye();
    oyun->kelimeTuru = kelimeTuru();
    oyun->dil = icerikDili();
    // The endless mode hands over 0 while the slider keeps its own value.
    oyun->saniye = endless() ? 0 : saniye();
    oyun->canAyari = can();
    oyun->mod = oyunModu;
}
