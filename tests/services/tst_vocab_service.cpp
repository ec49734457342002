/*
 * Tests the vocabulary service's list and remove calls against a scripted server. Both calls fail
 * with "Not logged in" before any request when no session is stored. A list reply is read strictly
 * into a page of items whose optional fields may be absent. Failures carry the reply's message or
 * a default for each call. serviceFailureMessage gives the message a call failed with, and the
 * tests treat "(no failure)" as its answer for a call that succeeded.
 */
#include "await_task.h"
#include "memory_token_store.h"
#include "services/auth/token_store.h"
#include "services/net/api_client.h"
#include "service_failure_message.h"
#include "services/vocabulary/vocab_service.h"
#include "test_http_server.h"
#include "test_jwt.h"

#include <QTest>
#include <QUrlQuery>

using namespace std::chrono_literals;

namespace {

const QString listPath = QStringLiteral("/api/vocabulary/list");
const QString removePath = QStringLiteral("/api/vocabulary/remove");

struct Fixture {
    // The default is signed in. Signed out stores an empty access token and no refresh token.
    explicit Fixture(bool signedIn = true)
        : client({store, server.url(QStringLiteral("/api")).toString(), {2s, std::nullopt, 2s}})
        , service(client)
    {
        if (signedIn)
            store.set(QString::fromLatin1(TokenStore::refreshTokenKey), QStringLiteral("r1"));
        // The signed-in token expires an hour after the wall clock, since this client is given no
        // fixed clock.
        store.set(QString::fromLatin1(TokenStore::accessTokenKey),
                  signedIn ? testJwtExpiringAt(QDateTime::currentSecsSinceEpoch() + 3600)
                           : QString());
    }

    TestHttpServer server;
    MemoryTokenStore store;
    ApiClient client;
    VocabService service;
};

// `code` is spliced in raw, so it can be a number or a quoted string. For example, listOf("[]")
// gives {"code":200,"data":{"records":[],"total":25,"page":1}}.
QByteArray listOf(const QByteArray& records, const QByteArray& code = "200")
{
    return R"({"code":)" + code + R"(,"data":{"records":)" + records + R"(,"total":25,"page":1}})";
}

} // namespace

class TestVocabService : public QObject {
    Q_OBJECT

private slots:
    void signedOutFailsBeforeAnyRequest()
    {
        Fixture fixture(false);
        QCOMPARE(serviceFailureMessage(fixture.service.getVocabList()), QStringLiteral("Not logged in"));
        QCOMPARE(serviceFailureMessage(fixture.service.removeVocab(3)), QStringLiteral("Not logged in"));
        QVERIFY(fixture.server.requests().isEmpty());
    }

