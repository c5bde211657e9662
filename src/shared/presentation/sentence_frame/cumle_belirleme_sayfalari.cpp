/*
 * Turns the pages' mode, look, level and switch settings into calls on the exercise's shared state
 * holder and keeps no copy of them. Each reader asks _temel() anew, so a page shows what the
 * holder has at that moment. Writes go through cumleAyarla with the holder's own update method,
 * while the mode is set on the holder directly. The wizard class works the same way and adds
 * catalogue texts, with a catalogue set on it taking precedence over the application's.
 */
#include "shared/presentation/sentence_frame/cumle_belirleme_sayfalari.h"

#include "core/services/messenger.h"
#include "l10n/catalogue.h"
#include "shared/domain/cumle_belirleme_temeli.h"
#include "shared/domain/satzglied_preset.h"
#include "shared/providers/app_shell.h"
#include "shared/presentation/question_views/layout_theme_helper.h"

using namespace Qt::StringLiterals;

QObject *CumleBelirlemeSayfalari::_holder() const
{
    // The conversion to QObject needs the full holder type, which the header only
    // forward-declares.
    return _temel();
}

CalismaModu CumleBelirlemeSayfalari::_mod() const
{
    // A mode name that calismaModuOf does not know counts as serbest. Like the other overrides for
    // the frame, this one needs a holder; only the property getters have a fallback.
    return calismaModuOf(_temel()->calismaModu()).value_or(CalismaModu::serbest);
}

void CumleBelirlemeSayfalari::_modSec(CalismaModu mod)
{
    _temel()->updateSeciliMod(calismaModuAdi(mod));
}

std::optional<int> CumleBelirlemeSayfalari::_aktifAsama() const
{
    return _temel()->aktifAsama();
}

double CumleBelirlemeSayfalari::_mastery() const
{
    return _temel()->ustalasildiYuzde();
}

int CumleBelirlemeSayfalari::_gecis() const
{
    return _temel()->gecisYuzdesi();
}

QString CumleBelirlemeSayfalari::gorunum() const
{
    const CumleBelirlemeTemeli *temel = _temel();
    // The holder keeps the look as an int, so it is cast to the enum before its name is looked up.
    return temel ? soruGorunumTuruAdi(SoruGorunumTuru(temel->gorunumTuru())) : u"klasik"_s;
}

QString CumleBelirlemeSayfalari::seviye() const
{
    const CumleBelirlemeTemeli *temel = _temel();
    return temel ? temel->seviye() : QString();
}

bool CumleBelirlemeSayfalari::sesEfekti() const
{
    const CumleBelirlemeTemeli *temel = _temel();
    return temel && temel->sesEfekti();
}

bool CumleBelirlemeSayfalari::otomatikIlerleme() const
{
    const CumleBelirlemeTemeli *temel = _temel();
    return temel && temel->otomatikIlerleme();
}

bool CumleBelirlemeSayfalari::otomatikSeslendirme() const
{
    const CumleBelirlemeTemeli *temel = _temel();
    return temel && temel->otomatikSeslendirme();
}

int CumleBelirlemeSayfalari::beklemeSuresi() const
{
    const CumleBelirlemeTemeli *temel = _temel();
    return temel ? temel->beklemeSuresiSaniye() : 1;
}

void CumleBelirlemeSayfalari::setGorunum(const QString &ad)
{
    // An unknown look name changes nothing: the holder keeps the look it has.
    if (const std::optional<SoruGorunumTuru> look = soruGorunumTuruOf(ad))
        cumleAyarla(_temel(), &CumleBelirlemeTemeli::updateGorunumTuru, int(*look));
}

void CumleBelirlemeSayfalari::setSesEfekti(bool value)
{
    cumleAyarla(_temel(), &CumleBelirlemeTemeli::updateSesEfekti, value);
}

void CumleBelirlemeSayfalari::setOtomatikIlerleme(bool value)
{
    cumleAyarla(_temel(), &CumleBelirlemeTemeli::updateOtomatikIlerleme, value);
}

void CumleBelirlemeSayfalari::setOtomatikSeslendirme(bool value)
{
    cumleAyarla(_temel(), &CumleBelirlemeTemeli::updateOtomatikSeslendirme, value);
}

void CumleBelirlemeSayfalari::setBeklemeSuresi(int saniye)
{
    cumleAyarla(_temel(), &CumleBelirlemeTemeli::updateBeklemeSuresi, saniye);
}

// Set-up wizard ----------------------------------------------------------------------------------

QObject *CumleBelirlemeWizardDurumu::_holder() const
{
    return _temel();
}

const AppLocalizations *CumleBelirlemeWizardDurumu::katalog() const
{
    if (m_katalog)
        return m_katalog;
    // Looked up on each call rather than stored, so texts follow the current catalogue. The result
    // is null when there is no application.
    AppShell *app = AppShell::instance();
    return app ? app->catalogue()->current() : nullptr;
}

QString CumleBelirlemeWizardDurumu::metin(const QString &key, const QString &fallback) const
{
    return cumleMetin(katalog(), key, fallback);
}

QVariantList CumleBelirlemeWizardDurumu::seviyeTempuslari() const
{
    // The list stays empty without a holder.
    QVariantList liste;
    if (const CumleBelirlemeTemeli *temel = _temel())
        for (int kod : seviyeTempuslariGetir(temel->seviye()))
            liste << kod;
    return liste;
}

QString CumleBelirlemeWizardDurumu::presetAdi(const QString &preset) const
{
    return cumlePresetAdi(katalog(), _presetSirasi(preset));
}

QString CumleBelirlemeWizardDurumu::presetSeviyesi(const QString &preset) const
{
    return cumlePresetSeviyesi(_presetSirasi(preset));
}

void CumleBelirlemeWizardDurumu::seviyeSec(const QString &seviye)
{
    cumleAyarla(_temel(), &CumleBelirlemeTemeli::updateSeviye, seviye);
}

QList<int> CumleBelirlemeWizardDurumu::tempusSecimi(QList<int> secim, int kod)
{
    // The list is taken by value, so the caller's own selection is untouched. New codes go to the
    // end, unsorted: 1, 3 with 2 gives 1, 3, 2, and 1, 3 with 3 gives 1.
    if (secim.contains(kod))
        secim.removeAll(kod);
    else
        secim.append(kod);
    return secim;
}
