// The real app over networks that let it down: a server that is away when the app starts and
// comes back, a server that takes five seconds per answer, and a server the app can reach only
// through an HTTP proxy.
#include "signed_in_app.h"
#include "tunnel_proxy.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

using namespace std::chrono_literals;

namespace {

QImage screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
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

// A certificate for `host`, in the home's "tls.pem" with its key in "tls.key": the server shows
// it and the app is told to trust it. False when openssl failed.
bool makeCertificate(const TempHome& home, const QString& host)
{
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=") + host,
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:") + host,
                   QStringLiteral("-keyout"), home.filePath(QStringLiteral("tls.key")),
                   QStringLiteral("-out"), home.filePath(QStringLiteral("tls.pem"))});
    return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit
           && openssl.exitCode() == 0;
}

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
        // The server under a name no resolver knows, over https as every server but this
        // machine's: only the proxy's tunnel reaches it.
        SignedInApp session;
        DevServerProcess& server = session.server;
        const QString host = QStringLiteral("quelm-api.invalid");
        server.setAppHost(host);
        QVERIFY(makeCertificate(session.home, host));
        QVERIFY(server.start(
            {QStringLiteral("--tls-cert"), session.home.filePath(QStringLiteral("tls.pem")),
             QStringLiteral("--tls-key"), session.home.filePath(QStringLiteral("tls.key"))}));
        QVERIFY(server.signInDemoAccount());
        TunnelProxy proxy(server.httpsOrigin().port());
        QVERIFY(proxy.start());

        QProcessEnvironment environment = proxy.environment();
        environment.insert(QStringLiteral("SSL_CERT_FILE"),
                           session.home.filePath(QStringLiteral("tls.pem")));
        QVERIFY(startApp(session, environment));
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
