/*
 * Turns one step row into a record and answers typed questions about its settings. fromJson reads
 * the fixed columns at once but keeps the parametre and gecis maps raw; the accessors read those
 * maps on each call and supply a default where a reader reports no value. A wrongly typed setting
 * can therefore come to light only when its accessor is called, after the row was read without
 * complaint. The tests for the kind of step combine adimTipi with motor().
 */
#include "shared/domain/lernpfad_adim.h"

#include "shared/domain/json_parametre.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The step's readers: the shared parameter readers, with this record's name in their errors.
constexpr const char *kBaglam = "lernpfad_adim";

// Does not return, so the code after a failed type check can rely on the value having the right
// type.
[[noreturn]] void turHatasi(const QString &anahtar, const char *beklenen)
{
    json_parametre::turHatasi(kBaglam, anahtar, beklenen);
}

QString metinOlarak(const QJsonValue &value)
{
    return json_parametre::metinOlarak(value);
}

std::optional<int> sayi(const QJsonObject &map, const QString &anahtar)
{
    return json_parametre::sayi(map, anahtar, kBaglam);
}

std::optional<QString> metin(const QJsonObject &map, const QString &anahtar)
{
    return json_parametre::metin(map, anahtar, kBaglam);
}

QStringList liste(const QJsonObject &map, const QString &anahtar)
{
    return json_parametre::liste(map, anahtar, kBaglam);
}

// Only a JSON true counts: a missing key, the number 1 or the string "true" gives false instead of
// an error.
bool tamDogru(const QJsonObject &map, const QString &anahtar)
{
    const QJsonValue value = map.value(anahtar);
    return value.isBool() && value.toBool();
}

} // namespace

PrufungBilesen PrufungBilesen::fromJson(const QJsonObject &json)
{
    PrufungBilesen b;
    b.motor = metinOlarak(json.value(u"motor"_s));
    // An absent question count becomes 0, while the stage fields below stay empty, so a caller can
    // tell an absent stage from stage 0.
    b.soru = sayi(json, u"soru"_s).value_or(0);
    b.asamaId = sayi(json, u"asama_id"_s);
    b.asamaBas = sayi(json, u"asama_bas"_s);
    b.asamaSon = sayi(json, u"asama_son"_s);
    return b;
}

LernpfadAdim LernpfadAdim::fromJson(const QJsonObject &row)
{
    LernpfadAdim a;
    a.id = metinOlarak(row.value(u"id"_s));
    const QJsonValue sira = row.value(u"sira"_s);
    // The order is required: a missing key reads as undefined and fails here too, unlike
    // grup_sira, which may be absent.
    if (!sira.isDouble())
        turHatasi(u"sira"_s, "a number");
    // Fractions are cut towards zero, so 3.9 gives 3.
    a.sira = int(std::trunc(sira.toDouble()));
    a.adimTipi = metinOlarak(row.value(u"adim_tipi"_s));
    a.baslik = metinOlarak(row.value(u"baslik"_s));
    // A null, missing or non-object value converts to an empty object, which leaves the step
    // without translations.
    const QJsonObject ceviriler = row.value(u"baslik_ceviri"_s).toObject();
    // Blank and non-string entries are dropped, so that baslikDilde falls back to baslik for those
    // languages instead of returning an empty title.
    for (auto it = ceviriler.begin(); it != ceviriler.end(); ++it)
        if (it.value().isString() && !it.value().toString().trimmed().isEmpty())
            a.baslikCevirileri.insert(it.key(), it.value().toString().trimmed());
    const QJsonValue blok = row.value(u"blok"_s);
    a.blok = blok.isNull() || blok.isUndefined() ? QString() : metinOlarak(blok);
    // Anything but an object becomes an empty map here, and the accessors then answer with their
    // defaults.
    a.parametre = row.value(u"parametre"_s).toObject();
    a.gecis = row.value(u"gecis"_s).toObject();
    a.grupSira = sayi(row, u"grup_sira"_s);
    // The group texts stay unset when null or missing, which keeps "no group" distinct from a
    // group with an empty name.
    const QJsonValue grupAdi = row.value(u"grup_adi"_s);
    if (!grupAdi.isNull() && !grupAdi.isUndefined())
        a.grupAdi = metinOlarak(grupAdi);
    const QJsonValue grupHedef = row.value(u"grup_hedef"_s);
    if (!grupHedef.isNull() && !grupHedef.isUndefined())
        a.grupHedef = metinOlarak(grupHedef);
    const QJsonValue aktif = row.value(u"is_active"_s);
    // Only an explicit false switches the step off; a missing or non-boolean value leaves it
    // active.
    a.isActive = aktif.isBool() ? aktif.toBool() : true;
    return a;
}

