#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

/** The interface and content languages as the language choosers list them (welcome, settings). */
namespace arayuz_dilleri {

/** One language row: its code, its name in its own script and its packaged flag. */
struct Dil
{
    QString code;
    QString name;
    QString flag; ///< a resource URL, "qrc:/assets/flags/<country>.svg"
    /** The flag drawn for a 30 × 20 mark (the welcome screen), "qrc:/assets/flags/<country>_60x40.png". */
    QString miniFlag;
};

/** The eight interface languages in display order: tr, de, en, ar, ru, pl, uk, ro. */
const QList<Dil> &interfaceLanguages();
/** The content languages: the same rows without German. */
QList<Dil> contentLanguages();
/** A row as a map with the keys code, name, flag and miniFlag, for the views. */
QVariantMap entry(const Dil &dil);
QVariantList entries(const QList<Dil> &diller);
/** The language's name in its own script; empty for an unknown code. */
QString nativeName(const QString &code);
/** The position of \a code among the interface languages, or -1. */
int interfaceIndex(const QString &code);

} // namespace arayuz_dilleri
