/*
 * Drives the welcome screen: colours, language choice, a turning tagline, the logo's breath, and
 * the Continue decision. Most properties are computed on demand from the app's theme and locale
 * providers or the session, whose signals are forwarded as changed() so that bindings read them
 * again. Two timers animate the screen, and updateTimers() is where the seen, resting and
 * breathing flags decide whether they run. Continue goes home, to onboarding, or through a guest
 * session request during which m_busy blocks further taps.
 */
#include "features/auth/presentation/screens/welcome_screen.h"

#include "app/app_state.h"
#include "core/utils/yeni_deger.h"
#include "shared/data/repositories/auth_repository.h"
#include "features/auth/domain/startup_route.h"
#include "platform/backend/auth_client.h"
#include "platform/prefs/preference_store.h"
#include "shared/domain/arayuz_dilleri.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"

#include <QLocale>

WelcomePalette WelcomePalette::_LightPalette()
{
    WelcomePalette p;
    p.background = QColor::fromRgba(0xFFF6EFE2);
    // The colours are written alpha first: 0x40 is 64 of 255, so this glow is about 25 % opaque,
    // while 0xFF is solid.
    p.glowTopLeft = QColor::fromRgba(0x40E8C27A);
    p.glowBottomRight = QColor::fromRgba(0x2E22D3EE);
    p.surface = QColor::fromRgba(0xFFFFFBF3);
    p.border = QColor::fromRgba(0xFFE3D6BD);
    p.selectedSurface = QColor::fromRgba(0xFFFFF3D6);
    p.selectedBorder = QColor::fromRgba(0xFFC9A227);
    p.text = QColor::fromRgba(0xFF14213D);
    p.mutedText = QColor::fromRgba(0xFF5B6478);
    p.accent = QColor::fromRgba(0xFF8A6100); // deep enough to read on the sand at 4.5:1
    p.logoBorder = QColor::fromRgba(0xFFE3D6BD);
    p.logoGlow = QColor::fromRgba(0x55C9A227);
    p.buttonFill = QColor::fromRgba(0xFF14213D);
    p.buttonBorder = QColor::fromRgba(0xFF14213D);
    p.buttonHoverShadow = QColor::fromRgba(0x5514213D);
    p.buttonText = QColor::fromRgba(0xFFF6EFE2);
    p.dark = false;
    return p;
}

WelcomePalette WelcomePalette::_DarkPalette()
{
    WelcomePalette p;
    p.background = QColor::fromRgba(0xFF0E1628);
    p.glowTopLeft = QColor::fromRgba(0x38C9A227);
    p.glowBottomRight = QColor::fromRgba(0x3022D3EE);
    p.surface = QColor::fromRgba(0xFF16213A);
    p.border = QColor::fromRgba(0xFF283452);
    p.selectedSurface = QColor::fromRgba(0xFF1F2B49);
    p.selectedBorder = QColor::fromRgba(0xFFE6C65C);
    p.text = QColor::fromRgba(0xFFF5EFE0);
    p.mutedText = QColor::fromRgba(0xFFA9B1C3);
    p.accent = QColor::fromRgba(0xFFE6C65C);
    p.logoBorder = QColor::fromRgba(0xFF283452);
    p.logoGlow = QColor::fromRgba(0x55E6C65C);
    // The button turns round compared with the light palette: gold with navy text instead of navy
    // with sand text.
    p.buttonFill = QColor::fromRgba(0xFFE6C65C);
    p.buttonBorder = QColor::fromRgba(0xFFE6C65C);
    p.buttonHoverShadow = QColor::fromRgba(0x66E6C65C);
    p.buttonText = QColor::fromRgba(0xFF0E1628);
    p.dark = true;
    return p;
}

WelcomeScreenController::WelcomeScreenController(QObject *parent)
    : WelcomeScreenController(AppState::instance(), parent)
{
}