QString LernpfadAdim::motor() const { return metin(parametre, u"motor"_s).value_or(u"kelime"_s); }

int LernpfadAdim::hedefSoru() const
{
    // The test is for presence, not for a non-zero value: a deger of 0 is returned as 0. With
    // deger 12 and hedef_soru 30 the result is 12; without either it is 20.
    if (const auto deger = sayi(gecis, u"deger"_s))
        return *deger;
    return sayi(parametre, u"hedef_soru"_s).value_or(20);
}

int LernpfadAdim::asamaId() const { return sayi(parametre, u"asama_id"_s).value_or(1); }
int LernpfadAdim::gecisYuzde() const { return sayi(parametre, u"gecis_yuzde"_s).value_or(75); }
int LernpfadAdim::gecisDogru() const { return sayi(parametre, u"gecis_dogru"_s).value_or(10); }
int LernpfadAdim::hedefEleman() const { return sayi(parametre, u"hedef_eleman"_s).value_or(50); }
int LernpfadAdim::elemanMinYuzde() const { return sayi(parametre, u"eleman_min_yuzde"_s).value_or(80); }
int LernpfadAdim::elemanMinDogru() const { return sayi(parametre, u"eleman_min_dogru"_s).value_or(3); }
int LernpfadAdim::mgHavuzLimit() const { return sayi(parametre, u"limit"_s).value_or(50); }
// Falls back to the step's own blok, which is itself empty when the row had none.
QString LernpfadAdim::mgDuzey() const { return metin(parametre, u"duzey"_s).value_or(blok); }
QString LernpfadAdim::mgZaman() const { return metin(parametre, u"zaman"_s).value_or(u"prasent"_s); }
QString LernpfadAdim::mgAyrim() const { return metin(parametre, u"ayrim"_s).value_or(u"karisik"_s); }
QString LernpfadAdim::mgSoruTipi() const { return metin(parametre, u"soru_tipi"_s).value_or(u"karisik"_s); }
QString LernpfadAdim::mgForm() const { return metin(parametre, u"form"_s).value_or(u"komparativ"_s); }
QStringList LernpfadAdim::fiiller() const { return liste(parametre, u"fiiller"_s); }
QStringList LernpfadAdim::tipler() const { return liste(parametre, u"tipler"_s); }
QStringList LernpfadAdim::haller() const { return liste(parametre, u"haller"_s); }
std::optional<int> LernpfadAdim::listeId() const { return sayi(parametre, u"liste_id"_s); }
// Expects the same language keys as the baslik_ceviri column; a language without an entry gets the
// untranslated title.
QString LernpfadAdim::baslikDilde(const QString &dil) const
{
    return baslikCevirileri.value(dil, baslik);
}

std::optional<int> LernpfadAdim::baslikId() const { return sayi(parametre, u"baslik_id"_s); }
std::optional<int> LernpfadAdim::kategoriSira() const { return sayi(parametre, u"kategori_sira"_s); }
// Reads the sira inside parametre, which is separate from the row's own sira column held in the
// field of that name.
std::optional<int> LernpfadAdim::dersSira() const { return sayi(parametre, u"sira"_s); }

