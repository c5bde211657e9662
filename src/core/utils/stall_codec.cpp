/*
 * Turns the JSON text of a sentence index into levels of entries, narrows lists of entries and
 * draws one at random. Decoding runs from decodeIndex through decodeEntry to parseDecimal for the
 * id and digitAt for the code, and a bad entry is dropped without stopping its list. The lists can
 * then go through filterEntries and agirlikliCidSec, neither of which needs the other. Nothing is
 * kept between calls except the state of the random generator used for the draw.
 */
#include "core/utils/stall_codec.h"

#include "core/utils/content_log.h"

#include <array>
#include <limits>
#include <utility>

namespace stall_codec {

namespace {

QString optionalText(const std::optional<int> &v)
{
    return v ? QString::number(*v) : QStringLiteral("null");
}

// Strict decimal integer: an optional sign and at least one ASCII digit, nothing else.
std::optional<qint64> parseDecimal(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Checked after the sign, so that "", "-" and "+" are refused instead of being read as 0.
    if (i >= text.size())
        return std::nullopt;
    quint64 value = 0;
    // The negative side reaches one further, so -9223372036854775808 is accepted while
    // 9223372036854775808 is not.
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1 : quint64(std::numeric_limits<qint64>::max());
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const quint64 d = c - u'0';
        // Asks whether value * 10 + d would pass the limit without computing it, so the test
        // cannot overflow. For a positive number and d = 8 the bound is 922337203685477579, which
        // refuses 922337203685477580; with d = 7 the same value passes and gives the largest
        // qint64.
        if (value > (limit - d) / 10)
            return std::nullopt;
        value = value * 10 + d;
    }
    // The smallest qint64 has no positive counterpart, so it is returned directly instead of by
    // negation.
    if (negative)
        return value == quint64(std::numeric_limits<qint64>::max()) + 1 ? std::numeric_limits<qint64>::min() : -qint64(value);
    return qint64(value);
}

// One digit at \a pos of \a text within 0..max; absent for "?", another character, or a short text.
std::optional<int> digitAt(QStringView text, qsizetype pos, int max)
{
    if (pos >= text.size())
        return std::nullopt;
    const char16_t c = text[pos].unicode();
    if (c < u'0' || c > u'9')
        return std::nullopt;
    const int v = c - u'0';
    if (v > max)
        return std::nullopt;
    return v;
}

bool isExtrasLetter(QChar c)
{
    switch (c.unicode()) {
    case u'M': case u'P': case u'T': case u'V': case u'Z': case u'G': case u'R': case u'X':
        return true;
    default:
        return false;
    }
}

} // namespace

QString StallEntry::toString() const
{
    return QStringLiteral("StallEntry(cid=%1, tempus=%2, struktur=%3, person=%4, extras=\"%5\", aux=%6, verb=%7)")
        .arg(QString::number(cid), optionalText(tempus), optionalText(struktur), optionalText(person), extras,
             optionalText(aux), optionalText(verb));
}

std::optional<StallEntry> decodeEntry(const OrderedJson &entry)
{
    StallEntry out;
    if (entry.isInteger()) {
        out.cid = entry.toInteger();
        return out;
    }
    if (!entry.isString() || entry.toString().isEmpty())
        return std::nullopt;

    const QString &text = entry.toString();
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0) {
        const auto id = parseDecimal(text);
        if (!id)
            return std::nullopt;
        out.cid = *id;
        return out;
    }
    // The id must parse even when a code follows: ":012" gives nothing because the part before the
    // colon is empty.
    const auto id = parseDecimal(QStringView(text).left(colon));
    if (!id)
        return std::nullopt;
    out.cid = *id;

    const QStringView code = QStringView(text).mid(colon + 1);
    // The digits are read by position, each on its own: "17:0?2" gives tempus 0, no struktur and
    // person 2. A digit above its maximum counts as absent and does not reject the entry.
    out.tempus = digitAt(code, 0, 4);
    out.struktur = digitAt(code, 1, 7);
    out.person = digitAt(code, 2, 5);

    const qsizetype bar = code.indexOf(u'|');
    // A shorter code has nothing at position 3, so its extras stay empty and its bar is not
    // checked: "17:0|" keeps tempus 0, whereas "17:0|12" is dropped.
    if (code.size() >= 4) {
        // A bar before position 3 leaves no room for the extras: the code is
        // malformed and the entry is dropped rather than breaking its list.
        if (bar >= 0 && bar < 3)
            return std::nullopt;
        const QStringView extras = bar < 0 ? code.mid(3) : code.mid(3, bar - 3);
        // Other characters are skipped one by one, so "MxP" yields "MP".
        for (QChar c : extras) {
            if (isExtrasLetter(c))
                out.extras.append(c);
        }
    }
    if (bar >= 0) {
        QStringView meta = code.mid(bar + 1);
        const qsizetype next = meta.indexOf(u'|');
        if (next >= 0)
            meta = meta.left(next);
        // Only the text between the first and the second bar counts: "17:012|abcd10|z" gives aux 1
        // and verb 0.
        out.aux = digitAt(meta, 4, 9);
        out.verb = digitAt(meta, 5, 9);
    }
    return out;
}

