#include "app/application.h"

#include "app/app_state.h"
#include "app/forwarded_launches.h"
#include "app/local_backend_messages.h"
#include "core/services/messenger.h"
#include "app/navigator.h"
#include "app/protocol_links.h"
#include "app/qml_engine_setup.h"
#include "app/routes.h"
#include "app/startup_error.h"
#include "app/startup_progress.h"
#include "core/config/config.h"
#include "core/services/app_services.h"
#include "shared/data/repositories/tts_repository.h"
#include "features/auth/domain/initial_route.h"
#include "features/auth/presentation/legacy_credentials.h"
#include "platform/audio/audio_player.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/local_backend_launcher.h"
#include "platform/backend/local_backend_wait.h"
#include "platform/backend/local_pg_transport.h"
#include "platform/env/env_file.h"
#include "platform/http/http_client.h"
#include "platform/prefs/preference_store.h"
#include "platform/secure_store/secure_store.h"
#include "platform/single_instance/single_instance_guard.h"
#include "platform/system/quit_signals.h"
#include "platform/url_launcher/url_launcher.h"
#include "platform/window/scene_graph_backend.h"
#include "platform/window/window_manager.h"
#include "shared/data/services/mg_ayarlar_service.h"

#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace quillavar {

namespace {

Q_LOGGING_CATEGORY(lcStartup, "quillavar.startup")

/** Everything start-up brings up; it lives until the process ends. */
struct Runtime
{
    QStringList arguments;
    SingleInstanceGuard guard;
    std::unique_ptr<ForwardedLaunches> launches;
    std::optional<EnvFile> env;
    /** Its network access is made when a request first needs it: the local backend and a
     *  configuration without an endpoint never do. */
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<SecureStore> secureStore;
    std::unique_ptr<UrlLauncher> urlLauncher;
    std::unique_ptr<Config> config;
    std::unique_ptr<LocalBackendLauncher> localBackend;
    /** The local backend's start, begun with the process when the environment file names it. */
    std::optional<QCoro::Task<LocalBackendLauncher::Result>> earlyBackendStart;
    /** The early start creates the backend (a first run): nothing waits for it before a request does. */
    bool backendCreating = false;
    std::unique_ptr<BackendClient> backend;
    std::unique_ptr<AppState> state;
    WindowManager windowManager;
    std::unique_ptr<QQmlApplicationEngine> engine;
};

/** What the error window tells beyond the failure itself. */
struct StartupProblem
{
    LocalBackendLauncher::Diagnosis diagnosis;
    QString log;
};

void showStartupError(Runtime &rt, StartupFailure failure, const QString &detail, const StartupProblem &problem)
{
    const AppLocalizations *t = rt.state ? rt.state->catalogue()->current() : nullptr;
    const bool rightToLeft = rt.state && rt.state->localeProvider()->rightToLeft();
    // The root window (with its progress view) gives way to the error window.
    rt.engine.reset();
    rt.engine = std::make_unique<QQmlApplicationEngine>();
    prepareEngine(*rt.engine);
    rt.engine->setInitialProperties(
        startupErrorProperties(t, rightToLeft, failure, problem.diagnosis, detail, problem.log));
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

/**
 * The root window with its theme, locale and catalogue and an empty route
 * stack: it is made while the configuration and the backend are being made
 * ready, and shows the first route once that is chosen (step 11).
 */
bool openRootWindow(Runtime &rt)
{
    if (rt.engine)
        return true;
    rt.state = std::make_unique<AppState>(*rt.prefs);
    registerRoutes(rt.state->routes());
    rt.state->localeProvider();
    rt.state->themeController();
    // The drills read the shared settings directly: they are made and loaded with the root.
    rt.state->get<MgAyarlar>();
    rt.engine = std::make_unique<QQmlApplicationEngine>();
    prepareEngine(*rt.engine);
    rt.engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Quillavar/Main.qml")));
    if (rt.engine->rootObjects().isEmpty())
        return false;
    // 9. Window operations work from here on.
    auto *window = qobject_cast<QQuickWindow *>(rt.engine->rootObjects().constFirst());
    rt.windowManager.setWindow(window);
    scene_graph_backend::watchGlRenderer(window);
    return true;
}

/**
 * The application's own local backend, when the configured URL names it and
 * its scripts lie beside the program: its server is started (and on the first
 * start created, after an update upgraded) while the window shows progress.
 */
std::unique_ptr<LocalBackendLauncher> localBackendFor(const QString &url)
{
    if (!LocalPgTransport::namesDefaultBackend(url))
        return nullptr;
    const QString tools = LocalBackendLauncher::findTools(QCoreApplication::applicationDirPath());
    if (tools.isEmpty()) {
        qCWarning(lcStartup) << "The local backend's scripts are not beside the program; its server is not started";
        return nullptr;
    }
    return std::make_unique<LocalBackendLauncher>(LocalPgTransport::defaultBackendDir(), tools);
}

/**
 * Files of the local storage that no object names any more (a picture replaced or an account
 * deleted while the app was not there to remove them) go, in the background, once the first
 * screen has been drawn and there is a session: the sweep asks the database on the client's own
 * connection, and opening one only for it would load the database and TLS libraries into every
 * start, also into a first one, whose welcome screen never needs the database. With a session
 * the app's own requests open that connection anyway; without one, the session the learner
 * starts (as a guest or by signing in) brings the sweep.
 */
void sweepStorageOnceShown(Runtime &rt)
{
    BackendClient *client = rt.backend.get();
    const auto whenThereIsASession = [client]() {
        auto once = std::make_shared<QMetaObject::Connection>();
        auto swept = std::make_shared<bool>(false);
        *once = client->auth()->onAuthStateChange(client, [client, once, swept](const AuthEvent &event) {
            if (!event.session || *swept)
                return;
            *swept = true;
            QObject::disconnect(*once);
            auto sweep = client->sweepStorage();
            Q_UNUSED(sweep);
        });
        if (*swept)
            QObject::disconnect(*once);
    };
    auto *window = qobject_cast<QQuickWindow *>(rt.windowManager.window());
    if (!window) {
        whenThereIsASession();
        return;
    }
    // Emitted by the render thread: queued to this one.
    auto shown = std::make_shared<QMetaObject::Connection>();
    *shown = QObject::connect(window, &QQuickWindow::frameSwapped, client, [shown, whenThereIsASession]() {
        if (!*shown)
            return;
        QObject::disconnect(*shown);
        *shown = QMetaObject::Connection();
        whenThereIsASession();
    }, Qt::QueuedConnection);
}

// Steps 4 to 11 of start-up, each awaited before the next. The root window is
// made while they wait, but shows no route before step 11.
QCoro::Task<void> startUp(Runtime &rt)
{
    // An old version kept the login in the preferences "email" and "password", the
    // password in the clear: they go before anything else runs.
    co_await removeLegacyCredentials(*rt.prefs);

    QString upgradeProblem;
    bool restartedDuringUpdate = false;
    StartupFailure failure = StartupFailure::Configuration;
    StartupProblem problem;
    try {
        // 4. The packaged environment file (read before the first window when it could be).
        if (!rt.env)
            rt.env = EnvFile::load();

        // 5. The remote configuration (never fails). Without a fresh cache it
        // waits for the network: the window comes up meanwhile.
        rt.http = std::make_unique<HttpClient>();
        rt.config = std::make_unique<Config>(rt.prefs.get(), rt.http.get(), &*rt.env, Config::endpointSetting());
        QCoro::Task<void> configLoaded = rt.config->load();
        if (!configLoaded.isReady() && !openRootWindow(rt)) {
            QCoreApplication::exit(1);
            co_return;
        }
        co_await configLoaded;

        // 6. The backend client, with the session of an earlier run restored;
        // the local backend's server is made ready first.
        BackendOptions options;
        options.url = rt.config->supabaseUrl();
        options.anonKey = rt.config->supabaseAnonKey();
        options.preferences = rt.prefs.get();
        options.autoRefreshToken = true;
        const QString scheme = QUrl(options.url).scheme();
        if (scheme == u"https" || scheme == u"http")
            options.network = rt.http->network();
        std::optional<QCoro::Task<LocalBackendLauncher::Result>> backendReady;
        if (rt.earlyBackendStart && LocalPgTransport::namesDefaultBackend(options.url)) {
            backendReady = std::move(rt.earlyBackendStart);
            rt.earlyBackendStart.reset();
        } else if (!rt.localBackend) {
            rt.localBackend = localBackendFor(options.url);
            if (rt.localBackend)
                backendReady.emplace(rt.localBackend->ensureRunning());
        }
        if (!openRootWindow(rt)) {
            QCoreApplication::exit(1);
            co_return;
        }
        if (backendReady && rt.backendCreating) {
            // A first run: the backend is created while the learner reads the welcome
            // screen and the onboarding; the first request that needs it waits for it,
            // with the progress view (and, should the creation fail, its detail and a retry).
            qCDebug(lcStartup) << "The local backend is being created in the background";
            LocalBackendWait *wait = LocalBackendWait::instance();
            LocalBackendLauncher *launcher = rt.localBackend.get();
            rt.state->startup()->follow(wait, launcher);
            wait->hold(launcher, std::move(*backendReady));
            backendReady.reset();
            reportLocalServerRestarts(*launcher, *rt.state->messenger(), *rt.state->catalogue());
        }
        if (backendReady) {
            rt.state->startup()->begin(rt.localBackend.get());
            const LocalBackendLauncher::Result result = co_await *backendReady;
            rt.state->startup()->end();
            const AppLocalizations *t = rt.state->catalogue()->current();
            problem.log = result.log;
            switch (result.outcome) {
            case LocalBackendLauncher::Outcome::Ready:
                restartedDuringUpdate = result.restarted;
                break;
            case LocalBackendLauncher::Outcome::UpgradeFailed:
                upgradeProblem = t->localBackendUpgradeFailed();
                qCWarning(lcStartup).noquote() << "The update of the local backend failed:" << result.detail;
                break;
            case LocalBackendLauncher::Outcome::BackupFailed:
                upgradeProblem = t->localBackendBackupFailed();
                qCWarning(lcStartup).noquote() << "The backup before the update failed:" << result.detail;
                break;
            case LocalBackendLauncher::Outcome::NewerDatabase:
                failure = StartupFailure::NewerDatabase;
                throw std::runtime_error(result.detail.toStdString());
            case LocalBackendLauncher::Outcome::Failed:
                failure = StartupFailure::Database;
                problem.diagnosis = LocalBackendLauncher::diagnose(rt.localBackend->backendDir(), result);
                throw std::runtime_error(result.detail.toStdString());
            }
            reportLocalServerRestarts(*rt.localBackend, *rt.state->messenger(), *rt.state->catalogue());
        }
        rt.backend = std::make_unique<BackendClient>(options);
        co_await rt.backend->initialize();
    } catch (const std::exception &e) {
        qDebug().noquote() << "Start-up failed:" << e.what();
        showStartupError(rt, failure, QString::fromUtf8(e.what()), problem);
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
    services.konusmaServisi = [](QObject *parent) -> KonusmaServisi * { return new TtsService(parent); };

    // 7-8. Preferences and the first route, from the state restored so far.
    const QString initialRoute = initialRouteFor(*rt.prefs, *rt.backend);

    // 10. Callback links on the command line (the route is already fixed).
    co_await _handleProtocolArgs(rt.arguments, rt.backend.get());

    // 11. The root shows the first route, alone on its stack.
    rt.state->navigator()->setInitialRoute(initialRoute);
    qCDebug(lcStartup).noquote() << "First route" << initialRoute;
    if (!upgradeProblem.isEmpty())
        rt.state->messenger()->show(upgradeProblem, Messenger::Error, 15000);
    else if (restartedDuringUpdate)
        rt.state->messenger()->show(rt.state->catalogue()->current()->localBackendRestarted(), Messenger::Warning, 8000);

    // Later launches, those that came during start-up first, reach this instance from here on.
    rt.launches->startupFinished(rt.backend.get(), [&rt]() { rt.windowManager.bringToFront(); });

    sweepStorageOnceShown(rt);
}

} // namespace

int runApplication(int argc, char *argv[])
{
    // Qt Quick sizes its texture atlas from the screen (8 MiB on a 1280-wide
    // one) as soon as the first small image is shown; the icons and flags of
    // these views fill a fraction of a 512 x 512 one, and larger images get
    // textures of their own anyway.
    for (const char *name : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
        if (qEnvironmentVariableIsEmpty(name))
            qputenv(name, "512");
    }
    // Every drawing state of the scene graph is a pipeline of its own, and with
    // Mesa's software rasteriser each costs about 0.8 MiB of driver memory and the
    // compilation of its shaders before the first frame. The depth buffer only
    // lets opaque items be drawn in a pass of their own, front to back, which
    // doubles the states of every kind of item; these flat views gain nothing
    // from it, and drawn back to front with the rest they look the same.
    if (qEnvironmentVariableIsEmpty("QSG_NO_DEPTH_BUFFER"))
        qputenv("QSG_NO_DEPTH_BUFFER", "1");

    // The icon font's faces, before the toolkit's font database reads the configuration.
    leaveOutSystemIconFaces();

    // 1. The toolkit.
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quillavar"));
    QCoreApplication::setApplicationName(QStringLiteral("quillavar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLAVAR_VERSION));
    // The desktop entry this window belongs to (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("app.quillavar.quillavar"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    // The scene graph's backend, before the first window: the configuration may name one.
    std::optional<EnvFile> env;
    try {
        env = EnvFile::load();
    } catch (const EnvFileError &) {
        // Reported by start-up (step 4), with its window.
    }
    scene_graph_backend::apply(env ? env->value(QStringLiteral("QT_QUICK_BACKEND")).value_or(QString()) : QString());
    scene_graph_backend::drawChangesAtOnce();

    // 2. The audio back end, before any player exists.
    audio_backend::initialize();

    Runtime rt;
    rt.env = std::move(env);
    rt.arguments = QCoreApplication::arguments().mid(1);
    quitOnTerminationSignals(app);

    // 3. One instance: a later launch forwards its arguments and ends here.
    if (!rt.guard.ensureSingleInstance(rt.arguments))
        return 0;
    // Later launches are listened to at once; they wait until start-up is done.
    rt.launches = std::make_unique<ForwardedLaunches>(&rt.guard);

    rt.prefs = std::make_unique<PreferenceStore>(PreferenceStore::defaultPath());
    rt.secureStore = std::make_unique<SecureStore>();
    rt.urlLauncher = std::make_unique<UrlLauncher>();

    // The local backend's server starts now, while the window and its QML are made:
    // the backend the packaged environment names is nearly always the one used.
    if (rt.env) {
        if (const std::optional<QString> url = rt.env->value(QStringLiteral("SUPABASE_URL"))) {
            rt.localBackend = localBackendFor(*url);
            if (rt.localBackend) {
                rt.backendCreating
                    = !QFileInfo::exists(rt.localBackend->backendDir() + QStringLiteral("/pgdata/PG_VERSION"));
                rt.earlyBackendStart.emplace(rt.localBackend->ensureRunning());
            }
        }
    }

    QTimer::singleShot(0, &app, [&rt]() {
        auto task = startUp(rt);
        Q_UNUSED(task);
    });
    const int code = app.exec();
    if (rt.localBackend)
        rt.localBackend->stopAtExit();
    rt.engine.reset();
    rt.state.reset();
    appServices() = AppServices{};
    return code;
}

} // namespace quillavar
