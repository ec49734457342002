/*
 * Exercises the account screens in this process against a started development server. initTestCase
 * builds the ApiClient, history database and AppContext around one MainWindow. It then logs the
 * demo account in through AuthService and hands the tokens to the UserProvider, so every later
 * slot shares that session. Each test opens a page through the window's navigator, waits for it to
 * fill from the server, checks labels found by object name and closes it again. The build-time
 * QUELM_TEST_MARKET picks the locale, the server's market flag, the texts translated and whether
 * PayPal checkout is expected.
 */
#include "app/app_context.h"
#include "await_task.h"
#include "dev_server_process.h"
#include "fake_platform_services.h"
#include "link_recorder.h"
#include "memory_token_store.h"
#include "navigation/navigator.h"
#include "theme/quelm_button.h"
#include "pages/account/account_text_field.h"
#include "pages/account/password_reset_page.h"
#include "pages/account/profile_page.h"
#include "pages/billing/subscription_info_page.h"
#include "pages/credits/credit_ledger_page.h"
#include "providers/system_config_provider.h"
#include "providers/user_provider.h"
#include "services/auth/auth_service.h"
#include "services/history/database_service.h"
#include "services/net/api_client.h"
#include "shell/main_window.h"
#include "temp_home.h"
#include "widgets/paypal_checkout_button.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QUrlQuery>

using namespace std::chrono_literals;

namespace {

const QString demoEmail = QStringLiteral("demo@quelm.example");
// Any market other than US takes the non-US branches throughout this file.
const bool usMarket = QLatin1String(QUELM_TEST_MARKET) == QLatin1String("US");

// Collects the text of every QLabel under root that has the given object name, in findChildren
// order. Gives an empty list when none match.
QStringList labelTexts(const QWidget* root, const QString& objectName)
{
    QStringList texts;
    for (const QLabel* label : root->findChildren<QLabel*>(objectName))
        texts << label->text();
    return texts;
}

// Takes the last QLabel under the named row widget as the row's value. Returns an empty string
// while the row or its labels do not exist yet, so QTRY loops keep polling.
QString rowValue(const QWidget* page, const char* rowName)
{
    const auto* row = page->findChild<QWidget*>(QString::fromLatin1(rowName));
    if (!row)
        return QString();
    const QList<QLabel*> labels = row->findChildren<QLabel*>();
    return labels.isEmpty() ? QString() : labels.constLast()->text();
}

} // namespace

