#pragma once

#include "features/hoeren_lesen/data/models/hoeren_lesen_kayitlari.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

/*
 * The analysed texts of listening and reading, paragraph by paragraph: the paragraphs are the
 * shown text's own, the title paragraph dropped; a paragraph with analysed sentences is a row of
 * words with their role (for the colour) and, for nouns, verbs, adjectives and adverbs that the
 * dictionary knows, a meaning (tooltip and tap). Both kinds build their view with the same rules.
 */
namespace analizli_metin {

/** The part-of-speech name of a code ("N" and "G" NOUN, "V" and "X" VERB, "J" ADJ, "R" ADV, "A" ADP, "c" CCONJ). */
std::optional<QString> posTamAd(const QString &kod);
/** A word that attaches to the one before it without a blank (punctuation, closing quotes, …). */
bool noktalamaBasi(const QString &kelime);
/** A title for comparison: leading "#"s and the blank after them removed, trimmed, lower-cased. */
QString normalizeBaslik(const QString &metin);

/** The meaning of a word of a part of speech (lower-case name); none when the dictionary has none. */
using AnlamBulucu = std::function<std::optional<QString>(const QString &kelime, const QString &pos)>;

/** An analysed sentence, whichever kind's record it came from. */
struct Cumle
{
    QString cumle;
    int paragrafNo = 0;
    QList<HoerenKelime> yapi;
};

QList<Cumle> cumleler(const QList<HoerenCumle> &analiz);
QList<Cumle> cumleler(const QList<LesenCumle> &analiz);

/**
 * The view's paragraphs: {analizli: bool, metin: plain text, kelimeler: [{metin, bosluk (a blank
 * before it), rol (empty when colouring is off), anlam (empty: none), sorgu (the word the dialog
 * opens), pos}], gruplar: [{bosluk, kelimeler}]}: the groups are the words as the view wraps
 * them, each with the punctuation that follows it without a blank. \a bul is asked only when \a anlamIpucu is set and may be empty (no dictionary).
 */
QVariantList paragraflar(const QList<Cumle> &analiz, const QStringList &metinParagraflari, const QString &baslik,
                         bool renkli, bool anlamIpucu, const AnlamBulucu &bul);

} // namespace analizli_metin
