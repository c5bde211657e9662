// The procedures behind the question service on the real local backend: how the
// word-from-meaning, article and sentence choices follow the learner's
// statistics, who may write what, and the stages the demo content defines.

#include "question_test_support.h"

#include "platform/backend/backend_error.h"

#include <QJsonDocument>
#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace question_test;
using testing_support::await;

namespace {

// Fixture without state of its own. A test that needs a learner opens a session through member()
// under a label no other test here uses, or through guest(), so the answers one test writes do not
// enter the averages another one checks.
class QuestionProcedures : public ::testing::Test
{
protected:
    // Runs before the body of each test, so the need for a database is settled before any session
    // is opened or any row is written.
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

// Calls a procedure that is expected to fail and hands the error back as a value, so that a test
// can look at its code and its message, which EXPECT_THROW alone would not allow. Only
// BackendError is caught; an exception of another type passes through and fails the test.
std::optional<BackendError> refusal(const Session &s, const QString &name, const QJsonObject &params)
{
    try {
        await(s.client->rpc(name, params));
    } catch (const BackendError &error) {
        return error;
    }
    // Reached only when the call went through. Callers therefore assert has_value() before they
    // read the error, since reading an empty optional is undefined behaviour.
    return std::nullopt;
}

// Parameters for kelimebulma_kelime_secim. The type CCONJ and the level B1 must stay the same as
// in kSmallPoolSql, because the tests compare the counts the procedure returns with the size of
// that list. Two distractors make every question three rows: the asked word and the two others.
QJsonObject meaningChoice(const QString &criterion, const QString &language = u"tr"_s)
{
    return {{u"p_kelime_turleri"_s, QJsonArray{u"CCONJ"_s}}, {u"p_duzeyler"_s, QJsonArray{u"B1"_s}},
            {u"p_kriter"_s, criterion}, {u"p_yaniltici_sayi"_s, 2}, {u"p_dil"_s, language}};
}

// The ids come back as one comma-joined string, the form that ids() takes apart. Ordering by
// frequency and then by id settles ties, so pool[0], pool[1] and so on are the same words whenever
// the query is repeated on the same content.
const QString kSmallPoolSql = uR"(select string_agg(id::text, ',' order by "KullanimSikligi" desc, id)
  from "AlmancaKelimelerTablo" where "KelimeTuru" = 'CCONJ' and "Duzey" = 'B1')"_s;

} // namespace

// Three answered words are set up so that each criterion fits exactly one of them. Their averages
// are 2, 10 and 10, with a mean of about 7.33, so only the first is weak. Their answer counts are
// 1, 2 and 1, with a mean of about 1.33, so of the two good words the one asked once falls to
// "gelisim" and the one asked twice to "guclendirme". A random draw then has a single possible
// result.
TEST_F(QuestionProcedures, TheWordFromMeaningChoiceFollowsItsOwnStatistics)
{
    const Session alice = member(u"qp-anlam"_s);
    const QList<qint64> pool = ids(kSmallPoolSql);
    // Three words get statistics and a fourth, pool[3], gets a row in the other table. With fewer
    // words the index would run past the list, and "yeni" would have nothing left to offer.
    ASSERT_GE(pool.size(), 4);
    const qint64 weak = pool[0], often = pool[1], once = pool[2];
    // The exercise's statistics procedure writes this table; here the owner stands in for it.
    backend_test::adminExec(u"insert into user_stat_kelime_bulma (user_id, kelime_id, soru_toplam, soru_toplam_puan, soru_ort) "
                            "values ('%1', %2, 1, 2, 2), ('%1', %3, 2, 20, 10), ('%1', %4, 1, 10, 10)"_s.arg(alice.userId)
                                .arg(weak).arg(often).arg(once));
    // The vocabulary statistics do not count here.
    backend_test::ownerUpsert(u"user_stat_kelime"_s, QJsonArray{QJsonObject{{u"user_id"_s, alice.userId}, {u"kelime_id"_s, pool[3]}, {u"soru_toplam"_s, 1},
                                  {u"soru_toplam_puan"_s, 0}, {u"soru_ort"_s, 0.0}}}, u"user_id, kelime_id"_s);
    // Pairs each criterion with the one word it must pick. The criterion is streamed into the
    // assertions because all three rounds share the same lines.
    for (const auto &[criterion, word] : QList<std::pair<QString, qint64>>{
             {u"zayif"_s, weak}, {u"gelisim"_s, once}, {u"guclendirme"_s, often}}) {
        const QJsonArray question = rows(alice, u"kelimebulma_kelime_secim"_s, meaningChoice(criterion));
        // One asked word plus the two distractors of meaningChoice(). This is an ASSERT because
        // the next line reads row 0, which holds the asked word.
        ASSERT_EQ(question.size(), 3) << criterion.toStdString();
        const QJsonObject asked = question[0].toObject();
        EXPECT_EQ(asked[u"id"_s].toInteger(), word) << criterion.toStdString();
        // The procedure reports the criterion it really applied. Comparing it shows that the word
        // came from the wanted criterion and not by chance from another one.
        EXPECT_EQ(asked[u"uygulanan_kriter"_s].toString(), criterion);
        // Three and not four: the row of pool[3] lies in user_stat_kelime, which this exercise
        // does not count.
        EXPECT_EQ(asked[u"cevaplanan_sayisi"_s].toInt(), 3);
        EXPECT_EQ(asked[u"havuz_toplam"_s].toInt(), pool.size());
    }
    // "yeni" may draw any unanswered word of the pool, so the word is checked by exclusion and not
    // by its id. The language changes to German here to check the translation column as well.
    const QJsonObject fresh = rows(alice, u"kelimebulma_kelime_secim"_s, meaningChoice(u"yeni"_s, u"de"_s))[0].toObject();
    EXPECT_FALSE(QList<qint64>({weak, often, once}).contains(fresh[u"id"_s].toInteger()));
    // The count of new words still includes pool[3], whose only statistics belong to the
    // vocabulary exercise. For a pool of 10 words this would be 7.
    EXPECT_EQ(fresh[u"filtre_sayi"_s].toInt(), pool.size() - 3);
    // The word drawn is not known beforehand, so the expected translation is looked up for
    // whichever id came back.
    EXPECT_EQ(fresh[u"ceviri"_s].toString(),
              backend_test::adminValue(u"select anlam from kelime_anlamlari where dil = 'de' and kelime_id = %1"_s.arg(
                  fresh[u"id"_s].toInteger())));
    // The learner's knowledge in this exercise, through the shared accuracy procedure.
    const QJsonObject stats = rows(alice, u"get_user_knowledge_stats3"_s,
                                   {{u"kelime_turleri"_s, QJsonArray{u"CCONJ"_s}}, {u"duzeyler"_s, QJsonArray{u"B1"_s}},
                                    {u"p_stats_tablo"_s, u"user_stat_kelime_bulma"_s}})[0]
                                  .toObject();
    // The same three words seen through the procedure that takes the statistics table as a
    // parameter. The question total below adds up their counters: 1 + 2 + 1 = 4.
    EXPECT_EQ(stats[u"cevaplanan_sayisi"_s].toInt(), 3);
    EXPECT_EQ(stats[u"total_questions"_s].toInt(), 4);
}

namespace {

// The rows of a word-from-meaning question as "rol:id" in their order.
QStringList meaningQuestion(qint64 word, int count, const QString &levels, const QString &given,
                            const QString &language = u"tr"_s)
{
    // Calls the inner function as the administrator, without a learner. WITH ORDINALITY numbers
    // the rows as the function gives them, and the aggregate sorts by that number; without it the
    // order, which is what the test checks, would not be guaranteed. The levels and the given
    // candidates go in as SQL text, so "null" or "array[...]" must be passed ready-made.
    // SkipEmptyParts makes an empty answer an empty list instead of a list with one empty string.
    return backend_test::adminValue(uR"(select string_agg(q.rol || ':' || q.id, ',' order by q.ordinality)
        from ic.kelimebulma_sorusu(null, %1, '%2', %3, %4, 'yeni', 0, 0, 0, 0, %5) with ordinality q)"_s
                                        .arg(word).arg(language).arg(count).arg(levels, given))
        .split(u',', Qt::SkipEmptyParts);
}

} // namespace

