/*
 * Builds the registry behind the QML singleton and the AppShell interface. The constructor makes
 * the services that must exist from the start and stores one factory per holder type; no holder is
 * made there. A first get<T>(), or an accessor that wraps it, goes through holderOf(), which runs
 * the factory, adopts the result and returns that same object from then on. Factories may ask the
 * registry for other holders, so a request can make several in turn. The destructor clears the
 * process-wide pointer, ends the shell and deletes the holders before the services they may use.
 */
#include "app/app_state.h"

#include "app/hesap_tercihleri.h"
#include "app/navigator.h"
#include "core/services/app_services.h"
#include "core/services/messenger.h"
#include "core/services/popup_host.h"
#include "core/services/ses_cikisi_uyarisi.h"
#include "features/dersler/domain/providers/dersler_provider.h"
#include "shared/providers/dictionary_provider.h"
#include "features/kelime_listeleri/domain/providers/kelime_listesi_provider.h"
#include "features/anlamdan_kelime/domain/providers/anlamdan_kelime_provider.h"
#include "features/artikel_calisma/domain/providers/artikel_calisma_provider.h"
#include "shared/providers/gunluk_calisma_provider.h"
#include "shared/providers/gunluk_hedef_provider.h"
#include "features/hoeren_lesen/domain/providers/hoeren_calisma_provider.h"
#include "features/hoeren_lesen/domain/providers/lesen_calisma_provider.h"
#include "shared/providers/istatistik_provider.h"
#include "features/lernpfad/domain/lernpfad_adim_ilerlemesi.h"
#include "features/lernpfad/domain/providers/lernpfad_provider.h"
#include "features/mini_gramer/domain/providers/mini_gramer_provider.h"
#include "features/mini_gramer_2/domain/providers/mini_gramer_sifat_provider.h"
#include "features/mini_gramer_3/domain/providers/cogul_provider.h"
#include "features/mini_gramer_4/domain/providers/fiil_cekim_provider.h"
#include "features/mini_gramer_10/domain/providers/mg_artikel_provider.h"
#include "features/mini_gramer_5/domain/providers/cumle_sein_provider.h"
#include "features/mini_gramer_6/domain/providers/derece_provider.h"
#include "features/mini_gramer_8/domain/providers/modal_provider.h"
#include "features/mini_gramer_hal/domain/providers/hal_provider.h"
#include "shared/providers/profile_provider.h"
#include "features/cumle_ogesi_belirleme/domain/providers/cumle_ogesi_belirleme_provider.h"
#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"
#include "features/cumle_olusturma/domain/providers/cumle_olusturma_provider.h"
#include "features/tempus_belirleme/domain/providers/tempus_belirleme_provider.h"
#include "platform/prefs/preference_store.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/providers/locale_provider.h"

#include <QJSEngine>
#include <QQmlEngine>

// The holders an account change leaves to themselves; every other one registers with it (HesabaBagli).
// The look of the window, its language and the downloaded dictionary belong to the computer.
template<>
inline constexpr bool hesaptanBagimsiz<ThemeProvider> = true;
// These specialisations have to stand above registerDefaultHolders(): the static_assert in
// registerHolder<T>() reads the value when it is instantiated there, and a specialisation declared
// after that first use is ill-formed.
template<>
inline constexpr bool hesaptanBagimsiz<ThemeController> = true;
template<>
inline constexpr bool hesaptanBagimsiz<LocaleProvider> = true;
template<>
inline constexpr bool hesaptanBagimsiz<DictionaryProvider> = true;
// The role, the profile and the statistics are read again by the sign-in's success rule and by
// their screens, which keep what they show until the new account's answer arrives.
template<>
inline constexpr bool hesaptanBagimsiz<EntitlementProvider> = true;
template<>
inline constexpr bool hesaptanBagimsiz<ProfileProvider> = true;
template<>
inline constexpr bool hesaptanBagimsiz<IstatistikProvider> = true;
// The drills' settings are the preference store's account values, which it reads again when the
// store reports another account.
template<>
inline constexpr bool hesaptanBagimsiz<MgAyarlar> = true;

namespace {
// Not an owner: it is set and cleared by the object's own constructor and destructor, while the
// application's Runtime holds the object itself.
AppState *s_instance = nullptr;
}

