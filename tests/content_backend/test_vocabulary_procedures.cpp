// The vocabulary procedures on the real local backend with the demo content,
// called through the client as the exercises call them.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

using backend_test::kPassword;

// Calls the server's vocabulary procedures through a signed-in client and compares what they
// return with plain SQL run on the owner's connection. A test signs up its own account, seeds that
// learner's history, mostly as ready-made statistics rows, and then asks for words, figures,
// sentences or links. Since statistics are kept per user id, accounts do not disturb one another,
// but the word and translation tables are shared, so words added here stay and a translation taken
// away is put back. Expected counts are read from the content instead of being fixed numbers.
// Refusals are checked by their error code or message as well as by the fact that they happen.
struct Session
{
    // Owned by the session, which can therefore be moved but not copied; a test that needs two
    // learners holds two sessions with separate sign-ins.
    std::unique_ptr<BackendClient> client;
    // Copied from the client after sign-in. It goes into call parameters and into the owner's SQL,
    // where it picks out this learner's rows.
    QString userId;
};

// The helpers are static and keep nothing between calls: whatever belongs to a learner travels in
// the Session passed to them, which lets one test work with several learners side by side.
class VocabularyProcedures : public ::testing::Test
{
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }

    // Initializes the client, signs up and then reads the id, in that order, because currentUser()
    // is dereferenced without a check and needs a finished sign-in. The account is new, and tests
    // rely on that: they expect zero answered words until they write some.
    static Session member(const QString &tag)
    {
        Session s{backend_test::localClient(), {}};
        await(s.client->initialize());
        await(s.client->auth()->signUp(backend_test::uniqueEmail(tag), kPassword));
        s.userId = s.client->auth()->currentUser()->id;
        return s;
    }

    // Takes the same steps as member() but signs in anonymously. A guest has a user id too, so
    // tests can send a guest's own id and know that a refusal is not caused by a missing one.
    static Session guest()
    {
        Session s{backend_test::localClient(), {}};
        await(s.client->initialize());
        await(s.client->auth()->signInAnonymously());
        s.userId = s.client->auth()->currentUser()->id;
        return s;
    }

    // A refused call throws BackendError out of here and fails the test; use refusal() where an
    // error is expected. The array check does not stop the test: any other value becomes an empty
    // array, whose first() converts to an empty object, so the callers' field checks then see
    // defaults.
    static QJsonArray rows(const Session &s, const QString &name, const QJsonObject &params)
    {
        const QJsonValue value = await(s.client->rpc(name, params));
        EXPECT_TRUE(value.isArray()) << name.toStdString();
        return value.toArray();
    }

    // Turns the thrown error into a value so that its code and message can be checked. An empty
    // result means the call went through, so callers assert has_value() before they look inside.
    // Exceptions of other types are not caught.
    static std::optional<BackendError> refusal(const Session &s, const QString &name, const QJsonObject &params)
    {
        try {
            await(s.client->rpc(name, params));
        } catch (const BackendError &error) {
            return error;
        }
        return std::nullopt;
    }

    /** The parameters the question service sends to kelimeogrenme_kelime_secim. */
    static QJsonObject choice(const QString &userId, const QJsonValue &types, const QJsonValue &levels,
                              const QString &criterion, const QString &table = u"user_stat_kelime"_s)
    {
        // Both values 0 and 1 in the Goethe list mean that it leaves no such word out. One word is
        // asked for by default; a test that wants more overwrites p_adet in the returned object,
        // as insert() replaces an existing key.
        return {{u"p_user_id"_s, userId},
                {u"p_kelime_turleri"_s, types},
                {u"p_duzeyler"_s, levels},
                {u"p_goethe_b1_list"_s, QJsonArray{0, 1}},
                {u"p_kriter"_s, criterion},
                {u"p_adet"_s, 1},
                {u"p_stats_tablo"_s, table}};
    }

    /** What AnswerEvaluator.saveScore writes after the given scores of one word. */
    static QJsonObject statRow(const QString &userId, qint64 wordId, const QList<int> &scores)
    {
        // A score of 10 or more counts as correct, 7 to 9 as partly correct and anything lower as
        // wrong. The scores 2, 10 and 8 thus give one of each and a total of 20.
        int total = 0, correct = 0, partly = 0, wrong = 0;
        for (int s : scores) {
            total += s;
            (s >= 10 ? correct : s >= 7 ? partly : wrong)++;
        }
        // The total is converted before dividing, so scores 10 and 9 give a mean of 9.5 and not 9.
        // The list must hold at least one score, since its size is the divisor.
        return {{u"user_id"_s, userId},         {u"kelime_id"_s, wordId},
                {u"soru_toplam"_s, scores.size()}, {u"soru_dogru"_s, correct},
                {u"soru_kismi_dogru"_s, partly}, {u"soru_yanlis"_s, wrong},
                {u"soru_toplam_puan"_s, total},  {u"soru_ort"_s, double(total) / scores.size()}};
    }

    /** The learner's statistics rows, written as the owner (learners write them through procedures only). */
    static void upsertStats(const Session &s, const QJsonArray &rows)
    {
        // The session plays no part in the write: the user_id inside each row decides whose
        // statistics it belongs to. User and word form the conflict key, so a test can write a
        // word again later with new counters.
        Q_UNUSED(s)
        backend_test::ownerUpsert(u"user_stat_kelime"_s, rows, u"user_id, kelime_id"_s);
    }

    // The query must give a single value with the ids joined by commas, and the list keeps that
    // order, so a query without an order by gives ids whose positions mean nothing. Skipping empty
    // parts makes an empty text an empty list; otherwise it would become one id of 0.
    static QList<qint64> ids(const QString &sql)
    {
        QList<qint64> out;
        for (const QString &part : backend_test::adminValue(sql).split(u',', Qt::SkipEmptyParts))
            out << part.toLongLong();
        return out;
    }
};

// A small pool that the tests can answer completely: the B1 conjunctions.
const QJsonArray kSmallTypes{u"CCONJ"_s};
// The types and levels here must select the same words as kSmallPoolSql: one pair goes to the
// procedures, the other supplies the expected ids and counts.
const QJsonArray kSmallLevels{u"B1"_s};
// Ordered by falling frequency and then by id, so pool[0], pool[1] and so on are the same words on
// each run, even where frequencies are equal.
const QString kSmallPoolSql = uR"(select string_agg(id::text, ',' order by "KullanimSikligi" desc, id)
  from "AlmancaKelimelerTablo" where "KelimeTuru" = 'CCONJ' and "Duzey" = 'B1')"_s;

} // namespace

