#pragma once

#include "l10n/app_localizations.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <stdexcept>

/** A catalogue was asked for a locale whose language is none of the eight interface languages. */
class UnsupportedLocaleError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace l10n {

/** The interface languages, in order: ar, de, en, pl, ro, ru, tr, uk (language only, no country). */
const QStringList &supportedLocales();

/**
 * The language code of a locale written as language[_Script][_COUNTRY] (with
 * "_" or "-"): its language subtag, with a deprecated subtag replaced by its
 * preferred value (mo -> ro, iw -> he, ...). Script and country play no part.
 */
QString languageCodeOf(QStringView localeTag);

/** Whether the catalogue has a language class for the locale; agrees with lookupAppLocalizations. */
bool isSupportedLocale(QStringView localeTag);
bool isSupportedLocale(const QLocale &locale);

} // namespace l10n

/**
 * A new catalogue instance for the locale: the class of its language code,
 * with localeName set to that code. Throws UnsupportedLocaleError when the
 * language is none of the eight.
 */
std::unique_ptr<AppLocalizations> lookupAppLocalizations(QStringView localeTag);
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale &locale);
