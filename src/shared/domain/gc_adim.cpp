/*
 * Turns tour steps and presets into their stored form and back. Reading a step fails with
 * GcBicimHatasi on a route that is not text or a count of the wrong kind, while missing counts
 * become 0. Preset names are parsed by comparing with the names that are written, so the two
 * directions agree.
 */
#include "shared/domain/gc_adim.h"

#include <QJsonValue>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

/** A stored number truncated toward zero; null or missing give \a fallback. */
int tamSayi(const QJsonValue &value, const char *field)
{
    if (value.isUndefined() || value.isNull())
        return 0;
    if (!value.isDouble())
        throw GcBicimHatasi(std::string("daily tour: ") + field + " is not a number");
    const double truncated = std::trunc(value.toDouble());
    // The clamp runs on the double because converting an out-of-range double to int is undefined:
    // 3e9 gives 2147483647, and -2.7 was already cut to -2.
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (std::isnan(truncated))
        return 0;
    return int(std::clamp(truncated, lo, hi));
}

} // namespace

QString gcPresetAdi(GcPreset preset)
{
    switch (preset) {
    case GcPreset::hafif:
        return u"hafif"_s;
    case GcPreset::rutin:
        return u"rutin"_s;
    case GcPreset::yogun:
        return u"yogun"_s;
    case GcPreset::serbest:
        break;
    }
    return u"serbest"_s;
}

std::optional<GcPreset> gcPresetCoz(const QString &name)
{
    // A new preset must be added to this list too, or its stored name reads back as none. The
    // comparison is case-sensitive.
    for (GcPreset preset : {GcPreset::hafif, GcPreset::rutin, GcPreset::yogun, GcPreset::serbest}) {
        if (gcPresetAdi(preset) == name)
            return preset;
    }
    return std::nullopt;
}

int gcPresetHedefi(GcPreset preset)
{
    switch (preset) {
    case GcPreset::hafif:
        return 30;
    case GcPreset::rutin:
        return 100;
    case GcPreset::yogun:
        return 150;
    case GcPreset::serbest:
        break;
    }
    return 0;
}

const QStringList &gcSabitModuller()
{
    static const QStringList routes{u"/cumlede_kelime_calisma"_s, u"/anlamdan_kelimeye_calisma"_s,
                                    u"/cumle_siralama_calisma"_s};
    return routes;
}

GcAdim GcAdim::fromJson(const QJsonObject &json)
{
    const QJsonValue rota = json.value(u"rota"_s);
    if (!rota.isString())
        throw GcBicimHatasi("daily tour: rota is not text");
    GcAdim adim;
    adim.rota = rota.toString();
    // A stored 0.9 is cut to 0 and then raised to 1; 5000 becomes 1000.
    adim.hedefSoru = std::clamp(tamSayi(json.value(u"hedefSoru"_s), "hedefSoru"), 1, 1000);
    adim.cozulen = tamSayi(json.value(u"cozulen"_s), "cozulen");
    // A missing or non-text durum reads as an empty string, so the step stays not done.
    adim.tamam = json.value(u"durum"_s).toString() == u"tamam"_s;
    return adim;
}

QJsonObject GcAdim::toJson() const
{
    return {{u"rota"_s, rota},
            {u"hedefSoru"_s, hedefSoru},
            {u"cozulen"_s, cozulen},
            {u"durum"_s, tamam ? u"tamam"_s : u"acik"_s}};
}
