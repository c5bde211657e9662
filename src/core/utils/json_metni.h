#pragma once

#include <QString>
#include <optional>

class QJsonValue;

/**
 * The text form of a JSON value that a row or a file holds where a text is expected: a text as it
 * is, true/false, a whole number without decimals, another number in its shortest exact form, a
 * list or an object as compact JSON; none for null or a missing value.
 */
std::optional<QString> jsonMetni(const QJsonValue &value);