// A question is the asked word, then its distractors: the given candidates of
// its type first, then words of the levels asked (of the word's own level
// without levels), those of its topic first, then the most frequent others of
// its type; each once, never the word itself nor one spelt like it.
TEST_F(QuestionProcedures, TheMeaningQuestionOrdersItsDistractorsByTheirRules)
{
    // A word type of its own, so that the candidates are these words alone and
    // tests running beside this one see none of them in their pools.
    backend_test::adminExec(uR"(insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey", "KullanimSikligi", konu)
        select 200000 + i, case i when 1 then 'Frage' when 2 then 'frage' else 'Yanwort' || i end, 'XYANIL',
               case when i >= 13 then 'XA' else 'XB' end,
               case when i >= 13 then 3000 - i else 1000 - 10 * i end,
               case when i <= 7 or i = 16 then 'ka' else 'kb' end
        from generate_series(1, 16) i
        on conflict (id) do nothing;
        insert into kelime_anlamlari (kelime_id, dil, anlam)
        values (200001, 'tr', 'soru'), (200001, 'en', 'question'), (200001, 'uk', 'питання'),
               (200003, 'en', 'one'), (200004, 'tr', 'dört')
        on conflict do nothing)"_s);
    // Builds the expected entries for an inclusive run of fixture words. Word 1 is asked and word
    // 2 differs from it only by case. Words 3 to 7 share its level XB and its topic, 8 to 12 share
    // the level only, 13 to 15 have level XA and the other topic, and 16 has level XA and the
    // asked word's topic. Word 16 has the lowest frequency of the XA words (2984), so its coming
    // first can only be due to the topic.
    const auto range = [](int from, int to) {
        QSet<QString> out;
        for (int i = from; i <= to; ++i)
            out.insert(u"yaniltici:%1"_s.arg(200000 + i));
        return out;
    };
    // A word of another type for the list of given candidates. It must be passed over, like
    // 200002, which is spelt like the asked word.
    const QString otherType = backend_test::adminValue(u"select min(id) from \"AlmancaKelimelerTablo\" where \"KelimeTuru\" = 'NOUN'"_s);
    // One question and the distractors it must bring. The texts in levels and given are pasted
    // into the SQL as they stand. The group sizes are part of the expectation: a case expects
    // exactly as many distractors as they add up to.
    struct Case
    {
        const char *what;
        int count;
        QString levels;
        QString given;
        QList<std::pair<QSet<QString>, int>> groups; // in order: so many distractors from each set
    };
    // In the second case ten distractors are wanted at level XA. Word 16 comes first by topic,
    // then 13 to 15, which uses up the level. The remaining six come from the type by frequency: 3
    // to 7 (970 down to 930), then word 8 (920). In the third case four candidates are given but
    // two are not allowed, so two places are left for the words of the same level and topic.
    const QList<Case> cases{
        {"own level: its topic first", 7, u"null"_s, u"null"_s, {{range(3, 7), 5}, {range(8, 12), 2}}},
        {"levels asked, then the type", 10, u"array['XA']"_s, u"null"_s,
         {{range(16, 16), 1}, {range(13, 15), 3}, {range(3, 7), 5}, {range(8, 12), 1}}},
        {"given candidates first, each once", 4, u"null"_s, u"array[200012, 200013, 200002, %1]"_s.arg(otherType),
         {{{u"yaniltici:200012"_s, u"yaniltici:200013"_s}, 2}, {range(3, 7), 2}}},
        {"no distractors", 0, u"null"_s, u"null"_s, {}},
    };
    for (const Case &c : cases) {
        const QStringList question = meaningQuestion(200001, c.count, c.levels, c.given);
        // Stops here on an empty answer, because first() on an empty list is not allowed.
        ASSERT_FALSE(question.isEmpty()) << c.what;
        EXPECT_EQ(question.first(), u"dogru:200001"_s) << c.what;
        const QStringList distractors = question.mid(1);
        int expected = 0;
        for (const auto &group : c.groups)
            expected += group.second;
        // The number must be right before the loop below indexes the list. The whole question is
        // printed, since a wrong count alone does not tell which word is missing or too many.
        ASSERT_EQ(distractors.size(), expected) << c.what << ": " << question.join(u' ').toStdString();
        // The groups are checked by membership, which would accept the same word twice. Comparing
        // the size of the set with that of the list rules out repetition.
        EXPECT_EQ(QSet<QString>(distractors.begin(), distractors.end()).size(), distractors.size()) << c.what;
        // Walks through the distractors once while the groups take their share in turn. The order
        // between groups is fixed in this way, while inside a group any order is accepted.
        qsizetype at = 0;
        for (const auto &[allowed, n] : c.groups)
            for (int i = 0; i < n; ++i, ++at)
                EXPECT_TRUE(allowed.contains(distractors[at]))
                    << c.what << ": " << distractors[at].toStdString() << " at " << at << " in "
                    << question.join(u' ').toStdString();
    }
    EXPECT_TRUE(meaningQuestion(199999, 3, u"null"_s, u"null"_s).isEmpty()) << "no question for an unknown word";

    // Each row carries its meaning in the language asked, else the English, else the Turkish one.
    const QString meanings = backend_test::adminValue(uR"(select string_agg(q.id || '=' || coalesce(q.ceviri, '-'), ',' order by q.id)
        from ic.kelimebulma_sorusu(null, 200001, 'uk', 10, null, 'yeni', 0, 0, 0, 0) q
        where q.id in (200001, 200003, 200004, 200005))"_s);
    // One word for each step of the fallback: 200001 has a Ukrainian meaning, 200003 only an
    // English one, 200004 only a Turkish one, and 200005 none, which the coalesce shows as a dash.
    // Ten distractors without levels are enough to bring in words 3 to 5, since the words of the
    // same level and topic come first.
    EXPECT_EQ(meanings, u"200001=питання,200003=one,200004=dört,200005=-"_s);
}