std::optional<QString> LernpfadAdim::dersTip() const
{
    // Other step types get no value even when their parametre holds a ders_tip.
    if (adimTipi != u"ders_okuma"_s && adimTipi != u"test"_s)
        return std::nullopt;
    return metin(parametre, u"ders_tip"_s);
}

QString LernpfadAdim::gecisTip() const { return metin(gecis, u"tip"_s).value_or(u"okundu"_s); }
bool LernpfadAdim::guclendirmeMi() const { return tamDogru(parametre, u"guclendirme"_s); }
bool LernpfadAdim::ekstraMi() const { return tamDogru(parametre, u"ekstra"_s); }
bool LernpfadAdim::seviyeKilitMi() const { return tamDogru(parametre, u"seviye_kilit"_s); }
// Both conditions are needed: a test without a motor setting counts as "kelime" through motor()
// and is not a prufung.
bool LernpfadAdim::prufungMu() const { return adimTipi == u"test"_s && motor() == u"prufung"_s; }
bool LernpfadAdim::horenlesenMi() const { return adimTipi == u"horen"_s || adimTipi == u"lesen"_s; }
bool LernpfadAdim::hoerenKutuphaneMi() const { return adimTipi == u"horen"_s && motor() == u"kutuphane"_s; }
bool LernpfadAdim::lesenKutuphaneMi() const { return adimTipi == u"lesen"_s && motor() == u"kutuphane"_s; }

QList<int> LernpfadAdim::tempuslar() const
{
    const QJsonValue value = parametre.value(u"tempuslar"_s);
    // A missing, non-list or empty setting gives the single entry 0, so the result holds at least
    // one element.
    if (!value.isArray() || value.toArray().isEmpty())
        return {0};
    QList<int> out;
    for (const QJsonValue &element : value.toArray()) {
        // One element that is not a number fails the whole call, not just that entry; [1, 2.7]
        // gives 1 and 2.
        if (!element.isDouble())
            turHatasi(u"tempuslar"_s, "a list of numbers");
        out << int(std::trunc(element.toDouble()));
    }
    return out;
}

// Shares the soru_tipi key with mgSoruTipi but has another default, so the two differ when the key
// is absent: "cloze" here, "karisik" there.
QString LernpfadAdim::soruTipi() const { return metin(parametre, u"soru_tipi"_s).value_or(u"cloze"_s); }

int LernpfadAdim::prufungEsik() const
{
    // Same precedence as hedefSoru: deger in gecis wins over esik in parametre, and 70 applies
    // when both are absent.
    if (const auto deger = sayi(gecis, u"deger"_s))
        return *deger;
    return sayi(parametre, u"esik"_s).value_or(70);
}

QList<PrufungBilesen> LernpfadAdim::prufungBilesenler() const
{
    const QJsonValue value = parametre.value(u"bilesenler"_s);
    // Absent components mean an empty list, but a value of another type is an error, unlike in
    // tempuslar, where a non-list falls back to the default.
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isArray())
        turHatasi(u"bilesenler"_s, "a list");
    QList<PrufungBilesen> out;
    for (const QJsonValue &element : value.toArray()) {
        if (!element.isObject())
            turHatasi(u"bilesenler"_s, "a list of maps");
        out << PrufungBilesen::fromJson(element.toObject());
    }
    return out;
}

QString LernpfadAdim::listeModu() const { return metin(parametre, u"mod"_s).value_or(u"cumle"_s); }

bool LernpfadAdim::pekistirmeMi() const
{
    const QJsonValue yol = parametre.value(u"yol"_s);
    // The comparison is exact, including the letter ş: a spelling with a plain s or a capital
    // gives false, as does a value that is not a string.
    return yol.isString() && yol.toString() == u"pekiştirme"_s;
}
