// Latency of the word choice (kelimeogrenme_kelime_secim) and of the sentence
// fetch (kelimeogrenme_cumle_getir) on a large content set, for a learner with a
// long answer history. Each repetition is one call; the aggregates report the
// median and the 95th percentile. Two views of each call:
//   client/...  through BackendClient, as the exercise calls it (token check and
//               the local transport included);
//   sql/...     the statement alone, as the learner's role on one connection.
// The word choice is measured twice, "after:0" being the baseline that
// scripts/bench-content loads beside it (bench/baseline_word_choice.sql: the
// procedure as it was before its rework), so that both run on the same data in
// the same run.
//
// The answer's write (kelime_stat_kaydet), which keeps the learner's totals
// that the word choice reads, is measured on words the learner has answered
// (the usual case: an update of the row and of its cell's totals). Then every
// other procedure that a question or a session start calls (BM_SqlProcedure),
// beside its baseline where it was reworked.
//
// Run it through scripts/bench-content, which builds the data set first
// (scripts/content-scale-data) in a throw-away backend.

#include "bench_support.h"
#include "learner_history.h"
#include "core/utils/stall_codec.h"
#include "platform/backend/backend_client.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <libpq-fe.h>
#include <iterator>
#include <vector>

namespace {

BackendClient *g_client = nullptr;
PGconn *g_sql = nullptr;
QString g_userId;

struct SentenceAsk
{
    qint64 wordId = 0;
    QJsonArray ids;
};
std::vector<SentenceAsk> g_asks;
std::vector<qint64> g_answeredWords;

const char *const kCriteria[] = {"yeni", "zayif", "gelisim", "guclendirme"};
// The word choice before its rework (the baseline) and now.
const char *const kChoiceProcedures[] = {"bench_onceki_kelime_secim", "kelimeogrenme_kelime_secim"};

// The word filters of a typical free run, and no filter at all.
QJsonObject choiceParams(int criterion, bool filtered)
{
    QJsonObject p;
    p.insert(QStringLiteral("p_user_id"), g_userId);
    p.insert(QStringLiteral("p_kelime_turleri"),
             filtered ? QJsonValue(QJsonArray{QStringLiteral("NOUN"), QStringLiteral("VERB")}) : QJsonValue());
    p.insert(QStringLiteral("p_duzeyler"),
             filtered ? QJsonValue(QJsonArray{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1")})
                      : QJsonValue());
    p.insert(QStringLiteral("p_goethe_b1_list"), QJsonArray{0, 1});
    p.insert(QStringLiteral("p_kriter"), QString::fromLatin1(kCriteria[criterion]));
    p.insert(QStringLiteral("p_adet"), 1);
    p.insert(QStringLiteral("p_stats_tablo"), QStringLiteral("user_stat_kelime"));
    return p;
}

QByteArray choiceSql(int procedure, int criterion, bool filtered)
{
    const QByteArray filters = filtered ? "array['NOUN','VERB'], array['A1','A2','B1']" : "null, null";
    return "select count(*) from " + QByteArray(kChoiceProcedures[procedure]) + "(null, " + filters
        + ", array[0,1], '" + QByteArray(kCriteria[criterion]) + "', 1, 'user_stat_kelime')";
}

QByteArray sentenceSql(const SentenceAsk &ask)
{
    QByteArray ids;
    for (const QJsonValue &v : ask.ids)
        ids += (ids.isEmpty() ? "" : ",") + QByteArray::number(v.toInteger());
    return "select count(*) from kelimeogrenme_cumle_getir(" + QByteArray::number(ask.wordId) + ", array[" + ids
        + "]::integer[], 3)";
}

bool execSql(const QByteArray &sql)
{
    PGresult *result = PQexec(g_sql, sql.constData());
    const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK || PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!ok)
        std::fprintf(stderr, "%s\n%s\n", PQresultErrorMessage(result), sql.constData());
    PQclear(result);
    return ok;
}

void BM_ClientKelimeSecim(benchmark::State &state)
{
    const QJsonObject params = choiceParams(int(state.range(0)), state.range(1) != 0);
    const QString procedure = QString::fromLatin1(kChoiceProcedures[state.range(2)]);
    bench::timeOne(state, [&] {
        const QJsonValue rows = bench::wait(g_client->rpc(procedure, params));
        return rows.toArray().size() == 1;
    });
}

void BM_SqlKelimeSecim(benchmark::State &state)
{
    const QByteArray sql = choiceSql(int(state.range(2)), int(state.range(0)), state.range(1) != 0);
    bench::timeOne(state, [&] { return execSql(sql); });
}

void BM_ClientCumleGetir(benchmark::State &state)
{
    static size_t next = 0;
    bench::timeOne(state, [&] {
        const SentenceAsk &ask = g_asks[next++ % g_asks.size()];
        const QJsonObject params{{QStringLiteral("p_kelime_id"), ask.wordId},
                                 {QStringLiteral("p_ids"), ask.ids},
                                 {QStringLiteral("p_adet"), 3}};
        const QJsonValue rows = bench::wait(g_client->rpc(QStringLiteral("kelimeogrenme_cumle_getir"), params));
        return !rows.toArray().isEmpty();
    });
}

void BM_SqlCumleGetir(benchmark::State &state)
{
    static size_t next = 0;
    bench::timeOne(state, [&] { return execSql(sentenceSql(g_asks[next++ % g_asks.size()])); });
}

// One answer to one of the learner's words, its score at random.
void BM_ClientKelimeStatKaydet(benchmark::State &state)
{
    static size_t next = 0;
    bench::timeOne(state, [&] {
        const QJsonObject params{{QStringLiteral("p_kelime_id"), g_answeredWords[next++ % g_answeredWords.size()]},
                                 {QStringLiteral("p_puan"), QRandomGenerator::global()->bounded(11)},
                                 {QStringLiteral("p_user_id"), g_userId}};
        bench::wait(g_client->rpc(QStringLiteral("kelime_stat_kaydet"), params));
        return true;
    });
}

void BM_SqlKelimeStatKaydet(benchmark::State &state)
{
    static size_t next = 0;
    bench::timeOne(state, [&] {
        return execSql("select kelime_stat_kaydet(" + QByteArray::number(g_answeredWords[next++ % g_answeredWords.size()])
                       + ", " + QByteArray::number(QRandomGenerator::global()->bounded(11)) + ")");
    });
}

// The procedures a question or a session start calls besides the word choice, as the
// learner's statement alone. Where a procedure was reworked, its baseline (bench_onceki_*, from
// bench/baseline_option_procedures.sql and bench/baseline_sentence_session_starts.sql) runs in
// the same repetition, right before or after it (in turn), so that the load of the machine at
// that moment falls on both: the repetition's time is the procedure's, the counter "before_ms"
// the baseline's.
struct ProcedureCase
{
    const char *name;
    /** The statement of the baseline; null where the procedure is as it was. */
    const char *before;
    const char *after;
};

const ProcedureCase kProcedureCases[] = {
    // Every vocabulary question: the options of a noun without similar words, of a verb.
    {"options: random NOUN A1-B1",
     "select count(*) from bench_onceki_sik_random_getir('NOUN', array['A1','A2','B1'], 4, array[1, 2])",
     "select count(*) from kelimeogrenme_sik_random_getir('NOUN', array['A1','A2','B1'], 4, array[1, 2])"},
    {"options: random ADJ all levels",
     "select count(*) from bench_onceki_sik_random_getir('ADJ', null, 4, array[3])",
     "select count(*) from kelimeogrenme_sik_random_getir('ADJ', null, 4, array[3])"},
    {"options: verbs trennbare A1-B1",
     "select count(*) from bench_onceki_sik_verb_getir('trennbare', 5, array['A1','A2','B1'])",
     "select count(*) from kelimeogrenme_sik_verb_getir('trennbare', 5, array['A1','A2','B1'])"},
    {"options: verbs untrennbare all levels", "select count(*) from bench_onceki_sik_verb_getir(null, 5, null)",
     "select count(*) from kelimeogrenme_sik_verb_getir(null, 5, null)"},
    {"options: similar nouns", nullptr,
     "select count(*) from kelimeogrenme_sik_isim_getir(array['Wort10','Wort20','Wort30','Wort40','Wort50'], 'NOUN')"},
    {"translation of a sentence", nullptr, "select count(*) from kelimeogrenme_ceviri_getir(1, 'tr')"},
    {"meaning distractors", nullptr, "select count(*) from kelimebulma_yanitici_getir(100, 4, array['A1'], 'tr')"},
    // Session starts.
    {"plural drill pool A1, 50", "select count(*) from bench_onceki_mg_cogul_havuzu_getir('A1', 50, 'tr')",
     "select count(*) from mg_cogul_havuzu_getir('A1', 50, 'tr')"},
    {"plural drill pool A1, 1000", "select count(*) from bench_onceki_mg_cogul_havuzu_getir('A1', 1000, 'tr')",
     "select count(*) from mg_cogul_havuzu_getir('A1', 1000, 'tr')"},
    {"conjugation drill pool A1, 1000",
     "select count(*) from bench_onceki_mg_fiil_havuzu_getir('A1', 1000, 'karisik', 'tr')",
     "select count(*) from mg_fiil_havuzu_getir('A1', 1000, 'karisik', 'tr')"},
    {"word writing A1 NOUN, 30", "select count(*) from bench_onceki_kelimeyazma_soru_getir(30, 'A1', 'NOUN', 'tr')",
     "select count(*) from kelimeyazma_soru_getir(30, 'A1', 'NOUN', 'tr')"},
    {"word writing all words, 30", "select count(*) from bench_onceki_kelimeyazma_soru_getir(30, null, null, 'tr')",
     "select count(*) from kelimeyazma_soru_getir(30, null, null, 'tr')"},
    {"word matching A1 NOUN, 30",
     "select count(*) from bench_onceki_kelimeeslestirme_soru_getir(30, 'A1', 'NOUN', 'tr')",
     "select count(*) from kelimeeslestirme_soru_getir(30, 'A1', 'NOUN', 'tr')"},
    {"word matching all words, 30",
     "select count(*) from bench_onceki_kelimeeslestirme_soru_getir(30, null, null, 'tr')",
     "select count(*) from kelimeeslestirme_soru_getir(30, null, null, 'tr')"},
    {"wizard word counts", nullptr, "select count(*) from get_kelime_sayilari()"},
    {"vocabulary stage", nullptr, "select count(*) from kelimeogrenme_modc_asama_getir(1)"},
    {"vocabulary stage mastery", "select count(*) from bench_onceki_kelimeogrenme_modc_mastery_getir(1)",
     "select count(*) from kelimeogrenme_modc_mastery_getir(1)"},
    {"article progress", nullptr, "select count(*) from get_user_knowledge_stats_artikel(null, array['A1'])"},
    {"tense progress", nullptr, "select count(*) from get_tempus_genel_ilerleme(null)"},
    {"sentence element progress", nullptr, "select count(*) from get_satzglied_genel_ilerleme(null)"},
    {"tense stage mastery", nullptr, "select count(*) from tempus_modc_mastery_getir(1)"},
    {"sentence element stage mastery", nullptr, "select count(*) from satzglied_modc_mastery_getir(1)"},
    {"sentence building stage mastery", "select count(*) from bench_onceki_cumle_modc_mastery_getir(1)",
     "select count(*) from cumle_modc_mastery_getir(1)"},
    {"sentence building pool", nullptr,
     "select count(*) from get_cumle_pool(array['A1','A2'], 3, 8, 5, null, null, null, null, null)"},
    {"sentence building level counts", nullptr, "select count(*) from cumle_seviye_sayilari()"},
    {"word list words", nullptr,
     "select count(*) from kelimelistesi_kelime_getir(array[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20], null)"},
    {"guest vocabulary", nullptr, "select count(*) from misafir_v2_siradaki(null)"},
    {"guest articles", nullptr, "select count(*) from misafir_artikel_siradaki(null)"},
    {"guest word from meaning", nullptr, "select count(*) from misafir_kelimebulma_siradaki(null, 'tr', 4)"},
    {"guest sentence building", "select count(*) from bench_onceki_misafir_cumle_siradaki(null)",
     "select count(*) from misafir_cumle_siradaki(null)"},
    // Every answer: a grammar drill's answer in a cell the learner holds, in a new cell of each
    // module whose bound grows with the content, and an exercise's answer for the day.
    {"drill answer, held cell", "select count(*) from bench_onceki_mg_cevap_kaydet('cogul', 'gehaltene zelle', true)",
     "select count(*) from mg_cevap_kaydet('cogul', 'gehaltene zelle', true)"},
    {"drill answer, new plural cell",
     "select count(*) from bench_onceki_mg_cevap_kaydet('cogul', 'b' || gen_random_uuid(), true)",
     "select count(*) from mg_cevap_kaydet('cogul', 'a' || gen_random_uuid(), true)"},
    {"drill answer, new conjugation cell",
     "select count(*) from bench_onceki_mg_cevap_kaydet('fiilcek', 'b' || gen_random_uuid(), true)",
     "select count(*) from mg_cevap_kaydet('fiilcek', 'a' || gen_random_uuid(), true)"},
    {"drill answer, new sein cell",
     "select count(*) from bench_onceki_mg_cevap_kaydet('seinsifat', 'b' || gen_random_uuid(), true)",
     "select count(*) from mg_cevap_kaydet('seinsifat', 'a' || gen_random_uuid(), true)"},
    {"drill answer, new case cell",
     "select count(*) from bench_onceki_mg_cevap_kaydet('akkus', 'b' || gen_random_uuid(), true)",
     "select count(*) from mg_cevap_kaydet('akkus', 'a' || gen_random_uuid(), true)"},
    {"exercise answer for the day", nullptr, "select update_daily_stats(10, 'NOUN')"},
};

double timedSql(const char *sql)
{
    QElapsedTimer timer;
    timer.start();
    if (!execSql(sql))
        return -1;
    return double(timer.nsecsElapsed()) / 1e9;
}

void BM_SqlProcedure(benchmark::State &state)
{
    const ProcedureCase &c = kProcedureCases[state.range(0)];
    static unsigned turn = 0;
    for (auto _ : state) {
        const bool beforeFirst = c.before && (turn++ % 2 == 0);
        const double first = beforeFirst ? timedSql(c.before) : timedSql(c.after);
        const double second = !c.before ? 0.0 : beforeFirst ? timedSql(c.after) : timedSql(c.before);
        const double after = beforeFirst ? second : first;
        const double before = beforeFirst ? first : second;
        if (after < 0 || before < 0) {
            state.SkipWithError("call failed");
            return;
        }
        state.SetIterationTime(after);
        if (c.before)
            state.counters["before_ms"] = before * 1e3;
    }
    state.SetLabel(c.name);
}

double percentile95(const std::vector<double> &values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0.0 : sorted[size_t(std::ceil(0.95 * double(sorted.size()))) - 1];
}

// QUILLAVAR_BENCH_REPETITIONS: calls per case (default 300), fewer for a quick look.
int repetitions()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("QUILLAVAR_BENCH_REPETITIONS", &ok);
    return ok && n > 0 ? n : 300;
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

void choiceArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"kriter", "filtreli", "after"});
    for (int c = 0; c < 4; ++c)
        for (int f : {1, 0})
            for (int after : {0, 1})
                b->Args({c, f, after});
    configure(b);
}

