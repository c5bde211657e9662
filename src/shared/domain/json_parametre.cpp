/*
 * Reads typed settings from a JSON object for callers that must tell an absent key from a
 * malformed one. The strict readers look the key up, let yok() sort out absent and null, and hand
 * a wrong type to turHatasi(), which throws. Numbers pass through kirp(), so a huge value becomes
 * a limit of int instead of an error.
 */
#include "shared/domain/json_parametre.h"

#include "core/utils/json_metni.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace json_parametre {

namespace {

bool yok(const QJsonValue &value)
{
    return value.isUndefined() || value.isNull();
}

int kirp(double d)
{
    const double t = std::trunc(d);
    // The negated test also catches NaN, which fails every comparison. Converting NaN or an
    // out-of-range double to int is undefined, so both limits are checked before the cast: -2.9
    // gives -2, and 3e9 gives 2147483647.
    if (!(t >= double(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (t > double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(t);
}

} // namespace

QString metinOlarak(const QJsonValue &value)
{
    return jsonMetni(value).value_or(u"null"_s);
}

void turHatasi(const char *baglam, const QString &anahtar, const char *beklenen)
{
    throw std::runtime_error(QStringLiteral("%1: '%2' is not %3")
                                 .arg(QLatin1String(baglam), anahtar, QLatin1String(beklenen))
                                 .toStdString());
}

std::optional<int> sayi(const QJsonObject &map, const QString &anahtar, const char *baglam)
{
    const QJsonValue value = map.value(anahtar);
    if (yok(value))
        return std::nullopt;
    if (!value.isDouble())
        turHatasi(baglam, anahtar, "a number");
    return kirp(value.toDouble());
}

int sayiVeya(const QJsonValue &value, int fallback)
{
    return value.isDouble() ? kirp(value.toDouble()) : fallback;
}

std::optional<QString> metin(const QJsonObject &map, const QString &anahtar, const char *baglam)
{
    const QJsonValue value = map.value(anahtar);
    if (yok(value))
        return std::nullopt;
    if (!value.isString())
        turHatasi(baglam, anahtar, "a text");
    return value.toString();
}

QStringList liste(const QJsonObject &map, const QString &anahtar, const char *baglam)
{
    const QJsonValue value = map.value(anahtar);
    if (yok(value))
        return {};
    if (!value.isArray())
        turHatasi(baglam, anahtar, "a list");
    QStringList out;
    // Elements are not type-checked: the list [1, null, "a"] becomes "1", "null", "a".
    for (const QJsonValue &element : value.toArray())
        out << metinOlarak(element);
    return out;
}

} // namespace json_parametre
