/*
 * Reads typed values out of JSON rows for the statistics. In the number and text readers an absent
 * or null column gives zero or an empty text, while a value of the wrong kind throws
 * std::invalid_argument with the column's name. Dates have no such default.
 */
#include "shared/data/services/istatistik_satir.h"

#include <QJsonValue>
#include <cmath>
#include <stdexcept>

namespace istatistik_satir {

namespace {

[[noreturn]] void yanlisTur(const char *column, const char *beklenen)
{
    throw std::invalid_argument(std::string(column) + " is not " + beklenen);
}

} // namespace

int tamSayi(const QJsonObject &row, const char *column)
{
    const QJsonValue value = row.value(QLatin1String(column));
    if (value.isUndefined() || value.isNull())
        return 0;
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        yanlisTur(column, "a number");
    // The fraction is cut towards zero, so 7.9 gives 7 and -7.9 gives -7. The check above matters
    // because converting an infinite value to int is undefined.
    return int(std::trunc(value.toDouble()));
}

double ondalik(const QJsonObject &row, const char *column)
{
    const QJsonValue value = row.value(QLatin1String(column));
    if (value.isUndefined() || value.isNull())
        return 0.0;
    if (!value.isDouble())
        yanlisTur(column, "a number");
    return value.toDouble();
}

QString metin(const QJsonObject &row, const char *column)
{
    const QJsonValue value = row.value(QLatin1String(column));
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isString())
        yanlisTur(column, "a text");
    return value.toString();
}

QString metinHerTur(const QJsonObject &row, const char *column)
{
    const QJsonValue value = row.value(QLatin1String(column));
    // Seventeen digits keep different doubles apart, and a whole number such as 3 still reads "3".
    // Kinds not handled here fall through to metin(), so an array throws.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return metin(row, column);
}

QDate tarih(const QJsonObject &row, const char *column)
{
    const QDate date = QDate::fromString(metin(row, column), Qt::ISODate);
    // A missing column arrives as an empty text, which is no date, so it throws as well.
    if (!date.isValid())
        yanlisTur(column, "a date");
    return date;
}

GunlukCalismaKaydi kayit(const QJsonObject &row)
{
    return {metin(row, "kelime_tur"), tamSayi(row, "calisma_sayi"), ondalik(row, "calisma_oran")};
}

QList<QJsonObject> nesneler(const QJsonArray &rows)
{
    QList<QJsonObject> out;
    out.reserve(rows.size());
    for (const QJsonValue &row : rows) {
        // A single wrong row rejects the whole list, so no caller works with partial data.
        if (!row.isObject())
            throw std::invalid_argument("a row is not an object");
        out.append(row.toObject());
    }
    return out;
}

} // namespace istatistik_satir
