#include "core/serial_worker.h"

#include "await_task.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

// Awaiting a job leaves a watcher to be deleted later by the event loop; a test whose last job
// finished before it was awaited runs no loop after that, so the watchers go before the
// application object does.
struct Application {
    ~Application() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    int argc = 1;
    char name[7] = "worker";
    char* argv[1] = {name};
    QCoreApplication app{argc, argv};
};

} // namespace

class TestSerialWorker : public QObject {
    Q_OBJECT

private slots:
    void jobsRunInOrderAndReturnWhatTheyGiveOrThrow()
    {
        Application application;
        SerialWorker worker(QStringLiteral("test worker"));
        QList<int> order;
        QCoro::Task<int> first = worker.run(std::function<int()>([&order] {
            order.append(1);
            return 10;
        }));
        QCoro::Task<int> second = worker.run(std::function<int()>([&order] {
            order.append(2);
            return 20;
        }));
        QCOMPARE(awaitTask(std::move(second)), 20);
        QCOMPARE(awaitTask(std::move(first)), 10);
        QCOMPARE(order, (QList<int>{1, 2}));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 awaitTask(worker.run(std::function<int()>(
                                     []() -> int { throw std::runtime_error("disk full"); }))));
    }

    void stoppingRunsTheJobsGivenSoFarThenTheLastJob()
    {
        Application application;
        SerialWorker worker(QStringLiteral("test worker"));
        QList<int> order;
        QCoro::Task<> given = worker.run(std::function<void()>([&order] { order.append(1); }));
        worker.stop([&order] { order.append(2); });
        QCOMPARE(order, (QList<int>{1, 2}));
        awaitTask(std::move(given));
        QVERIFY_THROWS_EXCEPTION(WorkerStoppedError,
                                 awaitTask(worker.run(std::function<void()>([] {}))));
    }

    // The application object delivers the worker's queued calls; once it is gone a stop must
    // still end the thread instead of waiting forever.
    void stoppingAfterTheApplicationObjectIsGoneEnds()
    {
        auto application = std::make_unique<Application>();
        SerialWorker worker(QStringLiteral("test worker"));
        application.reset();
        bool lastJobRan = false;
        worker.stop([&lastJobRan] { lastJobRan = true; });
        QVERIFY(!lastJobRan);
    }
};

QTEST_APPLESS_MAIN(TestSerialWorker)
#include "tst_serial_worker.moc"
