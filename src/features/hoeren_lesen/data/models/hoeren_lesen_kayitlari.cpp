#include "features/hoeren_lesen/data/models/hoeren_lesen_kayitlari.h"

#include "shared/domain/rpc_row.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <cmath>

using namespace Qt::StringLiterals;
using rpc_row::RowError;

namespace {

bool hlBos(const QJsonValue &v)
{
    return v.isUndefined() || v.isNull();
}

[[noreturn]] void hlHatali(const QString &key, const char *beklenen)
{
    throw RowError(u"\""_s + key + u"\" is not "_s + QString::fromLatin1(beklenen));
}

QString hlMetin(const QJsonObject &json, const QString &key)
{
    const QJsonValue v = json.value(key);
    if (hlBos(v))
        return {};
    if (!v.isString())
        hlHatali(key, "a text");
    return v.toString();
}

std::optional<QString> hlSecimliMetin(const QJsonObject &json, const QString &key)
{
    if (hlBos(json.value(key)))
        return std::nullopt;
    return hlMetin(json, key);
}

int hlKesik(double d)
{
    return static_cast<int>(std::trunc(d));
}

int hlTamsayi(const QJsonObject &json, const QString &key)
{
    const QJsonValue v = json.value(key);
    if (hlBos(v))
        return 0;
    if (!v.isDouble())
        hlHatali(key, "a number");
    return hlKesik(v.toDouble());
}

std::optional<int> hlSecimliTamsayi(const QJsonObject &json, const QString &key)
{
    if (hlBos(json.value(key)))
        return std::nullopt;
    return hlTamsayi(json, key);
}

int hlKimlik(const QJsonObject &json, const QString &key)
{
    const QJsonValue v = json.value(key);
    if (!v.isDouble())
        throw RowError(u"the required id \""_s + key + u"\" is missing or not a number"_s);
    return hlKesik(v.toDouble());
}

double hlGercek(const QJsonObject &json, const QString &key)
{
    const QJsonValue v = json.value(key);
    if (hlBos(v))
        return 0.0;
    if (!v.isDouble())
        hlHatali(key, "a number");
    return v.toDouble();
}

bool hlBayrak(const QJsonObject &json, const QString &key)
{
    const QJsonValue v = json.value(key);
    if (hlBos(v))
        return false;
    if (!v.isBool())
        hlHatali(key, "a flag");
    return v.toBool();
}

/** The array under \a key (empty when missing or null); anything but an array fails. */
QJsonArray hlDizi(const QJsonValue &v, const QString &key)
{
    if (hlBos(v))
        return {};
    if (!v.isArray())
        hlHatali(key, "a list");
    return v.toArray();
}

template<typename T>
QList<T> hlKayitlar(const QJsonValue &v, const QString &key)
{
    QList<T> out;
    for (const QJsonValue &e : hlDizi(v, key))
        if (e.isObject())
            out.append(T::fromJson(e.toObject()));
    return out;
}

QList<QJsonObject> hlHamSatirlar(const QJsonObject &json, const QString &key)
{
    QList<QJsonObject> out;
    for (const QJsonValue &e : hlDizi(json.value(key), key))
        if (e.isObject())
            out.append(e.toObject());
    return out;
}

QJsonObject hlAltNesne(const QJsonObject &json, const QString &key)
{
    const QJsonValue v = json.value(key);
    if (hlBos(v))
        return {};
    if (!v.isObject())
        hlHatali(key, "an object");
    return v.toObject();
}

template<typename Kelime>
QList<Kelime> hlKelimeler(const QJsonObject &json)
{
    QList<Kelime> out;
    for (const QJsonValue &e : hlDizi(json.value(u"yapi"_s), u"yapi"_s))
        if (std::optional<Kelime> k = Kelime::fromDyn(e))
            out.append(*k);
    return out;
}

} // namespace

