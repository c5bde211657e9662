/*
 * Chooses the plural form of a counted text and writes values as text. A QVariant count is first
 * reduced to a whole number; the integer overload then asks pluralCategory() for the language's
 * category and settles on a form the text really has, with Other as the last resort. valueText()
 * stands apart and formats a value for display.
 */
#include "l10n/l10n_support.h"

#include <cmath>
#include <limits>

namespace l10n {

namespace {

// The forms are bit flags, so one PluralForms value can name a whole set of them.
bool has(PluralForms set, PluralForm form)
{
    return (set & static_cast<PluralForms>(form)) != 0;
}

} // namespace

// Applies the language's rule without regard to which forms a text offers. The size of a negative
// count is computed in unsigned arithmetic, because the smallest qint64 has no positive
// counterpart.
PluralForm pluralCategory(QStringView localeName, qint64 n)
{
    // Counts are never negative here; a negative count is read by its size.
    const quint64 a = n < 0 ? quint64(0) - quint64(n) : quint64(n);
    const quint64 mod10 = a % 10;
    const quint64 mod100 = a % 100;
    // Exact values come first, then the last two digits decide: 103 is Few, 111 is Many, while
    // 100, 101 and 102 end in 0 to 2 and are Other.
    if (localeName == u"ar") {
        if (a == 0)
            return PluralForm::Zero;
        if (a == 1)
            return PluralForm::One;
        if (a == 2)
            return PluralForm::Two;
        if (mod100 >= 3 && mod100 <= 10)
            return PluralForm::Few;
        if (mod100 >= 11 && mod100 <= 99)
            return PluralForm::Many;
        return PluralForm::Other;
    }
    if (localeName == u"pl") {
        if (a == 1)
            return PluralForm::One;
        // The numbers 12 to 14 are exceptions to the last-digit rule: 22 is Few but 12 is Many. 21
        // is Many too, since in Polish only 1 itself is One.
        if (mod10 >= 2 && mod10 <= 4 && !(mod100 >= 12 && mod100 <= 14))
            return PluralForm::Few;
        return PluralForm::Many;
    }
    if (localeName == u"ro") {
        if (a == 1)
            return PluralForm::One;
        // 0 needs its own test because 100 also ends in 00 and is Other. 119 is Few, 120 is Other.
        if (a == 0 || (mod100 >= 1 && mod100 <= 19))
            return PluralForm::Few;
        return PluralForm::Other;
    }
    if (localeName == u"ru" || localeName == u"uk") {
        // Unlike Polish, the last digit counts here: 21 and 101 are One, but 11 is Many.
        if (mod10 == 1 && mod100 != 11)
            return PluralForm::One;
        if (mod10 >= 2 && mod10 <= 4 && !(mod100 >= 12 && mod100 <= 14))
            return PluralForm::Few;
        return PluralForm::Many;
    }
    // de, en, tr
    return a == 1 ? PluralForm::One : PluralForm::Other;
}

PluralForm choosePluralForm(QStringView localeName, qint64 n, PluralForms available)
{
    // A form written for exactly 1 or 2 wins over the language's rule: in English, 2 takes Two if
    // the text has it, though its category is Other.
    if (n == 1 && has(available, PluralForm::One))
        return PluralForm::One;
    if (n == 2 && has(available, PluralForm::Two))
        return PluralForm::Two;
    const PluralForm category = pluralCategory(localeName, n);
    switch (category) {
    case PluralForm::Zero:
    case PluralForm::One:
    case PluralForm::Few:
    case PluralForm::Many:
        return has(available, category) ? category : PluralForm::Other;
    case PluralForm::Two:
        if (has(available, PluralForm::Two))
            return PluralForm::Two;
        // A language's dual without a text of its own borrows Few before it falls back to Other.
        return has(available, PluralForm::Few) ? PluralForm::Few : PluralForm::Other;
    case PluralForm::Other:
        break;
    }
    return PluralForm::Other;
}

PluralForm choosePluralForm(QStringView localeName, const QVariant &count, PluralForms available)
{
    bool whole = false;
    qint64 n = 0;
    switch (count.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = count.toDouble();
        // Below this bound a double still holds whole numbers exactly and the cast cannot
        // overflow. 3.0 counts as 3; 2.5, infinity and NaN are not whole and end as Other.
        whole = std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.0e15;
        n = whole ? static_cast<qint64>(d) : 0;
        break;
    }
    case QMetaType::QString:
        // Text that is no whole number leaves the flag false: " 5 " counts as 5, "2.5" leads to
        // Other.
        n = count.toString().trimmed().toLongLong(&whole);
        break;
    default:
        n = count.toLongLong(&whole);
        break;
    }
    return whole ? choosePluralForm(localeName, n, available) : PluralForm::Other;
}

QString valueText(const QVariant &value)
{
    // Signed and unsigned types are read separately, so an unsigned value above the qint64 range
    // keeps its digits.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::SChar:
        return QString::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return QString::number(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        // Numbers from views arrive as doubles: a whole one is shown as a whole number.
        const double d = value.toDouble();
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.0e15)
            return QString::number(static_cast<qint64>(d));
        // Fractions use the default format with six significant digits: 2.5 stays "2.5", but
        // 1234567.5 becomes "1.23457e+06".
        return QString::number(d);
    }
    default:
        return value.toString();
    }
}

} // namespace l10n