// The account screens in this process against the real development server, one server and one
// signed-in session for every step.
class TestAccountFlow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(usMarket ? QStringLiteral("en") : QStringLiteral("zh")));
        // The app root gives its window the market's language; here the window is older.
        _window.setLocale(QLocale());
        QVERIFY(_server.start(usMarket
                                  ? QStringList{QStringLiteral("--market"), QStringLiteral("US")}
                                  : QStringList{}));
        // The client, database and context are emplaced only after the server has started, because
        // the client needs the server's API base. That is why these members are optional.
        _client.emplace(ApiClient::Collaborators{_store, _server.apiBase().toString()});
        _database.emplace(_home.filePath(QStringLiteral("history.db")));
        _context.emplace(_window, fakePlatformServices(), *_client, *_database);
        // A blank root page gives the navigator somewhere to return to when each test closes its
        // page.
        _window.navigator().setRoot(new QWidget);
        _window.resize(430, 932);
        _window.show();

        AuthService auth(*_client);
        // The access token from the reply's data object is required and dereferenced. The refresh
        // token is passed as an optional.
        const Json answer = awaitTask(auth.loginWithEmail(demoEmail, QStringLiteral("quelm-demo")));
        const Json data = answer.value("data", Json::object());
        awaitTask(_context->userProvider().login(*jsonMemberText(data, "token"),
                                                 jsonMemberText(data, "refresh_token")));
        // Later slots read plan names from the system config, so setup waits up to 10 s for it to
        // load.
        QTRY_VERIFY_WITH_TIMEOUT(_context->systemConfigProvider().config().has_value(), 10000);
    }

    // Clears any pages a failing test left open.
    void cleanupTestCase() { _window.navigator().clear(); }

    void profileShowsTheAccountAndItsBalance()
    {
        auto* page = new ProfilePage(*_context);
        _window.navigator().open(page);
        QTRY_COMPARE(labelTexts(page, QStringLiteral("profileEmail")), QStringList{demoEmail});
        // Waits for the balance to load, then compares it with the credit_balance the UserProvider
        // holds, so both come from the same session.
        QTRY_VERIFY(!rowValue(page, "balanceRow").isEmpty());
        const QString balance =
            *jsonMemberText(*_context->userProvider().creditInfo(), "credit_balance");
        QCOMPARE(rowValue(page, "balanceRow"), balance);
        _window.navigator().close(page);
    }

    void ledgerListsTheTranslationsChargedHere()
    {
        // Each market translates the language it learns.
        const QStringList texts = usMarket ? QStringList{QStringLiteral("早上好"), QStringLiteral("明天见")}
                                           : QStringList{QStringLiteral("Good morning"),
                                                         QStringLiteral("See you tomorrow")};
        for (const QString& text : texts) {
            Json body = Json::object();
            body["text"] = text.toStdString();
            // Each text is posted straight through the API client, waiting up to 30 s. This way it
            // is charged to the demo account before the ledger page loads.
            awaitTask(_client->post(QStringLiteral("/translate/text"), std::move(body)), 30s);
        }
        auto* page = new CreditLedgerPage(*_context);
        _window.navigator().open(page);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoading(), 10000);
        const QStringList amounts = labelTexts(page, QStringLiteral("ledgerAmount"));
        // Charges show as amounts starting with a minus and a digit, so the two just made must
        // appear. At least one plus amount must also be listed. On failure, all amounts are
        // printed joined by a bar.
        const int charges = amounts.filter(QRegularExpression(QStringLiteral("^-\\d"))).size();
        QVERIFY2(charges >= 2, qPrintable(amounts.join(u'|')));
        QVERIFY(!amounts.filter(QRegularExpression(QStringLiteral("^\\+\\d"))).isEmpty());
        _window.navigator().close(page);
    }

    void plansPageSellsThePlanOfTheMarket()
    {
        auto* page = new SubscriptionInfoPage(*_context);
        _window.navigator().open(page);
        const QList<PayPalCheckoutButton*> buttons = page->findChildren<PayPalCheckoutButton*>();
        // Outside the US market no PayPal button may exist, and exactly one weChatId label is
        // shown instead.
        if (!usMarket) {
            QVERIFY(buttons.isEmpty());
            QCOMPARE(labelTexts(page, QStringLiteral("weChatId")).size(), 1);
            _window.navigator().close(page);
            return;
        }
        QCOMPARE(buttons.size(), 2);
        auto* standard =
            page->findChild<PayPalCheckoutButton*>(QStringLiteral("checkout_standard"));
        QVERIFY(standard);
        // Clicking checkout hands the approval URL to the link recorder, and the test waits for
        // exactly one opened link.
        standard->click();
        QTRY_COMPARE_WITH_TIMEOUT(_links.opened.size(), 1, 10000);
        const QUrl approval = _links.opened.constFirst();
        QVERIFY2(approval.host().endsWith(QStringLiteral("paypal.com")),
                 qPrintable(approval.toString()));
        _window.navigator().close(page);

        // The payment provider confirms; the profile then shows the plan it granted.
        const QString order = QUrlQuery(approval).queryItemValue(QStringLiteral("token"));
        // The order id is the token query item of the approval URL. Posting to the server's dev
        // capture endpoint stands in for the payment provider.
        _server.post(QStringLiteral("/__dev/paypal/orders/%1/capture").arg(order), "{}");
        // A new ProfilePage is opened so its plan row is loaded after the capture. The row is
        // compared with the display name of the standard plan.
        auto* profile = new ProfilePage(*_context);
        _window.navigator().open(profile);
        QTRY_COMPARE_WITH_TIMEOUT(
            rowValue(profile, "planRow"),
            _context->systemConfigProvider().getPlanName(QStringLiteral("standard")), 10000);
        QTRY_VERIFY(!rowValue(profile, "expiryRow").isEmpty());
        _window.navigator().close(profile);
    }

    void passwordResetWithTheMailedCode()
    {
        auto* page = new PasswordResetPage(*_context);
        QPointer<PasswordResetPage> guard = page;
        // Unlike open, push returns a task that completes with the page's result. It is awaited
        // after the reset button is clicked.
        auto route = _window.navigator().push(page);
        QTest::keyClicks(page->findChild<AccountTextField*>(QStringLiteral("emailField")),
                         demoEmail);
        page->findChild<QuelmButton*>(QStringLiteral("sendCodeButton"))->click();
        // A running countdown shows that the send-code request finished, so the mail is in the
        // outbox before it is read.
        QTRY_VERIFY_WITH_TIMEOUT(page->countdown().isRunning(), 10000);

        const Json outbox =
            parseJsonLenient(_server.get(QStringLiteral("/__dev/outbox?email=") + demoEmail));
        // A reply that is not an object, or has no data member, gives an empty array. The next
        // check then fails and prints the raw outbox.
        const Json mails = outbox.is_object() ? outbox.value("data", Json::array()) : Json::array();
        QVERIFY2(mails.is_array() && !mails.empty(), outbox.dump().c_str());
        const QString mail = jsonMemberText(mails.back(), "body").value_or(QString());
        // The code is the first standalone six-digit group in the body of the newest mail.
        const QString code =
            QRegularExpression(QStringLiteral("\\b(\\d{6})\\b")).match(mail).captured(1);
        QVERIFY2(!code.isEmpty(), qPrintable(mail));
        QTest::keyClicks(page->findChild<AccountTextField*>(QStringLiteral("codeField")), code);
        QTest::keyClicks(page->findChild<AccountTextField*>(QStringLiteral("newPasswordField")),
                         QStringLiteral("brand-new-secret"));
        page->findChild<QuelmButton*>(QStringLiteral("resetButton"))->click();
        // The route resolves to true when the reset succeeds; the wait allows up to 20 s.
        QCOMPARE(awaitTask(std::move(route), 20s), QVariant(true));

        // Logging in with the new password proves the server stored it. This slot runs last, so
        // earlier slots still use the old password.
        AuthService auth(*_client);
        const Json answer =
            awaitTask(auth.loginWithEmail(demoEmail, QStringLiteral("brand-new-secret")));
        QVERIFY(jsonMemberText(answer.value("data", Json::object()), "token").has_value());
    }

private:
    // Members are built in declaration order: _home before _server, which takes it, and _window
    // before _context, which is emplaced with it later.
    TempHome _home;
    DevServerProcess _server{_home};
    MemoryTokenStore _store;
    std::optional<ApiClient> _client;
    MainWindow _window;
    std::optional<DatabaseService> _database;
    std::optional<AppContext> _context;
    LinkRecorder _links;
};

QTEST_MAIN(TestAccountFlow)
#include "tst_account_flow.moc"
