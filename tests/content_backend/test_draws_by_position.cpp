// The procedures that draw words by position (the vocabulary question's options, the two word
// games' questions), the drill pools read level by level (plural, conjugation), the vocabulary
// stages' mastery read from the learner's totals, the sentence-building stages' mastery read from
// kept counts and the guest's sentence drawn through its pool's index, on a database of their own
// with a small content of the tests' own: what each returns, that the draws are uniform over the
// words that qualify, and that all of it follows the content as it changes.

#include "backend_test_support.h"
#include "support/test_support.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DrawsByPosition : public backend_test::OwnDatabaseTest
{
protected:
    void SetUp() override
    {
        OwnDatabaseTest::SetUp();
        if (s_uid.isEmpty()) {
            s_uid = learner(u"cekilis"_s);
            sql(kContent);
        }
    }

    /** \a statement run as the test's learner, in a transaction of its own. */
    static QList<QStringList> asLearner(const QString &statement)
    {
        return sql(uR"(begin;
select set_config('request.jwt.claims', '{"sub":"%1","role":"authenticated","is_anonymous":false}', true);
set local role authenticated;
%2;
commit;)"_s.arg(s_uid, statement));
    }

    /** The first column of every row of \a statement, run as the learner. */
    static QStringList column(const QString &statement)
    {
        QStringList out;
        for (const QStringList &row : asLearner(statement))
            out << row.value(0);
        return out;
    }

    /** How often each value of the first column came up in \a calls calls of \a call (one
        statement, so that the loop costs one round trip). The call names the loop's counter g in
        an argument: a function whose arguments stay the same is called once and read again. */
    static QMap<QString, int> counts(const QString &call, int calls)
    {
        QMap<QString, int> out;
        for (const QStringList &row :
             asLearner(u"select r.v, count(*) from generate_series(1, %2) g "
                       "cross join lateral (%1) r (v) group by 1"_s
                           .arg(call)
                           .arg(calls)))
            out.insert(row.value(0), row.value(1).toInt());
        return out;
    }

    /** The numbering of the draws against the words as they are: the same cells, the same
        words, positions 1..n in each cell. Empty when they agree. */
    static QString drawTablesDisagree()
    {
        return value(uR"(
with beklenen as (
  select "KelimeTuru" as tur, "Duzey" as duzey,
         case when "KelimeTuru" = 'VERB' then coalesce("FiilAyrim", 'untrennbare') else '' end as ayrim, id
  from "AlmancaKelimelerTablo"),
anlam_beklenen as (
  select a.dil, w."KelimeTuru" as tur, w."Duzey" as duzey, w.id
  from kelime_anlamlari a join "AlmancaKelimelerTablo" w on w.id = a.kelime_id where btrim(a.anlam) <> '')
select concat_ws(' / ',
  case when exists ((select tur, duzey, ayrim, id from beklenen)
                    except (select "KelimeTuru", "Duzey", ayrim, kelime_id from ic.kelime_cekilis))
         or exists ((select "KelimeTuru", "Duzey", ayrim, kelime_id from ic.kelime_cekilis)
                    except (select tur, duzey, ayrim, id from beklenen))
       then 'word draws' end,
  case when exists (select 1 from (select "KelimeTuru", "Duzey", ayrim, count(*) as n, max(sira) as m, min(sira) as k
                                   from ic.kelime_cekilis group by 1, 2, 3) c
                    full join ic.kelime_cekilis_hucreleri h using ("KelimeTuru", "Duzey", ayrim)
                    where c.n is distinct from h.sayi or c.m is distinct from h.sayi or c.k <> 1)
       then 'word cells' end,
  case when exists ((select dil, tur, duzey, id from anlam_beklenen)
                    except (select dil, "KelimeTuru", "Duzey", kelime_id from ic.anlam_cekilis))
         or exists ((select dil, "KelimeTuru", "Duzey", kelime_id from ic.anlam_cekilis)
                    except (select dil, tur, duzey, id from anlam_beklenen))
       then 'meaning draws' end,
  case when exists (select 1 from (select dil, "KelimeTuru", "Duzey", count(*) as n, max(sira) as m, min(sira) as k
                                   from ic.anlam_cekilis group by 1, 2, 3) c
                    full join ic.anlam_cekilis_hucreleri h using (dil, "KelimeTuru", "Duzey")
                    where c.n is distinct from h.sayi or c.m is distinct from h.sayi or c.k <> 1)
       then 'meaning cells' end))"_s);
    }

    static inline QString s_uid;

    // 40 A1, 30 A2 and 10 B1 nouns; 12 A1 verbs of each kind (no kind counts as inseparable)
    // and 6 A2 separable ones; 5 B1 adverbs. Every word has a Turkish meaning, the nouns an
    // English one too (the first ten a blank one), and the nouns paradigms for the plural
    // drill (every seventh without a plural, every eleventh without a singular, 803 not JSON).
    static inline const QString kContent = uR"(
insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey", "KullanimSikligi", "KelimeArtikel",
                                     "HalKat_v3_Kompakt", "FiilAyrim")
