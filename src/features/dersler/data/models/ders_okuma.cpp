/*
 * Reads single columns of a lesson row, replacing unusable numbers and missing texts with defaults
 * but refusing a flag of the wrong type.
 */
#include "features/dersler/data/models/ders_okuma.h"

#include "core/utils/json_metni.h"

#include <QJsonValue>
#include <cmath>

namespace ders_okuma {

int tamsayi(const QJsonObject &row, const QString &key)
{
    const QJsonValue v = row.value(key);
    if (v.isDouble()) {
        // Cuts the fraction: 3.9 gives 3 and -3.9 gives -3.
        const double d = std::trunc(v.toDouble());
        return std::isfinite(d) ? int(d) : 0;
    }
    if (v.isString()) {
        bool ok = false;
        // Only whole numbers parse: " 12 " gives 12, but "3.5" gives 0.
        const int n = v.toString().trimmed().toInt(&ok, 10);
        return ok ? n : 0;
    }
    return 0;
}

std::optional<QString> istegeBagliMetin(const QJsonObject &row, const QString &key)
{
    return jsonMetni(row.value(key));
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
    // Numbers and texts are refused too, so 1 or "true" throws.
    if (!v.isBool())
        throw SatirHatasi("\"" + key.toStdString() + "\" is not a boolean");
    return v.toBool();
}

} // namespace ders_okuma
