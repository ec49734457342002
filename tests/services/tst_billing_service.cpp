/*
 * Tests BillingService's PayPal checkout against a local TestHttpServer. The Fixture wires an
 * ApiClient to the server. checkout() runs createPayPalCheckout for the "standard" plan and turns
 * either the link or the ServiceFailure into one string, so data rows compare both the same way.
 * Rows cover the request body, answers without a usable approval link, refusals and broken
 * connections. isTrustedPayPalUrl is then checked on its own against a table of link shapes for
 * one domain.
 */
#include "await_task.h"
#include "memory_token_store.h"
#include "services/billing/billing_service.h"
#include "services/net/api_client.h"
#include "services/net/service_failure.h"
#include "test_http_server.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString ordersPath = QStringLiteral("/api/billing/paypal/orders");

struct Fixture {
    Fixture()
        : client({store, server.url(QStringLiteral("/api")).toString(), {2s, std::nullopt, 2s}})
        , billing(client)
    {
    }

    // The approval link of a checkout for "standard", or the text form of its failure.
    QString checkout()
    {
        // Only ServiceFailure is caught. Its textForm() is "Exception: " followed by the message,
        // as the expected strings show; any other exception escapes and fails the test.
        try {
            return awaitTask(billing.createPayPalCheckout(QStringLiteral("standard")));
        } catch (const ServiceFailure& failure) {
            return failure.textForm();
        }
    }

    // Declaration order sets construction order: client reads server and store, and billing needs
    // client.
    TestHttpServer server;
    MemoryTokenStore store;
    ApiClient client;
    BillingService billing;
};

} // namespace

class TestBillingService : public QObject {
    Q_OBJECT

private slots:
    void checkoutSendsThePlanAndGivesTheTrustedLink()
    {
        Fixture f;
        f.server.answer(
            "POST", ordersPath,
            TestHttpServer::json(
                R"({"code":200,"data":{"order_id":"A1",)"
                "\"approval_url\":\"https://www.sandbox.paypal.com/checkoutnow?token=A1\"}}"));

        QCOMPARE(f.checkout(),
                 QStringLiteral("https://www.sandbox.paypal.com/checkoutnow?token=A1"));
        const auto requests = f.server.requests("POST", ordersPath);
        QCOMPARE(requests.size(), 1);
        // Only the plan SKU is sent, in compact form.
        QCOMPARE(requests.constFirst().body, QByteArray(R"({"plan_sku":"standard"})"));
    }

    void checkoutFailures_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("failure");
        // An approval link that is absent, not inside an object, or empty counts as missing. One
        // that is present but rejected by the link check counts as invalid. Rows with no code
        // field still end in these link failures.
        QTest::newRow("no data") << TestHttpServer::json(R"({"code":200})")
                                 << QStringLiteral("Exception: PayPal checkout URL missing");
        QTest::newRow("data not an object")
            << TestHttpServer::json("{\"code\":200,\"data\":\"https://www.paypal.com/x\"}")
            << QStringLiteral("Exception: PayPal checkout URL missing");
        QTest::newRow("empty link") << TestHttpServer::json(R"({"data":{"approval_url":""}})")
                                    << QStringLiteral("Exception: PayPal checkout URL missing");
        QTest::newRow("link on another domain")
            << TestHttpServer::json("{\"data\":{\"approval_url\":\"https://evil-paypal.com/pay\"}}")
            << QStringLiteral("Exception: Invalid PayPal checkout URL");
        QTest::newRow("plain http link")
            << TestHttpServer::json("{\"data\":{\"approval_url\":\"http://www.paypal.com/pay\"}}")
            << QStringLiteral("Exception: Invalid PayPal checkout URL");
        // A refusal's own message is carried into the failure text.
        QTest::newRow("refused with a message")
            << TestHttpServer::json(R"({"code":400,"message":"Unknown plan: standard"})", 400)
            << QStringLiteral("Exception: Unknown plan: standard");
        // An empty expected failure marks rows with no server message; checkoutFailures then
        // accepts the HTTP client's own description.
        QTest::newRow("refused without a body")
            << TestHttpServer::text("", 500)
            << QString();
        QTest::newRow("connection cut")
            << TestHttpServer::json("{}").cutAt(TestHttpServer::Cut::beforeAnswer) << QString();
    }
    void checkoutFailures()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, failure);
        Fixture f;
        f.server.answer("POST", ordersPath, answer);

        const QString outcome = f.checkout();

        if (failure.isEmpty()) {
            // The HTTP client's own description of the broken exchange.
            QVERIFY2(outcome.startsWith(QStringLiteral("Exception: ")), qPrintable(outcome));
            // Rules out the generic wording, so the transport error's own text must be what comes
            // through.
            QVERIFY(outcome != QStringLiteral("Exception: Could not start PayPal checkout"));
        } else {
            QCOMPARE(outcome, failure);
        }
    }

    void trustsOnlyHttpsLinksOnTheCheckoutDomain_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("trusted");
        const auto row = [](const char* name, const char* link, bool trusted) {
            QTest::newRow(name) << QString::fromUtf8(link) << trusted;
        };
        // Accepted: the domain itself or any dot-separated subdomain, over https in any letter
        // case, on any port.
        row("the domain itself", "https://paypal.com/checkoutnow?token=1", true);
        row("a subdomain", "https://www.sandbox.paypal.com/checkoutnow?token=1", true);
        row("upper-case host", "https://WWW.PAYPAL.COM/checkoutnow", true);
        row("upper-case scheme", "HTTPS://www.paypal.com/checkoutnow", true);
        row("explicit https port", "https://www.paypal.com:443/checkoutnow", true);
        row("other port on the domain", "https://www.paypal.com:8443/checkoutnow", true);
        row("http", "http://www.paypal.com/checkoutnow", false);
        row("no scheme", "www.paypal.com/checkoutnow", false);
        row("javascript", "javascript:alert(1)//paypal.com", false);
        // Rejected: a host that only contains the name or ends with it without a dot boundary, the
        // name followed by more labels, a trailing dot, and a missing or empty host.
        row("look-alike prefix", "https://evil-paypal.com/checkoutnow", false);
        row("ends with the name without a dot", "https://notpaypal.com/", false);
        row("domain as a subdomain elsewhere", "https://paypal.com.evil.test/", false);
        // The host is what follows any userinfo: this row's host is elsewhere and is rejected, the
        // next row's host is the real domain and is accepted, and the backslash form is rejected.
        row("userinfo trick", "https://paypal.com@evil.test/", false);
        row("userinfo on the real host", "https://evil.test@www.paypal.com/", true);
        row("backslash trick", "https://evil.test\\@paypal.com/", false);
        row("trailing dot", "https://paypal.com./", false);
        row("IDN look-alike", "https://www.pаypal.com/", false);
        row("host missing", "https:///checkoutnow", false);
        row("empty", "", false);
    }
    void trustsOnlyHttpsLinksOnTheCheckoutDomain()
    {
        QFETCH(QString, link);
        QFETCH(bool, trusted);
        // The domain is an argument; every row here fixes it to paypal.com.
        QCOMPARE(BillingService::isTrustedPayPalUrl(link, QStringLiteral("paypal.com")), trusted);
    }
};

QTEST_GUILESS_MAIN(TestBillingService)
#include "tst_billing_service.moc"
