/*
 * Runs queued jobs on detached threads that are started on demand and end when idle. enqueue
 * queues a job and starts a worker when jobs outnumber idle workers and the cap allows. Workers
 * wait on _jobAdded. shutdown sets _stopping and waits on _workerEnded until no worker is left.
 * The queue and all counters are guarded by _mutex.
 */
#include "http/worker_pool.h"

#include <thread>

namespace devserver {

namespace {

constexpr auto idleWorkerLifetime = std::chrono::seconds(30);

} // namespace

WorkerPool::WorkerPool(std::size_t spare, std::size_t most)
    : _spare(spare)
    , _most(most)
{
}

void WorkerPool::enqueue(std::function<void()> job)
{
    std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    // For example, with 2 idle workers and 3 queued jobs, a fourth worker starts. _workers rises
    // before the thread runs, so a concurrent enqueue counts it.
    if (_jobs.size() > _idle && _workers < _most) {
        ++_workers;
        std::thread([this] { work(); }).detach();
    }
    _jobAdded.notify_one();
}

void WorkerPool::shutdown()
{
    std::unique_lock lock(_mutex);
    _stopping = true;
    _jobAdded.notify_all();
    _workerEnded.wait(lock, [this] { return _workers == 0; });
}

void WorkerPool::work()
{
    std::unique_lock lock(_mutex);
    for (;;) {
        ++_idle;
        const bool woken = _jobAdded.wait_for(lock, idleWorkerLifetime,
                                              [this] { return !_jobs.empty() || _stopping; });
        --_idle;
        // Ends only with an empty queue, so queued jobs still run during shutdown. An idle
        // time-out ends the worker only while more than _spare are running.
        if (_jobs.empty() && (_stopping || (!woken && _workers > _spare)))
            break;
        if (_jobs.empty())
            continue;
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
    --_workers;
    // Notified under the lock: shutdown() cannot return (and the pool go away) before this
    // worker has let go of the mutex.
    _workerEnded.notify_all();
}

} // namespace devserver