// The vocabulary and article exercises share the table user_stat_kelime but count in different
// columns. Two nouns get article counters and a third only vocabulary counters, and the article
// choice must treat that third noun as never practised.
TEST_F(QuestionProcedures, TheArticleChoiceFollowsTheArticleCounters)
{
    const Session alice = member(u"qp-artikel"_s);
    const QList<qint64> nouns = ids(uR"(select string_agg(id::text, ',' order by id) from "AlmancaKelimelerTablo"
        where "KelimeTuru" = 'NOUN' and "Duzey" = 'B1')"_s);
    // Three different nouns get a row each, so a shorter list would be read past its end.
    ASSERT_GE(nouns.size(), 3);
    // Builds a row of article counters. A right answer is worth 10 points, so 20 points become two
    // right answers. The cast keeps the average from being cut to a whole number, and asked must
    // not be zero because it is the divisor. The two rows below come out with averages of 0 and
    // 10.
    const auto art = [&](qint64 id, int asked, int points) {
        return QJsonObject{{u"user_id"_s, alice.userId}, {u"kelime_id"_s, id}, {u"soru_art_toplam"_s, asked},
                           {u"soru_art_dogru"_s, points / 10}, {u"soru_art_toplam_puan"_s, points},
                           {u"soru_art_ort"_s, double(points) / asked}};
    };
    // The same table and key as the article rows, but without any soru_art_ column.
    QJsonObject vocabularyOnly{{u"user_id"_s, alice.userId}, {u"kelime_id"_s, nouns[2]}, {u"soru_toplam"_s, 3},
                               {u"soru_toplam_puan"_s, 30}, {u"soru_ort"_s, 10.0}};
    backend_test::ownerUpsert(u"user_stat_kelime"_s, QJsonArray{art(nouns[0], 2, 0), art(nouns[1], 2, 20)}, u"user_id, kelime_id"_s);
    backend_test::ownerUpsert(u"user_stat_kelime"_s, QJsonArray{vocabularyOnly}, u"user_id, kelime_id"_s);
    // The articles are sent with a capital while the table holds them in small letters, as the
    // check on "die" below shows, so the procedure has to match them regardless of case.
    const QJsonObject params{{u"p_duzeyler"_s, QJsonArray{u"B1"_s}}, {u"p_kelime_artikel"_s, QJsonArray{u"Der"_s, u"Die"_s, u"Das"_s}}};
    // Two copies of the shared parameters, so that the criterion of one call does not end up in
    // the other.
    QJsonObject weak = params, fresh = params;
    weak.insert(u"p_kriter"_s, u"zayif"_s);
    fresh.insert(u"p_kriter"_s, u"yeni"_s);
    const QJsonObject chosen = rows(alice, u"artikel_kelime_secim"_s, weak)[0].toObject();
    // The article averages 0 and 10 have a mean of 5, and nouns[0] is the only one below it, so
    // the draw has one possible result.
    EXPECT_EQ(chosen[u"id"_s].toInteger(), nouns[0]);
    EXPECT_EQ(chosen[u"soru_art_toplam"_s].toInt(), 2);
    // Two nouns answered. A three here would mean that the vocabulary row had been counted as
    // article practice.
    EXPECT_EQ(chosen[u"cevaplanan_sayisi"_s].toInt(), 2);
    const QJsonObject newNoun = rows(alice, u"artikel_kelime_secim"_s, fresh)[0].toObject();
    EXPECT_EQ(newNoun[u"filtre_sayi"_s].toInt(), nouns.size() - 2) << "a noun practised only for its meaning is still new";
    EXPECT_FALSE(QList<qint64>({nouns[0], nouns[1]}).contains(newNoun[u"id"_s].toInteger()));

    // One article alone narrows the pool.
    QJsonObject feminine = fresh;
    // insert() replaces the value under a key that already exists, so the three articles give way
    // to one while the criterion "yeni" and the level stay.
    feminine.insert(u"p_kelime_artikel"_s, QJsonArray{u"Die"_s});
    const QJsonObject die = rows(alice, u"artikel_kelime_secim"_s, feminine)[0].toObject();
    EXPECT_EQ(die[u"KelimeArtikel"_s].toString(), u"die"_s);
    // The pool total counts every feminine noun of the level, practised or not. The criterion
    // narrows filtre_sayi and leaves this number alone.
    EXPECT_EQ(die[u"havuz_toplam"_s].toInt(),
              backend_test::adminValue(uR"(select count(*) from "AlmancaKelimelerTablo"
                  where "KelimeTuru" = 'NOUN' and "Duzey" = 'B1' and "KelimeArtikel" = 'die')"_s).toInt());
}

// Covers the criterion, the blacklists, the level limit and the recent sentences of the tense
// choice with one learner. The sentence drawn is random, so the tests rely on properties every
// permitted sentence has, or narrow the pool to a single one.
TEST_F(QuestionProcedures, TheTenseChoiceFollowsTheWeakTenseAndKeepsToItsFilters)
{
    const Session alice = member(u"qp-tempus"_s);
    // After three rounds Pr stands at an average of 10 and Pe at 0, while Pt has no answer. Each
    // criterion asked below then has just one tense to choose among the three.
    for (int i = 0; i < 3; ++i) {
        await(alice.client->rpc(u"save_tempus_answer"_s, {{u"p_tempus"_s, u"Pr"_s}, {u"p_dogru"_s, true}, {u"p_puan"_s, 10}}));
        await(alice.client->rpc(u"save_tempus_answer"_s, {{u"p_tempus"_s, u"Pe"_s}, {u"p_dogru"_s, false}, {u"p_puan"_s, 0}}));
    }
    // Asks for one sentence up to level B1. The defaulted arguments are JSON nulls, which stand
    // for no blacklist.
    const auto ask = [&](const QString &criterion, const QJsonArray &tenses, const QJsonValue &extras = {},
                         const QJsonValue &constructions = {}) {
        const QJsonArray result = rows(alice, u"get_cumle_tempus_kriterli"_s,
                                       {{u"p_seviye"_s, u"B1"_s}, {u"p_kriter"_s, criterion}, {u"p_tempuslar"_s, tenses},
                                        {u"p_extras_blacklist"_s, extras}, {u"p_yapilar_blacklist"_s, constructions}});
        // An EXPECT and not an ASSERT, because gtest's ASSERT macros return without a value and
        // cannot be used in a lambda that returns an object. The empty object given back instead
        // makes the caller's comparisons fail without reading a missing row.
        EXPECT_EQ(result.size(), 1);
        return result.isEmpty() ? QJsonObject() : result[0].toObject();
    };
    const QJsonArray three{u"Pr"_s, u"Pe"_s, u"Pt"_s};
    // Repeated because the draw is random: a choice that ignored the criterion could hit the right
    // tense once by luck.
    for (int i = 0; i < 5; ++i) {
        const QJsonObject weak = ask(u"zayif"_s, three);
        EXPECT_EQ(weak[u"tempus"_s].toString(), u"Pe"_s);
        // The counter belongs to the tense and not to the sentence: three answers were saved for
        // Pe.
        EXPECT_EQ(weak[u"soru_toplam"_s].toInt(), 3);
        EXPECT_EQ(weak[u"uygulanan_kriter"_s].toString(), u"zayif"_s);
        EXPECT_EQ(ask(u"yeni"_s, three)[u"tempus"_s].toString(), u"Pt"_s) << "the tense never answered";
        EXPECT_EQ(ask(u"guclendirme"_s, three)[u"tempus"_s].toString(), u"Pr"_s);
    }
    // The empty array of tenses means no tense filter, so only the two blacklists and the level
    // narrow the draw. Fifteen draws make it likely that a forgotten filter shows itself.
    for (int i = 0; i < 15; ++i) {
        const QJsonObject filtered = ask(u"rastgele"_s, {}, QJsonArray{u"M"_s, u"T"_s}, QJsonArray{u"nebensatz"_s});
        EXPECT_FALSE(filtered[u"extras"_s].toString().contains(u'M'));
        EXPECT_EQ(filtered[u"gramer_trennbargetrennt"_s].toString(), u"0"_s);
        EXPECT_EQ(filtered[u"gramer_nebensatz"_s].toString(), u"0"_s);
        // With "rastgele" no criterion narrows the pool, and its count is reported as 0 and not as
        // the size of the pool.
        EXPECT_EQ(filtered[u"filtre_sayi"_s].toInt(), 0);
        // p_seviye is an upper limit: asking for B1 also allows the levels below it.
        EXPECT_TRUE(QStringList({u"A1"_s, u"A2"_s, u"B1"_s}).contains(filtered[u"Duzey"_s].toString()));
    }
    // The recent sentences are avoided while the pool has others.
    const QJsonObject future = ask(u"rastgele"_s, QJsonArray{u"F1"_s});
    // The same filter as the call above in plain SQL: 4 is the number the table stores for F1, and
    // the levels are those up to B1. The ids have no set order, which does no harm because the
    // expectations use this same list.
    const QList<qint64> futures = ids(uR"(select string_agg(id::text, ',') from "AlmancaCumlelerTablo"
        where tempus = 4 and "Duzey" in ('A1', 'A2', 'B1'))"_s);
    // With a single sentence the list of recent ones would be empty, and the check below would
    // hold even if recent ids were ignored.
    ASSERT_GE(futures.size(), 2);
    QJsonArray recent;
    // Marks all the sentences but the first as recent, so futures[0] is the only one left to draw.
    for (qint64 id : futures.mid(1))
        recent.append(id);
    const QJsonArray left = rows(alice, u"get_cumle_tempus_kriterli"_s,
                                 {{u"p_seviye"_s, u"B1"_s}, {u"p_kriter"_s, u"rastgele"_s}, {u"p_son_cidler"_s, recent},
                                  {u"p_tempuslar"_s, QJsonArray{u"F1"_s}}});
    EXPECT_EQ(left[0][u"id"_s].toInteger(), futures[0]);
    EXPECT_EQ(future[u"havuz_toplam"_s].toInt(), futures.size());
}

// Each role has its own state: sb was answered well, oa badly and da not at all. "zayif" must
// therefore ask for oa and "yeni" for da, whichever sentence is drawn.
TEST_F(QuestionProcedures, TheSentenceElementChoiceAsksForARoleTheSentenceHas)
{
    const Session alice = member(u"qp-satzglied"_s);
    await(alice.client->rpc(u"save_satzglied_stat"_s, {{u"p_rol"_s, u"sb"_s}, {u"p_score"_s, 10}}));
    await(alice.client->rpc(u"save_satzglied_stat"_s, {{u"p_rol"_s, u"oa"_s}, {u"p_score"_s, 0}}));
    // Ten rounds, since each call may draw another sentence and the role must be right in all of
    // them.
    for (int i = 0; i < 10; ++i) {
        const QJsonObject row = rows(alice, u"get_cumle_satzglied_kriterli"_s,
                                     {{u"p_seviyeler"_s, QJsonArray{u"A1"_s, u"A2"_s, u"B1"_s}},
                                      {u"p_kriter"_s, u"zayif"_s},
                                      {u"p_roller"_s, QJsonArray{u"sb"_s, u"oa"_s, u"da"_s}}})[0]
                                    .toObject();
        EXPECT_EQ(row[u"hedef_rol"_s].toString(), u"oa"_s);
        EXPECT_EQ(row[u"soru_toplam"_s].toInt(), 1);
        // The target role has to occur in the sentence itself. The quotes are part of the search,
        // so that only the complete code in the structure's text counts and not two letters inside
        // a longer word.
        EXPECT_TRUE(row[u"CumleYapi"_s].toString().contains(u"\"oa\""_s));
        const QJsonObject fresh = rows(alice, u"get_cumle_satzglied_kriterli"_s,
                                       {{u"p_kriter"_s, u"yeni"_s}, {u"p_roller"_s, QJsonArray{u"sb"_s, u"oa"_s, u"da"_s}},
                                        {u"p_tempuslar"_s, QJsonArray{u"Pe"_s}}})[0]
                                      .toObject();
        // This call names no levels, so the filters are the tense and the roles alone, and both
        // must hold at once in the row that comes back.
        EXPECT_EQ(fresh[u"hedef_rol"_s].toString(), u"da"_s);
        EXPECT_EQ(fresh[u"tempus"_s].toString(), u"Pe"_s);
    }
}

// A pass can come into being in one way only: through a writer procedure that works out the
// mastery itself. The test tries a direct insert, a false claim and an unknown stage first, then
// checks that nothing was stored, and only after that earns a pass. The order matters, because the
// count of zero must be taken before the real one.
TEST_F(QuestionProcedures, PassesAreRecordedOnlyByTheProceduresThatCheckTheMastery)
{
    const Session alice = member(u"qp-gecis"_s);
    // No table of passes takes a row from the client.
    for (const QString &table : {u"user_tempus_asama_gecis"_s, u"user_satzglied_asama_gecis"_s,
                                 u"user_cumle_asama_gecis"_s, u"user_kelimeogrenme_asama_gecis"_s}) {
        // The row is well meant in every respect: the learner's own id, the first stage and full
        // mastery. The refusal is therefore about writing to the table at all and not about its
        // contents.
        const QJsonObject pass{{u"user_id"_s, alice.userId}, {u"asama_id"_s, 1}, {u"mastery_yuzde"_s, 100}};
        EXPECT_THROW(await(alice.client->from(table).insert(pass).execute()), BackendError) << table.toStdString();
    }
    for (const QString &writer : {u"tempus_modc_gecis_yaz"_s, u"satzglied_modc_gecis_yaz"_s, u"cumle_modc_gecis_yaz"_s,
                                  u"kelimeogrenme_modc_gecis_yaz"_s}) {
        // The learner has answered nothing yet claims 100 percent. The error has to name the
        // missing mastery, which shows that the claimed figure does not decide.
        const auto notMastered = refusal(alice, writer, {{u"p_asama_id"_s, 1}, {u"p_mastery_yuzde"_s, 100}});
        ASSERT_TRUE(notMastered.has_value()) << writer.toStdString();
        EXPECT_TRUE(notMastered->message().contains(u"not_mastered"_s)) << notMastered->message().toStdString();
        // The stages run from 1 to 12, so 99 does not exist. That is reported as a wrong parameter
        // (22023, PostgreSQL's invalid_parameter_value) and not as missing mastery.
        const auto missing = refusal(alice, writer, {{u"p_asama_id"_s, 99}, {u"p_mastery_yuzde"_s, 100}});
        ASSERT_TRUE(missing.has_value()) << writer.toStdString();
        EXPECT_EQ(missing->code(), u"22023"_s);
    }
    EXPECT_EQ(backend_test::adminValue(u"select (select count(*) from user_tempus_asama_gecis where user_id = '%1')"
                                       " + (select count(*) from user_kelimeogrenme_asama_gecis where user_id = '%1')"_s.arg(alice.userId)),
              u"0"_s);

    // Mastered: recorded with the server's percentage, whatever the client says.
    for (int i = 0; i < 10; ++i) {
        // Ten full scores for each of sb and fi bring this learner to full mastery of the first
        // stage, as the percentage recorded below confirms.
        await(alice.client->rpc(u"save_satzglied_stat"_s, {{u"p_rol"_s, u"sb"_s}, {u"p_score"_s, 10}}));
        await(alice.client->rpc(u"save_satzglied_stat"_s, {{u"p_rol"_s, u"fi"_s}, {u"p_score"_s, 10}}));
    }
    // Claims 5 percent on purpose. Had the claim been 100, the stored value could not tell whether
    // it came from the client or from the server.
    await(alice.client->rpc(u"satzglied_modc_gecis_yaz"_s, {{u"p_asama_id"_s, 1}, {u"p_mastery_yuzde"_s, 5}}));
    // The select names no user, so the single expected row also depends on the table showing
    // learners only their own passes.
    EXPECT_EQ(await(alice.client->from(u"user_satzglied_asama_gecis"_s).select(u"asama_id, mastery_yuzde"_s).execute()),
              (QJsonArray{QJsonObject{{u"asama_id"_s, 1}, {u"mastery_yuzde"_s, 100}}}));
}

// Draws the line between what a guest may store and what is kept for members, then shows that a
// member too can reach the structure statistics only through their procedure.
TEST_F(QuestionProcedures, GuestsKeepTenseAndRoleStatisticsButNoSentenceBuildingOnes)
{
    const Session visitor = guest();
    EXPECT_EQ(await(visitor.client->rpc(u"save_tempus_answer"_s,
                                        {{u"p_tempus"_s, u"Pr"_s}, {u"p_dogru"_s, true}, {u"p_puan"_s, 10}})),
              QJsonValue(true));
    // The two saving procedures answer differently: the one for tenses with true, this one with 0.
    // The comparison is with the JSON value, so false or null would not pass.
    EXPECT_EQ(await(visitor.client->rpc(u"save_satzglied_stat"_s, {{u"p_rol"_s, u"sb"_s}, {u"p_score"_s, 10}})), QJsonValue(0));
    // One question in all: the role answer saved just before does not enter the tense totals.
    EXPECT_EQ(rows(visitor, u"get_tempus_genel_ilerleme"_s, {})[0][u"toplam_soru"_s].toInt(), 1);
    // The guest has no mastery either, but the message must be the one about access, so the right
    // to write is settled before the mastery is looked at.
    const auto error = refusal(visitor, u"cumle_modc_gecis_yaz"_s, {{u"p_asama_id"_s, 1}, {u"p_mastery_yuzde"_s, 90}});
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->message().contains(u"no_access"_s));
    EXPECT_THROW(await(visitor.client->from(u"user_stat_cumle_struktur"_s)
                           .insert(QJsonObject{{u"struktur"_s, u"AS"_s}, {u"soru_toplam"_s, 1}})
                           .execute()),
                 BackendError);

    // A member's structure statistics are written by their procedure, for structures that exist.
    const Session alice = member(u"qp-struktur"_s);
    // The same insert the guest tried, now from a member and with a right answer added: being a
    // member does not open the table.
    EXPECT_THROW(await(alice.client->from(u"user_stat_cumle_struktur"_s)
                           .insert(QJsonObject{{u"struktur"_s, u"AS"_s}, {u"soru_toplam"_s, 1}, {u"soru_dogru"_s, 1}})
                           .execute()),
                 BackendError);
    await(alice.client->rpc(u"cumle_struktur_stat_yaz"_s, {{u"p_struktur"_s, u"AS"_s}, {u"p_puan"_s, 10}}));
    // Read as the administrator, so the value does not depend on what the learner may see. The ten
    // points were counted as one right answer.
    EXPECT_EQ(backend_test::adminValue(
                  u"select soru_dogru from user_stat_cumle_struktur where user_id = '%1' and struktur = 'AS'"_s.arg(alice.userId)),
              u"1"_s);
    // Seventeen times the letter A, a code that names no structure. The call must fail and not
    // create a row for it.
    EXPECT_THROW(await(alice.client->rpc(u"cumle_struktur_stat_yaz"_s,
                                         {{u"p_struktur"_s, QString(17, u'A')}, {u"p_puan"_s, 10}})),
                 BackendError);
    // Nobody reads another learner's rows.
    EXPECT_TRUE(await(alice.client->from(u"user_stat_tempus"_s).select().eq(u"user_id"_s, visitor.userId).execute()).isEmpty());
}

