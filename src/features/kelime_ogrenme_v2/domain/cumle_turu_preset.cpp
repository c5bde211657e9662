/*
 * Translates between three views of sentence difficulty: a CEFR level text, a preset and the
 * filter lists used to pick sentences. A preset leads to its level and the level to its filter,
 * while word levels lead back to a recommended preset. The functions keep no state, and preset
 * names come from the enum's meta-object.
 */
#include "features/kelime_ogrenme_v2/domain/cumle_turu_preset.h"

#include <QMetaEnum>

namespace cumle_turu_preset {

namespace {
// The position is the rank: indexOf() gives 0 for A1 up to 5 for C2 and -1 for other text.
// onerilenPreset() switches on these numbers, so the order must stay.
const QStringList kSeviyeSirasi = {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1"),
                                   QStringLiteral("B2"), QStringLiteral("C1"), QStringLiteral("C2")};

QSet<QString> harfler(std::initializer_list<const char *> letters)
{
    QSet<QString> out;
    for (const char *l : letters)
        out.insert(QString::fromLatin1(l));
    return out;
}
} // namespace

SeviyeFiltresi seviyeFiltresiGetir(const QString &seviye)
{
    // The comparison is exact, so "a1" falls through to the open filter.
    if (seviye == QLatin1String("A1"))
        return {harfler({"M", "P", "T", "V", "Z", "G", "R", "X"}), harfler({"seinhaben"}), {0, 1, 2, 3, 4}, {0, 1}};
    if (seviye == QLatin1String("A2"))
        return {harfler({"P", "Z", "G", "X"}), harfler({"seinhaben", "modal"}), {0, 1, 2, 3, 4, 5}, {0, 1, 2}};
    if (seviye == QLatin1String("B1"))
        return {harfler({"X"}), harfler({"tumu"}), {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4}};
    // B2, C1, C2 and any other text: nothing excluded.
    return {{}, harfler({"tumu"}), {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4}};
}

std::optional<QString> presetSeviyesi(CumleTuruPreset preset)
{
    switch (preset) {
    case CumleTuruPreset::baslangic:
        return QStringLiteral("A1");
    case CumleTuruPreset::temel:
        return QStringLiteral("A2");
    case CumleTuruPreset::orta:
        return QStringLiteral("B1");
    case CumleTuruPreset::ileri:
        return QStringLiteral("B2");
    case CumleTuruPreset::serbest:
        break;
    }
    return std::nullopt;
}

SeviyeFiltresi efektifFiltreHesapla(CumleTuruPreset preset)
{
    if (preset == CumleTuruPreset::serbest)
        return {};
    // ileri gives "B2", which has no branch in seviyeFiltresiGetir() and so gets the open filter.
    return seviyeFiltresiGetir(presetSeviyesi(preset).value_or(QStringLiteral("B2")));
}

CumleTuruPreset onerilenPreset(const QStringList &seviyeler)
{
    // {"A2", "C1", "xx"} has ranks 1, 4 and -1; the highest, 4, gives ileri. An empty list stays
    // at -1 and ends in the default.
    int enYuksek = -1;
    for (const QString &s : seviyeler)
        enYuksek = std::max(enYuksek, int(kSeviyeSirasi.indexOf(s)));
    switch (enYuksek) {
    case 1:
        return CumleTuruPreset::temel;
    case 2:
        return CumleTuruPreset::orta;
    case 3:
    case 4:
    case 5:
        return CumleTuruPreset::ileri;
    default:
        return CumleTuruPreset::baslangic;
    }
}

QString presetAdi(CumleTuruPreset preset)
{
    // The enumerator's spelling is the stored text, so renaming one makes names saved earlier
    // unreadable for presetAdindan().
    return QString::fromLatin1(QMetaEnum::fromType<CumleTuruPreset>().valueToKey(int(preset)));
}

std::optional<CumleTuruPreset> presetAdindan(const QString &ad)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<CumleTuruPreset>().keyToValue(ad.toLatin1().constData(), &ok);
    if (!ok || ad.isEmpty())
        return std::nullopt;
    return CumleTuruPreset(value);
}

QList<CumleTuruPreset> tumPresetler()
{
    return {CumleTuruPreset::baslangic, CumleTuruPreset::temel, CumleTuruPreset::orta, CumleTuruPreset::ileri,
            CumleTuruPreset::serbest};
}

} // namespace cumle_turu_preset
