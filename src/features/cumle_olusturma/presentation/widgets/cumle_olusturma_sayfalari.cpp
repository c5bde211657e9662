/*
 * Supplies the shared sentence-page controllers with the data of CumleOlusturmaProvider: one class
 * serves the mode choice and the guided-stage intro, the other the set-up wizard with its
 * sentence-count badge. Both keep the provider in a QPointer, replace it through holderIzle and
 * fall back to the application's own in _uygulamaHolder. The mode and stage overrides read the
 * provider without a null test and so need one set, while the wizard's methods accept having none.
 */
#include "features/cumle_olusturma/presentation/widgets/cumle_olusturma_sayfalari.h"

#include "app/app_state.h"
#include "app_localizations.h"
#include "features/cumle_olusturma/domain/providers/cumle_olusturma_provider.h"
#include "shared/presentation/holder_izleme.h"

#include <QHash>

using namespace Qt::StringLiterals;

CumleOlusturmaSayfalari::CumleOlusturmaSayfalari(QObject *parent)
    : CumleSayfaDenetcisi(parent)
{
}

void CumleOlusturmaSayfalari::setProvider(CumleOlusturmaProvider *provider)
{
    // holderIzle receives the member itself, as nothing else here assigns it; changed is emitted
    // only when it returns true.
    if (holderIzle(this, m_provider, provider))
        Q_EMIT changed();
}

QString CumleOlusturmaSayfalari::strukturEtiketi(const QString &kod)
{
    static const QHash<QString, QString> etiketler{
        {u"AS"_s, u"Aussagesatz"_s}, {u"WF"_s, u"W-Frage"_s},    {u"JN"_s, u"Ja/Nein-Frage"_s},
        {u"VN"_s, u"Verneinung"_s},  {u"NS"_s, u"Nebensatz"_s}, {u"RS"_s, u"Relativsatz"_s},
    };
    // A code without an entry is its own label: "NS" gives "Nebensatz", "XY" stays "XY". The
    // lookup is case-sensitive.
    return etiketler.value(kod, kod);
}

QObject *CumleOlusturmaSayfalari::_holder() const
{
    return m_provider;
}

CalismaModu CumleOlusturmaSayfalari::_mod() const
{
    // A mode text that calismaModuOf does not know is treated as free work.
    return calismaModuOf(m_provider->calismaModu()).value_or(CalismaModu::serbest);
}

void CumleOlusturmaSayfalari::_modSec(CalismaModu mod)
{
    m_provider->updateSeciliMod(calismaModuAdi(mod));
}

// The result has three states: true when the stage was loaded, false when loading it failed, and
// nullopt when there is nothing for the caller to act on.
QCoro::Task<std::optional<bool>> CumleOlusturmaSayfalari::_rehberliHazirla()
{
    if (!kullaniciId())
        co_return std::nullopt;
    // Both pointers are taken before the wait, because the page and the provider can each be
    // destroyed during it. Afterwards m_provider may be read only if self is still set, so the
    // local copy is used instead.
    QPointer<CumleOlusturmaProvider> provider = m_provider;
    QPointer<CumleOlusturmaSayfalari> self(this);
    const bool yuklendi = co_await provider->modCAsamaYukle();
    if (!self) {
        // The page is gone: no snack bar, but free work is still selected.
        if (provider && !yuklendi)
            provider->updateSeciliMod(u"serbest"_s);
        co_return std::nullopt;
    }
    if (!provider)
        co_return std::nullopt;
    // With the page still there, a false is only reported; switching to free work is left to the
    // caller.
    co_return yuklendi;
}

std::optional<CumleAsamaKaydi> CumleOlusturmaSayfalari::_asama() const
{
    const std::optional<CumleModCAsama> &asama = m_provider->modCAsama();
    if (!asama)
        return std::nullopt;
    // A missing description becomes an empty text. The labels start empty and are filled below in
    // the order of the codes, so "AS", "NS" gives "Aussagesatz", "Nebensatz".
    CumleAsamaKaydi kayit{asama->asamaId, asama->seviye, asama->aciklama.value_or(QString()), {},
                          asama->aciklamaCevirileri};
    for (const QString &kod : asama->strukturler)
        kayit.etiketler << strukturEtiketi(kod);
    return kayit;
}

std::optional<int> CumleOlusturmaSayfalari::_aktifAsama() const
{
    return m_provider->aktifAsama();
}

double CumleOlusturmaSayfalari::_mastery() const
{
    return m_provider->ustalasildiYuzde();
}

int CumleOlusturmaSayfalari::_gecis() const
{
    return m_provider->gecisYuzdesi();
}

CumleWizardWidgetState::CumleWizardWidgetState(QObject *parent)
    : CumleWizardDurumu(2, parent)
{
}

void CumleWizardWidgetState::setProvider(CumleOlusturmaProvider *provider)
{
    if (holderIzle(this, m_provider, provider))
        Q_EMIT changed();
}

bool CumleWizardWidgetState::_canNext() const
{
    // The step is not looked at: at least one selected level is required wherever the wizard
    // stands.
    return m_provider && !m_provider->seciliSeviyeler().isEmpty();
}

const AppLocalizations *CumleWizardWidgetState::katalog() const
{
    // A catalogue given with setKatalog wins over the application's; null is returned when there
    // is neither, and callers must test for it.
    if (m_katalog)
        return m_katalog;
    if (AppState *app = AppState::instance())
        return app->catalogue()->current();
    return nullptr;
}

bool CumleWizardWidgetState::rozetYukleniyor() const
{
    // Having no provider also counts as loading.
    return !m_provider || !m_provider->cumleSayilariYuklendi();
}

QString CumleWizardWidgetState::rozetMetni() const
{
    const AppLocalizations *k = katalog();
    if (!m_provider || !k)
        return {};
    // The level is tested before the count, so an empty selection asks for a level instead of
    // reporting that nothing matches.
    if (m_provider->seciliSeviyeler().isEmpty())
        return k->selectLevelToSeeCount();
    const int n = m_provider->getCumleSayisi();
    return n < 1 ? k->noWordsMatchCriteria() : k->sentencesFound(n);
}

bool CumleWizardWidgetState::rozetAcik() const
{
    // A count of 0 only dims the badge; _canNext does not ask for the count, so it does not hold
    // the wizard back.
    return m_provider && !m_provider->seciliSeviyeler().isEmpty() && m_provider->getCumleSayisi() != 0;
}

void CumleWizardWidgetState::sayilariYukle()
{
    if (m_provider)
        cumleArkaplanda(m_provider->loadCumleSayilari());
}

void CumleOlusturmaSayfalari::_uygulamaHolder()
{
    if (AppState *app = AppState::instance())
        setProvider(app->get<CumleOlusturmaProvider>());
}

void CumleWizardWidgetState::_uygulamaHolder()
{
    // Going through setProvider keeps the tracking and the changed signal the same as for a
    // provider set from QML. Without an application state the present provider stays.
    if (AppState *app = AppState::instance())
        setProvider(app->get<CumleOlusturmaProvider>());
}

QObject *CumleWizardWidgetState::_holder() const
{
    return m_provider;
}
