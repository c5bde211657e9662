/*
 * Checks the finished sentences that the language catalogues return against literal expected
 * texts. The plural tables hold one row per language and one text per count; expectPluralTable
 * fetches the catalogue of each row and runs an operation given by the test over the shared
 * counts, so the position in a row is what ties a text to its number. Other tests call the plural
 * rule function directly, or check how numbers, strings and QVariant values are placed in a
 * sentence and which texts have to agree across languages. The tests share constant data only and
 * can run in any order.
 */
#include "l10n/app_localizations_lookup.h"

#include <QVariant>
#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Entry i belongs to texts[i] of each PluralRow, so adding or moving a count means editing every
// row of every table. The values sit where plural rules change: in Russian 1 and 21 are singular
// but 11 is not, and in Romanian 21 needs "de" while 101 does not.
constexpr std::array<qint64, 10> kCounts{0, 1, 2, 3, 5, 11, 12, 21, 22, 101};

// One language's expected texts for a single count operation, written out in full so that a wrong
// word form, a missing digit or a changed word order all show up.
struct PluralRow
{
    // Passed to lookupAppLocalizations and also printed in failure messages.
    const char *language;
    // A row with too few texts still compiles and ends in null pointers, which fromUtf8 turns into
    // empty strings, so the comparison for those counts fails. A row with too many does not
    // compile.
    std::array<const char *, 10> texts; // one per count of kCounts
};

// Correct forms by the CLDR cardinal rules of each language.
const PluralRow kSettingsSummaryWords[] = {
    {"ar", {"0 كلمة", "1 كلمة", "كلمتان", "3 كلمات", "5 كلمات", "11 كلمة", "12 كلمة", "21 كلمة", "22 كلمة", "101 كلمة"}},
    {"de", {"0 Wörter", "1 Wort", "2 Wörter", "3 Wörter", "5 Wörter", "11 Wörter", "12 Wörter", "21 Wörter", "22 Wörter", "101 Wörter"}},
    {"en", {"0 words", "1 word", "2 words", "3 words", "5 words", "11 words", "12 words", "21 words", "22 words", "101 words"}},
    {"pl", {"0 słów", "1 słowo", "2 słowa", "3 słowa", "5 słów", "11 słów", "12 słów", "21 słów", "22 słowa", "101 słów"}},
    {"ro", {"0 cuvinte", "1 cuvânt", "2 cuvinte", "3 cuvinte", "5 cuvinte", "11 cuvinte", "12 cuvinte", "21 de cuvinte", "22 de cuvinte", "101 cuvinte"}},
    {"ru", {"0 слов", "1 слово", "2 слова", "3 слова", "5 слов", "11 слов", "12 слов", "21 слово", "22 слова", "101 слово"}},
    {"tr", {"0 kelime", "1 kelime", "2 kelime", "3 kelime", "5 kelime", "11 kelime", "12 kelime", "21 kelime", "22 kelime", "101 kelime"}},
    {"uk", {"0 слів", "1 слово", "2 слова", "3 слова", "5 слів", "11 слів", "12 слів", "21 слово", "22 слова", "101 слово"}},
};