select 800 + i, 'Nomen' || i, 'NOUN', case when i <= 40 then 'A1' when i <= 70 then 'A2' else 'B1' end,
       1000 - 7 * (i % 13) - i, (array['der', 'die', 'das'])[1 + i % 3],
       case when i = 3 then '{"f": {'
            when i % 11 = 0 then format('{"f": {"Nomen%1$se": [{"n": 1, "c": 0}]}}', i)
            when i % 7 = 0 then format('{"f": {"Nomen%1$s": [{"n": 0, "c": 0}]}}', i)
            else format('{"f": {"Nomen%1$s": [{"n": 0, "c": 0}], "Nomen%1$sn": [{"n": 1, "c": 2}],
                               "%2$sNomen%1$se": [{"n": 1, "c": 0}, {"n": 1, "c": 1}], "Nomen%1$sx": [{"n": 1, "c": 0}]}}',
                        i, case when i % 5 = 0 then 'Ü' else '' end) end,
       null
from generate_series(1, 80) i;
insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey", "KullanimSikligi", "FiilAyrim",
                                     "HalKat_v3_Kompakt")
select 900 + i, 'verben' || i, 'VERB', case when i <= 24 then 'A1' else 'A2' end, 500 - i,
       case when i > 24 or i % 2 = 0 then 'trennbare' when i % 4 = 1 then 'untrennbare' end,
       '{"f": {"verbe": [{"p": 1}]}, "a": [{"f": {"verbe an": [{"p": 1}]}}]}'
from generate_series(1, 30) i;
insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey", "KullanimSikligi")
select 950 + i, 'oft' || i, 'ADV', 'B1', 100 - i from generate_series(1, 5) i;
insert into kelime_anlamlari (kelime_id, dil, anlam)
select id, 'tr', 'anlam ' || id from "AlmancaKelimelerTablo" where id between 801 and 955
union all
select id, 'en', case when id <= 810 then ' ' else 'meaning ' || id end
from "AlmancaKelimelerTablo" where "KelimeTuru" = 'NOUN' and id between 801 and 880;
)"_s;
};

/** The ids of \a rows as a set. */
QSet<QString> idSet(const QStringList &ids)
{
    return QSet<QString>(ids.begin(), ids.end());
}

} // namespace

