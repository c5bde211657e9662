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
 * letters and Arabic marks, with a number or an opening mark just before it, the brackets it
 * opened, and the punctuation after it (Wie heißt du? with its question mark). A full stop after
 * a closing bracket, a comma or colon with Arabic text after it, and a mark with other emphasis
 * than the run's last character (the plain full stop after a word in bold) belong to the
 * right-to-left sentence. \a vurgu gives each character's emphasis as bits (bold, italic, …;
 * empty: all alike); a mark with the same emphasis as the run's last character, or one bit in
 * common, is the run's. A line without right-to-left letters is one run from its first to its
 * last visible character.
 */
QList<std::pair<qsizetype, qsizetype>> latinParcalari(const QString &satir, const QList<int> &vurgu = {});

/** \a satir with each stretch of latinParcalari() isolated as left-to-right. */
QString latinParcalariniAyir(const QString &satir, const QList<int> &vurgu = {});

} // namespace yon
