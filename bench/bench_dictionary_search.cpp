// Dictionary search on a large box: the sorted prefix index against a pass over every entry (how
// search() answered before the index, and still does while it is being built), in the same
// repetition, the query a typed prefix of a random headword (2 to 6 letters, now and then a whole
// word), so that a change of the machine's load falls on both. The box is synthetic: 100,000
// entries by default (QUILLAVAR_BENCH_ENTRIES), German-like words of three to twelve letters with
// one to three parts of speech, the translation in one of two languages. Also the index's build
// (on the worker in the application). With QUILLAVAR_BENCH_DICTIONARY naming a published data file
// (backend/seed/generated/sozluk/sozluk_en.jsonl.gz), the box is that file's entries and the
// queries are prefixes of its words.
//
//   build/bench/bench_dictionary_search [--benchmark_filter=...]

#include "core/utils/gzip.h"
#include "shared/data/repositories/dictionary_repository.h"

#include <QFile>
#include <QFileInfo>

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

EncryptedBox::Contents g_box;
QStringList g_words;

QString g_language = QStringLiteral("tr");

/** The entries of a published data file; false when it cannot be read. */
bool loadBox(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<QByteArray> plain = gzip::decompress(file.readAll());
    if (!plain)
        return false;
    const QString name = QFileInfo(path).completeBaseName(); // sozluk_en.jsonl
    g_language = name.section(u'_', 1).section(u'.', 0, 0);
    g_box = DictionaryService::parseLines(*plain, g_language).entries;
    for (auto it = g_box.cbegin(); it != g_box.cend(); ++it)
        g_words.append(DictionaryService::splitKey(it.key()).first);
    return !g_box.isEmpty();
}

void makeBox()
{
    const QString published = qEnvironmentVariable("QUILLAVAR_BENCH_DICTIONARY");
    if (!published.isEmpty()) {
        if (!loadBox(published))
            qFatal("bench_dictionary_search: cannot read %s", qPrintable(published));
        return;
    }
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("QUILLAVAR_BENCH_ENTRIES", &ok);
    const int entries = ok && n > 0 ? n : 100000;
    QRandomGenerator random(7);
    static const QString letters = QStringLiteral("aaabcdeeeefghiiklmnnoprrsssttuuwzäöüß");
    static const QStringList parts{QStringLiteral("noun"), QStringLiteral("verb"), QStringLiteral("adj")};
    while (g_box.size() < entries) {
        QString word;
        const int length = 3 + int(random.bounded(10));
        for (int i = 0; i < length; ++i)
            word += letters.at(int(random.bounded(qsizetype(letters.size()))));
        g_words.append(word);
        const int kinds = 1 + int(random.bounded(3));
        for (int k = 0; k < kinds; ++k)
            g_box.insert(word + u'-' + parts.at(k),
                         QVariantMap{{random.bounded(4) == 0 ? QStringLiteral("en") : QStringLiteral("tr"), word}});
    }
}

QString query(QRandomGenerator &random)
{
    const QString &word = g_words.at(int(random.bounded(qsizetype(g_words.size()))));
    return random.bounded(8) == 0 ? word : word.left(2 + int(random.bounded(5)));
}

void BM_DictionarySearch(benchmark::State &state)
{
    const std::shared_ptr<const DictionarySearchIndex> index = DictionaryService::buildSearchIndex(g_box);
    QRandomGenerator random(11);
    unsigned turn = 0;
    for (auto _ : state) {
        const QString q = query(random);
        const auto timed = [&](const DictionarySearchIndex *with) {
            QElapsedTimer timer;
            timer.start();
            benchmark::DoNotOptimize(DictionaryService::searchIn(g_box, with, q, g_language));
            return double(timer.nsecsElapsed()) / 1e9;
        };
        const bool scanFirst = turn++ % 2 == 0;
        const double first = timed(scanFirst ? nullptr : index.get());
        const double second = timed(scanFirst ? index.get() : nullptr);
        state.SetIterationTime(scanFirst ? second : first);
        state.counters["before_ms"] = (scanFirst ? first : second) * 1e3;
    }
}

void BM_DictionaryIndexBuild(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(DictionaryService::buildSearchIndex(g_box));
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

double percentile95(const std::vector<double> &values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0.0 : sorted[size_t(std::ceil(0.95 * double(sorted.size()))) - 1];
}

} // namespace

BENCHMARK(BM_DictionarySearch)
    ->Iterations(1)
    ->Repetitions(500)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p95", percentile95)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DictionaryIndexBuild)
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p95", percentile95)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    makeBox();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
