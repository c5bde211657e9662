/*
 * Resolves a locale tag to one of the eight catalogue classes. languageCodeOf() reduces the tag to
 * a lower-case language code and replaces a deprecated one; both the support test and the lookup
 * start from that code. They agree as long as supportedLocales() and instanceFor() name the same
 * codes, so a new language has to be added to both. The QLocale overloads pass the locale's name
 * on to the tag versions.
 */
#include "l10n/app_localizations_lookup.h"

#include <algorithm>
#include <array>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace {

// Both views point at string literals, which live as long as the program, so the table can be
// constexpr and its entries never dangle.
struct SubtagPair
{
    std::u16string_view deprecated;
    std::u16string_view preferred;
};

// The deprecated language subtags of the IANA Language Subtag Registry with
// their preferred values, sorted by the deprecated subtag.
constexpr std::array<SubtagPair, 78> kDeprecatedLanguages{{
    {u"aam", u"aas"}, {u"adp", u"dz"},  {u"aue", u"ktz"}, {u"ayx", u"nun"}, {u"bgm", u"bcg"},
    {u"bjd", u"drl"}, {u"ccq", u"rki"}, {u"cjr", u"mom"}, {u"cka", u"cmr"}, {u"cmk", u"xch"},
    {u"coy", u"pij"}, {u"cqu", u"quh"}, {u"drh", u"khk"}, {u"drw", u"prs"}, {u"gav", u"dev"},
    {u"gfx", u"vaj"}, {u"ggn", u"gvr"}, {u"gti", u"nyc"}, {u"guv", u"duz"}, {u"hrr", u"jal"},
    {u"ibi", u"opa"}, {u"ilw", u"gal"}, {u"in", u"id"},   {u"iw", u"he"},   {u"jeg", u"oyb"},
    {u"ji", u"yi"},   {u"jw", u"jv"},   {u"kgc", u"tdf"}, {u"kgh", u"kml"}, {u"koj", u"kwv"},
    {u"krm", u"bmf"}, {u"ktr", u"dtp"}, {u"kvs", u"gdj"}, {u"kwq", u"yam"}, {u"kxe", u"tvd"},
    {u"kzj", u"dtp"}, {u"kzt", u"dtp"}, {u"lii", u"raq"}, {u"lmm", u"rmx"}, {u"meg", u"cir"},
    {u"mo", u"ro"},   {u"mst", u"mry"}, {u"mwj", u"vaj"}, {u"myt", u"mry"}, {u"nad", u"xny"},
    {u"ncp", u"kdz"}, {u"nnx", u"ngv"}, {u"nts", u"pij"}, {u"oun", u"vaj"}, {u"pcr", u"adx"},
    {u"pmc", u"huw"}, {u"pmu", u"phr"}, {u"ppa", u"bfy"}, {u"ppr", u"lcq"}, {u"pry", u"prt"},
    {u"puz", u"pub"}, {u"sca", u"hle"}, {u"skk", u"oyb"}, {u"tdu", u"dtp"}, {u"thc", u"tpo"},
    {u"thx", u"oyb"}, {u"tie", u"ras"}, {u"tkk", u"twm"}, {u"tlw", u"weo"}, {u"tmp", u"tyj"},
    {u"tne", u"kak"}, {u"tnf", u"prs"}, {u"tsf", u"taj"}, {u"uok", u"ema"}, {u"xba", u"cax"},
    {u"xia", u"acn"}, {u"xkh", u"waw"}, {u"xsj", u"suj"}, {u"ybd", u"rki"}, {u"yma", u"lrr"},
    {u"ymt", u"mtm"}, {u"yos", u"zom"}, {u"yuu", u"yug"},
}};

// languageCodeOf() searches the table by halving, which finds entries only in sorted order. The
// check runs at compile time, so an entry put in the wrong place stops the build. "in", for
// example, belongs between "ilw" and "iw".
static_assert(std::is_sorted(kDeprecatedLanguages.begin(), kDeprecatedLanguages.end(),
                             [](const SubtagPair &a, const SubtagPair &b) { return a.deprecated < b.deprecated; }));

