/*
 * Links the settings page to the shared providers for theme, language and statistics. A choice
 * goes to its provider, whose change signal is forwarded as changed(), and the bindings then call
 * the getters again; no setting is cached here. Without an application state the getters fall back
 * to fixed defaults and the choices do nothing. The one object looked after here is the speech
 * service, made at the first sample, reused for later ones and shut down with the controller.
 */
#include "features/profile/presentation/screens/settings_screen.h"

#include "app/app_state.h"
#include "core/services/app_services.h"
#include "core/services/konusma_servisi.h"
#include "platform/system/system_info.h"
#include "shared/domain/arayuz_dilleri.h"

#include <QDebug>

SettingsController::SettingsController(QObject *parent)
    : SettingsController(AppState::instance(), parent)
{
}

SettingsController::SettingsController(AppState *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    if (!m_app)
        return;
    connect(m_app->themeProvider(), &ThemeProvider::changed, this, &SettingsController::changed);
    connect(m_app->localeProvider(), &LocaleProvider::changed, this, &SettingsController::changed);
    connect(m_app->istatistikProvider(), &IstatistikProvider::changed, this, &SettingsController::changed);
}

SettingsController::~SettingsController()
{
    // Null when no sample was ever played, or when the service is already gone.
    if (KonusmaServisi *speech = m_speech) {
        // The stop is not awaited; dispose ends whatever still waits on the service.
        auto stopping = speech->stop();
        speech->dispose();
        // Deletion is left to the event loop, so a coroutine of speakSample() that is still inside
        // the service does not lose it in the middle of a call.
        speech->deleteLater();
    }
}

int SettingsController::themeMode() const
{
    return m_app ? int(m_app->themeProvider()->themeMode()) : int(ThemeProvider::ThemeMode::System);
}

QVariantList SettingsController::languages()
{
    return arayuz_dilleri::entries(arayuz_dilleri::interfaceLanguages());
}

QVariantList SettingsController::contentLanguages()
{
    return arayuz_dilleri::entries(arayuz_dilleri::contentLanguages());
}

QString SettingsController::selectedLanguage() const
{
    LocaleProvider *locale = m_app ? m_app->localeProvider() : nullptr;
    // Two cases share the default: no provider at all, and a provider that holds no locale yet.
    if (!locale || !locale->locale())
        return QStringLiteral("en");
    return LocaleProvider::canonicalLanguage(locale->locale()->languageCode);
}

bool SettingsController::contentLanguageShown() const
{
    // Relies on selectedLanguage() returning the canonical code, since only an exact "de" matches.
    return selectedLanguage() == QLatin1String("de");
}

QString SettingsController::selectedContentLanguage() const
{
    const QString stored = m_app ? m_app->localeProvider()->contentChoice() : QString();
    return stored.isEmpty() ? QStringLiteral("en") : stored;
}

int SettingsController::bugunSoru() const
{
    int toplam = 0;
    // Adds up the counts of today's records: 5 and 7 give 12, and no records give 0.
    if (m_app)
        for (const GunlukCalismaKaydi &kayit : m_app->istatistikProvider()->bugunAktivite())
            toplam += kayit.calismaSayi;
    return toplam;
}

QVariantList SettingsController::zayifNoktalar() const
{
    // Read by property name at run time: if the provider had no such property, the result would be
    // an empty list and not a build error.
    return m_app ? m_app->istatistikProvider()->property("zayifNoktalar").toList() : QVariantList();
}

bool SettingsController::onlineSpeech() const
{
    return appServices().speech.onlineConfigured();
}

QString SettingsController::versionText()
{
    QString text = system_info::applicationVersion();
#ifdef QUILLAVAR_BUILD_NUMBER
    // The macro has to expand to a string literal, quotes included. Version "1.2" with build "45"
    // gives "1.2 (45)".
    text += QStringLiteral(" (") + QStringLiteral(QUILLAVAR_BUILD_NUMBER) + QLatin1Char(')');
#endif
    return text;
}

void SettingsController::chooseTheme(int mode)
{
    // The range is checked before the cast below, so no integer outside the three modes becomes a
    // ThemeMode.
    if (!m_app || mode < 0 || mode > 2 || mode == themeMode())
        return;
    m_app->themeProvider()->changeThemeMode(ThemeProvider::ThemeMode(mode));
}

void SettingsController::chooseLanguage(const QString &code)
{
    if (m_app)
        m_app->localeProvider()->changeLocale(code);
}

void SettingsController::chooseContentLanguage(const QString &code)
{
    if (m_app)
        m_app->localeProvider()->changeContentLanguage(code);
}

QString SettingsController::sampleSentence()
{
    return QStringLiteral("Guten Tag! Ich lerne jeden Tag ein bisschen Deutsch.");
}

// The lambda captures nothing and takes its values as parameters: they are copied into the
// coroutine frame, whereas captures would vanish with the temporary lambda at its first
// suspension.
void SettingsController::speakSample()
{
    // The service is made with no parent, so the destructor has to end it. If none could be made,
    // the next call tries again.
    if (!m_speech && appServices().konusmaServisi)
        m_speech = appServices().konusmaServisi(nullptr);
    if (!m_speech)
        return;
    // The service starts its own setup once and reads aloud; its failures stay inside it.
    [](QPointer<KonusmaServisi> speech, QString text) -> QCoro::Task<void> {
        try {
            co_await speech->init();
            // The page may be closed during init(); its destructor then has the service deleted,
            // and this guarded pointer is null.
            if (speech)
                co_await speech->speakGerman(text);
        } catch (const std::exception &e) {
            qDebug().noquote() << QStringLiteral("[Ayarlar] örnek seslendirilemedi: ") + QString::fromUtf8(e.what());
        }
    }(m_speech, sampleSentence());
}

void SettingsController::openLicenses()
{
    if (m_app)
        m_app->navigator()->pushPage(QStringLiteral("LicenseScreen.qml"));
}
