/*
 * Tests CreditService::fetchLedger against a local TestHttpServer; the Fixture connects an
 * ApiClient to the server, and fetch() runs the load to completion. Rows show the two accepted
 * answer shapes, data as the list or data.items, and which answers count as an empty ledger. They
 * also cover how loose entries are read and which entries make the whole load throw
 * std::runtime_error. The last rows check the message each ServiceFailure carries.
 */
#include "await_task.h"
#include "memory_token_store.h"
#include "services/credits/credit_service.h"
#include "services/net/api_client.h"
#include "services/net/service_failure.h"
#include "test_http_server.h"

#include <QTest>
#include <QTimeZone>

using namespace std::chrono_literals;

namespace {

const QString ledgerPath = QStringLiteral("/api/auth/credit/ledger");
// The first entry has every field; the second lacks description and created_at, so their defaults
// can be checked.
const QByteArray twoEntries =
    R"([{"id":1,"amount":-5,"transaction_type":"translate","description":"Translation",)"
    R"("created_at":"2025-03-07T08:05:00Z"},)"
    R"({"id":2,"amount":200,"transaction_type":"register_gift"}])";

struct Fixture {
    Fixture()
        : client({store, server.url(QStringLiteral("/api")).toString(), {2s, std::nullopt, 2s}})
        , credits(client)
    {
    }

    QList<CreditLedgerItem> fetch() { return awaitTask(credits.fetchLedger()); }

    TestHttpServer server;
    MemoryTokenStore store;
    ApiClient client;
    CreditService credits;
};

} // namespace

class TestCreditService : public QObject {
    Q_OBJECT

private slots:
    void readsBothAnswerForms_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("data is the list")
            << QByteArray(R"({"code":200,"data":)" + twoEntries + "}");
        QTest::newRow("data holds items")
            << QByteArray(R"({"code":200,"data":{"items":)" + twoEntries + R"(,"total":2}})");
    }
    void readsBothAnswerForms()
    {
        QFETCH(QByteArray, body);
        Fixture f;
        f.server.answer("GET", ledgerPath, TestHttpServer::json(body));

        const QList<CreditLedgerItem> items = f.fetch();

        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0].id, 1);
        QCOMPARE(items[0].amount, -5);
        QCOMPARE(items[0].transactionType, QStringLiteral("translate"));
        QCOMPARE(items[0].description, QStringLiteral("Translation"));
        // The Z suffix makes the parsed time UTC; QDateTime equality compares the instant.
        QCOMPARE(items[0].createdAt, QDateTime(QDate(2025, 3, 7), QTime(8, 5), QTimeZone::utc()));
        QCOMPARE(items[1].amount, 200);
        // A missing description reads as an empty string.
        QCOMPARE(items[1].description, QString());
        // No time from the server reads as the epoch start.
        QCOMPARE(items[1].createdAt.toMSecsSinceEpoch(), 0);
    }

    void answersWithoutAListGiveAnEmptyLedger_data()
    {
        QTest::addColumn<QByteArray>("body");
        // Missing data, text data, an object without items, and a top-level array all give an
        // empty list, not a failure.
        QTest::newRow("no data") << QByteArray(R"({"code":200})");
        QTest::newRow("data is text") << QByteArray(R"({"code":200,"data":"none"})");
        QTest::newRow("items missing") << QByteArray(R"({"code":200,"data":{}})");
        QTest::newRow("not an object") << QByteArray(R"([1,2])");
    }
    void answersWithoutAListGiveAnEmptyLedger()
    {
        QFETCH(QByteArray, body);
        Fixture f;
        f.server.answer("GET", ledgerPath, TestHttpServer::json(body));
        QVERIFY(f.fetch().isEmpty());
    }

    void skipsNonObjectsAndKeepsUnknownKinds()
    {
        Fixture f;
        f.server.answer(
            "GET", ledgerPath,
            TestHttpServer::json(R"({"data":[7,"x",null,{"id":3,"amount":0,)"
                                 R"("transaction_type":{"odd":true},"created_at":"yesterday"}]})"));
        const QList<CreditLedgerItem> items = f.fetch();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].transactionType, QStringLiteral("{odd: true}"));
        QCOMPARE(items[0].createdAt.toMSecsSinceEpoch(), 0);
    }

    void entriesWithoutIntegerIdOrAmountFailTheLoad_data()
    {
        QTest::addColumn<QByteArray>("entry");
        // Unlike the skipped entries above, an object whose id or amount is not a JSON integer
        // fails the whole load. The rows cover a text amount, a real amount, a missing amount and
        // a null id.
        QTest::newRow("amount as text") << QByteArray(R"({"id":1,"amount":"5"})");
        QTest::newRow("amount real") << QByteArray(R"({"id":1,"amount":5.5})");
        QTest::newRow("amount missing") << QByteArray(R"({"id":1})");
        QTest::newRow("id null") << QByteArray(R"({"id":null,"amount":5})");
    }
    void entriesWithoutIntegerIdOrAmountFailTheLoad()
    {
        QFETCH(QByteArray, entry);
        Fixture f;
        f.server.answer("GET", ledgerPath, TestHttpServer::json("{\"data\":[" + entry + "]}"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, f.fetch());
    }

    void failuresCarryTheirText_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("message");
        // A 204 has no body, giving the service's own message; a 500 gives a message that starts
        // with its status, not the server's "boom".
        QTest::newRow("no content")
            << TestHttpServer::text("", 204) << QStringLiteral("Could not load credit history");
        QTest::newRow("server error") << TestHttpServer::json(R"({"message":"boom"})", 500)
                                      << QStringLiteral("HTTP 500");
        QTest::newRow("connection cut")
            << TestHttpServer::json("{}").cutAt(TestHttpServer::Cut::beforeAnswer) << QString();
    }
    void failuresCarryTheirText()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, message);
        Fixture f;
        f.server.answer("GET", ledgerPath, answer);
        try {
            f.fetch();
            // QFAIL returns from the test, so reaching it means fetch() did not throw.
            QFAIL("the load did not fail");
        } catch (const ServiceFailure& failure) {
            // An empty expectation is for the cut connection, whose text comes from the HTTP
            // client, so any non-empty message passes; otherwise only the prefix must match.
            if (message.isEmpty())
                QVERIFY(!failure.message().isEmpty());
            else
                QVERIFY2(failure.message().startsWith(message), qPrintable(failure.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestCreditService)
#include "tst_credit_service.moc"