TEST_F(VocabularyProcedures, ANewMemberGetsNewFrequentWordsWithTheColumnsTheClientReads)
{
    const Session alice = member(u"yeni"_s);
    const QJsonArray result = rows(alice, u"kelimeogrenme_kelime_secim"_s,
                                   choice(alice.userId, QJsonArray{u"NOUN"_s}, QJsonArray{u"A1"_s}, u"yeni"_s));
    ASSERT_EQ(result.size(), 1);
    const QJsonObject word = result.first().toObject();
    // Counted from the content at run time, so the test does not depend on how many A1 nouns the
    // demo content holds.
    const int pool = backend_test::adminValue(
        uR"(select count(*) from "AlmancaKelimelerTablo" where "KelimeTuru" = 'NOUN' and "Duzey" = 'A1')"_s).toInt();
    EXPECT_EQ(word[u"uygulanan_kriter"_s].toString(), u"yeni"_s);
    EXPECT_EQ(word[u"havuz_toplam"_s].toInt(), pool);
    // With no answers yet, the new words are the whole pool, so the count for the criterion equals
    // the pool's total.
    EXPECT_EQ(word[u"filtre_sayi"_s].toInt(), pool);
    // The default of -1 matters when zero is expected: a missing or non-numeric column would
    // otherwise read as 0 and pass.
    EXPECT_EQ(word[u"soru_toplam"_s].toInt(-1), 0);
    EXPECT_EQ(word[u"cevaplanan_sayisi"_s].toInt(-1), 0);
    EXPECT_EQ(word[u"KelimeTuru"_s].toString(), u"NOUN"_s);
    EXPECT_EQ(word[u"Duzey"_s].toString(), u"A1"_s);
    // The JSON columns arrive as text that the client decodes itself.
    for (const QString &column : {u"STALL"_s, u"HalKat_v3_Kompakt"_s, u"HalTum_v3"_s, u"benzeme_anlam"_s}) {
        // Checked as text first because toString() on a decoded object or array gives an empty
        // string, and the parse failure after it would hide the real cause.
        ASSERT_TRUE(word[column].isString()) << column.toStdString();
        EXPECT_FALSE(QJsonDocument::fromJson(word[column].toString().toUtf8()).isNull()) << column.toStdString();
    }
    // A new learner meets the common words first.
    const QList<qint64> frequent = ids(uR"(select string_agg(id::text, ',') from (
        select id from "AlmancaKelimelerTablo" where "KelimeTuru" = 'NOUN' and "Duzey" = 'A1'
        order by "KullanimSikligi" desc, id limit 30) f)"_s);
    // The word is drawn from the 30 most frequent ones, so the test checks membership and does not
    // name one word. Equal frequencies are ordered by id, which makes the edge of the 30 definite.
    EXPECT_TRUE(frequent.contains(word[u"id"_s].toInteger()));
}

TEST_F(VocabularyProcedures, AnswersMoveWordsBetweenTheCriteria)
{
    const Session alice = member(u"kriter"_s);
    const QList<qint64> pool = ids(kSmallPoolSql);
    // Three words get answered below, so five leave at least two that are still new for the later
    // check on never-answered words.
    ASSERT_GE(pool.size(), 5);
    const qint64 weak = pool[0], often = pool[1], once = pool[2];
    // Mean score (2 + 10 + 10) / 3 = 7.33; mean answers (1 + 2 + 1) / 3 = 1.33.
    upsertStats(alice, QJsonArray{statRow(alice.userId, weak, {2}), statRow(alice.userId, often, {10, 10}),
                                  statRow(alice.userId, once, {10})});

    struct Case
    {
        QString criterion;
        qint64 word;
    };
    // Exactly one word fits each criterion, which makes the draw certain. The score 2 is below
    // 7.33, so that word is weak. The other two have mean 10: the one answered once is below 1.33
    // answers and falls under gelisim, the one answered twice is above it and falls under
    // guclendirme.
    for (const Case &c : {Case{u"zayif"_s, weak}, Case{u"gelisim"_s, once}, Case{u"guclendirme"_s, often}}) {
        SCOPED_TRACE(c.criterion.toStdString());
        const QJsonArray result = rows(alice, u"kelimeogrenme_kelime_secim"_s,
                                       choice(alice.userId, kSmallTypes, kSmallLevels, c.criterion));
        ASSERT_EQ(result.size(), 1);
        const QJsonObject word = result.first().toObject();
        EXPECT_EQ(word[u"id"_s].toInteger(), c.word);
        EXPECT_EQ(word[u"uygulanan_kriter"_s].toString(), c.criterion);
        EXPECT_EQ(word[u"filtre_sayi"_s].toInt(), 1);
        EXPECT_EQ(word[u"cevaplanan_sayisi"_s].toInt(), 3);
        // The mean of the three words' own means, (2 + 10 + 10) / 3. Weighting by answers would
        // give 32 points over 4 questions, which is 8, so this value tells the two ways of
        // averaging apart.
        EXPECT_NEAR(word[u"bilme_orani"_s].toDouble(), 22.0 / 3.0, 1e-9);
        EXPECT_NEAR(word[u"ortalama_dogruluk"_s].toDouble(), 22.0 / 3.0, 1e-9);
    }

    // The chosen row carries the word's own counters, which the client counts on from.
    const QJsonObject weakRow = rows(alice, u"kelimeogrenme_kelime_secim"_s,
                                     choice(alice.userId, kSmallTypes, kSmallLevels, u"zayif"_s))
                                    .first()
                                    .toObject();
    // The single score of 2 is below 7, so it shows up as one question, one wrong answer, 2 points
    // and a mean of 2.
    EXPECT_EQ(weakRow[u"soru_toplam"_s].toInt(), 1);
    EXPECT_EQ(weakRow[u"soru_yanlis"_s].toInt(), 1);
    EXPECT_EQ(weakRow[u"soru_toplam_puan"_s].toInt(), 2);
    EXPECT_DOUBLE_EQ(weakRow[u"soru_ort"_s].toDouble(), 2.0);

    const QJsonObject fresh = rows(alice, u"kelimeogrenme_kelime_secim"_s,
                                   choice(alice.userId, kSmallTypes, kSmallLevels, u"yeni"_s))
                                  .first()
                                  .toObject();
    EXPECT_EQ(fresh[u"uygulanan_kriter"_s].toString(), u"yeni"_s);
    EXPECT_FALSE(QList<qint64>({weak, often, once}).contains(fresh[u"id"_s].toInteger()));
    // The three answered words leave the set of new ones, while words without a statistics row
    // still count in it.
    EXPECT_EQ(fresh[u"filtre_sayi"_s].toInt(), pool.size() - 3);

    // The same answers as knowledge figures, for the pool and per level and type.
    const QJsonObject stats = rows(alice, u"get_user_knowledge_stats3"_s,
                                   {{u"user_id"_s, alice.userId},
                                    {u"kelime_turleri"_s, kSmallTypes},
                                    {u"duzeyler"_s, kSmallLevels},
                                    {u"goethe_b1"_s, QJsonValue::Null},
                                    {u"p_stats_tablo"_s, u"user_stat_kelime"_s}})
                                  .first()
                                  .toObject();
    EXPECT_EQ(stats[u"cevaplanan_sayisi"_s].toInt(), 3);
    EXPECT_EQ(stats[u"total_count"_s].toInt(), pool.size());
    EXPECT_NEAR(stats[u"ortalama_dogruluk"_s].toDouble(), 22.0 / 3.0, 1e-9);
    // Points and questions are summed over answers, not over words: 2 + 20 + 10 points from 1 + 2
    // + 1 questions.
    EXPECT_EQ(stats[u"total_points"_s].toInt(), 32);
    EXPECT_EQ(stats[u"total_questions"_s].toInt(), 4);
    // The batch is searched for the B1 conjunctions among its other rows. Without this flag a
    // result lacking that row would skip every check in the loop and pass.
    bool batchSeen = false;
    for (const QJsonValue &v : rows(alice, u"get_user_knowledge_stats_batch"_s,
                                    {{u"p_user_id"_s, alice.userId}, {u"p_stats_tablo"_s, u"user_stat_kelime"_s}})) {
        const QJsonObject row = v.toObject();
        if (row[u"seviye"_s].toString() != u"B1"_s || row[u"kelime_turu"_s].toString() != u"CCONJ"_s)
            continue;
        batchSeen = true;
        EXPECT_EQ(row[u"cevaplanan"_s].toInt(), 3);
        EXPECT_EQ(row[u"havuz_toplam"_s].toInt(), pool.size());
        EXPECT_EQ(row[u"toplam_puan"_s].toInt(), 32);
        EXPECT_EQ(row[u"toplam_soru"_s].toInt(), 4);
    }
    EXPECT_TRUE(batchSeen);

    // Once every word was answered, "yeni" falls back to the whole pool.
    QJsonArray all;
    for (qint64 id : pool)
        all.append(statRow(alice.userId, id, id == weak ? QList<int>{2} : QList<int>{10}));
    // Writes the three earlier words again together with the rest, so no word of the pool is left
    // without an answer. The first keeps its score of 2 and the others stand at one answer of 10.
    upsertStats(alice, all);
    const QJsonObject fallback = rows(alice, u"kelimeogrenme_kelime_secim"_s,
                                      choice(alice.userId, kSmallTypes, kSmallLevels, u"yeni"_s))
                                     .first()
                                     .toObject();
    EXPECT_EQ(fallback[u"uygulanan_kriter"_s].toString(), u"rastgele"_s);
    // The count belongs to the criterion that was asked for, which no word met, and not to the
    // pool the fallback word is drawn from.
    EXPECT_EQ(fallback[u"filtre_sayi"_s].toInt(), 0);
    EXPECT_TRUE(pool.contains(fallback[u"id"_s].toInteger()));
}

