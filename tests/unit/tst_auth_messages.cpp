/*
 * Table-driven QtTest checks of the static helpers that AuthService uses to turn server error
 * bodies into text for the user. _extractErrorMessage pulls an optional message from a parsed
 * body, and _translateErrorMessage maps that message to the text shown for a market. For the cn
 * market known English phrases become fixed Chinese texts, and anything else is passed through;
 * the us market keeps the server's text.
 */
#include "services/auth/auth_service.h"

#include <QTest>

// These declarations let QTest columns and QFETCH hold AppMarket and std::optional<QString>
// values.
Q_DECLARE_METATYPE(AppMarket)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Passed as the fallback in every row, and expected back only when a cn row has no message.
const QString loginFallback = QStringLiteral("登录失败");

} // namespace

class TestAuthMessages : public QObject {
    Q_OBJECT

private slots:
    void translateErrorMessage_data()
    {
        QTest::addColumn<AppMarket>("market");
        QTest::addColumn<std::optional<QString>>("message");
        QTest::addColumn<QString>("expected");
        // Builds a cn row with a message that is present, reading all three texts as UTF-8.
        const auto cn = [](const char* name, const char* message, const char* expected) {
            QTest::newRow(name) << AppMarket::cn << std::optional(QString::fromUtf8(message))
                                << QString::fromUtf8(expected);
        };

        cn("invalid password", "Invalid password", "密码错误，请重新输入");
        // The message contains both password and code; the password text is expected, so that rule
        // is checked before the code rule.
        cn("invalid password beats invalid code", "Invalid password or code",
           "密码错误，请重新输入");
        cn("incorrect password", "Incorrect password for user", "密码错误，请重新输入");
        cn("user not found", "User not found", "该用户/邮箱不存在");
        // Matching ignores case.
        cn("email not found", "EMAIL NOT FOUND", "该用户/邮箱不存在");
        cn("email required", "Email is required", "请输入有效的邮箱地址");
        cn("wait 60 seconds", "Please wait 60 seconds", "请求过于频繁，请稍后再试");
        cn("too many requests", "Too Many Requests", "请求过于频繁，请稍后再试");
        cn("invalid code any case", "invalid CODE", "验证码无效或已过期");
        // The words are matched on their own, not as a phrase, so code before invalid still
        // matches.
        cn("code before invalid", "Code is invalid", "验证码无效或已过期");
        // Invalid without code matches no rule, and the server's text is kept.
        cn("invalid without code", "Invalid e-mail", "Invalid e-mail");
        cn("at least 6 characters", "Password must be at least 6 characters",
           "密码长度不能少于6位");
        cn("already exists", "User already exists", "该邮箱已被注册，请直接登录");
        cn("already registered", "Email already registered", "该邮箱已被注册，请直接登录");
        cn("no rule matches", "Server is on fire", "Server is on fire");
        // A message that is already Chinese matches no rule and is returned as it stands.
        cn("Chinese message kept", "账号已冻结", "账号已冻结");
        QTest::newRow("CN without message") << AppMarket::cn << std::optional<QString>()
                                            << loginFallback;

        QTest::newRow("US keeps the server's text")
            << AppMarket::us << std::optional(QStringLiteral("Invalid password"))
            << QStringLiteral("Invalid password");
        // A us row with no message gets the fixed English text, not the fallback that was passed
        // in.
        QTest::newRow("US without message") << AppMarket::us << std::optional<QString>()
                                            << QStringLiteral("Request failed");
    }
    void translateErrorMessage()
    {
        QFETCH(AppMarket, market);
        QFETCH(std::optional<QString>, message);
        QFETCH(QString, expected);
        QCOMPARE(AuthService::_translateErrorMessage(message, loginFallback, market), expected);
    }

    // A message that is a number comes back as its text form, and null, missing, blank or a body
    // that is not an object give no message.
    void extractErrorMessage_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::newRow("text") << QByteArray(R"({"message":"User not found"})")
                              << std::optional(QStringLiteral("User not found"));
        QTest::newRow("number in text form") << QByteArray(R"({"message":42})")
                                             << std::optional(QStringLiteral("42"));
        QTest::newRow("null") << QByteArray(R"({"message":null})") << std::optional<QString>();
        QTest::newRow("missing") << QByteArray(R"({"detail":"x"})") << std::optional<QString>();
        QTest::newRow("blank") << QByteArray(R"({"message":"  "})") << std::optional<QString>();
        QTest::newRow("not an object") << QByteArray(R"("Bad gateway")")
                                       << std::optional<QString>();
    }
    void extractErrorMessage()
    {
        QFETCH(QByteArray, body);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(AuthService::_extractErrorMessage(parseJsonLenient(body)), expected);
    }
};

QTEST_APPLESS_MAIN(TestAuthMessages)
#include "tst_auth_messages.moc"