TEST_F(DrawsByPosition, OptionsKeepToTheirWordsLevelsFirstAndNeverAnExcludedOne)
{
    const QString a1Nouns = value(u"select string_agg(id::text, ',') from \"AlmancaKelimelerTablo\" "
                                  "where \"KelimeTuru\" = 'NOUN' and \"Duzey\" = 'A1'"_s);
    const QStringList a1 = a1Nouns.split(u',');
    ASSERT_EQ(a1.size(), 40);

    struct Case
    {
        const char *name;
        QString call;
        int rows;
        // the rows that must be of the asked levels, first
        int atLevel;
    };
    const QString excludeAllButTwo = u"array[%1]"_s.arg(a1.mid(2).join(u','));
    const Case cases[] = {
        {"four of a level", u"'NOUN', array['A1'], 4, array[801, 802]"_s, 4, 4},
        {"two left at the level, others make up the number", u"'NOUN', array['A1'], 4, %1"_s.arg(excludeAllButTwo), 4, 2},
        {"no levels: every level", u"'NOUN', null, 6, null"_s, 6, 6},
        {"no type: every type", u"null, array['B1'], 12, null"_s, 12, 12},
        {"at most twenty", u"'NOUN', array['A2'], 50, null"_s, 20, 20},
        {"none asked", u"'NOUN', array['A1'], 0, null"_s, 0, 0},
        {"a type without words", u"'INTJ', array['A1'], 4, null"_s, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QStringList> rows = asLearner(
            u"select r.id, r.\"KelimeTuru\", r.\"Duzey\" from kelimeogrenme_sik_random_getir(%1) r"_s.arg(c.call));
        ASSERT_EQ(rows.size(), c.rows);
        QSet<QString> ids;
        for (int i = 0; i < rows.size(); ++i) {
            ids.insert(rows[i][0]);
            if (c.call.startsWith(u"'NOUN'"_s))
                EXPECT_EQ(rows[i][1], u"NOUN"_s);
            const bool atLevel = !c.call.contains(u"array['"_s) || c.call.contains(u"'%1'"_s.arg(rows[i][2]));
            EXPECT_EQ(atLevel, i < c.atLevel) << "row " << i << ": " << rows[i][2].toStdString();
            if (c.call.contains(u"801, 802"_s))
                EXPECT_FALSE(rows[i][0] == u"801"_s || rows[i][0] == u"802"_s);
        }
        EXPECT_EQ(ids.size(), rows.size()) << "no word twice";
        if (c.call == u"'NOUN', array['A1'], 4, %1"_s.arg(excludeAllButTwo))
            EXPECT_TRUE(ids.contains(a1[0]) && ids.contains(a1[1]));
    }

    // Verbs of one kind; none named counts as inseparable.
    const QStringList separable = column(u"select id from kelimeogrenme_sik_verb_getir('trennbare', 20, array['A1'])"_s);
    EXPECT_EQ(idSet(separable),
              idSet(value(u"select string_agg(id::text, ',') from \"AlmancaKelimelerTablo\" where \"KelimeTuru\" = 'VERB' "
                          "and \"Duzey\" = 'A1' and \"FiilAyrim\" = 'trennbare'"_s)
                        .split(u',')));
    const QStringList inseparable = column(u"select id from kelimeogrenme_sik_verb_getir(null, 20, null)"_s);
    EXPECT_EQ(idSet(inseparable),
              idSet(value(u"select string_agg(id::text, ',') from \"AlmancaKelimelerTablo\" where \"KelimeTuru\" = 'VERB' "
                          "and coalesce(\"FiilAyrim\", 'untrennbare') = 'untrennbare'"_s)
                        .split(u',')));
    EXPECT_EQ(column(u"select id from kelimeogrenme_sik_verb_getir('trennbare', 5, array['A1', 'A2'])"_s).size(), 5);
}

TEST_F(DrawsByPosition, EveryWordThatQualifiesIsDrawnAboutAsOften)
{
    // 600 draws of 2 from the 10 B1 nouns: each is expected 120 times; a word that never comes,
    // or comes half as often or half as often again, is no uniform draw (a chance below 1e-6).
    const QMap<QString, int> options =
        counts(u"select id from kelimeogrenme_sik_random_getir('NOUN', array['B1'], 2 + 0 * g, array[871])"_s, 600);
    ASSERT_EQ(options.size(), 9) << "the nine B1 nouns that are not excluded";
    for (auto it = options.cbegin(); it != options.cend(); ++it) {
        EXPECT_GT(it.value(), 133 / 2) << it.key().toStdString();
        EXPECT_LT(it.value(), 133 * 3 / 2) << it.key().toStdString();
    }
    // The games: 400 games of 3 words out of the 30 A2 nouns, 40 each expected (5 standard
    // deviations each way).
    for (const QString &game : {u"kelimeyazma_soru_getir"_s, u"kelimeeslestirme_soru_getir"_s}) {
        SCOPED_TRACE(game.toStdString());
        const QMap<QString, int> words = counts(u"select id from %1(3 + 0 * g, 'A2', 'NOUN', 'tr')"_s.arg(game), 400);
        ASSERT_EQ(words.size(), 30);
        for (auto it = words.cbegin(); it != words.cend(); ++it) {
            EXPECT_GT(it.value(), 8) << it.key().toStdString();
            EXPECT_LT(it.value(), 75) << it.key().toStdString();
        }
    }
}

TEST_F(DrawsByPosition, GamesTakeWordsWithAMeaningInTheLanguageAndNoTwoAlike)
{
    // Two nouns with the same article and word, two with the same meaning in another case,
    // one with a blank German text.
    sql(uR"(insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey", "KelimeArtikel")
            values (1001, 'Bank', 'NOUN', 'C1', 'die'), (1002, 'Bank', 'NOUN', 'C1', 'die'),
                   (1003, 'Hut', 'NOUN', 'C1', 'der'), (1004, 'Mütze', 'NOUN', 'C1', 'die'),
                   (1005, ' ', 'NOUN', 'C1', null), (1006, 'Tor', 'NOUN', 'C1', 'das');
            insert into kelime_anlamlari (kelime_id, dil, anlam)
            values (1001, 'tr', 'banka'), (1002, 'tr', 'bank'), (1003, 'tr', 'Cap'), (1004, 'tr', 'cap'),
                   (1005, 'tr', 'boş'), (1006, 'tr', 'kapı'), (1006, 'pl', 'brama'))"_s);
    for (int round = 0; round < 20; ++round) {
        const QList<QStringList> matching =
            asLearner(u"select almanca, kelime_artikel, ceviri from kelimeeslestirme_soru_getir(10, 'C1', 'NOUN', 'tr')"_s);
        ASSERT_EQ(matching.size(), 4) << "Bank once, Hut or Mütze, the blank word and Tor";
        QSet<QString> german, meanings;
        for (const QStringList &row : matching) {
            german.insert(row[1] + u' ' + row[0]);
            meanings.insert(row[2].toLower());
        }
        EXPECT_EQ(german.size(), 4);
        EXPECT_EQ(meanings.size(), 4);

        const QStringList writing = column(u"select almanca from kelimeyazma_soru_getir(10, 'C1', 'NOUN', 'tr')"_s);
        EXPECT_EQ(writing.size(), 5);
        EXPECT_FALSE(writing.contains(u" "_s)) << "a blank German text is never asked";
    }
    // Only words with a meaning in the language, and none whose meaning there is blank.
    EXPECT_EQ(column(u"select id from kelimeeslestirme_soru_getir(10, 'C1', null, 'pl')"_s), QStringList{u"1006"_s});
    const QSet<QString> english = idSet(column(u"select id from kelimeyazma_soru_getir(100, 'A1', 'NOUN', 'en')"_s));
    EXPECT_EQ(english.size(), 30);
    for (int id = 801; id <= 810; ++id)
        EXPECT_FALSE(english.contains(QString::number(id)));
    EXPECT_TRUE(column(u"select id from kelimeyazma_soru_getir(0, null, null, 'tr')"_s).isEmpty());
    sql(u"delete from \"AlmancaKelimelerTablo\" where id between 1001 and 1006"_s);
}

