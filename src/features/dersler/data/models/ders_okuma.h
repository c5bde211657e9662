#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>
#include <stdexcept>

/** The reading rules of the lesson rows: lenient numbers and texts, strict booleans. */
namespace ders_okuma {

/** A boolean column that holds something else; the whole list read fails with it. */
class SatirHatasi : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/** An integer stays, any other number is truncated toward zero, a decimal text is parsed; everything else is 0. */
int tamsayi(const QJsonObject &row, const QString &key);
/** Any present value in its text form; "" when absent or null. */
QString metin(const QJsonObject &row, const QString &key);
/** Any present value in its text form; absent when absent or null. */
std::optional<QString> istegeBagliMetin(const QJsonObject &row, const QString &key);
/** A boolean; false when absent or null; throws SatirHatasi for any other value. */
bool mantiksal(const QJsonObject &row, const QString &key);

} // namespace ders_okuma