TEST_F(VocabularyProcedures, AWordAnsweredMinutesAgoWaitsBehindTheOtherWeakWords)
{
    const Session alice = member(u"tekrar"_s);
    const QList<qint64> pool = ids(kSmallPoolSql);
    // The scores 0, 4 and 10 have a mean of 4.67, so the first two words are weak and the third is
    // not. By score alone the word with 0 would come first; only its recent answer can put it
    // behind the one with 4.
    const qint64 justAsked = pool[0], older = pool[1];
    upsertStats(alice, QJsonArray{statRow(alice.userId, justAsked, {0}), statRow(alice.userId, older, {4}),
                                  statRow(alice.userId, pool[2], {10})});
    // The server stamps every answer; the older weak word was answered an hour ago.
    backend_test::adminExec(u"update user_stat_kelime set son_cevap_tarihi = now() - interval '1 hour' "
                            "where user_id = '%1' and kelime_id <> %2"_s.arg(alice.userId).arg(justAsked));
    // Makes sure that the word just asked really carries a time. Without one it would not count as
    // recently answered, and the order checked below would have nothing to rest on.
    EXPECT_FALSE(backend_test::adminValue(
                     u"select son_cevap_tarihi from user_stat_kelime where user_id = '%1' and kelime_id = %2"_s.arg(alice.userId).arg(justAsked))
                     .isEmpty());
    // Asked five times because a single draw could give the older word by luck; if both words were
    // equally likely, five in a row would happen once in 32 runs.
    for (int i = 0; i < 5; ++i) {
        const QJsonObject word = rows(alice, u"kelimeogrenme_kelime_secim"_s,
                                      choice(alice.userId, kSmallTypes, kSmallLevels, u"zayif"_s))
                                     .first()
                                     .toObject();
        EXPECT_EQ(word[u"id"_s].toInteger(), older) << "the weakest word was just asked";
        // The word just asked is moved back in the order but still belongs to the criterion, so
        // both weak words are counted.
        EXPECT_EQ(word[u"filtre_sayi"_s].toInt(), 2);
    }
}

TEST_F(VocabularyProcedures, AnEmptyPoolGivesNoRowsAndAnEmptyCriterionFallsBackToRastgele)
{
    const Session alice = member(u"havuz"_s);
    // The demo content has no C2 words.
    EXPECT_TRUE(rows(alice, u"kelimeogrenme_kelime_secim"_s,
                     choice(alice.userId, QJsonArray{u"NOUN"_s}, QJsonArray{u"C2"_s}, u"yeni"_s))
                    .isEmpty());

    // No answers yet: nothing is weak, the word comes from the whole pool; lists sent
    // as null restrict nothing.
    const QJsonArray result = rows(alice, u"kelimeogrenme_kelime_secim"_s,
                                   choice(alice.userId, QJsonValue::Null, QJsonValue::Null, u"zayif"_s));
    // A pool without any answers still yields a word, unlike the pool without words above, which
    // yields no row at all.
    ASSERT_EQ(result.size(), 1);
    const QJsonObject word = result.first().toObject();
    EXPECT_EQ(word[u"uygulanan_kriter"_s].toString(), u"rastgele"_s);
    EXPECT_EQ(word[u"filtre_sayi"_s].toInt(), 0);
    EXPECT_EQ(word[u"havuz_toplam"_s].toInt(),
              backend_test::adminValue(uR"(select count(*) from "AlmancaKelimelerTablo")"_s).toInt());

    // Adds up the counts of all groups. The sum must equal the pool of a choice without
    // restrictions, so a word missing from the groups or counted in two of them would show.
    int counted = 0;
    for (const QJsonValue &v : rows(alice, u"get_kelime_sayilari"_s, {})) {
        const QJsonObject row = v.toObject();
        // The value has to arrive as a JSON number, not as text or a boolean.
        EXPECT_TRUE(row[u"GoetheB1"_s].isDouble());
        counted += row[u"kelime_sayisi"_s].toInt();
    }
    EXPECT_EQ(counted, word[u"havuz_toplam"_s].toInt());
}

TEST_F(VocabularyProcedures, AnotherUsersIdInTheParametersChangesNothing)
{
    const Session alice = member(u"alice"_s);
    const Session bob = member(u"bob"_s);
    const QList<qint64> pool = ids(kSmallPoolSql);
    // Gives Alice a weak word on purpose: her mean is (2 + 10) / 2 = 6, and 2 lies below it. If
    // the sent id were used, Bob's request would find that word.
    upsertStats(alice, QJsonArray{statRow(alice.userId, pool[0], {2}), statRow(alice.userId, pool[1], {10})});

    // Bob asks in Alice's name: he still gets his own (empty) history.
    const QJsonObject word = rows(bob, u"kelimeogrenme_kelime_secim"_s,
                                  choice(alice.userId, kSmallTypes, kSmallLevels, u"zayif"_s))
                                 .first()
                                 .toObject();
    // The fallback shows that the history consulted was Bob's empty one; with Alice's rows the
    // criterion applied would have been zayif.
    EXPECT_EQ(word[u"uygulanan_kriter"_s].toString(), u"rastgele"_s);
    EXPECT_EQ(word[u"cevaplanan_sayisi"_s].toInt(), 0);
    const QJsonObject stats = rows(bob, u"get_user_knowledge_stats3"_s,
                                   {{u"user_id"_s, alice.userId},
                                    {u"kelime_turleri"_s, QJsonValue::Null},
                                    {u"duzeyler"_s, QJsonValue::Null},
                                    {u"goethe_b1"_s, QJsonValue::Null},
                                    {u"p_stats_tablo"_s, u"user_stat_kelime"_s}})
                                  .first()
                                  .toObject();
    EXPECT_EQ(stats[u"cevaplanan_sayisi"_s].toInt(), 0);

    // Bob's activity lands in his own row, whatever user id he sends.
    await(bob.client->rpc(u"update_daily_stats"_s,
                          {{u"puan_val"_s, 10}, {u"kelime_tur_val"_s, u"NOUN"_s}, {u"user_id_val"_s, alice.userId}}));
    // Both sides are checked: no row under the id that was sent, and one counted exercise under
    // the caller's own id.
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from user_daily_activity where user_id = '%1'"_s.arg(alice.userId)),
              u"0"_s);
    EXPECT_EQ(backend_test::adminValue(u"select calisma_sayi from user_daily_activity where user_id = '%1'"_s.arg(bob.userId)),
              u"1"_s);

    // Nor can he read or write Alice's statistics directly.
    EXPECT_TRUE(await(bob.client->from(u"user_stat_kelime"_s).select().eq(u"user_id"_s, alice.userId).execute()).isEmpty());
    // Reading another learner's rows gives an empty result, whereas writing them is an error. The
    // stored mean is read again afterwards and must still be the 2 from the start, not the 10 sent
    // here.
    EXPECT_THROW(await(bob.client->from(u"user_stat_kelime"_s)
                           .upsert(QJsonArray{statRow(alice.userId, pool[0], {10})}, u"user_id, kelime_id"_s)
                           .execute()),
                 BackendError);
    EXPECT_EQ(backend_test::adminValue(
                  u"select soru_ort from user_stat_kelime where user_id = '%1' and kelime_id = %2"_s.arg(alice.userId).arg(pool[0])),
              u"2"_s);

    // Reports are written in one's own name only, and read back by their author alone.
    const QJsonObject report{{u"kelime_id"_s, pool[0]}, {u"cumle_id"_s, QJsonValue::Null},
                             {u"rapor_tipi"_s, u"anlam_yanlis"_s}, {u"aciklama"_s, QJsonValue::Null}};
    // The two reports differ in user_id alone, so the refusal of the first and the success of the
    // second can only come from the name they are written in.
    QJsonObject forged = report;
    forged.insert(u"user_id"_s, alice.userId);
    EXPECT_THROW(await(bob.client->from(u"kelime_raporlari"_s).insert(forged).execute()), BackendError);
    QJsonObject own = report;
    own.insert(u"user_id"_s, bob.userId);
    await(bob.client->from(u"kelime_raporlari"_s).insert(own).execute());
    EXPECT_EQ(await(bob.client->from(u"kelime_raporlari"_s).select().execute()).size(), 1);
    EXPECT_TRUE(await(alice.client->from(u"kelime_raporlari"_s).select().execute()).isEmpty());
}

