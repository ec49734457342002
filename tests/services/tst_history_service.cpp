/*
 * Drives HistoryService::getCloudHistories against a local TestHttpServer and checks the request
 * it sends, how it reads the page that comes back, and the failure text each bad answer leads to.
 * Each test builds a Fixture, registers canned answers for the history path, then awaits the task.
 * serviceFailureMessage turns the outcome into text, so data rows can compare plain strings. The
 * server records every request it receives, so tests can check both what was sent and that nothing
 * was sent at all.
 */
#include "await_task.h"
#include "memory_token_store.h"
#include "services/auth/token_store.h"
#include "services/history/history_service.h"
#include "services/net/api_client.h"
#include "service_failure_message.h"
#include "test_http_server.h"
#include "test_jwt.h"

#include <QTest>
#include <QUrlQuery>

using namespace std::chrono_literals;

namespace {

// Canned answers and recorded requests are looked up under this exact path, trailing slash
// included.
const QString historyPath = QStringLiteral("/api/history/");

// Members are built in declaration order, so server and store exist before client reads them, and
// client exists before service is given it.
struct Fixture {
    // By default it signs in with an access token that expires an hour (3600 s) after now, so the
    // token stays valid for the whole test, plus a refresh token.
    explicit Fixture(bool signedIn = true)
        : client({store, server.url(QStringLiteral("/api")).toString(), {2s, std::nullopt, 2s}})
        , service(client)
    {
        if (signedIn) {
            store.set(QString::fromLatin1(TokenStore::accessTokenKey),
                      testJwtExpiringAt(QDateTime::currentSecsSinceEpoch() + 3600));
            store.set(QString::fromLatin1(TokenStore::refreshTokenKey), QStringLiteral("r1"));
        }
    }

    // Runs an unfiltered listing and returns its outcome as text, which lets data rows compare
    // messages directly.
    QString failureOf() { return serviceFailureMessage(service.getCloudHistories({})); }

    TestHttpServer server;
    MemoryTokenStore store;
    ApiClient client;
    HistoryService service;
};

// Wraps raw record JSON in a successful envelope with total 35 and page 1. The records text is
// spliced in unparsed, so rows can pass a non-list such as "{}". For example, page("[]") yields
// {"code":200,...,"data":{"records":[],"total":35,"page":1}}.
QByteArray page(const QByteArray& records)
{
    return R"({"code":200,"message":"ok","data":{"records":)" + records
           + R"(,"total":35,"page":1}})";
}

} // namespace

class TestHistoryService : public QObject {
    Q_OBJECT

private slots:
    void signedOutFailsBeforeAnyRequest()
    {
        Fixture fixture(false);
        // The access token key is present but set empty, and the call must still fail as signed
        // out without any request reaching the server.
        fixture.store.set(QString::fromLatin1(TokenStore::accessTokenKey), QString());
        QCOMPARE(fixture.failureOf(), QStringLiteral("Not logged in"));
        QVERIFY(fixture.server.requests().isEmpty());
    }