// Cuts the tag at its first separator: "de_AT" stops at position 2 and gives "de". A tag without a
// separator is returned whole, an empty one stays empty. The result is a view into the caller's
// text and must not outlive it.
QStringView languageSubtag(QStringView tag)
{
    qsizetype end = 0;
    while (end < tag.size() && tag[end] != u'_' && tag[end] != u'-')
        ++end;
    return tag.left(end);
}

// The locale's text for messages: its subtags joined by underscores.
QString localeText(QStringView tag)
{
    QString text = tag.toString();
    text.replace(u'-', u'_');
    return text;
}

// Matches exactly, so the code must already be lower case and free of deprecated forms, as
// languageCodeOf() returns it.
std::unique_ptr<AppLocalizations> instanceFor(QStringView code)
{
    // Compared in the order of the supported list; the first equal code decides.
    if (code == u"ar")
        return std::make_unique<AppLocalizationsAr>();
    if (code == u"de")
        return std::make_unique<AppLocalizationsDe>();
    if (code == u"en")
        return std::make_unique<AppLocalizationsEn>();
    if (code == u"pl")
        return std::make_unique<AppLocalizationsPl>();
    if (code == u"ro")
        return std::make_unique<AppLocalizationsRo>();
    if (code == u"ru")
        return std::make_unique<AppLocalizationsRu>();
    if (code == u"tr")
        return std::make_unique<AppLocalizationsTr>();
    if (code == u"uk")
        return std::make_unique<AppLocalizationsUk>();
    // Null means an unsupported language; lookupAppLocalizations() turns it into the exception.
    return nullptr;
}

} // namespace

namespace l10n {

const QStringList &supportedLocales()
{
    // Built on the first call and kept, so the returned reference stays valid. The order is more
    // than display order: Catalogue stores a language as its index in this list.
    static const QStringList locales{u"ar"_s, u"de"_s, u"en"_s, u"pl"_s,
                                     u"ro"_s, u"ru"_s, u"tr"_s, u"uk"_s};
    return locales;
}

QString languageCodeOf(QStringView localeTag)
{
    // The table holds lower-case subtags only, so the case is folded before the search: "MO-md"
    // becomes "mo" and then "ro".
    const QString language = languageSubtag(localeTag).toString().toLower();
    // The key is a view of the buffer of language, which therefore has to stay alive and unchanged
    // until the search is done. The cast is needed because utf16() returns a pointer to ushort.
    const std::u16string_view key(reinterpret_cast<const char16_t *>(language.utf16()), size_t(language.size()));
    const auto it = std::lower_bound(kDeprecatedLanguages.begin(), kDeprecatedLanguages.end(), key,
                                     [](const SubtagPair &p, std::u16string_view k) { return p.deprecated < k; });
    // lower_bound() gives the first entry that is not smaller than the key, which need not be
    // equal. "de" lands on "drh", fails this comparison and is returned as it is; the end test
    // covers keys beyond the last entry.
    if (it != kDeprecatedLanguages.end() && it->deprecated == key)
        return QString::fromUtf16(it->preferred.data(), qsizetype(it->preferred.size()));
    return language;
}

bool isSupportedLocale(QStringView localeTag)
{
    return supportedLocales().contains(languageCodeOf(localeTag));
}

bool isSupportedLocale(const QLocale &locale)
{
    // The name has the form language_COUNTRY; for the C locale it is "C", which becomes "c" and is
    // not supported.
    return isSupportedLocale(locale.name());
}

} // namespace l10n

std::unique_ptr<AppLocalizations> lookupAppLocalizations(QStringView localeTag)
{
    if (auto catalogue = instanceFor(l10n::languageCodeOf(localeTag)))
        return catalogue;
    // The message shows the tag as requested, only with underscores ("fr-CA" appears as "fr_CA"),
    // not the reduced code, so that the caller's input can be recognised.
    throw UnsupportedLocaleError(
        QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". "
                       "This is likely a fault in the configuration of the text catalogue's "
                       "generation; please report it with the locale and the data files that were used.")
            .arg(localeText(localeTag))
            .toStdString());
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale &locale)
{
    return lookupAppLocalizations(locale.name());
}
