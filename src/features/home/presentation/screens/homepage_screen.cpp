/*
 * Backs the home screen: it turns role, profile, statistics, dictionary and session state into QML
 * properties and carries out the card taps and menu choices. Only the role, the set of routes
 * practised today and a few flags are stored here; the hero's values are read from the providers
 * at each call, so a provider's signal is simply passed on as heroChanged or sozlukChanged. The
 * constructor connects those signals and builds once, baslat() then starts the loads, and
 * ortuldu() followed by yenidenGorundu() reloads the statistics. Logout and that reload are
 * coroutines that check between steps whether the objects they use still exist.
 */
#include "features/home/presentation/screens/homepage_screen.h"

#include "app/app_state.h"
#include "core/services/app_services.h"
#include "shared/data/repositories/auth_repository.h"
#include "shared/presentation/kategori_tanimlari.h"
#include "shared/providers/dictionary_provider.h"
#include "shared/providers/gunluk_calisma_provider.h"
#include "shared/providers/istatistik_provider.h"
#include "shared/providers/profile_provider.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"
#include "shared/presentation/widgets/feedback/yakinda_bildirimi.h"
#include "shared/providers/locale_provider.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <stdexcept>

namespace {

// Resolves the key against the language in use at the time of the call, so the result has to be
// fetched again after a language change. Without an application state the lookup gets null texts
// together with the fallback.
QString metin(const AppState *app, const char *key, const QString &fallback)
{
    return KatalogMetni{QString::fromLatin1(key), fallback}(app ? app->catalogue()->current() : nullptr);
}

// The "value" strings given here are the ones menuSec() compares against, so an entry added in one
// place needs its branch in the other.
QVariantMap menuGirdisi(const QString &value, const QString &icon, const QString &text, bool enabled)
{
    return {{QStringLiteral("value"), value},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("text"), text},
            {QStringLiteral("enabled"), enabled}};
}

/** The module routes practised today, from the loaded dashboard's per-module summary; empty while it is not loaded. */
QSet<QString> bugunCalisilanRotalar(const IstatistikProvider &statistics)
{
    // A set, so two summary keys that lead to the same route mark it once.
    QSet<QString> rotalar;
    if (!statistics.yuklendi())
        return rotalar;
    for (const auto &[anahtar, ozet] : statistics.modulOzetleri()) {
        const QString rota = Kategoriler::modulRotasi(anahtar);
        // One question today is enough to count as practised. A summary key that has no module
        // route is skipped, since there is no card it could mark.
        if (ozet.bugunSoru >= 1 && !rota.isEmpty())
            rotalar.insert(rota);
    }
    return rotalar;
}

const QString kAdminGallery = QStringLiteral("/admin_ui_gallery");
const QString kAdminUsers = QStringLiteral("/admin_users");

} // namespace

HomepageController::HomepageController(QObject *parent)
    : HomepageController(AppState::instance(), parent)
{
}

HomepageController::HomepageController(AppState *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    // Without an application state nothing is connected or built, and the hero getters answer with
    // empty strings, zeros or the initial "U".
    if (!m_app)
        return;
    // The screen rebuilds on role changes; the hero follows the profile and the statistics.
    connect(m_app->entitlementProvider(), &EntitlementProvider::changed, this, &HomepageController::rebuild);
    connect(m_app->catalogue(), &Catalogue::languageChanged, this, &HomepageController::rebuild);
    connect(m_app->get<ProfileProvider>(), &ProfileProvider::changed, this, &HomepageController::heroChanged);
    // A statistics change refreshes the hero only. The stored set of practised routes is computed
    // in rebuild() and again in tazele(), not by this signal.
    connect(m_app->istatistikProvider(), &IstatistikProvider::changed, this, &HomepageController::heroChanged);
    connect(m_app->get<DictionaryProvider>(), &DictionaryProvider::changed, this, &HomepageController::sozlukChanged);
    // misafir() asks the repository at each call and stores nothing, so a session change needs
    // only the notifications that make QML read it again.
    if (AuthClient *auth = AuthRepository::instance().authStateChanges())
        auth->onAuthStateChange(this, [this](const AuthEvent &) {
            Q_EMIT changed();
            Q_EMIT heroChanged();
        });
    rebuild();
}

HomepageController::~HomepageController() = default;

bool HomepageController::misafir() const
{
    return AuthRepository::misafirMi();
}

