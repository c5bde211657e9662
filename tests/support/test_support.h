#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>
#include <functional>
#include <mutex>
#include <optional>
#include <memory>
#include <exception>
#include <ostream>
#include <stdexcept>

namespace testing_support {

namespace detail {
template<typename T>
QCoro::Task<void> capture(QCoro::Task<T> task, std::optional<T> &out, std::exception_ptr &error, bool &done)
{
    try {
        out.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
}
inline QCoro::Task<void> capture(QCoro::Task<void> task, std::exception_ptr &error, bool &done)
{
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
}
bool spinUntilDone(const bool &done, int timeoutMs);
} // namespace detail

/** Runs the event loop until \a task completes; returns its value or rethrows its exception. */
template<typename T>
T await(QCoro::Task<T> &&task, int timeoutMs = 60000)
{
    std::optional<T> out;
    std::exception_ptr error;
    bool done = false;
    auto runner = detail::capture<T>(std::move(task), out, error, done);
    if (!detail::spinUntilDone(done, timeoutMs))
        throw std::runtime_error("task did not complete in time");
    if (error)
        std::rethrow_exception(error);
    return std::move(*out);
}

inline void await(QCoro::Task<void> &&task, int timeoutMs = 60000)
{
    std::exception_ptr error;
    bool done = false;
    auto runner = detail::capture(std::move(task), error, done);
    if (!detail::spinUntilDone(done, timeoutMs))
        throw std::runtime_error("task did not complete in time");
    if (error)
        std::rethrow_exception(error);
}

/** A task started now and observed later: done, value and error. */
template<typename T>
struct Pending
{
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    std::optional<QCoro::Task<void>> runner;
};

/** Starts \a task without waiting; the returned record fills in when it ends. */
template<typename T>
std::unique_ptr<Pending<T>> start(QCoro::Task<T> &&task)
{
    auto pending = std::make_unique<Pending<T>>();
    pending->runner.emplace(detail::capture<T>(std::move(task), pending->value, pending->error, pending->done));
    return pending;
}

namespace detail {
inline QCoro::Task<bool> completed(QCoro::Task<void> task)
{
    co_await std::move(task);
    co_return true;
}
} // namespace detail

/** Starts a task that gives nothing; the record's value is true once it has ended. */
inline std::unique_ptr<Pending<bool>> start(QCoro::Task<void> &&task)
{
    return start(detail::completed(std::move(task)));
}

/** Spins the event loop until \a condition holds or \a timeoutMs passes. */
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);

/** Collects every log line written while it lives (all categories and levels). */
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    QStringList lines() const;
    bool contains(const QString &fragment) const;
    /** Lines that are warnings from QML (file:line: message) or qWarning. */
    QStringList warnings() const;

private:
    static void handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg);
    QtMessageHandler m_previous;
};

/** The source tree, for fixtures and packaged files. */
QString sourceDir();

/** Sets (or, without a value, removes) an environment variable for one scope. */
class ScopedEnv
{
public:
    ScopedEnv(const char *name, const char *value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace testing_support

/** Readable QString values in assertion messages. */
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
