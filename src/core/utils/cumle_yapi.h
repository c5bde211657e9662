#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

/** The sentence-structure format `CumleYapi`: one JSON array per token of an analysed sentence. */
namespace cumle_yapi {

/** One token: [0] surface, [1] element number, [2] lemma, [3] part-of-speech letter, [5] function, [7] tags. */
struct CumleToken
{
    QString surface;
    /** Tokens that share an element number form one sentence element. */
    int element = 0;
    QString lemma;
    QString posLetter;
    /** Syntactic function code (sb, fi, ax, oa, da, mo, og, od, op); empty when the token has none. */
    QString function;
    /** Morphological tags joined by "|", for example CA|GM|NS; empty when the token has none. */
    QString tags;
    /** How many positions the token array has (at least 4). */
    int size = 4;

    bool hasFunction() const { return size > 5; }
    bool hasTags() const { return size > 7; }
    /** The word-type name of the part-of-speech letter ("NOUN", "VERB", ...), or empty text. */
    QString partOfSpeech() const;
};

/** The word-type name of a part-of-speech letter; empty text for a letter outside the table. Case matters. */
QString partOfSpeechName(QStringView letter);

/** The label of a function code ("Subjekt", "Prädikat", ...), or empty text for og/od/op and unknown codes. */
QString functionLabel(QStringView code);

/** A JSON value in its text form: a string as it is, null as empty text, numbers in decimal. */
QString jsonText(const QJsonValue &value);

/** The element number rule: an integer, a real (truncated) or decimal text; anything else is 0. */
int elementNumber(const QJsonValue &value);

/**
 * Reads one token array. Gives nothing when the value is not an array of at
 * least four positions.
 */
std::optional<CumleToken> parseToken(const QJsonValue &token);

/**
 * Reads a whole sentence structure from its column text (or an already decoded
 * list). A sentence that is not a JSON array of token arrays cannot be used:
 * it gives nothing and is logged, so that the reader can skip it.
 */
std::optional<QList<CumleToken>> parse(const QString &text);
std::optional<QList<CumleToken>> parse(const QJsonArray &tokens);

/** The punctuation marks of the vocabulary question: . , ; : ! ? */
const QSet<QString> &vocabularyPunctuation();

/** The sentence rebuilt: surfaces joined by one blank, without a blank before a punctuation token. */
QString rebuild(const QList<CumleToken> &tokens, const QSet<QString> &punctuation = vocabularyPunctuation());

/** A sentence with the asked word's tokens blanked. */
struct BlankedSentence
{
    /** Positions of the target tokens. */
    QList<int> targetIndexes;
    /** The target surfaces joined by single blanks, in sentence order. */
    QString correctAnswer;
    /** The sentence as read aloud, "Bla Bla " in place of every target token. */
    QString speechText;
    /** The tags of the first target token that carries any. */
    QString tags;
};

/**
 * Finds and blanks the tokens of the asked word: every token whose lemma is
 * \a lemma and whose part of speech is \a kelimeTuru (so a separable verb's
 * stem and particle both), and, in modal-verb mode, a modal used as an
 * auxiliary (AUX with function "ax") of a VERB word.
 */
BlankedSentence blankTarget(const QList<CumleToken> &tokens, const QString &lemma, const QString &kelimeTuru,
                            bool modalModu = false);

} // namespace cumle_yapi