bool HomepageController::rotaVar(const QString &name) const
{
    // An empty name is refused before the lookup, because kategoriHedefi() uses the empty string
    // to mean "open the category page" and not a route.
    return m_app && !name.isEmpty() && m_app->routes().contains(name);
}

// Runs at construction and on each role or language change. The stored role and route set are
// renewed before the signals go out, because QML reads the properties again as soon as it is
// notified.
void HomepageController::rebuild()
{
    if (!m_app)
        return;
    m_isAdmin = m_app->entitlementProvider()->isAdmin();
    m_bugunRotalar = bugunCalisilanRotalar(*m_app->istatistikProvider());
    gunlukCalismaYukle();
    Q_EMIT changed();
    Q_EMIT heroChanged();
}

void HomepageController::gunlukCalismaYukle()
{
    // Once per run, on the first build that sees a session. A holder made here starts its
    // load as it is made.
    BackendClient *client = appServices().backend;
    // Leaving without a session does not set the request flag, so a later rebuild tries again once
    // a user is there.
    if (!client || !client->auth()->currentUser())
        return;
    // Has to be read before get(), which creates the holder when there is none; afterwards the two
    // cases could no longer be told apart.
    const bool yeni = !m_app->isCreated<GunlukCalismaProvider>();
    GunlukCalismaProvider *gunluk = m_app->get<GunlukCalismaProvider>();
    if (gunluk->yuklemeIstendi())
        return;
    // The flag lives in the holder, not in this controller, so another controller built later in
    // the same run does not request the load again.
    gunluk->setYuklemeIstendi(true);
    // Only a holder that existed before needs an explicit start; for a new one this would be a
    // second load beside its own.
    if (!yeni) {
        auto task = gunluk->yukle();
        Q_UNUSED(task);
    }
}

// Builds the cards afresh on each read, with titles in the current language and the target of the
// role stored at the last rebuild. This is why changed() is emitted for both a role and a language
// change.
QVariantList HomepageController::kategoriler() const
{
    QVariantList list;
    const AppLocalizations *texts = m_app ? m_app->catalogue()->current() : nullptr;
    for (const KategoriTanimi &k : Kategoriler::liste()) {
        // An empty target stands for the category page, which needs no named route, so such a card
        // is not marked unavailable. For example, a card with a route the application lacks gets
        // `kullanilamaz` true, while one with no route gets false.
        const QString hedef = kategoriHedefi(k.id);
        list.append(QVariantMap{
            {QStringLiteral("id"), k.id},
            {QStringLiteral("icon"), k.icon},
            {QStringLiteral("title"), k.title(texts)},
            {QStringLiteral("subtitle"), k.subtitle(texts)},
            {QStringLiteral("light1"), k.lightGradient.first},
            {QStringLiteral("light2"), k.lightGradient.second},
            {QStringLiteral("dark1"), k.darkGradient.first},
            {QStringLiteral("dark2"), k.darkGradient.second},
            {QStringLiteral("lightText"), k.lightText()},
            {QStringLiteral("darkText"), k.darkText()},
            {QStringLiteral("kullanilamaz"), !hedef.isEmpty() && !rotaVar(hedef)},
        });
    }
    return list;
}

QStringList HomepageController::bugunRotalarListesi() const
{
    QStringList list(m_bugunRotalar.begin(), m_bugunRotalar.end());
    // QSet has no fixed order; sorting gives the same list for the same content, whatever the
    // order of insertion.
    list.sort();
    return list;
}

QString HomepageController::kategoriHedefi(const QString &id) const
{
    const KategoriTanimi kategori = Kategoriler::bul(id);
    // For an administrator these categories open their page instead of the direct route, because
    // the page is where the administrator modules are listed. The empty result tells kategoriTap()
    // to do so.
    if (kategori.adminOpensPage && m_isAdmin)
        return {};
    return kategori.route;
}

