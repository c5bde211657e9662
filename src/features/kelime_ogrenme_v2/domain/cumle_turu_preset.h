#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

/** The sentence-type presets of the vocabulary exercise and the sentence filters they stand for. */
namespace cumle_turu_preset {
Q_NAMESPACE

/** A grammar level of the example sentences, one per CEFR level A1..B2, plus no filter at all. */
enum class CumleTuruPreset {
    baslangic, ///< A1: beginner sentences
    temel, ///< A2: basic sentences
    orta, ///< B1: intermediate sentences
    ileri, ///< B2: advanced sentences
    serbest, ///< no sentence filter
};
Q_ENUM_NS(CumleTuruPreset)

/** The four sentence filters of one level. Empty members restrict nothing. */
struct SeviyeFiltresi
{
    /** Extras letters whose sentences are excluded. */
    QSet<QString> extrasBlacklist;
    /** Allowed Präteritum kinds: "seinhaben", "modal", "tumu". */
    QSet<QString> prateritumTurleri;
    /** Allowed structure codes 0..7, ascending. */
    QList<int> struktur;
    /** Allowed tense codes 0..4, ascending. */
    QList<int> tempus;

    bool operator==(const SeviyeFiltresi &) const = default;
};

/** The tenses, structures and Präteritum kinds a preset stands for (the wizard's recommended marks). */
struct OnerilenSet
{
    QSet<QString> prateritumTurleri;
    QList<int> struktur;
    QList<int> tempus;

    bool operator==(const OnerilenSet &) const = default;
};

/** The filter of a CEFR level; any text outside "A1".."C2" gets the open filter. */
SeviyeFiltresi seviyeFiltresiGetir(const QString &seviye);

/** The CEFR level of a preset; none for serbest. */
std::optional<QString> presetSeviyesi(CumleTuruPreset preset);

/** The effective filter of a preset: empty for serbest, else its level's filter. */
SeviyeFiltresi efektifFiltreHesapla(CumleTuruPreset preset);

/**
 * The preset recommended for word levels: the highest known level decides (A1 or none
 * baslangic, A2 temel, B1 orta, B2..C2 ileri); unknown level texts are ignored.
 */
CumleTuruPreset onerilenPreset(const QStringList &seviyeler);

/** The stored name of a preset ("baslangic", ...). */
QString presetAdi(CumleTuruPreset preset);
/** The preset of a stored name; none for a name that matches no value. */
std::optional<CumleTuruPreset> presetAdindan(const QString &ad);

/** Every preset in declaration order. */
QList<CumleTuruPreset> tumPresetler();

} // namespace cumle_turu_preset

using cumle_turu_preset::CumleTuruPreset;
