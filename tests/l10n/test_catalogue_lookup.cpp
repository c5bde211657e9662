/*
 * Checks how a locale string becomes a set of texts, and how a switchable holder keeps one set
 * current. The lookup reduces a locale to its language code, then returns a new instance of that
 * language's class or throws UnsupportedLocaleError. Catalogue sits above it: setLocale reports
 * refusal through its return value instead of an exception, and languageChanged fires only when
 * the language really differs. The last tests cover the lifetime of the objects handed to views
 * and a Catalogue that holds no texts.
 */
#include "l10n/app_localizations_lookup.h"
#include "l10n/catalogue.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct LookupCase
{
    const char *locale;
    const char *expected; // null: not supported
};

// Region and separator do not matter: "de_AT" and "de-AT" both give "de". Deprecated "mo" resolves
// to "ro" and is accepted, while "iw" becomes "he", which has no class, so both spellings are
// refused. The empty string and "C" are refused too, with no fallback language.
const LookupCase kLookupCases[] = {
    {"tr_TR", "tr"}, {"tr", "tr"},       {"de_AT", "de"},  {"de_CH", "de"},  {"de-AT", "de"},
    {"en_US", "en"}, {"en_GB", "en"},    {"mo", "ro"},     {"mo_MD", "ro"},  {"ro_RO", "ro"},
    {"ro_MD", "ro"}, {"ar_EG", "ar"},    {"pl_PL", "pl"},  {"ru_RU", "ru"},  {"uk_UA", "uk"},
    {"sr_Latn_RS", nullptr}, {"uz_Cyrl", nullptr},
    {"iw", nullptr}, {"he", nullptr},    {"in", nullptr},  {"pt", nullptr},  {"pt_BR", nullptr},
    {"fr", nullptr}, {"fr_FR", nullptr}, {"es", nullptr},  {"", nullptr},    {"C", nullptr},
};

TEST(CatalogueLookup, ChoosesTheLanguageClassByLanguageCodeAlone)
{
    for (const auto &c : kLookupCases) {
        SCOPED_TRACE(c.locale);
        const QString locale = QString::fromUtf8(c.locale);
        EXPECT_EQ(l10n::isSupportedLocale(locale), c.expected != nullptr);
        if (c.expected) {
            const auto catalogue = lookupAppLocalizations(locale);
            // ASSERT ends the whole test here, because the next line dereferences the pointer.
            ASSERT_TRUE(catalogue);
            EXPECT_EQ(catalogue->localeName(), QString::fromUtf8(c.expected));
        } else {
            EXPECT_THROW(lookupAppLocalizations(locale), UnsupportedLocaleError);
        }
    }
}

TEST(CatalogueLookup, ClassMatchesLanguage)
{
    // The temporary returned by the lookup lives until the end of the full expression, so the
    // pointer from get() is still valid during the cast. A wrong class yields null.
    EXPECT_NE(dynamic_cast<AppLocalizationsAr *>(lookupAppLocalizations(u"ar").get()), nullptr);
    EXPECT_NE(dynamic_cast<AppLocalizationsDe *>(lookupAppLocalizations(u"de_CH").get()), nullptr);
    EXPECT_NE(dynamic_cast<AppLocalizationsEn *>(lookupAppLocalizations(u"en").get()), nullptr);
    EXPECT_NE(dynamic_cast<AppLocalizationsPl *>(lookupAppLocalizations(u"pl").get()), nullptr);
    EXPECT_NE(dynamic_cast<AppLocalizationsRo *>(lookupAppLocalizations(u"mo").get()), nullptr);
    EXPECT_NE(dynamic_cast<AppLocalizationsRu *>(lookupAppLocalizations(u"ru").get()), nullptr);
    EXPECT_NE(dynamic_cast<AppLocalizationsTr *>(lookupAppLocalizations(u"tr_TR").get()), nullptr);
    EXPECT_NE(dynamic_cast<AppLocalizationsUk *>(lookupAppLocalizations(u"uk").get()), nullptr);
}

TEST(CatalogueLookup, UnsupportedLocaleFailsWithTheLocaleInTheMessage)
{
    try {
        lookupAppLocalizations(u"fr_FR");
        // Reached only if nothing was thrown; FAIL returns from the test, so the second case is
        // then not run.
        FAIL() << "fr_FR was accepted";
    } catch (const UnsupportedLocaleError &e) {
        const QString message = QString::fromUtf8(e.what());
        EXPECT_TRUE(message.startsWith(u"AppLocalizations.delegate failed to load unsupported locale \"fr_FR\""))
            << e.what();
    }
    try {
        lookupAppLocalizations(u"pt-BR");
        FAIL() << "pt-BR was accepted";
    } catch (const UnsupportedLocaleError &e) {
        // The message carries the normalised locale: "pt-BR" is reported with an underscore.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"\"pt_BR\"")) << e.what();
    }
}

