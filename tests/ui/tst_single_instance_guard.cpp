/*
 * Checks SingleInstanceGuard: the first start with a name listens, and later starts with that name
 * forward their arguments to it. Names get a fresh UUID per run so separate runs never meet.
 * Separate XDG_RUNTIME_DIR folders show that two users each get an instance of their own. Two
 * starts released at once from separate threads must end with one listening and one forwarding.
 */
#include "app/single_instance_guard.h"

#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <array>
#include <atomic>
#include <memory>
#include <set>
#include <vector>

class TestSingleInstanceGuard : public QObject {
    Q_OBJECT

    const QString _name =
        QStringLiteral("quelm_test_") + QUuid::createUuid().toString(QUuid::Id128);

private slots:
    void laterStartHandsItsArgumentsOver()
    {
        SingleInstanceGuard first(_name);
        QCOMPARE(first.start({}), SingleInstanceGuard::Start::listening);
        // The spy is attached after the first start, so it records only arguments arriving from
        // the second.
        QSignalSpy received(&first, &SingleInstanceGuard::argumentsReceived);

        SingleInstanceGuard second(_name);
        QCOMPARE(second.start({QStringLiteral("quelm"), QStringLiteral("--flag")}),
                 SingleInstanceGuard::Start::forwarded);
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toStringList(),
                 (QStringList{QStringLiteral("quelm"), QStringLiteral("--flag")}));
    }

    void eachUserHasAnInstanceOfTheirOwn()
    {
        // Two users share the temporary folder, each with a runtime folder of their own: one
        // user's start must neither reach the other's instance nor be kept from listening.
        QTemporaryDir firstUser;
        QTemporaryDir secondUser;
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        // isNull tells an unset variable from an empty one, so the original environment is
        // restored exactly, including unsetting it.
        const auto restore = qScopeGuard([&runtime] {
            if (runtime.isNull())
                qunsetenv("XDG_RUNTIME_DIR");
            else
                qputenv("XDG_RUNTIME_DIR", runtime);
        });

        qputenv("XDG_RUNTIME_DIR", firstUser.path().toLocal8Bit());
        // The variable is changed before each guard is made, so each guard uses a different
        // runtime folder.
        SingleInstanceGuard first;
        QCOMPARE(first.start({}), SingleInstanceGuard::Start::listening);
        qputenv("XDG_RUNTIME_DIR", secondUser.path().toLocal8Bit());
        SingleInstanceGuard second;
        QCOMPARE(second.start({}), SingleInstanceGuard::Start::listening);

        // Each runtime folder must hold an entry named SingleInstanceGuard::name, showing that
        // each guard used its own folder.
        for (const QTemporaryDir* user : {&firstUser, &secondUser})
            QVERIFY(
                QFileInfo(user->filePath(QString::fromLatin1(SingleInstanceGuard::name))).exists());
    }

    void startsAtTheSameMomentTakeTurns()
    {
        // Both starts are released together; without taking turns both find nobody answering
        // and both take the name, the later one removing the earlier one's socket.
        const QString name = _name + QStringLiteral("_race");
        // A throwaway guard supplies the lock file path; holding that lock keeps both threads'
        // starts waiting until it is released.
        QLockFile gate(SingleInstanceGuard(name).lockFilePath());
        QVERIFY(gate.lock());

        // -1 marks a start that has not returned yet.
        std::array<std::atomic<int>, 2> outcomes{-1, -1};
        QSemaphore checked;
        std::vector<std::unique_ptr<QThread>> starts;
        for (std::atomic<int>& outcome : outcomes) {
            // Each guard lives and dies on its own thread, after both have decided.
            starts.emplace_back(QThread::create([&outcome, &checked, &name] {
                SingleInstanceGuard guard(name);
                outcome = static_cast<int>(guard.start({}));
                // Blocks until the main thread has read both outcomes, so neither guard is
                // destroyed before the other has decided.
                checked.acquire();
            }));
            starts.back()->start();
        }
        // Gives both threads time to reach the held lock, so unlocking releases them together.
        QTest::qWait(100);
        gate.unlock();
        QTRY_VERIFY(outcomes[0] != -1 && outcomes[1] != -1);
        const std::set<int> decided{outcomes[0].load(), outcomes[1].load()};
        checked.release(2);
        for (auto& start : starts)
            QVERIFY(start->wait(10000));

        // One of each outcome is required: exactly one start listens and the other forwards.
        QCOMPARE(decided,
                 (std::set<int>{static_cast<int>(SingleInstanceGuard::Start::listening),
                                static_cast<int>(SingleInstanceGuard::Start::forwarded)}));
    }
};

QTEST_MAIN(TestSingleInstanceGuard)
#include "tst_single_instance_guard.moc"
