#pragma once

#include <QList>
#include <QString>
#include <utility>

/**
 * Writing direction inside mixed texts: a German sentence or a figure like "0 / 116" set in an
 * Arabic line keeps its own left-to-right order (its punctuation at its end, its numbers in order)
 * when it is isolated with the Unicode marks LRI … PDI.
 */
namespace yon {

/** \a metin isolated as left-to-right (U+2066 … U+2069); an empty text stays empty. */
QString soldanSaga(const QString &metin);

/**
 * The stretches [start, end) of \a satir, a line of right-to-left text, that keep the order of
 * Latin text: each run from its first to its last Latin letter or digit, between right-to-left
 * letters, with a number or an opening mark just before it, the brackets it opened, and the
 * punctuation after it (Wie heißt du? with its question mark). A full stop or comma after a
 * closing bracket, or with other emphasis than the run's last character (a word in bold before
 * the Arabic sentence's full stop), belongs to the right-to-left sentence. \a vurgu gives each
 * character's emphasis as bits (bold, italic, …; empty: all alike); a mark that shares a bit with
 * the run's last character, or has the same emphasis, is the run's. A line without right-to-left letters is
 * one run from its first to its last visible character.
 */
QList<std::pair<qsizetype, qsizetype>> latinParcalari(const QString &satir, const QList<int> &vurgu = {});

/** \a satir with each stretch of latinParcalari() isolated as left-to-right. */
QString latinParcalariniAyir(const QString &satir, const QList<int> &vurgu = {});

} // namespace yon
