#pragma once

#include "shared/domain/satzglied_preset.h"

#include <QList>
#include <QString>
#include <optional>

/** The difficulty presets of the tense exercise: the same floors and recommendation as the sentence-element ones. */
enum class TempusPreset { baslangic, orta, ileri, serbest };

/** The value name ("baslangic", ...). */
QString tempusPresetAdi(TempusPreset preset);
/** The preset of a value name; none for another text. */
std::optional<TempusPreset> tempusPresetCoz(const QString &ad);
/** "TempusPreset." followed by the value name. */
QString tempusPresetMetni(TempusPreset preset);

/** The tenses the preset gives at the level; empty for `serbest`. */
QList<int> efektifTempusSetiHesapla(const QString &seviye, TempusPreset preset);

namespace tempus {
/** The tense preset recommended for the level (never `serbest`). */
TempusPreset onerilenPresetHesapla(const QString &seviye);
} // namespace tempus