BENCHMARK(BM_ClientKelimeSecim)->Apply(choiceArgs);
BENCHMARK(BM_SqlKelimeSecim)->Apply(choiceArgs);
BENCHMARK(BM_ClientCumleGetir)->Apply(configure);
BENCHMARK(BM_SqlCumleGetir)->Apply(configure);
BENCHMARK(BM_ClientKelimeStatKaydet)->Apply(configure);
BENCHMARK(BM_SqlProcedure)
    ->Apply([](benchmark::internal::Benchmark *b) {
        b->ArgName("case");
        for (int i = 0; i < int(std::size(kProcedureCases)); ++i)
            b->Arg(i);
        configure(b);
    });
BENCHMARK(BM_SqlKelimeStatKaydet)->Apply(configure);

// Sentence fetches as the exercise makes them: a chosen word and the ids of its index.
bool prepareAsks()
{
    PGresult *result = PQexec(g_sql, "select id, \"STALL\" from \"AlmancaKelimelerTablo\" order by random() limit 300");
    if (PQresultStatus(result) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s", PQresultErrorMessage(result));
        PQclear(result);
        return false;
    }
    for (int row = 0; row < PQntuples(result); ++row) {
        SentenceAsk ask;
        ask.wordId = QByteArray(PQgetvalue(result, row, 0)).toLongLong();
        const auto index = stall_codec::decodeIndex(QString::fromUtf8(PQgetvalue(result, row, 1)));
        if (!index)
            continue;
        for (const auto &level : *index)
            for (const auto &entry : level.entries)
                ask.ids.append(entry.cid);
        if (!ask.ids.isEmpty())
            g_asks.push_back(ask);
    }
    PQclear(result);
    return !g_asks.empty();
}