TEST_F(VocabularyProcedures, NamesOutsideTheFixedListsAreRefused)
{
    const Session alice = member(u"liste"_s);
    // Begins with a permitted table name and goes on with more SQL, so comparing just the start of
    // the name would let it through; the whole text has to match.
    const QString sneaky = u"user_stat_kelime s; delete from user_stat_kelime; --"_s;
    for (const QString &table : {u"kullanicilar"_s, u"auth.users"_s, sneaky}) {
        SCOPED_TRACE(table.toStdString());
        const QList<std::pair<QString, QJsonObject>> calls = {
            {u"kelimeogrenme_kelime_secim"_s, choice(alice.userId, QJsonValue::Null, QJsonValue::Null, u"yeni"_s, table)},
            {u"get_user_knowledge_stats3"_s,
             {{u"user_id"_s, alice.userId},
              {u"kelime_turleri"_s, QJsonValue::Null},
              {u"duzeyler"_s, QJsonValue::Null},
              {u"goethe_b1"_s, QJsonValue::Null},
              {u"p_stats_tablo"_s, table}}},
            {u"get_user_knowledge_stats_batch"_s, {{u"p_user_id"_s, alice.userId}, {u"p_stats_tablo"_s, table}}},
        };
        for (const auto &[name, params] : calls) {
            const auto error = refusal(alice, name, params);
            ASSERT_TRUE(error.has_value()) << name.toStdString();
            // PostgreSQL's code for an invalid parameter value. A name that had reached a query
            // would fail with another code, such as the one for an undefined table, so the code
            // shows that the name was turned down beforehand.
            EXPECT_EQ(error->code(), u"22023"_s) << name.toStdString();
        }
    }
    // Covers an unknown code, the language of the content itself, a permitted code followed by
    // more SQL, and a permitted code in capitals: the comparison respects case.
    for (const QString &language : {u"xx"_s, u"de"_s, u"tr; select 1"_s, u"TR"_s}) {
        const auto error = refusal(alice, u"kelimeogrenme_ceviri_getir"_s, {{u"p_sid"_s, 1}, {u"p_dil"_s, language}});
        ASSERT_TRUE(error.has_value()) << language.toStdString();
        EXPECT_EQ(error->code(), u"22023"_s);
    }
}

TEST_F(VocabularyProcedures, GuestsPractiseButMembersOnlyProceduresRefuseThem)
{
    const Session visitor = guest();
    // The parameters are ones a member could send, with the visitor's own id where one is needed,
    // so that the refusal comes from being a guest and not from a bad argument.
    const QList<std::pair<QString, QJsonObject>> membersOnly = {
        {u"update_daily_stats"_s, {{u"puan_val"_s, 10}, {u"kelime_tur_val"_s, u"NOUN"_s}, {u"user_id_val"_s, visitor.userId}}},
        {u"kelimeogrenme_modc_gecis_yaz"_s, {{u"p_asama_id"_s, 1}, {u"p_mastery_yuzde"_s, 80}}},
        {u"kelimeogrenme_modc_coklu_gecis"_s, {{u"p_baslangic_asama"_s, 1}}},
        {u"get_cdn_signed_url"_s, {{u"p_path"_s, u"/premium/sozluk/manifest.json"_s}, {u"p_ttl"_s, 1800}}},
    };
    for (const auto &[name, params] : membersOnly) {
        const auto error = refusal(visitor, name, params);
        ASSERT_TRUE(error.has_value()) << name.toStdString();
        // PostgreSQL's code for insufficient privilege. The message is checked too, as a missing
        // table or function grant would give the same code without no_access.
        EXPECT_EQ(error->code(), u"42501"_s) << name.toStdString();
        EXPECT_TRUE(error->message().contains(u"no_access"_s)) << error->message().toStdString();
    }
    // Nothing is written for a guest, not even through the tables.
    EXPECT_THROW(await(visitor.client->from(u"user_stat_kelime"_s)
                           .upsert(QJsonArray{statRow(visitor.userId, 1, {10})}, u"user_id, kelime_id"_s)
                           .execute()), BackendError);
    EXPECT_THROW(await(visitor.client->from(u"hatali_cumleler"_s)
                           .insert(QJsonObject{{u"cumle_id"_s, 1}, {u"kelime_id"_s, 1}})
                           .execute()),
                 BackendError);

    // The guest run walks the guest pool: A1 nouns, each once, then any of them.
    const QList<qint64> guestPool = ids(u"select string_agg(id::text, ',') from \"AlmancaKelimelerTablo\" where misafir"_s);
    QJsonArray seen;
    // The caller carries the memory of the run: each call sends the ids shown so far, and the
    // count of words left falls by one. With 10 words in the pool, the call at i = 3 sends three
    // ids and must report 7.
    for (int i = 0; i < guestPool.size(); ++i) {
        const QJsonArray result = rows(visitor, u"misafir_v2_siradaki"_s, {{u"p_gorulen_ids"_s, seen}});
        ASSERT_EQ(result.size(), 1);
        const QJsonObject word = result.first().toObject();
        EXPECT_EQ(word[u"KelimeTuru"_s].toString(), u"NOUN"_s);
        EXPECT_EQ(word[u"Duzey"_s].toString(), u"A1"_s);
        EXPECT_EQ(word[u"uygulanan_kriter"_s].toString(), u"yeni"_s);
        EXPECT_EQ(word[u"havuz_toplam"_s].toInt(), guestPool.size());
        EXPECT_EQ(word[u"filtre_sayi"_s].toInt(), guestPool.size() - i);
        // Stops at the first repetition, since a repeated id would make the remaining counts wrong
        // as well and bury the cause.
        ASSERT_FALSE(seen.contains(word[u"id"_s])) << "shown twice";
        seen.append(word[u"id"_s]);
    }
    // By now the list holds the whole guest pool, so no unseen word is left and the criterion
    // changes from yeni to rastgele.
    const QJsonObject again = rows(visitor, u"misafir_v2_siradaki"_s, {{u"p_gorulen_ids"_s, seen}}).first().toObject();
    EXPECT_EQ(again[u"uygulanan_kriter"_s].toString(), u"rastgele"_s);
    EXPECT_TRUE(guestPool.contains(again[u"id"_s].toInteger()));

    // A member gets a signed link to a protected file, and only to one.
    const Session alice = member(u"cdn"_s);
    const QString link = await(alice.client->rpc(u"get_cdn_signed_url"_s,
                                                 {{u"p_path"_s, u"/premium/sozluk/manifest.json"_s}, {u"p_ttl"_s, 1800}}))
                             .toString();
    EXPECT_TRUE(link.startsWith(u"file://"_s)) << link.toStdString();
    EXPECT_TRUE(link.contains(u"/premium/sozluk/manifest.json?expires="_s)) << link.toStdString();
    EXPECT_TRUE(link.contains(u"&sig="_s));
    // In turn: a path outside the protected folder, one that climbs out of it, one that brings its
    // own query, and one without the leading slash.
    for (const QString &path : {u"/public/a.mp3"_s, u"/premium/../secret"_s, u"/premium/a.mp3?x=1"_s, u"premium/a"_s}) {
        const auto error = refusal(alice, u"get_cdn_signed_url"_s, {{u"p_path"_s, path}, {u"p_ttl"_s, 1800}});
        ASSERT_TRUE(error.has_value()) << path.toStdString();
        EXPECT_TRUE(error->message().contains(u"invalid_path"_s)) << path.toStdString();
    }
}

