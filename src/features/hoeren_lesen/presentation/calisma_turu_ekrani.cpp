/*
 * Base for screens that show one kind: setTur() builds the kind's adapter by name, and
 * setTurNesnesi() installs it and passes its state holder's signal on as this object's own.
 */
#include "features/hoeren_lesen/presentation/calisma_turu_ekrani.h"

#include "app/app_state.h"
#include "l10n/catalogue.h"

CalismaTuruEkrani::CalismaTuruEkrani(QObject *parent)
    : QObject(parent)
    , m_app(AppState::instance())
{
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &CalismaTuruEkrani::changed);
}

CalismaTuruEkrani::~CalismaTuruEkrani() = default;

void CalismaTuruEkrani::setTur(const QString &tur)
{
    // If no adapter came out for the name last time, the same name is tried again.
    if (tur == m_turAdi && m_tur)
        return;
    m_turAdi = tur;
    setTurNesnesi(CalismaTuru::olustur(tur));
}

void CalismaTuruEkrani::setTurNesnesi(std::unique_ptr<CalismaTuru> tur)
{
    // The state holder can outlive its adapter, so without this its signal would still arrive
    // after a switch of kind.
    disconnect(m_baglanti);
    m_tur = std::move(tur);
    if (m_tur && m_tur->temel())
        m_baglanti = connect(m_tur->temel(), &CalismaOturumTemeli::changed, this, &CalismaTuruEkrani::changed);
    Q_EMIT changed();
}

const AppLocalizations *CalismaTuruEkrani::t() const
{
    return m_app ? m_app->catalogue()->current() : nullptr;
}
