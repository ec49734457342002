#pragma once

#include <QCoro/QCoroTask>

#include <QTimer>

#include <chrono>

// Ends the test run with a clear message when a coroutine under test does not finish in time,
// instead of hanging until CTest kills it.
class CoroutineWatchdog {
public:
    explicit CoroutineWatchdog(std::chrono::milliseconds limit = std::chrono::seconds(20))
    {
        _timer.setSingleShot(true);
        QObject::connect(&_timer, &QTimer::timeout, [] {
            qFatal("Watchdog: a coroutine under test did not finish in time");
        });
        _timer.start(limit);
    }

private:
    QTimer _timer;
};

// Runs `task` to its end on a local event loop, guarded by a watchdog.
template<typename T>
T awaitWithWatchdog(QCoro::Task<T> task,
                    std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    const CoroutineWatchdog watchdog(limit);
    return QCoro::waitFor(std::move(task));
}
