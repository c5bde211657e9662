#pragma once

// Blocking helpers for the benchmark programs, which time one call at a time
// on the main thread. The application itself never blocks like this.

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>

namespace bench {

namespace detail {

template<typename T>
using Slot = std::conditional_t<std::is_void_v<T>, bool, T>;

template<typename T>
QCoro::Task<void> settle(QCoro::Task<T> task, std::optional<Slot<T>> &value, std::exception_ptr &error,
                         bool &done, QEventLoop &loop)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            value.emplace(true);
        } else {
            value.emplace(co_await std::move(task));
        }
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

} // namespace detail

/**
 * Runs a nested event loop until \a task has finished; returns its value or
 * rethrows its exception. (QCoro::waitFor of QCoro 0.8 quits its loop only
 * when the task returns: a call that fails, such as one ended by the
 * statement timeout, leaves it waiting for ever.)
 */
template<typename T>
T wait(QCoro::Task<T> &&task)
{
    QEventLoop loop;
    std::optional<detail::Slot<T>> value;
    std::exception_ptr error;
    bool done = false;
    // Kept until the loop is left: the coroutine refers to the locals above.
    QCoro::Task<void> settling = detail::settle<T>(std::move(task), value, error, done, loop);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*value);
}

/**
 * Times each repetition of \a call (manual time), which answers whether the
 * call gave the expected answer. A call that throws ends the case with the
 * error's message instead of ending the run.
 */
template<typename Call>
void timeOne(benchmark::State &state, Call &&call)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::string failure;
        try {
            if (!call())
                failure = "call failed";
        } catch (const std::exception &error) {
            failure = std::string("call failed: ") + error.what();
        }
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

} // namespace bench