TEST_F(DrawsByPosition, TheDrawsFollowTheContentAsItChanges)
{
    ASSERT_EQ(drawTablesDisagree(), QString());
    // New words with meanings, a noun moved to another level, a verb that changes its kind,
    // a meaning made blank and one filled in, words deleted (their meanings go with them).
    sql(uR"(insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey")
            select 2000 + i, 'neu' || i, 'ADJ', 'A1' from generate_series(1, 8) i;
            insert into kelime_anlamlari (kelime_id, dil, anlam) select 2000 + i, 'ar', 'جديد' from generate_series(1, 8) i)"_s);
    ASSERT_EQ(drawTablesDisagree(), QString());
    EXPECT_EQ(column(u"select id from kelimeeslestirme_soru_getir(10, 'A1', 'ADJ', 'ar')"_s).size(), 1)
        << "eight words with one meaning are one pair";
    sql(u"update \"AlmancaKelimelerTablo\" set \"Duzey\" = 'C2' where id = 805"_s);
    sql(u"update \"AlmancaKelimelerTablo\" set \"FiilAyrim\" = 'trennbare' where id = 901"_s);
    sql(u"update kelime_anlamlari set anlam = '' where kelime_id = 806 and dil = 'tr'"_s);
    sql(u"update kelime_anlamlari set anlam = 'cat' where kelime_id = 801 and dil = 'en'"_s);
    sql(u"delete from \"AlmancaKelimelerTablo\" where id in (2001, 2002, 802)"_s);
    ASSERT_EQ(drawTablesDisagree(), QString());

    const QList<QStringList> c2 = asLearner(u"select id, \"Duzey\" from kelimeogrenme_sik_random_getir('NOUN', array['C2'], 4, null)"_s);
    ASSERT_EQ(c2.size(), 4);
    EXPECT_EQ(c2[0], (QStringList{u"805"_s, u"C2"_s})) << "the one C2 noun first, others make up the number";
    EXPECT_NE(c2[1][1], u"C2"_s);
    EXPECT_TRUE(idSet(column(u"select id from kelimeogrenme_sik_verb_getir('trennbare', 20, array['A1'])"_s)).contains(u"901"_s));
    const QSet<QString> turkish = idSet(column(u"select id from kelimeyazma_soru_getir(100, 'A1', 'NOUN', 'tr')"_s));
    EXPECT_FALSE(turkish.contains(u"806"_s));
    EXPECT_FALSE(turkish.contains(u"802"_s));
    EXPECT_TRUE(idSet(column(u"select id from kelimeyazma_soru_getir(100, 'A1', 'NOUN', 'en')"_s)).contains(u"801"_s));

    // What the tests changed goes back, through the same triggers.
    sql(uR"(delete from "AlmancaKelimelerTablo" where id between 2000 and 2008;
            update "AlmancaKelimelerTablo" set "Duzey" = 'A1' where id = 805;
            update "AlmancaKelimelerTablo" set "FiilAyrim" = 'untrennbare' where id = 901;
            update kelime_anlamlari set anlam = 'anlam 806' where kelime_id = 806 and dil = 'tr';
            update kelime_anlamlari set anlam = ' ' where kelime_id = 801 and dil = 'en';
            insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey", "KullanimSikligi", "KelimeArtikel",
                                                 "HalKat_v3_Kompakt")
            values (802, 'Nomen2', 'NOUN', 'A1', 1000 - 7 * 2 - 2, 'das',
                    '{"f": {"Nomen2": [{"n": 0, "c": 0}], "Nomen2e": [{"n": 1, "c": 0}]}}');
            insert into kelime_anlamlari values (802, 'tr', 'anlam 802'), (802, 'en', ' ');)"_s);
    EXPECT_EQ(drawTablesDisagree(), QString());
}

namespace {

// The pools as they were defined before they read level by level (their rows and order are
// the contract); their paradigms parsed on every call.
const QString kPluralDefinition = uR"(
select w.id, w."KelimeArtikel", w."AlmancaKelime", w."HalKat_v3_Kompakt", c.plural,
       case when left(c.plural, length(w."AlmancaKelime")) = w."AlmancaKelime" then 'regelmäßig' else 'unregelmäßig' end,
       (select a.anlam from kelime_anlamlari a where a.kelime_id = w.id and a.dil in ('%3', 'en', 'tr')
         order by array_position(array['%3', 'en', 'tr'], a.dil) limit 1)
  from "AlmancaKelimelerTablo" w
       cross join lateral (
         select (select f.yuzey from ic.mg_paradigma_formlari(w."HalKat_v3_Kompakt") f
                  where f.ozellik ->> 'n' = '1' and f.ozellik ->> 'c' = '0' order by f.sira limit 1) as plural,
                exists (select 1 from ic.mg_paradigma_formlari(w."HalKat_v3_Kompakt") f where f.ozellik ->> 'n' = '0') as tekil) c
 where w."KelimeTuru" = 'NOUN' and w."Duzey" = any (ic.mg_duzey_listesi('%1'))
   and coalesce(w."KelimeArtikel", '') <> '' and c.plural is not null and c.tekil and w.id <> 803
 order by array_position(ic.mg_duzey_listesi('%1'), w."Duzey"), w."KullanimSikligi" desc, w.id
 limit %2)"_s;

