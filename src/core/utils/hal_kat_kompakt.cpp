/*
 * Looks up inflected forms by their grammatical features and, the other way round, finds the
 * features of a form. Parsing merges all form tables of the JSON into one ordered list of
 * surfaces, each with its feature maps. Signatures such as "c3g0n0" and sentence tags such as
 * "CA|GM|NS" are both turned into wanted key/value pairs, and one compatibility test compares
 * these with the maps. List order matters, since the single-result lookups take the first form
 * that fits.
 */
#include "core/utils/hal_kat_kompakt.h"

#include "core/utils/content_log.h"

#include <QHash>
#include <exception>

namespace {

// The number check comes first because toReal() gives 0 for other types, so a text or null would
// otherwise equal a wanted 0.
bool valueEquals(const OrderedJson &value, int wanted)
{
    return value.isNumber() && value.toReal() == double(wanted);
}

HalKatKompakt::Wanted withoutKeys(HalKatKompakt::Wanted wanted, std::initializer_list<QStringView> keys)
{
    for (QStringView k : keys)
        wanted.remove(k.toString());
    return wanted;
}

} // namespace

HalKatKompakt HalKatKompakt::parse(QStringView text)
{
    HalKatKompakt paradigm;
    if (text.isEmpty())
        return paradigm;
    const auto doc = OrderedJson::parse(text);
    if (!doc || !doc->isObject())
        return paradigm;
    // The top-level table is collected before those in "a", which fixes the order of the forms and
    // so which one a first-match lookup finds.
    if (const OrderedJson *f = doc->member(u"f"); f && f->isObject())
        paradigm._collectForms(*f);
    if (const OrderedJson *a = doc->member(u"a"); a && a->isArray()) {
        for (const OrderedJson &element : a->elements()) {
            if (!element.isObject())
                continue;
            if (const OrderedJson *f = element.member(u"f"); f && f->isObject())
                paradigm._collectForms(*f);
        }
    }
    return paradigm;
}

void HalKatKompakt::_collectForms(const OrderedJson &f)
{
    // Indexes the forms from earlier calls too, so a surface that returns in a later table gains
    // feature maps instead of a second entry.
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < m_forms.size(); ++i)
        index.insert(m_forms.at(i).first, i);
    for (const auto &[surface, value] : f.members()) {
        // A value that is no list adds no form, whereas an empty list adds a form without maps,
        // which the lookups pass over.
        if (!value.isArray())
            continue;
        auto known = index.constFind(surface);
        qsizetype at;
        if (known == index.constEnd()) {
            at = m_forms.size();
            index.insert(surface, at);
            m_forms.append({surface, {}});
        } else {
            at = *known;
        }
        for (const OrderedJson &element : value.elements()) {
            if (!element.isObject())
                continue;
            FeatureMap map;
            for (const auto &[key, v] : element.members())
                map.insert(key, v);
            m_forms[at].second.append(map);
        }
    }
}

// A map is compatible when at least one wanted key agrees and none contradicts; a key the map
// lacks counts neither way. For wanted c=3, n=0, the map {c:3} fits, {c:3, n:1} fails on n, and
// {t:0} fails because nothing agrees. An empty wanted set therefore matches nothing.
bool HalKatKompakt::_hasCompatible(const QList<FeatureMap> &maps, const Wanted &wanted, bool excludePredicative)
{
    for (const FeatureMap &map : maps) {
        // The mere presence of "P" excludes the map, whatever its value.
        if (excludePredicative && map.contains(QStringLiteral("P")))
            continue;
        bool agrees = false;
        bool contradicts = false;
        for (auto it = wanted.constBegin(); it != wanted.constEnd(); ++it) {
            const auto held = map.constFind(it.key());
            if (held == map.constEnd())
                continue;
            if (valueEquals(*held, it.value())) {
                agrees = true;
            } else {
                contradicts = true;
                break;
            }
        }
        if (agrees && !contradicts)
            return true;
    }
    return false;
}

// Reads pairs of one ASCII letter and one digit and steps over everything else: "c3g0" gives c=3,
// g=0, and in "p12" the 2 is dropped. A repeated letter keeps its last value.
HalKatKompakt::Wanted HalKatKompakt::_signatureToWanted(const QString &signature)
{
    Wanted wanted;
    qsizetype i = 0;
    while (i < signature.size()) {
        const char16_t c = signature[i].unicode();
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (letter && i + 1 < signature.size() && signature[i + 1] >= u'0' && signature[i + 1] <= u'9') {
            wanted.insert(QString(QChar(c)), signature[i + 1].unicode() - u'0');
            i += 2;
        } else {
            ++i;
        }
    }
    return wanted;
}

