/*
 * Picks the Qt Quick renderer before the first window and remembers for the next launch what
 * OpenGL turned out to be. apply() collects environment, configuration and cached record through
 * facts(), lets choose() decide and sets the result. Later watchGlRenderer() reads the live
 * renderer string and recordGlRenderer() stores it under a key of render nodes and drivers. A run
 * on the software backend writes no record, so a verdict taken from the record stands until the
 * key changes or a user's choice brings OpenGL back.
 */
#include "platform/window/scene_graph_backend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSaveFile>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcSceneGraph, "quillavar.scenegraph")

namespace scene_graph_backend {

namespace {

// apply() compares with this exact text to select the software graphics API; another non-empty
// name goes to setSceneGraphBackend().
const QString kSoftware = QStringLiteral("software");

// Case and outer spaces are ignored: "1" and "yes" are true, " Off " and an empty text are false.
bool truthy(const QString &value)
{
    const QString v = value.trimmed().toLower();
    return !v.isEmpty() && v != u"0" && v != u"false" && v != u"no" && v != u"off";
}

/** A configured name that means "the hardware path Qt picks by itself". */
bool meansQtDefault(const QString &name)
{
    static const QStringList names{QStringLiteral("rhi"), QStringLiteral("default"), QStringLiteral("opengl"),
                                   QStringLiteral("gl"), QStringLiteral("hardware")};
    return names.contains(name.trimmed().toLower());
}

} // namespace

bool namesSoftwareRasteriser(const QString &glRenderer)
{
    // Searches for a part of the text, since a renderer string carries more than the name:
    // "llvmpipe (LLVM, 256 bits)" matches. An empty string does not, so a missing record or unset
    // GALLIUM_DRIVER never leads to software.
    const QString r = glRenderer.toLower();
    return r.contains(u"llvmpipe") || r.contains(u"softpipe") || r.contains(u"swrast");
}

// The first rule that applies wins, user settings before guesses about the machine: with
// QT_QUICK_BACKEND=rhi in the environment, an empty render node list no longer matters. Only the
// first three rules set userChoice.
Choice choose(const Facts &facts)
{
    Choice choice;
    if (!facts.environmentBackend.trimmed().isEmpty()) {
        choice.backend = facts.environmentBackend.trimmed();
        choice.userChoice = true;
        choice.reason = QStringLiteral("QT_QUICK_BACKEND=%1 in the environment").arg(choice.backend);
        return choice;
    }
    // Qt reads this variable itself, so backend stays empty and apply() sets nothing.
    if (!facts.environmentRhiBackend.trimmed().isEmpty()) {
        choice.userChoice = true;
        choice.reason = QStringLiteral("QSG_RHI_BACKEND=%1 in the environment").arg(facts.environmentRhiBackend.trimmed());
        return choice;
    }
    if (!facts.configuredBackend.trimmed().isEmpty()) {
        const QString name = facts.configuredBackend.trimmed();
        // A name such as "opengl" becomes an empty backend, yet still stops the hardware checks
        // below.
        choice.backend = meansQtDefault(name) ? QString() : name;
        choice.userChoice = true;
        choice.reason = QStringLiteral("QT_QUICK_BACKEND=%1 in the configuration").arg(name);
        return choice;
    }
    if (truthy(facts.mesaAlwaysSoftware)) {
        choice.backend = kSoftware;
        choice.reason = QStringLiteral("LIBGL_ALWAYS_SOFTWARE is set: OpenGL would run on the CPU");
        return choice;
    }
    if (namesSoftwareRasteriser(facts.galliumDriver)) {
        choice.backend = kSoftware;
        choice.reason = QStringLiteral("GALLIUM_DRIVER=%1: OpenGL would run on the CPU").arg(facts.galliumDriver.trimmed());
        return choice;
    }
    if (facts.renderNodes.isEmpty()) {
        choice.backend = kSoftware;
        choice.reason = QStringLiteral("no DRM render node: OpenGL would run on the CPU");
        return choice;
    }
    if (namesSoftwareRasteriser(facts.recordedGlRenderer)) {
        choice.backend = kSoftware;
        choice.reason = QStringLiteral("OpenGL renderer \"%1\" seen on these render nodes before").arg(facts.recordedGlRenderer);
        return choice;
    }
    choice.reason = QStringLiteral("render node %1").arg(facts.renderNodes.join(QStringLiteral(", ")));
    return choice;
}

QString renderNodeKey(const QStringList &renderNodes)
{
    // With renderD128 bound to i915 the result is "renderD128=i915"; without a driver link it is
    // "renderD128=". Spaces join the nodes, so the key fits on the record's first line.
    QStringList parts;
    for (const QString &node : renderNodes) {
        const QString driver
            = QFileInfo(QStringLiteral("/sys/class/drm/%1/device/driver").arg(node)).symLinkTarget();
        parts.append(node + QLatin1Char('=') + QFileInfo(driver).fileName());
    }
    return parts.join(QLatin1Char(' '));
}

Facts facts(const QString &configuredBackend, const QString &cacheFile)
{
    Facts f;
    f.environmentBackend = qEnvironmentVariable("QT_QUICK_BACKEND");
    f.environmentRhiBackend = qEnvironmentVariable("QSG_RHI_BACKEND");
    f.configuredBackend = configuredBackend;
    f.mesaAlwaysSoftware = qEnvironmentVariable("LIBGL_ALWAYS_SOFTWARE");
    f.galliumDriver = qEnvironmentVariable("GALLIUM_DRIVER");
    // Device nodes are listed only with QDir::System. recordGlRenderer() must use the same filters
    // and order, or its key would not match here.
    f.renderNodes = QDir(QStringLiteral("/dev/dri"))
                        .entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files, QDir::Name);
    if (!f.renderNodes.isEmpty() && !cacheFile.isEmpty()) {
        QFile record(cacheFile);
        if (record.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> lines = record.readAll().split('\n');
            // Line one of the record is the key, line two the renderer. A key from other nodes or
            // drivers leaves recordedGlRenderer empty, so changed hardware is judged afresh.
            if (lines.size() >= 2 && QString::fromUtf8(lines.at(0)) == renderNodeKey(f.renderNodes))
                f.recordedGlRenderer = QString::fromUtf8(lines.at(1)).trimmed();
        }
    }
    return f;
}

