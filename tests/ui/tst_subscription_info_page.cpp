/*
 * Checks the subscription page's layout at phone-like widths. The fixture has the test server
 * answer the system config request with two paid plans. It waits until the config provider has
 * fetched that config, sizes the window and pushes the page. One test walks every visible child
 * widget and fails if any right edge lies past the window's, naming each offender and the width
 * its size hint asks for. The other runs only in the US market: it checks that the checkout
 * buttons stack at full width in a narrow window and sit side by side with equal widths in a wide
 * one.
 */
#include "config/market_config.h"
#include "page_fixture.h"
#include "pages/billing/checkout_button_row.h"
#include "pages/billing/subscription_info_page.h"
#include "providers/system_config_provider.h"
#include "theme/quelm_shadow_layer.h"
#include "widgets/paypal_checkout_button.h"

namespace {

// Both paid plans, bought through checkout, under a long-ish credit name.
const QByteArray bothPlans =
    R"({"code":200,"data":{"credit_display_name":"Quelm Credits","payment_provider":"paypal",)"
    R"("subscription_plans":{"standard":{"name":"Standard","credit_granted":3000,)"
    R"("price_rmb":29,"price_usd":4.99},"premium":{"name":"Premium","credit_granted":10000,)"
    R"("price_rmb":79,"price_usd":12.99}},"support_email":"support@quelm.example"}})";

struct Fixture : PageFixture<SubscriptionInfoPage> {
    explicit Fixture(int windowWidth)
    {
        // The answer is registered and the fetch awaited before push, so the page is built only
        // after the plans are loaded.
        server.answer("GET", QStringLiteral("/system/config"), TestHttpServer::json(bothPlans));
        awaitTask(context.systemConfigProvider().fetchConfig());
        // Only the width varies between tests; the height stays 932.
        window.resize(windowWidth, 932);
        push();
    }

    // Widgets of the page whose right edge lies beyond the window's.
    QStringList overflowing() const
    {
        QStringList found;
        // findChildren searches recursively, so widgets nested inside cards and rows are checked
        // too.
        for (const QWidget* widget : page->findChildren<QWidget*>()) {
            // Shadows spill past their cards by design and are cut at the window's edge.
            if (!widget->isVisibleTo(&window) || qobject_cast<const QuelmShadowLayer*>(widget))
                continue;
            // Maps the widget's top-right corner into window coordinates. For example, a 320-wide
            // widget at x 0 in a 300-wide window ends at 320, which is more than 300, so it is
            // reported.
            const int right = widget->mapTo(&window, QPoint(widget->width(), 0)).x();
            // The message adds minimumSizeHint's width, which shows how much room the widget asks
            // for.
            if (right > window.width())
                found << QStringLiteral("%1 %2 ends at %3, needs %4")
                             .arg(QString::fromLatin1(widget->metaObject()->className()),
                                  widget->objectName())
                             .arg(right)
                             .arg(widget->minimumSizeHint().width());
        }
        return found;
    }
};

} // namespace

class TestSubscriptionInfoPage : public QObject {
    Q_OBJECT

private slots:
    // The default locale follows the market, so texts and number formats match the market being
    // tested.
    void initTestCase() { QLocale::setDefault(QLocale(MarketConfig::locale())); }

    // The window opens 430 wide and can be narrowed to 300; nothing may need a sideways scroll.
    void everythingFitsTheWindow_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("opening width") << 430;
        QTest::newRow("narrowest window") << 300;
    }
    void everythingFitsTheWindow()
    {
        QFETCH(int, width);
        Fixture f(width);
        // Waits until the window really has the requested width before anything is measured.
        QTRY_COMPARE(f.window.width(), width);
        // The scan waits for the usage card so that it does not run before that card exists.
        QTRY_VERIFY(f.page->findChild<QWidget*>(QStringLiteral("usageCard")));

        const QStringList overflowing = f.overflowing();
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral("; "))));
    }

    void checkoutButtonsGoSideBySideOnlyWhereTheyFit()
    {
        if (!MarketConfig::isUS())
            QSKIP("buyers of this market pay through support");
        Fixture f(300);
        auto* row = f.page->findChild<CheckoutButtonRow*>();
        QVERIFY(row);
        // At 300 wide the row stacks its buttons, so each button must take the row's full width.
        QTRY_VERIFY(!row->isSideBySide());
        for (auto* button : row->findChildren<PayPalCheckoutButton*>())
            QTRY_COMPARE(button->width(), row->width());

        // Widening the window to 900 gives the row room to place the buttons side by side.
        f.window.resize(900, 932);
        QTRY_VERIFY(row->isSideBySide());
        const auto buttons = row->findChildren<PayPalCheckoutButton*>();
        QCOMPARE(buttons.size(), 2);
        // The two halves may differ by one pixel when the width available to the buttons is odd.
        QTRY_VERIFY(qAbs(buttons[0]->width() - buttons[1]->width()) <= 1);
    }
};

QTEST_MAIN(TestSubscriptionInfoPage)
#include "tst_subscription_info_page.moc"
