/*
 * Exercises the email sign-in and register page in a signed-out test window backed by a scripted
 * server and a token store. Each test's Fixture pushes the page and types into its fields by
 * object name. Tests then submit and read the page result, the snack bar, the stored tokens and
 * the user provider. Most cases check what is sent and what happens on success, rejection, a
 * double submit, a reply after the page closed, and switching modes.
 */
#include "page_fixture.h"
#include "pages/account/account_text_field.h"
#include "pages/account/email_login_page.h"
#include "pages/account/password_reset_page.h"
#include "providers/user_provider.h"
#include "services/auth/token_store.h"
#include "theme/quelm_button.h"

#include <QPushButton>

using namespace std::chrono_literals;

namespace {

const QString loginPath = QStringLiteral("/auth/email/login");
const QString registerPath = QStringLiteral("/auth/email/register");
const QString accessKey = QString::fromLatin1(TokenStore::accessTokenKey);
const QString refreshKey = QString::fromLatin1(TokenStore::refreshTokenKey);
// A successful reply carrying both tokens; tests expect them stored under the token store's two
// keys.
const QByteArray signedIn = R"({"code":200,"data":{"token":"t1","refresh_token":"r1"}})";

// The login page on a signed-out window whose server knows the user who signs in.
struct Fixture : PageFixture<EmailLoginPage> {
    Fixture() { push(); }

    // Types key by key into the named account field, so the field sees real key events, not a set
    // text.
    void type(const char* field, const QString& text) const
    {
        QTest::keyClicks(child<AccountTextField>(field), text);
    }
    void fillIn(const QString& email, const QString& password) const
    {
        type("emailField", email);
        type("passwordField", password);
    }
    void submit() const { child<QuelmButton>("submitButton")->click(); }
};

} // namespace

class TestEmailLoginPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("zh"))); }

    // A password made only of spaces counts as blank, so the page refuses it locally and the
    // server records nothing.
    void blankPasswordIsRefusedWithoutARequest()
    {
        Fixture f;
        f.fillIn(QStringLiteral("a@example.com"), QStringLiteral("   "));

        f.submit();

        QCOMPARE(f.snackBarText(), QStringLiteral("邮箱和密码不能为空"));
        QVERIFY(!f.page->isBusy());
        QVERIFY(f.server.requests().isEmpty());
    }

    void successStoresTheTokensAndClosesThePage_data()
    {
        QTest::addColumn<bool>("registering");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("expectedBody");
        QTest::addColumn<QString>("expectedSnackBar");
        // The login body carries only email and password, even though the nickname field is filled
        // in below while hidden.
        QTest::newRow("sign in") << false << loginPath
                                 << QByteArray(R"({"email":"a@example.com","password":"se cret"})")
                                 << QStringLiteral("登录成功");
        QTest::newRow("register") << true << registerPath
                                  << QByteArray(R"({"email":"a@example.com","password":"se cret",)"
                                                R"("nickname":"Kai"})")
                                  << QStringLiteral("注册成功");
    }
    void successStoresTheTokensAndClosesThePage()
    {
        QFETCH(bool, registering);
        QFETCH(QString, path);
        QFETCH(QByteArray, expectedBody);
        QFETCH(QString, expectedSnackBar);
        Fixture f;
        f.server.answer("POST", path, TestHttpServer::json(signedIn));
        if (registering)
            f.child<QPushButton>("modeLink")->click();
        // Spaces around the email and password are trimmed, while the space inside the password is
        // kept and sent as typed.
        f.fillIn(QStringLiteral("  a@example.com "), QStringLiteral(" se cret  "));
        // In register mode the trimmed nickname is added to the body after email and password.
        f.type("nicknameField", QStringLiteral(" Kai "));

        f.submit();
        // Waits for the page to finish; true means it closed after a successful sign-in or
        // registration.
        const QVariant result = f.pageResult();

        QCOMPARE(result, QVariant(true));
        QTRY_VERIFY(!f.page);
        QCOMPARE(f.server.requests("POST", path).constFirst().body, expectedBody);
        QCOMPARE(f.store.value(accessKey), QStringLiteral("t1"));
        QCOMPARE(f.store.value(refreshKey), QStringLiteral("r1"));
        QVERIFY(f.context.userProvider().isLoggedIn());
        QCOMPARE(f.snackBarText(), expectedSnackBar);
    }

    // The 300 ms delay keeps the first request pending, so the second click and the Return press
    // fall on a busy page with its button disabled.
    void doubleClickSendsOneRequest()
    {
        Fixture f;
        f.server.answer("POST", loginPath, TestHttpServer::json(signedIn).delayedBy(300ms));
        f.fillIn(QStringLiteral("a@example.com"), QStringLiteral("secret"));

        f.submit();
        QVERIFY(f.page->isBusy());
        QVERIFY(!f.child<QuelmButton>("submitButton")->isEnabled());
        f.submit();
        QTest::keyClick(f.child<AccountTextField>("passwordField"), Qt::Key_Return);
        // Waiting for the result lets the delayed answer finish before the request count is
        // checked.
        f.pageResult();

        QCOMPARE(f.server.requests("POST", loginPath).size(), 1);
    }

    void pageStaysOpenWithTheInput_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("expectedSnackBar");
        // A 400 with this server message is shown as a localized wrong-password text, not the raw
        // message.
        QTest::newRow("rejected")
            << TestHttpServer::json(R"({"code":400,"message":"Invalid password"})", 400)
            << QStringLiteral("密码错误，请重新输入");
        // A 200 whose token is empty is not a sign-in and shows no message.
        QTest::newRow("answer without a token")
            << TestHttpServer::json(R"({"code":200,"data":{"token":""}})") << QString();
    }
    void pageStaysOpenWithTheInput()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, expectedSnackBar);
        Fixture f;
        f.server.answer("POST", loginPath, answer);
        f.fillIn(QStringLiteral("a@example.com"), QStringLiteral("wrong"));

        f.submit();

        // Once the reply is handled the page is usable again, keeps both inputs, and is still the
        // top page.
        QTRY_VERIFY(!f.page->isBusy());
        QCOMPARE(f.snackBarText(), expectedSnackBar);
        QVERIFY(f.child<QuelmButton>("submitButton")->isEnabled());
        QCOMPARE(f.window.navigator().currentWidget(), f.page.data());
        QCOMPARE(f.child<AccountTextField>("emailField")->text(), QStringLiteral("a@example.com"));
        QCOMPARE(f.child<AccountTextField>("passwordField")->text(), QStringLiteral("wrong"));
        // Nothing was stored, so no access token is present and the user stays signed out.
        QVERIFY(!f.store.value(accessKey));
        QVERIFY(!f.context.userProvider().isLoggedIn());
    }

    // An answer that arrives after the user left changes nothing: no sign-in, no message.
    void answerAfterThePageClosedIsDropped()
    {
        Fixture f;
        f.server.answer("POST", loginPath, TestHttpServer::json(signedIn).delayedBy(200ms));
        f.fillIn(QStringLiteral("a@example.com"), QStringLiteral("secret"));
        f.submit();
        // The request must be on the server before the page is closed, so the answer is already
        // under way.
        QTRY_COMPARE(f.server.requests().size(), 1);

        f.window.navigator().close(f.page);
        f.pageResult();
        QTRY_VERIFY(!f.page);
        // Waits past the 200 ms delay so the late answer has surely arrived before the checks.
        QTest::qWait(400);

        QVERIFY(!f.store.value(accessKey));
        QVERIFY(f.snackBarText().isEmpty());
        QCOMPARE(f.server.requests().size(), 1);
    }

    // Switching to register mode shows the nickname field and hides the forgot-password link. The
    // link and submit button take register texts, and switching back keeps the email.
    void modeLinkKeepsWhatWasTyped()
    {
        Fixture f;
        auto* modeLink = f.child<QPushButton>("modeLink");
        auto* nickname = f.child<AccountTextField>("nicknameField");
        auto* forgot = f.child<QPushButton>("forgotPasswordLink");
        // isVisibleTo the page is used because the page itself may not be shown on screen.
        QVERIFY(!nickname->isVisibleTo(f.page));
        f.type("emailField", QStringLiteral("a@example.com"));

        modeLink->click();
        QVERIFY(!f.page->isLoginMode());
        QVERIFY(nickname->isVisibleTo(f.page));
        QVERIFY(forgot->isHidden());
        QCOMPARE(modeLink->text(), QStringLiteral("已有账号？去登录"));
        QCOMPARE(f.child<QuelmButton>("submitButton")->text(), QStringLiteral("注册"));

        modeLink->click();
        QVERIFY(f.page->isLoginMode());
        QCOMPARE(f.child<AccountTextField>("emailField")->text(), QStringLiteral("a@example.com"));
    }

    void forgotPasswordOpensTheResetPageOnTop()
    {
        Fixture f;
        f.child<QPushButton>("forgotPasswordLink")->click();

        // The reset page is pushed on the navigator above the login page.
        auto* resetPage = qobject_cast<PasswordResetPage*>(f.window.navigator().currentWidget());
        QVERIFY(resetPage);
        f.window.navigator().close(resetPage);
        // Closing the reset page returns to the same login page instance, not a new one.
        QTRY_COMPARE(f.window.navigator().currentWidget(), f.page.data());
    }
};

QTEST_MAIN(TestEmailLoginPage)
#include "tst_email_login_page.moc"
