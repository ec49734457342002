/*
 * Checks SupportService::createTicket against a local HTTP server through a real API client. It
 * covers the JSON body sent, large bodies, the wrapping of answers that are not objects, and the
 * failure text for server errors. The Fixture owns the server, the token store, the client and the
 * service. Its send posts a ticket with category other and an empty subject.
 */
#include "await_task.h"
#include "memory_token_store.h"
#include "services/net/api_client.h"
#include "services/net/service_failure.h"
#include "services/support/support_service.h"
#include "test_http_server.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString ticketsPath = QStringLiteral("/api/support/tickets");

// Declaration order matters here: the client is built from server and store, and support is built
// from client.
struct Fixture {
    Fixture()
        : client({store, server.url(QStringLiteral("/api")).toString(), {2s, std::nullopt, 2s}})
        , support(client)
    {
    }

    Json send(const QString& body = QString())
    {
        return awaitTask(support.createTicket(body, QStringLiteral("other"), QString()));
    }

    TestHttpServer server;
    MemoryTokenStore store;
    ApiClient client;
    SupportService support;
};

} // namespace

class TestSupportService : public QObject {
    Q_OBJECT

private slots:
    void sendsCategorySubjectAndBodyInOrder()
    {
        Fixture f;
        f.server.answer("POST", ticketsPath,
                        TestHttpServer::json(R"({"code":201,"data":{"id":4}})", 201));

        const Json answer = awaitTask(f.support.createTicket(
            QStringLiteral("It broke"), QStringLiteral("technical"), QStringLiteral("Crash")));

        QCOMPARE(answer.value("code", 0), 201);
        const auto requests = f.server.requests("POST", ticketsPath);
        QCOMPARE(requests.size(), 1);
        // createTicket takes body, category and subject in that order, yet the keys must come out
        // as category, subject, body.
        QCOMPARE(requests.constFirst().body,
                 QByteArray(R"({"category":"technical","subject":"Crash","body":"It broke"})"));
    }

    void aLongBodyIsSentWhole()
    {
        Fixture f;
        f.server.answer("POST", ticketsPath, TestHttpServer::json("{}", 201));
        f.send(QString(100000, QLatin1Char('x')));
        const QByteArray sent = f.server.requests("POST", ticketsPath).constFirst().body;
        // contains is used rather than equality because the body also carries the other fields;
        // all 100000 characters must arrive uncut.
        QVERIFY(sent.contains(QByteArray(100000, 'x')));
    }

    void anAnswerThatIsNoObjectBecomesTheData()
    {
        Fixture f;
        f.server.answer("POST", ticketsPath, TestHttpServer::text("created", 201));
        const Json answer = f.send();
        // The envelope's code comes from the HTTP status 201, and the plain text becomes data.
        QCOMPARE(answer.value("code", 0), 201);
        QCOMPARE(answer.value("data", std::string()), "created");
    }

    void failuresCarryTheServersMessageOrAFallback_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("server message")
            << TestHttpServer::json(R"({"code":400,"message":"subject is too long"})", 400)
            << QStringLiteral("Exception: subject is too long");
        QTest::newRow("no message")
            << TestHttpServer::text("", 502) << QStringLiteral("Exception: HTTP 502");
    }
    void failuresCarryTheServersMessageOrAFallback()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, text);
        Fixture f;
        f.server.answer("POST", ticketsPath, answer);
        try {
            f.send();
            // QFAIL records the failure and returns, so the handler below does not catch it; only
            // a ServiceFailure counts as the expected outcome.
            QFAIL("the ticket did not fail");
        } catch (const ServiceFailure& failure) {
            QVERIFY2(failure.textForm().startsWith(text), qPrintable(failure.textForm()));
        }
    }
};

QTEST_GUILESS_MAIN(TestSupportService)
#include "tst_support_service.moc"
