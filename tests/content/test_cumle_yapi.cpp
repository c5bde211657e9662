#include "core/utils/cumle_yapi.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using cumle_yapi::CumleToken;

namespace {

QList<CumleToken> tokens(const QString &text)
{
    auto parsed = cumle_yapi::parse(text);
    EXPECT_TRUE(parsed) << text.toStdString();
    return parsed.value_or(QList<CumleToken>{});
}

// "Ich stehe morgen um sieben Uhr auf." — a separable verb split over the sentence.
const QString kAufstehen = uR"([
  ["Ich", 1, "ich", "P", "", "sb", "", "CN|NS|P1"],
  ["stehe", 2, "aufstehen", "V", "", "fi", "", "MI|NS|P1|TP"],
  ["morgen", 3, "morgen", "R", "", "mo"],
  ["um", 4, "um", "A", "", "mo"],
  ["sieben", 4, "sieben", "#", "", "mo"],
  ["Uhr", 4, "Uhr", "N", "", "mo", "", "CA|GF|NS"],
  ["auf", 2, "aufstehen", "V", "", "fi"],
  [".", 0, ".", "."]
])"_s;

// "Kannst du mir helfen?" — a modal used as an auxiliary.
const QString kKoennen = uR"([
  ["Kannst", 1, "können", "X", "", "ax", "", "MI|NS|P2|TP"],
  ["du", 2, "du", "P", "", "sb", "", "CN|NS|P2"],
  ["mir", 3, "ich", "P", "", "da", "", "CD|NS|P1"],
  ["helfen", 1, "helfen", "V", "", "fi", "", "VI"],
  ["?", 0, "?", "."]
])"_s;

} // namespace

TEST(CumleYapi, TokenPositions)
{
    const auto t = tokens(uR"([["Hund", "3", "Hund", "N", null, "sb"], ["lief", 2.9, "laufen", "V"],
                              ["x", [1], 5, "?", 0, "mo", 0, null], [null, null, null, "Z", 1]])"_s);
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0].element, 3);
    EXPECT_TRUE(t[0].hasFunction());
    EXPECT_FALSE(t[0].hasTags());
    EXPECT_EQ(t[0].function, u"sb");
    EXPECT_EQ(t[0].partOfSpeech(), u"NOUN");
    EXPECT_EQ(t[1].element, 2);
    EXPECT_FALSE(t[1].hasFunction());
    EXPECT_EQ(t[2].element, 0);
    EXPECT_EQ(t[2].lemma, u"5");
    EXPECT_EQ(t[2].partOfSpeech(), u"X");
    EXPECT_TRUE(t[2].hasTags());
    EXPECT_EQ(t[2].tags, QString());
    EXPECT_EQ(t[3].surface, QString());
    EXPECT_EQ(t[3].partOfSpeech(), QString()); // a letter outside the table
    EXPECT_FALSE(t[3].hasFunction());          // five positions: no function code
}

TEST(CumleYapi, PartOfSpeechLettersAreCaseSensitive)
{
    EXPECT_EQ(cumle_yapi::partOfSpeechName(u"c"), u"CCONJ");
    EXPECT_EQ(cumle_yapi::partOfSpeechName(u"C"), QString());
    EXPECT_EQ(cumle_yapi::partOfSpeechName(u"X"), u"AUX");
    EXPECT_EQ(cumle_yapi::partOfSpeechName(u"?"), u"X");
    EXPECT_EQ(cumle_yapi::partOfSpeechName(u"k"), u"KORR");
    EXPECT_EQ(cumle_yapi::partOfSpeechName(u"#"), u"NUM");
    EXPECT_EQ(cumle_yapi::partOfSpeechName(u"NN"), QString());
}

TEST(CumleYapi, UnusableSentencesGiveNothing)
{
    testing_support::LogCapture log;
    for (const QString &text : {QString(), u"{}"_s, u"[1, 2]"_s, u"[[\"a\", 1, \"a\"]]"_s, u"[[\"a\",1,\"a\",\"N\"], 3]"_s,
                                u"[[\"a\",1,\"a\",\"N\"]"_s, u"\"[]\""_s})
        EXPECT_FALSE(cumle_yapi::parse(text)) << text.toStdString();
    EXPECT_TRUE(log.contains(u"[CumleYapi]"_s));
    const auto empty = cumle_yapi::parse(u"[]"_s);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());
}

TEST(CumleYapi, RebuildLeavesNoBlankBeforePunctuation)
{
    EXPECT_EQ(cumle_yapi::rebuild(tokens(kAufstehen)), u"Ich stehe morgen um sieben Uhr auf.");
    EXPECT_EQ(cumle_yapi::rebuild(tokens(kKoennen)), u"Kannst du mir helfen?");
    EXPECT_EQ(cumle_yapi::rebuild({}), QString());
}

TEST(CumleYapi, BlankingTable)
{
    struct Case
    {
        const char *name;
        QString sentence;
        QString lemma;
        QString type;
        bool modal;
        QList<int> indexes;
        QString answer;
        QString speech;
        QString tags;
    };
    const Case cases[] = {
        {"separable verb: stem and particle", kAufstehen, u"aufstehen"_s, u"VERB"_s, false, {1, 6}, u"stehe auf"_s,
         u"Ich Bla Bla morgen um sieben Uhr Bla Bla ."_s, u"MI|NS|P1|TP"_s},
        {"noun", kAufstehen, u"Uhr"_s, u"NOUN"_s, false, {5}, u"Uhr"_s, u"Ich stehe morgen um sieben Bla Bla auf."_s,
         u"CA|GF|NS"_s},
        {"same lemma, other type is no target", kAufstehen, u"Uhr"_s, u"VERB"_s, false, {}, QString(),
         u"Ich stehe morgen um sieben Uhr auf."_s, QString()},
        {"modal as auxiliary outside modal mode", kKoennen, u"können"_s, u"VERB"_s, false, {}, QString(),
         u"Kannst du mir helfen?"_s, QString()},
        {"modal as auxiliary in modal mode", kKoennen, u"können"_s, u"VERB"_s, true, {0}, u"Kannst"_s,
         u"Bla Bla du mir helfen?"_s, u"MI|NS|P2|TP"_s},
        {"modal mode: an auxiliary token needs the function ax",
         uR"([["Ich",1,"ich","P"],["kann",2,"können","X","","fi"],["es",3,"es","P"],[".",0,".","."]])"_s,
         u"können"_s, u"VERB"_s, true, {}, QString(), u"Ich kann es."_s, QString()},
        {"last token blanked ends with the blank", uR"([["Er",1,"er","P"],["kommt",2,"kommen","V"]])"_s,
         u"kommen"_s, u"VERB"_s, false, {1}, u"kommt"_s, u"Er Bla Bla "_s, QString()},
        {"tags come from the first target that has any",
         uR"([["auf",1,"aufmachen","V","","fi"],["mach",1,"aufmachen","V","","fi","","MM|NS|P2"]])"_s,
         u"aufmachen"_s, u"VERB"_s, false, {0, 1}, u"auf mach"_s, u"Bla Bla Bla Bla "_s, u"MM|NS|P2"_s},
    };
    for (const Case &c : cases) {
        const auto b = cumle_yapi::blankTarget(tokens(c.sentence), c.lemma, c.type, c.modal);
        EXPECT_EQ(b.targetIndexes, c.indexes) << c.name;
        EXPECT_EQ(b.correctAnswer, c.answer) << c.name;
        EXPECT_EQ(b.speechText, c.speech) << c.name;
        EXPECT_EQ(b.tags, c.tags) << c.name;
    }
}