const QString kVerbDefinition = uR"(
select w.id, w."AlmancaKelime",
       (select a.anlam from kelime_anlamlari a where a.kelime_id = w.id and a.dil in ('%4', 'en', 'tr')
         order by array_position(array['%4', 'en', 'tr'], a.dil) limit 1),
       case when w."FiilAyrim" = 'trennbare' then 'trennbar' else 'untrennbar' end,
       case when w."FiilAyrim" = 'trennbare'
                 and json_typeof(nullif(btrim(w."HalKat_v3_Kompakt"), '')::json -> 'a' -> 0 -> 'f') = 'object'
            then (nullif(btrim(w."HalKat_v3_Kompakt"), '')::json -> 'a' -> 0)::text else w."HalKat_v3_Kompakt" end
  from "AlmancaKelimelerTablo" w
 where w."KelimeTuru" = 'VERB' and w."Duzey" = any (ic.mg_duzey_listesi('%1'))
   and w."FiilAyrim" in ('trennbare', 'untrennbare')
   and ('%3' = 'karisik' or ('%3' = 'trennbar') = (w."FiilAyrim" = 'trennbare'))
 order by array_position(ic.mg_duzey_listesi('%1'), w."Duzey"), w."KullanimSikligi" desc, w.id
 limit %2)"_s;

} // namespace

TEST_F(DrawsByPosition, TheDrillPoolsAreThoseOfTheirDefinitionLevelByLevel)
{
    struct Case
    {
        QString levels;
        int limit;
        QString language;
    };
    const Case cases[] = {{u"A1"_s, 1000, u"tr"_s}, {u"A1"_s, 7, u"en"_s},     {u"A2,A1"_s, 1000, u"en"_s},
                          {u"B1, a1"_s, 45, u"ar"_s}, {u"A1,A2,B1"_s, 1000, u"tr"_s}, {u"C1"_s, 10, u"tr"_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE((c.levels + u' ' + QString::number(c.limit) + u' ' + c.language).toStdString());
        const QList<QStringList> plural = asLearner(
            u"select * from mg_cogul_havuzu_getir('%1', %2, '%3')"_s.arg(c.levels).arg(c.limit).arg(c.language));
        EXPECT_EQ(plural, sql(kPluralDefinition.arg(c.levels).arg(c.limit).arg(c.language)));
        for (const QString &kind : {u"karisik"_s, u"trennbar"_s, u"untrennbar"_s}) {
            const QList<QStringList> verbs = asLearner(u"select * from mg_fiil_havuzu_getir('%1', %2, '%3', '%4')"_s
                                                           .arg(c.levels)
                                                           .arg(c.limit)
                                                           .arg(kind, c.language));
            EXPECT_EQ(verbs, sql(kVerbDefinition.arg(c.levels).arg(c.limit).arg(kind, c.language))) << kind.toStdString();
        }
    }
    // Nouns without a plural, without a singular or without JSON are not asked; an umlaut plural
    // is irregular; the plural is the paradigm's first nominative plural.
    const QList<QStringList> pool = asLearner(u"select id, plural, duzen from mg_cogul_havuzu_getir('A1', 1000, 'tr')"_s);
    QMap<QString, QStringList> byId;
    for (const QStringList &row : pool)
        byId.insert(row[0], row);
    EXPECT_FALSE(byId.contains(u"803"_s)) << "not JSON";
    EXPECT_FALSE(byId.contains(u"807"_s)) << "no plural";
    EXPECT_FALSE(byId.contains(u"811"_s)) << "no singular";
    EXPECT_EQ(byId.value(u"801"_s).value(1), u"Nomen1e"_s);
    EXPECT_EQ(byId.value(u"810"_s).value(1), u"ÜNomen10e"_s);
    EXPECT_EQ(byId.value(u"810"_s).value(2), u"unregelmäßig"_s);
    EXPECT_EQ(byId.value(u"801"_s).value(2), u"regelmäßig"_s);

    // A paradigm that changes changes the pool; one that breaks leaves the noun out.
    sql(u"update \"AlmancaKelimelerTablo\" set \"HalKat_v3_Kompakt\" = '{\"f\": {\"Nomen3\": [{\"n\": 0}], "
        "\"Nomina3\": [{\"n\": 1, \"c\": 0}]}}' where id = 803"_s);
    sql(u"update \"AlmancaKelimelerTablo\" set \"HalKat_v3_Kompakt\" = 'kaputt' where id = 801"_s);
    sql(u"update \"AlmancaKelimelerTablo\" set \"KullanimSikligi\" = 5000 where id = 838"_s);
    const QList<QStringList> changed = asLearner(u"select id, plural from mg_cogul_havuzu_getir('A1', 3, 'tr')"_s);
    ASSERT_EQ(changed.size(), 3);
    EXPECT_EQ(changed[0], (QStringList{u"838"_s, u"Nomen38e"_s})) << "the most frequent first";
    const QStringList all = column(u"select id || ':' || plural from mg_cogul_havuzu_getir('A1', 1000, 'tr')"_s);
    EXPECT_TRUE(all.contains(u"803:Nomina3"_s));
    EXPECT_FALSE(idSet(column(u"select id from mg_cogul_havuzu_getir('A1', 1000, 'tr')"_s)).contains(u"801"_s));
    sql(uR"(update "AlmancaKelimelerTablo" set "HalKat_v3_Kompakt" = '{"f": {' where id = 803;
            update "AlmancaKelimelerTablo" set "HalKat_v3_Kompakt" = '{"f": {"Nomen1": [{"n": 0, "c": 0}],
              "Nomen1e": [{"n": 1, "c": 0}]}}' where id = 801;
            update "AlmancaKelimelerTablo" set "KullanimSikligi" = 1000 - 7 * (38 % 13) - 38 where id = 838)"_s);
}