// Some singulars carry no digit: Romanian writes "într-un singur pas" for 1, and Arabic spells out
// both 1 and 2. Polish has just two forms in this sentence, "kroku" for 1 and "krokach" for the
// other counts, although its rules tell few from many.
const PluralRow kWizardWelcomeSubtitle[] = {
    {"ar", {"لنبدأ في 0 خطوة", "لنبدأ في خطوة واحدة", "لنبدأ في خطوتين", "لنبدأ في 3 خطوات", "لنبدأ في 5 خطوات",
            "لنبدأ في 11 خطوة", "لنبدأ في 12 خطوة", "لنبدأ في 21 خطوة", "لنبدأ في 22 خطوة", "لنبدأ في 101 خطوة"}},
    {"de", {"Los geht's in 0 Schritten", "Los geht's in 1 Schritt", "Los geht's in 2 Schritten", "Los geht's in 3 Schritten",
            "Los geht's in 5 Schritten", "Los geht's in 11 Schritten", "Los geht's in 12 Schritten",
            "Los geht's in 21 Schritten", "Los geht's in 22 Schritten", "Los geht's in 101 Schritten"}},
    {"en", {"Let's get started in 0 steps", "Let's get started in 1 step", "Let's get started in 2 steps",
            "Let's get started in 3 steps", "Let's get started in 5 steps", "Let's get started in 11 steps",
            "Let's get started in 12 steps", "Let's get started in 21 steps", "Let's get started in 22 steps",
            "Let's get started in 101 steps"}},
    {"pl", {"Zacznijmy w 0 krokach", "Zacznijmy w 1 kroku", "Zacznijmy w 2 krokach", "Zacznijmy w 3 krokach",
            "Zacznijmy w 5 krokach", "Zacznijmy w 11 krokach", "Zacznijmy w 12 krokach", "Zacznijmy w 21 krokach",
            "Zacznijmy w 22 krokach", "Zacznijmy w 101 krokach"}},
    {"ro", {"Să începem în 0 pași", "Să începem într-un singur pas", "Să începem în 2 pași", "Să începem în 3 pași",
            "Să începem în 5 pași", "Să începem în 11 pași", "Să începem în 12 pași", "Să începem în 21 de pași",
            "Să începem în 22 de pași", "Să începem în 101 pași"}},
    {"ru", {"Начнём за 0 шагов", "Начнём за 1 шаг", "Начнём за 2 шага", "Начнём за 3 шага", "Начнём за 5 шагов",
            "Начнём за 11 шагов", "Начнём за 12 шагов", "Начнём за 21 шаг", "Начнём за 22 шага", "Начнём за 101 шаг"}},
    {"tr", {"0 adımda başlayalım", "1 adımda başlayalım", "2 adımda başlayalım", "3 adımda başlayalım",
            "5 adımda başlayalım", "11 adımda başlayalım", "12 adımda başlayalım", "21 adımda başlayalım",
            "22 adımda başlayalım", "101 adımda başlayalım"}},
    {"uk", {"Почнімо за 0 кроків", "Почнімо за 1 крок", "Почнімо за 2 кроки", "Почнімо за 3 кроки",
            "Почнімо за 5 кроків", "Почнімо за 11 кроків", "Почнімо за 12 кроків", "Почнімо за 21 крок",
            "Почнімо за 22 кроки", "Почнімо за 101 крок"}},
};

// A count text that had only one form before: every language now follows its categories.
const PluralRow kNQuestions[] = {
    {"ar", {"0 سؤال", "سؤال واحد", "سؤالان", "3 أسئلة", "5 أسئلة", "11 سؤالًا", "12 سؤالًا", "21 سؤالًا", "22 سؤالًا", "101 سؤال"}},
    {"de", {"0 Fragen", "1 Frage", "2 Fragen", "3 Fragen", "5 Fragen", "11 Fragen", "12 Fragen", "21 Fragen", "22 Fragen", "101 Fragen"}},
    {"en", {"0 questions", "1 question", "2 questions", "3 questions", "5 questions", "11 questions", "12 questions",
            "21 questions", "22 questions", "101 questions"}},
    {"pl", {"0 pytań", "1 pytanie", "2 pytania", "3 pytania", "5 pytań", "11 pytań", "12 pytań", "21 pytań", "22 pytania", "101 pytań"}},
    {"ro", {"0 întrebări", "1 întrebare", "2 întrebări", "3 întrebări", "5 întrebări", "11 întrebări", "12 întrebări",
            "21 de întrebări", "22 de întrebări", "101 întrebări"}},
    {"ru", {"0 вопросов", "1 вопрос", "2 вопроса", "3 вопроса", "5 вопросов", "11 вопросов", "12 вопросов", "21 вопрос",
            "22 вопроса", "101 вопрос"}},
    {"tr", {"0 soru", "1 soru", "2 soru", "3 soru", "5 soru", "11 soru", "12 soru", "21 soru", "22 soru", "101 soru"}},
    {"uk", {"0 питань", "1 питання", "2 питання", "3 питання", "5 питань", "11 питань", "12 питань", "21 питання",
            "22 питання", "101 питання"}},
};

