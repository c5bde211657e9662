#pragma once

#include <QList>
#include <QString>
#include <utility>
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

/**
 * The stretches [start, end) of \a satir, a line of right-to-left text, that keep the order of
 * Latin text: each run from its first to its last Latin letter or digit, between right-to-left
 * letters and Arabic marks, with a number or an opening mark just before it, the brackets it
 * opened, and the punctuation after it (Wie heißt du? with its question mark). A full stop after
 * a closing bracket, a comma or colon with Arabic text after it, a full stop or the dots of "and
 * so on" after German words that continue an Arabic sentence (all but the end of a German sentence, which starts with a
 * capital or a number and not inside the Arabic sentence), and a mark with
 * other emphasis than the run's last character (the plain full stop after a word in bold) belong
 * to the right-to-left sentence. \a vurgu gives each character's emphasis as bits (bold, italic, …;
 * empty: all alike); a mark with the same emphasis as the run's last character, or one bit in
 * common, is the run's. A line without right-to-left letters is one run from its first to its
 * last visible character.
 */
QList<std::pair<qsizetype, qsizetype>> latinParcalari(const QString &satir, const QList<int> &vurgu = {});

/**
 * The positions of the arrows "←" inside the stretches \a parcalar of \a satir: an arrow that joins
 * two German parts of one left-to-right run ("machen ← mach-", written for the right-to-left line)
 * points the way the German reads once the run is isolated, so it is drawn as "→".
 */
QList<qsizetype> dondurulecekOklar(const QString &satir, const QList<std::pair<qsizetype, qsizetype>> &parcalar);

/**
 * \a satir with each stretch of latinParcalari() isolated as left-to-right, an arrow inside a
 * stretch turned the way the German reads (dondurulecekOklar()).
 */
QString latinParcalariniAyir(const QString &satir, const QList<int> &vurgu = {});

/**
 * A line that mixes both directions as the interface reads it: under a right-to-left interface
 * (\a sagdanSolaArayuz) a right-to-left mark leads it, so that it reads from the right even where
 * it starts with a German word ("Präsens وPräteritum …", "Präsens (3/5)"), and only its Latin runs
 * are isolated as left-to-right (latinParcalariniAyir()); a left-to-right interface keeps it as it is.
 */
QString karisikSatir(const QString &satir, bool sagdanSolaArayuz);
/** karisikSatir() in the direction of \a t's language. */
QString karisikSatir(const QString &satir, const AppLocalizations *t);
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
