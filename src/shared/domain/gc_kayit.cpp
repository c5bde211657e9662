/*
 * Reads the kept daily tour from its JSON value and writes it back, delegating each step to
 * GcAdim. Missing or null parts are treated as absent, whereas parts of the wrong kind throw
 * GcBicimHatasi. Reading fills the caller's record piece by piece, so an exception leaves it
 * partly filled.
 */
#include "shared/domain/gc_kayit.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

/** The object at \a key of \a parent: none when missing or null; anything else but an object fails. */
std::optional<QJsonObject> altNesne(const QJsonObject &parent, const QString &key)
{
    const QJsonValue value = parent.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isObject())
        throw GcBicimHatasi("daily tour: " + key.toStdString() + " is not an object");
    return value.toObject();
}

// Reads the steps at the key in stored order; missing or null gives an empty list, another kind
// throws, and a bad step inside throws from GcAdim::fromJson.
QList<GcAdim> adimListesi(const QJsonObject &parent, const QString &key)
{
    const QJsonValue value = parent.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isArray())
        throw GcBicimHatasi("daily tour: " + key.toStdString() + " is not a list");
    QList<GcAdim> steps;
    for (const QJsonValue &element : value.toArray()) {
        if (element.isObject())
            steps.append(GcAdim::fromJson(element.toObject()));
    }
    return steps;
}

QJsonArray jsonListesi(const QList<GcAdim> &steps)
{
    QJsonArray array;
    for (const GcAdim &step : steps)
        array.append(step.toJson());
    return array;
}

} // namespace

void gcKayitUygula(const QJsonValue &stored, GcKayit &kayit)
{
    kayit = GcKayit{};
    if (!stored.isObject())
        return;
    const QJsonObject gc = stored.toObject();

    // A missing or non-text preset becomes an empty string, which matches no preset name and so
    // gives none instead of an error.
    kayit.aktifPreset = gcPresetCoz(gc.value(u"aktifPreset"_s).toString());

    if (const std::optional<QJsonObject> serbest = altNesne(gc, u"serbest"_s))
        kayit.moduller = adimListesi(*serbest, u"moduller"_s);

    if (const std::optional<QJsonObject> tur = altNesne(gc, u"tur"_s)) {
        const QJsonValue tarih = tur->value(u"tarih"_s);
        if (tarih.isString())
            kayit.tarih = tarih.toString();
        else if (!tarih.isUndefined() && !tarih.isNull())
            throw GcBicimHatasi("daily tour: tarih is not text");
        kayit.adimlar = adimListesi(*tur, u"adimlar"_s);
    }

    // Runs last, once every step is read: 30 solved of 30 stored as open becomes done, while 29 of
    // 30 stays open. A step already done is kept so even below its target.
    for (GcAdim &step : kayit.adimlar) {
        if (!step.tamam && step.cozulen >= step.hedefSoru)
            step.tamam = true;
    }
}

QJsonObject gcKayitYaz(const GcKayit &kayit, const QString &bugun)
{
    QJsonObject gc;
    gc.insert(u"aktifPreset"_s, kayit.aktifPreset ? QJsonValue(gcPresetAdi(*kayit.aktifPreset)) : QJsonValue());
    if (!kayit.moduller.isEmpty())
        gc.insert(u"serbest"_s, QJsonObject{{u"moduller"_s, jsonListesi(kayit.moduller)}});
    // The date is written only together with steps, so a tour without steps reads back without its
    // date.
    if (!kayit.adimlar.isEmpty())
        gc.insert(u"tur"_s, QJsonObject{{u"tarih"_s, kayit.tarih.value_or(bugun)},
                                       {u"adimlar"_s, jsonListesi(kayit.adimlar)}});
    return gc;
}
