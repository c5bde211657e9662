#pragma once

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

/** A stored daily-tour value that cannot be read (a route that is not text, a count that is not a number). */
class GcBicimHatasi : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/** The tour's preset, stored by name. */
enum class GcPreset { hafif, rutin, yogun, serbest };

/** The stored name of \a preset ("hafif", "rutin", "yogun", "serbest"). */
QString gcPresetAdi(GcPreset preset);
/** The preset of a stored name; none for any other value. */
std::optional<GcPreset> gcPresetCoz(const QString &name);
/** The question target of each module of a fixed preset (30, 100, 150); 0 for `serbest`. */
int gcPresetHedefi(GcPreset preset);
/** The three modules of every fixed preset, in tour order. */
const QStringList &gcSabitModuller();

/** One step of the day's tour: an exercise route with today's question target and count. */
struct GcAdim
{
    Q_GADGET
    Q_PROPERTY(QString rota MEMBER rota)
    Q_PROPERTY(int hedefSoru MEMBER hedefSoru)
    Q_PROPERTY(int cozulen MEMBER cozulen)
    Q_PROPERTY(bool tamam MEMBER tamam)

public:
    QString rota;
    int hedefSoru = 0;
    int cozulen = 0;
    bool tamam = false;

    /** Open: not done and still below its target. */
    bool acik() const { return !tamam && cozulen < hedefSoru; }

    /**
     * Reads {"rota", "hedefSoru", "cozulen", "durum"}: the target is truncated and clamped to 1..1000
     * (missing: 1), the count truncated and not clamped (missing: 0), done exactly when "durum" is
     * "tamam". A route that is not text, or a count that is present but not a number, throws GcBicimHatasi.
     */
    static GcAdim fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    bool operator==(const GcAdim &) const = default;
};