TEST_F(DrawsByPosition, TheVocabularyStageMasteryIsThatOfItsDefinition)
{
    // Two stages: nouns and verbs of A1; every type of A2 with the Goethe-B1 mark.
    sql(uR"(insert into kelimeogrenme_asamalari (asama_id, blok, blok_sirasi, seviye, kelime_turleri, goethe_b1_list,
                                                cevaplama_modu, gecis_yuzdesi)
            values (30, 'X', 1, 'A1', '{NOUN,VERB}', '{0,1}', 'c', 5), (31, 'X', 2, 'A2', '{}', '{1}', 'c', null);
            update "AlmancaKelimelerTablo" set "GoetheB1" = 1 where id in (841, 842, 843, 844, 925, 926))"_s);
    // Mean scores and answers on both sides of "at least twice, 8 or more".
    sql(uR"(insert into user_stat_kelime (user_id, kelime_id, soru_toplam, soru_dogru, soru_kismi_dogru, soru_yanlis,
                                         soru_toplam_puan, soru_ort, son_cevap_tarihi)
            select '%1', v.id, v.t, v.t, 0, 0, v.p, v.p::float8 / v.t, now() - interval '1 day'
            from (values (801, 2, 16), (804, 2, 15), (805, 1, 9), (806, 3, 30), (808, 5, 39), (809, 5, 41),
                         (901, 20, 200), (902, 2, 20), (841, 2, 20), (842, 4, 31), (843, 1, 10), (925, 2, 17),
                         (927, 2, 20)) as v (id, t, p))"_s.arg(s_uid));
    const QString definition = uR"(
with a as (select * from kelimeogrenme_asamalari where asama_id = %2),
h as (select w.id from "AlmancaKelimelerTablo" w, a
      where (cardinality(a.kelime_turleri) = 0 or w."KelimeTuru" = any(a.kelime_turleri)) and w."Duzey" = a.seviye
        and (cardinality(a.goethe_b1_list) = 0 or w."GoetheB1" = any(a.goethe_b1_list))),
n as (select (select count(*) from h)::integer as havuz,
             (select count(*) from user_stat_kelime s join h on h.id = s.kelime_id
              where s.user_id = '%1' and s.soru_toplam >= 2 and s.soru_ort >= 8)::integer as usta)
select n.havuz, n.usta, case when n.havuz > 0 then round(100.0 * n.usta / n.havuz, 1)::double precision else 0 end,
       coalesce(a.gecis_yuzdesi, 80), n.havuz > 0 and 100.0 * n.usta / n.havuz >= coalesce(a.gecis_yuzdesi, 80)
from a, n)"_s;
    const auto check = [&](const char *when, const QString &expectedMastered30) {
        SCOPED_TRACE(when);
        for (int stage : {30, 31}) {
            const QList<QStringList> mastery = asLearner(u"select * from kelimeogrenme_modc_mastery_getir(%1)"_s.arg(stage));
            EXPECT_EQ(mastery, sql(definition.arg(s_uid).arg(stage))) << stage;
            if (stage == 30)
                EXPECT_EQ(mastery.value(0).value(1), expectedMastered30);
        }
    };
    // A1 nouns and verbs: 801 (8.0, twice), 806, 809 and 901, 902.
    check("as stored", u"5"_s);
    // Answers move words across the line: 804 up to 8.0 over three answers (15 + 9), 801 down.
    asLearner(u"select kelime_stat_kaydet(804, 9); select kelime_stat_kaydet(801, 0); select kelime_stat_kaydet(805, 10)"_s);
    check("after answers", u"6"_s);
    // The stage passes at 5 %: the pass is recorded with the server's figure.
    asLearner(u"select kelimeogrenme_modc_gecis_yaz(30, 99)"_s);
    EXPECT_EQ(value(u"select mastery_yuzde from user_kelimeogrenme_asama_gecis where user_id = '%1' and asama_id = 30"_s.arg(s_uid)),
              value(u"select round(round(100.0 * 6 / count(*), 1))::int from \"AlmancaKelimelerTablo\" "
                    "where \"KelimeTuru\" in ('NOUN', 'VERB') and \"Duzey\" = 'A1'"_s));
    sql(uR"(delete from user_kelimeogrenme_asama_gecis where user_id = '%1';
            delete from user_stat_kelime where user_id = '%1';
            delete from kelimeogrenme_asamalari where asama_id in (30, 31);
            update "AlmancaKelimelerTablo" set "GoetheB1" = 0 where id in (841, 842, 843, 844, 925, 926))"_s.arg(s_uid));
}

