#include "app/application.h"

#include "app/app_state.h"
#include "app/forwarded_launches.h"
#include "app/navigator.h"
#include "app/protocol_links.h"
#include "app/qml_engine_setup.h"
#include "app/routes.h"
#include "core/config/config.h"
#include "core/services/app_services.h"
#include "features/auth/domain/initial_route.h"
#include "features/auth/presentation/legacy_credentials.h"
#include "platform/audio/audio_player.h"
#include "platform/backend/backend_client.h"
#include "platform/env/env_file.h"
#include "platform/http/http_client.h"
#include "platform/prefs/preference_store.h"
#include "platform/secure_store/secure_store.h"
#include "platform/single_instance/single_instance_guard.h"
#include "platform/url_launcher/url_launcher.h"
#include "platform/window/window_manager.h"

#include <QDebug>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

namespace quillavar {

namespace {

/** Everything start-up brings up; it lives until the process ends. */
struct Runtime
{
    QStringList arguments;
    SingleInstanceGuard guard;
    std::unique_ptr<ForwardedLaunches> launches;
    std::optional<EnvFile> env;
    QNetworkAccessManager network;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<SecureStore> secureStore;
    std::unique_ptr<UrlLauncher> urlLauncher;
    std::unique_ptr<Config> config;
    std::unique_ptr<BackendClient> backend;
    std::unique_ptr<AppState> state;
    WindowManager windowManager;
    std::unique_ptr<QQmlApplicationEngine> engine;
};

void showStartupError(Runtime &rt, const QString &detail)
{
    rt.engine = std::make_unique<QQmlApplicationEngine>();
    prepareEngine(*rt.engine);
    rt.engine->setInitialProperties({{QStringLiteral("detail"), detail}});
    rt.engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Quillavar/StartupError.qml")));
    if (!rt.engine->rootObjects().isEmpty())
        rt.windowManager.setWindow(qobject_cast<QWindow *>(rt.engine->rootObjects().constFirst()));
    // A later launch brings this window to the front instead of going unanswered.
    if (rt.launches)
        rt.launches->startupFailed([&rt]() { rt.windowManager.bringToFront(); });
}

QString websiteSetting(const EnvFile &env, const char *key, const QString &fallback)
{
    const QByteArray fromEnvironment = qgetenv(key);
    if (!fromEnvironment.isEmpty())
        return QString::fromUtf8(fromEnvironment);
    return env.value(QString::fromLatin1(key)).value_or(fallback);
}

// Steps 4 to 11 of start-up, each awaited before the next.
QCoro::Task<void> startUp(Runtime &rt)
{
    // An old version kept the login in the preferences "email" and "password", the
    // password in the clear: they go before anything else runs.
    co_await removeLegacyCredentials(*rt.prefs);

    try {
        // 4. The packaged environment file.
        rt.env = EnvFile::load();

        // 5. The remote configuration (never fails).
        rt.http = std::make_unique<HttpClient>(&rt.network);
        rt.config = std::make_unique<Config>(rt.prefs.get(), rt.http.get(), &*rt.env, Config::endpointSetting());
        co_await rt.config->load();

        // 6. The backend client, with the session of an earlier run restored.
        BackendOptions options;
        options.url = rt.config->supabaseUrl();
        options.anonKey = rt.config->supabaseAnonKey();
        options.preferences = rt.prefs.get();
        options.autoRefreshToken = true;
        options.network = &rt.network;
        rt.backend = std::make_unique<BackendClient>(options);
        co_await rt.backend->initialize();
    } catch (const std::exception &e) {
        qDebug().noquote() << "Start-up failed:" << e.what();
        showStartupError(rt, QString::fromUtf8(e.what()));
        co_return;
    }

    AppServices &services = appServices();
    services.backend = rt.backend.get();
    services.preferences = rt.prefs.get();
    services.secureStore = rt.secureStore.get();
    services.openUrl = [launcher = rt.urlLauncher.get()](const QUrl &url) { return launcher->openExternal(url); };
    const QString website = websiteSetting(*rt.env, "WEBSITE_BASE_URL", QStringLiteral("https://quillavar.app"));
    services.passwordResetUrl = websiteSetting(*rt.env, "PASSWORD_RESET_URL", website + QStringLiteral("/reset-password"));
    services.http = rt.http.get();
    services.speech = SpeechSettings::load(&*rt.env);

    // 7-8. Preferences and the first route, from the state restored so far.
    const QString initialRoute = initialRouteFor(*rt.prefs, *rt.backend);

    // 10. Callback links on the command line (the route is already fixed).
    co_await _handleProtocolArgs(rt.arguments, rt.backend.get());

    // 11. The root, with the first route alone on its stack.
    rt.state = std::make_unique<AppState>(*rt.prefs);
    registerRoutes(rt.state->routes());
    rt.state->localeProvider();
    rt.state->themeController();
    rt.state->navigator()->setInitialRoute(initialRoute);
    rt.engine = std::make_unique<QQmlApplicationEngine>();
    prepareEngine(*rt.engine);
    rt.engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Quillavar/Main.qml")));
    if (rt.engine->rootObjects().isEmpty()) {
        QCoreApplication::exit(1);
        co_return;
    }
    // 9. Window operations work from here on.
    rt.windowManager.setWindow(qobject_cast<QQuickWindow *>(rt.engine->rootObjects().constFirst()));

    // Later launches, those that came during start-up first, reach this instance from here on.
    rt.launches->startupFinished(rt.backend.get(), [&rt]() { rt.windowManager.bringToFront(); });
}

} // namespace

int runApplication(int argc, char *argv[])
{
    // 1. The toolkit.
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quillavar"));
    QCoreApplication::setApplicationName(QStringLiteral("quillavar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLAVAR_VERSION));
    // The desktop entry this window belongs to (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("app.quillavar.quillavar"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    // 2. The audio back end, before any player exists.
    audio_backend::initialize();

    Runtime rt;
    rt.arguments = QCoreApplication::arguments().mid(1);

    // 3. One instance: a later launch forwards its arguments and ends here.
    if (!rt.guard.ensureSingleInstance(rt.arguments))
        return 0;
    // Later launches are listened to at once; they wait until start-up is done.
    rt.launches = std::make_unique<ForwardedLaunches>(&rt.guard);

    rt.prefs = std::make_unique<PreferenceStore>(PreferenceStore::defaultPath());
    rt.secureStore = std::make_unique<SecureStore>();
    rt.urlLauncher = std::make_unique<UrlLauncher>();

    QTimer::singleShot(0, &app, [&rt]() {
        auto task = startUp(rt);
        Q_UNUSED(task);
    });
    const int code = app.exec();
    rt.engine.reset();
    rt.state.reset();
    appServices() = AppServices{};
    return code;
}

} // namespace quillavar
