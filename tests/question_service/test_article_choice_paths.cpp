// The article choice's own reads: the words of one type by their position in
// frequency order, as its fallback draws them (the position follows every change
// of the content; the fallback draws from exactly its window), and "gelisim"
// when few of the words answered as often meet it.

#include "question_test_support.h"

#include <QSet>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A database of its own: these tests add words, which would change the pools
// of "all words" that the tests running beside them compare.
class WordPositions : public backend_test::OwnDatabaseTest
{
};

struct Filter
{
    const char *name;
    QString levels, goethe, sql;
};

// For each filter of the type's pool: the pool in frequency order (plain SQL),
// the words found at positions 1 .. its size, and whether the positions 0 and
// one past the end find nothing.
void expectPositionsFollowThePool(const std::function<QList<QStringList>(const QString &)> &sql, const QString &type,
                                  const char *when)
{
    const QList<Filter> filters{
        {"the whole type", u"null"_s, u"null"_s, u"true"_s},
        {"one level", u"array['XA']"_s, u"null"_s, uR"(w."Duzey" = 'XA')"_s},
        {"two levels", u"array['XA','XC']"_s, u"null"_s, uR"(w."Duzey" in ('XA', 'XC'))"_s},
        {"a Goethe mark", u"null"_s, u"array[1]"_s, uR"(w."GoetheB1" = 1)"_s},
        {"a level and a mark", u"array['XB']"_s, u"array[0]"_s, uR"(w."Duzey" = 'XB' and w."GoetheB1" = 0)"_s},
        {"a level without words", u"array['XZ']"_s, u"null"_s, uR"(w."Duzey" = 'XZ')"_s},
    };
    for (const Filter &f : filters) {
        SCOPED_TRACE(std::string(when) + ", " + type.toStdString() + ", " + f.name);
        const QList<QStringList> result = sql(uR"(
            with p as (select w.id, row_number() over (order by w."KullanimSikligi" desc, w.id) as yer
                       from "AlmancaKelimelerTablo" w where w."KelimeTuru" = '%1' and %4)
            select coalesce((select string_agg(p.id::text, ',' order by p.yer) from p), ''),
                   coalesce((select string_agg(ic.kelime_tur_sirasindaki('%1', %2, %3, k)::text, ',' order by k)
                             from generate_series(1, (select count(*)::integer from p)) k), ''),
                   ic.kelime_tur_sirasindaki('%1', %2, %3, 0) is null,
                   ic.kelime_tur_sirasindaki('%1', %2, %3, (select count(*)::integer + 1 from p)) is null)"_s
                                                                     .arg(type, f.levels, f.goethe, f.sql));
        ASSERT_EQ(result.size(), 1);
        ASSERT_EQ(result[0].size(), 4);
        EXPECT_EQ(result[0][1].toStdString(), result[0][0].toStdString());
        EXPECT_EQ(result[0][2], u"t"_s);
        EXPECT_EQ(result[0][3], u"t"_s);
    }
}

} // namespace

