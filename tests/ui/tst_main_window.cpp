/*
 * Tests what closing the main window does when closing is prevented: with a way to reach a hidden
 * window it hides, and without one it minimises instead, never emits closed, and sends its restore
 * notice only once over repeated closes.
 */
#include "shell/main_window.h"

#include <QSignalSpy>
#include <QTest>

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void closeHidesWhileTheWindowCanComeBack()
    {
        MainWindow window;
        window.setPreventClose(true);
        // The callback reports that a hidden window can be brought back, so close may hide it.
        window.setHiddenWindowReachable([] { return true; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        window.close();
        QVERIFY(!window.isVisible());
    }

    void closeMinimisesWithoutAWayBackAndSaysSoOnce()
    {
        // No tray on this desktop: a hidden window could never be brought back.
        MainWindow window;
        QSignalSpy closed(&window, &MainWindow::closed);
        QSignalSpy notice(&window, &MainWindow::restoredAfterMinimisingClose);
        window.setPreventClose(true);
        window.setHiddenWindowReachable([] { return false; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        for (int round = 0; round < 2; ++round) {
            window.close();
            QVERIFY(window.isVisible());
            QVERIFY(window.isMinimized());
            window.showNormal();
            // The notice arrives after the first restore and is not sent again in the second
            // round.
            QTRY_COMPARE(notice.size(), 1);
        }
        QVERIFY(closed.isEmpty());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
