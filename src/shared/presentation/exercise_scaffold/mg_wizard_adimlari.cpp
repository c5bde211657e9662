/*
 * Keeps the case choice as an optional list of indexes into the case names: no value means every
 * case, and an empty list means none. The cards, the summary line and the names handed on are
 * built from it on request, so each change emits changed() to have the views read them again.
 */
#include "shared/presentation/exercise_scaffold/mg_wizard_adimlari.h"

#include "shared/domain/mg_hal_secimi.h"
#include "shared/presentation/katalog_metni.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

MgWizardAdimlari::MgWizardAdimlari(QStringList halAdlari, QStringList halIsimleri, QObject *parent)
    : WizardAdimlari(3, parent)
    , m_halAdlari(std::move(halAdlari))
    , m_halIsimleri(std::move(halIsimleri))
{
    // The lambda runs only when baslat is emitted, so the pure virtual secimAdlari() is not called
    // during construction.
    connect(this, &WizardAdimlari::baslat, this, [this] { Q_EMIT basla(secimAdlari(), seciliHaller()); });
}

bool MgWizardAdimlari::_canNext() const
{
    switch (adim()) {
    case secimAdimi: return !secimAdlari().isEmpty();
    case halAdimi: return !m_haller || !m_haller->isEmpty();
    default: return true;
    }
}

QStringList MgWizardAdimlari::seciliHaller() const
{
    QStringList out;
    if (m_haller)
        for (int hal : *m_haller)
            out.append(m_halAdlari.value(hal));
    return out;
}

QVariantList MgWizardAdimlari::halKartlari() const
{
    QVariantList out;
    for (int i = 0; i < m_halAdlari.size(); ++i) {
        const bool secili = halSerbest(i);
        // While all cases are chosen, each card is secili but none is vurgulu; highlighting marks
        // a narrowed choice only.
        out.append(QVariantMap{{u"ad"_s, m_halAdlari.at(i)},
                               {u"isim"_s, m_halIsimleri.value(i)},
                               {u"secili"_s, secili},
                               {u"vurgulu"_s, m_haller.has_value() && secili}});
    }
    return out;
}

QString MgWizardAdimlari::ozetHaller() const
{
    QStringList out;
    if (m_haller)
        for (int hal : *m_haller)
            out.append(m_halIsimleri.value(hal));
    return metinListesi(out);
}

void MgWizardAdimlari::halDegistir(const QString &ad)
{
    // A name that is not among the cases gives -1 and leaves the choice as it was.
    const int hal = int(m_halAdlari.indexOf(ad));
    if (hal < 0)
        return;
    QList<int> tumu;
    for (int i = 0; i < m_halAdlari.size(); ++i)
        tumu.append(i);
    mg_hal_secimi::degistir(m_haller, hal, tumu);
    Q_EMIT changed();
}

void MgWizardAdimlari::tumunuSec()
{
    m_haller.reset();
    Q_EMIT changed();
}
