/*
 * Turns a gap question's tokens into display pieces and into one plain sentence. Both come from
 * gorunumTokenleri, so the text and the pieces cannot differ in spacing.
 */
#include "shared/domain/odev_soru.h"

namespace {

// A token may be an array or a bare string; an empty array yields an empty surface.
QString yuzey(const QJsonValue &token)
{
    return token.isArray() ? token.toArray().at(0).toString() : token.toString();
}

} // namespace

QList<OdevSoru::GorunumTokeni> OdevSoru::gorunumTokenleri() const
{
    static const QStringList noktalama{QStringLiteral("."), QStringLiteral(","), QStringLiteral(";"),
                                       QStringLiteral(":"), QStringLiteral("!"), QStringLiteral("?")};
    QList<GorunumTokeni> out;
    for (int i = 0; i < tokenler.size(); ++i) {
        // A blanked position never counts as punctuation, so the gap itself keeps the space before
        // it. "Ich", "gehe", "." with position 1 blanked gives "Ich _______.".
        const bool sonrakiNoktalama = i + 1 < tokenler.size() && !bosluklar.contains(i + 1)
            && noktalama.contains(yuzey(tokenler.at(i + 1)));
        if (bosluklar.contains(i))
            out << GorunumTokeni{QStringLiteral("_______"), true, !sonrakiNoktalama};
        else
            out << GorunumTokeni{yuzey(tokenler.at(i)), false, !sonrakiNoktalama};
    }
    return out;
}

QString OdevSoru::soruCumlesi() const
{
    // Spaced as the question shows it: no space before a punctuation mark.
    QString cumle;
    for (const GorunumTokeni &token : gorunumTokenleri()) {
        cumle += token.metin;
        if (token.boslukSonra)
            cumle += QLatin1Char(' ');
    }
    return cumle.trimmed();
}