// The parameter is a reference to an array of exactly eight rows, so a table that gains or loses a
// language stops compiling until this size is changed too. The operation is called with a
// catalogue and a count and returns the text to compare.
template<typename Op>
void expectPluralTable(const PluralRow (&rows)[8], Op op)
{
    for (const PluralRow &row : rows) {
        // Held for the whole row, because the operation receives only a reference to the
        // catalogue.
        const auto catalogue = lookupAppLocalizations(QString::fromUtf8(row.language));
        for (size_t i = 0; i < kCounts.size(); ++i) {
            // A mismatch does not stop the loops, so language and count are added to the message
            // to tell the failing cells apart.
            EXPECT_EQ(op(*catalogue, kCounts[i]), QString::fromUtf8(row.texts[i]))
                << row.language << " count " << kCounts[i];
        }
    }
}

// The digits appear in every cell but one: Arabic expresses 2 by the dual word alone.
TEST(PluralOperations, SettingsSummaryWordsTakesTheCorrectFormForEveryCount)
{
    expectPluralTable(kSettingsSummaryWords, [](const AppLocalizations &l, qint64 n) { return l.settingsSummaryWords(n); });
}

// Count 21 separates two related languages: Russian goes back to the singular "21 шаг", while
// Polish keeps the plural "21 krokach".
TEST(PluralOperations, WizardWelcomeSubtitleTakesTheCorrectFormForEveryCount)
{
    expectPluralTable(kWizardWelcomeSubtitle, [](const AppLocalizations &l, qint64 n) { return l.wizardWelcomeSubtitle(n); });
}

// The Arabic row uses the most forms: 1 and 2 stand without digits, 3 and 5 share one form, 11 to
// 22 share another, and 0 and 101 have the same word.
TEST(PluralOperations, QuestionCountTakesTheCorrectFormForEveryCount)
{
    expectPluralTable(kNQuestions, [](const AppLocalizations &l, qint64 n) { return l.nQuestions(n); });
}

