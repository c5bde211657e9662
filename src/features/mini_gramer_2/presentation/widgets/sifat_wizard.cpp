#include "features/mini_gramer_2/presentation/widgets/sifat_wizard.h"

#include "shared/domain/mg_hal_secimi.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;
using namespace mini_gramer_sifatlar;

SifatWizardController::SifatWizardController(QObject *parent)
    : QObject(parent)
{
}

bool SifatWizardController::_canNext() const
{
    switch (m_adim) {
    case 0: return !m_tipler.isEmpty();
    case 1: return !m_haller || !m_haller->isEmpty();
    default: return true;
    }
}

QStringList SifatWizardController::seciliTipler() const
{
    QStringList out;
    for (MiniGramerSifatTipi tip : m_tipler)
        out.append(tipAdi(tip));
    return out;
}

QStringList SifatWizardController::seciliHaller() const
{
    QStringList out;
    if (m_haller)
        for (MiniGramerSifatHal hal : *m_haller)
            out.append(halAdi(hal));
    return out;
}

QVariantList SifatWizardController::halKartlari() const
{
    QVariantList out;
    for (MiniGramerSifatHal hal : mini_gramer_sifatlar::tumHaller()) {
        const bool secili = !m_haller || m_haller->contains(hal);
        out.append(QVariantMap{{u"ad"_s, halAdi(hal)},
                               {u"isim"_s, halIsmi(hal)},
                               {u"secili"_s, secili},
                               {u"vurgulu"_s, m_haller.has_value() && secili}});
    }
    return out;
}

QString SifatWizardController::ozetTipler() const
{
    QStringList out;
    for (MiniGramerSifatTipi tip : m_tipler)
        out.append(tipBasligi(tip));
    return out.join(u", "_s);
}

QString SifatWizardController::ozetHaller() const
{
    QStringList out;
    if (m_haller)
        for (MiniGramerSifatHal hal : *m_haller)
            out.append(halIsmi(hal));
    return out.join(u", "_s);
}

int SifatWizardController::hucreSayisi() const
{
    return int(m_tipler.size()) * (m_haller ? int(m_haller->size()) : 4) * 4;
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
    if (!m_tipler.removeOne(*tip))
        m_tipler.append(*tip);
    Q_EMIT changed();
}

void SifatWizardController::halDegistir(const QString &ad)
{
    const std::optional<MiniGramerSifatHal> hal = halCoz(ad);
    if (!hal)
        return;
    mg_hal_secimi::degistir(m_haller, *hal, mini_gramer_sifatlar::tumHaller());
    Q_EMIT changed();
}

void SifatWizardController::tumunuSec()
{
    m_haller.reset();
    Q_EMIT changed();
}

void SifatWizardController::_next()
{
    if (!_canNext())
        return;
    if (m_adim == 2) {
        Q_EMIT basla(seciliTipler(), seciliHaller());
        return;
    }
    ++m_adim;
    Q_EMIT changed();
}

void SifatWizardController::_prev()
{
    if (m_adim == 0)
        return;
    --m_adim;
    Q_EMIT changed();
}
