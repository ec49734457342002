/*
 * Exercises AuthService against a local TestHttpServer. Each test builds a Fixture whose ApiClient
 * points at the server's /api URL and shares a MemoryTokenStore. The test scripts the answer for
 * one path, runs a login or register call to completion with awaitTask, then checks the result and
 * the requests the server recorded. Failures are expected to surface as AuthException, whose
 * message authFailureOf returns. The static helpers _translateErrorMessage and
 * _extractErrorMessage are checked directly with data rows: one covers market-dependent wording,
 * the other how a message is read out of an error body.
 */
#include "await_task.h"
#include "memory_token_store.h"
#include "services/net/api_client.h"
#include "services/auth/auth_service.h"
#include "services/net/service_failure.h"
#include "services/auth/token_store.h"
#include "test_http_server.h"
#include "test_jwt.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString loginPath = QStringLiteral("/api/auth/email/login");
const QString registerPath = QStringLiteral("/api/auth/email/register");
// A success body in the server's envelope. The login test compares Json::dump() with these exact
// bytes, so it must stay compact and keep the key order dump produces.
const QByteArray signedIn = R"({"code":200,"data":{"token":"t1","refresh_token":"r1"}})";

struct Fixture {
    Fixture()
        : client({store, server.url(QStringLiteral("/api")).toString(), {2s, std::nullopt, 2s}})
        , service(client)
    {
    }

    // Uses fixed credentials so a data row can pick the endpoint with one bool; register gets a
    // null nickname.
    QCoro::Task<Json> call(bool login)
    {
        return login ? service.loginWithEmail(QStringLiteral("a@example.com"),
                                              QStringLiteral("secret"))
                     : service.registerWithEmail(QStringLiteral("a@example.com"),
                                                 QStringLiteral("secret"), QString());
    }

    // Members are built in declaration order, so server and store must stay above client, whose
    // constructor reads both, and client must stay above service.
    TestHttpServer server;
    MemoryTokenStore store;
    ApiClient client;
    AuthService service;
};

// The message of the AuthException a call ended in; fails the test for any other outcome.
QString authFailureOf(QCoro::Task<Json> task)
{
    try {
        // Other exception types pass through. A normal return reaches qFatal, which aborts the
        // whole test run, not only this test.
        awaitTask(std::move(task));
    } catch (const AuthException& failure) {
        return failure.message();
    }
    qFatal("the call did not fail with an AuthException");
}

// Same text the login failure rows expect when no usable message exists; the CN row without a
// message expects it back as given.
const QString loginFallback = QStringLiteral("登录失败");

} // namespace

