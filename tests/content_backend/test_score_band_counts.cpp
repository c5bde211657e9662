// The criteria's counts (filtre_sayi) of the vocabulary and word-from-meaning
// choices, which take the words of the knowledge rate's score band from a
// finer distribution kept per band: the counts must be those of the definition
// while answers move words across the knowledge rate, across band edges and
// into a band that starts keeping its finer distribution, and concurrent
// answers must leave the kept distributions as a rebuild from the rows gives.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "platform/backend/backend_client.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

struct BandSession
{
    std::unique_ptr<BackendClient> client;
    QString userId;
};

BandSession member(const QString &tag)
{
    BandSession s{backend_test::localClient(), {}};
    await(s.client->initialize());
    await(s.client->auth()->signUp(backend_test::uniqueEmail(tag), u"bant-sifre-123"_s));
    s.userId = s.client->auth()->currentUser()->id;
    return s;
}

// One of the two exercises whose choice counts through the finer distributions.
struct Exercise
{
    const char *name;
    QString table;     // the statistics table
    QString kind;      // user_stat_bant_ozet.alistirma
    QString procedure; // the choice
    QString answer;    // the procedure that records an answer, and its score parameter
    QString scoreParam;
};

const QList<Exercise> kExercises{
    {"vocabulary", u"user_stat_kelime"_s, u"kelime"_s, u"kelimeogrenme_kelime_secim"_s, u"kelime_stat_kaydet"_s,
     u"p_puan"_s},
    {"word from meaning", u"user_stat_kelime_bulma"_s, u"bulma"_s, u"kelimebulma_kelime_secim"_s,
     u"save_kelime_bulma_stat"_s, u"p_score"_s},
};

// Words of cells of their own (a level none of the demo content has), so that the
// learner's bands there hold as many words as the fixture gives them. They stay:
// other tests may hold on to the highest id.
void addWords(const QString &type, int firstId, int count)
{
    backend_test::adminExec(uR"(insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey", "GoetheB1", "KullanimSikligi")
        select %2 + i, 'Bant' || (%2 + i), '%1', 'XB', 0, 3000 - i from generate_series(0, %3 - 1) i
        on conflict (id) do nothing)"_s.arg(type).arg(firstId).arg(count));
}

// A statistics row written as the owner (the triggers keep the totals): the word
// \a id answered \a answers times with mean score \a score.
QString statRowSql(const Exercise &e, const QString &uid, int id, double score, int answers)
{
    return uR"(insert into %1 (user_id, kelime_id, soru_toplam, soru_toplam_puan, soru_ort)
               values ('%2', %3, %5, round(%4 * %5)::integer, %4)
               on conflict (user_id, kelime_id) do update set soru_toplam = excluded.soru_toplam,
                 soru_toplam_puan = excluded.soru_toplam_puan, soru_ort = excluded.soru_ort;)"_s
        .arg(e.table, uid)
        .arg(id)
        .arg(score, 0, 'g', 17)
        .arg(answers);
}

bool hasBand(const Exercise &e, const QString &uid, const QString &type, int band)
{
    return backend_test::adminValue(uR"(select count(*) from user_stat_bant_ozet where user_id = '%1' and alistirma = '%2'
                                          and kelime_turu = '%3' and bant = %4)"_s.arg(uid, e.kind, type)
                                        .arg(band))
        == u"1"_s;
}

