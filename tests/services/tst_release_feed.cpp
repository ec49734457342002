#include "await_task.h"
#include "services/update/release_feed.h"
#include "test_http_server.h"

#include <QNetworkAccessManager>
#include <QTest>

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
        QVERIFY(server.requests().first().header("authorization").isEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("not found") << TestHttpServer::text("<rss/>", 404) << "HTTP 404";
        QTest::newRow("no content") << TestHttpServer::text("", 204) << "HTTP 204";
        QTest::newRow("not UTF-8") << TestHttpServer::text("<rss>\xff\xfe</rss>") << "the release feed is not UTF-8 text";
        QTest::newRow("cut midway") << TestHttpServer::text(QByteArray(100000, 'x')).cutAt(TestHttpServer::Cut::midBody)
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
