/*
 * Starts the app binary through AppProcess in a temporary home and checks it only from outside, by
 * window title and with xdotool. The cases cover several behaviours. In the first, a second start
 * brings back a minimised window and exits with 0. Closing hides to the tray, where the icon
 * restores the window and the menu's last entry quits. Another case starts over an orphaned socket
 * file and survives junk on the socket. The rest check that a broken or missing configuration file
 * stops start-up with a non-zero exit and a message in the error text runToEnd returns.
 */
#include "app_process.h"
#include "config/market_config.h"

#include <QLocalSocket>
#include <QRect>
#include <QSettings>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The place of the first top-level window of the app that `fits`, or an invalid rectangle.
QRect appWindow(bool onlyVisible, const std::function<bool(const QRect&)>& fits)
{
    // xdotool search lists the ids of windows matching the class, one per line; inserting at index
    // 1 puts --onlyvisible right after "search", ahead of the pattern.
    QStringList search = {QStringLiteral("search"), QStringLiteral("--class"),
                          QStringLiteral("quelm")};
    if (onlyVisible)
        search.insert(1, QStringLiteral("--onlyvisible"));
    QProcess ids;
    ids.start(QStringLiteral("xdotool"), search);
    ids.waitForFinished(5000);
    for (const QString& id :
         QString::fromUtf8(ids.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        QProcess geometry;
        geometry.start(QStringLiteral("xdotool"),
                       {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
        geometry.waitForFinished(5000);
        QHash<QString, int> values;
        // getwindowgeometry --shell prints KEY=value lines such as WIDTH=200. Lines that do not
        // split into exactly two parts are skipped, and a missing key reads as 0.
        for (const QString& line :
             QString::fromUtf8(geometry.readAllStandardOutput()).split(u'\n')) {
            const QStringList pair = line.split(u'=');
            if (pair.size() == 2)
                values.insert(pair[0], pair[1].toInt());
        }
        const QRect place(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                          values.value(QStringLiteral("WIDTH")),
                          values.value(QStringLiteral("HEIGHT")));
        // A width of 0 or 1, which also covers a window whose geometry could not be read, is
        // skipped. The first window that passes both checks wins; with none, the result is an
        // invalid QRect.
        if (place.width() > 1 && fits(place))
            return place;
    }
    return {};
}

// xdotool pauses 0.3 s between the move and the click. Button 1 is the left button and 3 the
// right. A failing QVERIFY here returns only from this helper.
void clickAt(const QPoint& point, int button)
{
    QVERIFY(AppProcess::runTool(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QString::number(point.x()),
                                 QString::number(point.y()), QStringLiteral("sleep"),
                                 QStringLiteral("0.3"), QStringLiteral("click"),
                                 QString::number(button)}));
}

} // namespace

// Starts the real binary on the test display (a virtual X server with a window manager).
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function.
    void init() { QVERIFY(qEnvironmentVariableIsSet("DISPLAY")); }

    void showsTheMarketTitleAndHandsOverASecondStart()
    {
        TempHome home;
        // The first-run guide is not what this test is about.
        QSettings preferences(home.filePath(QStringLiteral("config/Quelm/quelm.conf")),
                              QSettings::IniFormat);
        preferences.setValue("onboarding_seen_v1", true);
        // Written to disk before the process starts, so the app reads it on launch.
        preferences.sync();
        AppProcess app(home);
        app.start();
        QVERIFY(app.process().waitForStarted());
        const QString title = MarketConfig::appTitle();
        QVERIFY2(AppProcess::waitForVisibleWindow(title, 15s), "main window never mapped");
        // The id is kept for xdotool's minimise and close below.
        const QString windowId = AppProcess::visibleWindows(title).constFirst();

        // Minimise it; a second start must bring it back and exit with 0 on its own.
        QVERIFY(AppProcess::runTool(QStringLiteral("xdotool"),
                                    {QStringLiteral("windowminimize"), windowId}));
        QVERIFY2(AppProcess::waitForNoVisibleWindow(title, 10s), "window did not minimise");

        // runToEnd starts a second process and waits for it. Its zero exit and the first window
        // reappearing show the hand-over.
        const auto [exitCode, errors] = app.runToEnd({QStringLiteral("--from-second-start")});
        QCOMPARE(exitCode, 0);
        QVERIFY2(AppProcess::waitForVisibleWindow(title, 10s), "window not shown again");
        // Not finishing within 300 ms shows the first instance is still running.
        QVERIFY2(!app.process().waitForFinished(300), "first instance ended");

        // Closing hides the window to the tray; the icon brings it back; the menu's last
        // entry, quit, ends the program.
        QVERIFY(AppProcess::runTool(QStringLiteral("xdotool"),
                                    {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                     windowId, QStringLiteral("key"), QStringLiteral("alt+F4")}));
        QVERIFY2(AppProcess::waitForNoVisibleWindow(title, 10s), "closing did not hide the window");
        QVERIFY2(!app.process().waitForFinished(300), "closing ended the program");
        // Tray icons are at most 32 pixels high. Hidden windows are searched too, since the
        // embedded icon is looked up with onlyVisible false.
        const auto trayIcon = [](const QRect& place) { return place.height() <= 32; };
        QRect icon;
        QVERIFY(AppProcess::waitUntil(
            10s, [&] { return (icon = appWindow(false, trayIcon)).isValid(); }));
        clickAt(icon.center(), 1);
        QVERIFY2(AppProcess::waitForVisibleWindow(title, 10s),
                 "the tray icon did not bring it back");

        clickAt(icon.center(), 3);
        // Heights between 32 and 200 tell the popup menu apart from the icon and the main window.
        const auto menu = [](const QRect& place) {
            return place.height() > 32 && place.height() < 200;
        };
        QRect shownMenu;
        QVERIFY(AppProcess::waitUntil(
            10s, [&] { return (shownMenu = appWindow(true, menu)).isValid(); }));
        // Clicking 10 pixels above the menu's bottom edge hits its last entry, quit.
        clickAt(QPoint(shownMenu.center().x(), shownMenu.bottom() - 10), 1);
        QVERIFY2(app.process().waitForFinished(10000), "quit did not end the program");
        // A normal exit with code 0, not a crash or a kill.
        QCOMPARE(app.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.process().exitCode(), 0);
    }

    void startsOverAStaleSocketAndIgnoresForeignMessages()
    {
        TempHome home;
        // What a crashed instance leaves behind: the socket's file, with nobody listening.
        const QString socketPath = home.filePath(QStringLiteral("runtime/quelm_translator_client"));
        // An empty regular file at the socket path, with no server behind it.
        QFile stale(socketPath);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();

        AppProcess app(home);
        app.start();
        QVERIFY(app.process().waitForStarted());
        QVERIFY2(AppProcess::waitForVisibleWindow(MarketConfig::appTitle(), 15s),
                 "main window never mapped");

        // These are text that is not JSON, a JSON object of an unexpected shape and 200000
        // unclosed '[' characters. Each is sent on a connection of its own.
        const QList<QByteArray> foreignMessages = {"not json", "{\"a\":1}", QByteArray(200000, '[')};
        for (const QByteArray& message : foreignMessages) {
            QLocalSocket socket;
            socket.connectToServer(socketPath);
            QVERIFY(socket.waitForConnected(2000));
            socket.write(message);
            socket.waitForBytesWritten(2000);
            socket.disconnectFromServer();
        }
        QVERIFY2(!app.process().waitForFinished(500), "first instance ended");
        // A plain second start still exits with 0, so the server survives the junk messages.
        const auto [exitCode, errors] = app.runToEnd({});
        QCOMPARE(exitCode, 0);
    }

    // Each row pairs a file's contents with text the error output must contain.
    void brokenConfigurationStopsStartUp_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing apiBaseUrl") << QByteArray(R"({"appcastUrl":"x"})")
                                            << "app_config.json: missing or empty apiBaseUrl";
        QTest::newRow("not JSON") << QByteArray("not json") << "app_config.json: not valid JSON";
        QTest::newRow("plain http to another machine")
            << QByteArray("{\"apiBaseUrl\":\"http://api.example.com/api\","
                          "\"appcastUrl\":\"https://api.example.com/feed\"}")
            << "app_config.json: apiBaseUrl must use https";
    }
    void brokenConfigurationStopsStartUp()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        TempHome home;
        QFile config(home.filePath(QStringLiteral("broken.json")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(contents);
        config.close();

        AppProcess app(home);
        // --app-config points the app at the broken file instead of its normal one.
        const auto [exitCode, errors] =
            app.runToEnd({QStringLiteral("--app-config"), config.fileName()});
        QVERIFY(exitCode != 0);
        // On failure, the whole error text is printed.
        QVERIFY2(errors.contains(message), qPrintable(errors));
        // Start-up must stop before any window is shown.
        QVERIFY(AppProcess::visibleWindows(MarketConfig::appTitle()).isEmpty());
    }

    void missingConfigurationFileStopsStartUp()
    {
        TempHome home;
        AppProcess app(home);
        const auto [exitCode, errors] =
            app.runToEnd({QStringLiteral("--app-config"), home.filePath(QStringLiteral("none"))});
        QVERIFY(exitCode != 0);
        QVERIFY2(errors.contains(QStringLiteral("app_config.json: cannot read")),
                 qPrintable(errors));
    }
};

// The test process itself needs no GUI; all window work goes through xdotool and AppProcess.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
