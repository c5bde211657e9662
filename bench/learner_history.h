#pragma once

// For the benchmarks whose learner's history was written in one go just before they measure.

#include "bench_support.h"
#include "platform/backend/backend_client.h"

#include <QElapsedTimer>
#include <QThread>
#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>
#include <string>

namespace bench {

// Vacuums \a tables until every page of them is marked all-visible, as on a server
// where autovacuum has passed since the answers were written: the choices read these
// tables by index-only scans, which visit the table for every row of a page that is
// not. A vacuum can mark only pages whose writes are older than every snapshot, and
// right after a history was written autovacuum's analyze of those tables may hold
// one: so again, after a pause, for up to a minute.
inline bool vacuumUntilAllVisible(PGconn *admin, const QByteArray &tables)
{
    const QByteArray check = "select count(*) from pg_class where relpages > relallvisible and oid = any(array['"
                             + QByteArray(tables).replace(", ", "','") + "']::regclass[])";
    for (int attempt = 0; attempt < 60; ++attempt) {
        PGresult *result = PQexec(admin, ("vacuum (analyze) " + tables).constData());
        const bool vacuumed = PQresultStatus(result) == PGRES_COMMAND_OK;
        if (!vacuumed)
            std::fprintf(stderr, "%s\n", PQresultErrorMessage(result));
        PQclear(result);
        if (!vacuumed)
            return false;
        result = PQexec(admin, check.constData());
        const bool done = PQresultStatus(result) == PGRES_TUPLES_OK && std::atoi(PQgetvalue(result, 0, 0)) == 0;
        PQclear(result);
        if (done)
            return true;
        QThread::msleep(1000);
    }
    std::fprintf(stderr, "some pages of %s stayed not all-visible\n", tables.constData());
    return true;
}

// The cells of the learner's vocabulary pool whose list of never-answered words
// is not ready for "yeni" (out of date, or short of 30 words before the cell ends).
inline int cellsToReadOn(PGconn *admin, const QByteArray &uid)
{
    const QByteArray sql = R"(
select count(*) from ic.kelime_sayilari k cross join ic.icerik_nesli g
left join user_stat_kelime_ozet o on o.user_id = ')" + uid + R"('
  and o.kelime_turu = k."KelimeTuru" and o.duzey = k."Duzey" and o.goethe_b1 = k."GoetheB1"
where coalesce(o.cevaplanan, 0) between 1 and k.kelime_sayisi - 1
  and not coalesce(o.yeni_nesil = g.nesil and (o.yeni_son or cardinality(o.yeni_kelimeler) >= 30), false))";
    PGresult *result = PQexec(admin, sql.constData());
    const int n = PQresultStatus(result) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(result, 0, 0)) : -1;
    if (n < 0)
        std::fprintf(stderr, "%s\n", PQresultErrorMessage(result));
    PQclear(result);
    return n;
}

// After the history was replaced in one go (scripts/bench-content
// --then-answered) every list of never-answered words is out of date, and the
// first calls of "yeni" read them on, a bounded stretch per call. Those calls
// are made and printed here, apart from the measurement, which times the
// learner's ordinary calls.
inline bool readOnNewWordLists(BackendClient &client, PGconn *admin, const QByteArray &uid)
{
    const QJsonObject params{{QStringLiteral("p_goethe_b1_list"), QJsonArray{0, 1}},
                             {QStringLiteral("p_kriter"), QStringLiteral("yeni")},
                             {QStringLiteral("p_adet"), 1},
                             {QStringLiteral("p_stats_tablo"), QStringLiteral("user_stat_kelime")}};
    std::string times;
    int calls = 0;
    for (int left = cellsToReadOn(admin, uid); left != 0; left = cellsToReadOn(admin, uid)) {
        if (left < 0 || calls == 200) {
            std::fprintf(stderr, "the new-word lists were not read on after %d calls\n", calls);
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        wait(client.rpc(QStringLiteral("kelimeogrenme_kelime_secim"), params));
        char time[32];
        std::snprintf(time, sizeof time, " %.1f", double(timer.nsecsElapsed()) / 1e6);
        times += time;
        ++calls;
    }
    std::printf("new-word lists read on before the measurement: %d calls of \"yeni\" over all words, ms:%s\n", calls,
                times.c_str());
    return true;
}

} // namespace bench