// Words the learner has answered, in random order, for the answer's write.
bool prepareAnsweredWords(const QString &userId)
{
    const QByteArray sql = "select kelime_id from user_stat_kelime where user_id = '" + userId.toUtf8()
        + "' and soru_toplam > 0 order by random() limit 1000";
    PGresult *result = PQexec(g_sql, sql.constData());
    if (PQresultStatus(result) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s", PQresultErrorMessage(result));
        PQclear(result);
        return false;
    }
    for (int row = 0; row < PQntuples(result); ++row)
        g_answeredWords.push_back(QByteArray(PQgetvalue(result, row, 0)).toLongLong());
    PQclear(result);
    return !g_answeredWords.empty();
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
        std::fprintf(stderr, "bench_content_procedures: no database; run it through scripts/bench-content\n");
        return 0;
    }
    BackendOptions options;
    options.url = QString::fromUtf8(url);
    BackendClient client(options);
    bench::wait(client.initialize());
    bench::wait(client.auth()->signInWithPassword(email, password));
    g_userId = client.auth()->currentUser()->id;
    g_client = &client;

    g_sql = PQconnectdb(adminUrl.constData());
    if (PQstatus(g_sql) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(g_sql));
        return 1;
    }
    if (!prepareAsks() || !prepareAnsweredWords(g_userId) || !bench::readOnNewWordLists(client, g_sql, g_userId.toUtf8())
        || !bench::vacuumUntilAllVisible(g_sql, "user_stat_kelime"))
        return 1;
    const QByteArray claims = "{\"sub\":\"" + g_userId.toUtf8() + "\",\"role\":\"authenticated\",\"is_anonymous\":false}";
    if (!execSql("select set_config('request.jwt.claims', '" + claims + "', false)") || !execSql("set role authenticated"))
        return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PQfinish(g_sql);
    g_client = nullptr;
    return 0;
}
