/*
 * Tests how installTrayMenu ties a tray icon to the main window. Closing the window hides it
 * without emitting closed. A left press or the show_window item brings it back, and exit_app emits
 * closed once. The tooltip and labels follow MarketConfig. Closing minimises the window when the
 * tray reports it is not available.
 */
#include "app/tray_menu.h"
#include "config/market_config.h"
#include "fake_tray_icon.h"
#include "shell/main_window.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestTrayMenu : public QObject {
    Q_OBJECT

private slots:
    void closingHidesAndTheMenuBringsBackOrQuits()
    {
        FakeTrayIcon tray;
        MainWindow window;
        QSignalSpy closed(&window, &MainWindow::closed);
        window.show();
        installTrayMenu(tray, window);

        QVERIFY(tray.visible);
        // The menu is exactly show item, separator, exit item, so the label test below can index
        // items 0 and 2.
        QCOMPARE(tray.menu.size(), 3);
        QCOMPARE(tray.menu[0].key, QStringLiteral("show_window"));
        QVERIFY(tray.menu[1].isSeparator());
        QCOMPARE(tray.menu[2].key, QStringLiteral("exit_app"));

        window.close();
        QVERIFY(!window.isVisible());
        // While the tray is up, close only hides the window; closed is left for exit_app.
        QCOMPARE(closed.size(), 0);

        emit tray.leftButtonPressed();
        QVERIFY(window.isVisible());
        // Hidden again so that the show_window item is tested on its own and not passed by the
        // earlier left press.
        window.close();
        emit tray.menuItemClicked(QStringLiteral("show_window"));
        QVERIFY(window.isVisible());

        emit tray.menuItemClicked(QStringLiteral("exit_app"));
        QCOMPARE(closed.size(), 1);
    }

    void labelsFollowTheMarket()
    {
        FakeTrayIcon tray;
        MainWindow window;
        installTrayMenu(tray, window);

        // Each expected string depends on the market flag read at run time, so the test passes in
        // either build market.
        const bool us = MarketConfig::isUS();
        QCOMPARE(tray.toolTip, us ? u"Quelm"_s : u"青岚翻译"_s);
        QCOMPARE(tray.menu[0].label, us ? u"Show window"_s : u"显示窗口"_s);
        QCOMPARE(tray.menu[2].label, us ? u"Quit"_s : u"退出"_s);
        QVERIFY(!tray.icon.isNull());
    }

    void closingWithoutATrayMinimises()
    {
        FakeTrayIcon tray;
        tray.available = false;
        MainWindow window;
        window.show();
        installTrayMenu(tray, window);

        window.close();
        // With no tray the window cannot be hidden, since nothing could bring it back, so close
        // must leave it visible and minimised.
        QVERIFY(window.isVisible());
        QVERIFY(window.isMinimized());
    }
};

QTEST_MAIN(TestTrayMenu)
#include "tst_tray_menu.moc"