// Every kept distribution is that of its band's rows, and every band holding
// the threshold's number of words keeps one (a band that fell below it keeps its
// distribution, still exact).
void expectKeptAsTheRowsGive(const QString &uid)
{
    const QString wrong = backend_test::adminValue(uR"(
        with r as (
          select 'kelime' as alistirma, kelime_turu, duzey, goethe_b1, soru_ort, soru_toplam
          from user_stat_kelime where user_id = '%1' and soru_toplam > 0 and soru_ort is not null
          union all
          select 'bulma', kelime_turu, duzey, goethe_b1, soru_ort, soru_toplam
          from user_stat_kelime_bulma where user_id = '%1' and soru_toplam > 0 and soru_ort is not null),
        b as (select r.*, least(ic.bant_adimi(r.soru_ort) / 32, 20) + 1 as bant from r),
        beklenen as (
          select alistirma, kelime_turu, duzey, goethe_b1, bant, count(*) as n,
                 ic.bant_topla(ic.bant_adimi(soru_ort) - (bant - 1) * 32, soru_toplam) as dagilim
          from b group by 1, 2, 3, 4, 5)
        select string_agg(concat_ws(' ', coalesce(k.alistirma, e.alistirma), coalesce(k.kelime_turu, e.kelime_turu),
                                    coalesce(k.bant, e.bant)), '; ')
        from (select * from user_stat_bant_ozet where user_id = '%1') k
        full join beklenen e using (alistirma, kelime_turu, duzey, goethe_b1, bant)
        where (k.dagilim is null and e.n >= ic.bant_ozet_esigi())
           or (k.dagilim is not null and k.dagilim is distinct from coalesce(e.dagilim, array_fill(0, array[32, 16]))))"_s
                                                       .arg(uid));
    EXPECT_TRUE(wrong.isEmpty()) << "bands kept wrong or missing: " << wrong.toStdString();
}

} // namespace

class ScoreBandCounts : public ::testing::TestWithParam<Exercise>
{
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

// A learner whose knowledge rate falls in a band holding a couple of hundred
// words of one cell, spread over its 1/64-point steps; another cell's words in
// the same band without a finer distribution (fewer words), and a band one word
// short of keeping one.
TEST_P(ScoreBandCounts, TheCountsFollowTheirDefinitionAsAnswersMoveWordsAcrossTheRateAndTheBands)
{
    const Exercise &e = GetParam();
    const BandSession alice = member(u"bant-sayim"_s);
    const QString uid = alice.userId;
    addWords(u"XBANT"_s, 400001, 320);
    addWords(u"XBANTB"_s, 400401, 40);

    // 200 words in [6.5, 7.0) over every step, 30 at 2.0, 63 at 9.0 (band 19: one
    // word short of a finer distribution), the other cell's 20 in [6.5, 7.0);
    // answered 1 to 20 times (mean about 10.5).
    QString sql;
    for (int i = 0; i < 200; ++i)
        sql += statRowSql(e, uid, 400001 + i, 6.5 + (i % 32) / 64.0 + (i % 3) / 256.0, 1 + i % 20);
    for (int i = 0; i < 30; ++i)
        sql += statRowSql(e, uid, 400201 + i, 2.0, 1 + (i * 7) % 20);
    for (int i = 0; i < 63; ++i)
        sql += statRowSql(e, uid, 400231 + i, 9.0, 1 + (i * 3) % 20);
    for (int i = 0; i < 20; ++i)
        sql += statRowSql(e, uid, 400401 + i, 6.5 + i / 40.0, 1 + i % 20);
    backend_test::adminExec(sql);
    ASSERT_TRUE(hasBand(e, uid, u"XBANT"_s, 14)) << "the rate's band of the large cell keeps a finer distribution";
    ASSERT_FALSE(hasBand(e, uid, u"XBANTB"_s, 14));
    ASSERT_FALSE(hasBand(e, uid, u"XBANT"_s, 19));

    struct Pool
    {
        const char *name;
        QJsonValue types;
        QJsonValue levels;
        QString sql;
    };
    const QList<Pool> pools{
        {"the large cell", QJsonArray{u"XBANT"_s}, QJsonArray{u"XB"_s}, uR"(w."KelimeTuru" = 'XBANT')"_s},
        {"both cells", QJsonArray{u"XBANT"_s, u"XBANTB"_s}, QJsonArray{u"XB"_s},
         uR"(w."KelimeTuru" in ('XBANT', 'XBANTB'))"_s},
        {"all words", QJsonValue::Null, QJsonValue::Null, u"true"_s},
    };
    const auto check = [&](const char *when) {
        for (const Pool &pool : pools) {
            // The definition as plain SQL over the learner's rows.
            const QStringList expected = backend_test::adminRows(uR"(
                with s as (select s.soru_ort, s.soru_toplam from %1 s join "AlmancaKelimelerTablo" w on w.id = s.kelime_id
                           where s.user_id = '%2' and s.soru_toplam > 0 and %3),
                b as (select avg(soru_ort) as bilme, avg(soru_toplam) as ort from s)
                select count(*) filter (where soru_ort < bilme),
                       count(*) filter (where soru_ort >= bilme and soru_toplam < ort),
                       count(*) filter (where soru_ort >= bilme and soru_toplam >= ort)
                from s, b)"_s.arg(e.table, uid, pool.sql))
                                             .value(0);
            ASSERT_EQ(expected.size(), 3);
            const QStringList criteria{u"zayif"_s, u"gelisim"_s, u"guclendirme"_s};
            for (qsizetype c = 0; c < criteria.size(); ++c) {
                SCOPED_TRACE(std::string(e.name) + ", " + when + ", " + pool.name + ", " + criteria[c].toStdString());
                ASSERT_GT(expected[c].toInt(), 0) << "the fixture leaves every criterion some words";
                const QJsonValue result = await(alice.client->rpc(
                    e.procedure, {{u"p_kelime_turleri"_s, pool.types},
                                  {u"p_duzeyler"_s, pool.levels},
                                  {u"p_goethe_b1_list"_s, QJsonArray{0, 1}},
                                  {u"p_kriter"_s, criteria[c]}}));
                ASSERT_TRUE(result.isArray());
                ASSERT_FALSE(result.toArray().isEmpty());
                const QJsonObject row = result.toArray().first().toObject();
                EXPECT_EQ(row[u"uygulanan_kriter"_s].toString(), criteria[c]);
                EXPECT_EQ(row[u"filtre_sayi"_s].toInt(), expected[c].toInt());
            }
        }
    };
    check("as loaded");

    // The step of the knowledge rate (over all words) and the words of the large
    // cell's rate band just below and just above it.
    const double rate = backend_test::adminValue(u"select avg(soru_ort) from %1 where user_id = '%2' and soru_toplam > 0"_s
                                                     .arg(e.table, uid))
                            .toDouble();
    const double step = std::floor(rate * 64) / 64;
    const QList<QStringList> near = backend_test::adminRows(uR"(
        (select kelime_id from %1 where user_id = '%2' and soru_ort >= 6.5 and soru_ort < %3 order by soru_ort desc limit 3)
        union all
        (select kelime_id from %1 where user_id = '%2' and soru_ort >= %3 and soru_ort < 7 order by soru_ort limit 3))"_s
                                                                .arg(e.table, uid)
                                                                .arg(rate, 0, 'g', 17));
    ASSERT_EQ(near.size(), 6);

