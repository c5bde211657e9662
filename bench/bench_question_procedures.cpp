// Latency of the word and sentence choices of the word-from-meaning, article,
// tense and sentence-element exercises on a large content set, beside the
// vocabulary word choice of the same run as the baseline. Each repetition is
// one call; the aggregates report the median and the 95th percentile. Two views:
//   client/...  through BackendClient, as the question service calls it;
//   sql/...     the statement alone, as the learner's role on one connection.
//
// Run it through scripts/bench-question-procedures, which builds the data set
// (scripts/content-scale-data) in a throw-away backend; the learner's history of
// these exercises is added here, derived from the vocabulary history.

#include "bench_support.h"
#include "learner_history.h"
#include "platform/backend/backend_client.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <libpq-fe.h>
#include <vector>

namespace {

BackendClient *g_client = nullptr;
PGconn *g_sql = nullptr;

// The four criteria; the article is also called with "rastgele", no criterion of
// the exercise, which takes it straight to the fallback (whether "gelisim" falls
// back depends on the drawn history).
const char *const kCriteria[] = {"yeni", "zayif", "gelisim", "guclendirme", "rastgele"};

bool execSql(const QByteArray &sql)
{
    PGresult *result = PQexec(g_sql, sql.constData());
    const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK || PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!ok)
        std::fprintf(stderr, "%s\n%s\n", PQresultErrorMessage(result), sql.constData());
    PQclear(result);
    return ok;
}

QByteArray criterion(const benchmark::State &state)
{
    return kCriteria[state.range(0)];
}

bool filtered(const benchmark::State &state)
{
    return state.range(1) != 0;
}

// The filters of a typical free run (nouns and verbs of A1 to B1), or none.
QByteArray wordFilters(bool on)
{
    return on ? "array['NOUN','VERB'], array['A1','A2','B1']" : "null, null";
}

void BM_SqlKelimeOgrenme(benchmark::State &state)
{
    const QByteArray sql = "select count(*) from kelimeogrenme_kelime_secim(null, " + wordFilters(filtered(state))
        + ", array[0,1], '" + criterion(state) + "', 1, 'user_stat_kelime')";
    bench::timeOne(state, [&] { return execSql(sql); });
}

// The procedure as it is (after:1), as it was before its rework (after:0, the
// baselines of bench/baseline_*.sql) or (after:2): for word from meaning and
// article, as it was before its question was put together in one statement
// (bench/baseline_question_assembly.sql); for tense and sentence elements, the
// pass over the groups of 0200 (bench_0200_*, made by scripts/bench-content); for
// the article also as it was before its fallback took the word by position
// (after:3, bench/baseline_article_fallback.sql).
QByteArray procedure(const benchmark::State &state, const QByteArray &name)
{
    switch (state.range(2)) {
    case 0:
        return "bench_onceki_" + name;
    case 2:
        return (name.startsWith("get_cumle_") ? "bench_0200_" : "bench_0170_") + name;
    case 3:
        return "bench_0221_" + name;
    default:
        return name;
    }
}

