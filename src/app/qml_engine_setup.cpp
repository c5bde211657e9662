#include "app/qml_engine_setup.h"

#include "app/app_state.h"
#include "app/glow_image_provider.h"

#include <QFontDatabase>
#include <QQmlEngine>

namespace quillavar {

void prepareEngine(QQmlEngine &engine)
{
    // Qt 6.4 does not search the resource prefix of compiled-in modules by default.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    if (!engine.imageProvider(QStringLiteral("glow")))
        engine.addImageProvider(QStringLiteral("glow"), new GlowImageProvider);
    if (AppState *app = AppState::instance()) {
        app->catalogue()->publish(engine);
        // Texts the toolkit translates (its standard button labels) follow the interface language too.
        QObject::connect(app->catalogue(), &Catalogue::languageChanged, &engine, [&engine]() { engine.retranslate(); });
    }
    static const bool fontLoaded = [] {
        return QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/MaterialIcons-Regular.ttf")) >= 0;
    }();
    Q_UNUSED(fontLoaded);
}

} // namespace quillavar
