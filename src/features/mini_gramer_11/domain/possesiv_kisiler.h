#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/** One person of the possessive-determiner drill and its possessive stem. */
struct PossesivKisi
{
    /** The label shown ("sie (Pl.)"). */
    QString etiket;
    /** The statistics cell ("siePl"). */
    QString id;
    /** The possessive stem: the right answer. */
    QString kok;
    /** The built-in Turkish meaning. */
    QString anlam;
    /** The key of the drills' shared meaning table. */
    QString anlamAnahtari;

    bool operator==(const PossesivKisi &) const = default;
};

namespace possesiv {

/** The eight persons, easiest first: ich, du, er, es, sie, wir, ihr, sie (Pl.). */
const QList<PossesivKisi> &possesivKisiler();
/** The six stems the options come from: mein, dein, sein, ihr, unser, euer. */
const QStringList &possesivKokler();
/** The label without its parenthesised parts and the blanks before them ("sie (Pl.)" → "sie"). */
QString seslendirmeMetni(const QString &etiket);

} // namespace possesiv
