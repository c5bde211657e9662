/*
 * Builds the listening and reading records from the backend's JSON answers. The small readers at
 * the top settle how one field is taken from an object; the templates after them combine those
 * readers into lists and whole records, with the key names passed in where listening and reading
 * spell them differently. Each public fromJson picks the templates and keys for its type and
 * descends into nested lists. A RowError raised in a nested record passes up through every level,
 * so the caller gets a complete record or none.
 */
#include "features/hoeren_lesen/data/models/hoeren_lesen_kayitlari.h"

#include "shared/domain/rpc_row.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <cmath>

using namespace Qt::StringLiterals;
using rpc_row::RowError;

namespace {

// Qt returns undefined for a missing key and null for an explicit JSON null. Testing both lets the
// readers below treat the two alike.
bool hlBos(const QJsonValue &v)
{
    return v.isUndefined() || v.isNull();
}

QString hlMetin(const QJsonObject &json, const QString &key)
{
    return rpc_row::optionalText(json, key).value_or(QString());
}

// Absence survives here, so a caller can tell "no value" from a real 0; hlTamsayi gives that
// difference up.
std::optional<int> hlSecimliTamsayi(const QJsonObject &json, const QString &key)
{
    const std::optional<qint64> n = rpc_row::optionalInt(json, key);
    return n ? std::optional<int>(int(*n)) : std::nullopt;
}

int hlTamsayi(const QJsonObject &json, const QString &key)
{
    return hlSecimliTamsayi(json, key).value_or(0);
}

// An id has no default. isDouble() is false for a missing key, for null and for a text such as
// "12", so all three throw; a fraction is cut, 12.9 giving 12.
int hlKimlik(const QJsonObject &json, const QString &key)
{
    const QJsonValue v = json.value(key);
    if (!v.isDouble())
        throw RowError(u"the required id \""_s + key + u"\" is missing or not a number"_s);
    return static_cast<int>(std::trunc(v.toDouble()));
}

double hlGercek(const QJsonObject &json, const QString &key)
{
    // The empty test must come first: an absent value gets its default here, and requiredReal is
    // asked only about a value that is there.
    return hlBos(json.value(key)) ? 0.0 : rpc_row::requiredReal(json, key);
}

bool hlBayrak(const QJsonObject &json, const QString &key)
{
    return hlBos(json.value(key)) ? false : rpc_row::requiredBool(json, key);
}

// Because it never returns, callers can go straight on to toArray() or toObject() after the type
// check. A call for "quizMc" reads: "quizMc" is not a list.
[[noreturn]] void hlHatali(const QString &key, const char *beklenen)
{
    throw RowError(u"\""_s + key + u"\" is not "_s + QString::fromLatin1(beklenen));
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

// Elements that are not objects are skipped, but a faulty object is not: an exception from
// T::fromJson ends the whole list. An object, the number 5 and another object give two records in
// their order. The key serves the error text only.
template<typename T>
QList<T> hlKayitlar(const QJsonValue &v, const QString &key)
{
    QList<T> out;
    for (const QJsonValue &e : hlDizi(v, key))
        if (e.isObject())
            out.append(T::fromJson(e.toObject()));
    return out;
}

// The rows are passed on as they came, so their fields are not checked here; whoever reads them
// has to do that.
QList<QJsonObject> hlHamSatirlar(const QJsonObject &json, const QString &key)
{
    QList<QJsonObject> out;
    for (const QJsonValue &e : hlDizi(json.value(key), key))
        if (e.isObject())
            out.append(e.toObject());
    return out;
}

// A missing object becomes an empty one, from which the record is then built with its defaults.
QJsonObject hlAltNesne(const QJsonObject &json, const QString &key)
{
    const QJsonValue v = json.value(key);
    if (hlBos(v))
        return {};
    if (!v.isObject())
        hlHatali(key, "an object");
    return v.toObject();
}

// Words arrive as arrays, not objects, so hlKayitlar would drop every one of them. fromDyn decides
// instead which entries are words, and the others are left out.
template<typename Kelime>
QList<Kelime> hlKelimeler(const QJsonObject &json)
{
    QList<Kelime> out;
    for (const QJsonValue &e : hlDizi(json.value(u"yapi"_s), u"yapi"_s))
        if (std::optional<Kelime> k = Kelime::fromDyn(e))
            out.append(*k);
    return out;
}

/** A library category: its id, title and order, how many titles it holds and how many the learner finished. */
template<typename Kategori>
Kategori hlKategori(const QJsonObject &json, const QString &sayiKey, const QString &bitenKey)
{
    // The values are matched to the members by position, so this order must follow the
    // declarations of both category types. The last three are all int: swapping two of them would
    // still compile and mix up the figures.
    return {hlKimlik(json, u"id"_s), hlMetin(json, u"baslik"_s), hlTamsayi(json, u"sira"_s), hlTamsayi(json, sayiKey),
            hlTamsayi(json, bitenKey)};
}

/** A statistics summary: titles, finished titles, quiz rate, questions solved and one figure of its own. */
template<typename Ozet>
Ozet hlOzet(const QJsonObject &json, const QString &toplamKey, const QString &bitenKey, const QString &sonKey)
{
    // Also filled by position: both summary types must keep total, finished, rate, solved and own
    // figure in this order.
    return {hlTamsayi(json, toplamKey), hlTamsayi(json, bitenKey), hlGercek(json, u"quizOran"_s),
            hlTamsayi(json, u"cozulenSoru"_s), hlTamsayi(json, sonKey)};
}

/** The title fields a list entry and an opened content share, under the answer's own spelling of the keys. */
template<typename Kayit>
void hlBaslikAlanlari(Kayit &k, const QJsonObject &json, const QString &idKey, const QString &kelimeSayisiKey)
{
    k.baslikId = hlKimlik(json, idKey);
    k.konu = hlMetin(json, u"konu"_s);
    k.baslik = hlMetin(json, u"baslik"_s);
    k.cefr = hlMetin(json, u"cefr"_s);
    k.kelimeSayisi = hlTamsayi(json, kelimeSayisiKey);
}

// List answers spell their keys with underscores, opened contents do not, hence the key names
// passed on here. The two quiz figures stay optional, so a title without a result differs from one
// with a result of 0.
template<typename Oge>
void hlListeOgesi(Oge &o, const QJsonObject &json)
{
    hlBaslikAlanlari(o, json, u"baslik_id"_s, u"kelime_sayisi"_s);
    o.quizEnIyi = hlSecimliTamsayi(json, u"quiz_en_iyi"_s);
    o.quizToplam = hlSecimliTamsayi(json, u"quiz_toplam"_s);
}

template<typename Cumle, typename Kelime>
Cumle hlCumle(const QJsonObject &json, int varsayilanParagraf)
{
    Cumle c;
    c.cumle = hlMetin(json, u"cumle"_s);
    // hlTamsayi alone would turn a missing number into 0 and lose the default of the reading side,
    // which is 1. A 0 that the answer does give is kept.
    c.paragrafNo = hlBos(json.value(u"paragrafNo"_s)) ? varsayilanParagraf : hlTamsayi(json, u"paragrafNo"_s);
    c.yapi = hlKelimeler<Kelime>(json);
    return c;
}

template<typename Istatistik, typename Ozet>
Istatistik hlIstatistik(const QJsonObject &json)
{
    // The three row lists have the same type, so only their order here ties each key to its
    // member.
    return {Ozet::fromJson(hlAltNesne(json, u"ozet"_s)), hlHamSatirlar(json, u"cefr"_s),
            hlHamSatirlar(json, u"kategoriler"_s), hlHamSatirlar(json, u"sonYediGun"_s)};
}

} // namespace

// A single line break stays inside its paragraph: "A\nB\n \nC" gives "A\nB" and "C". Several blank
// lines in a row count as one separator, since \s also matches line breaks. Text that is empty or
// only white space gives an empty list.
QStringList paragraflaraBol(const QString &metin)
{
    // Static, so the pattern is compiled once and not on every call.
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
    return hlKategori<HoerenKategori>(json, u"icerikSayisi"_s, u"dinlenen"_s);
}

LesenKategori LesenKategori::fromJson(const QJsonObject &json)
{
    return hlKategori<LesenKategori>(json, u"metinSayisi"_s, u"okunan"_s);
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
    return hlOzet<HoerenOzet>(json, u"toplamIcerik"_s, u"dinlenen"_s, u"dinlenenSure"_s);
}

LesenOzet LesenOzet::fromJson(const QJsonObject &json)
{
    return hlOzet<LesenOzet>(json, u"toplamMetin"_s, u"okunan"_s, u"okunanKelime"_s);
}

HoerenListeOgesi HoerenListeOgesi::fromJson(const QJsonObject &json)
{
    HoerenListeOgesi o;
    hlListeOgesi(o, json);
    o.duration = hlGercek(json, u"duration"_s);
    o.sesli = hlBayrak(json, u"sesli"_s);
    o.dinlendi = hlBayrak(json, u"dinlendi"_s);
    return o;
}

LesenListeOgesi LesenListeOgesi::fromJson(const QJsonObject &json)
{
    LesenListeOgesi o;
    hlListeOgesi(o, json);
    o.okundu = hlBayrak(json, u"okundu"_s);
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

// Positions 1 and 4 are ignored. A short array is accepted: with "ging", null and "gehen" the word
// is "ging", the lemma "gehen", and pos and rol are empty.
std::optional<HoerenKelime> HoerenKelime::fromDyn(const QJsonValue &value)
{
    if (!value.isArray() || value.toArray().isEmpty())
        return std::nullopt;
    const QJsonArray a = value.toArray();
    // Covers a position past the end and one that holds no string; both give an empty text instead
    // of an error.
    const auto konum = [&a](qsizetype i) {
        return i < a.size() && a.at(i).isString() ? a.at(i).toString() : QString();
    };
    return HoerenKelime{konum(0), konum(2), konum(3), konum(5)};
}

HoerenCumle HoerenCumle::fromJson(const QJsonObject &json)
{
    return hlCumle<HoerenCumle, HoerenKelime>(json, 0);
}

LesenCumle LesenCumle::fromJson(const QJsonObject &json)
{
    return hlCumle<LesenCumle, LesenKelime>(json, 1);
}

// Gap-fill questions may carry their text under "satz_mit_luecke". That key is used only when
// "frage" is missing or null; an empty "frage" is kept as it is.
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

// Both conditions are needed: a gap-fill answer can be a single character too, but then there are
// no options for it to point at.
bool HoerenSoru::mcMi() const
{
    return !optionen.isEmpty() && antwort.size() == 1;
}

QString HoerenSoru::antwortMetni() const
{
    if (!mcMi())
        return antwort;
    // The letter's distance from A is the option's index, in either case: "b" becomes "B", gives 1
    // and picks the second option.
    const int fark = antwort.toUpper().at(0).unicode() - u'A';
    // A character that names no option, such as "E" with three options (index 4) or a digit (below
    // 0), falls through to the answer itself.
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
    // Options that are not strings are dropped here, so the list can be shorter than the one in
    // the answer. This does not shift the right answer, which is held as text and not as a
    // position.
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
    hlBaslikAlanlari(c, json, u"baslikId"_s, u"kelimeSayisi"_s);
    c.duration = hlGercek(json, u"duration"_s);
    // The audio path and the translation stay optional so that their absence remains visible; the
    // plain texts fall back to empty.
    c.sesYolu = rpc_row::optionalText(json, u"sesYolu"_s);
    c.metin = hlMetin(json, u"metin"_s);
    c.temizMetin = hlMetin(json, u"temizMetin"_s);
    c.ceviri = rpc_row::optionalText(json, u"ceviri"_s);
    c.altyazi = hlKayitlar<HoerenCue>(json.value(u"altyazi"_s), u"altyazi"_s);
    c.analiz = hlKayitlar<HoerenCumle>(json.value(u"analiz"_s), u"analiz"_s);
    // The three quiz kinds share one record type and differ only by the list they are in.
    c.quizLueckentext = hlKayitlar<HoerenSoru>(json.value(u"quizLueckentext"_s), u"quizLueckentext"_s);
    c.quizRf = hlKayitlar<HoerenSoru>(json.value(u"quizRf"_s), u"quizRf"_s);
    c.quizMc = hlKayitlar<HoerenSoru>(json.value(u"quizMc"_s), u"quizMc"_s);
    return c;
}

LesenMetin LesenMetin::fromJson(const QJsonObject &json)
{
    LesenMetin m;
    hlBaslikAlanlari(m, json, u"baslikId"_s, u"kelimeSayisi"_s);
    m.metin = hlMetin(json, u"metin"_s);
    m.analiz = hlKayitlar<LesenCumle>(json.value(u"analiz"_s), u"analiz"_s);
    m.quizJaNein = hlKayitlar<LesenSoru>(json.value(u"quizJaNein"_s), u"quizJaNein"_s);
    m.quizMc = hlKayitlar<LesenSoru>(json.value(u"quizMc"_s), u"quizMc"_s);
    return m;
}

// The listening and reading answers use the same outer keys, so only the type of the summary
// differs.
HoerenIstatistik HoerenIstatistik::fromJson(const QJsonObject &json)
{
    return hlIstatistik<HoerenIstatistik, HoerenOzet>(json);
}

LesenIstatistik LesenIstatistik::fromJson(const QJsonObject &json)
{
    return hlIstatistik<LesenIstatistik, LesenOzet>(json);
}