TEST_F(WordPositions, ThePositionOfAWordFollowsThePoolThroughEveryContentChange)
{
    // Two word types of their own, three levels, both Goethe marks, frequencies
    // with ties (the id decides) and the levels interleaved in frequency order.
    sql(uR"(
        insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey", "GoetheB1", "KullanimSikligi")
        select 310000 + i, 'Sira' || i, case when i % 4 = 0 then 'XSIRB' else 'XSIRA' end,
               (array['XA', 'XB', 'XC'])[1 + (i * 7) % 3], (i % 5 = 0)::int, 1000 - 10 * (i / 3)
        from generate_series(1, 60) i
        on conflict (id) do nothing)"_s);
    for (const QString &type : {u"XSIRA"_s, u"XSIRB"_s})
        expectPositionsFollowThePool(sql, type, "as loaded");

    // Words added among the others (and one already there, as the content
    // loader writes: one statement that inserts and updates).
    sql(uR"(
        insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey", "GoetheB1", "KullanimSikligi")
        values (310061, 'Neu1', 'XSIRA', 'XB', 1, 995), (310062, 'Neu2', 'XSIRA', 'XA', 0, 700),
               (310063, 'Neu3', 'XSIRB', 'XC', 0, 5000), (310001, 'Sira1', 'XSIRA', 'XC', 1, 1)
        on conflict (id) do update set "Duzey" = excluded."Duzey", "GoetheB1" = excluded."GoetheB1",
                                       "KullanimSikligi" = excluded."KullanimSikligi")"_s);
    for (const QString &type : {u"XSIRA"_s, u"XSIRB"_s})
        expectPositionsFollowThePool(sql, type, "after words were added");

    // A word moved to the other type, levels and frequencies changed, a word
    // renumbered, a column outside the order changed.
    sql(uR"(
        update "AlmancaKelimelerTablo" set "KelimeTuru" = 'XSIRB' where id = 310002;
        update "AlmancaKelimelerTablo" set "Duzey" = 'XC' where id in (310005, 310006);
        update "AlmancaKelimelerTablo" set "KullanimSikligi" = "KullanimSikligi" + 37 where id % 7 = 0 and id between 310001 and 310063;
        update "AlmancaKelimelerTablo" set id = 310099 where id = 310010;
        update "AlmancaKelimelerTablo" set konu = 'sira' where id between 310001 and 310063)"_s);
    for (const QString &type : {u"XSIRA"_s, u"XSIRB"_s})
        expectPositionsFollowThePool(sql, type, "after words were changed");

    // Words deleted, a whole level of a type among them.
    sql(uR"(
        delete from "AlmancaKelimelerTablo" where id in (310003, 310099, 310062);
        delete from "AlmancaKelimelerTablo" where "KelimeTuru" = 'XSIRB' and "Duzey" = 'XA')"_s);
    for (const QString &type : {u"XSIRA"_s, u"XSIRB"_s})
        expectPositionsFollowThePool(sql, type, "after words were deleted");
    EXPECT_EQ(value(uR"(select count(*) from ic.kelime_tur_hucreleri
                                           where "KelimeTuru" = 'XSIRB' and "Duzey" = 'XA')"_s),
              u"0"_s);
}

