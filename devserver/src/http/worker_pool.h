#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <httplib.h>
#include <mutex>

namespace devserver {

// Runs each accepted connection on a thread of its own: a worker is started whenever every
// running one is busy (up to `most`), and workers beyond `spare` end after a while without work.
// A fixed pool would let a few connections that never send a request hold every worker while
// normal requests wait in the queue behind them.
class WorkerPool : public httplib::TaskQueue {
public:
    WorkerPool(std::size_t spare, std::size_t most);

    void enqueue(std::function<void()> job) override;
    // Finishes the queued jobs, then waits until every worker has ended.
    void shutdown() override;

private:
    void work();

    const std::size_t _spare;
    const std::size_t _most;
    std::mutex _mutex;
    std::condition_variable _jobAdded;
    std::condition_variable _workerEnded;
    std::deque<std::function<void()>> _jobs;
    std::size_t _workers = 0;
    std::size_t _idle = 0;
    bool _stopping = false;
};

} // namespace devserver