    void asksForTheFirstPageWithTheQuery_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("keyword");
        QTest::newRow("no query") << "" << "";
        QTest::newRow("plain") << "apple" << "apple";
        // '+', '&', '=', ' ' and '#' must reach the server as literal characters, not as a space,
        // a new item or a fragment.
        QTest::newRow("delimiters and plus") << "a+b & c=d #e" << "a+b & c=d #e";
        // Non-ASCII text must survive percent-encoding unchanged.
        QTest::newRow("chinese") << "苹果" << "苹果";
    }
    void asksForTheFirstPageWithTheQuery()
    {
        QFETCH(QString, query);
        QFETCH(QString, keyword);
        Fixture fixture;
        fixture.server.answer("GET", historyPath, TestHttpServer::json(page("[]")));
        awaitTask(fixture.service.getCloudHistories(query));
        const auto requests = fixture.server.requests("GET", historyPath);
        QCOMPARE(requests.size(), 1);
        const QUrlQuery sent(requests[0].query);
        QCOMPARE(sent.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(sent.queryItemValue(QStringLiteral("size")), QStringLiteral("20"));
        // The keyword item is present only for a non-empty query. For an absent item
        // queryItemValue returns an empty string, so the next comparison also holds in that case.
        QCOMPARE(sent.hasQueryItem(QStringLiteral("keyword")), !keyword.isEmpty());
        QCOMPARE(sent.queryItemValue(QStringLiteral("keyword"), QUrl::FullyDecoded), keyword);
    }

    void recordsAreReadWithTheirDefaults()
    {
        Fixture fixture;
        fixture.server.answer(
            "GET", historyPath,
            TestHttpServer::json(page(R"([
                {"id":2,"image":"/media/a.png","result_json":{"words":[{"original":"hi"}]},
                 "model_name":"m","status":"success","created_at":"2024-03-01T12:30:00Z"},
                {"id":1,"created_at":"2024-02-01T08:00:00.250"}])")));
        // The first record has every field. The second has only id and created_at, which shows the
        // defaults.
        const CloudHistoryPage result = awaitTask(fixture.service.getCloudHistories({}));
        QCOMPARE(result.records.size(), 2);
        QVERIFY(result.total == Json(35));
        QVERIFY(result.page == Json(1));
        const CloudHistoryItem& first = result.records[0];
        QCOMPARE(first.image(), std::optional<QString>(QStringLiteral("/media/a.png")));
        QVERIFY(first.result()["words"][0]["original"] == Json("hi"));
        // A timestamp ending in Z is read as UTC and held in local time, so after toUTC it equals
        // 12:30 UTC whatever the machine's zone is.
        QCOMPARE(first.createdAt().timeSpec(), Qt::LocalTime);
        QCOMPARE(first.createdAt().toUTC(),
                 QDateTime(QDate(2024, 3, 1), QTime(12, 30), Qt::UTC));
        // A missing image gives an empty optional and a missing result_json gives an empty JSON
        // object. This created_at has milliseconds and no zone, and it still parses.
        const CloudHistoryItem& second = result.records[1];
        QVERIFY(!second.image());
        QVERIFY(second.result() == Json::object());
    }

    void failuresCarryTheirMessage_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused with message")
            << TestHttpServer::json(R"({"code":403,"message":"No history for you"})")
            << "No history for you";
        // The code is a string and no message is given, so the service's own default text is
        // expected.
        QTest::newRow("refused without message")
            << TestHttpServer::json(R"({"code":"500"})") << "Failed to load history";
        // A 401 answer, with the refresh call also refused, ends in the expired-token message.
        QTest::newRow("expired sign-in") << TestHttpServer::json(R"({"message":"x"})", 401)
                                         << "Invalid or expired token";
        QTest::newRow("server error") << TestHttpServer::text("down", 503)
                                      << "Server error: 503";
        // A valid envelope whose records member is an object fails on the shape check.
        QTest::newRow("records not a list") << TestHttpServer::json(page("{}"))
                                            << "\"records\" must be a list";
    }
    void failuresCarryTheirMessage()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, message);
        Fixture fixture;
        fixture.server.answer("GET", historyPath, answer);
        // Any refresh the client tries is refused as well, so the 401 row ends in failure.
        fixture.server.answer("POST", QStringLiteral("/api/auth/refresh"),
                              TestHttpServer::json("{}", 401));
        QCOMPARE(fixture.failureOf(), message);
    }

    void noAnswerNamesTheClientsDescription()
    {
        Fixture fixture;
        fixture.server.answer(
            "GET", historyPath,
            TestHttpServer::json("{}").cutAt(TestHttpServer::Cut::beforeAnswer));
        const QString failure = fixture.failureOf();
        // Only the prefix is fixed. The rest comes from the client and is only required to be
        // non-empty.
        QVERIFY2(failure.startsWith(QLatin1String("Server error: "))
                     && failure.size() > QStringLiteral("Server error: ").size(),
                 qPrintable(failure));
    }

    // Each row breaks the type of one field, or the shape of the record itself, while staying
    // valid JSON.
    void oneMalformedRecordFailsTheListing_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("id as text") << QByteArray(R"({"id":"1","created_at":"2024-01-01T00:00:00"})");
        QTest::newRow("image as number") << QByteArray(R"({"image":5,"created_at":"2024-01-01T00:00:00"})");
        QTest::newRow("status as list") << QByteArray(R"({"status":[],"created_at":"2024-01-01T00:00:00"})");
        QTest::newRow("model name as object") << QByteArray(R"({"model_name":{},"created_at":"2024-01-01T00:00:00"})");
        QTest::newRow("result as list") << QByteArray(R"({"result_json":[],"created_at":"2024-01-01T00:00:00"})");
        QTest::newRow("no created_at") << QByteArray(R"({"id":1})");
        QTest::newRow("created_at not a date") << QByteArray(R"({"created_at":"yesterday"})");
        QTest::newRow("created_at as number") << QByteArray(R"({"created_at":1700000000})");
        QTest::newRow("record not an object") << QByteArray("42");
    }
    void oneMalformedRecordFailsTheListing()
    {
        QFETCH(QByteArray, record);
        Fixture fixture;
        fixture.server.answer(
            "GET", historyPath,
            TestHttpServer::json(page("[{\"created_at\":\"2024-01-01T00:00:00\"}," + record + "]")));
        // Any failure will do; only the text given for a successful call is ruled out.
        QVERIFY(fixture.failureOf() != QStringLiteral("(no failure)"));
    }
};

// A core application is enough, since only the event loop and networking are used.
QTEST_GUILESS_MAIN(TestHistoryService)
#include "tst_history_service.moc"
