/*
 * Keeps the wizard's ticked declension types and derives names, titles and the cell count from
 * them. The base class holds the cases, and a changed tick is announced through its signal.
 */
#include "features/mini_gramer_2/presentation/widgets/sifat_wizard.h"
#include "shared/presentation/katalog_metni.h"

using namespace Qt::StringLiterals;
using namespace mini_gramer_sifatlar;

SifatWizardController::SifatWizardController(QObject *parent)
    : MgWizardAdimlari(tumHalAdlari(), tumHalIsimleri(), parent)
{
}

QStringList SifatWizardController::seciliTipler() const
{
    QStringList out;
    for (MiniGramerSifatTipi tip : m_tipler)
        out.append(tipAdi(tip));
    return out;
}

QString SifatWizardController::ozetTipler() const
{
    QStringList out;
    for (MiniGramerSifatTipi tip : m_tipler)
        out.append(tipBasligi(tip));
    return metinListesi(out);
}

int SifatWizardController::hucreSayisi() const
{
    // The case list is counted only when not all cases are taken; two types with three cases give
    // 2 × 3 × 4 = 24.
    const int haller = tumHaller() ? 4 : int(seciliHaller().size());
    return int(m_tipler.size()) * haller * 4;
}

bool SifatWizardController::tipSeciliMi(const QString &ad) const
{
    const std::optional<MiniGramerSifatTipi> tip = tipCoz(ad);
    return tip && m_tipler.contains(*tip);
}

void SifatWizardController::tipDegistir(const QString &ad)
{
    const std::optional<MiniGramerSifatTipi> tip = tipCoz(ad);
    if (!tip)
        return;
    // A failed removal means the type was not ticked, so it is added; ticking it again later puts
    // it last.
    if (!m_tipler.removeOne(*tip))
        m_tipler.append(*tip);
    Q_EMIT changed();
}
