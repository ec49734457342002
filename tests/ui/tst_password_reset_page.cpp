/*
 * Drives the password reset page through its fields and buttons against a local test server, with
 * Chinese as the default language so the expected texts are Chinese. Each test builds a Fixture,
 * types into AccountTextField children found by name and clicks a QuelmButton. It then reads the
 * snack bar text, the page's countdown and busy flags, and the requests the server recorded. The
 * countdown is advanced by calling tick() directly, so no test waits on real seconds.
 */
#include "page_fixture.h"
#include "theme/quelm_button.h"
#include "pages/account/account_text_field.h"
#include "pages/account/password_reset_page.h"

namespace {

const QString codePath = QStringLiteral("/auth/email/password/reset-code");
const QString resetPath = QStringLiteral("/auth/email/password/reset");

struct Fixture : PageFixture<PasswordResetPage> {
    Fixture() { push(); }

    // Sends key events to the field found by object name, so the text reaches the page the way
    // typing would.
    void type(const char* field, const QString& text) const
    {
        QTest::keyClicks(child<AccountTextField>(field), text);
    }
    QuelmButton* sendButton() const { return child<QuelmButton>("sendCodeButton"); }
};

} // namespace

class TestPasswordResetPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("zh"))); }

    void aSentCodeStartsTheMinuteBeforeAnotherMayBeAsked()
    {
        Fixture f;
        f.server.answer("POST", codePath, TestHttpServer::json(R"({"code":200})"));
        // The spaces around the address are typed on purpose, and the request body below must
        // carry it without them.
        f.type("emailField", QStringLiteral(" a@example.com "));

        f.sendButton()->click();

        QTRY_COMPARE(f.snackBarText(), QStringLiteral("验证码已发送，请检查邮箱"));
        QCOMPARE(f.server.requests("POST", codePath).constFirst().body,
                 QByteArray(R"({"email":"a@example.com"})"));
        // A successful send shows 60 and disables the button. After 59 ticks it shows 1 second,
        // and the click sent then is ignored, as the single recorded request at the end shows.
        QCOMPARE(f.sendButton()->text(), QStringLiteral("60秒"));
        QVERIFY(!f.sendButton()->isEnabled());
        QVERIFY(f.page->countdown().isRunning());

        for (int second = 0; second < 59; ++second)
            f.page->countdown().tick();
        QCOMPARE(f.sendButton()->text(), QStringLiteral("1秒"));
        QVERIFY(!f.sendButton()->isEnabled());
        f.sendButton()->click();
        f.page->countdown().tick();
        // The 60th tick restores the original label and enables the button. isRunning is checked
        // to be false only after one more tick.
        QCOMPARE(f.sendButton()->text(), QStringLiteral("获取"));
        QVERIFY(f.sendButton()->isEnabled());
        f.page->countdown().tick();
        QVERIFY(!f.page->countdown().isRunning());
        QCOMPARE(f.server.requests("POST", codePath).size(), 1);
    }

    void aFailedCodeRequestStartsNoCountdown_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("shown");
        // A 429 reply is shown with the page's own rate-limit text, not the server's message. An
        // empty 500 reply gets the generic failure text. In both cases the countdown stays at zero
        // and the button stays usable.
        QTest::newRow("rate limited")
            << TestHttpServer::json(R"({"message":"Please wait 60 seconds"})", 429)
            << QStringLiteral("请求过于频繁，请稍后再试");
        QTest::newRow("no body") << TestHttpServer::text("", 500)
                                 << QStringLiteral("发送验证码失败");
    }
    void aFailedCodeRequestStartsNoCountdown()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, shown);
        Fixture f;
        f.server.answer("POST", codePath, answer);
        f.type("emailField", QStringLiteral("a@example.com"));

        f.sendButton()->click();

        QTRY_COMPARE(f.snackBarText(), shown);
        QTRY_VERIFY(!f.page->isSending());
        QCOMPARE(f.page->countdown().remaining(), 0);
        QCOMPARE(f.sendButton()->text(), QStringLiteral("获取"));
        QVERIFY(f.sendButton()->isEnabled());
    }

    void incompleteEntriesAreRefusedWithoutARequest_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("shown");
        const QString fill = QStringLiteral("请填写所有必填项");
        QTest::newRow("no email") << QString() << QStringLiteral("123456")
                                  << QStringLiteral("secret1") << fill;
        QTest::newRow("blank code") << QStringLiteral("a@example.com") << QStringLiteral("   ")
                                    << QStringLiteral("secret1") << fill;
        QTest::newRow("no password")
            << QStringLiteral("a@example.com") << QStringLiteral("123456") << QString() << fill;
        // '12345 ' has six characters yet gets the length message, so the trailing space is not
        // counted. The other rows lack a field or hold only spaces, and they get the fill-in
        // message.
        QTest::newRow("five characters and a space")
            << QStringLiteral("a@example.com") << QStringLiteral("123456")
            << QStringLiteral("12345 ") << QStringLiteral("密码长度不能少于6位");
    }
    void incompleteEntriesAreRefusedWithoutARequest()
    {
        QFETCH(QString, email);
        QFETCH(QString, code);
        QFETCH(QString, password);
        QFETCH(QString, shown);
        Fixture f;
        f.type("emailField", email);
        f.type("codeField", code);
        f.type("newPasswordField", password);

        f.child<QuelmButton>("resetButton")->click();

        // The refusal is checked without retrying because it is shown at once, and no reset
        // request may reach the server.
        QCOMPARE(f.snackBarText(), shown);
        QVERIFY(f.server.requests("POST", resetPath).isEmpty());
    }

    void aResetSendsTheCodeAsTypedAndClosesThePage()
    {
        Fixture f;
        f.server.answer("POST", resetPath, TestHttpServer::json(R"({"code":200})"));
        f.type("emailField", QStringLiteral("a@example.com"));
        f.type("codeField", QStringLiteral(" 12ab "));
        f.type("newPasswordField", QStringLiteral("new secret"));

        f.child<QuelmButton>("resetButton")->click();

        QCOMPARE(f.pageResult(), QVariant(true));
        QCOMPARE(f.snackBarText(), QStringLiteral("密码重置成功，请重新登录"));
        // The code typed as ' 12ab ' is sent trimmed with its letters kept, while the space inside
        // the password is sent unchanged.
        QCOMPARE(
            f.server.requests("POST", resetPath).constFirst().body,
            QByteArray(R"({"email":"a@example.com","code":"12ab","new_password":"new secret"})"));
    }

    void aRefusedResetKeepsThePageOpen()
    {
        Fixture f;
        f.server.answer("POST", resetPath,
                        TestHttpServer::json(R"({"message":"Invalid or expired code"})", 400));
        f.type("emailField", QStringLiteral("a@example.com"));
        f.type("codeField", QStringLiteral("000000"));
        f.type("newPasswordField", QStringLiteral("new secret"));

        f.child<QuelmButton>("resetButton")->click();

        QTRY_COMPARE(f.snackBarText(), QStringLiteral("验证码无效或已过期"));
        QTRY_VERIFY(!f.page->isResetting());
        // A 400 reply with a message maps to the invalid-or-expired text. The page stays open, and
        // its pointer is still set after isResetting has dropped.
        QVERIFY(f.page);
    }
};

QTEST_MAIN(TestPasswordResetPage)
#include "tst_password_reset_page.moc"
