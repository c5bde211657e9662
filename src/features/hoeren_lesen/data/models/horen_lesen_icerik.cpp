#include "features/hoeren_lesen/data/models/horen_lesen_icerik.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

/** The text form of any JSON value (a number without a needless fraction, an object as compact JSON). */
QString hlGorevMetinBicimi(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double:
        return QString::number(v.toDouble(), 'g', 17);
    case QJsonValue::Bool:
        return v.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    default:
        return QString();
    }
}

std::optional<QString> hlGorevSecimliMetin(const QJsonObject &json, const QString &anahtar)
{
    const QJsonValue v = json.value(anahtar);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    return hlGorevMetinBicimi(v);
}

} // namespace

HorenLesenSoru HorenLesenSoru::fromJson(const QJsonObject &json)
{
    HorenLesenSoru s;
    s.soru = hlGorevSecimliMetin(json, u"soru"_s).value_or(QString());
    s.tip = hlGorevSecimliMetin(json, u"tip"_s).value_or(u"mcq"_s);
    for (const QJsonValue &v : json.value(u"secenekler"_s).toArray())
        s.secenekler.append(hlGorevMetinBicimi(v));
    s.dogru = hlGorevSecimliMetin(json, u"dogru"_s).value_or(QString());
    return s;
}

QStringList HorenLesenSoru::degerler() const
{
    return mcqMu() ? secenekler : QStringList{u"d"_s, u"y"_s};
}

HorenLesenIcerik HorenLesenIcerik::fromRpc(const QJsonObject &json)
{
    HorenLesenIcerik c;
    c.baslik = hlGorevSecimliMetin(json, u"baslik"_s).value_or(QString());
    c.metin = hlGorevSecimliMetin(json, u"metin"_s);
    c.transkript = hlGorevSecimliMetin(json, u"transkript"_s);
    c.sesYolu = hlGorevSecimliMetin(json, u"ses_yolu"_s);
    for (const QJsonValue &v : json.value(u"sorular"_s).toArray())
        if (v.isObject())
            c.sorular.append(HorenLesenSoru::fromJson(v.toObject()));
    return c;
}
