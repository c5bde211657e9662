#include "core/utils/answer_evaluator.h"
#include "core/utils/jaro_winkler.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ScoreCase
{
    QString answer;
    QString expected;
    double similarity; // of the lower-cased texts
    int score;
};

} // namespace

TEST(AnswerScoring, SimilarityAndScoreOfTypicalAnswers)
{
    const ScoreCase cases[] = {
        {u"Haus"_s, u"haus"_s, 1.0, 10},
        {u"martha"_s, u"marhta"_s, 0.9611, 9},
        {u"hause"_s, u"haus"_s, 0.96, 9},
        {u" haus"_s, u"haus"_s, 0.9333, 9},         // no trimming
        {u"Straße"_s, u"strasse"_s, 0.9095, 9},     // ß is not folded to ss
        {u"schön"_s, u"schon"_s, 0.9067, 9},        // no umlaut folding
        {u"gehen"_s, u"gegangen"_s, 0.7467, 7},
        {u"hund"_s, u"haus"_s, 0.7, 7},             // the threshold is inclusive
        {u"das haus"_s, u"haus"_s, 0.5833, 0},
        {u"a"_s, u"b"_s, 0.0, 0},
        {u"a"_s, u"ab"_s, 0.85, 8},
        {u"a"_s, u"ba"_s, 0.0, 0},                  // the window is 0: the a of "ba" lies outside it
        {u"ab"_s, u"ba"_s, 0.0, 0},
        {u""_s, u""_s, 1.0, 10},
        {u""_s, u"x"_s, 0.0, 0},
        {u"ÄPFEL"_s, u"äpfel"_s, 1.0, 10},          // umlauts are lower-cased, not folded
    };
    for (const ScoreCase &c : cases) {
        SCOPED_TRACE((c.answer + u" / "_s + c.expected).toStdString());
        EXPECT_NEAR(jaroWinklerSimilarity(c.answer.toLower(), c.expected.toLower()), c.similarity, 0.00005);
        EXPECT_EQ(AnswerEvaluator::evaluateWrittenAnswer(c.answer, c.expected), c.score);
    }
}

TEST(AnswerScoring, SimilarityComparesTextsUnchanged)
{
    // Case is the caller's business: the measure itself sees H and h as different.
    EXPECT_LT(jaroWinklerSimilarity(u"Haus"_s, u"haus"_s), 1.0);
    // The hund/haus case sits exactly on 0.7: the arithmetic must not drift below it.
    EXPECT_GE(jaroWinklerSimilarity(u"hund"_s, u"haus"_s), 0.7);
    // The prefix bonus counts at most four characters, and applies below a Jaro value of 0.7 too
    // (Jaro 2/3 here).
    EXPECT_NEAR(jaroWinklerSimilarity(u"abcdxyz1"_s, u"abcdqrs2"_s), 2.0 / 3 + 4 * 0.1 / 3, 1e-12);
}