namespace {

// Sentences over four levels: every structure and none, every tense and none, extras letters
// in and out of the blacklists, 2 to 12 words, every thirteenth with a subordinating conjunction
// (a "nebensatz"); the columns the filters read come from the token list, as the content's do.
const QString kSentences = uR"(
insert into "AlmancaCumlelerTablo" (id, "AlmancaCumle", "CumleYapi", "Duzey", tempus, struktur, person, extras)
select %1 + i, 'Satz ' || i,
       ((select jsonb_agg(jsonb_build_array('w' || g, '', 'w' || g, case when i % 13 = 0 and g = 1 then 'S' else 'N' end))
         from generate_series(1, 2 + (i * 7) % 11) g) || '[[".", "", ".", "$."]]'::jsonb)::text,
       (array['A1', 'A1', 'A2', 'B1'])[1 + i % 4],
       case when i % 6 < 5 then i % 6 end, case when i % 9 < 8 then i % 9 end, 0,
       (array['', 'T', 'M', 'X', 'PZ', '', 'Q'])[1 + (i / 3) % 7]
from generate_series(1, %2) i)"_s;

} // namespace

TEST_F(DrawsByPosition, TheSentenceBuildingStageMasteryIsThatOfItsDefinition)
{
    sql(kSentences.arg(5000).arg(400));
    sql(uR"(insert into cumle_asamalari (asama_id, blok, blok_sirasi, seviye, strukturler, kelime_sayisi_min,
                                         kelime_sayisi_max, tempuslar, extras_blacklist, yapilar_blacklist, gecis_yuzdesi)
            values (1, 'X', 1, 'A1', '{AS}', 3, 5, '{0}', '{M,P,T,V,Z,G,R,X}',
                    '{nebensatz,relativsatz,konditionalis,zustandspassiv,trennbargetrennt}', 80),
                   (2, 'X', 2, 'A1', '{}', 2, 12, '{}', '{}', '{}', 1),
                   (3, 'X', 3, 'A2', '{VN,WF,JN}', 4, 9, '{0,1,2}', '{P,Z}', '{nebensatz}', null),
                   (4, 'Y', 1, 'B1', '{}', 3, 8, '{}', '{X}', '{}', 60))"_s);
    // Answers of the learner on both sides of "ten answers, a mean of 8".
    sql(uR"(insert into user_stat_cumle_struktur (user_id, struktur, soru_toplam, soru_dogru, soru_yanlis, soru_ort)
            values ('%1', 'AS', 12, 12, 0, 9), ('%1', 'VN', 3, 1, 2, 5), ('%1', 'NS', 10, 9, 1, 8),
                   ('%1', 'K2', 20, 20, 0, 10), ('%1', 'WF', 15, 7, 8, 6.5))"_s.arg(s_uid));
    // The mastery as it was computed before the counts were kept: the stage's sentences counted.
    const QString definition = uR"(
with a as (select * from cumle_asamalari where asama_id = %2),
h as (select ic.struktur_kodu(c.struktur) as kod, count(*)::integer as n
      from "AlmancaCumlelerTablo" c, a
      where c."Duzey" = a.seviye and c.kelime_sayisi between a.kelime_sayisi_min and a.kelime_sayisi_max
        and (cardinality(a.strukturler) = 0 or ic.struktur_kodu(c.struktur) = any(a.strukturler))
        and (cardinality(a.tempuslar) = 0 or c.tempus = any(a.tempuslar))
        and translate(c.extras, array_to_string(a.extras_blacklist, ''), '') = c.extras
        and not (c.yapilar && a.yapilar_blacklist)
      group by 1),
o as (select (select sum(h.n)::integer from h) as havuz,
             array_agg(coalesce(s.soru_toplam, 0)) as toplamlar, array_agg(coalesce(s.soru_ort, 0)) as ortlar
      from h left join user_stat_cumle_struktur s on s.user_id = '%1' and s.struktur = h.kod
      where h.kod is not null)
select m.* from a, o, ic.asama_mastery_hesapla(o.toplamlar, o.ortlar, o.havuz, a.gecis_yuzdesi) m)"_s;
    // The kept counts against a count of the sentences: empty when they agree.
    const QString countsDisagree = uR"(
with beklenen as (
  select a.asama_id, coalesce(ic.struktur_kodu(c.struktur), '') as kod, count(*)::integer as sayi
  from cumle_asamalari a join "AlmancaCumlelerTablo" c on c."Duzey" = a.seviye
   and c.kelime_sayisi between a.kelime_sayisi_min and a.kelime_sayisi_max
   and (cardinality(a.strukturler) = 0 or ic.struktur_kodu(c.struktur) = any(a.strukturler))
   and (cardinality(a.tempuslar) = 0 or c.tempus = any(a.tempuslar))
   and translate(c.extras, array_to_string(a.extras_blacklist, ''), '') = c.extras
   and not (c.yapilar && a.yapilar_blacklist)
  group by 1, 2),
