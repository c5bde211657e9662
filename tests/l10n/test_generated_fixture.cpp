// The generator's output for the fixture data in tests/l10n/fixtures/good.
#include "l10n/app_localizations.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace l10n_fixture;

namespace {

// Builds the fixture's own generated classes directly, since the fixture has a namespace of its
// own. The caller owns the result.
std::unique_ptr<AppLocalizations> make(QStringView language)
{
    if (language == u"ar")
        return std::make_unique<AppLocalizationsAr>();
    if (language == u"de")
        return std::make_unique<AppLocalizationsDe>();
    if (language == u"en")
        return std::make_unique<AppLocalizationsEn>();
    if (language == u"pl")
        return std::make_unique<AppLocalizationsPl>();
    if (language == u"ro")
        return std::make_unique<AppLocalizationsRo>();
    if (language == u"ru")
        return std::make_unique<AppLocalizationsRu>();
    if (language == u"tr")
        return std::make_unique<AppLocalizationsTr>();
    // Any name not matched above ends here and gets Ukrainian, so a ninth language needs its own
    // branch before it is added to kLanguages.
    return std::make_unique<AppLocalizationsUk>();
}

// Used both as the argument of make() and as the key of the translations in the JSON files.
const QStringList kLanguages{u"ar"_s, u"de"_s, u"en"_s, u"pl"_s, u"ro"_s, u"ru"_s, u"tr"_s, u"uk"_s};

TEST(GeneratedFixture, PlainTextsComeBackExactlyAsWritten)
{
    for (const char *file : {"texts_a.json", "texts_b.json"}) {
        // L10N_FIXTURE_DIR is a string literal set by the build; the preprocessor joins it with
        // the slash.
        QFile f(QStringLiteral(L10N_FIXTURE_DIR "/") + QString::fromLatin1(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QJsonObject entries = QJsonDocument::fromJson(f.readAll()).object();
        // Text that does not parse gives an empty object, and the loop below would then pass
        // without comparing anything.
        ASSERT_FALSE(entries.isEmpty());
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            for (const QString &language : kLanguages)
                EXPECT_EQ(make(language)->text(it.key()), it.value()[language].toString())
                    << it.key().toStdString() << " " << language.toStdString();
        }
    }
    // Newline, tab, quotes and backslash need escaping in generated C++ source; this literal shows
    // that they come back as single characters.
    EXPECT_EQ(AppLocalizationsEn().trickyText(), u"Line one\nLine two\twith tab, ?? and \"quotes\" \\ done");
    EXPECT_EQ(AppLocalizationsTr().trickyText(), u"İstanbul’da ılık ışık 🎉");
}

TEST(GeneratedFixture, KeysKeepTheOrderOfTheFilesAndLookUpByName)
{
    // zebraLast stands before alphaFirst, so the keys are not sorted by name.
    EXPECT_EQ(AppLocalizations::plainTextKeys(),
              (QStringList{u"greeting"_s, u"trickyText"_s, u"zebraLast"_s, u"alphaFirst"_s}));
    EXPECT_EQ(AppLocalizations::formatKeys(), (QStringList{u"braces"_s, u"reordered"_s, u"ignored"_s, u"apples"_s}));
    const AppLocalizationsDe de;
    EXPECT_EQ(de.text(u"alphaFirst"), u"A");
    EXPECT_EQ(de.text(u"zebraLast"), u"Z");
    // Lookup needs the exact name: a shortened key, a lengthened key and a key of a formatting
    // text all give no value.
    EXPECT_FALSE(de.text(u"alpha").has_value());
    EXPECT_FALSE(de.text(u"zebraLastX").has_value());
    EXPECT_FALSE(de.text(u"braces").has_value());
    EXPECT_EQ(de.localeName(), u"de");
}

TEST(GeneratedFixture, FormattingJoinsPiecesInTheLanguagesOrder)
{
    EXPECT_EQ(AppLocalizationsEn().braces(u"x"_s, 3), u"{x}: 3");
    EXPECT_EQ(AppLocalizationsEn().reordered(1, QVariant(u"b"_s)), u"1 then \"b\"");
    // The Turkish pattern puts the second argument first, and a numeric QVariant is inserted as
    // its digits.
    EXPECT_EQ(AppLocalizationsTr().reordered(1, QVariant(2)), u"2 önce 1");
    EXPECT_EQ(AppLocalizationsAr().reordered(-4, QVariant(u"ب"_s)), u"ب ← -4");
    // The argument is dropped, and the text ends after the colon and the blank.
    EXPECT_EQ(AppLocalizationsRu().ignored(u"detail"_s), u"Ошибка: ");
}

TEST(GeneratedFixture, PluralFormsAndOtherValues)
{
    EXPECT_EQ(AppLocalizationsAr().apples(2, u"سارة"_s), u"تفاحتان لـ سارة");
    EXPECT_EQ(AppLocalizationsAr().apples(4, u"سارة"_s), u"4 تفاحات لـ سارة");
    EXPECT_EQ(AppLocalizationsAr().apples(11, u"سارة"_s), u"11 تفاحة لـ سارة"); // many -> other
    EXPECT_EQ(AppLocalizationsDe().apples(1, u"Ana"_s), u"1 Apfel für Ana");
    EXPECT_EQ(AppLocalizationsRo().apples(1, u"Ana"_s), u"un măr pentru Ana");
    // In Romanian 20 falls into the other category, which adds "de"; 1 is written as a word
    // without a digit.
    EXPECT_EQ(AppLocalizationsRo().apples(20, u"Ana"_s), u"20 de mere pentru Ana");
    EXPECT_EQ(AppLocalizationsRu().apples(21, u"Ане"_s), u"21 яблоко для Ане");
    EXPECT_EQ(AppLocalizationsPl().apples(14, u"Ani"_s), u"14 jabłek dla Ani");
    EXPECT_EQ(AppLocalizationsTr().apples(0, u"Ayşe"_s), u"Ayşe için 0 elma");
}

} // namespace
