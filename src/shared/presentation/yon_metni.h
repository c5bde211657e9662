#pragma once

#include <QString>
#include <QStringList>

class AppLocalizations;

/**
 * Writing direction inside mixed texts: a German sentence or a figure like "0 / 116" set in an
 * Arabic line keeps its own left-to-right order (its punctuation at its end, its numbers in order)
 * when it is isolated with the Unicode marks LRI … PDI.
 */
namespace yon {

/** \a metin isolated as left-to-right (U+2066 … U+2069); an empty text stays empty. */
QString soldanSaga(const QString &metin);

/** Whether the language of \a t is written from right to left (no catalogue: Turkish, no). */
bool sagdanSola(const AppLocalizations *t);

/**
 * One line of \a parcalar joined by \a ayirac ("A1 · 34 words · ~1 min") that reads in the
 * direction of \a t's language. Under a right-to-left language each part is isolated by its own
 * first letter (FSI … PDI), so that a German title keeps its order and an Arabic count its number
 * beside its word, and a right-to-left mark leads the line, so that the parts follow one another
 * from the right even where the first one is German. A left-to-right language joins the parts
 * as they are. Empty parts are left out.
 */
QString satir(const QStringList &parcalar, const AppLocalizations *t, const QString &ayirac = QStringLiteral(" · "));

} // namespace yon
