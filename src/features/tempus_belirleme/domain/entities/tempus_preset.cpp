/*
 * Gives the tense exercise the names, parsing and level sets of SatzgliedPreset by casting between
 * the two enums by number, so their values must stay in step.
 */
#include "features/tempus_belirleme/domain/entities/tempus_preset.h"

QString tempusPresetAdi(TempusPreset preset)
{
    return satzgliedPresetAdi(SatzgliedPreset(int(preset)));
}

// Text the shared parser does not know gives no preset.
std::optional<TempusPreset> tempusPresetCoz(const QString &ad)
{
    const std::optional<SatzgliedPreset> p = satzgliedPresetCoz(ad);
    if (!p)
        return std::nullopt;
    return TempusPreset(int(*p));
}

QString tempusPresetMetni(TempusPreset preset)
{
    return QStringLiteral("TempusPreset.") + tempusPresetAdi(preset);
}

QList<int> efektifTempusSetiHesapla(const QString &seviye, TempusPreset preset)
{
    return efektifTempusSetiHesapla(seviye, SatzgliedPreset(int(preset)));
}

namespace tempus {
// The shared function returns a position, which is cast directly.
TempusPreset onerilenPresetHesapla(const QString &seviye)
{
    return TempusPreset(satzglied_preset_detay::onerilenPresetSirasi(seviye));
}
} // namespace tempus
