// The vocabulary choice's "yeni" on a long history whose lists of
// never-answered words are all out of date at once: a call reads only so many
// words, answers from what it knows for certain, and the next call goes on
// from there.

#include "backend_test_support.h"
#include "support/test_support.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A database of its own: the test adds words, which would change the pools of
// "all words" that the tests running beside it compare.
class NewWordLists : public backend_test::OwnDatabaseTest
{
protected:
    /** \a statement run as the learner \a uid, in a transaction of its own. */
    static QList<QStringList> asLearner(const QString &uid, const QString &statement)
    {
        return sql(uR"(begin;
select set_config('request.jwt.claims', '{"sub":"%1","role":"authenticated","is_anonymous":false}', true);
set local role authenticated;
%2;
commit;)"_s.arg(uid, statement));
    }
};

TEST_F(NewWordLists, ALongHistoryIsReadOnOverSeveralCallsThatEachAnswerWithAFirstNewWord)
{
    const QString uid = learner(u"uzun"_s);
    ASSERT_FALSE(uid.isEmpty());
    // Six cells: words of neighbouring frequencies spread over four of them,
    // hundreds of words sharing one frequency in the other two. Almost all
    // answered; the never-answered ones spread out (in the tied cells mostly
    // near their end).
    sql(uR"(insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey", "GoetheB1", "KullanimSikligi")
        select 340000 + i, 'Yeni' || i, 'XYENI', (array['XA', 'XB', 'XC'])[1 + i % 3], (i % 7 = 0)::int,
               case when i % 3 = 2 then 100 else 5000 - i / 4 end
        from generate_series(1, 900) i;
        insert into user_stat_kelime (user_id, kelime_id, soru_toplam, soru_dogru, soru_kismi_dogru, soru_yanlis,
                                      soru_toplam_puan, soru_ort, son_cevap_tarihi)
        select '%1', 340000 + i, 2, 1, 1, 0, 17, 8.5, now() - interval '1 day'
        from generate_series(1, 900) i
        where not case when i % 3 = 2 then (i > 700 and i % 4 = 0) or i = 401 else i % 8 = 5 end)"_s.arg(uid));

    const QString neverAnswered = uR"(select w.id, w."KullanimSikligi" as siklik, w."Duzey" as duzey, w."GoetheB1" as isaret
        from "AlmancaKelimelerTablo" w where w."KelimeTuru" = 'XYENI' and not exists (
          select 1 from user_stat_kelime s where s.user_id = '%1' and s.kelime_id = w.id and s.soru_toplam > 0))"_s
                                      .arg(uid);
    // How many words are never answered, and the first 30 of them.
    const auto first30 = [&] {
        const QStringList row = sql(u"select (select count(*) from (%1) n), "
                                    "(select string_agg(n.id::text, ',' order by n.siklik desc, n.id) from "
                                    "(select * from (%1) n order by n.siklik desc, n.id limit 30) n)"_s.arg(neverAnswered))
                                    .value(0);
        return std::pair{row.value(0).toInt(), row.value(1).split(u',')};
    };
    // The exercise's call, reading at most 128 words.
    const auto draw = [&](int count) {
        return asLearner(uid, u"set local quillavar.yeni_tarama_siniri = '128';\n"
                              "select id, uygulanan_kriter, filtre_sayi from kelimeogrenme_kelime_secim("
                              "null, array['XYENI'], null, null, 'yeni', %1, 'user_stat_kelime')"_s.arg(count));
    };
    // A list is complete for the draw once it ends or holds the 30 words a draw
    // chooses among: such a cell is not read on (it grows to 64 only while it is
    // read anyway), so a list of 30 to 63 words stays as it is until answers
    // take it below 30.
    const QString cells = uR"(select count(*) filter (where o.yeni_nesil = g.nesil and (o.yeni_son or cardinality(o.yeni_kelimeler) >= 30)),
                                     count(*)
                              from user_stat_kelime_ozet o, ic.icerik_nesli g
                              where o.user_id = '%1' and o.kelime_turu = 'XYENI')"_s.arg(uid);
    const QString invalidate = u"update user_stat_kelime_ozet set yeni_nesil = null where user_id = '%1'"_s.arg(uid);
    // Each valid list holds its cell's first never-answered words in order, all
    // of them when it says it ends.
    const QString wrongLists = uR"(
        with n as (
          select n.*, row_number() over (partition by n.duzey, n.isaret order by n.siklik desc, n.id) as sira
          from (%1) n)
        select string_agg(o.duzey || '/' || o.goethe_b1, ' ')
        from user_stat_kelime_ozet o
        where o.user_id = '%2' and o.kelime_turu = 'XYENI' and o.yeni_nesil = (select g.nesil from ic.icerik_nesli g)
          and (o.yeni_kelimeler is distinct from
                 (select coalesce(array_agg(n.id order by n.sira), '{}') from n
                  where n.duzey = o.duzey and n.isaret = o.goethe_b1 and n.sira <= cardinality(o.yeni_kelimeler))
               or (o.yeni_son and cardinality(o.yeni_kelimeler) <>
                                  (select count(*) from n where n.duzey = o.duzey and n.isaret = o.goethe_b1))))"_s
                                   .arg(neverAnswered, uid);
    ASSERT_EQ(sql(cells).value(0).value(1), u"6"_s);

    // Every list out of date at once, as after a content change.
    sql(invalidate);
    int calls = 0;
    for (bool done = false; !done; ++calls) {
        ASSERT_LT(calls, 40) << "the lists never became complete: no call kept what it read";
        SCOPED_TRACE("call " + std::to_string(calls + 1));
        const auto [count, expected] = first30();
        const QList<QStringList> result = draw(1);
        ASSERT_EQ(result.size(), 1);
        EXPECT_EQ(result[0][1], u"yeni"_s);
        EXPECT_EQ(result[0][2].toInt(), count);
        EXPECT_TRUE(expected.contains(result[0][0]))
            << "word " << result[0][0].toStdString() << " is not among the pool's first 30 never-answered words";
        const QStringList state = sql(cells).value(0);
        done = state.value(0) == state.value(1);
        if (calls == 0) {
            EXPECT_FALSE(done) << "the first call read every cell although it may read only 128 words";
        }
        // The learner answers some of the words in between.
        if (calls % 3 == 1)
            asLearner(uid, u"select kelime_stat_kaydet(%1, 8)"_s.arg(result[0][0]));
    }
    EXPECT_GT(calls, 3);
    // (The loop saw every list end or hold 30 words.)
    EXPECT_EQ(value(wrongLists).toStdString(), "");

    // Twenty words asked at once right after the lists went out of date: the
    // call reads on until it knows twenty of the first never-answered words.
    sql(invalidate);
    const auto [count, expected] = first30();
    const QList<QStringList> many = draw(20);
    ASSERT_EQ(many.size(), 20);
    QSet<QString> distinct;
    for (const QStringList &row : many) {
        distinct.insert(row[0]);
        EXPECT_TRUE(expected.contains(row[0])) << "word " << row[0].toStdString();
        EXPECT_EQ(row[2].toInt(), count);
    }
    EXPECT_EQ(distinct.size(), 20);
    EXPECT_EQ(value(wrongLists).toStdString(), "");
}

} // namespace