// The vocabulary choice: its baseline is bench_onceki_kelime_secim (bench/baseline_word_choice.sql).
void BM_ClientKelimeOgrenmeKelimeSecim(benchmark::State &state)
{
    QJsonObject params{{QStringLiteral("p_goethe_b1_list"), QJsonArray{0, 1}},
                       {QStringLiteral("p_kriter"), QString::fromLatin1(criterion(state))},
                       {QStringLiteral("p_adet"), 1},
                       {QStringLiteral("p_stats_tablo"), QStringLiteral("user_stat_kelime")}};
    if (filtered(state)) {
        params.insert(QStringLiteral("p_kelime_turleri"), QJsonArray{QStringLiteral("NOUN"), QStringLiteral("VERB")});
        params.insert(QStringLiteral("p_duzeyler"),
                      QJsonArray{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1")});
    }
    const QString name = state.range(2) == 0 ? QStringLiteral("bench_onceki_kelime_secim")
                                             : QStringLiteral("kelimeogrenme_kelime_secim");
    bench::timeOne(state, [&] { return bench::wait(g_client->rpc(name, params)).toArray().size() == 1; });
}

void BM_SqlBulmaKelimeSecim(benchmark::State &state)
{
    const QByteArray sql = "select count(*) from " + procedure(state, "kelimebulma_kelime_secim") + "(null, "
        + wordFilters(filtered(state))
        + ", array[0,1], '" + criterion(state) + "', null, 5, 'tr')";
    bench::timeOne(state, [&] { return execSql(sql); });
}

void BM_ClientBulmaKelimeSecim(benchmark::State &state)
{
    QJsonObject params{{QStringLiteral("p_kriter"), QString::fromLatin1(criterion(state))},
                       {QStringLiteral("p_goethe_b1_list"), QJsonArray{0, 1}},
                       {QStringLiteral("p_kelime_artikel"), QJsonValue()},
                       {QStringLiteral("p_yaniltici_sayi"), 5},
                       {QStringLiteral("p_dil"), QStringLiteral("tr")}};
    if (filtered(state)) {
        params.insert(QStringLiteral("p_kelime_turleri"), QJsonArray{QStringLiteral("NOUN"), QStringLiteral("VERB")});
        params.insert(QStringLiteral("p_duzeyler"),
                      QJsonArray{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1")});
    }
    bench::timeOne(state, [&] {
        const QJsonValue rows = bench::wait(g_client->rpc(QString::fromLatin1(procedure(state, "kelimebulma_kelime_secim")), params));
        return rows.toArray().size() == 6;
    });
}

// The article practice's call: levels A1 to B1 or all, the three articles.
void BM_ClientArtikelKelimeSecim(benchmark::State &state)
{
    QJsonObject params{{QStringLiteral("p_kriter"), QString::fromLatin1(criterion(state))},
                       {QStringLiteral("p_kelime_artikel"),
                        QJsonArray{QStringLiteral("Der"), QStringLiteral("Die"), QStringLiteral("Das")}}};
    if (filtered(state))
        params.insert(QStringLiteral("p_duzeyler"),
                      QJsonArray{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1")});
    const QString name = QString::fromLatin1(procedure(state, "artikel_kelime_secim"));
    bench::timeOne(state, [&] { return bench::wait(g_client->rpc(name, params)).toArray().size() == 1; });
}

void BM_SqlArtikelKelimeSecim(benchmark::State &state)
{
    const QByteArray levels = filtered(state) ? "array['A1','A2','B1']" : "null";
    const QByteArray sql = "select count(*) from " + procedure(state, "artikel_kelime_secim") + "(null, " + levels + ", '" + criterion(state)
        + "', array['Der','Die','Das'])";
    bench::timeOne(state, [&] { return execSql(sql); });
}

// The calls of a tense exercise up to B2 (tenses Pr and Pe, or all), and of a
// sentence-element exercise of A1 to B2 (roles sb and oa, or all), each with 15
// recent sentences.
QByteArray tempusCall(const benchmark::State &state)
{
    const QByteArray tenses = filtered(state) ? "array['Pr','Pe']" : "null";
    return procedure(state, "get_cumle_tempus_kriterli") + "(null, 'B2', '" + criterion(state)
        + "', array[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15], " + tenses + ", array['X'], array['konditionalis'])";
}

QByteArray satzgliedCall(const benchmark::State &state)
{
    const QByteArray roles = filtered(state) ? "array['sb','oa']" : "null";
    return procedure(state, "get_cumle_satzglied_kriterli") + "(null, array['A1','A2','B1','B2'], '"
        + criterion(state) + "', array[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15], " + roles + ", null, null, null)";
}

void BM_SqlTempusCumleSecim(benchmark::State &state)
{
    const QByteArray sql = "select count(*) from " + tempusCall(state);
    bench::timeOne(state, [&] { return execSql(sql); });
}

void BM_SqlSatzgliedCumleSecim(benchmark::State &state)
{
    const QByteArray sql = "select count(*) from " + satzgliedCall(state);
    bench::timeOne(state, [&] { return execSql(sql); });
}

QJsonArray recentIds()
{
    QJsonArray ids;
    for (int i = 1; i <= 15; ++i)
        ids.append(i);
    return ids;
}

void BM_ClientTempusCumleSecim(benchmark::State &state)
{
    QJsonObject params{{QStringLiteral("p_seviye"), QStringLiteral("B2")},
                       {QStringLiteral("p_kriter"), QString::fromLatin1(criterion(state))},
                       {QStringLiteral("p_son_cidler"), recentIds()},
                       {QStringLiteral("p_extras_blacklist"), QJsonArray{QStringLiteral("X")}},
                       {QStringLiteral("p_yapilar_blacklist"), QJsonArray{QStringLiteral("konditionalis")}}};
    if (filtered(state))
        params.insert(QStringLiteral("p_tempuslar"), QJsonArray{QStringLiteral("Pr"), QStringLiteral("Pe")});
    const QString name = QString::fromLatin1(procedure(state, "get_cumle_tempus_kriterli"));
    bench::timeOne(state, [&] { return bench::wait(g_client->rpc(name, params)).toArray().size() == 1; });
}

void BM_ClientSatzgliedCumleSecim(benchmark::State &state)
{
    QJsonObject params{{QStringLiteral("p_seviyeler"), QJsonArray{QStringLiteral("A1"), QStringLiteral("A2"),
                                                                  QStringLiteral("B1"), QStringLiteral("B2")}},
                       {QStringLiteral("p_kriter"), QString::fromLatin1(criterion(state))},
                       {QStringLiteral("p_son_cidler"), recentIds()}};
    if (filtered(state))
        params.insert(QStringLiteral("p_roller"), QJsonArray{QStringLiteral("sb"), QStringLiteral("oa")});
    const QString name = QString::fromLatin1(procedure(state, "get_cumle_satzglied_kriterli"));
    bench::timeOne(state, [&] { return bench::wait(g_client->rpc(name, params)).toArray().size() == 1; });
}

void BM_SqlTempusMastery(benchmark::State &state)
{
    bench::timeOne(state, [&] { return execSql("select count(*) from tempus_modc_mastery_getir(9)"); });
}

void BM_SqlCumleMastery(benchmark::State &state)
{
    bench::timeOne(state, [&] { return execSql("select count(*) from cumle_modc_mastery_getir(10)"); });
}

double percentile95(const std::vector<double> &values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0.0 : sorted[size_t(std::ceil(0.95 * double(sorted.size()))) - 1];
}

// QUILLAVAR_BENCH_REPETITIONS: calls per case (default 200), fewer for a quick look.
int repetitions()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("QUILLAVAR_BENCH_REPETITIONS", &ok);
    return ok && n > 0 ? n : 200;
}

void configure(benchmark::internal::Benchmark *b)
{
    b->Iterations(1)
        ->Repetitions(repetitions())
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("p95", percentile95)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void criterionArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"kriter", "filtreli"});
    for (int c = 0; c < 4; ++c)
        for (int f : {1, 0})
            b->Args({c, f});
    configure(b);
}

// The criteria (the first \a criteria of kCriteria) x filtered or not x the states.
void stateArgs(benchmark::internal::Benchmark *b, int criteria, std::initializer_list<int> states)
{
    b->ArgNames({"kriter", "filtreli", "after"});
    for (int c = 0; c < criteria; ++c)
        for (int f : {1, 0})
            for (int a : states)
                b->Args({c, f, a});
    configure(b);
}

void beforeAfterArgs(benchmark::internal::Benchmark *b)
{
    stateArgs(b, 4, {0, 1});
}

// Also the state before the question was put together in one statement.
void threeStateArgs(benchmark::internal::Benchmark *b)
{
    stateArgs(b, 4, {0, 2, 1});
}

// The article also as it was before its fallback took the word by position, and
// called with "rastgele" too.
void articleArgs(benchmark::internal::Benchmark *b)
{
    stateArgs(b, 5, {0, 2, 3, 1});
}

BENCHMARK(BM_SqlKelimeOgrenme)->Apply(criterionArgs);
BENCHMARK(BM_ClientKelimeOgrenmeKelimeSecim)->Apply(beforeAfterArgs);
BENCHMARK(BM_SqlBulmaKelimeSecim)->Apply(threeStateArgs);
BENCHMARK(BM_ClientBulmaKelimeSecim)->Apply(threeStateArgs);
BENCHMARK(BM_ClientArtikelKelimeSecim)->Apply(articleArgs);
BENCHMARK(BM_SqlArtikelKelimeSecim)->Apply(articleArgs);
BENCHMARK(BM_SqlTempusCumleSecim)->Apply(threeStateArgs);
BENCHMARK(BM_ClientTempusCumleSecim)->Apply(threeStateArgs);
BENCHMARK(BM_SqlSatzgliedCumleSecim)->Apply(threeStateArgs);
BENCHMARK(BM_ClientSatzgliedCumleSecim)->Apply(threeStateArgs);
BENCHMARK(BM_SqlTempusMastery)->Apply(configure);
BENCHMARK(BM_SqlCumleMastery)->Apply(configure);

// The learner's history of these exercises, from the vocabulary history: every
// second answered word in the word-from-meaning statistics, every third noun
// with article answers, and answers to every tense and role.
const char *const kHistory = R"(
begin;
set local session_replication_role = replica;
insert into user_stat_kelime_bulma (user_id, kelime_id, soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan,
                                    soru_ort, son_cevap_tarihi, kelime_turu, duzey, goethe_b1)
  select user_id, kelime_id, soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan, soru_ort, son_cevap_tarihi,
         kelime_turu, duzey, goethe_b1
  from user_stat_kelime where user_id = $1::uuid and kelime_id % 2 = 0
  on conflict do nothing;
update user_stat_kelime set soru_art_toplam = 1 + kelime_id % 9, soru_art_dogru = kelime_id % 9,
                            soru_art_toplam_puan = 10 * (kelime_id % 9), soru_art_ort = 10.0 * (kelime_id % 9) / (1 + kelime_id % 9)
  where user_id = $1::uuid and kelime_turu = 'NOUN' and kelime_id % 3 = 0;
insert into user_stat_tempus (user_id, tempus, soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan, soru_ort)
  values ($1::uuid, 'Pr', 40, 36, 4, 360, 9), ($1::uuid, 'Pe', 12, 6, 6, 60, 5), ($1::uuid, 'Pt', 3, 3, 0, 30, 10)
  on conflict do nothing;
insert into user_stat_satzglied (user_id, rol, soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan, soru_ort)
  values ($1::uuid, 'sb', 30, 28, 2, 280, 9.3), ($1::uuid, 'fi', 25, 20, 5, 200, 8), ($1::uuid, 'oa', 5, 2, 3, 20, 4)
  on conflict do nothing;
-- the other learners' tenses and roles, so that the learner's rows are a few of many
insert into user_stat_tempus (user_id, tempus, soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan, soru_ort)
  select u.id, t.kod, 1 + n, n, 1, 10 * n, 10.0 * n / (1 + n)
  from auth.users u, unnest(array['Pr', 'Pt', 'Pe', 'Pq', 'F1']) with ordinality as t (kod, n)
  where u.id <> $1::uuid
  on conflict do nothing;
insert into user_stat_satzglied (user_id, rol, soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan, soru_ort)
  select u.id, r.rol, 1 + n, n, 1, 10 * n, 10.0 * n / (1 + n)
  from auth.users u, unnest(array['sb', 'fi', 'ax', 'oa', 'da', 'mo']) with ordinality as r (rol, n)
  where u.id <> $1::uuid
  on conflict do nothing;
-- the learner's totals of the word-from-meaning and article counters, which the
-- triggers switched off above did not keep
select ic.secim_ozet_yenile($1::uuid);
commit;
)";

bool addHistory(const QString &userId)
{
    const QByteArray uid = userId.toUtf8();
    QByteArray sql = kHistory;
    sql.replace("$1", "'" + uid + "'");
    return execSql(sql);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray url = qgetenv("QUILLAVAR_TEST_DB_URL");
    const QByteArray adminUrl = qgetenv("QUILLAVAR_TEST_DB_ADMIN_URL");
    const QString email = qEnvironmentVariable("QUILLAVAR_BENCH_EMAIL", QStringLiteral("bench@example.com"));
    const QString password = qEnvironmentVariable("QUILLAVAR_BENCH_PASSWORD", QStringLiteral("bench-password-1"));
    if (url.isEmpty() || adminUrl.isEmpty()) {
        std::fprintf(stderr, "bench_question_procedures: no database; run it through scripts/bench-question-procedures\n");
        return 0;
    }
    BackendOptions options;
    options.url = QString::fromUtf8(url);
    BackendClient client(options);
    bench::wait(client.initialize());
    bench::wait(client.auth()->signInWithPassword(email, password));
    const QString userId = client.auth()->currentUser()->id;
    g_client = &client;

    g_sql = PQconnectdb(adminUrl.constData());
    if (PQstatus(g_sql) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(g_sql));
        return 1;
    }
    if (!addHistory(userId) || !bench::readOnNewWordLists(client, g_sql, userId.toUtf8())
        || !bench::vacuumUntilAllVisible(g_sql, "user_stat_kelime_bulma, user_stat_kelime, user_stat_tempus, "
                                                "user_stat_satzglied"))
        return 1;
    const QByteArray claims = "{\"sub\":\"" + userId.toUtf8() + "\",\"role\":\"authenticated\",\"is_anonymous\":false}";
    if (!execSql("select set_config('request.jwt.claims', '" + claims + "', false)") || !execSql("set role authenticated"))
        return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PQfinish(g_sql);
    g_client = nullptr;
    return 0;
}
