/*
 * Turns the choices of the set-up screen into a word-writing run. presetSec takes time, lives and
 * question count from a preset, and soruSayisiKaydir then changes the count alone. The baslat
 * signal leads to _baslat, which builds the run with oyunKur and opens the game screen.
 */
#include "features/kelime_yazma/presentation/screens/kelime_yazma_ayar_screen.h"

#include "features/kelime_yazma/domain/providers/kelime_yazma_provider.h"

using namespace Qt::StringLiterals;

namespace {

struct YazmaPreseti
{
    const char16_t *mod;
    KyMod deger;
    int soru, saniye, can;
};

// The mod text is the key by which presetBul finds a row, both when a preset is chosen and when
// the run is built.
constexpr YazmaPreseti kYazmaPresetleri[] = {
    {u"easy", KyMod::easy, 8, 180, 7},
    {u"medium", KyMod::medium, 10, 120, 5},
    {u"hard", KyMod::hard, 15, 90, 3},
    {u"endless", KyMod::endless, 999, 0, 3},
};

} // namespace

KelimeYazmaAyarController::KelimeYazmaAyarController(QObject *parent)
    : KelimeOyunAyari(parent)
{
    connect(this, &WizardAdimlari::baslat, this, &KelimeYazmaAyarController::_baslat);
}

void KelimeYazmaAyarController::presetSec(const QString &mod)
{
    const YazmaPreseti *p = presetBul(kYazmaPresetleri, mod);
    if (!p)
        return;
    presetAyarla(mod, p->saniye, p->can);
    m_soruSayisi = p->soru;
    Q_EMIT changed();
}

void KelimeYazmaAyarController::soruSayisiKaydir(double deger)
{
    // The endless mode has no question count: its row does not move.
    if (endless())
        return;
    m_soruSayisi = adimla(deger, 5, 30, 1);
    Q_EMIT changed();
}

KelimeYazmaProvider *KelimeYazmaAyarController::oyunKur() const
{
    auto *oyun = new KelimeYazmaProvider();
    const YazmaPreseti *p = presetBul(kYazmaPresetleri, mod());
    // A mode without a preset row is passed on as medium.
    ortakAyarlariYaz(oyun, p ? p->deger : KyMod::medium);
    oyun->soruSayisi = endless() ? 999 : m_soruSayisi;
    return oyun;
}

void KelimeYazmaAyarController::_baslat()
{
    if (!_canNext())
        return;
    KelimeYazmaProvider *oyun = oyunKur();
    m_sonOyun = oyun;
    oyunuAc(oyun, u"KelimeYazmaGameScreen.qml"_s);
}
