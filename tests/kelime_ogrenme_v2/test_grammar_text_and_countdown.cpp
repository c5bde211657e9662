// The grammar-coloured sentence (spans, blanks, spacing, dictionary links, the guest's lock).
// The result sheet's countdown is the shared one (tests/shared_views/test_shared_exercise_parts.cpp).

#include "support/test_support.h"

#include "core/theme/theme_extensions.h"
#include "features/kelime_ogrenme_v2/presentation/widgets/grammar_rich_text/grammar_rich_text_model.h"

#include <QTextDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a token in the positional layout the model reads: surface first, lemma at index 2, part
// of speech at 3 and the grammatical function last, left invalid for punctuation.
QVariantList token(const QString &surface, const QString &lemma, const QString &pos, const QVariant &function = {})
{
    QVariantList t{surface, 1, lemma, pos, QVariant(), function.isValid() ? function : QVariant()};
    return t;
}

/** "Der Mann kauft ; Brot ." with a subject, a verb and an object. */
QVariantList sentence()
{
    // Each token is wrapped so that it stays one nested element of the list. The positions are
    // what the targets and the token links refer to: Der 0, Mann 1, kauft 2, the semicolon 3, Brot
    // 4 and the full stop 5.
    return {QVariant(token(u"Der"_s, u"der"_s, u"D"_s, u"sb"_s)),  QVariant(token(u"Mann"_s, u"Mann"_s, u"N"_s, u"sb"_s)),
            QVariant(token(u"kauft"_s, u"kaufen"_s, u"V"_s, u"fi"_s)), QVariant(token(u";"_s, u";"_s, u"."_s)),
            QVariant(token(u"Brot"_s, u"Brot"_s, u"N"_s, u"oa"_s)),   QVariant(token(u"."_s, u"."_s, u"."_s))};
}

// Lets a text document read the markup, so the comparison sees the spacing a reader would see and
// not the spans.
QString plain(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

} // namespace

TEST(GrammarRichText, BlanksTargetsAndJoinsPunctuationButNotSemicolons)
{
    GrammarRichTextModel model(nullptr, [] { return false; }, {}, nullptr);
    model.setTokens(sentence());
    model.setTargetIndexes({1});
    EXPECT_EQ(plain(model.html()), u"Der _______ kauft ; Brot."_s);
    // No error colour was set on this model, so the blank shows in plain red.
    EXPECT_TRUE(model.html().contains(u"color:#ff0000;font-weight:700;\">_______"_s)) << model.html().toStdString();
}

TEST(GrammarRichText, ColouringFollowsTheFunctionAndIsBoldOnlyWhenOn)
{
    GrammarRichTextModel model(nullptr, [] { return false; }, {}, nullptr);
    model.setGrammarColors(QVariant::fromValue(GrammarThemeColors::light()));
    model.setErrorColor(QColor(u"#C62828"_s));
    model.setTokens(sentence());
    // Blanking the object leaves the subject and the verb visible to show their own colours.
    model.setTargetIndexes({4});
    const GrammarThemeColors c = GrammarThemeColors::light();
    EXPECT_TRUE(model.html().contains(u"color:%1;font-weight:700;\">Mann"_s.arg(c.subject.name())));
    EXPECT_TRUE(model.html().contains(u"color:%1;font-weight:700;\">kauft"_s.arg(c.verb.name())));
    // QColor::name() writes lower-case hex digits, so the colour set as #C62828 is looked for as
    // #c62828.
    EXPECT_TRUE(model.html().contains(u"color:#c62828;font-weight:700;\">_______"_s));

    model.setBaseColor(QColor(u"#101010"_s));
    // Switching the colouring off changes ordinary words to the base colour and normal weight; the
    // subject colour must be gone from the whole markup.
    model.setGrammarColoring(false);
    EXPECT_TRUE(model.html().contains(u"color:#101010;font-weight:400;\">Mann"_s));
    EXPECT_FALSE(model.html().contains(c.subject.name()));
    // The blank stays bold and red-toned without colouring.
    EXPECT_TRUE(model.html().contains(u"color:#c62828;font-weight:700;\">_______"_s));
}

TEST(GrammarRichText, GuestsGetTheLockOnContentWordsOnlyAndNeverOnTheBlank)
{
    // The predicate answers true, which makes the reader a guest, and there is no dictionary
    // lookup. The links found below are therefore the lock and not a translation.
    GrammarRichTextModel model(nullptr, [] { return true; }, {}, nullptr);
    model.setTokens(sentence());
    model.setTargetIndexes({2});
    const QString html = model.html();
    EXPECT_TRUE(html.contains(u"href=\"token:1\""_s)); // Mann
    EXPECT_TRUE(html.contains(u"href=\"token:4\""_s)); // Brot
    EXPECT_FALSE(html.contains(u"href=\"token:0\""_s)); // a determiner
    EXPECT_FALSE(html.contains(u"href=\"token:2\""_s)); // the blanked verb
    EXPECT_EQ(model.tooltipFor(u"token:1"_s), u"Tap: dictionary for members"_s);
    // A token without the lock has an empty tooltip.
    EXPECT_EQ(model.tooltipFor(u"token:0"_s), QString());
}

TEST(GrammarRichText, MembersGetLinksOnlyWhereTheDictionaryHasATranslation)
{
    QStringList asked;
    GrammarRichTextModel model(nullptr, [] { return false; },
                               [&](const QString &lemma, const QString &pos, const QString &language) -> std::optional<QString> {
                                   // Records each lookup as lemma/part of speech/language, so the
                                   // test can also check what was never asked.
                                   asked << lemma + u'/' + pos + u'/' + language;
                                   if (lemma == u"Brot")
                                       return u"ekmek"_s;
                                   return std::nullopt;
                               },
                               nullptr);
    model.setTokens(sentence());
    // Mann was looked up as well, but without a translation it gets no link.
    EXPECT_FALSE(model.html().contains(u"href=\"token:1\""_s));
    EXPECT_TRUE(model.html().contains(u"href=\"token:4\""_s));
    EXPECT_EQ(model.tooltipFor(u"token:4"_s), u"ekmek"_s);
    // Only content words are looked up, by lemma and lower-case part of speech.
    EXPECT_TRUE(asked.contains(u"Mann/noun/tr"_s));
    EXPECT_TRUE(asked.contains(u"kaufen/verb/tr"_s));
    // The determiner's lemma is lower case, so this text would appear if it had been looked up.
    EXPECT_FALSE(asked.join(u',').contains(u"der/"_s));
}