kept as (select asama_id, kod, sayi from ic.cumle_asama_havuzlari where sayi > 0)
select string_agg(format('%s/%s', asama_id, kod), ' ')
from ((table beklenen except table kept) union (table kept except table beklenen)) d)"_s;
    const auto check = [&](const char *when, std::initializer_list<int> stages) {
        SCOPED_TRACE(when);
        EXPECT_EQ(value(countsDisagree), QString());
        for (int stage : stages) {
            const QList<QStringList> mastery = asLearner(u"select * from cumle_modc_mastery_getir(%1)"_s.arg(stage));
            EXPECT_EQ(mastery, sql(definition.arg(s_uid).arg(stage))) << stage;
        }
    };
    check("as stored", {1, 2, 3, 4, 5});
    // Stage 2 holds every A1 sentence; the learner has mastered AS, NS and K2 of its structures.
    const QList<QStringList> all = asLearner(u"select havuz_toplam, ustalasildi from cumle_modc_mastery_getir(2)"_s);
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0], (QStringList{value(u"select count(*) from \"AlmancaCumlelerTablo\" where \"Duzey\" = 'A1'"_s),
                                   u"3"_s}));
    // Sentences rewritten: other structures, levels, extras and token lists (so other word counts
    // and constructions), one statement each; then some deleted, more added.
    sql(uR"(update "AlmancaCumlelerTablo" set struktur = case when struktur is null then 0 when struktur = 7 then null
                                                       else struktur + 1 end where id % 5 = 0;
            update "AlmancaCumlelerTablo" set "Duzey" = 'A2', extras = 'Z' where id % 8 = 1;
            update "AlmancaCumlelerTablo" set "CumleYapi" = '[["Weil", "", "weil", "S"], ["ich", "", "ich", "P"],
              ["gehe", "", "gehen", "V"], [".", "", ".", "$."]]' where id % 11 = 3;
            update "AlmancaCumlelerTablo" set person = 1 where id % 3 = 0)"_s);
    check("after updates", {1, 2, 3, 4});
    sql(u"delete from \"AlmancaCumlelerTablo\" where id % 7 = 0"_s);
    check("after a delete", {1, 2, 3, 4});
    sql(kSentences.arg(6000).arg(120));
    check("after an insert", {1, 2, 3, 4});
    // Stages changed: filters widened, one renumbered, one deleted, one added.
    sql(uR"(update cumle_asamalari set strukturler = '{}', kelime_sayisi_max = 12 where asama_id = 1;
            update cumle_asamalari set asama_id = 6 where asama_id = 4;
            delete from cumle_asamalari where asama_id = 3;
            insert into cumle_asamalari (asama_id, blok, blok_sirasi, seviye, strukturler, kelime_sayisi_min,
                                         kelime_sayisi_max, tempuslar, extras_blacklist, yapilar_blacklist)
            values (7, 'Y', 2, 'A2', '{NS,K2,AS}', 2, 12, '{}', '{}', '{}'))"_s);
    check("after the stages changed", {1, 2, 3, 4, 6, 7});
    EXPECT_EQ(value(u"select count(*) from ic.cumle_asama_havuzlari where asama_id in (3, 4)"_s), u"0"_s);
    // A pass is recorded with the server's figure (stage 2 needs 1 %).
    asLearner(u"select cumle_modc_gecis_yaz(2, 99)"_s);
    EXPECT_EQ(value(u"select mastery_yuzde from user_cumle_asama_gecis where user_id = '%1' and asama_id = 2"_s.arg(s_uid)),
              value(u"select round(ustalasildi_yuzde::numeric)::int from (%1) d"_s.arg(definition.arg(s_uid).arg(2))));
    sql(u"truncate \"AlmancaCumlelerTablo\" cascade"_s);
    check("after the sentences were emptied", {1, 2, 6, 7});
    EXPECT_EQ(value(u"select count(*) from ic.cumle_asama_havuzlari where sayi > 0"_s), u"0"_s);
    sql(uR"(delete from user_cumle_asama_gecis where user_id = '%1';
            delete from user_stat_cumle_struktur where user_id = '%1';
            delete from cumle_asamalari)"_s.arg(s_uid));
}

TEST_F(DrawsByPosition, TheGuestSentenceComesFromItsPoolPastTheSentencesShown)
{
    sql(kSentences.arg(7000).arg(800));
    const QStringList pool = column(uR"(select id from "AlmancaCumlelerTablo"
        where "Duzey" = 'A1' and kelime_sayisi between 3 and 7 and struktur in (0, 1, 2, 3) and tempus = 0
          and translate(extras, 'MPTVZGRX', '') = extras
          and not (yapilar && array['nebensatz', 'relativsatz', 'konditionalis', 'zustandspassiv', 'trennbargetrennt']))"_s);
    ASSERT_GE(pool.size(), 5);
    // Every call passes over the sentences shown so far, until the pool is used up.
    QStringList shown;
    for (int i = 0; i <= pool.size(); ++i) {
        const QString id =
            column(u"select id from misafir_cumle_siradaki(array[%1]::integer[])"_s.arg(shown.join(u','))).value(0);
        ASSERT_FALSE(id.isEmpty());
        if (shown.contains(id))
            break;
        shown << id;
    }
    EXPECT_EQ(idSet(shown), idSet(pool));
    // Then a sentence shown before serves again; the rows are the sentence's.
    const QList<QStringList> again = asLearner(
        u"select id, \"Duzey\", struktur from misafir_cumle_siradaki(array[%1]::integer[])"_s.arg(shown.join(u',')));
    ASSERT_EQ(again.size(), 1);
    EXPECT_TRUE(pool.contains(again[0].value(0)));
    EXPECT_EQ(again[0].value(1), u"A1"_s);
    EXPECT_TRUE(QStringList({u"AS"_s, u"VN"_s, u"WF"_s, u"JN"_s}).contains(again[0].value(2)));
    sql(u"delete from \"AlmancaCumlelerTablo\" where id between 7001 and 7800"_s);
}
