// Answer → next question ready in the vocabulary exercise, on a large content set:
// the question view's state answers its current question by choice (the asked word)
// and the clock runs until the next question is built (the answer's writes, the
// progress figures, the word choice, the sentence, its translation and the options:
// every backend call and the building of the view data; the result sheet closes at
// once and nothing is spoken or played). One repetition is one answer; the
// aggregates report the median and the 95th percentile. The baseline of the same
// run is the word choice alone (`kelimeogrenme_kelime_secim` through the client,
// the first call of the next question).
//
// The answers are measured in four rounds, "after:1" with the option procedures of
// now and "after:0" with those of before (bench/baseline_option_procedures.sql, which
// scripts/bench-content loads as bench_onceki_*; the two are swapped by renaming them
// between the rounds), in turn, so that a change of the machine's load falls on both.
//
// Run it through scripts/bench-vocabulary-next-question, which builds the data set
// (scripts/content-scale-data) in a throw-away backend.

#include "bench_support.h"
#include "app/app_state.h"
#include "shared/data/repositories/tts_repository.h"
#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"
#include "features/kelime_ogrenme_v2/presentation/question_view/question_view_widget_state.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"
#include "shared/data/services/sfx_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <memory>
#include <libpq-fe.h>
#include <vector>

namespace {

BackendClient *g_client = nullptr;
PGconn *g_admin = nullptr;
/** Whether the option procedures of now are in place (else those of before). */
bool g_after = true;

/** Puts the option procedures of now (\a after) or those of before in place under their names. */
bool useOptionProcedures(bool after)
{
    if (after == g_after)
        return true;
    static const char *const swap = R"(begin;
alter function public.kelimeogrenme_sik_random_getir(text, text[], integer, integer[]) rename to bench_takas_sik_random_getir;
alter function public.bench_onceki_sik_random_getir(text, text[], integer, integer[]) rename to kelimeogrenme_sik_random_getir;
alter function public.bench_takas_sik_random_getir(text, text[], integer, integer[]) rename to bench_onceki_sik_random_getir;
alter function public.kelimeogrenme_sik_verb_getir(text, integer, text[]) rename to bench_takas_sik_verb_getir;
alter function public.bench_onceki_sik_verb_getir(text, integer, text[]) rename to kelimeogrenme_sik_verb_getir;
alter function public.bench_takas_sik_verb_getir(text, integer, text[]) rename to bench_onceki_sik_verb_getir;
commit;)";
    PGresult *result = PQexec(g_admin, swap);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!ok)
        std::fprintf(stderr, "bench_vocabulary_next_question: %s", PQresultErrorMessage(result));
    PQclear(result);
    if (ok)
        g_after = after;
    return ok;
}
KelimeOgrenmeV2Provider *g_provider = nullptr;
QuestionViewWidgetState *g_view = nullptr;

bool ready(const QuestionViewWidgetState &view)
{
    return !view.isLoading() && !view.tokens().isEmpty() && !view.hasResult();
}

/** The view gave up on the next question (it shows an error and keeps the answered one). */
bool gaveUp(const QuestionViewWidgetState &view)
{
    return !view.isLoading() && view.hasResult();
}

/** Set once a question could not be built: every later repetition stops at once. */
bool g_failed = false;

