#pragma once

#include <QString>

/**
 * Writing direction inside mixed texts: a German sentence or a figure like "0 / 116" set in an
 * Arabic line keeps its own left-to-right order (its punctuation at its end, its numbers in order)
 * when it is isolated with the Unicode marks LRI … PDI.
 */
namespace yon {

/** \a metin isolated as left-to-right (U+2066 … U+2069); an empty text stays empty. */
QString soldanSaga(const QString &metin);

} // namespace yon
