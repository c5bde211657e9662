/*
 * Decodes sentences stored as JSON arrays of token arrays into CumleToken lists and builds text
 * from them. Text passes through the QString parse() to the array one and then to parseToken(),
 * and a single unreadable token drops the whole sentence. From the list, rebuild() joins the
 * surfaces into a sentence, while blankTarget() replaces a chosen word with a spoken filler and
 * returns the answer and its positions.
 */
#include "core/utils/cumle_yapi.h"

#include "core/utils/content_log.h"
#include "core/utils/json_metni.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

namespace cumle_yapi {

QString partOfSpeechName(QStringView letter)
{
    // The letters are case-sensitive, and "X" stands for AUX while "?" stands for X. A letter
    // outside the table gives an empty name, which blankTarget() treats as no match.
    static const QHash<QString, QString> table = {
        {QStringLiteral("N"), QStringLiteral("NOUN")}, {QStringLiteral("V"), QStringLiteral("VERB")},
        {QStringLiteral("J"), QStringLiteral("ADJ")},  {QStringLiteral("D"), QStringLiteral("DET")},
        {QStringLiteral("P"), QStringLiteral("PRON")}, {QStringLiteral("A"), QStringLiteral("ADP")},
        {QStringLiteral("R"), QStringLiteral("ADV")},  {QStringLiteral("k"), QStringLiteral("KORR")},
        {QStringLiteral("S"), QStringLiteral("SCONJ")}, {QStringLiteral("c"), QStringLiteral("CCONJ")},
        {QStringLiteral("T"), QStringLiteral("PART")}, {QStringLiteral("#"), QStringLiteral("NUM")},
        {QStringLiteral("G"), QStringLiteral("PROPN")}, {QStringLiteral("."), QStringLiteral("PUNCT")},
        {QStringLiteral("X"), QStringLiteral("AUX")},  {QStringLiteral("?"), QStringLiteral("X")},
    };
    return table.value(letter.toString());
}

QString functionLabel(QStringView code)
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("sb"), QStringLiteral("Subjekt")},        {QStringLiteral("fi"), QStringLiteral("Prädikat")},
        {QStringLiteral("ax"), QStringLiteral("Hilfsverb")},      {QStringLiteral("oa"), QStringLiteral("Akkusativobjekt")},
        {QStringLiteral("da"), QStringLiteral("Dativobjekt")},    {QStringLiteral("mo"), QStringLiteral("Adverbiale")},
    };
    return table.value(code.toString());
}

QString CumleToken::partOfSpeech() const
{
    return partOfSpeechName(posLetter);
}

QString jsonText(const QJsonValue &value)
{
    // A value without text becomes an empty string, so callers cannot tell the two apart.
    return jsonMetni(value).value_or(QString());
}

int elementNumber(const QJsonValue &value)
{
    if (value.isDouble()) {
        // Fractions are cut towards zero: 2.9 gives 2 and -2.9 gives -2.
        const double d = std::trunc(value.toDouble());
        // Converting an out-of-range double to int is undefined behaviour, so the range is checked
        // before the cast and such values become 0.
        if (!std::isfinite(d) || d > std::numeric_limits<int>::max() || d < std::numeric_limits<int>::min())
            return 0;
        return int(d);
    }
    if (value.isString()) {
        bool ok = false;
        // Text must be a whole number once trimmed: " 7 " gives 7, but "7.5" gives 0, unlike the
        // JSON number 7.5, which gives 7.
        const int v = value.toString().trimmed().toInt(&ok);
        return ok ? v : 0;
    }
    return 0;
}

