/*
 * Checks that the checkout button asks the server for one order, opens the returned approval link
 * only when it accepts that link, and afterwards goes back to its normal label. The Fixture puts
 * the button in a shown window with an ApiClient aimed at a local test server. links records every
 * URL the button asks to open instead of opening it.
 */
#include "link_recorder.h"
#include "page_fixture.h"
#include "widgets/paypal_checkout_button.h"

#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace {

const QString ordersPath = QStringLiteral("/billing/paypal/orders");

struct Fixture {
    // Members are built in declaration order, so server and store exist before client, and window
    // exists before the button is added to it. The layout makes window the button's parent, so
    // window deletes the button before client is destroyed.
    Fixture()
        : client({store, server.url().toString(), {2s, std::nullopt, 2s}})
        , button(new PayPalCheckoutButton(client, QStringLiteral("standard"),
                                          QStringLiteral("Standard")))
    {
        (new QVBoxLayout(&window))->addWidget(button);
        window.resize(400, 300);
        window.show();
    }
    QString snackBarText() { return shownSnackBarText(&window); }

    TestHttpServer server;
    MemoryTokenStore store;
    ApiClient client;
    LinkRecorder links;
    QWidget window;
    PayPalCheckoutButton* button;
};

} // namespace

class TestPayPalCheckoutButton : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("en"))); }

    void aTrustedLinkOpensOnceWhilePressesDuringTheCallAreIgnored()
    {
        Fixture f;
        f.server.answer(
            "POST", ordersPath,
            TestHttpServer::json(
                "{\"data\":{\"approval_url\":\"https://www.paypal.com/checkoutnow?token=A&b=1\"}}")
                .delayedBy(300ms));
        QCOMPARE(f.button->text(), QStringLiteral("Standard · Buy with PayPal"));

        f.button->click();
        QVERIFY(f.button->isBusy());
        QVERIFY(!f.button->isEnabled());
        QCOMPARE(f.button->text(), QStringLiteral("Opening PayPal…"));
        f.button->click();

        QTRY_VERIFY(!f.button->isBusy());
        QCOMPARE(f.server.requests("POST", ordersPath).size(), 1);
        QCOMPARE(
            f.links.opened,
            QList<QUrl>{QUrl(QStringLiteral("https://www.paypal.com/checkoutnow?token=A&b=1"))});
        QVERIFY(f.button->isEnabled());
        QCOMPARE(f.button->text(), QStringLiteral("Standard · Buy with PayPal"));
    }

    void anUntrustedLinkIsNeverOpened_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        // The host only begins with the expected name and is refused, and a reply with no link
        // gets its own message. Either way nothing is opened and the button is enabled again.
        QTest::newRow("other domain")
            << QByteArray("{\"data\":{\"approval_url\":\"https://paypal.com.evil.test/pay\"}}")
            << QStringLiteral(
                   "Could not start PayPal checkout: Exception: Invalid PayPal checkout URL");
        QTest::newRow("no link")
            << QByteArray(R"({"data":{}})")
            << QStringLiteral(
                   "Could not start PayPal checkout: Exception: PayPal checkout URL missing");
    }
    void anUntrustedLinkIsNeverOpened()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        Fixture f;
        f.server.answer("POST", ordersPath, TestHttpServer::json(body));

        f.button->click();

        QTRY_COMPARE(f.snackBarText(), shown);
        QVERIFY(f.links.opened.isEmpty());
        QVERIFY(f.button->isEnabled());
    }
};

QTEST_MAIN(TestPayPalCheckoutButton)
#include "tst_paypal_checkout_button.moc"
