/*
 * Reads members of a JSON row as C++ values and turns JSON values into text. The strict readers
 * and the list readers throw a RowError naming the key when the type is wrong; the loose ones fall
 * back to 0 instead. The required readers also throw on a missing or null member, the optional
 * ones give none and the lists come back empty. The text side is recursive: text calls itself for
 * nested lists and objects, and textList and scalarText build on it. The functions keep no state,
 * so they can be called in any order.
 */
#include "shared/domain/rpc_row.h"

#include <QJsonArray>
#include <QLocale>
#include <cmath>

namespace rpc_row {

namespace {

// QJsonObject::value gives Undefined for an absent key, and an explicit null is treated the same
// way, so the callers have only the type left to check.
QJsonValue present(const QJsonObject &row, const QString &key)
{
    const QJsonValue value = row.value(key);
    if (value.isUndefined() || value.isNull())
        throw RowError(QStringLiteral("\"%1\" is missing").arg(key));
    return value;
}

// Being noreturn, it ends the caller's path: the code after each type check may read the value
// without an else.
[[noreturn]] void wrongType(const QString &key, const QString &expected)
{
    throw RowError(QStringLiteral("\"%1\" is not %2").arg(key, expected));
}

// Cuts toward zero rather than rounding: 2.9 gives 2 and -2.9 gives -2.
qint64 truncated(double value)
{
    return static_cast<qint64>(std::trunc(value));
}

// A caller cannot tell a missing list from an empty one; only a value of another type throws.
QJsonArray listOrEmpty(const QJsonObject &row, const QString &key)
{
    const QJsonValue value = row.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isArray())
        wrongType(key, QStringLiteral("a list"));
    return value.toArray();
}

QString realText(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value)) + QStringLiteral(".0");
    // The shortest form writes the fewest digits that read back as the same double, so 0.1 stays
    // "0.1" without a tail of rounding digits.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

RowError::RowError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

qint64 requiredInt(const QJsonObject &row, const QString &key)
{
    const QJsonValue value = present(row, key);
    // Numeric text such as "5" is refused here; looseInt is the reader that parses it.
    if (!value.isDouble())
        wrongType(key, QStringLiteral("a number"));
    return truncated(value.toDouble());
}

double requiredReal(const QJsonObject &row, const QString &key)
{
    const QJsonValue value = present(row, key);
    if (!value.isDouble())
        wrongType(key, QStringLiteral("a number"));
    return value.toDouble();
}

QString requiredText(const QJsonObject &row, const QString &key)
{
    const QJsonValue value = present(row, key);
    // An empty text passes, since only the type is checked.
    if (!value.isString())
        wrongType(key, QStringLiteral("text"));
    return value.toString();
}

bool requiredBool(const QJsonObject &row, const QString &key)
{
    const QJsonValue value = present(row, key);
    if (!value.isBool())
        wrongType(key, QStringLiteral("a boolean"));
    return value.toBool();
}

std::optional<qint64> optionalInt(const QJsonObject &row, const QString &key)
{
    const QJsonValue value = row.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isDouble())
        wrongType(key, QStringLiteral("a number"));
    return truncated(value.toDouble());
}

std::optional<QString> optionalText(const QJsonObject &row, const QString &key)
{
    const QJsonValue value = row.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        wrongType(key, QStringLiteral("text"));
    return value.toString();
}

QList<qint64> intList(const QJsonObject &row, const QString &key)
{
    QList<qint64> out;
    for (const QJsonValue &member : listOrEmpty(row, key)) {
        // One member of another type, null included, rejects the whole list; no partial list is
        // returned.
        if (!member.isDouble())
            wrongType(key, QStringLiteral("a list of numbers"));
        out << truncated(member.toDouble());
    }
    return out;
}

QList<double> realList(const QJsonObject &row, const QString &key)
{
    QList<double> out;
    for (const QJsonValue &member : listOrEmpty(row, key)) {
        if (!member.isDouble())
            wrongType(key, QStringLiteral("a list of numbers"));
        out << member.toDouble();
    }
    return out;
}

QStringList textList(const QJsonObject &row, const QString &key)
{
    QStringList out;
    for (const QJsonValue &member : listOrEmpty(row, key))
        out << text(member);
    return out;
}

QString scalarText(const QJsonValue &value)
{
    // The kinds are named one by one because text would give "null" for a null and bracketed text
    // for a list, which must not pass for content here.
    if (value.isString() || value.isDouble() || value.isBool())
        return text(value);
    return {};
}

QString text(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        // Below 9e15 a whole double is exact and fits qint64, so the cast loses nothing: 3.0 is
        // written "3". The finite test comes first to keep NaN and infinity away from the cast.
        const double d = value.toDouble();
        // JSON does not tell 3 from 3.0; the backend's integers arrive as whole numbers.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9e15)
            return QString::number(static_cast<qint64>(d));
        return realText(d);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array: {
        // Elements are joined without quotes: [1, ["a", null]] becomes "[1, [a, null]]".
        QStringList parts;
        for (const QJsonValue &element : value.toArray())
            parts << text(element);
        return listText(parts);
    }
    case QJsonValue::Object: {
        QStringList parts;
        const QJsonObject object = value.toObject();
        // QJsonObject iterates in key order, so the members come out sorted by key, not in the
        // order they were sent.
        for (auto it = object.begin(); it != object.end(); ++it)
            parts << it.key() + QStringLiteral(": ") + text(it.value());
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("null");
}

QString listText(const QStringList &items)
{
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// A number is truncated, but text must be a whole integer: 3.7 gives 3, " 42 " gives 42 and the
// text "3.7" gives 0. A result of 0 may therefore be a real zero or an unreadable value.
qint64 looseInt(const QJsonValue &value)
{
    if (value.isDouble())
        return truncated(value.toDouble());
    if (value.isString()) {
        bool ok = false;
        const qint64 n = value.toString().trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    return 0;
}

double looseReal(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double d = value.toString().trimmed().toDouble(&ok);
        return ok ? d : 0;
    }
    return 0;
}

} // namespace rpc_row