// Checks the stages as the content fills them, for all three modules by the same steps. A change
// of the content that leaves a stage with too few sentences fails here with the module and the
// stage named.
TEST_F(QuestionProcedures, EveryStageOfTheSentenceExercisesHasSentencesToPractise)
{
    const Session alice = member(u"qp-havuz"_s);
    // The module's name is the first part of its procedures' names: "tempus" leads to
    // tempus_modc_mastery_getir and tempus_modc_asama_getir. The three must keep this pattern for
    // the loop to reach them.
    for (const QString &module : {u"tempus"_s, u"satzglied"_s, u"cumle"_s}) {
        for (int stage = 1; stage <= 12; ++stage) {
            const QJsonArray mastery = rows(alice, module + u"_modc_mastery_getir"_s, {{u"p_asama_id"_s, stage}});
            ASSERT_EQ(mastery.size(), 1) << module.toStdString() << " " << stage;
            // Eight is the least number of sentences a stage may offer. The mastery beside it is 0
            // because this learner has answered nothing.
            EXPECT_GE(mastery[0][u"havuz_toplam"_s].toInt(), 8) << module.toStdString() << " " << stage;
            EXPECT_DOUBLE_EQ(mastery[0][u"ustalasildi_yuzde"_s].toDouble(), 0.0);
        }
        // Stage 13 is just past the last one. Reading it gives no row and no error, while the
        // procedures that write a pass refuse an unknown stage.
        EXPECT_TRUE(rows(alice, module + u"_modc_asama_getir"_s, {{u"p_asama_id"_s, 13}}).isEmpty());
    }
}

// Table names, language codes, tenses and roles reach the procedures as text and must be on their
// lists.
TEST_F(QuestionProcedures, NamesAndCodesOutsideTheirListsAreRefused)
{
    const Session alice = member(u"qp-isim"_s);
    // Each call carries a value that is on no list: a table that holds no statistics, a language
    // with more text behind it or an unknown one, a tense or a role without such a code. A new
    // procedure that takes a name or a code as text belongs in this list.
    const QList<std::pair<QString, QJsonObject>> calls = {
        {u"kelimelistesi_kelime_getir"_s, {{u"p_kelime_idleri"_s, QJsonArray{1}}, {u"p_stats_tablo"_s, u"kullanicilar"_s}}},
        {u"kelimebulma_kelime_secim"_s, {{u"p_kriter"_s, u"yeni"_s}, {u"p_dil"_s, u"tr; select 1"_s}}},
        {u"misafir_kelimebulma_siradaki"_s, {{u"p_dil"_s, u"xx"_s}}},
        {u"kelimebulma_yanitici_getir"_s, {{u"p_kelime_id"_s, 1}, {u"p_dil"_s, u"xx"_s}}},
        {u"get_cumle_tempus_kriterli"_s, {{u"p_seviye"_s, u"A1"_s}, {u"p_tempuslar"_s, QJsonArray{u"XX"_s}}}},
        {u"get_cumle_satzglied_kriterli"_s, {{u"p_roller"_s, QJsonArray{u"og"_s}}}},
        {u"save_satzglied_stat"_s, {{u"p_rol"_s, u"og"_s}, {u"p_score"_s, 10}}},
        {u"save_tempus_answer"_s, {{u"p_tempus"_s, u"Px"_s}, {u"p_dogru"_s, true}, {u"p_puan"_s, 10}}},
    };
    for (const auto &[name, params] : calls) {
        const auto error = refusal(alice, name, params);
        ASSERT_TRUE(error.has_value()) << name.toStdString();
        // One code for all of them, so a client can tell a wrong parameter from a failure of
        // another kind without reading the message.
        EXPECT_EQ(error->code(), u"22023"_s) << name.toStdString();
    }
}

// Both lookups by id skip an unknown id silently, so the result may be shorter than the request
// and a caller must not match the rows by position.
TEST_F(QuestionProcedures, WordRowsByIdKeepTheListsOrderAndTheLearnersCounters)
{
    const Session alice = member(u"qp-liste"_s);
    // The pool is sorted by frequency, and the request below names pool[2] before pool[1]. A
    // result in the table's own order would therefore be noticed.
    const QList<qint64> pool = ids(kSmallPoolSql);
    backend_test::adminExec(u"insert into user_stat_kelime_bulma (user_id, kelime_id, soru_toplam, soru_toplam_puan, soru_ort) "
                            "values ('%1', %2, 4, 36, 9)"_s.arg(alice.userId).arg(pool[1]));
    const QJsonArray list = rows(alice, u"kelimelistesi_kelime_getir"_s,
                                 {{u"p_kelime_idleri"_s, QJsonArray{pool[2], pool[1], 999999}},
                                  {u"p_user_id"_s, alice.userId},
                                  {u"p_stats_tablo"_s, u"user_stat_kelime_bulma"_s}});
    // Two rows for three ids: 999999 belongs to no word and is left out without an error.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0][u"id"_s].toInteger(), pool[2]);
    // The counters are those inserted above into the table named in p_stats_tablo: 4 answers with
    // 36 points, an average of 9.
    EXPECT_EQ(list[1][u"soru_toplam"_s].toInt(), 4);
    EXPECT_DOUBLE_EQ(list[1][u"soru_ort"_s].toDouble(), 9.0);
    EXPECT_TRUE(list[0][u"STALL"_s].isString());

    const QJsonArray words = rows(alice, u"get_words_by_ids"_s, {{u"p_ids"_s, QJsonArray{pool[0], 999999}}});
    ASSERT_EQ(words.size(), 1);
    EXPECT_EQ(words[0][u"KelimeTuru"_s].toString(), u"CCONJ"_s);
    EXPECT_EQ(words[0][u"Duzey"_s].toString(), u"B1"_s);
}

