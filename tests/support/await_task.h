#pragma once

#include <QCoro/QCoroTask>

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

namespace detail {

template<typename T>
struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    QEventLoop loop;
};

template<typename T>
QCoro::Task<> runCaptured(QCoro::Task<T> task, std::shared_ptr<Outcome<T>> outcome)
{
    try {
        outcome->value.emplace(co_await std::move(task));
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
    outcome->loop.quit();
}

// QCoro keeps results in a variant with std::monostate, so a plain flag stands for "done".
inline QCoro::Task<bool> withUnitResult(QCoro::Task<> task)
{
    co_await std::move(task);
    co_return true;
}

template<typename T>
T runWithWatchdog(QCoro::Task<T> task, std::chrono::milliseconds limit)
{
    auto outcome = std::make_shared<Outcome<T>>();
    runCaptured(std::move(task), outcome);
    if (!outcome->done) {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [limit] {
            qFatal("Watchdog: a coroutine did not finish within %lld ms", qlonglong(limit.count()));
        });
        watchdog.start(limit);
        outcome->loop.exec();
    }
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    return std::move(*outcome->value);
}

} // namespace detail

// Runs a coroutine to its end on a nested event loop and gives its result, rethrowing what it
// threw. A watchdog ends the test process if it runs longer than `limit`: a hung coroutine
// must fail loudly, never wait forever.
template<typename T>
T awaitTask(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    return detail::runWithWatchdog(std::move(task), limit);
}

inline void awaitTask(QCoro::Task<> task,
                      std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    detail::runWithWatchdog(detail::withUnitResult(std::move(task)), limit);
}
