/*
 * Checks MainTabController's two-tab index: setIndex accepts only 0 and 1, ignores other values,
 * and emits changed only when the index actually moves, while showLearn and showTranslate select
 * tabs 1 and 0.
 */
#include "providers/main_tab_controller.h"

#include <QSignalSpy>
#include <QTest>

class TestMainTabController : public QObject {
    Q_OBJECT

private slots:
    void setIndex_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("notifications");
        QTest::newRow("to learn") << 0 << 1 << 1 << 1;
        QTest::newRow("back to translate") << 1 << 0 << 0 << 1;
        QTest::newRow("same index") << 0 << 0 << 0 << 0;
        // Out-of-range requests such as 2 or −1 leave the index unchanged and send no signal.
        QTest::newRow("too large") << 0 << 2 << 0 << 0;
        QTest::newRow("negative") << 1 << -1 << 1 << 0;
    }
    void setIndex()
    {
        QFETCH(int, start);
        QFETCH(int, requested);
        QFETCH(int, expected);
        QFETCH(int, notifications);
        MainTabController controller;
        controller.setIndex(start);
        // The spy is attached after the starting index is set, so only the requested change is
        // counted.
        QSignalSpy spy(&controller, &MainTabController::changed);
        controller.setIndex(requested);
        QCOMPARE(controller.index(), expected);
        QCOMPARE(spy.count(), notifications);
    }

    void showTranslateAndLearn()
    {
        MainTabController controller;
        controller.showLearn();
        QCOMPARE(controller.index(), 1);
        controller.showTranslate();
        QCOMPARE(controller.index(), 0);
    }
};

QTEST_APPLESS_MAIN(TestMainTabController)
#include "tst_main_tab_controller.moc"
