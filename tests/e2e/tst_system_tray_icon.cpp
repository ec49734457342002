/*
 * Drives SystemTrayIcon inside the test desktop's tray host. initTestCase waits for a tray and
 * sets an icon, a tooltip and a three-entry menu. It then fetches the QSystemTrayIcon child and
 * waits until the host has embedded it at a real place. One case triggers menu actions directly
 * and reads the keys menuItemClicked reports. The others click the icon's centre with xdotool and
 * check which press signal fires, and that a right click shows the context menu. Every case shares
 * the one icon set up once.
 */
#include "platform/system_tray_icon.h"

#include <QMenu>
#include <QPixmap>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

// The tray icon in the test desktop's tray host, clicked with the real pointer.
class TestSystemTrayIcon : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("DISPLAY"));
        // The tray host may start after the test; it is given up to 10 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(_tray.isAvailable(), 10000);
        QPixmap pixmap(22, 22);
        pixmap.fill(Qt::darkCyan);
        _tray.setIcon(QIcon(pixmap));
        _tray.setToolTip(QStringLiteral("青岚翻译"));
        // Each entry pairs a key, reported by menuItemClicked, with a label.
        _tray.setMenu({{QStringLiteral("show_window"), QStringLiteral("显示窗口")},
                       TrayMenuEntry::separator(),
                       {QStringLiteral("exit_app"), QStringLiteral("退出")}});
        _tray.setVisible(true);
        // Geometry and the context menu are read from this wrapped child.
        _icon = _tray.findChild<QSystemTrayIcon*>();
        QVERIFY(_icon);
        // The icon has a place of its own once the tray host has embedded it.
        QTRY_VERIFY_WITH_TIMEOUT(_icon->geometry().isValid()
                                     && _icon->geometry().topLeft() != QPoint(0, 0),
                                 10000);
    }

    void menuHasTheEntriesAndReportsTheirKeys()
    {
        QCOMPARE(_icon->toolTip(), QStringLiteral("青岚翻译"));
        const QList<QAction*> actions = _icon->contextMenu()->actions();
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions[0]->text(), QStringLiteral("显示窗口"));
        QVERIFY(actions[1]->isSeparator());
        QCOMPARE(actions[2]->text(), QStringLiteral("退出"));

        QSignalSpy clicked(&_tray, &TrayIcon::menuItemClicked);
        // Triggering in reverse order shows that each signal carries its action's own key, not its
        // position.
        actions[2]->trigger();
        actions[0]->trigger();
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked[0][0].toString(), QStringLiteral("exit_app"));
        QCOMPARE(clicked[1][0].toString(), QStringLiteral("show_window"));
    }

    void leftClickOnTheIcon()
    {
        QSignalSpy left(&_tray, &TrayIcon::leftButtonPressed);
        QSignalSpy right(&_tray, &TrayIcon::rightButtonPressed);

        // The geometry is in screen coordinates, which xdotool takes as they are.
        const QPoint centre = _icon->geometry().center();
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("mousemove"), QString::number(centre.x()),
                                    QString::number(centre.y()), QStringLiteral("click"),
                                    QStringLiteral("1")}),
                 0);
        // The click arrives through the event loop, so the count is polled.
        QTRY_COMPARE(left.count(), 1);
        QCOMPARE(right.count(), 0);
    }

    void rightClickOpensTheMenu()
    {
        QSignalSpy right(&_tray, &TrayIcon::rightButtonPressed);
        const QPoint centre = _icon->geometry().center();
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("mousemove"), QString::number(centre.x()),
                                    QString::number(centre.y()), QStringLiteral("click"),
                                    QStringLiteral("3")}),
                 0);
        QTRY_COMPARE(right.count(), 1);
        QTRY_VERIFY(_icon->contextMenu()->isVisible());
        // Closed so the menu does not stay open once the case ends.
        _icon->contextMenu()->close();
    }

private:
    SystemTrayIcon _tray;
    QSystemTrayIcon* _icon = nullptr;
};

QTEST_MAIN(TestSystemTrayIcon)
#include "tst_system_tray_icon.moc"
