#include "features/dersler/data/models/ders_okuma.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <cmath>

namespace ders_okuma {

int tamsayi(const QJsonObject &row, const QString &key)
{
    const QJsonValue v = row.value(key);
    if (v.isDouble()) {
        const double d = std::trunc(v.toDouble());
        return std::isfinite(d) ? int(d) : 0;
    }
    if (v.isString()) {
        bool ok = false;
        const int n = v.toString().trimmed().toInt(&ok, 10);
        return ok ? n : 0;
    }
    return 0;
}

std::optional<QString> istegeBagliMetin(const QJsonObject &row, const QString &key)
{
    const QJsonValue v = row.value(key);
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return std::nullopt;
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = v.toDouble();
        return d == std::trunc(d) && std::abs(d) < 1e15 ? QString::number(qint64(d)) : QString::number(d);
    }
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    }
    return std::nullopt;
}

QString metin(const QJsonObject &row, const QString &key)
{
    return istegeBagliMetin(row, key).value_or(QString());
}

bool mantiksal(const QJsonObject &row, const QString &key)
{
    const QJsonValue v = row.value(key);
    if (v.isNull() || v.isUndefined())
        return false;
    if (!v.isBool())
        throw SatirHatasi("\"" + key.toStdString() + "\" is not a boolean");
    return v.toBool();
}

} // namespace ders_okuma
