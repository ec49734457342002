/*
 * Checks fetchReleaseFeed against a local HTTP server: the body comes back as text and no
 * authorization header is sent. Plain HTTP must not pull in the TLS library, and bad statuses,
 * non-UTF-8 bodies and cut connections must end in std::runtime_error.
 */
#include "await_task.h"
#include "services/update/release_feed.h"
#include "test_http_server.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryFile>
#include <QTest>

namespace {

// Reports whether any mapping of this process names libssl. Where /proc/self/maps cannot be opened
// it returns false, so the check that uses it then passes trivially.
bool tlsLibraryLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libssl");
}

} // namespace

class TestReleaseFeed : public QObject {
    Q_OBJECT

private slots:
    void givesTheBodyAsText()
    {
        TestHttpServer server;
        server.answer("GET", "/updates/appcast.xml", TestHttpServer::text("<rss>版本</rss>"));
        QNetworkAccessManager network;
        QCOMPARE(awaitTask(fetchReleaseFeed(&network, server.url("/updates/appcast.xml"))),
                 QStringLiteral("<rss>版本</rss>"));
        // The feed is fetched without credentials, so the request must carry no authorization
        // header.
        QVERIFY(server.requests().first().header("authorization").isEmpty());
    }

    // Reading certificates would load the TLS library and parse the bundle on every check.
    void plainHttpLeavesTlsUnloaded()
    {
        QTemporaryFile certificates;
        QVERIFY(certificates.open());
        qputenv("SSL_CERT_FILE", certificates.fileName().toLocal8Bit());
        TestHttpServer server;
        server.answer("GET", "/feed", TestHttpServer::text("<rss/>"));
        QNetworkAccessManager network;
        QCOMPARE(awaitTask(fetchReleaseFeed(&network, server.url("/feed"))),
                 QStringLiteral("<rss/>"));
        // The variable is unset before the check so that later tests in this process do not
        // inherit it.
        qunsetenv("SSL_CERT_FILE");
        QVERIFY(!tlsLibraryLoaded());
    }

    void failures_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("not found") << TestHttpServer::text("<rss/>", 404) << "HTTP 404";
        // A 204 with an empty body counts as a failure, not as an empty feed.
        QTest::newRow("no content") << TestHttpServer::text("", 204) << "HTTP 204";
        QTest::newRow("not UTF-8")
            << TestHttpServer::text("<rss>\xff\xfe</rss>") << "the release feed is not UTF-8 text";
        // The expected error is empty, and every string starts with the empty string, so any
        // runtime_error message passes this row.
        QTest::newRow("cut midway")
            << TestHttpServer::text(QByteArray(100000, 'x')).cutAt(TestHttpServer::Cut::midBody)
            << "";
    }
    void failures()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, error);
        TestHttpServer server;
        server.answer("GET", "/feed", answer);
        QNetworkAccessManager network;
        try {
            awaitTask(fetchReleaseFeed(&network, server.url("/feed")));
            QFAIL("the feed was read");
        } catch (const std::runtime_error& failure) {
            QVERIFY2(QString::fromUtf8(failure.what()).startsWith(error), failure.what());
        }
    }
};

QTEST_MAIN(TestReleaseFeed)
#include "tst_release_feed.moc"