WelcomeScreenController::WelcomeScreenController(AppState *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    // Without an app nothing is connected; the getters then fall back to fixed values and the
    // actions do nothing.
    if (m_app) {
        connect(m_app->themeProvider(), &ThemeProvider::changed, this, &WelcomeScreenController::changed);
        connect(m_app->localeProvider(), &LocaleProvider::changed, this, &WelcomeScreenController::changed);
        // The member's sign-in offer follows the session.
        if (AuthClient *auth = AuthRepository::instance().authStateChanges())
            auth->onAuthStateChange(this, [this](const AuthEvent &) { Q_EMIT changed(); });
    }
    // The tagline turns while the screen exists; the timer dies with it.
    m_taglineTimer.setInterval(kTaglineIntervalMs);
    // Each timeout shows the next tagline, wrapping to the first, and counts towards the rest.
    // With eight taglines at 2400 ms, the screen rests after 19.2 s without a wake(), back on the
    // tagline the round began with.
    connect(&m_taglineTimer, &QTimer::timeout, this, [this]() {
        const int count = int(taglines().size());
        m_taglineIndex = (m_taglineIndex + 1) % count;
        Q_EMIT taglineChanged();
        if (++m_turnsSinceWake >= count) {
            m_resting = true;
            updateTimers();
        }
    });
    // Started directly, which agrees with the initial flags: active and not resting. The breath
    // timer is only prepared here and waits for startBreathing().
    m_taglineTimer.start();
    m_breathTimer.setInterval(kBreathStepMs);
    connect(&m_breathTimer, &QTimer::timeout, this, [this]() {
        // Time is counted in steps, not read from a clock, so after a pause the breath goes on
        // from the size it had instead of jumping.
        m_breathElapsedMs += kBreathStepMs;
        Q_EMIT breathChanged();
    });
}

qreal WelcomeScreenController::breathAt(qint64 elapsedMs)
{
    // One full breath is 10000 ms. The first half lets t rise from 0 to 1, the second lets it fall
    // back, so 2500 ms and 7500 ms both give t = 0.5.
    const qint64 cycle = elapsedMs % (2 * kBreathHalfMs);
    const qreal t = cycle < kBreathHalfMs ? qreal(cycle) / kBreathHalfMs : 1.0 - qreal(cycle - kBreathHalfMs) / kBreathHalfMs;
    // Ease in and out (quadratic).
    return t < 0.5 ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
}

qreal WelcomeScreenController::breath() const
{
    return breathAt(m_breathElapsedMs);
}

void WelcomeScreenController::startBreathing()
{
    // The flag is kept even if the screen is hidden or resting now; the breath then begins when
    // updateTimers() next finds the screen moving.
    m_breathStarted = true;
    updateTimers();
}

void WelcomeScreenController::wake()
{
    // The count restarts on every sign of the learner, even when nothing rests. The early return
    // then leaves the running timers alone, because starting a running QTimer again restarts its
    // interval, and frequent input would keep the tagline from turning.
    m_turnsSinceWake = 0;
    if (!m_resting)
        return;
    m_resting = false;
    updateTimers();
}

void WelcomeScreenController::updateTimers()
{
    // Must be called after any change to m_active, m_resting or m_breathStarted, as the timers
    // don't follow the flags by themselves.
    const bool moving = m_active && !m_resting;
    if (moving)
        m_taglineTimer.start();
    else
        m_taglineTimer.stop();
    if (moving && m_breathStarted)
        m_breathTimer.start();
    else
        m_breathTimer.stop();
}

bool WelcomeScreenController::dark() const
{
    return m_app && m_app->themeProvider()->effectiveDark();
}

WelcomePalette WelcomeScreenController::palette() const
{
    return dark() ? WelcomePalette::_DarkPalette() : WelcomePalette::_LightPalette();
}

QVariantList WelcomeScreenController::interfaceLanguages() const
{
    return arayuz_dilleri::entries(arayuz_dilleri::interfaceLanguages());
}

QVariantList WelcomeScreenController::contentLanguages() const
{
    return arayuz_dilleri::entries(arayuz_dilleri::contentLanguages());
}

QString WelcomeScreenController::selectedInterfaceCode() const
{
    if (!m_app || !m_app->localeProvider()->hasLocale())
        return QStringLiteral("en");
    return m_app->localeProvider()->languageCode();
}

int WelcomeScreenController::currentLanguageIndex() const
{
    const QString code = selectedInterfaceCode();
    const int i = arayuz_dilleri::interfaceIndex(code);
    return i < 0 ? 0 : i; // Turkish when unknown
}

QString WelcomeScreenController::nativeLanguageName(const QString &code)
{
    return arayuz_dilleri::nativeName(code);
}

QString WelcomeScreenController::selectedContentCode() const
{
    const QString choice = m_app ? m_app->localeProvider()->contentChoice() : QString();
    return choice.isEmpty() ? QStringLiteral("en") : choice;
}

bool WelcomeScreenController::showsContentLanguages() const
{
    return selectedInterfaceCode() == QLatin1String("de");
}