// Compares the two selection functions with a slow but plain query over the same rows, first as
// loaded and then after changes. The history is computed from row numbers, so it is the same for
// the same content: word number 1 gets 1 + 7 % 5 = 3 answers with an average of 37 / 10.1, about
// 3.66, and word number 3 stays new because 3 % 4 is 3.
TEST_F(QuestionProcedures, TheMeaningAndArticleChoicesFollowTheirDefinitionOnALongHistory)
{
    const Session alice = member(u"qp-tanim"_s);
    const QString uid = alice.userId;
    // Most words answered in the word-from-meaning exercise and most nouns in
    // the article practice, with scores (not on half points) and answer counts
    // spread out, a few of them minutes ago; some nouns only in the vocabulary
    // exercise, which counts for neither.
    backend_test::adminExec(uR"(
        insert into user_stat_kelime_bulma (user_id, kelime_id, soru_toplam, soru_toplam_puan, soru_ort)
        select '%1', w.id, x.t, round(x.o * x.t), x.o
        from (select id, row_number() over (order by id) as i from "AlmancaKelimelerTablo") w,
             lateral (select 1 + (w.i * 7) % 5 as t, ((w.i * 37) % 101) / 10.1 as o) x
        where w.i % 4 <> 3;
        insert into user_stat_kelime (user_id, kelime_id, soru_art_toplam, soru_art_toplam_puan, soru_art_ort,
                                      soru_toplam, soru_toplam_puan, soru_ort)
        select '%1', w.id, case when w.i % 3 <> 2 then x.t else 0 end,
               case when w.i % 3 <> 2 then round(x.o * x.t) else 0 end, case when w.i % 3 <> 2 then x.o else 0 end,
               case when w.i % 5 = 0 then 2 else 0 end, 0, 0
        from (select id, row_number() over (order by id) as i from "AlmancaKelimelerTablo" where "KelimeTuru" = 'NOUN') w,
             lateral (select 1 + (w.i * 3) % 7 as t, ((w.i * 53) % 103) / 10.3 as o) x
        where w.i % 3 <> 2 or w.i % 5 = 0;
        update user_stat_kelime_bulma set son_cevap_tarihi = now() - (kelime_id % 50) * interval '1 day'
        where user_id = '%1' and kelime_id % 9 <> 0;
        update user_stat_kelime set son_cevap_tarihi = now() - (kelime_id % 40) * interval '1 day'
        where user_id = '%1' and kelime_id % 7 <> 0)"_s.arg(uid));

    // An exercise is a table and the prefix of its counters. The prefix is joined to "ort" and
    // "toplam", so "soru_art_" leads to soru_art_ort and soru_art_toplam, and one query serves
    // both exercises.
    struct Exercise
    {
        const char *name;
        QString table, prefix;
    };
    // Every pool is written twice: types and levels are the arguments of the function under test,
    // sql is the same restriction as a condition on the word table. Both must describe the same
    // words, or the comparison fails without any error in the choice.
    struct Pool
    {
        const char *name;
        QString types, levels, sql;
    };
    const QList<Exercise> exercises{{"word from meaning", u"user_stat_kelime_bulma"_s, u"soru_"_s},
                                    {"article", u"user_stat_kelime"_s, u"soru_art_"_s}};
    // One pool by type, one by type and level, and one without any filter. In the last one the
    // article exercise sees verbs and other words too, which have no article counters and so count
    // as new.
    const QList<Pool> pools{
        {"all nouns", u"array['NOUN']"_s, u"null"_s, uR"(w."KelimeTuru" = 'NOUN')"_s},
        {"nouns and verbs of A1 and A2", u"array['NOUN','VERB']"_s, u"array['A1','A2']"_s,
         uR"(w."KelimeTuru" in ('NOUN', 'VERB') and w."Duzey" in ('A1', 'A2'))"_s},
        {"all words", u"null"_s, u"null"_s, u"true"_s},
    };
    // The definition, as plain SQL over the learner's rows: the count of the
    // criterion, its first 30, the answered words of the pool, the knowledge rate.
    const auto reference = [&](const Exercise &e, const QString &criterion, const Pool &pool) {
        // p is the pool, s the learner's answered words in it, b their two averages and k the
        // words of the criterion in order. The averages cover only this pool, so a word can be
        // weak in one pool and not in another. False sorts before true, so words answered in the
        // last ten minutes come last. For "guclendirme" the CASE gives null, which leaves the date
        // and the id to decide.
        const QString sql = uR"(
            with p as (select w.id, w."KullanimSikligi" from "AlmancaKelimelerTablo" w where %3),
            s as (select s.kelime_id, s.%5ort as ort, s.%5toplam as toplam, s.son_cevap_tarihi,
                         coalesce(s.son_cevap_tarihi > now() - interval '10 minutes', false) as yakin
                  from %4 s join p on p.id = s.kelime_id where s.user_id = '%1' and s.%5toplam > 0),
            b as (select avg(ort) as bilme, avg(toplam) as ort from s),
            k as (
              select s.kelime_id as id, row_number() over (order by s.yakin,
                       case '%2' when 'zayif' then s.ort when 'gelisim' then s.toplam end,
                       s.son_cevap_tarihi nulls first, s.kelime_id) as sira
              from s, b
              where ('%2' = 'zayif' and s.ort < b.bilme)
                 or ('%2' = 'gelisim' and s.ort >= b.bilme and s.toplam < b.ort)
                 or ('%2' = 'guclendirme' and s.ort >= b.bilme and s.toplam >= b.ort)
              union all
              select p.id, row_number() over (order by p."KullanimSikligi" desc, p.id) from p
              where '%2' = 'yeni' and not exists (select 1 from s where s.kelime_id = p.id))
            select (select count(*) from k), (select string_agg(id::text, ',') from k where sira <= 30),
                   (select count(*) from s), (select bilme from b), (select count(*) from p))"_s
                                .arg(uid, criterion, pool.sql, e.table, e.prefix);
        // value(0) gives an empty list when the query brings no row, and the check on five columns
        // then reports it.
        return backend_test::adminRows(sql).value(0);
    };
    // The choice now and as it was (0016's, kept for pools narrowed by
    // articles), 20 words each.
    const auto choose = [&](const QString &function, const Exercise &e, const QString &criterion, const Pool &pool) {
        // The columns are fixed in the SELECT because check() reads them by position: id,
        // criterion, its count, pool size, knowledge rate, answered words. The last argument asks
        // for 20 words.
        return backend_test::adminRows(u"select kelime_id, uygulanan_kriter, filtre_sayi, havuz_toplam, bilme_orani, "
                                       "cevaplanan_sayisi from ic.%1('%2', '%3', '%4', %5, %6, null, null, '%7', 20)"_s
                                           .arg(function, uid, e.table, e.prefix, pool.types, pool.levels, criterion));
    };
    // Goes through every exercise, pool and criterion with both functions. A failed ASSERT leaves
    // only this lambda, so the steps of the test after the call still run; the text in when tells
    // which state the failure belongs to.
    const auto check = [&](const char *when) {
        for (const Exercise &e : exercises) {
            for (const Pool &pool : pools) {
                for (const QString &criterion : {u"yeni"_s, u"zayif"_s, u"gelisim"_s, u"guclendirme"_s}) {
                    SCOPED_TRACE(std::string(when) + ", " + e.name + ", " + pool.name + ", " + criterion.toStdString());
                    // Taken anew for each combination and on each call of check(), so the
                    // expectation follows the changes made to the rows in between.
                    const QStringList expected = reference(e, criterion, pool);
                    ASSERT_EQ(expected.size(), 5);
                    ASSERT_GT(expected[0].toInt(), 0) << "the fixture leaves every criterion some words";
                    const QStringList first30 = expected[1].split(u',');
                    for (const QString &function : {u"kelime_secim_kriterli"_s, u"kelime_secim_kriterli_artikelli"_s}) {
                        SCOPED_TRACE(function.toStdString());
                        const QList<QStringList> result = choose(function, e, criterion, pool);
                        // Twenty words are asked for, but a criterion may hold fewer: with 12
                        // matching words, 12 rows must come.
                        ASSERT_EQ(result.size(), std::min<qsizetype>(20, first30.size()));
                        for (const QStringList &row : result) {
                            ASSERT_EQ(row.size(), 6);
                            // The choice draws at random among the first 30, so only membership
                            // can be required and not a certain order.
                            EXPECT_TRUE(first30.contains(row[0])) << "word " << row[0].toStdString() << " is not among the first 30";
                            EXPECT_EQ(row[1], criterion);
                            EXPECT_EQ(row[2].toInt(), expected[0].toInt());
                            EXPECT_EQ(row[3].toInt(), expected[4].toInt());
                            // The rate is an average that arrives as text from two different
                            // calculations, so the last digits may differ.
                            EXPECT_NEAR(row[4].toDouble(), expected[3].toDouble(), 1e-9);
                            EXPECT_EQ(row[5].toInt(), expected[2].toInt());
                        }
                    }
                }
            }
        }
    };
    check("as loaded");

    // Answers as the exercises write them (new words and answered ones), a
    // word no longer answered, article counters reset, a row deleted.
    const QList<qint64> fresh = ids(uR"(select string_agg(w.id::text, ',' order by w."KullanimSikligi" desc, w.id)
        from "AlmancaKelimelerTablo" w where not exists (
          select 1 from user_stat_kelime_bulma s where s.user_id = '%1' and s.kelime_id = w.id))"_s.arg(uid));
    // The answered words in order of their ids. The steps below use separate places of this list:
    // 0 to 5 are answered again, 8 loses its answers and 9 is deleted, so no step undoes another.
    const QList<qint64> answered = ids(uR"(select string_agg(kelime_id::text, ',' order by kelime_id)
        from user_stat_kelime_bulma where user_id = '%1')"_s.arg(uid));
    // More than ten entries in each list cover the indexes used below, the highest of which is 9.
    ASSERT_GT(fresh.size(), 10);
    ASSERT_GT(answered.size(), 10);
    // Six new words get the scores 0, 3, 6 and so on up to 15, and six already answered ones get
    // 10 each. This goes through the learner's own procedure, so the totals are updated on the
    // usual path and not only by statements of the administrator.
    for (qsizetype i = 0; i < 6; ++i) {
        await(alice.client->rpc(u"save_kelime_bulma_stat"_s, {{u"p_kelime_id"_s, fresh[i]}, {u"p_score"_s, 3 * int(i)}}));
        await(alice.client->rpc(u"save_kelime_bulma_stat"_s, {{u"p_kelime_id"_s, answered[i]}, {u"p_score"_s, 10}}));
    }
    backend_test::adminExec(uR"(
        update user_stat_kelime_bulma set soru_toplam = 0 where user_id = '%1' and kelime_id = %2;
        delete from user_stat_kelime_bulma where user_id = '%1' and kelime_id = %3;
        update user_stat_kelime set soru_art_toplam = 0, soru_art_ort = 0
        where user_id = '%1' and kelime_id = (select min(kelime_id) from user_stat_kelime
                                               where user_id = '%1' and soru_art_toplam > 0);
        update user_stat_kelime set soru_art_toplam = soru_art_toplam + 1, soru_art_ort = 9.5
        where user_id = '%1' and kelime_id = (select max(kelime_id) from user_stat_kelime
                                               where user_id = '%1' and soru_art_toplam > 0);
        delete from user_stat_kelime where user_id = '%1' and kelime_id = (
          select max(kelime_id) from user_stat_kelime where user_id = '%1' and soru_art_toplam > 0))"_s
                                .arg(uid).arg(answered[8]).arg(answered[9]));
    // The same comparison after inserts, updates and deletes. A total that misses one kind of
    // change shows here as a wrong rate or count.
    check("after answers, resets and deletions");

    // The totals kept row by row are those built afresh from the rows.
    const QString totals = uR"(select string_agg(concat_ws(' ', alistirma, kelime_turu, duzey, goethe_b1, cevaplanan,
                                                           ort_toplam, sorulma_toplam, dagilim::text), ';'
                                                 order by alistirma, kelime_turu, duzey, goethe_b1)
                               from user_stat_secim_ozet where user_id = '%1' and cevaplanan > 0)"_s.arg(uid);
    // Must be read before the next statement, which rebuilds the totals; afterwards nothing would
    // be left to compare. Groups without answered words are filtered out, so a group that went
    // down to zero equals one that was never built.
    const QString kept = backend_test::adminValue(totals);
    backend_test::adminExec(u"select ic.secim_ozet_yenile('%1')"_s.arg(uid));
    EXPECT_EQ(kept.toStdString(), backend_test::adminValue(totals).toStdString());

    // No word answered once is at the knowledge rate: "gelisim" passes that
    // answer count and takes its words from the next one.
    backend_test::adminExec(uR"(
        update user_stat_kelime_bulma set soru_ort = 0 where user_id = '%1' and soru_toplam = 1;
        update user_stat_kelime set soru_art_ort = 0 where user_id = '%1' and soru_art_toplam = 1)"_s.arg(uid));
    // With an average of 0, every word answered once lies below the mean, so "gelisim" finds none
    // at the lowest answer count and has to go on to words answered twice or more.
    check("with every word answered once below the knowledge rate");

    // Through the procedures, as the learner.
    const QJsonObject question = rows(alice, u"kelimebulma_kelime_secim"_s,
                                      {{u"p_kriter"_s, u"zayif"_s}, {u"p_yaniltici_sayi"_s, 2}})[0].toObject();
    // The inner functions were checked above. Here it only matters that the procedure a client
    // calls hands its criterion on to them, with no types or levels given.
    EXPECT_EQ(question[u"uygulanan_kriter"_s].toString(), u"zayif"_s);
    const QJsonObject noun = rows(alice, u"artikel_kelime_secim"_s, {{u"p_kriter"_s, u"gelisim"_s}})[0].toObject();
    EXPECT_EQ(noun[u"uygulanan_kriter"_s].toString(), u"gelisim"_s);
}

