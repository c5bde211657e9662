/*
 * Holds the fixed tables of the possessive drill, the persons with their stems and meanings, and
 * turns a person's label into the text read aloud.
 */
#include "features/mini_gramer_11/domain/possesiv_kisiler.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace possesiv {

const QList<PossesivKisi> &possesivKisiler()
{
    // The id must stay unique, as the statistics cells are told apart by it alone: er and es share
    // the stem sein, and sie and siePl share both stem and meaning.
    static const QList<PossesivKisi> kisiler{
        {u"ich"_s, u"ich"_s, u"mein"_s, u"benim"_s, u"anlamPossIch"_s},
        {u"du"_s, u"du"_s, u"dein"_s, u"senin"_s, u"anlamPossDu"_s},
        {u"er"_s, u"er"_s, u"sein"_s, u"onun (er/es)"_s, u"anlamPossEr"_s},
        {u"es"_s, u"es"_s, u"sein"_s, u"onun (er/es)"_s, u"anlamPossEr"_s},
        {u"sie"_s, u"sie"_s, u"ihr"_s, u"onun (sie) / onların"_s, u"anlamPossIhr"_s},
        {u"wir"_s, u"wir"_s, u"unser"_s, u"bizim"_s, u"anlamPossWir"_s},
        {u"ihr"_s, u"ihr"_s, u"euer"_s, u"sizin"_s, u"anlamPossIhrPl"_s},
        {u"sie (Pl.)"_s, u"siePl"_s, u"ihr"_s, u"onun (sie) / onların"_s, u"anlamPossIhr"_s},
    };
    return kisiler;
}

const QStringList &possesivKokler()
{
    static const QStringList kokler{u"mein"_s, u"dein"_s, u"sein"_s, u"ihr"_s, u"unser"_s, u"euer"_s};
    return kokler;
}

QString seslendirmeMetni(const QString &etiket)
{
    // The pattern is built once and kept; remove changes the string it is called on, hence the
    // copy of the label.
    static const QRegularExpression parantez(u"\\s*\\([^)]*\\)"_s);
    return QString(etiket).remove(parantez).trimmed();
}

} // namespace possesiv