QString rendererCachePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/gl-renderer");
}

void recordGlRenderer(const QString &cacheFile, const QString &glRenderer)
{
    const QStringList nodes = QDir(QStringLiteral("/dev/dri"))
                                  .entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files, QDir::Name);
    const QByteArray text = (renderNodeKey(nodes) + QLatin1Char('\n') + glRenderer + QLatin1Char('\n')).toUtf8();
    // An unchanged record is left alone, which spares a write at each launch.
    QFile current(cacheFile);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == text)
        return;
    QDir().mkpath(QFileInfo(cacheFile).absolutePath());
    // QSaveFile replaces the record only on commit, so a failed write keeps the old one.
    QSaveFile file(cacheFile);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text);
        file.commit();
    }
}

Choice apply(const QString &configuredBackend)
{
    const QString cacheFile = rendererCachePath();
    const Choice choice = choose(facts(configuredBackend, cacheFile));
    // The environment's own QT_QUICK_BACKEND is read by Qt itself.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        if (choice.backend == kSoftware)
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        else if (!choice.backend.isEmpty())
            QQuickWindow::setSceneGraphBackend(choice.backend);
    }
    qCInfo(lcSceneGraph).noquote() << "Scene graph:" << (choice.backend.isEmpty() ? QStringLiteral("default") : choice.backend)
                                   << QStringLiteral("(%1)").arg(choice.reason);
    return choice;
}

void drawChangesAtOnce()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

void watchGlRenderer(QQuickWindow *window)
{
    // apply() has to run first, since it may switch the API to software; then there is no OpenGL
    // renderer to record.
    if (!window || QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        return;
    const QString cacheFile = rendererCachePath();
    // On the render thread, where the context is current; once per run.
    QObject::connect(
        window, &QQuickWindow::sceneGraphInitialized, window,
        [cacheFile]() {
            // The direct connection keeps this on the emitting thread; a queued call would run in
            // the window's thread, where no context need be current.
            QOpenGLContext *context = QOpenGLContext::currentContext();
            if (!context)
                return;
            const auto *name = reinterpret_cast<const char *>(context->functions()->glGetString(GL_RENDERER));
            if (name)
                recordGlRenderer(cacheFile, QString::fromUtf8(name));
        },
        Qt::DirectConnection);
}

} // namespace scene_graph_backend
