#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <optional>

// Reading settings out of a JSON parameter object (a learning-path step's or a course homework's
// "parametre"): absent and null count as absent; a value of the wrong type is an error
// (std::runtime_error naming \a baglam and the key), except where a reader takes a fallback.
namespace json_parametre {

/** A JSON value as text: strings as they are, numbers without a trailing ".0", null as "null". */
QString metinOlarak(const QJsonValue &value);

/** Throws the type error of \a anahtar, which is not \a beklenen ("a number", "a text", ...). */
[[noreturn]] void turHatasi(const char *baglam, const QString &anahtar, const char *beklenen);

/** A number truncated toward zero; none when absent; a type error for anything else. */
std::optional<int> sayi(const QJsonObject &map, const QString &anahtar, const char *baglam);

/** A number truncated toward zero; \a fallback for anything else (absent, null, text, ...). */
int sayiVeya(const QJsonValue &value, int fallback);

/** A text; none when absent; a type error for anything else. */
std::optional<QString> metin(const QJsonObject &map, const QString &anahtar, const char *baglam);

/** A list as the text form of each element, in order; empty when absent; a type error otherwise. */
QStringList liste(const QJsonObject &map, const QString &anahtar, const char *baglam);

} // namespace json_parametre
