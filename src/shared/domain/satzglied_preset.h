#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

/**
 * The level tables of the sentence exercises and the difficulty presets of the
 * sentence-element exercise: which roles and tenses belong to a CEFR level, the
 * level floor of each preset and the preset recommended for a level. Pure
 * functions over constant tables; the tense exercise and sentence building use
 * the level helpers too.
 */

/** The sentence-element presets, in this order; stored by value name. */
enum class SatzgliedPreset { baslangic, orta, ileri, serbest };

/** The CEFR levels A1 .. C2, in order. */
const QStringList &cefrSeviyeleri();
/** The rank 0..5 of a CEFR level; none for any other text. */
std::optional<int> seviyeSirasi(const QString &seviye);

/** The six role codes sb, fi, ax, oa, da, mo, in canonical order. */
const QStringList &satzgliedRolKodlari();
/** The roles of a level (another text: all six). */
const QStringList &seviyeRolleriGetir(const QString &seviye);
/** The tense codes 0..4 of a level (another text: all five). */
const QList<int> &seviyeTempuslariGetir(const QString &seviye);

/** The value name ("baslangic", ...). */
QString satzgliedPresetAdi(SatzgliedPreset preset);
/** The preset of a value name; none for another text. */
std::optional<SatzgliedPreset> satzgliedPresetCoz(const QString &ad);
/** "SatzgliedPreset." followed by the value name. */
QString satzgliedPresetMetni(SatzgliedPreset preset);

/** The roles the preset gives at the level; empty for `serbest`. */
QStringList efektifRolSetiHesapla(const QString &seviye, SatzgliedPreset preset);
/** The tenses the preset gives at the level; empty for `serbest`. */
QList<int> efektifTempusSetiHesapla(const QString &seviye, SatzgliedPreset preset);
/** The preset recommended for the level (never `serbest`). */
SatzgliedPreset onerilenPresetHesapla(const QString &seviye);

/** The highest CEFR level of the set; none when it holds no CEFR level. */
std::optional<QString> efektifSeviye(const QSet<QString> &seviyeler);

namespace satzglied_preset_detay {
/** The level a preset raises a lower level to: A2, B1, B2 or none (`serbest`) — shared with the tense presets. */
std::optional<QString> presetTabani(int presetSirasi);
/** The level the tables are read at: the floor when the level ranks below it, else the level itself. */
QString tabanliSeviye(const QString &seviye, int presetSirasi);
/** The recommended preset's position 0..2 for a level. */
int onerilenPresetSirasi(const QString &seviye);
} // namespace satzglied_preset_detay
