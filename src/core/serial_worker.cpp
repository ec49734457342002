#include "core/serial_worker.h"

#include <QCoreApplication>
#include <QPromise>

SerialWorker::SerialWorker(const QString& threadName)
    : _context(std::make_unique<QObject>())
{
    _thread.setObjectName(threadName);
    _context->moveToThread(&_thread);
    _thread.start();
}

SerialWorker::~SerialWorker()
{
    stop();
}

void SerialWorker::stop(std::function<void()> lastJob)
{
    if (!_thread.isRunning())
        return;
    if (QCoreApplication::instance()) {
        // Queued behind every job given so far, so those still run.
        QMetaObject::invokeMethod(
            _context.get(),
            [this, lastJob = std::move(lastJob)] {
                if (lastJob)
                    lastJob();
                _thread.quit();
            },
            Qt::QueuedConnection);
    } else {
        // Without the application object no queued call reaches the thread any more: end it
        // as it stands rather than wait for jobs that can never run.
        _thread.quit();
    }
    _thread.wait();
    // Calls queued after the stop die with the context; their promises end cancelled.
    _context.reset();
}

QCoro::Task<> SerialWorker::run(std::function<void()> job)
{
    QFuture<void> done = _post(std::move(job));
    co_await done; // rethrows what the job threw
    if (done.isCanceled())
        throw WorkerStoppedError();
}

QFuture<void> SerialWorker::_post(std::function<void()> job)
{
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    if (!_context)
        return future; // stopped: the dropped promise ends the future cancelled
    QMetaObject::invokeMethod(
        _context.get(),
        [promise, job = std::move(job)] {
            try {
                job();
            } catch (...) {
                promise->setException(std::current_exception());
            }
            promise->finish();
        },
        Qt::QueuedConnection);
    return future;
}