// Registered so QFETCH can carry these types through the data tables below.
Q_DECLARE_METATYPE(AppMarket)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestAuthService : public QObject {
    Q_OBJECT

private slots:
    void loginPostsTheCredentialsAndGivesTheAnswer()
    {
        Fixture f;
        f.server.answer("POST", loginPath, TestHttpServer::json(signedIn));

        const Json answer = awaitTask(
            f.service.loginWithEmail(QStringLiteral("a@example.com"), QStringLiteral("secret")));

        QCOMPARE(QByteArray::fromStdString(answer.dump()), signedIn);
        const auto requests = f.server.requests("POST", loginPath);
        QCOMPARE(requests.size(), 1);
        // The body is compared byte for byte: email before password, no spaces, no other keys.
        QCOMPARE(requests.constFirst().body,
                 QByteArray(R"({"email":"a@example.com","password":"secret"})"));
        QCOMPARE(requests.constFirst().header("Content-Type"), QByteArray("application/json"));
    }

    void registerSendsNicknameOnlyWhenGiven_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QByteArray>("expectedBody");
        QTest::newRow("with nickname")
            << QStringLiteral("Kai")
            << QByteArray(R"({"email":"a@example.com","password":"secret","nickname":"Kai"})");
        // A null QString drops the nickname key entirely rather than sending an empty value.
        QTest::newRow("empty nickname")
            << QString() << QByteArray(R"({"email":"a@example.com","password":"secret"})");
    }
    void registerSendsNicknameOnlyWhenGiven()
    {
        QFETCH(QString, nickname);
        QFETCH(QByteArray, expectedBody);
        Fixture f;
        f.server.answer("POST", registerPath, TestHttpServer::json(signedIn));

        awaitTask(f.service.registerWithEmail(QStringLiteral("a@example.com"),
                                              QStringLiteral("secret"), nickname));

        const auto requests = f.server.requests("POST", registerPath);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.constFirst().body, expectedBody);
    }

    void failuresBecomeAuthExceptions_data()
    {
        QTest::addColumn<bool>("login");
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("expected");
        const auto rejected = TestHttpServer::json(R"({"code":400,"message":"Invalid password"})",
                                                   400);
        // A refusal whose message matches a rule is translated; an unmatched one, here with status
        // 409, is kept as the server wrote it.
        QTest::newRow("login: server message mapped")
            << true << rejected << QStringLiteral("密码错误，请重新输入");
        QTest::newRow("register: unmapped message kept")
            << false << TestHttpServer::json(R"({"message":"Nickname taken"})", 409)
            << QStringLiteral("Nickname taken");
        // With an empty body or a non-JSON page there is no message to read, so the fallback of
        // the called endpoint is used, and login and register each have their own.
        QTest::newRow("login: error without body")
            << true << TestHttpServer::text("", 500) << QStringLiteral("登录失败");
        QTest::newRow("register: error page that is no JSON")
            << false << TestHttpServer::text("<html>Bad gateway</html>", 502)
            << QStringLiteral("注册失败");
        // The socket closes before any reply; this transport failure must still end in an
        // AuthException with the login fallback.
        QTest::newRow("login: connection dropped")
            << true << TestHttpServer::json(signedIn).cutAt(TestHttpServer::Cut::beforeAnswer)
            << QStringLiteral("登录失败");
    }
    void failuresBecomeAuthExceptions()
    {
        QFETCH(bool, login);
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, expected);
        Fixture f;
        f.server.answer("POST", login ? loginPath : registerPath, answer);

        QCOMPARE(authFailureOf(f.call(login)), expected);
    }

    // Signing in must neither show a stored token to the server nor try to renew it.
    void loginCarriesNoTokenAndA401IsNotRenewed()
    {
        Fixture f;
        // This access token expired 60 seconds ago, so a client that renewed it before sending
        // would make an extra request.
        f.store.set(QString::fromLatin1(TokenStore::accessTokenKey),
                    testJwtExpiringAt(QDateTime::currentSecsSinceEpoch() - 60));
        f.store.set(QString::fromLatin1(TokenStore::refreshTokenKey), QStringLiteral("r0"));
        f.server.answer("POST", loginPath,
                        TestHttpServer::json(R"({"message":"Incorrect password"})", 401));

        QCOMPARE(authFailureOf(f.call(true)), QStringLiteral("密码错误，请重新输入"));

        // requests() without a filter counts every path, so a refresh call or a retried login
        // would raise this above 1.
        QCOMPARE(f.server.requests().size(), 1);
        QVERIFY(f.server.requests().constFirst().header("Authorization").isEmpty());
    }

    void translateErrorMessage_data()
    {
        QTest::addColumn<AppMarket>("market");
        QTest::addColumn<std::optional<QString>>("message");
        QTest::addColumn<QString>("expected");
        const auto cn = [](const char* name, const char* message, const char* expected) {
            QTest::newRow(name) << AppMarket::cn << std::optional(QString::fromUtf8(message))
                                << QString::fromUtf8(expected);
        };

        cn("invalid password", "Invalid password", "密码错误，请重新输入");
        // Both "password" and "code" appear, and the password text wins, so the password rule is
        // tried before the code rule.
        cn("invalid password beats invalid code", "Invalid password or code",
           "密码错误，请重新输入");
        cn("incorrect password", "Incorrect password for user", "密码错误，请重新输入");
        cn("user not found", "User not found", "该用户/邮箱不存在");
        // Matching ignores case, here and in the "invalid CODE" row.
        cn("email not found", "EMAIL NOT FOUND", "该用户/邮箱不存在");
        cn("email required", "Email is required", "请输入有效的邮箱地址");
        cn("wait 60 seconds", "Please wait 60 seconds", "请求过于频繁，请稍后再试");
        cn("too many requests", "Too Many Requests", "请求过于频繁，请稍后再试");
        cn("invalid code any case", "invalid CODE", "验证码无效或已过期");
        // Word order does not matter: "Code is invalid" maps like "invalid code", while "Invalid
        // e-mail" has no "code" and is kept.
        cn("code before invalid", "Code is invalid", "验证码无效或已过期");
        cn("invalid without code", "Invalid e-mail", "Invalid e-mail");
        cn("at least 6 characters", "Password must be at least 6 characters",
           "密码长度不能少于6位");
        cn("already exists", "User already exists", "该邮箱已被注册，请直接登录");
        cn("already registered", "Email already registered", "该邮箱已被注册，请直接登录");
        cn("no rule matches", "Server is on fire", "Server is on fire");
        cn("Chinese message kept", "账号已冻结", "账号已冻结");
        QTest::newRow("CN without message") << AppMarket::cn << std::optional<QString>()
                                            << loginFallback;

        // The US market never translates; with no message it gives the fixed "Request failed", not
        // the fallback passed in.
        QTest::newRow("US keeps the server's text")
            << AppMarket::us << std::optional(QStringLiteral("Invalid password"))
            << QStringLiteral("Invalid password");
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

    void extractErrorMessage_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::newRow("text") << QByteArray(R"({"message":"User not found"})")
                              << std::optional(QStringLiteral("User not found"));
        // A non-string message is turned into text rather than dropped.
        QTest::newRow("number in text form") << QByteArray(R"({"message":42})")
                                             << std::optional(QStringLiteral("42"));
        // null, a missing key, whitespace-only text and a body that is not an object all give no
        // message, so the caller falls back.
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

QTEST_GUILESS_MAIN(TestAuthService)
#include "tst_auth_service.moc"
