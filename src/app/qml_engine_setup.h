#pragma once

class QQmlEngine;

namespace quillavar {

/** Prepares a QML engine for the app's module: import path, packaged fonts and the catalogue. */
void prepareEngine(QQmlEngine &engine);

/**
 * Leaves the system's own faces of the icon font family out of the font configuration, so that
 * the face prepareEngine() registers is the one drawn. Called before the application object,
 * whose font database reads the configuration once.
 */
void leaveOutSystemIconFaces();

} // namespace quillavar
