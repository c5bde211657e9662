// What a learner records cannot be forged: statistics and daily activity are
// written only by their procedures, which bound every value an answer can
// earn; learning-path counters stay within their scale; list arguments and
// the shared filter cache are bounded. Everything goes through the client, as
// a learner's own session would send it.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

using Member = backend_test::SignedUpMember;
using backend_test::refusal;

// Holds no state: each test signs up members of its own and its checks on learner tables filter by
// their user_id, so tests that run side by side do not see each other's rows.
class ForgedValues : public ::testing::Test
{
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }

    static Member member(const QString &tag) { return backend_test::signedUpMember(tag, u"sahte-deger-1"_s); }

    // Reads through the admin connection, not the learner's client, so a check sees what is stored
    // whatever the learner's own role may select.
    static QString value(const QString &sql) { return backend_test::adminValue(sql); }
};

} // namespace

TEST_F(ForgedValues, StatisticsAndActivityAreNotWrittenDirectly)
{
    const Member m = member(u"direkt"_s);
    // The lowest id in the word table serves both the direct insert and the later procedure calls.
    // The inner quotes are needed because PostgreSQL folds unquoted names to lower case.
    const QString word = value(uR"(select min(id) from "AlmancaKelimelerTablo")"_s);
    struct Case
    {
        QString table;
        QJsonObject row;
    };
    // Modest and absurd values stand side by side on purpose: the refusal must be the same for
    // each, because it concerns the right to write and not the value.
    const QList<Case> cases{
        {u"user_stat_kelime"_s, {{u"kelime_id"_s, word.toInt()}, {u"soru_toplam"_s, 50}, {u"soru_ort"_s, 10}}},
        {u"user_stat_tempus"_s, {{u"tempus"_s, u"F1"_s}, {u"soru_toplam"_s, 500}, {u"soru_ort"_s, 10}}},
        {u"user_stat_satzglied"_s, {{u"rol"_s, u"da"_s}, {u"soru_toplam"_s, 500}, {u"soru_ort"_s, 10}}},
        {u"user_stat_cumle"_s, {{u"seviye"_s, u"C1"_s}, {u"soru_toplam"_s, 500}}},
        {u"user_stat_cumle_struktur"_s, {{u"struktur"_s, u"NS"_s}, {u"soru_toplam"_s, 500}}},
        {u"user_stat_mini_gramer"_s, {{u"modul"_s, u"fiil"_s}, {u"anahtar"_s, QString(100000, u'x')}}},
        {u"user_stat_sayi"_s, {{u"kategori"_s, u"x"_s}}},
        {u"user_daily_activity"_s, {{u"kelime_tur"_s, u"NOUN"_s}, {u"toplam_puan"_s, 100000}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        QJsonObject row = c.row;
        // The row names the member's own id, so the refusal cannot be put down to writing for
        // somebody else.
        row.insert(u"user_id"_s, m.id);
        const auto inserted = refusal(m.client->from(c.table).insert(row).execute());
        ASSERT_TRUE(inserted.has_value());
        // 42501 is PostgreSQL's insufficient_privilege. A wrong type or a violated constraint has
        // another code, so a row that is merely malformed would not pass here.
        EXPECT_EQ(inserted->code(), u"42501"_s);
    }
    // A row the procedure wrote cannot be raised either.
    await(m.client->rpc(u"save_tempus_answer"_s, {{u"p_tempus"_s, u"Pr"_s}, {u"p_dogru"_s, true}, {u"p_puan"_s, 10}}));
    // The filter picks the member's own row, which the call above has just created, and the value
    // sent is the largest signed 32-bit integer.
    const auto raised = refusal(
        m.client->from(u"user_stat_tempus"_s).update({{u"soru_toplam"_s, 2147483647}}).eq(u"user_id"_s, m.id).execute());
    ASSERT_TRUE(raised.has_value());
    EXPECT_EQ(raised->code(), u"42501"_s);
    // One answer was saved, so the count must still be 1 after the refused update.
    EXPECT_EQ(value(u"select soru_toplam from user_stat_tempus where user_id = '%1'"_s.arg(m.id)), u"1"_s);
    // ... and the procedures still write for their learner.
    await(m.client->rpc(u"kelime_stat_kaydet"_s, {{u"p_kelime_id"_s, word.toInt()}, {u"p_puan"_s, 10}}));
    await(m.client->rpc(u"artikel_cevap_kaydet"_s, {{u"p_kelime_id"_s, word.toInt()}, {u"p_dogru"_s, true}}));
    await(m.client->rpc(u"save_satzglied_stat"_s, {{u"p_rol"_s, u"sb"_s}, {u"p_score"_s, 10}}));
    await(m.client->rpc(u"cumle_stat_yaz"_s, {{u"p_seviye"_s, u"A1"_s}, {u"p_puan"_s, 10}}));
    // The two calls that name this word leave 1 in each of the two counters, joined here as 1/1.
    EXPECT_EQ(value(u"select soru_toplam || '/' || soru_art_toplam from user_stat_kelime where user_id = '%1'"_s.arg(m.id)),
              u"1/1"_s);
    EXPECT_EQ(value(u"select count(*) from user_stat_satzglied where user_id = '%1'"_s.arg(m.id)), u"1"_s);
    EXPECT_EQ(value(u"select count(*) from user_stat_cumle where user_id = '%1'"_s.arg(m.id)), u"1"_s);
}

TEST_F(ForgedValues, PointsAreBoundedByWhatOneAnswerCanEarn)
{
    const Member m = member(u"puan"_s);
    struct Case
    {
        bool correct;
        int points;
        // What this one call may add to the sum, not the value of the column afterwards.
        int stored;
    };
    // A wrong tense answer earns less than 7 points, a correct one at most 10 and a bonus point.
    const QList<Case> tense{{false, 100, 6}, {true, 100, 11}, {true, -5, 0}, {false, 3, 3}, {true, 10, 10}};
    // The running sum the column must show after each call: 6, 17, 17, 20, 30. Checking every
    // step, not just the end, keeps two opposite errors from cancelling out.
    int total = 0;
    for (const Case &c : tense) {
        SCOPED_TRACE(c.points);
        await(m.client->rpc(u"save_tempus_answer"_s,
                            {{u"p_tempus"_s, u"Pt"_s}, {u"p_dogru"_s, c.correct}, {u"p_puan"_s, c.points}}));
        total += c.stored;
        EXPECT_EQ(value(u"select soru_toplam_puan from user_stat_tempus where user_id = '%1' and tempus = 'Pt'"_s.arg(m.id)),
                  QString::number(total));
    }
    // A day's activity: 10 points and one bonus point per answer at most.
    const QList<std::pair<int, int>> daily{{100000, 11}, {-5, 0}, {11, 11}, {7, 7}};
    // Starts again for the other table; the expected sums are 11, 11, 22 and 29.
    total = 0;
    for (const auto &[sent, stored] : daily) {
        SCOPED_TRACE(sent);
        await(m.client->rpc(u"update_daily_stats"_s, {{u"puan_val"_s, sent}, {u"kelime_tur_val"_s, u"TEMPUS"_s}}));
        total += stored;
        EXPECT_EQ(value(u"select toplam_puan from user_daily_activity where user_id = '%1' and kelime_tur = 'TEMPUS'"_s.arg(m.id)),
                  QString::number(total));
    }
    // All four calls count, including the one that sent -5: points out of range are cut to the
    // limit, and the call itself is not refused.
    EXPECT_EQ(value(u"select calisma_sayi from user_daily_activity where user_id = '%1' and kelime_tur = 'TEMPUS'"_s.arg(m.id)),
              u"4"_s);
}

TEST_F(ForgedValues, ADayHoldsABoundedNumberOfActivityKeys)
{
    const Member m = member(u"anahtar"_s);
    // Fills the day with the 64 distinct keys k0 to k63, so k64 below is the first one over the
    // limit.
    for (int i = 0; i < 64; ++i)
        await(m.client->rpc(u"update_daily_stats"_s, {{u"puan_val"_s, 10}, {u"kelime_tur_val"_s, u"k%1"_s.arg(i)}}));
    const auto more = refusal(m.client->rpc(u"update_daily_stats"_s, {{u"puan_val"_s, 10}, {u"kelime_tur_val"_s, u"k64"_s}}));
    ASSERT_TRUE(more.has_value());
    // 22023 is invalid_parameter_value: the procedure turns the key down, which is different from
    // lacking the right to call it.
    EXPECT_EQ(more->code(), u"22023"_s);
    // A key the day already has keeps counting.
    EXPECT_FALSE(refusal(m.client->rpc(u"update_daily_stats"_s, {{u"puan_val"_s, 10}, {u"kelime_tur_val"_s, u"k0"_s}})));
    // Neither the refused k64 nor the repeated k0 has added a row.
    EXPECT_EQ(value(u"select count(*) from user_daily_activity where user_id = '%1'"_s.arg(m.id)), u"64"_s);
}

TEST_F(ForgedValues, LearningPathCountersStayWithinTheirScale)
{
    const Member m = member(u"lernpfad"_s);
    const QString exam = value(u"select id from lernpfad_adim where adim_tipi = 'test' order by sira limit 1"_s);
    const QString practice = value(u"select id from lernpfad_adim where adim_tipi = 'alistirma' order by sira limit 1"_s);
    // Without a step of each type the cases below would write to no real step, so the test stops
    // here.
    ASSERT_FALSE(exam.isEmpty());
    ASSERT_FALSE(practice.isEmpty());
    // The conflict target is the pair of user and step, so the first write for a step inserts and
    // later ones update that same row. Returns the stored counter as text, read back by the admin
    // connection.
    const auto write = [&](const QString &step, qint64 counter) {
        await(m.client->from(u"user_lernpfad_ilerleme"_s)
                  .upsert(QJsonObject{{u"user_id"_s, m.id}, {u"adim_id"_s, step}, {u"sayac"_s, counter},
                                      {u"durum"_s, u"acik"_s}},
                          u"user_id, adim_id"_s)
                  .execute());
        return value(u"select sayac from user_lernpfad_ilerleme where user_id = '%1' and adim_id = '%2'"_s.arg(m.id, step));
    };
    struct Case
    {
        QString step;
        qint64 sent;
        QString stored;
    };
    // An exam's counter is a percentage; a practice step's an answer count. It never decreases.
    const QList<Case> cases{{exam, -5, u"0"_s},        {exam, 5000, u"100"_s}, {exam, 2147483647, u"100"_s},
                            {exam, 40, u"100"_s},      {practice, 5000, u"1000"_s}, {practice, 12, u"1000"_s}};
    // The order of the cases matters, since each builds on the row the one before left: 40 is
    // expected to read 100 only because 5000 was already cut to 100, and 12 reads 1000 for the
    // same reason.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sent);
        EXPECT_EQ(write(c.step, c.sent), c.stored);
    }
    // A first write below zero is zero.
    const Member fresh = member(u"lernpfad-yeni"_s);
    // Needs a new member, because the first one already has a row for the practice step. This is a
    // plain insert, so the limit is checked without the upsert's conflict handling.
    await(fresh.client->from(u"user_lernpfad_ilerleme"_s)
              .insert(QJsonObject{{u"user_id"_s, fresh.id}, {u"adim_id"_s, practice}, {u"sayac"_s, -5}})
              .execute());
    EXPECT_EQ(value(u"select sayac from user_lernpfad_ilerleme where user_id = '%1'"_s.arg(fresh.id)), u"0"_s);
}

TEST_F(ForgedValues, ListArgumentsHoldAtMostTenThousandElements)
{
    const Member m = member(u"liste"_s);
    const auto ids = [](int n) {
        QJsonArray a;
        for (int i = 1; i <= n; ++i)
            a.append(i);
        return a;
    };
    // Repeats a single value, so a refusal shows that the limit counts elements and not distinct
    // values.
    const auto levels = [](int n) {
        QJsonArray a;
        for (int i = 0; i < n; ++i)
            a.append(u"A1"_s);
        return a;
    };
    // The limit is inclusive: exactly 10,000 ids pass, and the same procedure refuses 10,001
    // below.
    EXPECT_FALSE(refusal(m.client->rpc(u"get_words_by_ids"_s, {{u"p_ids"_s, ids(10000)}})));
    for (const auto &[procedure, params] : QList<std::pair<QString, QJsonObject>>{
             {u"get_words_by_ids"_s, {{u"p_ids"_s, ids(10001)}}},
             {u"misafir_v2_siradaki"_s, {{u"p_gorulen_ids"_s, ids(200000)}}},
             {u"kelimeogrenme_cumle_getir"_s, {{u"p_kelime_id"_s, 1}, {u"p_ids"_s, ids(10001)}, {u"p_adet"_s, 1}}},
             {u"kelimebulma_yanitici_getir"_s, {{u"p_kelime_id"_s, 1}, {u"p_duzeyler"_s, levels(10001)}}}}) {
        SCOPED_TRACE(procedure.toStdString());
        const auto refused = refusal(m.client->rpc(procedure, params));
        ASSERT_TRUE(refused.has_value());
        // The code tells the limit apart from a missing procedure or a failed cast, which would
        // also be refusals.
        EXPECT_EQ(refused->code(), u"22023"_s);
    }
}

TEST_F(ForgedValues, AFullFilterCacheMakesRoomForNewFilters)
{
    // Filled with 4,096 entries of other filters (a guest's burst), inside one
    // transaction that is rolled back: a new filter is kept all the same. The
    // lock keeps other tests' filters, written at the same time, out of the count.
    const QString kept = value(uR"SQL(
        begin;
        lock table ic.cumle_havuz_sayilari in share row exclusive mode;
        delete from ic.cumle_havuz_sayilari;
        insert into ic.cumle_havuz_sayilari (tur, seviyeler, tempus_maske, harf_maske, yapi_maske, nesil, sayilar, eklendi)
          select 't', array['A1'], 1, 0, i, (select nesil from ic.cumle_icerik_ozeti), '{}', now() - interval '1 hour'
          from generate_series(1, 4096) i;
        select ic.cumle_havuz_sayilari('t', (select duzeyler from ic.cumle_icerik_ozeti), 31, 0, 0,
                                       (select nesil from ic.cumle_icerik_ozeti));
        select (select count(*) from ic.cumle_havuz_sayilari) || '/'
            || (select count(*) from ic.cumle_havuz_sayilari where yapi_maske = 0 and tempus_maske = 31);
        rollback;)SQL"_s);
    // The filler rows have yapi_maske 1 to 4096, so only the new filter matches 0 with
    // tempus_maske 31. Of 4,033 rows one is new and 4,032 are old: 4,096 - 4,032 = 64 old entries
    // made room for it.
    EXPECT_EQ(kept, u"4033/1"_s);
}