bool HomepageController::kategoriTap(const QString &id, const QRectF &kart)
{
    // An unknown id must stop here: it has no usable target, and an empty target would otherwise
    // open a category page for a category that does not exist.
    if (!m_app || Kategoriler::bul(id).id.isEmpty())
        return false;
    const QString hedef = kategoriHedefi(id);
    if (!hedef.isEmpty()) {
        if (rotaVar(hedef))
            m_app->navigator()->pushNamed(hedef);
        else
            yakinda::bildir(*m_app->messenger(), m_app->catalogue()->current());
        // False even when a route was pushed, since the result reports the card's flight and not
        // whether something opened.
        return false;
    }
    // These keys are the contract with KategoriSayfasiController::setArguments(), which reads them
    // by the same names. Role and practised routes are handed over as they stand at the tap.
    QVariantMap args{{QStringLiteral("kategori"), id},
                     {QStringLiteral("admin"), m_isAdmin},
                     {QStringLiteral("bugunRotalar"), bugunRotalarListesi()}};
    // The flight source is left out when the card's rectangle has no area; the page still opens,
    // but without the flight, and the result is false.
    if (!kart.isEmpty())
        args.insert(QStringLiteral("ucusKaynagi"), kart);
    m_app->navigator()->pushPage(QStringLiteral("KategoriSayfasi.qml"), args);
    return !kart.isEmpty();
}

QVariantList HomepageController::menuGirdileri() const
{
    // Built when the menu opens, from the role held at that moment.
    const bool admin = m_app && m_app->entitlementProvider()->isAdmin();
    QVariantList list;
    if (admin) {
        list.append(menuGirdisi(QStringLiteral("ui_gallery"), QStringLiteral("widgets_outlined"),
                                metin(m_app, "adminGalleryMenu", QStringLiteral("UI Galerisi")), rotaVar(kAdminGallery)));
        list.append(menuGirdisi(QStringLiteral("user_management"), QStringLiteral("manage_accounts_outlined"),
                                metin(m_app, "homeMenuAdminUsers", QStringLiteral("Kullanıcı Yönetimi")),
                                rotaVar(kAdminUsers)));
        list.append(menuGirdisi(QStringLiteral("mobile_size"), QStringLiteral("smartphone"),
                                metin(m_app, "adminMobileSize", QStringLiteral("Mobil Boyut (Ekran Görüntüsü İçin)")),
                                true));
    }
    // Logout is offered to every role and comes last; while one is running the entry stays visible
    // but cannot be chosen.
    list.append(menuGirdisi(QStringLiteral("logout"), QStringLiteral("logout"),
                            metin(m_app, "logout", QStringLiteral("Log Out")), !m_cikisYapiliyor));
    return list;
}

void HomepageController::menuSec(const QString &value, QWindow *window)
{
    if (!m_app)
        return;
    if (value == QLatin1String("logout")) {
        // The menu may have been opened before the logout began, with its entry still enabled, so
        // the running state is checked again here to keep a second logout from starting.
        if (m_cikisYapiliyor)
            return;
        auto task = logout();
        Q_UNUSED(task);
    } else if (value == QLatin1String("mobile_size")) {
        _pencereyiMobilBoyutaGetir(window);
    } else if (value == QLatin1String("ui_gallery")) {
        // The entry is already disabled when the route is missing; the check is repeated because
        // QML can call this method with any value.
        if (rotaVar(kAdminGallery))
            m_app->navigator()->pushNamed(kAdminGallery);
    } else if (value == QLatin1String("user_management")) {
        if (rotaVar(kAdminUsers))
            m_app->navigator()->pushNamed(kAdminUsers);
    }
}

void HomepageController::_pencereyiMobilBoyutaGetir(QWindow *window)
{
    // The exceptions serve as a local exit: a missing window or screen ends in the log line below
    // and does not reach the caller.
    try {
        if (!window)
            throw std::runtime_error("no window");
        window->resize(390, 844);
        const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            throw std::runtime_error("no screen");
        const QRect area = screen->availableGeometry();
        // Centres within the area left free by panels and taskbars. With an area of 1920 x 1040 at
        // 0,0 the window lands at x = (1920 - 390) / 2 = 765 and y = (1040 - 844) / 2 = 98.
        window->setPosition(area.x() + (area.width() - 390) / 2, area.y() + (area.height() - 844) / 2);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("Pencere boyutu değiştirilemedi: ") + QString::fromUtf8(e.what());
    }
}

void HomepageController::baslat()
{
    // Acts once per controller. The flag is set before the loads start, and yenidenGorundu() stays
    // inactive until it is set.
    if (m_baslatildi || !m_app)
        return;
    m_baslatildi = true;
    _loadInitialData();
    auto task = _maybeShowWelcome();
    Q_UNUSED(task);
}

