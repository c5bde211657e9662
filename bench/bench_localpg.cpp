// Round trips per second of a small procedure call through the local transport.
// Needs a database: run through scripts/with-test-backend (or set
// QUILLAVAR_TEST_DB_URL and QUILLAVAR_TEST_DB_ADMIN_URL yourself).
//
//   scripts/with-test-backend build/bench/bench_localpg

#include "bench_support.h"
#include "platform/backend/backend_client.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <libpq-fe.h>
#include <vector>

namespace {

BackendClient *g_client = nullptr;

QJsonObject params(int n)
{
    QJsonObject object;
    object.insert(QStringLiteral("p_n"), n);
    return object;
}

// One call after the other: each waits for the previous answer.
void BM_LocalPgRpcRoundTrip(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state) {
        const QJsonValue value = bench::wait(g_client->rpc(QStringLiteral("bench_ping"), params(n)));
        if (value.toInt() != n + 1)
            state.SkipWithError("wrong answer");
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LocalPgRpcRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Calls started together, as a screen that loads several things at once does.
void BM_LocalPgRpcConcurrent(benchmark::State &state)
{
    const int batch = int(state.range(0));
    for (auto _ : state) {
        std::vector<QCoro::Task<QJsonValue>> calls;
        calls.reserve(size_t(batch));
        for (int i = 0; i < batch; ++i)
            calls.push_back(g_client->rpc(QStringLiteral("bench_ping"), params(i)));
        for (auto &call : calls)
            benchmark::DoNotOptimize(bench::wait(std::move(call)));
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_LocalPgRpcConcurrent)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

bool prepare(const QByteArray &adminUrl)
{
    PGconn *conn = PQconnectdb(adminUrl.constData());
    bool ok = PQstatus(conn) == CONNECTION_OK;
    if (ok) {
        // New functions are closed by default: the request roles need a grant.
        PGresult *result = PQexec(conn, "create or replace function public.bench_ping(p_n integer) returns integer "
                                         "language sql immutable as $$ select p_n + 1 $$; "
                                         "grant execute on function public.bench_ping(integer) to anon, authenticated");
        ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        if (!ok)
            std::fprintf(stderr, "%s", PQresultErrorMessage(result));
        PQclear(result);
    } else {
        std::fprintf(stderr, "%s", PQerrorMessage(conn));
    }
    PQfinish(conn);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray url = qgetenv("QUILLAVAR_TEST_DB_URL");
    const QByteArray adminUrl = qgetenv("QUILLAVAR_TEST_DB_ADMIN_URL");
    if (url.isEmpty() || adminUrl.isEmpty()) {
        std::fprintf(stderr, "bench_localpg: no database; run it through scripts/with-test-backend\n");
        return 0;
    }
    if (!prepare(adminUrl))
        return 1;
    BackendOptions options;
    options.url = QString::fromUtf8(url);
    BackendClient client(options);
    bench::wait(client.initialize());
    // A guest session: every call then runs as a signed-in user, token check included.
    bench::wait(client.auth()->signInAnonymously());
    g_client = &client;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_client = nullptr;
    return 0;
}
