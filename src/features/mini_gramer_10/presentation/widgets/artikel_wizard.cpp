/*
 * Keeps the learner's chosen words in the order tapped and derives from them the stems shown and
 * the number of cells covered, while the base class holds the case choice.
 */
#include "features/mini_gramer_10/presentation/widgets/artikel_wizard.h"

using namespace artikel_cekim;

ArtikelWizardController::ArtikelWizardController(QObject *parent)
    : MgWizardAdimlari(mini_gramer_sifatlar::tumHalAdlari(), mini_gramer_sifatlar::tumHalIsimleri(), parent)
{
}

QStringList ArtikelWizardController::seciliKelimeler() const
{
    QStringList out;
    for (ArtikelKelime kelime : m_kelimeler)
        out.append(kok(kelime));
    return out;
}

int ArtikelWizardController::_hucreSayisi() const
{
    int n = 0;
    for (const ArtikelHucre &h : kArtikelHucreler())
        if (m_kelimeler.contains(h.kelime) && halSerbest(int(mini_gramer_sifatlar::tumHaller().indexOf(h.hal))))
            ++n;
    return n;
}

void ArtikelWizardController::kelimeDegistir(const QString &ad)
{
    const std::optional<ArtikelKelime> kelime = kelimeCoz(ad);
    if (!kelime)
        return;
    // removeOne tells whether the word was there: a second tap takes it out, and a third puts it
    // back at the end of the order.
    if (!m_kelimeler.removeOne(*kelime))
        m_kelimeler.append(*kelime);
    Q_EMIT changed();
}
