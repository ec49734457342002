// The real app over networks that let it down: a server that is away when the app starts and
// comes back, a server that takes five seconds per answer, and a server the app can reach only
// through an HTTP proxy.
#include "signed_in_app.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace std::chrono_literals;

namespace {

QImage screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// A port nobody listens on right now.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The app of `session` started against its server (already signed in), with `environment`
// added to its own.
bool startApp(SignedInApp& session, const QProcessEnvironment& environment = {})
{
    QProcessEnvironment combined = session.home.environment();
    combined.insert(environment);
    session.app.process().setProcessEnvironment(combined);
    session.app.start({QStringLiteral("--app-config"), session.server.writeAppConfig()});
    if (!AppProcess::waitForVisibleWindow(appWindowTitle(), 20s))
        return false;
    // The hotkeys are registered right after the first frame.
    QTest::qWait(1500);
    return true;
}

// tinyproxy on a free loopback port. It hands requests for names under ".invalid" to the
// development server as its next hop, so such a name (which no resolver knows) reaches the
// server only through the proxy.
class HttpProxy {
public:
    HttpProxy(const TempHome& home, int serverPort)
        : _port(freePort())
        , _config(home.filePath(QStringLiteral("tinyproxy.conf")))
    {
        QFile file(_config);
        if (file.open(QIODevice::WriteOnly))
            file.write(QStringLiteral("Port %1\nListen 127.0.0.1\nTimeout 30\nAllow 127.0.0.1\n"
                                      "Upstream http 127.0.0.1:%2 \".invalid\"\n")
                           .arg(_port)
                           .arg(serverPort)
                           .toUtf8());
    }
    ~HttpProxy() { stop(); }

    bool start()
    {
        _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        _process.start(QStringLiteral("tinyproxy"),
                       {QStringLiteral("-d"), QStringLiteral("-c"), _config});
        return _process.waitForStarted() && AppProcess::waitUntil(5s, [this] {
                   QTcpSocket probe;
                   probe.connectToHost(QHostAddress::LocalHost, _port);
                   return probe.waitForConnected(200);
               });
    }
    void stop()
    {
        if (_process.state() != QProcess::NotRunning) {
            _process.terminate();
            _process.waitForFinished(5000);
        }
    }
    // The proxy settings the app finds in its environment.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment;
        const QString address = QStringLiteral("http://127.0.0.1:%1").arg(_port);
        environment.insert(QStringLiteral("http_proxy"), address);
        environment.insert(QStringLiteral("https_proxy"), address);
        return environment;
    }

private:
    quint16 _port;
    QString _config;
    QProcess _process;
};

} // namespace

class TestNetworkFlow : public QObject {
    Q_OBJECT

private slots:
    void serverAwayAtStartComesBackAndASlowOneNeverFreezesTheWindow()
    {
        SignedInApp session;
        DevServerProcess& server = session.server;
        QVERIFY(server.start());
        QVERIFY(server.signInDemoAccount());
        server.stop();

        QElapsedTimer started;
        started.start();
        QVERIFY(startApp(session));
        QVERIFY2(started.elapsed() < 10000, "starts without waiting for the server");
        setClipboard(QStringLiteral("The weather is nice today"));
        QVERIFY(pressKeys(QStringLiteral("ctrl+alt+shift+c")));
        QTest::qWait(2000);
        QVERIFY(session.historyRows().isEmpty());

        // Back on the same port: the next press translates, and what could not load at start
        // loads now.
        QVERIFY(server.start());
        QVERIFY(pressKeys(QStringLiteral("ctrl+alt+shift+c")));
        QTRY_COMPARE_WITH_TIMEOUT(session.historyRows().size(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(server.answeredRequests(QStringLiteral("/api/system/config")) > 0,
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(server.answeredRequests(QStringLiteral("/api/user/profile")) > 0,
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            server.answeredRequests(QStringLiteral("/api/auth/credit/info")) > 0, 10000);

        // Five seconds for one answer: the busy indicator keeps turning all the while.
        server.post(QStringLiteral("/__dev/faults"),
                    R"({"path":"/api/translate/text","delay_ms":5000,"times":1})");
        setClipboard(QStringLiteral("Good night"));
        QVERIFY(pressKeys(QStringLiteral("ctrl+alt+shift+c")));
        QTest::qWait(500);
        for (int look = 0; look < 4; ++look) {
            const QImage before = screen();
            QTest::qWait(500);
            QVERIFY2(screen() != before, "the window still paints while it waits");
        }
        QTRY_COMPARE_WITH_TIMEOUT(session.historyRows().size(), 2, 15000);
        QCOMPARE(session.app.process().state(), QProcess::Running);
    }

    void translatesThroughAnHttpProxyAndRecoversWhenItComesBack()
    {
        SignedInApp session;
        DevServerProcess& server = session.server;
        server.setAppHost(QStringLiteral("quelm-api.invalid"));
        QVERIFY(server.start());
        QVERIFY(server.signInDemoAccount());
        HttpProxy proxy(session.home, server.origin().port());
        QVERIFY(proxy.start());

        QVERIFY(startApp(session, proxy.environment()));
        setClipboard(QStringLiteral("The weather is nice today"));
        QVERIFY(pressKeys(QStringLiteral("ctrl+alt+shift+c")));
        QTRY_COMPARE_WITH_TIMEOUT(session.historyRows().size(), 1, 20000);

        // A proxy that refuses: the press fails like any lost connection, and nothing is kept.
        proxy.stop();
        setClipboard(QStringLiteral("Good night"));
        QVERIFY(pressKeys(QStringLiteral("ctrl+alt+shift+c")));
        QTest::qWait(2000);
        QCOMPARE(session.historyRows().size(), 1);

        QVERIFY(proxy.start());
        QVERIFY(pressKeys(QStringLiteral("ctrl+alt+shift+c")));
        QTRY_COMPARE_WITH_TIMEOUT(session.historyRows().size(), 2, 20000);
        QCOMPARE(session.app.process().state(), QProcess::Running);
    }
};

QTEST_MAIN(TestNetworkFlow)
#include "tst_network_flow.moc"
