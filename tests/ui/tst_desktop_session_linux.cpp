/*
 * Checks the rule that decides whether the desktop is a Wayland session. The rule takes the Qt
 * platform plugin name and the login session type. In the table, either Wayland platform name is
 * enough on its own. Otherwise the session type decides, compared without regard to case.
 */
#include "platform/desktop_session_linux.h"

#include <QTest>

class TestDesktopSession : public QObject {
    Q_OBJECT

private slots:
    void waylandIsToldByQtOrTheLoginSession_data()
    {
        QTest::addColumn<QString>("platformName");
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<bool>("wayland");
        QTest::newRow("Qt on Wayland") << "wayland" << "" << true;
        QTest::newRow("Qt on Wayland with EGL forced") << "wayland-egl" << "" << true;
        // An X11 platform inside a Wayland login session still counts as Wayland, so the session
        // type can override xcb.
        QTest::newRow("X11 compatibility server of a Wayland session") << "xcb" << "wayland" << true;
        QTest::newRow("session type in capitals") << "xcb" << "Wayland" << true;
        QTest::newRow("X11 session") << "xcb" << "x11" << false;
        QTest::newRow("no session type") << "xcb" << "" << false;
        QTest::newRow("virtual display") << "offscreen" << "tty" << false;
    }

    void waylandIsToldByQtOrTheLoginSession()
    {
        QFETCH(QString, platformName);
        QFETCH(QString, sessionType);
        QFETCH(bool, wayland);
        QCOMPARE(isWaylandSession(platformName, sessionType), wayland);
    }
};

// The rule is a plain function, so the appless main builds no QApplication.
QTEST_APPLESS_MAIN(TestDesktopSession)
#include "tst_desktop_session_linux.moc"
