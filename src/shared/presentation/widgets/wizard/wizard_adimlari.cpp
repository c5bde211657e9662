/*
 * Moves a wizard between its steps: a blocked advance is only remembered, an allowed one goes to
 * the next step or announces the start. The properties share one change signal, so the derived
 * ones refresh together.
 */
#include "shared/presentation/widgets/wizard/wizard_adimlari.h"

#include "core/utils/yeni_deger.h"

WizardAdimlari::WizardAdimlari(QObject *parent)
    : QObject(parent)
{
}

WizardAdimlari::WizardAdimlari(int adimSayisi, QObject *parent)
    : QObject(parent)
    , m_adimSayisi(adimSayisi)
{
}

void WizardAdimlari::setAdimSayisi(int adimSayisi)
{
    if (yeniDeger(m_adimSayisi, adimSayisi))
        Q_EMIT changed();
}

void WizardAdimlari::setIleriSarti(bool sart)
{
    if (yeniDeger(m_ileriSarti, sart))
        Q_EMIT changed();
}

QString WizardAdimlari::ipucu() const
{
    return engelGoster() ? _engelMetni() : QString();
}

void WizardAdimlari::ileri()
{
    if (!ileriAcik()) {
        if (yeniDeger(m_denendi, true))
            Q_EMIT changed();
        return;
    }
    if (sonAdim()) {
        Q_EMIT baslat();
        return;
    }
    ++m_adim;
    // A try counts only for the step it was made on, so the new step starts without a hint.
    m_denendi = false;
    Q_EMIT changed();
}

void WizardAdimlari::geri()
{
    if (!geriVar())
        return;
    --m_adim;
    m_denendi = false;
    Q_EMIT changed();
}

void WizardAdimlari::adimAyarla(int adim)
{
    m_adim = adim;
    m_denendi = false;
    // Notifies even for the same step, since what the derived properties read may have changed
    // with the state holder.
    Q_EMIT changed();
}