QStringList paragraflaraBol(const QString &metin)
{
    static const QRegularExpression ayirici(u"\\n\\s*\\n"_s);
    QStringList out;
    for (const QString &parca : metin.split(ayirici)) {
        const QString t = parca.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

HoerenKategori HoerenKategori::fromJson(const QJsonObject &json)
{
    return {hlKimlik(json, u"id"_s), hlMetin(json, u"baslik"_s), hlTamsayi(json, u"sira"_s),
            hlTamsayi(json, u"icerikSayisi"_s), hlTamsayi(json, u"dinlenen"_s)};
}

LesenKategori LesenKategori::fromJson(const QJsonObject &json)
{
    return {hlKimlik(json, u"id"_s), hlMetin(json, u"baslik"_s), hlTamsayi(json, u"sira"_s),
            hlTamsayi(json, u"metinSayisi"_s), hlTamsayi(json, u"okunan"_s)};
}

HoerenKutuphane HoerenKutuphane::fromJson(const QJsonObject &json)
{
    return {hlKayitlar<HoerenKategori>(json.value(u"kategoriler"_s), u"kategoriler"_s)};
}

LesenKutuphane LesenKutuphane::fromJson(const QJsonObject &json)
{
    return {hlKayitlar<LesenKategori>(json.value(u"kategoriler"_s), u"kategoriler"_s)};
}

HoerenOzet HoerenOzet::fromJson(const QJsonObject &json)
{
    return {hlTamsayi(json, u"toplamIcerik"_s), hlTamsayi(json, u"dinlenen"_s), hlGercek(json, u"quizOran"_s),
            hlTamsayi(json, u"cozulenSoru"_s), hlTamsayi(json, u"dinlenenSure"_s)};
}

LesenOzet LesenOzet::fromJson(const QJsonObject &json)
{
    return {hlTamsayi(json, u"toplamMetin"_s), hlTamsayi(json, u"okunan"_s), hlGercek(json, u"quizOran"_s),
            hlTamsayi(json, u"cozulenSoru"_s), hlTamsayi(json, u"okunanKelime"_s)};
}

HoerenListeOgesi HoerenListeOgesi::fromJson(const QJsonObject &json)
{
    HoerenListeOgesi o;
    o.baslikId = hlKimlik(json, u"baslik_id"_s);
    o.konu = hlMetin(json, u"konu"_s);
    o.baslik = hlMetin(json, u"baslik"_s);
    o.cefr = hlMetin(json, u"cefr"_s);
    o.kelimeSayisi = hlTamsayi(json, u"kelime_sayisi"_s);
    o.duration = hlGercek(json, u"duration"_s);
    o.sesli = hlBayrak(json, u"sesli"_s);
    o.dinlendi = hlBayrak(json, u"dinlendi"_s);
    o.quizEnIyi = hlSecimliTamsayi(json, u"quiz_en_iyi"_s);
    o.quizToplam = hlSecimliTamsayi(json, u"quiz_toplam"_s);
    return o;
}

LesenListeOgesi LesenListeOgesi::fromJson(const QJsonObject &json)
{
    LesenListeOgesi o;
    o.baslikId = hlKimlik(json, u"baslik_id"_s);
    o.konu = hlMetin(json, u"konu"_s);
    o.baslik = hlMetin(json, u"baslik"_s);
    o.cefr = hlMetin(json, u"cefr"_s);
    o.kelimeSayisi = hlTamsayi(json, u"kelime_sayisi"_s);
    o.okundu = hlBayrak(json, u"okundu"_s);
    o.quizEnIyi = hlSecimliTamsayi(json, u"quiz_en_iyi"_s);
    o.quizToplam = hlSecimliTamsayi(json, u"quiz_toplam"_s);
    return o;
}

HoerenCue HoerenCue::fromJson(const QJsonObject &json)
{
    return {hlGercek(json, u"s"_s), hlGercek(json, u"e"_s), hlMetin(json, u"text"_s)};
}

QList<HoerenCue> HoerenCue::listeParse(const QJsonValue &value)
{
    return hlKayitlar<HoerenCue>(value, u"altyazi"_s);
}

std::optional<HoerenKelime> HoerenKelime::fromDyn(const QJsonValue &value)
{
    if (!value.isArray() || value.toArray().isEmpty())
        return std::nullopt;
    const QJsonArray a = value.toArray();
    const auto konum = [&a](qsizetype i) {
        return i < a.size() && a.at(i).isString() ? a.at(i).toString() : QString();
    };
    return HoerenKelime{konum(0), konum(2), konum(3), konum(5)};
}

HoerenCumle HoerenCumle::fromJson(const QJsonObject &json)
{
    HoerenCumle c;
    c.cumle = hlMetin(json, u"cumle"_s);
    c.paragrafNo = hlBos(json.value(u"paragrafNo"_s)) ? 0 : hlTamsayi(json, u"paragrafNo"_s);
    c.yapi = hlKelimeler<HoerenKelime>(json);
    return c;
}

LesenCumle LesenCumle::fromJson(const QJsonObject &json)
{
    LesenCumle c;
    c.cumle = hlMetin(json, u"cumle"_s);
    c.paragrafNo = hlBos(json.value(u"paragrafNo"_s)) ? 1 : hlTamsayi(json, u"paragrafNo"_s);
    c.yapi = hlKelimeler<LesenKelime>(json);
    return c;
}

HoerenSoru HoerenSoru::fromJson(const QJsonObject &json)
{
    HoerenSoru s;
    QJsonValue frage = json.value(u"frage"_s);
    if (hlBos(frage))
        frage = json.value(u"satz_mit_luecke"_s);
    s.frage = hlBos(frage) ? QString() : rpc_row::text(frage);
    s.antwort = hlMetin(json, u"antwort"_s);
    s.erklaerung = hlMetin(json, u"erklaerung"_s);
    for (const QJsonValue &o : hlDizi(json.value(u"optionen"_s), u"optionen"_s))
        s.optionen << rpc_row::text(o);
    return s;
}

QList<HoerenSoru> HoerenSoru::listeParse(const QJsonValue &value)
{
    return hlKayitlar<HoerenSoru>(value, u"quiz"_s);
}

bool HoerenSoru::mcMi() const
{
    return !optionen.isEmpty() && antwort.size() == 1;
}

QString HoerenSoru::antwortMetni() const
{
    if (!mcMi())
        return antwort;
    const int fark = antwort.toUpper().at(0).unicode() - u'A';
    if (fark >= 0 && fark < optionen.size())
        return optionen.at(fark);
    return antwort;
}

LesenSoru LesenSoru::fromJson(const QJsonObject &json)
{
    LesenSoru s;
    s.frage = hlMetin(json, u"frage"_s);
    s.antwort = hlMetin(json, u"antwort"_s);
    s.erklaerung = hlMetin(json, u"erklaerung"_s);
    for (const QJsonValue &o : hlDizi(json.value(u"optionen"_s), u"optionen"_s))
        if (o.isString())
            s.optionen << o.toString();
    return s;
}

QList<LesenSoru> LesenSoru::listeParse(const QJsonValue &value)
{
    return hlKayitlar<LesenSoru>(value, u"quiz"_s);
}

HoerenIcerik HoerenIcerik::fromJson(const QJsonObject &json)
{
    HoerenIcerik c;
    c.baslikId = hlKimlik(json, u"baslikId"_s);
    c.baslik = hlMetin(json, u"baslik"_s);
    c.konu = hlMetin(json, u"konu"_s);
    c.cefr = hlMetin(json, u"cefr"_s);
    c.kelimeSayisi = hlTamsayi(json, u"kelimeSayisi"_s);
    c.duration = hlGercek(json, u"duration"_s);
    c.sesYolu = hlSecimliMetin(json, u"sesYolu"_s);
    c.metin = hlMetin(json, u"metin"_s);
    c.temizMetin = hlMetin(json, u"temizMetin"_s);
    c.ceviri = hlSecimliMetin(json, u"ceviri"_s);
    c.altyazi = hlKayitlar<HoerenCue>(json.value(u"altyazi"_s), u"altyazi"_s);
    c.analiz = hlKayitlar<HoerenCumle>(json.value(u"analiz"_s), u"analiz"_s);
    c.quizLueckentext = hlKayitlar<HoerenSoru>(json.value(u"quizLueckentext"_s), u"quizLueckentext"_s);
    c.quizRf = hlKayitlar<HoerenSoru>(json.value(u"quizRf"_s), u"quizRf"_s);
    c.quizMc = hlKayitlar<HoerenSoru>(json.value(u"quizMc"_s), u"quizMc"_s);
    return c;
}

LesenMetin LesenMetin::fromJson(const QJsonObject &json)
{
    LesenMetin m;
    m.baslikId = hlKimlik(json, u"baslikId"_s);
    m.baslik = hlMetin(json, u"baslik"_s);
    m.konu = hlMetin(json, u"konu"_s);
    m.cefr = hlMetin(json, u"cefr"_s);
    m.kelimeSayisi = hlTamsayi(json, u"kelimeSayisi"_s);
    m.metin = hlMetin(json, u"metin"_s);
    m.analiz = hlKayitlar<LesenCumle>(json.value(u"analiz"_s), u"analiz"_s);
    m.quizJaNein = hlKayitlar<LesenSoru>(json.value(u"quizJaNein"_s), u"quizJaNein"_s);
    m.quizMc = hlKayitlar<LesenSoru>(json.value(u"quizMc"_s), u"quizMc"_s);
    return m;
}

HoerenIstatistik HoerenIstatistik::fromJson(const QJsonObject &json)
{
    return {HoerenOzet::fromJson(hlAltNesne(json, u"ozet"_s)), hlHamSatirlar(json, u"cefr"_s),
            hlHamSatirlar(json, u"kategoriler"_s), hlHamSatirlar(json, u"sonYediGun"_s)};
}

LesenIstatistik LesenIstatistik::fromJson(const QJsonObject &json)
{
    return {LesenOzet::fromJson(hlAltNesne(json, u"ozet"_s)), hlHamSatirlar(json, u"cefr"_s),
            hlHamSatirlar(json, u"kategoriler"_s), hlHamSatirlar(json, u"sonYediGun"_s)};
}