QStringList WelcomeScreenController::taglines() const
{
    return {QStringLiteral("Deutsch lernen"),       QStringLiteral("Almanca öğren"),
            QStringLiteral("Learn German"),         QStringLiteral("تعلّم الألمانية"),
            QStringLiteral("Учите немецкий"),       QStringLiteral("Ucz się niemieckiego"),
            QStringLiteral("Вивчай німецьку"),      QStringLiteral("Învață germana")};
}

QString WelcomeScreenController::upper(const QString &text, const QString &localeName) const
{
    // The language's own rules: in Turkish the dotted i has the dotted capital İ.
    const QString language = !localeName.isEmpty() ? localeName
        : m_app                                    ? m_app->localeProvider()->languageCode()
                                                   : QStringLiteral("tr");
    return QLocale(language).toUpper(text);
}

void WelcomeScreenController::setActive(bool active)
{
    if (!yeniDeger(m_active, active))
        return;
    // Seen again (uncovered, restored): a new round.
    if (active)
        m_turnsSinceWake = 0;
    // Becoming active ends the rest; being hidden keeps it.
    m_resting = m_resting && !active;
    updateTimers();
    Q_EMIT activeChanged();
}

void WelcomeScreenController::toggleTheme()
{
    if (m_app)
        m_app->themeProvider()->toggleTheme();
}

void WelcomeScreenController::chooseInterfaceLanguage(const QString &code)
{
    if (m_app)
        m_app->localeProvider()->changeLocale(code);
}

void WelcomeScreenController::chooseContentLanguage(const QString &code)
{
    if (m_app)
        m_app->localeProvider()->changeContentLanguage(code);
}

void WelcomeScreenController::openLanguageSheet()
{
    if (m_app)
        m_app->popups()->open(QStringLiteral("DilSheeti.qml"), {{QStringLiteral("controller"), QVariant::fromValue(this)}});
}

QString WelcomeScreenController::uyeEposta() const
{
    if (!m_app)
        return {};
    // An address is returned only for a member who isn't remembered, the same user that
    // continueFlow() doesn't send straight home. A missing preference counts as not remembered.
    const std::optional<AuthUser> user = AuthRepository::instance().currentUser();
    const bool rememberMe = m_app->prefs().getBool(QStringLiteral("rememberMe")).value_or(false);
    if (!user || user->isAnonymous || rememberMe)
        return {};
    return user->email;
}

void WelcomeScreenController::uyeGirisi()
{
    if (!m_app || m_busy)
        return;
    m_app->navigator()->pushNamed(QStringLiteral("/login"), QVariantMap{{QStringLiteral("email"), uyeEposta()}});
}

void WelcomeScreenController::tapContinue()
{
    if (m_busy)
        return;
    // The coroutine runs at once up to its first suspension, so m_busy is already set when a guest
    // request is pending and this returns.
    auto task = continueFlow();
    Q_UNUSED(task);
}

QCoro::Task<void> WelcomeScreenController::continueFlow()
{
    QPointer<WelcomeScreenController> self(this);
    // Both pointers are guarded copies in the coroutine, so they can still be tested after the
    // wait even if the controller is gone.
    QPointer<AppState> app = m_app;
    if (!app)
        co_return;
    PreferenceStore &prefs = app->prefs();
    const bool rememberMe = prefs.getBool(QStringLiteral("rememberMe")).value_or(false);
    const bool onboardingSeen = prefs.getBool(QStringLiteral("onboarding_goruldu")).value_or(false);
    const AuthRepository repository = AuthRepository::instance();
    const std::optional<AuthUser> user = repository.currentUser();

    // The order decides: a guest or a remembered member goes home even if onboarding was never
    // seen. A member who isn't remembered falls through and is treated like someone without a
    // session.
    if (user && (user->isAnonymous || rememberMe)) {
        app->navigator()->pushNamedAndRemoveUntil(QStringLiteral("/homepage"));
        co_return;
    }
    if (!onboardingSeen) {
        app->navigator()->pushPage(QStringLiteral("OnboardingScreen.qml"));
        co_return;
    }
    m_busy = true;
    Q_EMIT changed();
    const bool ok = co_await ensureGuestSession(repository);
    // Either object may have been destroyed during the wait; no member may be touched before this
    // check.
    if (!self || !app)
        co_return;
    m_busy = false;
    Q_EMIT changed();
    if (ok) {
        app->navigator()->pushNamedAndRemoveUntil(QStringLiteral("/homepage"));
    } else {
        const AppLocalizations *t = app->catalogue()->current();
        SnackBarHelper::error(*app->messenger(), t ? t->guestNetworkError()
                                                   : QStringLiteral("Couldn't connect. Check your internet and try again."));
    }
}
