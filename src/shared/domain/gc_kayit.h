#pragma once

#include "shared/domain/gc_adim.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

/** The daily tour as it is kept: the preset, the custom modules and the tour of one local date. */
struct GcKayit
{
    std::optional<GcPreset> aktifPreset;
    /** The custom preset's modules with their targets (their counts play no part). */
    QList<GcAdim> moduller;
    /** The local date of the tour, "yyyy-MM-dd". */
    std::optional<QString> tarih;
    QList<GcAdim> adimlar;
};

/**
 * Applies the stored value of the "gunluk_calisma" preference to \a kayit, in order: reset, preset
 * (an unknown name is none), custom modules, tour date and steps (elements that are not objects are
 * skipped), then every step counted up to its target becomes done. A value that is not an object
 * leaves the reset state. Throws GcBicimHatasi at the first part that cannot be read; what was
 * applied before it stays.
 */
void gcKayitUygula(const QJsonValue &stored, GcKayit &kayit);

/** The stored form: the preset always, "serbest" only with modules, "tur" only with steps (dated
 *  \a bugun when the tour has no date). */
QJsonObject gcKayitYaz(const GcKayit &kayit, const QString &bugun);