void HomepageController::ortuldu()
{
    m_ortulu = true;
}

void HomepageController::yenidenGorundu()
{
    // Needs both an earlier ortuldu() and an earlier baslat(), so the first showing does not
    // trigger a reload on top of the initial loads. Clearing the flag limits each covering to one
    // reload.
    if (!m_ortulu || !m_baslatildi || !m_app)
        return;
    m_ortulu = false;
    auto task = tazele();
    Q_UNUSED(task);
}

QCoro::Task<void> HomepageController::tazele()
{
    // The controller or the application state may be destroyed while the reload is suspended; the
    // guarded pointers turn null then, and the check after the wait keeps `this` from being used.
    QPointer<HomepageController> self(this);
    QPointer<AppState> app = m_app;
    if (!app)
        co_return;
    // The quiet reload never throws; the figures shown stay until the new ones arrive.
    co_await app->istatistikProvider()->sessizYenile();
    if (!self || !app)
        co_return;
    bugunRotalariGuncelle();
}

void HomepageController::bugunRotalariGuncelle()
{
    if (!m_app)
        return;
    QSet<QString> rotalar = bugunCalisilanRotalar(*m_app->istatistikProvider());
    // Without a change no signal is sent, which spares QML from rebuilding the category list after
    // each return to the screen.
    if (rotalar == m_bugunRotalar)
        return;
    m_bugunRotalar = std::move(rotalar);
    Q_EMIT changed();
}

void HomepageController::_loadInitialData()
{
    if (!m_app)
        return;
    // Started side by side and not awaited; each holder reports its own failures. Guests
    // skip only the dictionary, which follows the content language from now on.
    if (!AuthRepository::misafirMi()) {
        auto dictionary = m_app->get<DictionaryProvider>()->loadDictionary(m_app->localeProvider()->contentLanguage());
        Q_UNUSED(dictionary);
    }
    // The unique connection keeps a repeated call from loading the dictionary twice per language
    // change. It is made for guests too, because _onLocaleChanged() checks the session each time
    // and a guest may sign in later.
    connect(m_app->localeProvider(), &LocaleProvider::changed, this, &HomepageController::_onLocaleChanged,
            Qt::UniqueConnection);
    // QCoro tasks start at the call and run on after the task object is dropped, so the three
    // loads overlap and none waits for another.
    auto role = m_app->entitlementProvider()->load();
    auto profile = m_app->get<ProfileProvider>()->loadProfile();
    auto stats = m_app->istatistikProvider()->loadDashboard();
    Q_UNUSED(role);
    Q_UNUSED(profile);
    Q_UNUSED(stats);
}

void HomepageController::_onLocaleChanged()
{
    // The holder does nothing when the language is loaded; asked during a load, it loads the
    // latest language asked for when that load ends.
    if (!m_app || AuthRepository::misafirMi())
        return;
    auto task = m_app->get<DictionaryProvider>()->loadDictionary(m_app->localeProvider()->contentLanguage());
    Q_UNUSED(task);
}

bool HomepageController::sozlukYukleniyor() const
{
    return m_app && m_app->get<DictionaryProvider>()->isLoading();
}

double HomepageController::sozlukIlerleme() const
{
    return m_app ? m_app->get<DictionaryProvider>()->progress() : 0.0;
}

QCoro::Task<void> HomepageController::_maybeShowWelcome()
{
    QPointer<HomepageController> self(this);
    QPointer<AppState> app = m_app;
    try {
        // A preference that was never stored counts as not shown, so the sheet opens. The flag is
        // only read here, not written.
        if (!app || app->prefs().getBool(QStringLiteral("homepageWelcomeShown")).value_or(false))
            co_return;
        co_await app->popups()->showSheet(QStringLiteral("WelcomeDialogSheet.qml"));
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("[Homepage] karşılama sayfası açılamadı: ") + QString::fromUtf8(e.what());
    }
    Q_UNUSED(self);
}

