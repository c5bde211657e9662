#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

namespace l10n {

/** A plural form of a formatting operation, and the CLDR cardinal category of a count. */
enum class PluralForm : unsigned {
    Zero = 1u << 0,
    One = 1u << 1,
    Two = 1u << 2,
    Few = 1u << 3,
    Many = 1u << 4,
    Other = 1u << 5,
};

/** The set of forms an operation gives in one language. */
using PluralForms = unsigned;

constexpr PluralForms operator|(PluralForm a, PluralForm b)
{
    return static_cast<PluralForms>(a) | static_cast<PluralForms>(b);
}
constexpr PluralForms operator|(PluralForms a, PluralForm b)
{
    return a | static_cast<PluralForms>(b);
}

/** The CLDR cardinal category of the whole number \a n in the language \a localeName. */
PluralForm pluralCategory(QStringView localeName, qint64 n);

/**
 * The form an operation shows for the count \a n: the one form for exactly 1,
 * the two form for exactly 2 where the operation gives one, otherwise the form
 * of the count's category, falling back to the nearest form given.
 */
PluralForm choosePluralForm(QStringView localeName, qint64 n, PluralForms available);
/** The same for a count that may arrive as a text: a value that is no whole number takes the other form. */
PluralForm choosePluralForm(QStringView localeName, const QVariant &count, PluralForms available);

/** A value inserted into a text: whole numbers in plain digits, texts unchanged. */
QString valueText(const QVariant &value);

} // namespace l10n