    // Answers as the exercise records them: words just below the rate answered
    // right, just above it wrong (each crosses the rate or its step).
    for (qsizetype i = 0; i < near.size(); ++i)
        await(alice.client->rpc(e.answer, {{u"p_kelime_id"_s, near[i][0].toInt()}, {e.scoreParam, i < 3 ? 10 : 0}}));
    // Rows rewritten: out of the rate's band to 2.0, into the rate's own step from
    // band 19, within the band to its upper edge, a counter taken back to zero,
    // a row deleted, and the 64th word of band 19 (which starts keeping its finer
    // distribution).
    backend_test::adminExec(statRowSql(e, uid, 400010, 2.0, 4) + statRowSql(e, uid, 400231, step + 1 / 256.0, 6)
                            + statRowSql(e, uid, 400011, 7.0 - 1 / 1024.0, 8)
                            + uR"(update %1 set soru_toplam = 0 where user_id = '%2' and kelime_id = 400012;
                                  delete from %1 where user_id = '%2' and kelime_id = 400013;)"_s.arg(e.table, uid)
                            + statRowSql(e, uid, 400294, 9.0, 5) + statRowSql(e, uid, 400295, 9.25, 3));
    EXPECT_TRUE(hasBand(e, uid, u"XBANT"_s, 19)) << "band 19 reached 64 words";
    check("after answers and rewritten rows");
    expectKeptAsTheRowsGive(uid);

    // Words answered 16 times or more on average: the counts come from the rows.
    backend_test::adminExec(u"update %1 set soru_toplam = soru_toplam + 40 where user_id = '%2' and soru_toplam > 0"_s.arg(
        e.table, uid));
    check("after many answers");
    expectKeptAsTheRowsGive(uid);
}

INSTANTIATE_TEST_SUITE_P(Exercises, ScoreBandCounts, ::testing::ValuesIn(kExercises),
                         [](const auto &info) { return std::string(info.index == 0 ? "Vocabulary" : "Meaning"); });

