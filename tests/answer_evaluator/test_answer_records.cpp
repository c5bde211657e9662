// The answer records of AnswerEvaluator on the real local backend: a word's
// statistics row and the day's activity, as a signed-in learner writes them.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "core/utils/answer_evaluator.h"
#include "platform/backend/backend_client.h"

#include <QJsonObject>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

// A client with its own sign-in and the id of its user. It owns the client, while the evaluators
// get a bare pointer to it, so a session must outlive its evaluator; the tests declare it first
// for that reason.
struct Session
{
    std::unique_ptr<BackendClient> client;
    QString userId;
};

// Tests write as freshly made learners and check the result either as that learner, through
// statRow, or with an admin query that sees the rows of other users too.
class AnswerRecords : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        // The lowest and the highest id are words sure to exist, whatever the table holds.
        wordId = backend_test::adminValue(u"select min(id) from \"AlmancaKelimelerTablo\""_s).toLongLong();
        otherWordId = backend_test::adminValue(u"select max(id) from \"AlmancaKelimelerTablo\""_s).toLongLong();
        // With a single word in the table both ids would be the same, and the counters of two
        // cases would mix in one row.
        ASSERT_NE(wordId, otherWordId);
    }

    // Registers a new learner for each call, so the counters start from nothing. The id can be
    // read only after the sign-up, since it comes from the signed-in user.
    static Session member(const QString &tag)
    {
        Session s{backend_test::localClient(), {}};
        await(s.client->initialize());
        await(s.client->auth()->signUp(backend_test::uniqueEmail(tag), u"kayit-sifre-123"_s));
        s.userId = s.client->auth()->currentUser()->id;
        return s;
    }

    /** The learner's row of the word, as the exercises read it back. */
    static QJsonObject statRow(const Session &s, qint64 word)
    {
        // The filter names the word but no learner: whose row comes back depends on the session of
        // the client.
        const auto row = await(s.client->from(u"user_stat_kelime"_s)
                                   .select(u"soru_toplam, soru_dogru, soru_kismi_dogru, soru_yanlis, soru_toplam_puan, soru_ort"_s)
                                   .eq(u"kelime_id"_s, word)
                                   .maybeSingle());
        // No row gives an empty object, which the tests use as the sign that nothing was written.
        return row.value_or(QJsonObject{});
    }

    // The counters are given in the order of the names below: answers, right, partly right, wrong,
    // points. For example {5, 2, 2, 1, 39} with 7.8 means five answers worth 39 points.
    static void expectCounters(const QJsonObject &row, const QList<int> &counters, double average)
    {
        const char *names[] = {"soru_toplam", "soru_dogru", "soru_kismi_dogru", "soru_yanlis", "soru_toplam_puan"};
        // The fallback of -1 keeps a missing or non-numeric column from passing as an expected 0.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(row.value(QLatin1String(names[i])).toInt(-1), counters.at(i)) << names[i];
        // Averages such as 22 / 3 have no exact binary form, so they are compared with a small
        // tolerance.
        EXPECT_NEAR(row.value(u"soru_ort"_s).toDouble(-1), average, 1e-9);
    }

    qint64 wordId = 0;
    qint64 otherWordId = 0;
};

} // namespace

// Follows one row through a right, a partly right and a wrong answer, then checks the scores at
// the edges of the classes on a second word.
TEST_F(AnswerRecords, EachAnswerMovesTheCountersOfItsScoreClass)
{
    const Session alice = member(u"skor"_s);
    AnswerEvaluator evaluator(alice.client.get());

    await(evaluator.saveScore({}, 10, alice.userId, wordId));
    expectCounters(statRow(alice, wordId), {1, 1, 0, 0, 10}, 10.0);

    // A row of 4 answers (2 right, 1 partly, 1 wrong, 31 points) and a partly right 8.
    backend_test::adminExec(uR"(update user_stat_kelime set soru_toplam = 4, soru_dogru = 2, soru_kismi_dogru = 1,
        soru_yanlis = 1, soru_toplam_puan = 31, soru_ort = 7.75 where kelime_id = %1 and user_id = '%2')"_s.arg(wordId).arg(alice.userId));
    const QJsonObject before = statRow(alice, wordId);
    // The 8 counts as partly right: 4 + 1 answers, 1 + 1 partly right, 31 + 8 = 39 points, and 39
    // / 5 = 7.8.
    await(evaluator.saveScore(before, 8, alice.userId, wordId));
    expectCounters(statRow(alice, wordId), {5, 2, 2, 1, 39}, 7.8);

    // A wrong answer: only the count and the wrong answers grow, the average falls.
    await(evaluator.saveScore(statRow(alice, wordId), 0, alice.userId, wordId));
    // The points stay at 39 while the answers grow to 6, so the average becomes 39 / 6 = 6.5.
    expectCounters(statRow(alice, wordId), {6, 2, 2, 2, 39}, 6.5);

    // The class boundaries: 9 and 7 are partly right, 6 is wrong.
    await(evaluator.saveScore({}, 9, alice.userId, otherWordId));
    await(evaluator.saveScore({}, 7, alice.userId, otherWordId));
    await(evaluator.saveScore({}, 6, alice.userId, otherWordId));
    // Each of the three calls passed an empty row, yet the counters add up to 3 answers and 9 + 7
    // + 6 = 22 points: the total builds on what is stored, not on the row handed in.
    expectCounters(statRow(alice, otherWordId), {3, 0, 2, 1, 22}, 22.0 / 3);
}