TEST_F(VocabularyProcedures, SentencesContainTheWordAndComeWithTheirTranslations)
{
    const Session alice = member(u"cumle"_s);
    const qint64 haus = backend_test::adminValue(
        uR"(select id from "AlmancaKelimelerTablo" where "AlmancaKelime" = 'Haus' and "KelimeTuru" = 'NOUN')"_s).toLongLong();
    const QList<qint64> withHaus = ids(uR"(select string_agg(id::text, ',') from "AlmancaCumlelerTablo"
        where lemmalar @> array['Haus'])"_s);
    const QList<qint64> withoutHaus = ids(uR"(select string_agg(id::text, ',') from (select id from "AlmancaCumlelerTablo"
        where not lemmalar @> array['Haus'] order by id limit 5) s)"_s);
    ASSERT_GE(withHaus.size(), 4);

    // The sentences without the word are put first, so a procedure that simply took the first
    // three ids would be caught. Four sentences fit and three are asked for, which means that the
    // result has to be full.
    QJsonArray asked;
    for (qint64 id : withoutHaus)
        asked.append(id);
    for (qint64 id : withHaus.mid(0, 4))
        asked.append(id);
    const QJsonArray sentences = rows(alice, u"kelimeogrenme_cumle_getir"_s,
                                      {{u"p_kelime_id"_s, haus}, {u"p_ids"_s, asked}, {u"p_adet"_s, 3}});
    ASSERT_EQ(sentences.size(), 3);
    for (const QJsonValue &v : sentences) {
        const QJsonObject row = v.toObject();
        EXPECT_TRUE(withHaus.mid(0, 4).contains(row[u"id"_s].toInteger()));
        ASSERT_TRUE(row[u"CumleYapi"_s].isString());
        bool found = false;
        // Each token is an array whose third element is compared with the word. A shorter token
        // reads as an empty string there and simply does not match.
        for (const QJsonValue &token : QJsonDocument::fromJson(row[u"CumleYapi"_s].toString().toUtf8()).array())
            found = found || token.toArray().at(2).toString() == u"Haus"_s;
        EXPECT_TRUE(found) << row[u"AlmancaCumle"_s].toString().toStdString();
    }
    // With no fitting sentence among the ids, the result stays empty; it is not filled up with
    // sentences that lack the word.
    EXPECT_TRUE(rows(alice, u"kelimeogrenme_cumle_getir"_s,
                     {{u"p_kelime_id"_s, haus}, {u"p_ids"_s, QJsonArray{withoutHaus[0], withoutHaus[1]}}, {u"p_adet"_s, 3}})
                    .isEmpty());

    // A sentence the learner reported for the word comes after the others.
    await(alice.client->from(u"hatali_cumleler"_s)
              .insert(QJsonObject{{u"cumle_id"_s, withHaus[0]}, {u"kelime_id"_s, haus}})
              .execute());
    // One sentence is asked for out of two, so the order decides which one comes back. Repeating
    // the call makes it unlikely that the unreported sentence wins by chance.
    for (int i = 0; i < 5; ++i) {
        const QJsonArray one = rows(alice, u"kelimeogrenme_cumle_getir"_s,
                                    {{u"p_kelime_id"_s, haus},
                                     {u"p_ids"_s, QJsonArray{withHaus[0], withHaus[1]}},
                                     {u"p_adet"_s, 1}});
        ASSERT_EQ(one.size(), 1);
        EXPECT_EQ(one.first()[u"id"_s].toInteger(), withHaus[1]);
    }

    // Translations: the one of the content, the best first; a language a sentence lacks gives none.
    const QJsonArray tr = rows(alice, u"kelimeogrenme_ceviri_getir"_s, {{u"p_sid"_s, 1}, {u"p_dil"_s, u"tr"_s}});
    ASSERT_FALSE(tr.isEmpty());
    EXPECT_EQ(tr.first()[u"translate"_s].toString(),
              backend_test::adminValue(u"select translate from translatetablo_tr where sid = 1"_s));
    // The content translates every sentence into every language: one translation is taken away
    // for the check and put back after it.
    const QString untranslated = backend_test::adminValue(u"select max(sid) from translatetablo_uk"_s);
    ASSERT_FALSE(untranslated.isEmpty());
    // Builds the values list for putting the row back. The %L quotes the text as an SQL literal,
    // and the two figures are turned into the word null where they are missing, because format()
    // prints a null %s as nothing and would leave a gap between commas.
    const QString savedRow = backend_test::adminValue(
        u"select format('(%s, %L, %s, %s)', sid, translate, coalesce(skor::text, 'null'), coalesce(kalite::text, 'null')) "
        "from translatetablo_uk where sid = %1 order by id limit 1"_s.arg(untranslated));
    backend_test::adminExec(u"delete from translatetablo_uk where sid = %1"_s.arg(untranslated));
    // An expectation and not an assertion: if it fails, the test still goes on to the insert that
    // puts the translation back for the tests after it.
    EXPECT_TRUE(rows(alice, u"kelimeogrenme_ceviri_getir"_s, {{u"p_sid"_s, untranslated.toInt()}, {u"p_dil"_s, u"uk"_s}}).isEmpty());
    backend_test::adminExec(u"insert into translatetablo_uk (sid, translate, skor, kalite) values %1"_s.arg(savedRow));

    // The modal pool: sentences of the asked levels only.
    const qint64 koennen = backend_test::adminValue(
        uR"(select id from "AlmancaKelimelerTablo" where "AlmancaKelime" = 'können')"_s).toLongLong();
    const QJsonArray modal = rows(alice, u"kelimeogrenme_modal_cumle_havuzu"_s,
                                  {{u"p_kelime_id"_s, koennen}, {u"p_duzeyler"_s, QJsonArray{u"A1"_s}}, {u"p_limit"_s, 60}});
    // Without this, an empty result would pass the loop over the levels without checking anything.
    ASSERT_FALSE(modal.isEmpty());
    for (const QJsonValue &v : modal)
        EXPECT_EQ(v[u"Duzey"_s].toString(), u"A1"_s);
}