// The members are initialised in the header's declaration order, which this list repeats: the
// keyboard takes the finished navigator and popups, the start-up progress the finished catalogue.
// Moving a field in the header could hand over a pointer not yet set. The two hashes are declared
// last, so Navigator, which receives *this, must not ask for a holder in its constructor.
AppState::AppState(PreferenceStore &prefs, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_navigator(new Navigator(*this, m_routes, this))
    , m_messenger(new Messenger(this))
    , m_popups(new PopupHost(this))
    , m_keyboard(new KeyboardNavigation(m_navigator, m_popups, this))
    , m_catalogue(new Catalogue(this))
    , m_startup(new StartupProgress(m_catalogue, this))
{
    // The initialiser list above has already run, so code called from there still gets null from
    // instance(); code called from the rest of this body gets the object.
    s_instance = this;
    // Connected while the stack is still empty, so the progress view cannot miss the change that
    // brings the first route.
    connect(m_navigator, &Navigator::stackChanged, m_startup, &StartupProgress::routeChanged);
    // Before any holder reads a value: what a learner chose is kept per account.
    tercihleriHesabaAyir(m_prefs);
    // Stores factories only. The order of the registrations inside therefore does not matter, even
    // where one holder needs another.
    registerDefaultHolders();
    // Without an audio output every sound fails; the run says so once and goes on.
    new SesCikisiUyarisi(m_messenger, [this]() {
        // The text is picked when the warning is raised, not here, so it comes in the language the
        // catalogue has by then.
        return KatalogMetni{QStringLiteral("audioOutputMissing"), QStringLiteral("Ses çıkışı yok — sesler ve seslendirme duyulmayacak.")}(
            m_catalogue->current());
    }, this);
}

AppState::~AppState()
{
    // Clears the pointer only if it is still this object's: had a second AppState been constructed
    // after this one, the pointer would name that one and has to stay.
    if (s_instance == this)
        s_instance = nullptr;
    // Runs while the holders and services still exist, but instance() already returns null.
    shellEnds();
    // Holders may refer to the navigator or to each other: delete them first.
    qDeleteAll(m_holders);
    // The deleted holders were children of this object; each left the child list as it was
    // deleted, so ~QObject does not delete it again and only has the remaining children, such as
    // the navigator, to destroy.
    m_holders.clear();
}

// Called by the QML engine when it first needs the App singleton. It constructs nothing, so an
// AppState must exist before QML that uses App is loaded.
AppState *AppState::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT(s_instance);
    // Without this the engine would take ownership of the returned singleton and delete it with
    // itself, although Runtime deletes it too.
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

LocaleProvider *AppState::localeProvider()
{
    return get<LocaleProvider>();
}

ThemeProvider *AppState::themeProvider()
{
    return get<ThemeProvider>();
}

ThemeController *AppState::themeController()
{
    return get<ThemeController>();
}

EntitlementProvider *AppState::entitlementProvider()
{
    return get<EntitlementProvider>();
}

GunlukTurKaydi *AppState::gunlukTur()
{
    return get<GunlukCalismaProvider>();
}

// Not a holder: each call makes a new object, which belongs to the caller.
std::unique_ptr<AdimIlerlemesi> AppState::adimIlerlemesi(BackendClient *client, QString etiket)
{
    return std::make_unique<LernpfadAdimIlerlemesi>(client, std::move(etiket));
}

// No coroutine itself: the holder is looked up, and made if need be, during the call, and its task
// is handed on. With okuma true the score goes to lesenAdimDegerlendir(), otherwise to
// hoerenAdimDegerlendir().
QCoro::Task<bool> AppState::kutuphaneAdimiDegerlendir(bool okuma, QString adimId, int puan, int toplam)
{
    LernpfadProvider *lernpfad = get<LernpfadProvider>();
    return okuma ? lernpfad->lesenAdimDegerlendir(std::move(adimId), puan, toplam)
                 : lernpfad->hoerenAdimDegerlendir(std::move(adimId), puan, toplam);
}

// Returns the page now on top, or null when the navigator did not push it, so callers have to
// check the result.
QObject *AppState::sayfaAc(const QString &component, const QVariant &arguments)
{
    return m_navigator->pushPage(component, arguments) ? m_navigator->current() : nullptr;
}

// The key must be the typeid of the type the factory was registered for, because get<T>() casts
// the result back with static_cast. A type without a factory ends the process.
QObject *AppState::holderOf(std::type_index key)
{
    if (QObject *existing = m_holders.value(key))
        return existing;
    auto factory = m_factories.find(key);
    if (factory == m_factories.end())
        qFatal("No state holder registered for %s", key.name());
    // The factory may call get() for other holders: that changes m_holders, not m_factories, so
    // the iterator stays valid. This holder is entered only afterwards, so a factory that asks for
    // its own type, directly or through another, would recurse without end.
    QObject *made = factory.value()(*this);
    made->setParent(this);
    m_holders.insert(key, made);
    return made;
}

IstatistikProvider *AppState::istatistikProvider()
{
    return get<IstatistikProvider>();
}

AppState *AppState::instance()
{
    return s_instance;
}

void AppState::registerDefaultHolders()
{
    registerHolder<ThemeProvider>([](AppState &app) {
        auto *provider = new ThemeProvider(app.prefs());
        provider->load();
        return provider;
    });
    // Asking for the provider here makes and loads it first if nobody has used it yet.
    registerHolder<ThemeController>([](AppState &app) { return new ThemeController(app.themeProvider()); });
    registerHolder<LocaleProvider>([](AppState &app) {
        auto *provider = new LocaleProvider(app.prefs());
        // The catalogue follows the interface language; Turkish until it is read.
        Catalogue *catalogue = app.catalogue();
        // Connected before load(), so a change announced while the stored language is read already
        // reaches the catalogue. The catalogue starts following only once this holder is made,
        // which the root window ensures before it loads its QML.
        QObject::connect(provider, &LocaleProvider::changed, catalogue,
                         [provider, catalogue]() { catalogue->setLocale(provider->languageCode()); });
        provider->load();
        return provider;
    });
    registerHolder<EntitlementProvider>([](AppState &) { return new EntitlementProvider; });
    registerHolder<MgAyarlar>([](AppState &app) {
        auto *settings = new MgAyarlar(&app.prefs());
        // The drills read the shared instance directly: the stored values are read as it is made.
        settings->load();
        return settings;
    });
    registerHolder<AnlamdanKelimeProvider>([](AppState &) {
        auto *provider = new AnlamdanKelimeProvider;
        // Runs at the first get(), not at registration, so a learner who never opens this drill
        // does not trigger the load.
        provider->yukle();
        return provider;
    });
    registerHolder<artikel_calisma::ArtikelProvider>([](AppState &) {
        auto *provider = new artikel_calisma::ArtikelProvider;
        provider->yukle();
        return provider;
    });
    registerHolder<GunlukCalismaProvider>([](AppState &) {
        auto *provider = new GunlukCalismaProvider;
        provider->yukle();
        return provider;
    });
    // One goal for the whole application, following the signed-in account; loaded when a view first shows it.
    registerHolder<GunlukHedefProvider>([](AppState &) { return new GunlukHedefProvider; });
    registerHolder<ProfileProvider>([](AppState &) { return new ProfileProvider; });
    registerHolder<MiniGramerProvider>([](AppState &) { return new MiniGramerProvider; });
    registerHolder<MiniGramerSifatProvider>([](AppState &) { return new MiniGramerSifatProvider; });
    registerHolder<CogulProvider>([](AppState &) { return new CogulProvider; });
    registerHolder<FiilCekimProvider>([](AppState &) { return new FiilCekimProvider; });
    registerHolder<CumleSeinProvider>([](AppState &) { return new CumleSeinProvider; });
    registerHolder<DereceProvider>([](AppState &) { return new DereceProvider; });
    registerHolder<ModalProvider>([](AppState &) { return new ModalProvider; });
    registerHolder<AkkusativProvider>([](AppState &) { return new AkkusativProvider; });
    registerHolder<DativProvider>([](AppState &) { return new DativProvider; });
    registerHolder<GenitivProvider>([](AppState &) { return new GenitivProvider; });
    // Shares its class name with the artikel_calisma holder, but the namespaces make them
    // different types with separate keys and instances.
    registerHolder<mini_gramer_10::ArtikelProvider>([](AppState &) { return new mini_gramer_10::ArtikelProvider; });
    registerHolder<DerslerProvider>([](AppState &) { return new DerslerProvider; });
    registerHolder<HoerenCalismaProvider>([](AppState &app) { return new HoerenCalismaProvider(nullptr, &app.prefs()); });
    registerHolder<LesenCalismaProvider>([](AppState &app) { return new LesenCalismaProvider(nullptr, &app.prefs()); });
    registerHolder<KelimeListesiProvider>([](AppState &) { return new KelimeListesiProvider; });
    // The dictionary searches and looks up in the content language of the moment.
    registerHolder<DictionaryProvider>([](AppState &app) {
        // A guarded pointer, because the hash deletes the holders in no fixed order: if the locale
        // goes first, the function falls back to "tr" instead of reading a deleted object.
        QPointer<LocaleProvider> locale = app.localeProvider();
        return new DictionaryProvider(nullptr, [locale]() { return locale ? locale->contentLanguage() : QStringLiteral("tr"); });
    });
    registerHolder<LernpfadProvider>([](AppState &) {
        auto *provider = new LernpfadProvider;
        provider->yukle();
        return provider;
    });
    // The backend pointer is read once, when the holder is made. A first use before start-up has
    // filled appServices() would keep the value from that moment.
    registerHolder<IstatistikProvider>([](AppState &) { return new IstatistikProvider(appServices().backend); });
    registerHolder<CumleOgesiBelirlemeProvider>([](AppState &) {
        auto *provider = new CumleOgesiBelirlemeProvider;
        provider->initPreferences();
        return provider;
    });
    registerHolder<TempusBelirlemeProvider>([](AppState &) {
        auto *provider = new TempusBelirlemeProvider;
        provider->initPreferences();
        return provider;
    });
    registerHolder<KelimeOgrenmeV2Provider>(
        [](AppState &app) { return new KelimeOgrenmeV2Provider(nullptr, nullptr, &app.prefs()); });
    registerHolder<CumleOlusturmaProvider>([](AppState &) {
        auto *provider = new CumleOlusturmaProvider;
        provider->initPreferences();
        return provider;
    });
}