QList<StallEntry> filterEntries(const QList<StallEntry> &entries, const FilterOptions &options)
{
    // An empty blacklist or an empty set of kinds acts like an absent one. The whitelists differ:
    // one that is present but empty rejects every entry.
    const bool blacklistActive = options.extrasBlacklist && !options.extrasBlacklist->isEmpty();
    const bool prateritumActive = options.prateritumTurleri && !options.prateritumTurleri->isEmpty()
        && !options.prateritumTurleri->contains(kTumu.toString());
    const bool modalExemption = options.prateritumTurleri && options.prateritumTurleri->contains(kModal.toString());

    auto kindAccepts = [](const QString &kind, const StallEntry &e) {
        if (kind == kSeinHaben)
            return e.aux && e.verb && *e.aux >= 1 && *e.verb == 0;
        if (kind == kModal)
            return e.extras.contains(u'M');
        return kind == kTumu;
    };

    QList<StallEntry> out;
    for (const StallEntry &e : entries) {
        if (options.tempusWhitelist && !(e.tempus && options.tempusWhitelist->contains(*e.tempus)))
            continue;
        if (options.strukturWhitelist && !(e.struktur && options.strukturWhitelist->contains(*e.struktur)))
            continue;
        if (blacklistActive && !e.extras.isEmpty()) {
            // Without this exemption the blacklist would remove the very entries that kModal asks
            // for. It covers only the letter M: with M and P blacklisted, an entry with extras
            // "MP" still fails on P.
            const bool exempt = modalExemption && e.tempus == 1;
            bool hit = false;
            for (const QString &letter : *options.extrasBlacklist) {
                if (exempt && letter == u"M")
                    continue;
                if (e.extras.contains(letter)) {
                    hit = true;
                    break;
                }
            }
            if (hit)
                continue;
        }
        // One accepting kind is enough. A kind that kindAccepts does not know accepts nothing, so
        // a set of only such kinds drops all entries with tempus 1.
        if (prateritumActive && e.tempus == 1) {
            bool accepted = false;
            for (const QString &kind : *options.prateritumTurleri) {
                if (kindAccepts(kind, e)) {
                    accepted = true;
                    break;
                }
            }
            if (!accepted)
                continue;
        }
        out.append(e);
    }
    return out;
}

std::optional<StallEntry> agirlikliCidSec(const QList<StallEntry> &entries)
{
    return agirlikliCidSec(entries, *QRandomGenerator::global());
}

std::optional<StallEntry> agirlikliCidSec(const QList<StallEntry> &entries, QRandomGenerator &random)
{
    if (entries.isEmpty())
        return std::nullopt;

    static constexpr std::array<std::pair<int, int>, 5> weights{{{0, 40}, {2, 30}, {1, 15}, {4, 10}, {3, 5}}};
    // The groups point into entries, which must stay unchanged until the chosen entry is copied
    // out.
    std::array<QList<const StallEntry *>, 5> groups;
    for (const StallEntry &e : entries) {
        if (e.tempus && *e.tempus >= 0 && *e.tempus <= 4)
            groups[size_t(*e.tempus)].append(&e);
    }
    // Only tenses that occur add their weight, so an empty group is never chosen and the others
    // keep their proportions.
    int total = 0;
    QList<std::pair<int, int>> taking;
    for (const auto &[tempus, weight] : weights) {
        if (!groups[size_t(tempus)].isEmpty()) {
            taking.append({tempus, weight});
            total += weight;
        }
    }
    // No entry has a tempus in 0..4, so all get the same chance. Once one has, entries without a
    // tempus are never picked.
    if (taking.isEmpty())
        return entries.at(qsizetype(random.bounded(quint32(entries.size()))));

    int r = int(random.bounded(quint32(total)));
    int chosen = taking.first().first;
    // With only tempus 0 and 1 present, total is 55 and r lies in 0..54: 0..39 chooses tempus 0,
    // 40..54 chooses tempus 1.
    for (const auto &[tempus, weight] : taking) {
        r -= weight;
        if (r < 0) {
            chosen = tempus;
            break;
        }
    }
    const auto &group = groups[size_t(chosen)];
    return *group.at(qsizetype(random.bounded(quint32(group.size()))));
}

std::optional<QList<StallLevel>> decodeIndex(QStringView text, QString *error)
{
    QString parseError;
    const auto doc = OrderedJson::parse(text, &parseError);
    if (!doc) {
        if (error)
            *error = parseError;
        return std::nullopt;
    }
    if (error)
        error->clear();
    if (!doc->isObject())
        return std::nullopt;

    QList<StallLevel> levels;
    for (const auto &[key, value] : doc->members()) {
        if (!value.isArray())
            continue;
        StallLevel level{key, {}};
        for (const OrderedJson &element : value.elements()) {
            if (auto entry = decodeEntry(element))
                level.entries.append(*entry);
            else
                qCDebug(lcContent).noquote() << "[StallCodec] çözülemeyen giriş atlandı:" << key << element.toText();
        }
        // A list in which nothing decoded still becomes a level, with no entries.
        levels.append(std::move(level));
    }
    return levels;
}

} // namespace stall_codec
