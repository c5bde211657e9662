#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

/**
 * Reading the rows that the backend's procedures return: typed values with the
 * rules the records use, and the text form the log lines write.
 */
namespace rpc_row {

/** A row that lacks a required value, or holds one of another type. */
class RowError : public std::runtime_error
{
public:
    explicit RowError(const QString &message);
};

/** A number, truncated toward zero; throws for a missing value or one that is not a number. */
qint64 requiredInt(const QJsonObject &row, const QString &key);
/** A number as a real; throws for a missing value or one that is not a number. */
double requiredReal(const QJsonObject &row, const QString &key);
/** A text; throws for a missing value or one that is not text. */
QString requiredText(const QJsonObject &row, const QString &key);
/** A boolean; throws for a missing value or one that is not a boolean. */
bool requiredBool(const QJsonObject &row, const QString &key);

/** A number truncated, none when missing or null; throws for another type. */
std::optional<qint64> optionalInt(const QJsonObject &row, const QString &key);
/** A text, none when missing or null; throws for another type. */
std::optional<QString> optionalText(const QJsonObject &row, const QString &key);

/** A list of numbers, each truncated; empty when missing or null; throws for another type. */
QList<qint64> intList(const QJsonObject &row, const QString &key);
/** A list of numbers as reals; empty when missing or null; throws for another type. */
QList<double> realList(const QJsonObject &row, const QString &key);
/** A list with every member turned to text; empty when missing or null; throws for another type. */
QStringList textList(const QJsonObject &row, const QString &key);

/**
 * A value in its ordinary text form, as the log lines write it: a text as it
 * is, a whole number without decimals, another number with at least one,
 * true/false, null (also a missing value) as "null", a list as its elements in
 * brackets separated by ", ", an object as its members in braces.
 */
QString text(const QJsonValue &value);
/**
 * A value read where a row holds a text: a text as it is, a number or true/false in the form
 * `text` gives them; empty for null, a missing value, a list or an object.
 */
QString scalarText(const QJsonValue &value);
/** The elements of a list in brackets, separated by ", ". */
QString listText(const QStringList &items);
template<typename Number>
QString numberListText(const QList<Number> &items)
{
    QStringList parts;
    for (Number n : items)
        parts << QString::number(n);
    return listText(parts);
}

/** A row value as an integer: an integer as it is, another number truncated, numeric text parsed; else 0. */
qint64 looseInt(const QJsonValue &value);
/** A row value as a real: a number converted, numeric text parsed; else 0. */
double looseReal(const QJsonValue &value);

} // namespace rpc_row
