/*
 * Finds the roles and tenses of an exercise from a CEFR level and a preset. The preset's enum
 * position selects a floor level, a lower level is raised to that floor, and the result picks the
 * table. Levels are compared by their index in cefrSeviyeleri, so the order of that list carries
 * the ranking. The tables are function-local statics, so the references handed out stay valid
 * after the call.
 */
#include "shared/domain/satzglied_preset.h"

using namespace Qt::StringLiterals;

const QStringList &cefrSeviyeleri()
{
    static const QStringList levels{u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s, u"C1"_s, u"C2"_s};
    return levels;
}

// The match is exact and case-sensitive: "B1" gives 2, "b1" gives none.
std::optional<int> seviyeSirasi(const QString &seviye)
{
    const qsizetype i = cefrSeviyeleri().indexOf(seviye);
    if (i < 0)
        return std::nullopt;
    return int(i);
}

const QStringList &satzgliedRolKodlari()
{
    static const QStringList roles{u"sb"_s, u"fi"_s, u"ax"_s, u"oa"_s, u"da"_s, u"mo"_s};
    return roles;
}

const QStringList &seviyeRolleriGetir(const QString &seviye)
{
    static const QStringList a1{u"sb"_s, u"fi"_s};
    static const QStringList a2{u"sb"_s, u"fi"_s, u"oa"_s, u"ax"_s};
    static const QStringList b1{u"sb"_s, u"fi"_s, u"ax"_s, u"oa"_s, u"da"_s};
    if (seviye == u"A1"_s)
        return a1;
    if (seviye == u"A2"_s)
        return a2;
    if (seviye == u"B1"_s)
        return b1;
    // B2 and above land here together with any text that is not a level.
    return satzgliedRolKodlari();
}

const QList<int> &seviyeTempuslariGetir(const QString &seviye)
{
    static const QList<int> a1{0};
    static const QList<int> a2{0, 2};
    static const QList<int> all{0, 1, 2, 3, 4};
    if (seviye == u"A1"_s)
        return a1;
    if (seviye == u"A2"_s)
        return a2;
    return all;
}

QString satzgliedPresetAdi(SatzgliedPreset preset)
{
    switch (preset) {
    case SatzgliedPreset::baslangic:
        return u"baslangic"_s;
    case SatzgliedPreset::orta:
        return u"orta"_s;
    case SatzgliedPreset::ileri:
        return u"ileri"_s;
    case SatzgliedPreset::serbest:
        // serbest shares the final return, which also gives a result for a value outside the enum.
        break;
    }
    return u"serbest"_s;
}

std::optional<SatzgliedPreset> satzgliedPresetCoz(const QString &ad)
{
    // Reading back goes through satzgliedPresetAdi, so each name is written once. A new preset
    // must join this list or its stored name will not be recognised.
    for (SatzgliedPreset p : {SatzgliedPreset::baslangic, SatzgliedPreset::orta, SatzgliedPreset::ileri,
                              SatzgliedPreset::serbest}) {
        if (satzgliedPresetAdi(p) == ad)
            return p;
    }
    return std::nullopt;
}

QString satzgliedPresetMetni(SatzgliedPreset preset)
{
    return u"SatzgliedPreset."_s + satzgliedPresetAdi(preset);
}

namespace satzglied_preset_detay {

// The cases follow the order of SatzgliedPreset, whose value is passed as an int; reordering the
// enum would shift the floors. serbest is 3 and has none.
std::optional<QString> presetTabani(int presetSirasi)
{
    switch (presetSirasi) {
    case 0:
        return u"A2"_s;
    case 1:
        return u"B1"_s;
    case 2:
        return u"B2"_s;
    default:
        return std::nullopt;
    }
}

QString tabanliSeviye(const QString &seviye, int presetSirasi)
{
    // With position 1 the floor is B1: A1 (rank 0 < 2) becomes B1, while C1 (rank 4) stays. The
    // floor's own rank can be dereferenced because every floor is in cefrSeviyeleri.
    const std::optional<QString> floor = presetTabani(presetSirasi);
    const std::optional<int> rank = seviyeSirasi(seviye);
    // A text without a rank is never raised; a higher level is never lowered.
    if (floor && rank && *rank < *seviyeSirasi(*floor))
        return *floor;
    return seviye;
}

// A text without a rank counts as A1. A1 and A2 give 0, B1 gives 1, B2 to C2 give 2.
int onerilenPresetSirasi(const QString &seviye)
{
    const int rank = seviyeSirasi(seviye).value_or(0);
    if (rank <= 1)
        return 0;
    if (rank == 2)
        return 1;
    return 2;
}

} // namespace satzglied_preset_detay

QStringList efektifRolSetiHesapla(const QString &seviye, SatzgliedPreset preset)
{
    // Without this return serbest would find no floor and yield the level's own table instead of
    // an empty set.
    if (preset == SatzgliedPreset::serbest)
        return {};
    return seviyeRolleriGetir(satzglied_preset_detay::tabanliSeviye(seviye, int(preset)));
}

// A1 with baslangic is read at A2 and gives {0, 2}; with orta it is read at B1 and gives all five.
QList<int> efektifTempusSetiHesapla(const QString &seviye, SatzgliedPreset preset)
{
    if (preset == SatzgliedPreset::serbest)
        return {};
    return seviyeTempuslariGetir(satzglied_preset_detay::tabanliSeviye(seviye, int(preset)));
}

SatzgliedPreset onerilenPresetHesapla(const QString &seviye)
{
    return SatzgliedPreset(satzglied_preset_detay::onerilenPresetSirasi(seviye));
}

std::optional<QString> efektifSeviye(const QSet<QString> &seviyeler)
{
    // Starts below rank 0 so that A1 alone still counts, and unknown texts add only -1: {A2, x,
    // B1} gives rank 2, B1.
    int best = -1;
    for (const QString &s : seviyeler)
        best = std::max(best, seviyeSirasi(s).value_or(-1));
    if (best < 0)
        return std::nullopt;
    return cefrSeviyeleri().at(best);
}