// No word meets the criterion: the fallback draws a word of the window (the
// first words of the pool in frequency order, the answered share of the pool and
// a fifth more), every one of them and no other.
TEST_F(WordPositions, TheArticleFallbackDrawsEveryWordOfItsWindowAndNoOther)
{
    const QString alice = learner(u"sira-pencere"_s);
    // 128 words of level XA (both marks) among 40 of level XB, interleaved in
    // frequency order; the learner answered 32 of the XA words once, all wrong:
    // no word is above the knowledge rate, so "gelisim" finds none. The window:
    // 128 * (32 / 128 + 0.2) = 57.6, so the first 58 of the pool.
    sql(uR"(
        insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey", "GoetheB1", "KullanimSikligi")
        select 320000 + i, 'Pencere' || i, 'XSIRC', case when i % 21 in (3, 7, 12, 17, 20) then 'XB' else 'XA' end,
               (i % 3 = 0)::int, 5000 - i
        from generate_series(1, 168) i
        on conflict (id) do nothing;
        insert into user_stat_kelime (user_id, kelime_id, soru_art_toplam, soru_art_toplam_puan, soru_art_ort,
                                      soru_toplam, soru_toplam_puan, soru_ort)
        select '%1', w.id, 1, 0, 0, 0, 0, 0
        from "AlmancaKelimelerTablo" w where w."KelimeTuru" = 'XSIRC' and w."Duzey" = 'XA' and w.id % 4 = 1
        order by w.id limit 32)"_s.arg(alice));
    ASSERT_EQ(value(uR"(select count(*) from "AlmancaKelimelerTablo"
                                           where "KelimeTuru" = 'XSIRC' and "Duzey" = 'XA')"_s),
              u"128"_s);
    const QStringList window = value(uR"(
        select string_agg(id::text, ',' order by "KullanimSikligi" desc, id)
        from (select id, "KullanimSikligi" from "AlmancaKelimelerTablo" where "KelimeTuru" = 'XSIRC' and "Duzey" = 'XA'
              order by "KullanimSikligi" desc, id limit 58) w)"_s)
                                   .split(u',');
    ASSERT_EQ(window.size(), 58);

    const QList<QStringList> draws = sql(uR"(
        select c.kelime_id, c.uygulanan_kriter, c.filtre_sayi, c.havuz_toplam, c.cevaplanan_sayisi
        from generate_series(1, 3000) n,
             lateral ic.kelime_secim_artikel('%1', array['XSIRC'], array['XA'], null, 'gelisim', 1 + 0 * n) c)"_s
                                                                .arg(alice));
    ASSERT_EQ(draws.size(), 3000);
    QSet<QString> drawn;
    for (const QStringList &row : draws) {
        drawn.insert(row[0]);
        ASSERT_EQ(row[1], u"rastgele"_s);
        ASSERT_EQ(row[2], u"0"_s);
        ASSERT_EQ(row[3], u"128"_s);
        ASSERT_EQ(row[4], u"32"_s);
    }
    // 3000 draws from 58 words miss one of them with a probability of about 1e-21.
    EXPECT_EQ(drawn, QSet<QString>(window.cbegin(), window.cend()));
}

// "gelisim" with 400 words answered once, of which only six are at the knowledge
// rate, most of them answered long ago (past the first few hundred in time order)
// and one of them minutes ago: all six are found, the recent one last.
TEST_F(WordPositions, GelisimFindsItsFewWordsAmongManyAnsweredAsOften)
{
    const QString alice = learner(u"sira-gelisim"_s);
    sql(uR"(
        insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey", "KullanimSikligi")
        select 330000 + i, 'Seyrek' || i, 'XSIRD', 'XA', 9000 - i from generate_series(1, 420) i
        on conflict (id) do nothing;
        insert into user_stat_kelime (user_id, kelime_id, soru_art_toplam, soru_art_toplam_puan, soru_art_ort,
                                      soru_toplam, soru_toplam_puan, soru_ort)
        select '%1', 330000 + i, case when i <= 400 then 1 else 5 end,
               case when i in (7, 320, 350, 390, 399, 400) then 10 when i > 400 then 25 else 0 end,
               case when i in (7, 320, 350, 390, 399, 400) then 10 when i > 400 then 5 else 0 end,
               0, 0, 0
        from generate_series(1, 420) i;
        update user_stat_kelime set son_cevap_tarihi = case when kelime_id = 330400 then now() - interval '1 minute'
                                                            else now() - (330500 - kelime_id) * interval '1 hour' end
        where user_id = '%1' and kelime_id between 330001 and 330420)"_s.arg(alice));
    const QList<QStringList> chosen = sql(uR"(
        select kelime_id - 330000, uygulanan_kriter, filtre_sayi
        from ic.kelime_secim_artikel('%1', array['XSIRD'], null, null, 'gelisim', 20))"_s.arg(alice));
    ASSERT_EQ(chosen.size(), 6);
    QSet<QString> earlier;
    for (qsizetype i = 0; i < 5; ++i)
        earlier.insert(chosen[i][0]);
    EXPECT_EQ(earlier, QSet<QString>({u"7"_s, u"320"_s, u"350"_s, u"390"_s, u"399"_s}));
    EXPECT_EQ(chosen[5][0], u"400"_s);
    for (const QStringList &row : chosen) {
        EXPECT_EQ(row[1], u"gelisim"_s);
        EXPECT_EQ(row[2], u"6"_s);
    }
}