TEST(PluralOperations, CountTextsHaveTheirSingularInEnglishAndGerman)
{
    const auto en = lookupAppLocalizations(u"en");
    const auto de = lookupAppLocalizations(u"de");
    // Each row pairs a text already built with its expected form. The integer 1, the double 1.0
    // and the string "1" all select the singular, whereas "a few" is no number and takes the other
    // form. In wordProgress the total decides the noun: 0 of 1 gives "word", not "words".
    const struct
    {
        QString text, expected;
    } cases[] = {
        {en->answersCount(QVariant(1LL)), u"1 answer"_s},
        {en->answersCount(QVariant(1.0)), u"1 answer"_s}, // a count from a view arrives as a double
        {en->answersCount(QVariant(u"1"_s)), u"1 answer"_s}, // ... or as its text
        {en->answersCount(QVariant(u"a few"_s)), u"a few answers"_s}, // no number: the other form
        {de->answersCount(QVariant(1LL)), u"1 Antwort"_s},
        {lookupAppLocalizations(u"ru")->answersCount(QVariant(21LL)), u"21 ответ"_s},
        {en->wordProgress(0, 1), u"0 / 1 word"_s},
        {de->wordProgress(3, 116), u"3 / 116 Wörter"_s},
        {en->calismaResult(1, 1), u"1 of 1 correct"_s},
        {en->wordPerformance(1, u"7.5"_s), u"Asked once · avg 7.5/10"_s},
        {de->gcTourDoneBody(1), u"Du hast heute 1 Frage gelöst. Großartige Arbeit! 🏆"_s},
        {en->guestLoginWarningBody(1).left(30), u"You've answered 1 question as "_s},
        {de->wordsFound(1), u"1 Wort gefunden"_s},
        {en->satzgliedSelectedCount(2), u"Selected: 2 words"_s},
        // Two counts in one line: each comes from its own count text.
        {en->totalWordsFetch(1, 1, 2), u"1 word will be fetched (1 pair × 2 stages)"_s},
        {de->totalWordsFetch(24, 6, 1), u"24 Wörter werden geladen (6 Paare × 1 Stufe)"_s},
        {en->gcPresetDesc(1, 20), u"1 module · 20 questions each"_s},
        {de->gcPresetDesc(6, 1), u"6 Module · je 1 Frage"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.text, c.expected);
}

// A direct check of the rule function, which names the category itself. The tables above cannot do
// that, since two categories may share one wording.
struct CategoryCase
{
    const char *language;
    qint64 n;
    l10n::PluralForm category;
};

TEST(PluralOperations, CategoriesFollowTheCldrCardinalRules)
{
    using F = l10n::PluralForm;
    // The rows step across the borders of each rule. Arabic goes by the last two digits: 10 is
    // few, 11 and 99 are many, 100 and 102 are other, and 103 is few again. In the Slavic
    // languages the teens are an exception, so Russian 112 is many but 122 is few. Polish 21 is
    // many, where Russian 21 is one. Romanian 19 and 101 are few, while 20 and 120 are other.
    const CategoryCase cases[] = {
        {"ar", 0, F::Zero},    {"ar", 1, F::One},   {"ar", 2, F::Two},    {"ar", 3, F::Few},   {"ar", 10, F::Few},
        {"ar", 11, F::Many},   {"ar", 99, F::Many}, {"ar", 100, F::Other}, {"ar", 102, F::Other}, {"ar", 103, F::Few},
        {"ar", 111, F::Many},  {"de", 0, F::Other}, {"de", 1, F::One},    {"en", 21, F::Other}, {"tr", 1, F::One},
        {"pl", 0, F::Many},    {"pl", 1, F::One},   {"pl", 4, F::Few},    {"pl", 12, F::Many}, {"pl", 21, F::Many},
        {"pl", 24, F::Few},    {"pl", 114, F::Many}, {"ro", 0, F::Few},   {"ro", 1, F::One},   {"ro", 19, F::Few},
        {"ro", 20, F::Other},  {"ro", 101, F::Few}, {"ro", 120, F::Other}, {"ru", 1, F::One},  {"ru", 11, F::Many},
        {"ru", 21, F::One},    {"ru", 111, F::Many}, {"ru", 112, F::Many}, {"ru", 122, F::Few}, {"uk", 0, F::Many},
        {"uk", 31, F::One},    {"uk", 44, F::Few},  {"uk", 1000, F::Many},
    };
    for (const auto &c : cases)
        EXPECT_EQ(l10n::pluralCategory(QString::fromUtf8(c.language), c.n), c.category) << c.language << " " << c.n;
}

// No digit grouping is applied, so 1234 stays "1234". The value 9000000000 does not fit in 32
// bits, so it fails if the number is narrowed on its way into the text.
TEST(FormattingOperations, WholeNumbersArePlainDigits)
{
    const auto en = lookupAppLocalizations(u"en");
    EXPECT_EQ(en->questionN(0), u"Question 0");
    EXPECT_EQ(en->questionN(1234), u"Question 1234");
    EXPECT_EQ(en->questionN(-3), u"Question -3");
    EXPECT_EQ(en->questionN(9000000000LL), u"Question 9000000000");
}

// A value is inserted as its text without trimming or decimals: 85.0 becomes "85", and " 12 "
// keeps both spaces, which gives two blanks before "answers".
TEST(FormattingOperations, ValuesAreInsertedInTheirPlainTextForm)
{
    const auto en = lookupAppLocalizations(u"en");
    EXPECT_EQ(en->cardMg1Verb(QVariant(u"sein"_s), QVariant(u"Präsens"_s)), u"sein · Präsens");
    EXPECT_EQ(en->prufungCorrectIs(QVariant(42)), u"Correct answer: 42");
    EXPECT_EQ(en->prufungCorrectIs(QVariant(-7LL)), u"Correct answer: -7");
    // Numbers from views arrive as doubles.
    EXPECT_EQ(en->similarity(QVariant(85.0)), u"Similarity: 85%");
    EXPECT_EQ(en->answersCount(QVariant(u" 12 "_s)), u" 12  answers");
    EXPECT_EQ(en->youTyped(u"  der Hund "_s), u"You typed:   der Hund ");
}

// The sign is part of each translation: Arabic and German use the multiplication sign ×, the other
// six the letter x. A shared sign would break one of the two groups.
TEST(FormattingOperations, ComboBadgeSignDependsOnTheLanguage)
{
    const std::pair<const char *, const char *> cases[] = {
        {"ar", "سلسلة ×7"}, {"de", "Combo ×7"}, {"en", "Combo x7"}, {"pl", "Combo x7"},
        {"ro", "Serie x7"}, {"ru", "Комбо x7"}, {"tr", "Combo x7"}, {"uk", "Серія x7"},
    };
    for (const auto &[language, text] : cases)
        EXPECT_EQ(lookupAppLocalizations(QString::fromUtf8(language))->comboBadge(7), QString::fromUtf8(text)) << language;
}

// The detail passed to resetPasswordError does not reach the text: "timeout" and an empty string
// give the same sentence, ending in a colon and a space.
TEST(FormattingOperations, TextsOfTheAccountScreens)
{
    const auto en = lookupAppLocalizations(u"en");
    EXPECT_EQ(en->resetPasswordError(u"timeout"_s), u"Error sending reset link: ");
    EXPECT_EQ(en->resetPasswordError(QString()), u"Error sending reset link: ");
    EXPECT_EQ(en->authErrorEmailNotConfirmedBody(u"a@b.de"_s),
              u"We sent a confirmation link to a@b.de. Tap the link in the email to activate your account, then try logging in again.");
    EXPECT_EQ(en->guestLoginWarningBody(7),
              u"You've answered 7 questions as a guest. That progress won't transfer to this account. Continue anyway?");
}

TEST(FormattingOperations, StageCountersShowTheNumberTheyAreGiven)
{
    // These once showed a constant (12, 5 and 6) whatever the caller passed.
    for (const QString &language : l10n::supportedLocales()) {
        const auto l = lookupAppLocalizations(language);
        EXPECT_TRUE(l->tempusStageProgress(3, 20).contains(u"3/20")) << language.toStdString();
        // The arguments 3 and 20 cannot produce "12" themselves, so finding it would mean a fixed
        // number in the translation.
        EXPECT_FALSE(l->tempusStageProgress(3, 20).contains(u"12")) << language.toStdString();
        EXPECT_TRUE(l->tempusCoverageRatio(2, 7).contains(u"2 / 7")) << language.toStdString();
        EXPECT_TRUE(l->satzgliedCoverageRatio(4, 9).contains(u"4 / 9")) << language.toStdString();
    }
    const auto en = lookupAppLocalizations(u"en");
    EXPECT_EQ(en->tempusStageProgress(4, 12), u"Stage 4/12");
    EXPECT_EQ(en->tempusCoverageRatio(3, 5), u"3 / 5 tenses");
    EXPECT_EQ(en->satzgliedCoverageRatio(6, 6), u"6 / 6 roles");
}

// The arguments within a call mostly differ from each other, so two swapped places change the
// sentence and fail the comparison.
TEST(FormattingOperations, ValuesLandInTheirPlaces)
{
    const auto en = lookupAppLocalizations(u"en");
    EXPECT_EQ(en->mgEnZayifHucre(u"er/sie/es"_s, 40), u"weakest: er/sie/es · 40%");
    EXPECT_EQ(en->correctWithScoreAndBonus(u"8"_s, u"2"_s), u"Correct! (+8 Points +2 Bonus)");
    // The last argument is appended as it comes. An empty one leaves no gap, and the caller
    // supplies the blank in front of " +2 Bonus".
    EXPECT_EQ(en->correctWithPoints(8, QString()), u"Correct! (+8 Points)");
    EXPECT_EQ(en->correctWithPoints(8, u" +2 Bonus"_s), u"Correct! (+8 Points +2 Bonus)");
    EXPECT_EQ(en->stageSolvedCount(2, 5, 17), u"Stage 2/5  •  Solved: 17");
    EXPECT_EQ(en->totalWordsFetch(24, 6, 4), u"24 words will be fetched (6 pairs × 4 stages)");
    EXPECT_EQ(en->tzRecBody(u"Dativ"_s, u"40%"_s, u"Artikel"_s),
              u"Weakness detected: “Dativ” (40%). Practice especially: Artikel.");
    EXPECT_EQ(en->kursJoinedWith(u"A1 Abend"_s, u"Frau Koch"_s), u"Joined: \"A1 Abend\" (Frau Koch)");
    // Turkish names the total first, so the arguments 7 and 10 appear as "10 sorudan 7".
    EXPECT_EQ(lookupAppLocalizations(u"tr")->calismaResult(7, 10), u"10 sorudan 7 doğru");
    EXPECT_EQ(lookupAppLocalizations(u"tr")->modcStageOrdinal(3), u"3. Aşama");
    EXPECT_EQ(lookupAppLocalizations(u"de")->lesenSure(5), u"~5 Min.");

    // Every language keeps the points before the bonus, and the weakest cell before its accuracy.
    for (const QString &language : l10n::supportedLocales()) {
        // Only the order of the values is compared here, because the wording around them differs
        // from language to language.
        const auto l = lookupAppLocalizations(language);
        const QString scored = l->correctWithScoreAndBonus(u"8"_s, u"2"_s);
        EXPECT_LT(scored.indexOf(u'8'), scored.indexOf(u'2')) << language.toStdString();
        const QString weakest = l->mgEnZayifHucre(u"er/sie/es"_s, 40);
        EXPECT_LT(weakest.indexOf(u"er/sie/es"), weakest.indexOf(u"40")) << language.toStdString();
        // The only argument is "X", so the 20 has to come from the translated sentence itself.
        EXPECT_TRUE(l->tzRecHint(u"X"_s).contains(u"20")) << language.toStdString();
    }
}

TEST(FormattingOperations, CourseNameIsQuotedInEveryLanguage)
{
    // German closes with “ where Polish and Romanian close with ”, although all three open with
    // the same low mark. The marks are therefore compared as exact characters around the name.
    const std::pair<const char *, const char *> quotes[] = {
        {"pl", "„A1”"}, {"ro", "„A1”"}, {"ru", "«A1»"}, {"uk", "«A1»"}, {"de", "„A1“"}, {"en", "\"A1\""},
        {"tr", "“A1”"}, {"ar", "«A1»"},
    };
    for (const auto &[language, quoted] : quotes) {
        const QString text = lookupAppLocalizations(QString::fromUtf8(language))->kursJoinedWith(u"A1"_s, u"T"_s);
        EXPECT_TRUE(text.contains(QString::fromUtf8(quoted))) << language << ": " << text.toStdString();
        // This looks at the stored order of the characters, not at how they are displayed, so it
        // holds for right-to-left Arabic as well.
        EXPECT_TRUE(text.endsWith(u"(T)")) << language;
    }
}

// Several operations exist under more than one name. Their translations are separate calls, so a
// change to one of them has to be made to its partners too.
TEST(FormattingOperations, SharedTextsAreEqualInEveryLanguage)
{
    for (const QString &language : l10n::supportedLocales()) {
        const auto l = lookupAppLocalizations(language);
        // Running through all the counts compares every plural form that these numbers reach, not
        // just one sample; for the quiz result the total stays at 10.
        for (qint64 n : kCounts) {
            EXPECT_EQ(l->lesenKelimeSayisi(n), l->hoerenKelimeSayisi(n)) << language.toStdString();
            EXPECT_EQ(l->listeOzetiKelimeSayisi(n), l->hoerenKelimeSayisi(n)) << language.toStdString();
            EXPECT_EQ(l->lesenQuizSonuc(n, 10), l->hoerenQuizSonuc(n, 10)) << language.toStdString();
        }
        EXPECT_EQ(l->errorWithMessage(u"x"_s), l->kursErrorWithMessage(u"x"_s)) << language.toStdString();
        // These two combine values without any translated word, so one literal serves for all
        // eight languages.
        EXPECT_EQ(l->cardMg1Verb(u"sein"_s, u"Präsens"_s), u"sein · Präsens");
        EXPECT_EQ(l->stageLabel(3, 8), u"3/8");
    }
}

} // namespace
