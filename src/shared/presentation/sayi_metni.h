#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

class AppLocalizations;

/**
 * Numbers and dates as the interface language writes them: the decimal sign of the language
 * ("0,5" in German and Turkish, "0.5" in English), its short date order ("15.03.26", "3/15/26").
 * Digits stay the plain ones the rest of the interface writes, in every language.
 */
namespace sayi {

/** The number and date conventions of \a texts' language; without a catalogue the C locale. */
QLocale yerel(const AppLocalizations *texts);

/** \a deger with \a basamak decimals in \a texts' language, without group separators. */
QString ondalik(double deger, int basamak, const AppLocalizations *texts);
/** The same in the interface language of the running application. */
QString ondalik(double deger, int basamak);

/** \a tarih in the language's short date form. */
QString kisaTarih(const QDate &tarih, const AppLocalizations *texts);
QString kisaTarih(const QDate &tarih);

/** Day and month of \a tarih in the language's short date order, without the year (chart labels). */
QString gunAy(const QDate &tarih, const AppLocalizations *texts);
QString gunAy(const QDate &tarih);

} // namespace sayi
