#include "app/qml_engine_setup.h"

#include "app/app_state.h"
#include "app/glow_image_provider.h"

#include "core/theme/theme_controller.h"
#include "quillavar_icon_font.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QQmlEngine>

namespace quillavar {

namespace {

/**
 * The packaged icon font is the file of the system's icon font package. Where the system
 * has that file (same place, same size) and its font configuration knows the family, the
 * font is used from there: FreeType reads the glyphs it draws from the file, while
 * registering the packaged copy would hold all of it (half a megabyte) in memory, and its
 * resource pages besides, for the few icons a screen shows. (The family is looked up in the
 * list: asking for it by name would also have fontconfig resolve aliases, before the first frame.)
 */
bool systemHasPackagedIconFont()
{
    const QFileInfo file(QStringLiteral(QUILLAVAR_ICON_FONT_FILE));
    return QUILLAVAR_ICON_FONT_SIZE > 0 && file.isFile() && file.size() == QUILLAVAR_ICON_FONT_SIZE
           && QFontDatabase::families().contains(ThemeController::iconFontFamily());
}

} // namespace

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
        if (systemHasPackagedIconFont())
            return true;
        return QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/MaterialIcons-Regular.ttf")) >= 0;
    }();
    Q_UNUSED(fontLoaded);
}

} // namespace quillavar