namespace {

// An SQL array of texts, or a typed null for an empty list.
QString sqlTexts(const QStringList &values)
{
    // The cast gives the null a type, which PostgreSQL needs for the array operators. In
    // sentenceFilter() this null makes the "is null" branch true and so switches the filter off.
    if (values.isEmpty())
        return u"null::text[]"_s;
    // For A1 and A2 this gives array['A1','A2']::text[].
    return u"array['"_s + values.join(u"','"_s) + u"']::text[]"_s;
}

// The counterpart of sqlTexts() for the call itself. An empty list becomes an empty JSON array and
// not a null, so the procedures have to read an empty array as no filter to agree with the plain
// SQL.
QJsonArray jsonTexts(const QStringList &values)
{
    QJsonArray out;
    for (const QString &v : values)
        out.append(v);
    return out;
}

// The sentences that a filter of the sentence exercises leaves, written as
// plain SQL over the sentence table: every level, tense number, blacklisted
// extras letter and construction given (an empty list: no filter).
QString sentenceFilter(const QStringList &levels, const QString &tenses, const QStringList &extras,
                       const QStringList &constructions)
{
    // Extras are split into single letters and compared with the blacklist as whole elements, so
    // "GR" or a small "g" excludes nothing in a sentence marked G. A missing blacklist becomes an
    // empty array, which overlaps with nothing. The tenses arrive as finished SQL, either an array
    // of numbers or a typed null.
    return uR"(("Duzey" = any(%1) or %1 is null) and (tempus = any(%2) or %2 is null)
               and not (array(select h from regexp_split_to_table(extras, '') h) && coalesce(%3, '{}'))
               and not (yapilar && coalesce(%4, '{}')))"_s
        .arg(sqlTexts(levels), tenses, sqlTexts(extras), sqlTexts(constructions));
}

// Counts the sentences that meet a condition. With "and id = ..." added it becomes a membership
// test: 1 if the sentence drawn belongs to the pool, 0 if not.
int sentenceCount(const QString &where)
{
    return backend_test::adminValue(uR"(select count(*) from "AlmancaCumlelerTablo" where )"_s + where).toInt();
}

} // namespace