std::optional<CumleToken> parseToken(const QJsonValue &token)
{
    if (!token.isArray())
        return std::nullopt;
    const QJsonArray a = token.toArray();
    // Entries 0 to 3 hold surface, element, lemma and part-of-speech letter and must exist.
    // Function at 5 and tags at 7 are optional, and entries 4 and 6 are not read.
    if (a.size() < 4)
        return std::nullopt;
    CumleToken t;
    t.size = int(a.size());
    t.surface = jsonText(a.at(0));
    t.element = elementNumber(a.at(1));
    t.lemma = jsonText(a.at(2));
    t.posLetter = jsonText(a.at(3));
    if (t.size > 5)
        t.function = jsonText(a.at(5));
    if (t.size > 7)
        t.tags = jsonText(a.at(7));
    return t;
}

std::optional<QList<CumleToken>> parse(const QJsonArray &tokens)
{
    QList<CumleToken> out;
    out.reserve(tokens.size());
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        auto token = parseToken(tokens.at(i));
        if (!token) {
            qCDebug(lcContent).noquote() << "[CumleYapi] token" << i << "okunamadı, cümle atlandı";
            // Giving up, instead of skipping the token, keeps list positions equal to those in the
            // stored array. An empty array is no failure and gives an empty list.
            return std::nullopt;
        }
        out.append(*token);
    }
    return out;
}

std::optional<QList<CumleToken>> parse(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Valid JSON that is not an array is refused here too; the logged error text then reports no
    // error.
    if (error.error != QJsonParseError::NoError || !doc.isArray()) {
        qCDebug(lcContent).noquote() << "[CumleYapi] liste değil, cümle atlandı:" << error.errorString();
        return std::nullopt;
    }
    return parse(doc.array());
}

const QSet<QString> &vocabularyPunctuation()
{
    static const QSet<QString> marks = {QStringLiteral("."), QStringLiteral(","), QStringLiteral(";"),
                                        QStringLiteral(":"), QStringLiteral("!"), QStringLiteral("?")};
    return marks;
}

QString rebuild(const QList<CumleToken> &tokens, const QSet<QString> &punctuation)
{
    QString out;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        // A space goes before each token except the first and those whose whole surface is a
        // listed mark: "Ich", "komme", "." becomes "Ich komme."
        if (i > 0 && !punctuation.contains(tokens.at(i).surface))
            out += u' ';
        out += tokens.at(i).surface;
    }
    return out;
}

// Goes through the tokens once, sending each match to the answer and a filler to the speech text,
// and copying the rest. For lemma "gehen" and type VERB, "Er geht heute." gives the answer "geht",
// index 1 and the speech "Er Bla Bla heute."
BlankedSentence blankTarget(const QList<CumleToken> &tokens, const QString &lemma, const QString &kelimeTuru,
                            bool modalModu)
{
    BlankedSentence out;
    QString answer;
    const QSet<QString> &punctuation = vocabularyPunctuation();
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const CumleToken &t = tokens.at(i);
        const QString pos = t.partOfSpeech();
        // The empty test keeps a token with an unknown letter from matching an empty kelimeTuru.
        const bool sameType = !pos.isEmpty() && pos == kelimeTuru;
        // Modal mode also accepts AUX tokens with function "ax" when a verb is asked for;
        // otherwise a lemma such as "können" tagged AUX would not count as VERB.
        const bool modalAux = modalModu && kelimeTuru == u"VERB" && pos == u"AUX" && t.hasFunction()
            && t.function == u"ax";
        if (t.lemma == lemma && (sameType || modalAux)) {
            out.targetIndexes.append(int(i));
            answer += t.surface + u' ';
            out.speechText += QStringLiteral("Bla Bla ");
            // With several matches, the tags come from the first one that has any.
            if (out.tags.isEmpty() && t.hasTags())
                out.tags = t.tags;
        } else {
            out.speechText += t.surface;
            const bool last = i + 1 == tokens.size();
            // The space is decided by looking ahead, so none is written before a mark or after the
            // last token.
            if (!last && !punctuation.contains(tokens.at(i + 1).surface))
                out.speechText += u' ';
        }
    }
    // Every match left a trailing space. Trimming keeps the single spaces between several matches
    // and gives an empty answer when nothing matched.
    out.correctAnswer = answer.trimmed();
    return out;
}

} // namespace cumle_yapi