// Translates sentence tags into paradigm keys, so "CA|GM|NS" becomes c=3, g=0, n=0. Tags outside
// the table are ignored, and of two tags for the same key the later wins.
HalKatKompakt::Wanted HalKatKompakt::_morphToHalKat(const QString &tags)
{
    static const QHash<QString, std::pair<QString, int>> table = {
        {QStringLiteral("MI"), {QStringLiteral("M"), 0}}, {QStringLiteral("MS"), {QStringLiteral("M"), 1}},
        {QStringLiteral("MM"), {QStringLiteral("M"), 2}}, {QStringLiteral("NS"), {QStringLiteral("n"), 0}},
        {QStringLiteral("NP"), {QStringLiteral("n"), 1}}, {QStringLiteral("P1"), {QStringLiteral("p"), 1}},
        {QStringLiteral("P2"), {QStringLiteral("p"), 2}}, {QStringLiteral("P3"), {QStringLiteral("p"), 3}},
        {QStringLiteral("TP"), {QStringLiteral("t"), 0}}, {QStringLiteral("TT"), {QStringLiteral("t"), 1}},
        {QStringLiteral("VI"), {QStringLiteral("v"), 0}}, {QStringLiteral("VP"), {QStringLiteral("v"), 1}},
        {QStringLiteral("CN"), {QStringLiteral("c"), 0}}, {QStringLiteral("CG"), {QStringLiteral("c"), 1}},
        {QStringLiteral("CD"), {QStringLiteral("c"), 2}}, {QStringLiteral("CA"), {QStringLiteral("c"), 3}},
        {QStringLiteral("GM"), {QStringLiteral("g"), 0}}, {QStringLiteral("GF"), {QStringLiteral("g"), 1}},
        {QStringLiteral("GN"), {QStringLiteral("g"), 2}}, {QStringLiteral("EP"), {QStringLiteral("d"), 0}},
        {QStringLiteral("EC"), {QStringLiteral("d"), 1}}, {QStringLiteral("ES"), {QStringLiteral("d"), 2}},
    };
    Wanted wanted;
    for (const QString &tag : tags.split(u'|')) {
        const auto it = table.constFind(tag);
        if (it != table.constEnd())
            wanted.insert(it->first, it->second);
    }
    return wanted;
}

// Joins each key with its value, leaving out "fm": {n:0, M:1} gives "M1n0", as capitals sort
// before small letters.
QString HalKatKompakt::_signature(const FeatureMap &map)
{
    // QMap keeps its keys sorted by UTF-16 code unit, which is the character-code order.
    QString out;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.key() == u"fm")
            continue;
        out += it.key() + it.value().toText();
    }
    return out;
}

// Uses the same key order as _signature, so equal features give equal text from either source.
QString HalKatKompakt::_wantedSignature(const Wanted &wanted)
{
    QString out;
    for (auto it = wanted.constBegin(); it != wanted.constEnd(); ++it)
        out += it.key() + QString::number(it.value());
    return out;
}

QStringList HalKatKompakt::collectCompatible(const Wanted &wanted) const
{
    QStringList out;
    for (const Form &form : m_forms) {
        if (!form.second.isEmpty() && _hasCompatible(form.second, wanted, true))
            out.append(form.first);
    }
    return out;
}

std::optional<QString> HalKatKompakt::surfaceWithWanted(const Wanted &wanted) const
{
    for (const Form &form : m_forms) {
        if (!form.second.isEmpty() && _hasCompatible(form.second, wanted))
            return form.first;
    }
    return std::nullopt;
}

QStringList HalKatKompakt::surfacesWithSignature(const QString &signature) const
{
    if (signature.isEmpty())
        return {};
    return collectCompatible(_signatureToWanted(signature));
}

QStringList HalKatKompakt::surfacesInParadigm(const QString &signature) const
{
    if (signature.isEmpty())
        return {};
    // "M0n1p3t0" is searched as M=0, t=0. A signature of only person and number leaves nothing to
    // search by and gives an empty list.
    const Wanted wanted = withoutKeys(_signatureToWanted(signature), {u"p", u"n"});
    if (wanted.isEmpty())
        return {};
    return collectCompatible(wanted);
}

QStringList HalKatKompakt::surfacesInAdjectiveParadigm(const QString &signature) const
{
    if (signature.isEmpty())
        return {};
    const Wanted wanted = withoutKeys(_signatureToWanted(signature), {u"p", u"n", u"c", u"g"});
    if (wanted.isEmpty())
        return {};
    return collectCompatible(wanted);
}

// Compares surfaces without regard to case, and the first match that has feature maps settles the
// result. Recognised tags only have to be compatible with the form; the signature is then built
// from the tags, not from the map. So CA|GM|NS against {c:3, n:0} returns "c3g0n0", although the
// map has no g.
std::optional<QString> HalKatKompakt::signatureOf(const QString &surface, const QString &tags) const
{
    const QString lowered = surface.toLower();
    for (const Form &form : m_forms) {
        if (form.second.isEmpty() || form.first.toLower() != lowered)
            continue;
        if (!tags.isEmpty()) {
            const Wanted wanted = _morphToHalKat(tags);
            if (!wanted.isEmpty()) {
                if (_hasCompatible(form.second, wanted))
                    return _wantedSignature(wanted);
                // A contradiction ends the search; a later form that differs only in case is not
                // tried.
                return std::nullopt;
            }
        }
        // Without usable tags there is nothing to choose by, so the form's first map stands for
        // it.
        return _signature(form.second.first());
    }
    return std::nullopt;
}

// A column that is missing, empty or not a string gives empty text, the same result as a surface
// the paradigm does not place. An exception is logged and ends the same way.
QString findSimilarityPlace(const QJsonObject &wordRow, const QString &surface, const QString &tags)
{
    qDebug().noquote() << ">findSimilarityPlace";
    try {
        const QJsonValue column = wordRow.value(QStringLiteral("HalKat_v3_Kompakt"));
        if (column.isString() && !column.toString().isEmpty()) {
            if (auto signature = HalKatKompakt::parse(column.toString()).signatureOf(surface, tags))
                return *signature;
        }
    } catch (const std::exception &e) {
        qDebug().noquote() << "findSimilarityPlace hatası: " + QString::fromUtf8(e.what());
    }
    return {};
}