// The choices filter the kept groups once and draw a sentence by its position
// in its group: the pool, the criterion's count and the sentence drawn must be
// those of the filters applied to the sentences themselves, for filters that
// leave much, one level, a blacklisted letter of several extras codes, letters
// outside A..Z and longer than one character (which match nothing), and none.
TEST_F(QuestionProcedures, TheSentenceChoicesKeepToTheirPoolForEveryFilter)
{
    // One answered pair for each exercise, a good one and a bad one: sb 10 and oa 0, Pr 10 and Pe
    // 0. The weak role and the weak tense are therefore known in advance.
    const Session alice = member(u"qp-havuz-filtre"_s);
    await(alice.client->rpc(u"save_satzglied_stat"_s, {{u"p_rol"_s, u"sb"_s}, {u"p_score"_s, 10}}));
    await(alice.client->rpc(u"save_satzglied_stat"_s, {{u"p_rol"_s, u"oa"_s}, {u"p_score"_s, 0}}));
    await(alice.client->rpc(u"save_tempus_answer"_s, {{u"p_tempus"_s, u"Pr"_s}, {u"p_dogru"_s, true}, {u"p_puan"_s, 10}}));
    await(alice.client->rpc(u"save_tempus_answer"_s, {{u"p_tempus"_s, u"Pe"_s}, {u"p_dogru"_s, false}, {u"p_puan"_s, 0}}));

    struct Case
    {
        QStringList levels, roles, tenses, extras, constructions;
    };
    // From no filter at all to filters that match nothing. The fifth case blacklists several
    // letters at once; the sixth uses a small letter, a pair of letters, a digit and an unknown
    // construction, all of which must leave the pool as large as the level alone does.
    const QList<Case> cases = {
        {{}, {}, {}, {}, {}},
        {{u"A1"_s, u"A2"_s, u"B1"_s}, {u"sb"_s, u"oa"_s, u"da"_s}, {}, {}, {}},
        {{u"B2"_s}, {u"sb"_s, u"oa"_s}, {}, {}, {}},
        {{u"A1"_s, u"A2"_s}, {u"sb"_s, u"oa"_s, u"mo"_s}, {u"Pr"_s, u"Pe"_s}, {u"G"_s}, {u"nebensatz"_s}},
        {{}, {u"oa"_s, u"sb"_s}, {u"Pt"_s}, {u"V"_s, u"P"_s, u"X"_s}, {u"trennbargetrennt"_s, u"relativsatz"_s}},
        {{u"B1"_s}, {u"sb"_s, u"oa"_s}, {}, {u"g"_s, u"GR"_s, u"1"_s}, {u"unbekannt"_s}},
    };
    // The position of a code is the number stored in the tempus column: Pr 0, Pt 1, Pe 2, Pq 3, F1
    // 4. The order must not be changed, as the code below goes both ways, from code to number and
    // back.
    const QStringList tenseCodes{u"Pr"_s, u"Pt"_s, u"Pe"_s, u"Pq"_s, u"F1"_s};
    for (const Case &c : cases) {
        QStringList numbers;
        for (const QString &t : c.tenses)
            numbers << QString::number(tenseCodes.indexOf(t));
        // For Pr and Pe this becomes array[0,2]::smallint[]; without tenses it is a typed null,
        // which lets every tense through.
        const QString tenses = numbers.isEmpty() ? u"null::smallint[]"_s : u"array["_s + numbers.join(u',') + u"]::smallint[]"_s;
        const QString where = sentenceFilter(c.levels, tenses, c.extras, c.constructions);
        const QString label = c.levels.join(u' ') + u" / "_s + c.roles.join(u' ') + u" / "_s + c.tenses.join(u' ')
            + u" / "_s + c.extras.join(u' ') + u" / "_s + c.constructions.join(u' ');
        // All the cases run through the same assertions, so the filters themselves serve as the
        // label of a failure.
        SCOPED_TRACE(label.toStdString());

        // Sentence elements: "zayif" is oa while the pool holds sb and oa.
        const QStringList roles = c.roles.isEmpty() ? QStringList{u"sb"_s, u"fi"_s, u"ax"_s, u"oa"_s, u"da"_s, u"mo"_s}
                                                    : c.roles;
        // A sentence belongs to the pool if it has at least one of the roles asked for; && is the
        // overlap of two arrays.
        const QString roleWhere = where + u" and roller && "_s + sqlTexts(roles);
        const int pool = sentenceCount(roleWhere);
        ASSERT_GT(pool, 0);
        const int withOa = sentenceCount(roleWhere + u" and 'oa' = any(roller)"_s);
        // The weak role can only be told when both answered roles occur in the pool. Otherwise the
        // procedure is expected to fall back to "rastgele" and to report a criterion count of 0.
        const bool weakApplies = withOa > 0 && sentenceCount(roleWhere + u" and 'sb' = any(roller)"_s) > 0;
        // Several draws for each case, because one correct sentence could come from a wrong pool
        // by chance.
        for (int i = 0; i < 4; ++i) {
            const QJsonArray result = rows(alice, u"get_cumle_satzglied_kriterli"_s,
                                           {{u"p_seviyeler"_s, jsonTexts(c.levels)}, {u"p_kriter"_s, u"zayif"_s},
                                            {u"p_roller"_s, jsonTexts(c.roles)}, {u"p_tempuslar"_s, jsonTexts(c.tenses)},
                                            {u"p_extras_blacklist"_s, jsonTexts(c.extras)},
                                            {u"p_yapilar_blacklist"_s, jsonTexts(c.constructions)}});
            ASSERT_EQ(result.size(), 1);
            const QJsonObject row = result[0].toObject();
            EXPECT_EQ(row[u"havuz_toplam"_s].toInt(), pool);
            EXPECT_EQ(row[u"uygulanan_kriter"_s].toString(), weakApplies ? u"zayif"_s : u"rastgele"_s);
            EXPECT_EQ(row[u"filtre_sayi"_s].toInt(), weakApplies ? withOa : 0);
            if (weakApplies) {
                EXPECT_EQ(row[u"hedef_rol"_s].toString(), u"oa"_s);
            }
            // Checks the pool and the role in a single query: the sentence must pass all the
            // filters of the case and contain the very role the row names as its target.
            EXPECT_EQ(sentenceCount(roleWhere + u" and id = %1 and '%2' = any(roller)"_s
                                        .arg(row[u"id"_s].toInteger())
                                        .arg(row[u"hedef_rol"_s].toString())),
                      1)
                << "the sentence is of the pool and has the role asked for";
        }

        // Tenses, up to the highest level of the case: "zayif" is Pe while the pool holds Pr and Pe.
        const QString level = c.levels.isEmpty() ? QString() : c.levels.last();
        const QStringList levelsUpToB2{u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s};
        // Turns the highest level into the list of levels up to it: for B1 the index is 2, so the
        // first three, A1, A2 and B1, are taken. The levels in the cases must occur in this list,
        // since an unknown one would give an empty list and so no filter.
        const QStringList upTo = level.isEmpty() ? QStringList() : levelsUpToB2.mid(0, levelsUpToB2.indexOf(level) + 1);
        // Sentences without a tense are no part of this exercise's pool, so they are left out of
        // the expected numbers too.
        const QString tenseWhere = sentenceFilter(upTo, tenses, c.extras, c.constructions) + u" and tempus is not null"_s;
        const int tensePool = sentenceCount(tenseWhere);
        const int withPe = sentenceCount(tenseWhere + u" and tempus = 2"_s);
        // The same rule as for the roles: Pe counts as the weak tense only while the pool also
        // holds Pr (number 0), the other tense answered.
        const bool weakTense = withPe > 0 && sentenceCount(tenseWhere + u" and tempus = 0"_s) > 0;
        for (int i = 0; i < 4; ++i) {
            const QJsonArray result = rows(alice, u"get_cumle_tempus_kriterli"_s,
                                           {{u"p_seviye"_s, level}, {u"p_kriter"_s, u"zayif"_s},
                                            {u"p_tempuslar"_s, jsonTexts(c.tenses)},
                                            {u"p_extras_blacklist"_s, jsonTexts(c.extras)},
                                            {u"p_yapilar_blacklist"_s, jsonTexts(c.constructions)}});
            // Unlike the pool of roles, this one may be empty for a case. Then no row must come,
            // and the break keeps the next lines from reading one.
            ASSERT_EQ(result.size(), tensePool > 0 ? 1 : 0);
            if (tensePool == 0)
                break;
            const QJsonObject row = result[0].toObject();
            EXPECT_EQ(row[u"havuz_toplam"_s].toInt(), tensePool);
            EXPECT_EQ(row[u"uygulanan_kriter"_s].toString(), weakTense ? u"zayif"_s : u"rastgele"_s);
            EXPECT_EQ(row[u"filtre_sayi"_s].toInt(), weakTense ? withPe : 0);
            // Back from code to number. An unknown code gives -1, which no sentence has as its
            // tense, so the count below becomes 0 and the check fails.
            const int number = tenseCodes.indexOf(row[u"tempus"_s].toString());
            EXPECT_EQ(sentenceCount(tenseWhere + u" and id = %1 and tempus = %2"_s.arg(row[u"id"_s].toInteger()).arg(number)), 1);
        }
    }
}

