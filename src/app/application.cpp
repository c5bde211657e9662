#include "app/application.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "app/qml_engine_setup.h"
#include "platform/prefs/preference_store.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QUrl>

namespace quillavar {

int runApplication(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quillavar"));
    QCoreApplication::setApplicationName(QStringLiteral("quillavar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLAVAR_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    PreferenceStore prefs(PreferenceStore::defaultPath());
    AppState state(prefs);

    QQmlApplicationEngine engine;
    prepareEngine(engine);
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quillavar/Main.qml")));
    return app.exec();
}

} // namespace quillavar
