#pragma once

#include <QString>
#include <QStringList>

class QQuickWindow;

/**
 * Which scene graph backend Qt Quick draws with. Where no graphics hardware
 * answers, Mesa emulates OpenGL on the CPU (llvmpipe) and compiles every
 * screen's shaders at each launch; Qt Quick's own software renderer then
 * draws the same flat screens sooner and with far less memory.
 */
namespace scene_graph_backend {

/** What the choice is made from; gathered by facts(), or set by hand in tests. */
struct Facts
{
    /** QT_QUICK_BACKEND of the process environment (the user's own choice). */
    QString environmentBackend;
    /** QSG_RHI_BACKEND of the process environment (the user picked a graphics API). */
    QString environmentRhiBackend;
    /** QT_QUICK_BACKEND of the configuration's .env files. */
    QString configuredBackend;
    /** LIBGL_ALWAYS_SOFTWARE: Mesa told to render on the CPU. */
    QString mesaAlwaysSoftware;
    /** GALLIUM_DRIVER: the Mesa driver asked for. */
    QString galliumDriver;
    /** The DRM render nodes of the machine (renderD128, …). */
    QStringList renderNodes;
    /**
     * The OpenGL renderer string an earlier run of this program saw on the same
     * render nodes (empty: none recorded), see rendererCachePath().
     */
    QString recordedGlRenderer;
};

struct Choice
{
    /** The backend to set before the first window ("software"), empty: Qt's own choice. */
    QString backend;
    /** Why, for the log. */
    QString reason;
    /** The backend came from the user and is left to Qt as it is. */
    bool userChoice = false;
};

/** Whether \a glRenderer names one of Mesa's CPU rasterisers (llvmpipe, softpipe, swrast). */
bool namesSoftwareRasteriser(const QString &glRenderer);

/** The decision itself (no I/O). */
Choice choose(const Facts &facts);

/**
 * The facts of this process and machine. \a configuredBackend is the .env
 * files' value; \a cacheFile the record of an earlier run (see rendererCachePath()).
 */
Facts facts(const QString &configuredBackend, const QString &cacheFile);

/** The render nodes of the machine as one line (names and kernel drivers), the key of the record. */
QString renderNodeKey(const QStringList &renderNodes);

/** Where the OpenGL renderer string of the last hardware-path run is kept. */
QString rendererCachePath();

/** Records \a glRenderer for the render nodes of this machine (called once the scene graph runs on OpenGL). */
void recordGlRenderer(const QString &cacheFile, const QString &glRenderer);

/**
 * Gathers the facts, makes the choice, applies it to Qt Quick and logs it once.
 * Call after the application object exists and before the first window.
 */
Choice apply(const QString &configuredBackend);

/**
 * Has a window draw a change at the next turn of the event loop rather than after Qt's default
 * wait of 5 ms for more changes: Qt Quick's software renderer draws on the window's thread when
 * the window asks for an update, so what an answer shows reaches the screen that much sooner.
 * Kept when the environment sets the wait (QT_QPA_UPDATE_IDLE_TIME). Call before the first window.
 */
void drawChangesAtOnce();

/**
 * When \a window draws through OpenGL: records the renderer string once its
 * scene graph is up, so that the next launch knows without a context of its own.
 */
void watchGlRenderer(QQuickWindow *window);

} // namespace scene_graph_backend