TEST_F(VocabularyProcedures, OptionProceduresGiveWordsOfTheAskedKind)
{
    const Session alice = member(u"sik"_s);
    const QJsonArray named = rows(alice, u"kelimeogrenme_sik_isim_getir"_s,
                                  {{u"p_kelime_adlari"_s, QJsonArray{u"Zimmer"_s, u"Quatsch"_s, u"Wohnung"_s}},
                                   {u"p_kelime_turu"_s, u"NOUN"_s}});
    // The middle name has no noun in the content and is left out without an error. The other two
    // come back in the order asked; sorted by name, Wohnung would stand before Zimmer.
    ASSERT_EQ(named.size(), 2);
    EXPECT_EQ(named[0][u"AlmancaKelime"_s].toString(), u"Zimmer"_s);
    EXPECT_EQ(named[1][u"AlmancaKelime"_s].toString(), u"Wohnung"_s);
    EXPECT_TRUE(named[0][u"HalTum_v3"_s].isString());

    const QJsonArray verbs = rows(alice, u"kelimeogrenme_sik_verb_getir"_s,
                                  {{u"p_verb_type"_s, u"trennbare"_s}, {u"p_limit"_s, 5}, {u"p_levels"_s, QJsonArray{u"A1"_s, u"A2"_s}}});
    ASSERT_FALSE(verbs.isEmpty());
    EXPECT_LE(verbs.size(), 5);
    for (const QJsonValue &v : verbs) {
        EXPECT_EQ(v[u"KelimeTuru"_s].toString(), u"VERB"_s);
        EXPECT_EQ(v[u"FiilAyrim"_s].toString(), u"trennbare"_s);
        EXPECT_NE(v[u"Duzey"_s].toString(), u"B1"_s);
    }

    // Random options: never an excluded id; other levels only make up the number.
    const QList<qint64> a1Adverbs = ids(uR"(select string_agg(id::text, ',') from "AlmancaKelimelerTablo"
        where "KelimeTuru" = 'ADV' and "Duzey" = 'A1')"_s);
    QJsonArray exclude;
    // Excludes the A1 adverbs except the last two of the list. Four options are asked for, so two
    // have to come from that level and the other two from elsewhere.
    for (qint64 id : a1Adverbs.mid(0, a1Adverbs.size() - 2))
        exclude.append(id);
    const QJsonArray random = rows(alice, u"kelimeogrenme_sik_random_getir"_s,
                                   {{u"p_kelime_turu"_s, u"ADV"_s},
                                    {u"p_duzeyler"_s, QJsonArray{u"A1"_s}},
                                    {u"p_needed"_s, 4},
                                    {u"p_exclude_ids"_s, exclude}});
    ASSERT_EQ(random.size(), 4);
    int atLevel = 0;
    for (const QJsonValue &v : random) {
        EXPECT_EQ(v[u"KelimeTuru"_s].toString(), u"ADV"_s);
        EXPECT_FALSE(exclude.contains(v[u"id"_s]));
        // The comparison adds 1 for a word of level A1 and 0 for any other.
        atLevel += v[u"Duzey"_s].toString() == u"A1"_s;
    }
    EXPECT_EQ(atLevel, 2) << "the two A1 adverbs left come before other levels";
}

TEST_F(VocabularyProcedures, GuidedStagesClimbOverMasteredStagesAndRecordThePasses)
{
    const Session alice = member(u"asama"_s);
    const QJsonArray stage = rows(alice, u"kelimeogrenme_modc_asama_getir"_s, {{u"p_asama_id"_s, 1}});
    ASSERT_EQ(stage.size(), 1);
    EXPECT_EQ(stage[0][u"seviye"_s].toString(), u"A1"_s);
    EXPECT_EQ(stage[0][u"kelime_turleri"_s].toArray(), QJsonArray{u"NOUN"_s});
    EXPECT_TRUE(stage[0][u"tempuslar"_s].isArray());
    EXPECT_EQ(stage[0][u"gecis_yuzdesi"_s].toInt(), 70);
    EXPECT_TRUE(rows(alice, u"kelimeogrenme_modc_asama_getir"_s, {{u"p_asama_id"_s, 99}}).isEmpty());

    // Stage 1 is the A1 nouns: 70 % of them answered twice with a mean of 8 or more passes it.
    const QList<qint64> nouns = ids(uR"(select string_agg(id::text, ',') from "AlmancaKelimelerTablo"
        where "KelimeTuru" = 'NOUN' and "Duzey" = 'A1')"_s);
    // Rounds 70 % up in whole numbers: 51 nouns need 35.7, and (3570 + 99) / 100 gives 36, while
    // 50 nouns need exactly 35. Rounding down would leave the stage just short of its threshold.
    const int needed = (nouns.size() * 70 + 99) / 100;
    QJsonArray answers;
    for (int i = 0; i < needed; ++i)
        answers.append(statRow(alice.userId, nouns[i], {10, 8}));
    // This word has a mean of 10, so only its single answer keeps it from being mastered. The
    // count checked below must therefore be exactly the needed number.
    answers.append(statRow(alice.userId, nouns[needed], {10})); // once is not enough
    upsertStats(alice, answers);

    const QJsonObject mastery = rows(alice, u"kelimeogrenme_modc_mastery_getir"_s, {{u"p_asama_id"_s, 1}}).first().toObject();
    EXPECT_EQ(mastery[u"havuz_toplam"_s].toInt(), nouns.size());
    EXPECT_EQ(mastery[u"ustalasildi"_s].toInt(), needed);
    EXPECT_TRUE(mastery[u"gecis_basari"_s].toBool());

    const QJsonObject climb = rows(alice, u"kelimeogrenme_modc_coklu_gecis"_s, {{u"p_baslangic_asama"_s, 1}}).first().toObject();
    EXPECT_EQ(climb[u"baslangic_asama"_s].toInt(), 1);
    // Stage 1 is passed and the climb stops at stage 2, where nothing has been answered. The
    // passed stages and their percentages are separate lists, with one entry each here.
    EXPECT_EQ(climb[u"ulasilan_asama"_s].toInt(), 2);
    EXPECT_EQ(climb[u"gecilen_asamalar"_s].toArray(), QJsonArray{1});
    ASSERT_EQ(climb[u"gecilen_yuzdeler"_s].toArray().size(), 1);
    EXPECT_GE(climb[u"gecilen_yuzdeler"_s].toArray().first().toDouble(), 70.0);
    EXPECT_FALSE(climb[u"gecis_basari"_s].toBool()) << "the mastery reported is that of stage 2";
    EXPECT_TRUE(climb.contains(u"ustalasildi"_s));
    EXPECT_EQ(backend_test::adminValue(
                  u"select string_agg(asama_id::text, ',') from user_kelimeogrenme_asama_gecis where user_id = '%1'"_s.arg(alice.userId)),
              u"1"_s);

    // A pass the client records itself is checked against the mastery: stage 2
    // is not mastered, and stage 1 is recorded with the server's own figure.
    const auto notMastered = refusal(alice, u"kelimeogrenme_modc_gecis_yaz"_s, {{u"p_asama_id"_s, 2}, {u"p_mastery_yuzde"_s, 74}});
    ASSERT_TRUE(notMastered.has_value());
    EXPECT_TRUE(notMastered->message().startsWith(u"not_mastered"_s)) << notMastered->message().toStdString();
    // Sends 5 % although the mastery is about 70. The stored figure must be the server's own, and
    // the stage must still have a single row after being recorded a second time.
    await(alice.client->rpc(u"kelimeogrenme_modc_gecis_yaz"_s, {{u"p_asama_id"_s, 1}, {u"p_mastery_yuzde"_s, 5}}));
    // Rounded twice, first to one decimal and then to a whole number. For 36 of 51 nouns that is
    // 70.588, then 70.6, then 71. The steps cannot be merged: 70.46 becomes 70.5 and then 71,
    // where a single rounding would give 70.
    EXPECT_EQ(backend_test::adminValue(
                  u"select string_agg(asama_id || ':' || mastery_yuzde, ',') from user_kelimeogrenme_asama_gecis where user_id = '%1'"_s.arg(alice.userId)),
              u"1:%1"_s.arg(qRound(qRound(1000.0 * needed / nouns.size()) / 10.0)));
    EXPECT_TRUE(refusal(alice, u"kelimeogrenme_modc_gecis_yaz"_s, {{u"p_asama_id"_s, 99}, {u"p_mastery_yuzde"_s, 74}}).has_value());

    // Passes are never written directly.
    const QJsonObject forged{{u"asama_id"_s, 31}, {u"mastery_yuzde"_s, 100}};
    // Tries both ways in, a new row for a later stage and the alteration of the existing one. The
    // list of stages read afterwards must still hold stage 1 alone.
    EXPECT_THROW(await(alice.client->from(u"user_kelimeogrenme_asama_gecis"_s).insert(forged).execute()), BackendError);
    EXPECT_THROW(await(alice.client->from(u"user_kelimeogrenme_asama_gecis"_s)
                           .update(QJsonObject{{u"asama_id"_s, 31}})
                           .eq(u"asama_id"_s, 1)
                           .execute()),
                 BackendError);
    EXPECT_EQ(backend_test::adminValue(
                  u"select string_agg(asama_id::text, ',') from user_kelimeogrenme_asama_gecis where user_id = '%1'"_s.arg(alice.userId)),
              u"1"_s);
}