// Runs in a fixed order: drop the remembered login, switch to a guest session, then reload role,
// profile and statistics one after the other for the new user. The running flag stays set until
// the last reload ends, which keeps the menu entry disabled for the whole time.
QCoro::Task<void> HomepageController::logout()
{
    QPointer<HomepageController> self(this);
    QPointer<AppState> app = m_app;
    if (!app)
        co_return;
    m_cikisYapiliyor = true;
    Q_EMIT changed();
    // Capturing by reference works because both the lambda and `self` live in the coroutine's
    // frame. The check inside matters on the failure path, where navigating away may already have
    // removed the controller.
    auto bitti = [&self]() {
        if (self) {
            self->m_cikisYapiliyor = false;
            Q_EMIT self->changed();
        }
    };
    try {
        // A failure to store the preference is only logged; the logout itself still goes ahead.
        co_await app->prefs().setBool(QStringLiteral("rememberMe"), false);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("logoutToGuest error: ") + QString::fromUtf8(e.what());
    }
    if (!app)
        co_return;
    try {
        const AuthResult result = co_await AuthRepository::instance().logoutToGuest();
        // Turns an unsuccessful result into an exception, so both kinds of failure share the one
        // handler that returns to the start route.
        if (!result.isSuccess)
            throw std::runtime_error("anon-failed");
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("logoutToGuest error: ") + QString::fromUtf8(e.what());
        if (self && app)
            app->navigator()->pushNamedAndRemoveUntil(QStringLiteral("/"));
        bitti();
        co_return;
    }
    if (!self || !app)
        co_return;
    // The old role is cleared before the load, and the load comes after the session switch, so
    // that it asks for the guest and not for the account just left.
    app->entitlementProvider()->clear();
    co_await app->entitlementProvider()->load();
    if (!self || !app)
        co_return;
    co_await app->get<ProfileProvider>()->loadProfile();
    if (!self || !app)
        co_return;
    co_await app->istatistikProvider()->loadDashboard();
    if (!self || !app)
        co_return;
    bitti();
    SnackBarHelper::success(*app->messenger(),
                            metin(app, "guestLogoutDone", QStringLiteral("Signed out — continuing as a guest.")));
}

// Picks the first name that fits: the full name unless it is the placeholder text, then the user
// name with "@", then "..." while a first profile is loading, and finally the guest label. A
// reload with a profile already present therefore does not flash the dots.
QString HomepageController::heroAd() const
{
    if (!m_app)
        return {};
    ProfileProvider *profil = m_app->get<ProfileProvider>();
    const std::optional<UserProfile> &p = profil->profile();
    if (p && !p->fullName.isEmpty() && p->fullName != QLatin1String("Ad Soyad Yok"))
        return p->fullName;
    if (p && p->kullaniciAdi && !p->kullaniciAdi->isEmpty())
        return QStringLiteral("@") + *p->kullaniciAdi;
    if (profil->isLoading() && !p)
        return QStringLiteral("...");
    return metin(m_app, "heroGuest", QStringLiteral("Guest"));
}

QString HomepageController::heroBasHarf() const
{
    const QString ad = heroAd();
    // The name is empty only in rare cases, such as a missing application state; "U" then keeps
    // the avatar from being blank.
    return ad.isEmpty() ? QStringLiteral("U") : ad.left(1).toUpper();
}

QString HomepageController::avatarUrl() const
{
    if (!m_app)
        return {};
    const std::optional<UserProfile> &p = m_app->get<ProfileProvider>()->profile();
    return p && p->profilePictureUrl ? *p->profilePictureUrl : QString();
}

QString HomepageController::seviye() const
{
    if (!m_app)
        return {};
    const std::optional<UserProfile> &p = m_app->get<ProfileProvider>()->profile();
    return p && p->currentLevel ? *p->currentLevel : QString();
}

bool HomepageController::figurlerBekliyor() const
{
    IstatistikProvider *stats = m_app ? m_app->istatistikProvider() : nullptr;
    // True only while the first figures are on their way; a reload with data already loaded keeps
    // the old figures on display.
    return stats && stats->yukleniyor() && !stats->yuklendi();
}

int HomepageController::streak() const
{
    return m_app ? m_app->istatistikProvider()->streak() : 0;
}

int HomepageController::bugunSoru() const
{
    int toplam = 0;
    // Adds up the counts of today's rows: rows of 12 and 8 give 20. No rows, or no application
    // state, give 0.
    if (m_app)
        for (const GunlukCalismaKaydi &kayit : m_app->istatistikProvider()->bugunAktivite())
            toplam += kayit.calismaSayi;
    return toplam;
}

int HomepageController::ogrenilenKelime() const
{
    return m_app ? m_app->istatistikProvider()->ogrenilenKelime() : 0;
}
