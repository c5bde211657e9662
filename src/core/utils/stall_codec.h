#pragma once

#include "core/utils/ordered_json.h"

#include <QList>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <optional>

/** The sentence index of a word (its `STALL` column): entries per CEFR level with a grammatical code. */
namespace stall_codec {

/** One decoded entry of the sentence index. */
struct StallEntry
{
    qint64 cid = 0;
    /** Tense code 0..4 (Präsens, Präteritum, Perfekt, Plusquamperfekt, Futur I). */
    std::optional<int> tempus;
    /** Sentence structure 0..7 ("Aussagesatz" .. "Konjunktiv II"). */
    std::optional<int> struktur;
    std::optional<int> person;
    /** Kept feature letters (M, P, T, V, Z, G, R, X), in code order, repeats kept. */
    QString extras;
    std::optional<int> aux;
    std::optional<int> verb;

    /** "StallEntry(cid=17, tempus=0, struktur=null, person=null, extras=\"M\", aux=null, verb=null)". */
    QString toString() const;
    friend bool operator==(const StallEntry &, const StallEntry &) = default;
};

/** Präteritum kinds by which sentence presets narrow the Präteritum sentences. */
inline constexpr QStringView kSeinHaben = u"seinhaben";
inline constexpr QStringView kModal = u"modal";
inline constexpr QStringView kTumu = u"tumu";

/** The optional named arguments of `filterEntries`; an absent member restricts nothing. */
struct FilterOptions
{
    std::optional<QSet<int>> tempusWhitelist = std::nullopt;
    std::optional<QSet<int>> strukturWhitelist = std::nullopt;
    std::optional<QSet<QString>> extrasBlacklist = std::nullopt;
    std::optional<QSet<QString>> prateritumTurleri = std::nullopt;
};

/**
 * Decodes one element of a level list: a JSON integer, a string of digits, or
 * "id:code". Gives nothing for an entry that does not decode; this includes a
 * code whose first bar leaves no room for the extras, which is dropped like any
 * other bad entry so that the rest of the list stays usable.
 */
std::optional<StallEntry> decodeEntry(const OrderedJson &entry);

/** The entries that pass every given filter, in input order. */
QList<StallEntry> filterEntries(const QList<StallEntry> &entries, const FilterOptions &options = {});

/** Picks one entry by tense weights (Präsens 40, Perfekt 30, Präteritum 15, Futur I 10, Plusquamperfekt 5). */
std::optional<StallEntry> agirlikliCidSec(const QList<StallEntry> &entries);
std::optional<StallEntry> agirlikliCidSec(const QList<StallEntry> &entries, QRandomGenerator &random);

/** One member of a decoded sentence index: its key and the entries that decoded. */
struct StallLevel
{
    QString key;
    QList<StallEntry> entries;
};

/**
 * Decodes a whole sentence index text, keeping the order of its members.
 * Members whose value is not a list are skipped; entries that do not decode are
 * dropped and logged. Returns nothing when the text is not JSON (with \a error
 * set) or not a JSON object (\a error left empty).
 */
std::optional<QList<StallLevel>> decodeIndex(QStringView text, QString *error = nullptr);

} // namespace stall_codec
