// The benchmarks' blocking wait: it returns what the awaited call answers and
// rethrows what it fails with, rather than waiting for ever after a failure.

#include "backend_test_support.h"
#include "bench_support.h"

#include "platform/backend/backend_error.h"

#include <QCoro/QCoroTimer>
#include <QJsonObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

/** Ends the process when a wait has not returned in time: a wait that never
 *  returns cannot be failed from inside its own loop. */
class Watchdog
{
public:
    explicit Watchdog(int ms)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            std::fprintf(stderr, "the blocking wait did not return\n");
            std::fflush(stderr);
            std::_Exit(1);
        });
        m_timer.start(ms);
    }

private:
    QTimer m_timer;
};

QCoro::Task<void> pause()
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(20);
    co_await timer;
}

QCoro::Task<int> answerAfterPause(int value)
{
    co_await pause();
    co_return value;
}

QCoro::Task<int> failAfterPause()
{
    co_await pause();
    throw std::runtime_error("failed after a pause");
}

QCoro::Task<int> failAtOnce()
{
    throw std::runtime_error("failed at once");
    co_return 0;
}

QCoro::Task<void> voidFailAfterPause()
{
    co_await pause();
    throw std::runtime_error("void failed after a pause");
}

struct WaitCase
{
    const char *name;
    std::function<int()> run;
    const char *error; ///< nullptr: the call answers 7
};

class BlockingWait : public ::testing::TestWithParam<WaitCase>
{
};

TEST_P(BlockingWait, ReturnsTheAnswerOrRethrowsTheFailure)
{
    const WaitCase &c = GetParam();
    Watchdog watchdog(10000);
    if (!c.error) {
        EXPECT_EQ(c.run(), 7);
        return;
    }
    try {
        c.run();
        FAIL() << "no failure came through";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockingWait,
    ::testing::Values(WaitCase{"AnswerAfterPause", [] { return bench::wait(answerAfterPause(7)); }, nullptr},
                      WaitCase{"FailureAfterPause", [] { return bench::wait(failAfterPause()); },
                               "failed after a pause"},
                      WaitCase{"FailureAtOnce", [] { return bench::wait(failAtOnce()); }, "failed at once"},
                      WaitCase{"VoidFailureAfterPause",
                               [] {
                                   bench::wait(voidFailAfterPause());
                                   return 0;
                               },
                               "void failed after a pause"}),
    [](const ::testing::TestParamInfo<WaitCase> &info) { return std::string(info.param.name); });

// The benchmark's sequence: a call that the database refuses, then the next
// call on the same connection.
TEST(BlockingWaitOnTheBackend, AFailedCallIsReportedAndTheNextOneAnswers)
{
    REQUIRE_TEST_DATABASE();
    backend_test::adminExec(QStringLiteral(R"SQL(
        create or replace function blocking_wait_echo(p_n integer) returns integer
          language sql immutable as $$ select p_n $$;
        grant execute on function blocking_wait_echo(integer) to anon, authenticated;
    )SQL"));
    Watchdog watchdog(30000);
    auto client = backend_test::localClient();
    bench::wait(client->initialize());
    try {
        bench::wait(client->rpc(QStringLiteral("blocking_wait_echo"),
                                QJsonObject{{QStringLiteral("p_n"), QStringLiteral("not a number")}}));
        FAIL() << "the refused call answered";
    } catch (const BackendError &error) {
        EXPECT_EQ(error.code(), QStringLiteral("22P02"));
    }
    EXPECT_EQ(bench::wait(client->rpc(QStringLiteral("blocking_wait_echo"), QJsonObject{{QStringLiteral("p_n"), 5}}))
                  .toInt(),
              5);
}

} // namespace