// A pool that the filters leave empty gives no row; recent sentences are
// avoided while any other sentence of the pool (in the drawn group or another)
// is left, and once every one is recent a sentence of the pool still comes.
TEST_F(QuestionProcedures, TheSentenceChoicesPassTheRecentSentencesAndGiveNothingForAnEmptyPool)
{
    const Session alice = member(u"qp-havuz-son"_s);
    // Asks for the role oa only, which this learner has never answered, so "yeni" leaves the whole
    // pool open and only the levels and the recent ids decide.
    const auto satzglied = [&](const QJsonArray &recent, const QJsonArray &levels) {
        return rows(alice, u"get_cumle_satzglied_kriterli"_s,
                    {{u"p_seviyeler"_s, levels}, {u"p_kriter"_s, u"yeni"_s}, {u"p_roller"_s, QJsonArray{u"oa"_s}},
                     {u"p_son_cidler"_s, recent}});
    };
    // No sentence has the level C2, nor the level XX of the next call. Both procedures must answer
    // this with no rows and not with an error.
    EXPECT_TRUE(satzglied({}, QJsonArray{u"C2"_s}).isEmpty());
    EXPECT_TRUE(rows(alice, u"get_cumle_tempus_kriterli"_s, {{u"p_seviye"_s, u"XX"_s}, {u"p_kriter"_s, u"yeni"_s}}).isEmpty());
    // Compares two findings of emptiness, so the check holds whether or not the content has such a
    // sentence. With all the listed letters blacklisted, only sentences without extras remain, and
    // 3 is the number of the tense Pq.
    EXPECT_TRUE(rows(alice, u"get_cumle_tempus_kriterli"_s,
                     {{u"p_seviye"_s, u"B2"_s}, {u"p_kriter"_s, u"zayif"_s}, {u"p_yapilar_blacklist"_s, QJsonArray{u"nebensatz"_s}},
                      {u"p_extras_blacklist"_s, QJsonArray{u"G"_s, u"M"_s, u"P"_s, u"R"_s, u"T"_s, u"V"_s, u"X"_s, u"Z"_s}},
                      {u"p_tempuslar"_s, QJsonArray{u"Pq"_s}}})
                    .isEmpty()
                == (sentenceCount(uR"(tempus = 3 and "Duzey" in ('A1', 'A2', 'B1', 'B2') and extras = ''
                                     and not 'nebensatz' = any(yapilar))"_s)
                     == 0));

    // The B2 sentences with an accusative object lie in several groups.
    const QList<qint64> pool = ids(uR"(select string_agg(id::text, ',' order by id) from "AlmancaCumlelerTablo"
        where "Duzey" = 'B2' and 'oa' = any(roller))"_s);
    ASSERT_GE(pool.size(), 3);
    // Counts the different combinations of extras, tense, constructions and roles. With a single
    // group the loop below would not show that the choice moves on to another group when the drawn
    // one holds only recent sentences.
    ASSERT_GE(backend_test::adminValue(uR"(select count(distinct (extras, tempus, yapilar, roller))
        from "AlmancaCumlelerTablo" where "Duzey" = 'B2' and 'oa' = any(roller))"_s).toInt(), 2);
    // Leaves out each sentence of the pool in turn and marks the others as recent, so every
    // sentence must be reachable, wherever it lies in its group.
    for (int left = 0; left < pool.size(); ++left) {
        QJsonArray recent;
        for (int i = 0; i < pool.size(); ++i)
            if (i != left)
                recent.append(pool[i]);
        // Three draws, since the procedure may start from a group whose sentences are all recent
        // and must still end at the one left.
        for (int i = 0; i < 3; ++i) {
            const QJsonArray result = satzglied(recent, QJsonArray{u"B2"_s});
            ASSERT_EQ(result.size(), 1);
            EXPECT_EQ(result[0][u"id"_s].toInteger(), pool[left]);
        }
    }
    // A null among the recent ids (a client's gap) leaves the others recent.
    QJsonArray withNull{QJsonValue()};
    // In SQL a comparison with null is neither true nor false, so a plain "not in this list" would
    // let no sentence pass. The null stands first here, and pool[0] must still be found as the
    // only sentence that is not recent.
    for (int i = 1; i < pool.size(); ++i)
        withNull.append(pool[i]);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(satzglied(withNull, QJsonArray{u"B2"_s})[0][u"id"_s].toInteger(), pool[0]);
    // With the complete pool marked as recent, avoiding is no longer possible. One sentence must
    // come all the same, and it must still be one of the pool.
    QJsonArray all;
    for (qint64 id : pool)
        all.append(id);
    const QJsonArray again = satzglied(all, QJsonArray{u"B2"_s});
    ASSERT_EQ(again.size(), 1);
    EXPECT_TRUE(pool.contains(again[0][u"id"_s].toInteger()));
}

// The choices keep the counts of a filter and the positions of the groups with
// the content: counts taken before the content changes must not outlive it. In
// one transaction of the owner (rolled back, so that no other test sees these
// sentences), at a level of their own: one Präsens sentence without extras, 17
// with X, two Perfekt ones; then two Perfekt more; then the Präsens one goes.
TEST_F(QuestionProcedures, TheSentenceChoicesFollowTheContentAsItChanges)
{
    const Session alice = member(u"qp-icerik"_s);
    // The test copies an existing sentence with both roles. Without one, the temporary table would
    // be empty, the inserts would add no rows, and the later checks would fail for a reason that
    // is hard to see.
    ASSERT_GT(backend_test::adminValue(uR"(select count(*) from "AlmancaCumlelerTablo"
        where roller @> array['sb', 'oa'] and not yapilar && array['trennbargetrennt'])"_s).toInt(), 0);
    // The claims of a signed-in member in the form the request setting carries them. With them the
    // calls inside the administrator's transaction run as this learner, who has no answers yet.
    const QString claims = uR"({"sub":"%1","role":"authenticated","is_anonymous":false})"_s.arg(alice.userId);
    // Each call's rows as JSON in a setting of the transaction, read at the end.
    const auto call = [](const QString &name, const QString &columns, const QString &from) {
        // Stores the result of one call under a name such as t.a. The last argument of set_config
        // keeps the value to this transaction, so it must be read before the rollback. json_agg
        // over no rows gives null, which the coalesce turns into an empty array, so that "no
        // sentence" arrives as an empty list.
        return u"select set_config('t.%1', coalesce((select json_agg(json_build_array(%2))::text from %3), '[]'), true);\n"_s
            .arg(name, columns, from);
    };
    // A template with two places left open, the recent ids and the tenses, which each use below
    // fills in. The level T9 and the blacklisted X are the same every time, so the calls differ
    // only by what the content has become.
    const QString tense = u"get_cumle_tempus_kriterli(null, 'T9', 'yeni', %1, %2, array['X'], null) x"_s;
    const QString roles = u"get_cumle_satzglied_kriterli(null, array['T9'], 'yeni', null, array['oa'], null, array['X'], null) x"_s;
    // Copies the one sentence for each number from %3 to %4, with the id 1999999000 + n. The tense
    // and the extras are SQL expressions and may depend on n.
    const QString add = uR"(insert into "AlmancaCumlelerTablo" (id, "AlmancaCumle", "CumleYapi", "Duzey", tempus, struktur, person, extras)
        select 1999999000 + n, k."AlmancaCumle", k."CumleYapi", 'T9', %1, k.struktur, k.person, %2
        from kaynak k, generate_series(%3, %4) n;
)"_s;
    // Number 1 is Präsens without extras, 2 to 18 are Präsens with X, 19 and 20 are Perfekt. Then
    // 21 and 22 follow as Perfekt, and at last number 1 is deleted. The role is reset before each
    // change and set again after it, so the owner writes and the learner asks. The calls between
    // the changes are needed: they give the procedures the chance to keep counts that the next
    // change makes outdated.
    const QString sql = uR"(begin;
create temp table kaynak on commit drop as
  select c."AlmancaCumle", c."CumleYapi", c.struktur, c.person from "AlmancaCumlelerTablo" c
  where c.roller @> array['sb', 'oa'] and not c.yapilar && array['trennbargetrennt'] order by c.id limit 1;
)"_s + add.arg(u"case when n <= 18 then 0 else 2 end"_s, u"case when n between 2 and 18 then 'X' else '' end"_s, u"1"_s, u"20"_s)
        + u"select set_config('request.jwt.claims', '%1', true);\nset local role authenticated;\n"_s.arg(claims)
        + call(u"a"_s, u"x.id, x.havuz_toplam"_s, tense.arg(u"null"_s, u"array['Pr']"_s))
        + call(u"b"_s, u"x.id, x.havuz_toplam, x.filtre_sayi"_s, tense.arg(u"null"_s, u"null"_s))
        + call(u"g"_s, u"x.id, x.havuz_toplam, x.hedef_rol"_s, roles)
        + u"reset role;\n"_s + add.arg(u"2"_s, u"''"_s, u"21"_s, u"22"_s) + u"set local role authenticated;\n"_s
        + call(u"c"_s, u"x.id, x.havuz_toplam, x.filtre_sayi"_s, tense.arg(u"null"_s, u"null"_s))
        + call(u"h"_s, u"x.id, x.havuz_toplam, x.hedef_rol"_s, roles)
        + u"reset role;\ndelete from \"AlmancaCumlelerTablo\" where id = 1999999001;\nset local role authenticated;\n"_s
        + call(u"d"_s, u"x.id"_s, tense.arg(u"null"_s, u"array['Pr']"_s))
        + call(u"e"_s, u"x.id, x.havuz_toplam, x.tempus"_s,
               u"generate_series(1, 6) i, lateral "_s + tense.arg(u"array[-i]"_s, u"null"_s))
        + call(u"f"_s, u"x.id"_s,
               u"generate_series(1, 6) i, lateral "_s
                   + tense.arg(u"array[1999999019, 1999999021, 1999999022, -i]"_s, u"array['Pe']"_s))
        + uR"(select current_setting('t.a'), current_setting('t.b'), current_setting('t.g'), current_setting('t.c'),
       current_setting('t.h'), current_setting('t.d'), current_setting('t.e'), current_setting('t.f');
rollback;)"_s;
    const QList<QStringList> result = backend_test::adminRows(sql);
    ASSERT_EQ(result.size(), 1);
    // One column for each stored call, in the order of the final SELECT: a, b, g, c, h, d, e, f.
    // The numbers given to rowsOf() below follow this order and not the alphabet.
    ASSERT_EQ(result[0].size(), 8);
    const auto rowsOf = [&](int column) { return QJsonDocument::fromJson(result[0][column].toUtf8()).array(); };
    // The sentences of the first stage that the blacklist leaves: number 1 and the two Perfekt
    // ones, 19 and 20.
    const QList<qint64> withoutExtras{1999999001, 1999999019, 1999999020};

    // The one Präsens sentence without X among 17 with it (drawn by the pass).
    const QJsonArray sparse = rowsOf(0);
    ASSERT_EQ(sparse.size(), 1);
    EXPECT_EQ(sparse[0][0].toInteger(), 1999999001);
    // The pool is 1 and not 18: the 17 sentences with X must not be counted, although they have
    // the tense asked for.
    EXPECT_EQ(sparse[0][1].toInt(), 1);
    // Both tenses are new to the learner: the pool and the count are the three sentences without X.
    const QJsonArray before = rowsOf(1);
    ASSERT_EQ(before.size(), 1);
    EXPECT_TRUE(withoutExtras.contains(before[0][0].toInteger()));
    EXPECT_EQ(before[0][1].toInt(), 3);
    EXPECT_EQ(before[0][2].toInt(), 3);
    const QJsonArray rolesBefore = rowsOf(2);
    ASSERT_EQ(rolesBefore.size(), 1);
    EXPECT_TRUE(withoutExtras.contains(rolesBefore[0][0].toInteger()));
    // The choice by role sees the same three sentences, since all the copies have the role oa and
    // only X is excluded.
    EXPECT_EQ(rolesBefore[0][1].toInt(), 3);
    EXPECT_EQ(rolesBefore[0][2].toString(), u"oa"_s);
    // Two sentences added: the same filters count them.
    const QJsonArray added = rowsOf(3);
    ASSERT_EQ(added.size(), 1);
    // Three before and two added make five. A three here would mean that the count from before the
    // insert was still in use.
    EXPECT_EQ(added[0][1].toInt(), 5);
    EXPECT_EQ(added[0][2].toInt(), 5);
    const QJsonArray rolesAdded = rowsOf(4);
    ASSERT_EQ(rolesAdded.size(), 1);
    EXPECT_EQ(rolesAdded[0][1].toInt(), 5);
    // The Präsens sentence without X gone: no Präsens any more, only the four Perfekt ones.
    EXPECT_TRUE(rowsOf(5).isEmpty());
    const QJsonArray after = rowsOf(6);
    // Six separate calls, one for each number of the series. The recent id -i fits no sentence; it
    // makes each call depend on its row, so that it is carried out anew each time.
    ASSERT_EQ(after.size(), 6);
    for (const QJsonValue &row : after) {
        // Five less the deleted sentence. No call may return Präsens any more, although that tense
        // is new to the learner too.
        EXPECT_EQ(row[1].toInt(), 4);
        EXPECT_EQ(row[2].toString(), u"Pe"_s);
    }
    // Three of the four recent: the fourth, every time.
    const QJsonArray recent = rowsOf(7);
    // Numbers 19, 21 and 22 are recent, so only 20 is left of the four. Two of the recent ones
    // were added after the first calls, so their positions must be known as well.
    ASSERT_EQ(recent.size(), 6);
    for (const QJsonValue &row : recent)
        EXPECT_EQ(row[0].toInteger(), 1999999020);
}