namespace {

// An owner's connection of its own, for transactions held open across calls.
class Connection
{
public:
    Connection() : m_conn(PQconnectdb(backend_test::adminUrl().toUtf8().constData()))
    {
        PQsetNoticeProcessor(m_conn, [](void *, const char *) {}, nullptr);
    }
    ~Connection() { PQfinish(m_conn); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool ok() const { return PQstatus(m_conn) == CONNECTION_OK; }
    int pid() const { return PQbackendPID(m_conn); }

    void exec(const QString &sql)
    {
        send(sql);
        finish();
    }
    void send(const QString &sql)
    {
        if (!PQsendQuery(m_conn, sql.toUtf8().constData()))
            ADD_FAILURE() << PQerrorMessage(m_conn);
    }
    void finish()
    {
        while (PGresult *result = PQgetResult(m_conn)) {
            const ExecStatusType status = PQresultStatus(result);
            if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
                ADD_FAILURE() << PQresultErrorMessage(result);
            PQclear(result);
        }
    }

private:
    PGconn *m_conn;
};

// Waits until the session \a pid waits for a lock (a few seconds at most).
bool waitsForALock(int pid)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        if (backend_test::adminValue(u"select wait_event_type from pg_stat_activity where pid = %1"_s.arg(pid))
            == u"Lock"_s)
            return true;
        QThread::msleep(20);
    }
    return false;
}

} // namespace

// Two sessions of one learner answer at once: one adds the word with which a band
// starts keeping its finer distribution (built from the rows) while the other
// moves a word of the same band, in both orders. Neither answer is lost.
TEST(ScoreBandCountsConcurrently, TwoSessionsAnsweringAtOnceLoseNothing)
{
    REQUIRE_TEST_DATABASE();
    const Exercise &e = kExercises.first();
    const BandSession alice = member(u"bant-eszamanli"_s);
    const QString uid = alice.userId;
    addWords(u"XBANTK"_s, 401001, 200);
    QString sql;
    for (int i = 0; i < 63; ++i) {
        sql += statRowSql(e, uid, 401001 + i, 6.5 + i / 128.0, 1 + i % 9);  // band 14
        sql += statRowSql(e, uid, 401101 + i, 8.5 + i / 128.0, 1 + i % 11); // band 18
    }
    backend_test::adminExec(sql);
    ASSERT_FALSE(hasBand(e, uid, u"XBANTK"_s, 14));

    Connection builder, mover;
    ASSERT_TRUE(builder.ok() && mover.ok());

    // The band is built first; the other session's move waits and then applies
    // itself to the built distribution.
    builder.exec(u"begin; "_s + statRowSql(e, uid, 401064, 6.75, 2));
    mover.send(u"begin; "_s + statRowSql(e, uid, 401005, 6.9, 3) + u" commit;"_s);
    ASSERT_TRUE(waitsForALock(mover.pid()));
    builder.exec(u"commit"_s);
    mover.finish();
    EXPECT_TRUE(hasBand(e, uid, u"XBANTK"_s, 14));
    expectKeptAsTheRowsGive(uid);

    // A word of the other band is moved first; the build waits for it and counts
    // the word where it went.
    mover.exec(u"begin; "_s + statRowSql(e, uid, 401105, 8.99, 4));
    builder.send(u"begin; "_s + statRowSql(e, uid, 401164, 8.75, 2) + u" commit;"_s);
    ASSERT_TRUE(waitsForALock(builder.pid()));
    mover.exec(u"commit"_s);
    builder.finish();
    EXPECT_TRUE(hasBand(e, uid, u"XBANTK"_s, 18));
    expectKeptAsTheRowsGive(uid);

    // Both move words of a band that keeps its distribution, one out of it.
    builder.exec(u"begin; "_s + statRowSql(e, uid, 401010, 6.6, 5));
    mover.send(u"begin; "_s + statRowSql(e, uid, 401011, 1.0, 6) + u" commit;"_s);
    ASSERT_TRUE(waitsForALock(mover.pid()));
    builder.exec(u"commit"_s);
    mover.finish();
    expectKeptAsTheRowsGive(uid);
}