TEST(CatalogueLookup, DeprecatedSubtagsAreReplacedButNoSupportedCodeIs)
{
    EXPECT_EQ(l10n::languageCodeOf(u"mo"), u"ro");
    EXPECT_EQ(l10n::languageCodeOf(u"iw_IL"), u"he");
    EXPECT_EQ(l10n::languageCodeOf(u"in"), u"id");
    EXPECT_EQ(l10n::languageCodeOf(u"ji"), u"yi");
    EXPECT_EQ(l10n::languageCodeOf(u"jw"), u"jv");
    EXPECT_EQ(l10n::languageCodeOf(u"aam"), u"aas");
    EXPECT_EQ(l10n::languageCodeOf(u"yuu"), u"yug");
    // A supported code that was itself replaced would lead the lookup to another language, so each
    // must map to itself.
    for (const QString &code : l10n::supportedLocales())
        EXPECT_EQ(l10n::languageCodeOf(code), code);
}

TEST(CatalogueLookup, SupportedLocalesInOrder)
{
    EXPECT_EQ(l10n::supportedLocales(),
              (QStringList{u"ar"_s, u"de"_s, u"en"_s, u"pl"_s, u"ro"_s, u"ru"_s, u"tr"_s, u"uk"_s}));
}

TEST(CatalogueLookup, TwoLoadsGiveDistinctInstancesWithEqualTexts)
{
    const auto a = lookupAppLocalizations(u"uk");
    const auto b = lookupAppLocalizations(u"uk_UA");
    // Both instances are alive here, so different addresses prove that the lookup shares no object
    // between calls.
    EXPECT_NE(a.get(), b.get());
    for (const QString &key : AppLocalizations::plainTextKeys())
        EXPECT_EQ(a->text(key), b->text(key)) << key.toStdString();
    EXPECT_EQ(a->settingsSummaryWords(22), b->settingsSummaryWords(22));
}

TEST(CatalogueLookup, TextByNameAnswersOnlyPlainTexts)
{
    const auto en = lookupAppLocalizations(u"en");
    // An unknown name gives an empty optional, not an empty string, so callers can tell it from a
    // text.
    EXPECT_FALSE(en->text(u"noSuchKey").has_value());
    EXPECT_FALSE(en->text(u"wordsFound").has_value()); // a formatting operation, not a plain text
    EXPECT_FALSE(en->text(u"").has_value());
    for (const QString &key : AppLocalizations::plainTextKeys())
        EXPECT_TRUE(en->text(key).has_value()) << key.toStdString();
}

TEST(Catalogue, StartsInTurkishAndSwitchesOnlyOnAChangeOfLanguage)
{
    Catalogue catalogue;
    QSignalSpy changed(&catalogue, &Catalogue::languageChanged);
    ASSERT_NE(catalogue.current(), nullptr);
    EXPECT_EQ(catalogue.current()->localeName(), u"tr");
    EXPECT_EQ(catalogue.languageCode(), u"tr");

    // True means the locale is supported, not that anything changed: "tr_TR" reduces to the
    // current "tr", so no signal is sent.
    EXPECT_TRUE(catalogue.setLocale(u"tr_TR"));
    EXPECT_EQ(changed.count(), 0);

    EXPECT_TRUE(catalogue.setLocale(u"de_AT"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(catalogue.current()->localeName(), u"de");
    EXPECT_EQ(catalogue.t()->localeName(), u"de");

    EXPECT_TRUE(catalogue.setLocale(QLocale(QLocale::Romanian, QLocale::Moldova)));
    // The spy's count is cumulative: one signal for German, one for Romanian.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(catalogue.languageCode(), u"ro");

    // A refused locale leaves the current language in place and sends no signal.
    EXPECT_FALSE(catalogue.setLocale(u"fr_FR"));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(catalogue.languageCode(), u"ro");
}

TEST(Catalogue, AViewKeepingAnEarlierLanguageStillReadsIt)
{
    Catalogue catalogue;
    // QPointer turns null when its object is destroyed, so the later ASSERT detects a language
    // switch that deletes the earlier object.
    QPointer<QmlAppLocalizations> turkish = catalogue.t();
    catalogue.setLocale(u"en");
    catalogue.setLocale(u"ru");
    ASSERT_TRUE(turkish);
    EXPECT_EQ(turkish->localeName(), u"tr");
    EXPECT_EQ(turkish->catalogue().wordsFound(4), u"4 kelime bulundu");
    catalogue.setLocale(u"tr");
    // Returning to Turkish yields the same object, so pointers that views kept stay current.
    EXPECT_EQ(catalogue.t(), turkish.data());
}

TEST(Catalogue, WithoutTextsAnswersNothing)
{
    // The factory returns a raw pointer, which the unique_ptr takes over. Unlike a
    // default-constructed Catalogue, this one has null current() and t().
    std::unique_ptr<Catalogue> none(Catalogue::createWithoutTexts());
    EXPECT_EQ(none->current(), nullptr);
    EXPECT_EQ(none->t(), nullptr);
    EXPECT_TRUE(none->languageCode().isEmpty());
}

} // namespace
