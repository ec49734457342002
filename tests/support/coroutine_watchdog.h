#pragma once

#include <QCoro/QCoroTask>

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <exception>
#include <optional>
#include <type_traits>

// Ends the test run with a clear message when a coroutine under test does not finish in time,
// instead of hanging until CTest kills it.
class CoroutineWatchdog {
public:
    explicit CoroutineWatchdog(std::chrono::milliseconds limit = std::chrono::seconds(20))
    {
        _timer.setSingleShot(true);
        QObject::connect(&_timer, &QTimer::timeout,
                         [] { qFatal("Watchdog: a coroutine under test did not finish in time"); });
        _timer.start(limit);
    }

private:
    QTimer _timer;
};

namespace coroutine_watchdog_detail {

template<typename T>
struct Outcome {
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    bool done = false;
};

// QCoro::waitFor never returns when the task throws; this keeps the exception instead.
template<typename T>
QCoro::Task<> capture(QCoro::Task<T> task, Outcome<T>* outcome, QEventLoop* loop)
{
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            outcome->value = co_await std::move(task);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
    loop->quit();
}

} // namespace coroutine_watchdog_detail

// Runs `task` to its end on a local event loop, guarded by a watchdog; rethrows what it threw.
template<typename T>
T awaitWithWatchdog(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    const CoroutineWatchdog watchdog(limit);
    QEventLoop loop;
    coroutine_watchdog_detail::Outcome<T> outcome;
    coroutine_watchdog_detail::capture(std::move(task), &outcome, &loop);
    if (!outcome.done)
        loop.exec();
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome.value);
}
