/*
 * Reads the content of a listen-or-read task leniently: fields are converted to text, and a wrong
 * shape leaves a gap instead of raising an error here. fromRpc builds the questions through
 * HorenLesenSoru::fromJson, and whether the result can be used is judged afterwards by gecerliMi()
 * and cevaplanabilir().
 */
#include "features/hoeren_lesen/data/models/horen_lesen_icerik.h"

#include "core/utils/json_metni.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

QString hlGorevMetinBicimi(const QJsonValue &v)
{
    return jsonMetni(v).value_or(QString());
}

std::optional<QString> hlGorevSecimliMetin(const QJsonObject &json, const QString &anahtar)
{
    return jsonMetni(json.value(anahtar));
}

} // namespace

HorenLesenSoru HorenLesenSoru::fromJson(const QJsonObject &json)
{
    HorenLesenSoru s;
    s.soru = hlGorevSecimliMetin(json, u"soru"_s).value_or(QString());
    s.tip = hlGorevSecimliMetin(json, u"tip"_s).value_or(u"mcq"_s);
    // An option without a text form is kept as an empty text, so the number and order of the tiles
    // match the answer.
    for (const QJsonValue &v : json.value(u"secenekler"_s).toArray())
        s.secenekler.append(hlGorevMetinBicimi(v));
    s.dogru = hlGorevSecimliMetin(json, u"dogru"_s).value_or(QString());
    return s;
}

// For a "dy" question the options sent are ignored. The comparison with `dogru` is exact, so "d"
// can be answered and "D" cannot.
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
