#include "app/qml_engine_setup.h"

#include "app/app_state.h"
#include "app/glow_image_provider.h"

#include "core/theme/theme_controller.h"
#include "quillavar_icon_font.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QQmlEngine>

#include <fontconfig/fontconfig.h>

namespace quillavar {

namespace {

/**
 * The packaged icon font is the file of the system's icon font package. Where the system
 * has that file (same place, same size), it is registered from there, by its path: FreeType
 * reads the glyphs it draws from the file, while registering the packaged copy would hold all
 * of it (half a megabyte) in memory, and its resource pages besides, for the few icons a
 * screen shows.
 */
bool registerSystemIconFont()
{
    const QFileInfo file(QStringLiteral(QUILLAVAR_ICON_FONT_FILE));
    return QUILLAVAR_ICON_FONT_SIZE > 0 && file.isFile() && file.size() == QUILLAVAR_ICON_FONT_SIZE
           && QFontDatabase::addApplicationFont(file.filePath()) >= 0;
}

} // namespace

void leaveOutSystemIconFaces()
{
    // The icon font package installs the family three times, as TrueType, WOFF and WOFF2, and
    // the configuration lists the WOFF2 face first: FreeType then unpacks it (Brotli) into
    // memory at every start, ahead of the first frame, and an application font of the same
    // family does not take its place. Without the system's faces the registered one is drawn.
    // Only where a face of the family is packaged, to be registered in their place.
    if (QUILLAVAR_ICON_FONT_SIZE <= 0)
        return;
    const QByteArray rule = "<fontconfig><selectfont><rejectfont><pattern><patelt name=\"family\"><string>"
                            + ThemeController::iconFontFamily().toHtmlEscaped().toUtf8()
                            + "</string></patelt></pattern></rejectfont></selectfont></fontconfig>";
    FcConfig *config = FcInitLoadConfig();
    if (!config)
        return;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(rule.constData()), FcFalse)
        && FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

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
        if (registerSystemIconFont())
            return true;
        return QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/MaterialIcons-Regular.ttf")) >= 0;
    }();
    Q_UNUSED(fontLoaded);
}

} // namespace quillavar
