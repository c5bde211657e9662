#pragma once

class QQmlEngine;

namespace quillavar {

/** Prepares a QML engine for the app's module: import path, packaged fonts and the catalogue. */
void prepareEngine(QQmlEngine &engine);

} // namespace quillavar