// Guards against lost updates: if a write computed its result from the row it was handed, the
// answers would overwrite one another and the count would end at 1.
TEST_F(AnswerRecords, ABurstOfAnswersToOneWordCountsEveryAnswer)
{
    const Session bob = member(u"seri"_s);
    AnswerEvaluator evaluator(bob.client.get());
    // Every answer starts from the same row read before the burst, as a quick learner's would.
    const QJsonObject staleRow = statRow(bob, wordId);
    // Four tens are right, 8, 7 and 9 partly right, and 0, 3 and 5 wrong. The sum is 40 + 24 + 8 =
    // 72, which gives the average of 7.2 expected below.
    const QList<int> scores{10, 8, 0, 10, 7, 3, 10, 9, 10, 5};
    // Tasks start at once: all ten are under way before the first is awaited.
    std::vector<QCoro::Task<void>> writes;
    for (int score : scores)
        writes.push_back(evaluator.saveScore(staleRow, score, bob.userId, wordId));
    // A task can be moved but not copied, so each is handed over to await; the order of waiting
    // does not affect the totals.
    for (auto &write : writes)
        await(std::move(write));
    expectCounters(statRow(bob, wordId), {10, 4, 3, 3, 72}, 7.2);
}

// Failures of a write do not reach the caller as exceptions, so the log and the stored rows are
// what shows them.
TEST_F(AnswerRecords, ABrokenRowOrAGuestWritesNothingAndTheFailureIsLogged)
{
    const Session carol = member(u"bozuk"_s);
    AnswerEvaluator evaluator(carol.client.get());
    {
        // The block ends this capture before the guest's begins, so the later checks see only the
        // guest's lines.
        testing_support::LogCapture log;
        // A count of 4.5 cannot be a number of answers. The whole write is refused instead of the
        // value being rounded.
        await(evaluator.saveScore({{u"soru_toplam"_s, 4.5}, {u"soru_dogru"_s, 2}}, 10, carol.userId, wordId));
        EXPECT_TRUE(log.contains(u">saveScore"_s));
        EXPECT_TRUE(log.contains(u"saveScore hatası: soru_toplam is not an integer: 4.5"_s)) << log.lines().join(u'\n').toStdString();
    }
    EXPECT_TRUE(statRow(carol, wordId).isEmpty());

    // A guest does have a user and an id, through the anonymous sign-in, but is refused with
    // no_access.
    Session guest{backend_test::localClient(), {}};
    await(guest.client->initialize());
    await(guest.client->auth()->signInAnonymously());
    AnswerEvaluator guestEvaluator(guest.client.get());
    testing_support::LogCapture log;
    await(guestEvaluator.saveScore({}, 10, guest.client->auth()->currentUser()->id, wordId));
    await(guestEvaluator.updateDailyStats(10, u"NOUN"_s));
    EXPECT_TRUE(log.contains(u"saveScore hatası: no_access"_s)) << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(log.contains(u"updateDailyStats hatası: no_access"_s));
    // Counted as admin over all anonymous users, so a row written under another guest's id would
    // be noticed as well.
    EXPECT_EQ(backend_test::adminValue(uR"(select count(*) from user_stat_kelime s join auth.users u on u.id = s.user_id
        where u.is_anonymous)"_s), u"0"_s);
}

TEST_F(AnswerRecords, AnswersCountForTheSignedInLearnerWhateverIdIsSent)
{
    const Session dave = member(u"kimlik"_s);
    const Session erin = member(u"baskasi"_s);
    AnswerEvaluator evaluator(dave.client.get());
    // Sent through dave's client with erin's id: the row must still land with dave.
    await(evaluator.saveScore({}, 10, erin.userId, wordId));
    // The daily activity names no learner: it is the session's.
    await(evaluator.updateDailyStats(10, u"kimlik_testi"_s));
    expectCounters(statRow(dave, wordId), {1, 1, 0, 0, 10}, 10.0);
    EXPECT_TRUE(statRow(erin, wordId).isEmpty());
    // The category is one used by this test alone, so the count cannot pick up other activity of
    // the learner.
    const QString daily = u"select count(*) from user_daily_activity where kelime_tur = 'kimlik_testi' and user_id = '%1'"_s;
    EXPECT_EQ(backend_test::adminValue(daily.arg(dave.userId)), u"1"_s);
    EXPECT_EQ(backend_test::adminValue(daily.arg(erin.userId)), u"0"_s);
}

// Answers of the same category are added up in one row, and another category gets a row of its
// own.
TEST_F(AnswerRecords, DailyActivityAddsEveryAnswerUnderItsCategory)
{
    const Session frank = member(u"gunluk"_s);
    AnswerEvaluator evaluator(frank.client.get());
    testing_support::LogCapture log;
    await(evaluator.updateDailyStats(10, u"NOUN"_s));
    await(evaluator.updateDailyStats(7, u"NOUN"_s));
    await(evaluator.updateDailyStats(3, u""_s));
    EXPECT_TRUE(log.contains(u">updateDailyStats"_s));
    // A failed update would only be logged, so its absence from the log is checked along with the
    // rows.
    EXPECT_FALSE(log.contains(u"hatası"_s));
    // Joins the count and the points into one text so that a single value answers for both: 10 and
    // 7 under NOUN give "2/17".
    const QString sql = u"select calisma_sayi || '/' || toplam_puan from user_daily_activity where user_id = '%1' and kelime_tur = '%2'"_s;
    EXPECT_EQ(backend_test::adminValue(sql.arg(frank.userId, u"NOUN"_s)), u"2/17"_s);
    EXPECT_EQ(backend_test::adminValue(sql.arg(frank.userId, u""_s)), u"1/3"_s);
}