TEST_F(VocabularyProcedures, SignedLinksNeverLeaveTheProtectedFolder)
{
    const Session alice = member(u"cdnyol"_s);
    // The content network decodes escapes before it looks a file up, so none of
    // these may be signed.
    const QStringList hostile{
        u"/premium/%2e%2e/secret.json"_s,  u"/premium/%2E%2E%2Fsecret.json"_s, u"/premium/..%2fsecret.json"_s,
        u"/premium/a%00.json"_s,           u"/premium/a%2f..%2f..%2fb"_s,      u"/premium/a\\..\\b.json"_s,
        u"/premium/a/../../secret.json"_s, u"/premium/./a.json"_s,             u"/premium//a.json"_s,
        u"/premium/a.json\n"_s,            u"/premium/a.json?x=1"_s,           u"/premium/a.json#f"_s,
        u"/premium/a;b/../c"_s,            u"/premium/ａ.json"_s,                u"/Premium/a.json"_s,
        u"/premium/"_s,
    };
    for (const QString &path : hostile) {
        SCOPED_TRACE(path.toStdString());
        const auto error = refusal(alice, u"get_cdn_signed_url"_s, {{u"p_path"_s, path}, {u"p_ttl"_s, 1800}});
        ASSERT_TRUE(error.has_value());
        // The start of the message is checked so that a path turned down for some other reason
        // does not count as a pass.
        EXPECT_TRUE(error->message().startsWith(u"invalid_path"_s)) << error->message().toStdString();
    }
    // The counterpart to the refused paths: ordinary names with digits, dots, hyphens,
    // underscores, a tilde and a plus sign must still be signed, and the path must appear in the
    // link unchanged.
    for (const QString &path : {u"/premium/sozluk/de-tr_v2.json.gz"_s, u"/premium/a~b+c/d.e"_s}) {
        SCOPED_TRACE(path.toStdString());
        const QString url = await(alice.client->rpc(u"get_cdn_signed_url"_s, {{u"p_path"_s, path}, {u"p_ttl"_s, 1800}})).toString();
        EXPECT_TRUE(url.contains(path + u"?expires="_s)) << url.toStdString();
    }
}

TEST_F(VocabularyProcedures, DailyActivityAddsUpPerKey)
{
    const Session alice = member(u"gunluk"_s);
    const auto add = [&](int points, const QString &key) {
        await(alice.client->rpc(u"update_daily_stats"_s,
                                {{u"puan_val"_s, points}, {u"kelime_tur_val"_s, key}, {u"user_id_val"_s, alice.userId}}));
    };
    add(10, u"NOUN"_s);
    add(8, u"NOUN"_s);
    // An exercise worth no points still counts as one done, and its key gets a row of its own.
    add(0, u"sayi"_s);
    const QJsonArray days = await(alice.client->from(u"user_daily_activity"_s)
                                      .select(u"tarih, kelime_tur, calisma_sayi, calisma_oran"_s)
                                      .order(u"kelime_tur"_s)
                                      .execute());
    // Three calls give two rows, because both calls for NOUN fall on the same day and key. Sorting
    // by key puts NOUN before sayi, which the index checks below depend on.
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0][u"kelime_tur"_s].toString(), u"NOUN"_s);
    EXPECT_EQ(days[0][u"calisma_sayi"_s].toInt(), 2);
    // The share of points reached out of ten per exercise: (10 + 8) / 2 = 9, hence 0.9.
    EXPECT_DOUBLE_EQ(days[0][u"calisma_oran"_s].toDouble(), 0.9);
    EXPECT_EQ(days[1][u"calisma_sayi"_s].toInt(), 1);
    EXPECT_DOUBLE_EQ(days[1][u"calisma_oran"_s].toDouble(), 0.0);
    EXPECT_EQ(days[0][u"tarih"_s].toString().size(), 10) << "a date, year-month-day";
}

