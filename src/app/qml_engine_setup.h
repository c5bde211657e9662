#pragma once

class QQmlEngine;

namespace quillavar {

/** Prepares a QML engine for the app's module: import path and packaged fonts. */
void prepareEngine(QQmlEngine &engine);

} // namespace quillavar
