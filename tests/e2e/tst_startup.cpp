#include "app_process.h"
#include "config/market_config.h"

#include <QLocalSocket>
#include <QSettings>
#include <QTest>

using namespace std::chrono_literals;

// Starts the real binary on the test display (a virtual X server with a window manager).
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(qEnvironmentVariableIsSet("DISPLAY")); }

    void showsTheMarketTitleAndHandsOverASecondStart()
    {
        TempHome home;
        // The first-run guide is not what this test is about.
        QSettings preferences(home.filePath(QStringLiteral("config/Quelm/quelm.conf")),
                              QSettings::IniFormat);
        preferences.setValue("onboarding_seen_v1", true);
        preferences.sync();
        AppProcess app(home);
        app.start();
        QVERIFY(app.process().waitForStarted());
        const QString title = MarketConfig::appTitle();
        QVERIFY2(AppProcess::waitForVisibleWindow(title, 15s), "main window never mapped");
        const QString windowId = AppProcess::visibleWindows(title).constFirst();

        // Minimise it; a second start must bring it back and exit with 0 on its own.
        QVERIFY(AppProcess::runTool(QStringLiteral("xdotool"),
                                    {QStringLiteral("windowminimize"), windowId}));
        QVERIFY2(AppProcess::waitForNoVisibleWindow(title, 10s), "window did not minimise");

        const auto [exitCode, errors] = app.runToEnd({QStringLiteral("--from-second-start")});
        QCOMPARE(exitCode, 0);
        QVERIFY2(AppProcess::waitForVisibleWindow(title, 10s), "window not shown again");
        QVERIFY2(!app.process().waitForFinished(300), "first instance ended");
    }

    void startsOverAStaleSocketAndIgnoresForeignMessages()
    {
        TempHome home;
        // What a crashed instance leaves behind: the socket's file, with nobody listening.
        const QString socketPath = home.filePath(QStringLiteral("tmp/quelm_translator_client"));
        QFile stale(socketPath);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();

        AppProcess app(home);
        app.start();
        QVERIFY(app.process().waitForStarted());
        QVERIFY2(AppProcess::waitForVisibleWindow(MarketConfig::appTitle(), 15s),
                 "main window never mapped");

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
        const auto [exitCode, errors] = app.runToEnd({});
        QCOMPARE(exitCode, 0);
    }

    void brokenConfigurationStopsStartUp_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing apiBaseUrl") << QByteArray(R"({"appcastUrl":"x"})")
                                            << "app_config.json: missing or empty apiBaseUrl";
        QTest::newRow("not JSON") << QByteArray("not json") << "app_config.json: not valid JSON";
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
        const auto [exitCode, errors] =
            app.runToEnd({QStringLiteral("--app-config"), config.fileName()});
        QVERIFY(exitCode != 0);
        QVERIFY2(errors.contains(message), qPrintable(errors));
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

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
