/*
 * Ties the shared page flow of CumleEkranAkisi to one CumleOlusturmaProvider and one CumleGorunum.
 * The flow drives a session through the protected overrides, which mostly forward to the provider;
 * scored answers come back through its hariciCevap signal, and presses of the next button through
 * the view's sonrakiIstendi. The provider and the view must stay in step, so both are swapped in
 * setProvider. The overrides that forward to the provider do not test it for null, so one has to
 * be set before the flow calls them.
 */
#include "features/cumle_olusturma/presentation/cumle_olusturma_screen.h"

#include "app/app_state.h"
#include "core/services/popup_host.h"
#include "features/cumle_olusturma/domain/providers/cumle_olusturma_provider.h"
#include "features/cumle_olusturma/presentation/cumle_gorunum.h"
#include "shared/presentation/sentence_frame/cumle_sayfa_cercevesi.h"
#include "shared/presentation/widgets/son_cevaplar_sheet.h"
#include "shared/providers/locale_provider.h"
#include "shared/presentation/holder_izleme.h"

using namespace Qt::StringLiterals;

CumleOlusturmaScreenState::CumleOlusturmaScreenState(QObject *parent)
    : CumleEkranAkisi(u"[CumleOlusturma] "_s, parent)
    , m_gorunum(new CumleGorunum(this))
{
    // The next button goes through the page: a path step or a daily module may end at its target.
    m_gorunum->setSonrakiDisarida(true);
    connect(m_gorunum, &CumleGorunum::sonrakiIstendi, this, &CumleOlusturmaScreenState::_sonrakiSoru);
    // Without an application state the provider stays null until setProvider is called from
    // outside.
    if (AppState *app = AppState::instance()) {
        connect(app->localeProvider(), &LocaleProvider::changed, this, &CumleOlusturmaScreenState::icerikDiliniAyarla);
        // setProvider also passes on the content language, so the provider does not have to wait
        // for the first locale change to get it.
        setProvider(app->get<CumleOlusturmaProvider>());
    }
}

void CumleOlusturmaScreenState::setProvider(CumleOlusturmaProvider *provider)
{
    if (m_provider == provider)
        return;
    // Kept aside because m_provider is overwritten below, while holderDegistir still needs the old
    // holder.
    CumleOlusturmaProvider *onceki = m_provider;
    // The slot is a lambda and cannot be named again, so every hariciCevap connection to this
    // object is dropped. Without this, answers of the old provider would still reach cevapVerildi.
    if (onceki)
        disconnect(onceki, &CumleOlusturmaProvider::hariciCevap, this, nullptr);
    m_provider = provider;
    m_gorunum->setProvider(provider);
    if (provider)
        connect(provider, &CumleOlusturmaProvider::hariciCevap, this, [this] { cevapVerildi(); });
    // The language is set before changed goes out, so whoever reacts to the signal finds the new
    // provider already configured.
    icerikDiliniAyarla();
    holderDegistir(this, onceki, provider);
    Q_EMIT changed();
}

// Runs on each locale change and on each provider swap; does nothing while the application state
// or the provider is missing.
void CumleOlusturmaScreenState::icerikDiliniAyarla()
{
    if (AppState *app = AppState::instance(); app && m_provider)
        m_provider->setIcerikDili(app->localeProvider()->contentLanguage());
}

void CumleOlusturmaScreenState::_showStats()
{
    if (AppState *app = AppState::instance(); app && m_provider)
        app->popups()->open(u"CumleStatsSheet.qml"_s, {{u"provider"_s, QVariant::fromValue(m_provider.data())}});
}

void CumleOlusturmaScreenState::_gecmisiGoster()
{
    if (AppState *app = AppState::instance(); app && m_provider)
        SonCevaplarSheet::show(*app->popups(), m_provider->sonCevaplar());
}

QString CumleOlusturmaScreenState::_rota() const
{
    return u"/cumle_siralama_calisma"_s;
}

QObject *CumleOlusturmaScreenState::_holder() const
{
    return m_provider;
}

QCoro::Task<bool> CumleOlusturmaScreenState::_hariciKur(int hedef, std::optional<int> asamaId)
{
    QPointer<CumleOlusturmaProvider> provider = m_provider;
    const bool sonuc = co_await provider->hariciOturumKur(hedef, asamaId);
    co_return sonuc;
}

void CumleOlusturmaScreenState::_hariciKapat()
{
    m_provider->hariciOturumuKapat();
}

bool CumleOlusturmaScreenState::_hariciAktif() const
{
    return m_provider->hariciOturum();
}

std::optional<int> CumleOlusturmaScreenState::_hedefSoruSayisi() const
{
    return m_provider->hedefSoruSayisi();
}

int CumleOlusturmaScreenState::_cevaplanan() const
{
    return m_provider->cevaplanan();
}

bool CumleOlusturmaScreenState::_oturumAktif() const
{
    return m_provider->oturumAktif();
}

bool CumleOlusturmaScreenState::_rehberli() const
{
    // The mode is compared as text, so any value other than "rehberli" counts as not guided.
    return m_provider->calismaModu() == u"rehberli"_s;
}

void CumleOlusturmaScreenState::_holderBaslat(bool misafir)
{
    // The override returns void and cannot await, so the task is handed to cumleArkaplanda.
    cumleArkaplanda(m_provider->oturumuBaslat(misafir));
}

void CumleOlusturmaScreenState::_misafirHazirla()
{
    m_provider->misafirOturumuBaslat();
}

void CumleOlusturmaScreenState::_holderBitir()
{
    m_provider->oturumuBitir();
}

void CumleOlusturmaScreenState::_holderSonraki()
{
    cumleArkaplanda(m_provider->sonrakiSoru());
}

QCoro::Task<bool> CumleOlusturmaScreenState::_asamaYukle()
{
    QPointer<CumleOlusturmaProvider> provider = m_provider;
    const bool sonuc = co_await provider->modCAsamaYukle();
    co_return sonuc;
}

QCoro::Task<void> CumleOlusturmaScreenState::_masteryKontrol(std::optional<QString> userId)
{
    QPointer<CumleOlusturmaProvider> provider = m_provider;
    co_await provider->modCMasteryKontrol(userId);
}

void CumleOlusturmaScreenState::_serbesteGec()
{
    m_provider->updateSeciliMod(u"serbest"_s);
}

void CumleOlusturmaScreenState::_konusmayiDurdur()
{
    // Speech belongs to the session view, not to the provider, so this is the one flow override
    // that goes there.
    m_gorunum->konusmayiDurdur();
}
