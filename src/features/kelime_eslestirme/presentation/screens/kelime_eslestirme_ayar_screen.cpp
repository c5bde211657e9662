/*
 * Turns the choices of the set-up wizard into a configured word-matching game. A preset overwrites
 * the pair and stage counts together with the shared time and lives, and the sliders then change
 * single numbers. The wizard's start signal builds a state holder from the values standing at that
 * moment and opens the game screen on it.
 */
#include "features/kelime_eslestirme/presentation/screens/kelime_eslestirme_ayar_screen.h"

#include "features/kelime_eslestirme/domain/providers/kelime_eslestirme_provider.h"

using namespace Qt::StringLiterals;

namespace {

struct EslestirmePreseti
{
    const char16_t *mod;
    KeMod deger;
    int cift, tur, saniye, can;
};

constexpr EslestirmePreseti kEslestirmePresetleri[] = {
    {u"easy", KeMod::easy, 3, 3, 180, 7},
    {u"medium", KeMod::medium, 4, 5, 120, 5},
    {u"hard", KeMod::hard, 6, 8, 90, 3},
    {u"endless", KeMod::endless, 4, 99, 0, 3},
};

} // namespace

KelimeEslestirmeAyarController::KelimeEslestirmeAyarController(QObject *parent)
    : KelimeOyunAyari(parent)
{
    connect(this, &WizardAdimlari::baslat, this, &KelimeEslestirmeAyarController::_baslat);
}

void KelimeEslestirmeAyarController::presetSec(const QString &mod)
{
    // An unknown name leaves the current choices as they were and notifies nobody.
    const EslestirmePreseti *p = presetBul(kEslestirmePresetleri, mod);
    if (!p)
        return;
    presetAyarla(mod, p->saniye, p->can);
    m_ciftSayisi = p->cift;
    m_turSayisi = p->tur;
    Q_EMIT changed();
}

void KelimeEslestirmeAyarController::ciftSayisiKaydir(double deger)
{
    m_ciftSayisi = adimla(deger, 2, 10, 1);
    Q_EMIT changed();
}

void KelimeEslestirmeAyarController::turSayisiKaydir(double deger)
{
    // Endless games have no stage count: its row does not move.
    if (endless())
        return;
    m_turSayisi = adimla(deger, 2, 10, 1);
    Q_EMIT changed();
}

KelimeEslestirmeProvider *KelimeEslestirmeAyarController::oyunKur() const
{
    // Made without a parent, so nothing deletes it until the caller takes it over.
    auto *oyun = new KelimeEslestirmeProvider();
    const EslestirmePreseti *p = presetBul(kEslestirmePresetleri, mod());
    ortakAyarlariYaz(oyun, p ? p->deger : KeMod::medium);
    oyun->ciftSayisi = m_ciftSayisi;
    // Endless always gets 99, the same number as its preset row, whatever count is held here.
    oyun->turSayisiAyari = endless() ? 99 : m_turSayisi;
    return oyun;
}

void KelimeEslestirmeAyarController::_baslat()
{
    if (!_canNext())
        return;
    KelimeEslestirmeProvider *oyun = oyunKur();
    m_sonOyun = oyun;
    oyunuAc(oyun, u"KelimeEslestirmeGameScreen.qml"_s);
}