    void listingReadsEntriesWithTheirDefaults_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("code as number") << QByteArray("200");
        QTest::newRow("code as text") << QByteArray("\"200\"");
    }
    // The first record sets every field. The second has a null translation and leaves the other
    // optional fields out.
    void listingReadsEntriesWithTheirDefaults()
    {
        QFETCH(QByteArray, code);
        Fixture fixture;
        fixture.server.answer(
            "GET", listPath,
            TestHttpServer::json(listOf(R"([
                {"id":7,"word":"apple","translation":"苹果","phonetic":"","example":"An apple.",
                 "review_stage":3,"next_review_date":"2024-05-01T00:00:00Z"},
                {"id":8,"word":"pear","translation":null}])",
                                        code)));
        const CloudVocabPage page = awaitTask(fixture.service.getVocabList());
        // The request was sent with no arguments, so page 1, size 20 and sort by time are the
        // defaults the service adds.
        const QUrlQuery sent(fixture.server.requests("GET", listPath).at(0).query);
        QCOMPARE(sent.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(sent.queryItemValue(QStringLiteral("size")), QStringLiteral("20"));
        QCOMPARE(sent.queryItemValue(QStringLiteral("sort")), QStringLiteral("time"));
        // total is compared as a JSON value because the page keeps it as the raw JSON it received.
        QVERIFY(page.total == Json(25));
        QCOMPARE(page.records.size(), 2);
        const CloudVocabItem& apple = page.records[0];
        QCOMPARE(apple.id(), 7);
        QCOMPARE(apple.word(), QStringLiteral("apple"));
        // An empty phonetic stays an empty string, which is distinct from an absent one.
        QCOMPARE(apple.phonetic(), std::optional<QString>(QString()));
        QCOMPARE(apple.example(), std::optional<QString>(QStringLiteral("An apple.")));
        QCOMPARE(apple.reviewStage(), 3);
        const CloudVocabItem& pear = page.records[1];
        // A null field and a missing field both read as absent, and a missing review stage reads
        // as 0.
        QVERIFY(!pear.translation() && !pear.phonetic() && !pear.example());
        QCOMPARE(pear.reviewStage(), 0);
    }

    // Each row breaks one rule of the reply's shape. id must be a number, word a string,
    // review_stage a number and next_review_date readable as a date. records must be a list and
    // data an object.
    void oneMalformedEntryFailsTheListing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no id") << listOf(R"([{"word":"a"}])");
        QTest::newRow("no word") << listOf(R"([{"id":1}])");
        QTest::newRow("id as text") << listOf(R"([{"id":"1","word":"a"}])");
        QTest::newRow("word as number") << listOf(R"([{"id":1,"word":2}])");
        QTest::newRow("stage as text") << listOf(R"([{"id":1,"word":"a","review_stage":"2"}])");
        QTest::newRow("bad review date")
            << listOf(R"([{"id":1,"word":"a","next_review_date":"soon"}])");
        QTest::newRow("records not a list") << listOf(R"({"id":1})");
        QTest::newRow("data not an object") << QByteArray(R"({"code":200,"data":[1]})");
    }
    void oneMalformedEntryFailsTheListing()
    {
        QFETCH(QByteArray, body);
        Fixture fixture;
        fixture.server.answer("GET", listPath, TestHttpServer::json(body));
        // Any failure message passes; only a listing that succeeds fails the row.
        QVERIFY(serviceFailureMessage(fixture.service.getVocabList()) != QStringLiteral("(no failure)"));
    }

    void failuresCarryTheirMessage_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("listMessage");
        QTest::addColumn<QString>("removeMessage");
        // The HTTP status here is the default 200, so the refusal comes only from the code inside
        // the body.
        QTest::newRow("refused with message")
            << TestHttpServer::json(R"({"code":404,"message":"Gone"})") << "Gone" << "Gone";
        QTest::newRow("refused without message")
            << TestHttpServer::json(R"({"code":500})") << "Failed to load vocabulary list"
            << "Failed to remove vocabulary";
        QTest::newRow("error status with message")
            << TestHttpServer::json(R"({"message":"Vocabulary entry not found"})", 404)
            << "Vocabulary entry not found" << "Vocabulary entry not found";
        // When an error body isn't JSON, the two calls fall back to different defaults: "Server
        // error" for the list and "Failed to remove vocabulary" for remove.
        QTest::newRow("error status without JSON")
            << TestHttpServer::text("bad gateway", 502) << "Server error"
            << "Failed to remove vocabulary";
    }
    void failuresCarryTheirMessage()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, listMessage);
        QFETCH(QString, removeMessage);
        Fixture fixture;
        fixture.server.answer("GET", listPath, answer);
        fixture.server.answer("POST", removePath, answer);
        QCOMPARE(serviceFailureMessage(fixture.service.getVocabList()), listMessage);
        QCOMPARE(serviceFailureMessage(fixture.service.removeVocab(9)), removeMessage);
    }

    void removeSendsTheId()
    {
        Fixture fixture;
        // The code is given as text, which the test expects to be accepted as success.
        fixture.server.answer("POST", removePath, TestHttpServer::json(R"({"code":"200"})"));
        awaitTask(fixture.service.removeVocab(42));
        const auto requests = fixture.server.requests("POST", removePath);
        QCOMPARE(requests.size(), 1);
        // The whole body is compared, so it must hold the id and no other keys.
        QVERIFY(Json::parse(requests[0].body.toStdString()) == Json({{"id", 42}}));
    }
};

QTEST_GUILESS_MAIN(TestVocabService)
#include "tst_vocab_service.moc"