/** Runs the event loop until \a done or \a timeoutMs passed. */
template<typename Pred>
bool spinUntil(Pred done, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

QJsonObject askedOption(const QuestionViewWidgetState &view)
{
    const qint64 id = view.word().value(QStringLiteral("id")).toInteger();
    for (const QJsonObject &o : view.options()) {
        if (o.value(QStringLiteral("id")).toInteger() == id)
            return o;
    }
    return view.options().isEmpty() ? QJsonObject() : view.options().first();
}

void BM_AnswerToNextQuestion(benchmark::State &state)
{
    if (!useOptionProcedures(state.range(0) != 0)) {
        state.SkipWithError("the option procedures could not be swapped");
        return;
    }
    for (auto _ : state) {
        if (g_failed || !spinUntil([] { return ready(*g_view); })) {
            g_failed = true;
            state.SkipWithError("no question");
            return;
        }
        bool sawResult = false;
        const QMetaObject::Connection c = QObject::connect(g_view, &QuestionViewWidgetState::changed, [&] {
            if (g_view->hasResult())
                sawResult = true;
        });
        const QVariantMap option = askedOption(*g_view).toVariantMap();
        QElapsedTimer timer;
        timer.start();
        g_view->anaCevapSecildi(option);
        // Once the result was shown the view either builds the next question or gives up on it
        // (a word without a usable sentence): the latter ends the run instead of waiting.
        bool loadingSeen = false;
        const bool ok = spinUntil([&] {
            loadingSeen = loadingSeen || g_view->isLoading();
            return sawResult && (ready(*g_view) || (loadingSeen && gaveUp(*g_view)));
        });
        const qint64 ns = timer.nsecsElapsed();
        QObject::disconnect(c);
        if (!ok || !ready(*g_view)) {
            g_failed = true;
            std::fprintf(stderr, "bench_vocabulary_next_question: no next question after \"%s\"\n",
                         qPrintable(g_view->word().value(QStringLiteral("AlmancaKelime")).toString()));
            state.SkipWithError("the next question did not come");
            return;
        }
        state.SetIterationTime(double(ns) / 1e9);
    }
}

void BM_BaselineWordChoice(benchmark::State &state)
{
    const QJsonObject params{{QStringLiteral("p_kelime_turleri"), QJsonArray{QStringLiteral("NOUN"), QStringLiteral("VERB")}},
                             {QStringLiteral("p_duzeyler"), QJsonArray{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1")}},
                             {QStringLiteral("p_goethe_b1_list"), QJsonArray{0, 1}},
                             {QStringLiteral("p_kriter"), QStringLiteral("zayif")},
                             {QStringLiteral("p_adet"), 1},
                             {QStringLiteral("p_stats_tablo"), QStringLiteral("user_stat_kelime")}};
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QJsonValue rows = bench::wait(g_client->rpc(QStringLiteral("kelimeogrenme_kelime_secim"), params));
        if (!rows.isArray()) {
            state.SkipWithError("call failed");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

double percentile95(const std::vector<double> &v)
{
    std::vector<double> s(v);
    std::sort(s.begin(), s.end());
    return s.empty() ? 0 : s[std::min(s.size() - 1, size_t(std::ceil(0.95 * double(s.size())) - 1))];
}

void configure(benchmark::internal::Benchmark *b)
{
    b->Iterations(1)
        ->Repetitions(200)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("p95", percentile95)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_BaselineWordChoice)->Apply(configure);
BENCHMARK(BM_AnswerToNextQuestion)
    ->ArgNames({"after", "round"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 2})
    ->Args({0, 2})
    ->Apply(configure);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QByteArray url = qgetenv("QUILLAVAR_TEST_DB_URL");
    const QString email = qEnvironmentVariable("QUILLAVAR_BENCH_EMAIL", QStringLiteral("bench@example.com"));
    const QString password = qEnvironmentVariable("QUILLAVAR_BENCH_PASSWORD", QStringLiteral("bench-password-1"));
    if (url.isEmpty()) {
        std::fprintf(stderr, "bench_vocabulary_next_question: no database; run it through "
                             "scripts/bench-vocabulary-next-question\n");
        return 0;
    }
    QTemporaryDir dir;
    PreferenceStore prefs(dir.filePath(QStringLiteral("prefs.json")));
    BackendOptions options;
    options.url = QString::fromUtf8(url);
    options.preferences = &prefs;
    BackendClient client(options);
    bench::wait(client.initialize());
    bench::wait(client.auth()->signInWithPassword(email, password));
    g_client = &client;

    AppState appState(prefs);
    KelimeOgrenmeV2Provider provider(nullptr, &client, &prefs);
    // A free run of a typical learner: nouns and verbs of A1 to B1, choosing without sub-options;
    // quiet (no speech, no sound effects).
    provider.updateOtomatikSeslendirme(false);
    provider.updateOtomatikCeviriSeslendirme(false);
    provider.updateSesEfekti(false);
    provider.updateSeciliKelimeTurleri({QStringLiteral("NOUN"), QStringLiteral("VERB")});
    provider.updateSeciliKelimeSeviyeleri({QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1")});
    provider.updateAltSiksizMod(true);
    g_provider = &provider;
    auto view = std::make_unique<QuestionViewWidgetState>(&appState, &provider, &client, new SfxService,
                                                          new TtsService, nullptr);
    view->setSonucSayfasi([](QVariantMap) -> QCoro::Task<void> { co_return; });
    g_view = view.get();
    view->start();
    if (!spinUntil([&] { return ready(*view); }, 60000)) {
        std::fprintf(stderr, "bench_vocabulary_next_question: the first question was not built\n");
        return 1;
    }

    g_admin = PQconnectdb(qgetenv("QUILLAVAR_TEST_DB_ADMIN_URL").constData());
    if (PQstatus(g_admin) != CONNECTION_OK) {
        std::fprintf(stderr, "bench_vocabulary_next_question: %s", PQerrorMessage(g_admin));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    useOptionProcedures(true);
    PQfinish(g_admin);
    view->dispose();
    g_view = nullptr;
    g_provider = nullptr;
    g_client = nullptr;
    return 0;
}
