#pragma once

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

#include <QFuture>
#include <QObject>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

// Thrown to a caller whose job never ran because the worker stopped first.
class WorkerStoppedError : public std::runtime_error {
public:
    WorkerStoppedError() : std::runtime_error("The background worker has stopped") {}
};

// One thread that runs jobs one after another, in the order they were given. Callers await the
// job from their own thread, which never waits on the job itself; whatever the job throws is
// rethrown to the awaiting caller. Resources a job uses (a database connection, say) can stay
// on that one thread for their whole life.
class SerialWorker {
public:
    explicit SerialWorker(const QString& threadName);
    // Stops as stop() does.
    ~SerialWorker();

    // Runs every job given so far, then `lastJob` on the worker thread, then ends the thread.
    // Jobs given later never run; their callers get WorkerStoppedError. Once the application
    // object is gone no job can run any more: the thread just ends.
    void stop(std::function<void()> lastJob = {});

    template<typename T>
    QCoro::Task<T> run(std::function<T()> job)
    {
        auto outcome = std::make_shared<std::optional<T>>();
        QFuture<void> done = _post([job = std::move(job), outcome] { *outcome = job(); });
        co_await done; // rethrows what the job threw
        if (!outcome->has_value())
            throw WorkerStoppedError();
        co_return std::move(**outcome);
    }

    QCoro::Task<> run(std::function<void()> job);

private:
    QFuture<void> _post(std::function<void()> job);

    QThread _thread;
    // Lives on `_thread`; jobs are queued calls to it.
    std::unique_ptr<QObject> _context;
};
