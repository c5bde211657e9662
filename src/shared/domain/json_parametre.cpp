#include "shared/domain/json_parametre.h"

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
    if (!(t >= double(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (t > double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(t);
}

} // namespace

QString metinOlarak(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        if (std::trunc(d) == d && std::abs(d) < 9.0e15)
            return QString::number(qint64(d));
        return QString::number(d);
    }
    case QJsonValue::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return u"null"_s;
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    return u"null"_s;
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
    for (const QJsonValue &element : value.toArray())
        out << metinOlarak(element);
    return out;
}

} // namespace json_parametre
