#include "features/mini_gramer_10/presentation/widgets/artikel_wizard.h"

#include "shared/domain/mg_hal_secimi.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;
using namespace artikel_cekim;

ArtikelWizardController::ArtikelWizardController(QObject *parent)
    : QObject(parent)
{
}

bool ArtikelWizardController::_canNext() const
{
    switch (m_adim) {
    case ArtikelWizardStep::kelime: return !m_kelimeler.isEmpty();
    case ArtikelWizardStep::hal: return !m_haller || !m_haller->isEmpty();
    case ArtikelWizardStep::ozet: return true;
    }
    return false;
}

QStringList ArtikelWizardController::seciliKelimeler() const
{
    QStringList out;
    for (ArtikelKelime kelime : m_kelimeler)
        out.append(kok(kelime));
    return out;
}

QStringList ArtikelWizardController::seciliHaller() const
{
    QStringList out;
    if (m_haller)
        for (MiniGramerSifatHal hal : *m_haller)
            out.append(mini_gramer_sifatlar::halAdi(hal));
    return out;
}

QVariantList ArtikelWizardController::halKartlari() const
{
    QVariantList out;
    for (MiniGramerSifatHal hal : mini_gramer_sifatlar::tumHaller()) {
        const bool secili = !m_haller || m_haller->contains(hal);
        out.append(QVariantMap{{u"ad"_s, mini_gramer_sifatlar::halAdi(hal)},
                               {u"isim"_s, mini_gramer_sifatlar::halIsmi(hal)},
                               {u"secili"_s, secili},
                               {u"vurgulu"_s, m_haller.has_value() && secili}});
    }
    return out;
}

QString ArtikelWizardController::ozetKelimeler() const
{
    return seciliKelimeler().join(u", "_s);
}

QString ArtikelWizardController::ozetHaller() const
{
    QStringList out;
    if (m_haller)
        for (MiniGramerSifatHal hal : *m_haller)
            out.append(mini_gramer_sifatlar::halIsmi(hal));
    return out.join(u", "_s);
}

int ArtikelWizardController::_hucreSayisi() const
{
    int n = 0;
    for (const ArtikelHucre &h : kArtikelHucreler())
        if (m_kelimeler.contains(h.kelime) && (!m_haller || m_haller->contains(h.hal)))
            ++n;
    return n;
}

void ArtikelWizardController::kelimeDegistir(const QString &ad)
{
    const std::optional<ArtikelKelime> kelime = kelimeCoz(ad);
    if (!kelime)
        return;
    if (!m_kelimeler.removeOne(*kelime))
        m_kelimeler.append(*kelime);
    Q_EMIT changed();
}

void ArtikelWizardController::halDegistir(const QString &ad)
{
    const std::optional<MiniGramerSifatHal> hal = mini_gramer_sifatlar::halCoz(ad);
    if (!hal)
        return;
    mg_hal_secimi::degistir(m_haller, *hal, mini_gramer_sifatlar::tumHaller());
    Q_EMIT changed();
}

void ArtikelWizardController::tumunuSec()
{
    m_haller.reset();
    Q_EMIT changed();
}

void ArtikelWizardController::_next()
{
    if (!_canNext())
        return;
    if (m_adim == ArtikelWizardStep::ozet) {
        Q_EMIT basla(seciliKelimeler(), seciliHaller());
        return;
    }
    m_adim = ArtikelWizardStep(int(m_adim) + 1);
    Q_EMIT changed();
}

void ArtikelWizardController::_prev()
{
    if (m_adim == ArtikelWizardStep::kelime)
        return;
    m_adim = ArtikelWizardStep(int(m_adim) - 1);
    Q_EMIT changed();
}