TEST_F(VocabularyProcedures, TheChoiceFollowsItsDefinitionOnALongHistory)
{
    const Session alice = member(u"tanim"_s);
    // Besides the demo words, one large cell of its own (several words to a
    // frequency), so that its list of never-answered words ends before the
    // cell does. The words stay: other tests may hold on to the highest id.
    // Their level is none of the scale's, so that tests running beside this
    // one still find no words where the demo content has none (C2).
    backend_test::adminExec(uR"(insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey", "GoetheB1", "KullanimSikligi")
        select 100000 + i, 'Wort' || i, 'XGROSS', 'XX', 0, 5000 - i / 3 from generate_series(1, 400) i
        on conflict (id) do nothing)"_s);
    // Most of the words answered, with scores and answer counts spread out,
    // a few of them minutes ago.
    const QList<qint64> words = ids(uR"(select string_agg(id::text, ',' order by id) from "AlmancaKelimelerTablo")"_s);
    QJsonArray history;
    // Every fourth word is left unanswered, which keeps some new words in the pools. The others
    // get one to five scores between 0 and 10, computed from the position so that the history has
    // the same shape on each run. Word i = 1 gets three: 2, 7 and 1.
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i % 4 == 3)
            continue;
        QList<int> scores;
        for (qsizetype k = 0; k <= (i * 7) % 5; ++k)
            scores << int((i * 13 + k * 5) % 11);
        history.append(statRow(alice.userId, words[i], scores));
    }
    upsertStats(alice, history);
    // Spreads the answers over the last 50 days. Words whose id is a multiple of 9 keep the time
    // of the write just made and so count as recent; a multiple of 50, such as 100, is set to now
    // and counts as recent too.
    backend_test::adminExec(u"update user_stat_kelime set son_cevap_tarihi = now() - (kelime_id % 50) * interval '1 day' "
                            "where user_id = '%1' and kelime_id % 9 <> 0"_s.arg(alice.userId));

    // The definition, as plain SQL over the learner's rows.
    const auto reference = [&](const QString &criterion, const QString &pool) {
        // Gives one row: the number of words under the criterion, the first 30 ids, the number of
        // answered words and their mean score. Recently answered words come last; then the lowest
        // score or fewest answers lead, then the oldest answer, then the id. For guclendirme the
        // middle key is null throughout, so time decides. New words go by frequency.
        const QString sql = uR"(
            with p as (select w.id, w."KullanimSikligi" from "AlmancaKelimelerTablo" w where %3),
            s as (select s.*, coalesce(s.son_cevap_tarihi > now() - interval '10 minutes', false) as yakin
                  from user_stat_kelime s join p on p.id = s.kelime_id where s.user_id = '%1' and s.soru_toplam > 0),
            b as (select avg(soru_ort) as bilme, avg(soru_toplam) as ort from s),
            k as (
              select s.kelime_id as id, row_number() over (order by s.yakin,
                       case '%2' when 'zayif' then s.soru_ort when 'gelisim' then s.soru_toplam end,
                       s.son_cevap_tarihi nulls first, s.kelime_id) as sira
              from s, b
              where ('%2' = 'zayif' and s.soru_ort < b.bilme)
                 or ('%2' = 'gelisim' and s.soru_ort >= b.bilme and s.soru_toplam < b.ort)
                 or ('%2' = 'guclendirme' and s.soru_ort >= b.bilme and s.soru_toplam >= b.ort)
              union all
              select p.id, row_number() over (order by p."KullanimSikligi" desc, p.id) from p
              where '%2' = 'yeni' and not exists (select 1 from s where s.kelime_id = p.id))
            select (select count(*) from k), (select string_agg(id::text, ',') from k where sira <= 30),
                   (select count(*) from s), (select bilme from b))"_s.arg(alice.userId, criterion, pool);
        // If the query gives no row, this is an empty list, which the size check in the caller
        // reports.
        return backend_test::adminRows(sql).value(0);
    };

    struct Pool
    {
        const char *name;
        QJsonValue types;
        QJsonValue levels;
        // A condition on the word table, there called w. It must describe the same words as the
        // types and levels beside it, since the two are compared with each other.
        QString sql;
    };
    const QList<Pool> pools{
        {"all words", QJsonValue::Null, QJsonValue::Null, u"true"_s},
        {"nouns and verbs of A1 and A2", QJsonArray{u"NOUN"_s, u"VERB"_s}, QJsonArray{u"A1"_s, u"A2"_s},
         uR"(w."KelimeTuru" in ('NOUN', 'VERB') and w."Duzey" in ('A1', 'A2'))"_s},
        {"the large cell", QJsonArray{u"XGROSS"_s}, QJsonArray{u"XX"_s}, uR"(w."KelimeTuru" = 'XGROSS')"_s},
    };
    // Runs the four criteria over the three pools. A failed assertion leaves this lambda only, so
    // the test goes on to its next step, and the trace names the step, pool and criterion of the
    // failure.
    const auto check = [&](const char *when) {
        for (const Pool &pool : pools) {
            for (const QString &criterion : {u"yeni"_s, u"zayif"_s, u"gelisim"_s, u"guclendirme"_s}) {
                SCOPED_TRACE(std::string(when) + ", " + pool.name + ", " + criterion.toStdString());
                const QStringList expected = reference(criterion, pool.sql);
                ASSERT_EQ(expected.size(), 4);
                ASSERT_GT(expected[0].toInt(), 0) << "the fixture leaves every criterion some words";
                const QStringList first30 = expected[1].split(u',');
                QJsonObject params = choice(alice.userId, pool.types, pool.levels, criterion);
                // Replaces the single word that choice() asks for, so that a few calls show many
                // of the words that can be drawn.
                params.insert(u"p_adet"_s, 20);
                QSet<QString> drawn;
                for (int i = 0; i < 3; ++i) {
                    const QJsonArray result = rows(alice, u"kelimeogrenme_kelime_secim"_s, params);
                    // At most 20 words come back, and fewer where the criterion holds fewer: with
                    // 12 fitting words the result must have 12.
                    ASSERT_EQ(result.size(), std::min<qsizetype>(20, first30.size()));
                    for (const QJsonValue &v : result) {
                        const QJsonObject word = v.toObject();
                        drawn.insert(QString::number(word[u"id"_s].toInteger()));
                        EXPECT_EQ(word[u"uygulanan_kriter"_s].toString(), criterion);
                        EXPECT_EQ(word[u"filtre_sayi"_s].toInt(), expected[0].toInt());
                        EXPECT_EQ(word[u"cevaplanan_sayisi"_s].toInt(), expected[2].toInt());
                        EXPECT_NEAR(word[u"bilme_orani"_s].toDouble(), expected[3].toDouble(), 1e-9);
                    }
                }
                // The draw is random within the first 30 words, so the order is not compared; each
                // word drawn in the three calls only has to be one of them.
                for (const QString &id : drawn)
                    EXPECT_TRUE(first30.contains(id)) << "word " << id.toStdString() << " is not among the first 30";
            }
        }
    };
    check("as loaded");
    // A condition for what follows: only a list that stops before the cell does can run short and
    // be read on when its words are answered.
    ASSERT_EQ(backend_test::adminValue(uR"(select yeni_son from user_stat_kelime_ozet
                                           where user_id = '%1' and kelime_turu = 'XGROSS')"_s.arg(alice.userId)),
              u"f"_s)
        << "the large cell's list of never-answered words must end before the cell does";

    // New words answered as the exercise does: the first 40 of the large cell
    // in order (its list runs short and is read on from where it ended), then
    // one further down and the last one, out of order.
    const QList<qint64> fresh = ids(uR"(select string_agg(w.id::text, ',' order by w."KullanimSikligi" desc, w.id)
        from "AlmancaKelimelerTablo" w where w."KelimeTuru" = 'XGROSS' and not exists (
          select 1 from user_stat_kelime s where s.user_id = '%1' and s.kelime_id = w.id and s.soru_toplam > 0))"_s
                                        .arg(alice.userId));
    // About a quarter of the 400 words are still new. More than 80 keeps positions 60 and 70 and
    // the last word apart from one another and from the 40 answered in order.
    ASSERT_GT(fresh.size(), 80);
    // Goes through the procedure that records one answer, unlike upsertStats(), so the kept list
    // is updated word by word as in an exercise.
    const auto answer = [&](qint64 word) {
        await(alice.client->rpc(u"kelime_stat_kaydet"_s, {{u"p_kelime_id"_s, word}, {u"p_puan"_s, 8}}));
    };
    for (qsizetype i = 0; i < 40; ++i)
        answer(fresh[i]);
    answer(fresh[70]);
    answer(fresh.last());
    check("after new words were answered in order and out of it");

    // Content added after the lists were made: a word before all others of the
    // large cell and one between its never-answered words (a frequency it
    // shares with others).
    backend_test::adminExec(uR"(insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey", "GoetheB1", "KullanimSikligi")
        values (100401, 'Neuwort', 'XGROSS', 'XX', 0, 9000),
               (100402, 'Mittelwort', 'XGROSS', 'XX', 0, (select "KullanimSikligi" from "AlmancaKelimelerTablo" where id = %1))
        on conflict (id) do nothing)"_s.arg(fresh[60]));
    // The word with frequency 9000 now leads the new words. The other shares its frequency with
    // fresh[60], which is still unanswered, and its higher id places it behind the words of equal
    // frequency.
    check("after content was added");

    // The learner goes on: new words get answered, one word is answered afresh,
    // and one answered word's counters are taken back to zero (its cell's totals
    // and where its never-answered words begin must follow).
    QJsonArray more;
    // Starting at 3 in steps of 8 picks positions 3, 11, 19 and so on, half of those the first
    // history left out, so the other half can still supply new words.
    for (qsizetype i = 3; i < words.size(); i += 8)
        more.append(statRow(alice.userId, words[i], {10, 9}));
    more.append(statRow(alice.userId, words[0], {0, 0, 0}));
    upsertStats(alice, more);
    // The row stays but has no answers any more, so the word must count as never answered again
    // and return to the new words.
    backend_test::adminExec(u"update user_stat_kelime set soru_toplam = 0, soru_ort = 0 where user_id = '%1' and kelime_id = %2"_s
                                .arg(alice.userId)
                                .arg(words[1]));
    check("after more answers");

    // Words answered 16 times or more on average (the distribution's last
    // column gathers those): the counts are taken from the rows themselves.
    backend_test::adminExec(u"update user_stat_kelime set soru_toplam = soru_toplam + 40 where user_id = '%1' and soru_toplam > 0"_s
                                .arg(alice.userId));
    // Adding 40 to each count leaves the mean scores as they were, so the weak words stay the same
    // while the mean number of answers rises above 40.
    check("after many answers");

    // The totals the writes kept are those a rebuild from the rows gives.
    const QString kept = uR"(select string_agg(format('%s|%s|%s|%s|%s|%s|%s', kelime_turu, duzey, goethe_b1, cevaplanan,
                                                  ort_toplam, sorulma_toplam, dagilim), ';'
                                       order by kelime_turu, duzey, goethe_b1)
                            from user_stat_kelime_ozet where user_id = '%1' and cevaplanan > 0)"_s.arg(alice.userId);
    const QString written = backend_test::adminValue(kept);
    // Two empty texts would compare as equal below, so there must be totals to compare.
    ASSERT_FALSE(written.isEmpty());
    // Recomputes this learner's totals from the statistics rows after the kept ones were read.
    // Each earlier step changed them through different writes, so a total that drifted in any of
    // these steps and stayed wrong would differ here.
    backend_test::adminExec(u"select ic.user_stat_kelime_ozet_yenile('%1')"_s.arg(alice.userId));
    EXPECT_EQ(written.toStdString(), backend_test::adminValue(kept).toStdString());
}
