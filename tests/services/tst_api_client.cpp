/*
 * Tests the API client against a local HTTP server. The areas covered are token renewal before
 * sending and after a 401, one renewal shared by concurrent calls, and keeping or clearing stored
 * tokens depending on how a renewal fails. Other tests cover the cool-down after a failed renewal,
 * no resend after a dropped connection, refused redirects, decoding of answers of any shape, time
 * limits and connection failures. Each test builds a Fixture whose client reads its clock from the
 * fixture's `now`, so expiry and cool-down are driven by moving that value instead of waiting.
 * Answers are registered on the server before a call; afterwards its recorded requests are
 * inspected to count renewals and check headers.
 */
#include "await_task.h"
#include "memory_token_store.h"
#include "services/net/api_client.h"
#include "services/auth/token_store.h"
#include "test_http_server.h"
#include "test_jwt.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The store keys come from TokenStore itself, so the tests read and write the same entries the
// client uses.
const QString accessKey = QString::fromLatin1(TokenStore::accessTokenKey);
const QString refreshKey = QString::fromLatin1(TokenStore::refreshTokenKey);
const QString issuedAtKey = QString::fromLatin1(TokenStore::issuedAtKey);

// A successful renewal with access token "new-access" and refresh token "r2"; tests look for these
// values in the store and in later Authorization headers.
const QByteArray renewed = R"({"code":200,"data":{"token":"new-access","refresh_token":"r2"}})";
// A minimal success envelope for ordinary calls.
const QByteArray ok = R"({"code":200,"data":{}})";

// Collects the responses in the order the tasks were given, awaiting each one in turn.
QCoro::Task<QList<ApiResponse>> allOf(std::vector<QCoro::Task<ApiResponse>> tasks)
{
    QList<ApiResponse> responses;
    for (auto& task : tasks)
        responses.append(co_await std::move(task));
    co_return responses;
}

// The failure a call ended in; fails the test when it succeeded.
TransportFailure failureOf(QCoro::Task<ApiResponse> task)
{
    // awaitTask rethrows the call's exception; only TransportFailure is caught here, so any other
    // exception propagates out of the test.
    try {
        awaitTask(std::move(task));
    } catch (const TransportFailure& failure) {
        return failure;
    }
    // qFatal ends the whole process, so a call that unexpectedly succeeds aborts the run rather
    // than failing a single check.
    qFatal("the call succeeded");
}

// One server, one token store and one client with a clock the test moves by hand.
struct Fixture {
    // The clock lambda captures this, so the client always sees the current `now`. The client is
    // declared after now, server and store, so these already exist when this initializer uses
    // them; reordering the members would break that.
    explicit Fixture(ApiTimeouts timeouts = {2s, std::nullopt, 2s})
        : client({store, server.url(QStringLiteral("/api")).toString(), timeouts,
                  [this] { return now; }})
    {
        // Counts each time the client reports the session as ended.
        client.setOnSessionExpired(&server, [this] { ++sessionExpiredCalls; });
    }

    // A token that ran out ten minutes ago, issued two hours ago.
    void storeExpiredSession()
    {
        // The expiry lies 600 s before now (1699999400), so the client treats the token as expired
        // and renews before sending. The issue time, 7200 s earlier, is stored in milliseconds:
        // 1699992800000.
        store.set(accessKey, testJwtExpiringAt(now.toSecsSinceEpoch() - 600));
        store.set(refreshKey, QStringLiteral("r1"));
        store.set(issuedAtKey, QString::number(now.addSecs(-7200).toMSecsSinceEpoch()));
    }
    // A token valid for another hour, issued just now.
    void storeFreshSession()
    {
        // The expiry is 1700003600, an hour ahead, so nothing renews before sending; only a 401
        // can trigger a renewal.
        store.set(accessKey, testJwtExpiringAt(now.toSecsSinceEpoch() + 3600));
        store.set(refreshKey, QStringLiteral("r1"));
        store.set(issuedAtKey, QString::number(now.toMSecsSinceEpoch()));
    }
    // Access token, refresh token and issue time as stored ("<none>" for a missing one).
    QStringList storedTokens() const
    {
        // The order access, refresh, issue time is fixed; the tests compare against list literals
        // in that order.
        QStringList values;
        for (const QString& key : {accessKey, refreshKey, issuedAtKey})
            values << store.value(key).value_or(QStringLiteral("<none>"));
        return values;
    }
    // The issue time a renewal at the current clock should store, in milliseconds.
    QString nowMs() const { return QString::number(now.toMSecsSinceEpoch()); }
    // Each renewal is one POST to /api/auth/refresh, so counting those requests counts renewals.
    qsizetype renewals() const { return server.requests("POST", "/api/auth/refresh").size(); }

    // 1700000000 s since the epoch; tests advance it by hand to move the client's clock.
    QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000);
    TestHttpServer server;
    MemoryTokenStore store;
    ApiClient client;
    int sessionExpiredCalls = 0;
};

} // namespace

class TestApiClient : public QObject {
    Q_OBJECT

private slots:
    void concurrentRequestsShareOneRenewal()
    {
        Fixture f;
        f.storeExpiredSession();
        // The renewal answer is held back 100 ms, giving the other calls time to ask for a token
        // while the renewal is still in flight.
        f.server.answer("POST", "/api/auth/refresh",
                        TestHttpServer::json(renewed).delayedBy(100ms));
        for (const char* path : {"/api/a", "/api/b", "/api/c"})
            f.server.answer("GET", QString::fromLatin1(path), TestHttpServer::json(ok));

        std::vector<QCoro::Task<ApiResponse>> calls;
        calls.push_back(f.client.get(QStringLiteral("/a")));
        calls.push_back(f.client.get(QStringLiteral("/b")));
        calls.push_back(f.client.get(QStringLiteral("/c")));
        const auto responses = awaitTask(allOf(std::move(calls)));

        QCOMPARE(responses.size(), 3);
        QCOMPARE(f.renewals(), 1);
        const auto renewal = f.server.requests("POST", "/api/auth/refresh").constFirst();
        // The renewal sends the stored refresh token in its body and carries no bearer header.
        QCOMPARE(renewal.body, QByteArray(R"({"refresh_token":"r1"})"));
        QVERIFY(renewal.header("Authorization").isEmpty());
        for (const char* path : {"/api/a", "/api/b", "/api/c"}) {
            const auto requests = f.server.requests("GET", QString::fromLatin1(path));
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests.constFirst().header("Authorization"),
                     QByteArray("Bearer new-access"));
        }
        // After the renewal the store holds the new pair, and the issue time is the renewal
        // moment.
        QCOMPARE(f.storedTokens(), (QStringList{"new-access", "r2", f.nowMs()}));
    }

    void repeated401ReachesTheCallerAfterOneRenewal()
    {
        Fixture f;
        f.storeFreshSession();
        f.server.answer("POST", "/api/auth/refresh", TestHttpServer::json(renewed));
        // The profile answers 401 every time, including to the repeat sent with the renewed token.
        f.server.answer("GET", "/api/user/profile",
                        TestHttpServer::json(R"({"code":401,"message":"expired"})", 401));

        const TransportFailure failure = failureOf(f.client.get(QStringLiteral("/user/profile")));

        QCOMPARE(failure.status(), 401);
        QCOMPARE(jsonMemberText(failure.response()->body, "message"), QStringLiteral("expired"));
        // The second 401 goes to the caller without a second renewal, so the call cannot loop.
        QCOMPARE(f.renewals(), 1);
        const auto requests = f.server.requests("GET", "/api/user/profile");
        QCOMPARE(requests.size(), 2);
        QVERIFY(requests.at(0).header("Authorization") != "Bearer new-access");
        QCOMPARE(requests.at(1).header("Authorization"), QByteArray("Bearer new-access"));
        // A 401 after a successful renewal does not count as an ended session.
        QCOMPARE(f.sessionExpiredCalls, 0);
    }

    void requestAnswered401IsRepeatedWithTheNewToken()
    {
        Fixture f;
        f.storeFreshSession();
        f.server.answer("POST", "/api/auth/refresh", TestHttpServer::json(renewed));
        // answerOnce serves only the next matching request, after which the standing answer for
        // the path applies. The first GET therefore sees 401 and the repeat sees 200.
        f.server.answerOnce("GET", "/api/history/", TestHttpServer::json("{}", 401));
        f.server.answer("GET", "/api/history/", TestHttpServer::json(ok));

        const ApiResponse response = awaitTask(f.client.get(QStringLiteral("/history/")));

        QCOMPARE(response.status, 200);
        QCOMPARE(f.renewals(), 1);
        QCOMPARE(f.server.requests("GET", "/api/history/").size(), 2);
    }

    // Endpoints that send credentials of their own; a 401 from them means wrong input, not an
    // expired session.
    void credentialRequestsPassStraightThrough_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("login") << "/auth/email/login";
        QTest::newRow("register") << "/auth/email/register";
        QTest::newRow("password reset") << "/auth/email/password/reset";
        QTest::newRow("wechat") << "/auth/wechat/qrcode";
        QTest::newRow("check status") << "/auth/check_status";
    }
    void credentialRequestsPassStraightThrough()
    {
        QFETCH(QString, path);
        Fixture f;
        // Even with an expired session stored, none of these calls renews first or carries a
        // token.
        f.storeExpiredSession();
        const QStringList storedBefore = f.storedTokens();
        f.server.answer("POST", "/api" + path,
                        TestHttpServer::json(R"({"code":401,"message":"wrong password"})", 401));

        const TransportFailure failure =
            failureOf(f.client.post(path, Json{{"email", "a@b.c"}}));

        QCOMPARE(failure.status(), 401);
        QCOMPARE(f.renewals(), 0);
        const auto requests = f.server.requests("POST", "/api" + path);
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.constFirst().header("Authorization").isEmpty());
        // The stored tokens, issue time included, are left exactly as they were.
        QCOMPARE(f.storedTokens(), storedBefore);
    }

    void refusedRenewalClearsTheSession_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // A refusal is recognized from the envelope's code as a number, from the code as text, and
        // from an HTTP 401 or 403 status even with no body.
        QTest::newRow("200 with code 401") << 200 << QByteArray(R"({"code":401})");
        QTest::newRow("200 with code text 403") << 200 << QByteArray(R"({"code":"403"})");
        QTest::newRow("status 401") << 401 << QByteArray(R"({"detail":"bad token"})");
        QTest::newRow("status 403") << 403 << QByteArray();
    }
    void refusedRenewalClearsTheSession()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Fixture f;
        f.storeExpiredSession();
        f.server.answer("POST", "/api/auth/refresh", TestHttpServer::json(body, status));
        f.server.answer("GET", "/api/system/config", TestHttpServer::json(ok));

        awaitTask(f.client.get(QStringLiteral("/system/config")));

        // A refused renewal ends the session once and removes all three stored values.
        QCOMPARE(f.sessionExpiredCalls, 1);
        QCOMPARE(f.storedTokens(), (QStringList{"<none>", "<none>", "<none>"}));
        // The request still goes out, now without a token.
        QVERIFY(f.server.requests("GET", "/api/system/config").constFirst()
                    .header("Authorization").isEmpty());
    }

    void missingRefreshTokenAfter401PassesTheFailureOn()
    {
        Fixture f;
        f.storeFreshSession();
        // Without a refresh token a 401 cannot be answered by renewing.
        f.store.erase(refreshKey);
        f.server.answer("GET", "/api/vocabulary/list", TestHttpServer::json("{}", 401));

        QCOMPARE(failureOf(f.client.get(QStringLiteral("/vocabulary/list"))).status(), 401);
        QCOMPARE(f.renewals(), 0);
        // The access token stays; passing the failure on does not clear the session.
        QVERIFY(f.store.value(accessKey));
    }

    void timedOutRenewalKeepsTokensAndCoolsDown()
    {
        // A 200 ms receive limit against a renewal answer delayed 2 s, so the first renewal times
        // out.
        Fixture f({2s, std::nullopt, 200ms});
        f.storeExpiredSession();
        const QStringList storedBefore = f.storedTokens();
        const QString oldAccess = storedBefore.constFirst();
        f.server.answerOnce("POST", "/api/auth/refresh",
                            TestHttpServer::json(renewed).delayedBy(2s));
        f.server.answer("GET", "/api/a", TestHttpServer::json(ok));

        awaitTask(f.client.get(QStringLiteral("/a")));
        QCOMPARE(f.renewals(), 1);
        // A timed-out renewal keeps every stored value, and the call still goes out with the
        // expired token.
        QCOMPARE(f.storedTokens(), storedBefore);
        QCOMPARE(f.server.requests("GET", "/api/a").constLast().header("Authorization"),
                 "Bearer " + oldAccess.toLatin1());

        // Within the cool-down nothing renews before sending...
        f.now = f.now.addSecs(10);
        awaitTask(f.client.get(QStringLiteral("/a")));
        QCOMPARE(f.renewals(), 1);
        QCOMPARE(f.server.requests("GET", "/api/a").constLast().header("Authorization"),
                 "Bearer " + oldAccess.toLatin1());

        // ...but a 401 still forces a renewal and the repeat carries the new token.
        f.server.answer("POST", "/api/auth/refresh", TestHttpServer::json(renewed));
        f.server.answerOnce("GET", "/api/b", TestHttpServer::json("{}", 401));
        f.server.answer("GET", "/api/b", TestHttpServer::json(ok));
        awaitTask(f.client.get(QStringLiteral("/b")));
        QCOMPARE(f.renewals(), 2);
        QCOMPARE(f.server.requests("GET", "/api/b").constLast().header("Authorization"),
                 QByteArray("Bearer new-access"));
        // Neither the timeout nor the forced renewal ends the session.
        QCOMPARE(f.sessionExpiredCalls, 0);
    }

    void coolDownLastsThirtySeconds()
    {
        Fixture f;
        f.storeExpiredSession();
        // An answer without any access token is unusable: the renewal is transient.
        f.server.answer("POST", "/api/auth/refresh", TestHttpServer::json(R"({"code":200})"));
        f.server.answer("GET", "/api/a", TestHttpServer::json(ok));

        awaitTask(f.client.get(QStringLiteral("/a")));
        QCOMPARE(f.renewals(), 1);
        // 29 s after the failed renewal the cool-down still holds, even though the token is still
        // expired.
        f.now = f.now.addSecs(29);
        awaitTask(f.client.get(QStringLiteral("/a")));
        QCOMPARE(f.renewals(), 1);
        // 31 s in all, past the 30 s cool-down, so the expired token triggers a second renewal.
        f.now = f.now.addSecs(2);
        awaitTask(f.client.get(QStringLiteral("/a")));
        QCOMPARE(f.renewals(), 2);
        // An unusable answer is not a refusal, so the refresh token is kept for the next try.
        QVERIFY(f.store.value(refreshKey));
    }

    void renewalStoredHalfWayKeepsTheNewRefreshToken()
    {
        // The server has retired "r1"; losing "r2" because the access token could not be
        // stored would end the session at the next renewal.
        Fixture f;
        f.storeExpiredSession();
        const QString expiredAccess = *f.store.value(accessKey);
        // The store rejects writes to the access key only, so the renewal can save "r2" but not
        // "new-access".
        f.store.refuseWritesOf(accessKey);
        f.server.answer("POST", "/api/auth/refresh", TestHttpServer::json(renewed));
        f.server.answer("GET", "/api/a", TestHttpServer::json(ok));

        awaitTask(f.client.get(QStringLiteral("/a")));

        QCOMPARE(f.store.value(refreshKey), QStringLiteral("r2"));
        // The expired access token stays in place rather than being erased.
        QCOMPARE(f.store.value(accessKey), expiredAccess);
        QCOMPARE(f.sessionExpiredCalls, 0);
    }

    void renewalWithoutRefreshTokenKeepsTheStoredOne()
    {
        Fixture f;
        f.storeExpiredSession();
        // Moving the clock by 5 s makes the stored issue time show the renewal moment rather than
        // the fixture's start.
        f.now = f.now.addSecs(5);
        // This answer has no code/data envelope: the token sits under access_token padded by
        // spaces, and the refresh token is the text "null". The expected result shows the access
        // token trimmed and that refresh value treated as absent, so "r1" stays.
        f.server.answer("POST", "/api/auth/refresh",
                        TestHttpServer::json(
                            R"({"access_token":" only-access ","refresh_token":"null"})"));
        f.server.answer("GET", "/api/a", TestHttpServer::json(ok));

        awaitTask(f.client.get(QStringLiteral("/a")));

        QCOMPARE(f.storedTokens(), (QStringList{"only-access", "r1", f.nowMs()}));
    }

    void multipartUploadIsRepeatedWithAFreshForm()
    {
        Fixture f;
        f.storeFreshSession();
        f.server.answer("POST", "/api/auth/refresh", TestHttpServer::json(renewed));
        f.server.answerOnce("POST", "/api/translate/", TestHttpServer::json("{}", 401));
        f.server.answer("POST", "/api/translate/", TestHttpServer::json(ok));
        // A body of about 20 KB; each of the two uploads must still contain all of it.
        const QByteArray image = QByteArray("\x89PNG\r\n", 6) + QByteArray(20000, 'x');
        MultipartForm form;
        form.addFile(QStringLiteral("image"), QStringLiteral("shot.png"), image, "image/png");
        form.addField(QStringLiteral("detail_level"), QStringLiteral("low"));

        awaitTask(f.client.post(QStringLiteral("/translate/"), form));

        const auto uploads = f.server.requests("POST", "/api/translate/");
        QCOMPARE(uploads.size(), 2);
        for (const auto& upload : uploads) {
            QVERIFY(upload.header("Content-Type").startsWith("multipart/form-data; boundary="));
            QVERIFY(upload.body.contains(image));
            // Both sends carry every part, so the repeat is built from the form again rather than
            // from a consumed body.
            QVERIFY(upload.body.contains("name=\"detail_level\"\r\n\r\nlow"));
        }
        // Only the repeat carries the renewed token; the first upload used the fresh stored one.
        QCOMPARE(uploads.at(1).header("Authorization"), QByteArray("Bearer new-access"));
    }

    void droppedConnectionSendsTheRequestOnce_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("bodyKind"); // json, form or none
        QTest::newRow("json post") << QByteArray("POST") << "json";
        QTest::newRow("multipart post") << QByteArray("POST") << "form";
        QTest::newRow("post without a body") << QByteArray("POST") << "none";
        // DELETE with a body is covered as well as POST with a JSON body, a form or no body.
        QTest::newRow("delete with a body") << QByteArray("DELETE") << "json";
    }
    void droppedConnectionSendsTheRequestOnce()
    {
        // The server read the request and may have acted on it (and charged for it) before
        // the connection broke: the request must not go out a second time on its own.
        QFETCH(QByteArray, method);
        QFETCH(QString, bodyKind);
        Fixture f;
        f.storeFreshSession();
        const QString path = QStringLiteral("/translate/text");
        // The server reads the request and then closes the connection without answering.
        f.server.answer(method, "/api" + path,
                        TestHttpServer::json(ok).cutAt(TestHttpServer::Cut::beforeAnswer));
        // A default ApiBody is what the "none" rows send.
        ApiBody body;
        if (bodyKind == QLatin1String("json")) {
            body = Json{{"text", "hi"}};
        } else if (bodyKind == QLatin1String("form")) {
            MultipartForm form;
            form.addFile(QStringLiteral("image"), QStringLiteral("shot.png"), "png-bytes");
            body = form;
        }

        const TransportFailure failure = failureOf(
            method == "POST" ? f.client.post(path, body) : f.client.deleteResource(path, body));

        // No response exists; the failure reports the broken exchange only.
        QVERIFY(!failure.response());
        QCOMPARE(f.server.requests(method, "/api" + path).size(), 1);
    }

    void redirectsAreNotFollowed_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("elsewhere"); // to another server, or to this one
        QTest::newRow("get to another port") << QByteArray("GET") << 302 << true;
        QTest::newRow("post kept a post, to another port") << QByteArray("POST") << 307 << true;
        QTest::newRow("get to another path here") << QByteArray("GET") << 302 << false;
    }
    void redirectsAreNotFollowed()
    {
        // The bearer token is for the server's own origin only; the server never moves an API
        // call, so a redirect is answered as a failure and nothing goes to where it points.
        QFETCH(QByteArray, method);
        QFETCH(int, status);
        QFETCH(bool, elsewhere);
        Fixture f;
        f.storeFreshSession();
        TestHttpServer other;
        // The target is either a second server or a different path on the same one.
        TestHttpServer& target = elsewhere ? other : f.server;
        const QUrl location = target.url(QStringLiteral("/api/moved"));
        f.server.answer(
            method, "/api/a",
            TestHttpServer::json(ok, status).withHeader("Location", location.toEncoded()));
        target.answer(method, "/api/moved", TestHttpServer::json(ok));

        const TransportFailure failure =
            failureOf(method == "POST" ? f.client.post(QStringLiteral("/a"), Json{{"text", "hi"}})
                                       : f.client.get(QStringLiteral("/a")));

        // The redirect status itself is what the failure reports.
        QCOMPARE(failure.status().value_or(0), status);
        QCOMPARE(f.server.requests(method, "/api/a").size(), 1);
        QVERIFY(target.requests(method, "/api/moved").isEmpty());
        // Nothing reaches the second server even in rows where the target is the first server.
        QVERIFY(other.requests().isEmpty());
    }

    void jsonBodyAndQueryGoOutAsGiven()
    {
        Fixture f;
        // No session is stored in this test, so the request carries no Authorization header.
        f.server.answer("POST", "/api/support/tickets", TestHttpServer::json(ok, 201));
        ApiCallOptions options;
        options.query.addQueryItem(QStringLiteral("page"), QStringLiteral("2"));

        const ApiResponse response = awaitTask(f.client.post(
            QStringLiteral("/support/tickets"), Json{{"subject", "你好"}, {"n", 1}}, options));

        QCOMPARE(response.status, 201);
        const auto request = f.server.requests().constFirst();
        QCOMPARE(request.query, QStringLiteral("page=2"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        // The body is compared as parsed JSON, so key order and the escaping of non-ASCII text do
        // not matter.
        QVERIFY(Json::parse(request.body.toStdString()) == (Json{{"subject", "你好"}, {"n", 1}}));
        QVERIFY(request.header("Authorization").isEmpty());
    }

    void answersOfAnyShape_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        // A body that cannot be read as JSON is kept as a JSON string of its raw text.
        QTest::addColumn<QString>("decoded"); // dump of the decoded body
        QTest::addColumn<bool>("fails");

        const QByteArray json = "application/json; charset=utf-8";
        QTest::newRow("object") << 200 << json << QByteArray(R"({"code":"200"})")
                                << R"({"code":"200"})" << false;
        QTest::newRow("list") << 200 << json << QByteArray("[1,2]") << "[1,2]" << false;
        QTest::newRow("empty body") << 200 << json << QByteArray() << "null" << false;
        QTest::newRow("not JSON despite the type")
            << 200 << json << QByteArray("<html>") << R"("<html>")" << false;
        // A text/plain body is never parsed, even when it looks like JSON.
        QTest::newRow("plain text") << 200 << QByteArray("text/plain") << QByteArray(R"({"a":1})")
                                    << "\"{\\\"a\\\":1}\"" << false;
        // An integer too large for 64 bits is read as a double, so its digits are rounded.
        QTest::newRow("huge integer")
            << 200 << json << QByteArray(R"({"a":123456789012345678901234567890})")
            << R"({"a":1.2345678901234568e+29})" << false;
        // 1e400 exceeds the double range, so the whole body falls back to text.
        QTest::newRow("number overflow") << 200 << json << QByteArray(R"({"b":1e400})")
                                         << "\"{\\\"b\\\":1e400}\"" << false;
        // 100000 nested brackets exceed the parser's depth, so the body falls back to text as
        // well.
        QTest::newRow("nested too deep")
            << 200 << json << QByteArray(100000, '[')
            << QLatin1Char('"') + QString(100000, QLatin1Char('[')) + QLatin1Char('"') << false;
        QTest::newRow("server error with text")
            << 500 << QByteArray("text/plain") << QByteArray("boom") << R"("boom")" << true;
        QTest::newRow("402 with envelope")
            << 402 << json << QByteArray(R"({"code":402,"message":"no credits"})")
            << R"({"code":402,"message":"no credits"})" << true;
    }
    void answersOfAnyShape()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, decoded);
        QFETCH(bool, fails);
        Fixture f;
        f.server.answer("GET", "/api/x", {status, body, contentType});

        std::optional<ApiResponse> response;
        try {
            response = awaitTask(f.client.get(QStringLiteral("/x")));
            // A returned response is accepted only for rows that should not fail; every failing
            // row has a status of 300 or more.
            QVERIFY(!fails || status < 300);
        } catch (const TransportFailure& failure) {
            QVERIFY(fails);
            QCOMPARE(failure.status().value_or(0), status);
            // The status is the one thing every status failure can tell the user.
            QVERIFY(failure.description()->startsWith(QStringLiteral("HTTP %1 ").arg(status)));
            // A status failure carries the decoded body too, so the same comparison below covers
            // both paths.
            response = failure.response();
        }
        QCOMPARE(QString::fromStdString(response->body.dump()), decoded);
    }

    void exchangesWithoutAnAnswer_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("descriptionStart");
        // The answer is long enough that cutting it mid-body leaves an incomplete reply.
        const auto answer = TestHttpServer::json(R"({"code":200,"data":{"text":"long enough"}})");
        QTest::newRow("closed before answering")
            << QByteArray("GET") << answer.cutAt(TestHttpServer::Cut::beforeAnswer)
            << "网络连接失败: ";
        QTest::newRow("closed mid-answer")
            << QByteArray("GET") << answer.cutAt(TestHttpServer::Cut::midBody) << "网络连接失败: ";
        QTest::newRow("answer too slow")
            << QByteArray("GET") << answer.delayedBy(1s) << "等待服务器响应超时";
        QTest::newRow("answer to a post without a body too slow")
            << QByteArray("POST") << answer.delayedBy(1s) << "等待服务器响应超时";
    }
    void exchangesWithoutAnAnswer()
    {
        QFETCH(QByteArray, method);
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, descriptionStart);
        Fixture f({2s, std::nullopt, 2s});
        f.server.answer(method, "/api/x", answer);
        ApiCallOptions shortWait;
        // The per-call limit of 200 ms overrides the fixture's 2 s receive limit; the 1 s delay in
        // the slow rows exceeds it.
        shortWait.receiveTimeout = 200ms;

        const TransportFailure failure =
            failureOf(method == "POST" ? f.client.post(QStringLiteral("/x"), {}, shortWait)
                                       : f.client.get(QStringLiteral("/x"), shortWait));

        // Neither a broken exchange nor a timeout yields a response; the two cases differ only by
        // the start of the description.
        QVERIFY(!failure.response());
        QVERIFY2(failure.description().value_or(QString()).startsWith(descriptionStart),
                 qPrintable(failure.description().value_or(QStringLiteral("<none>"))));
    }

    void sentRequestWaitsByTheReceiveLimit_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<bool>("withBody");
        QTest::newRow("get") << QByteArray("GET") << false;
        QTest::newRow("post") << QByteArray("POST") << true;
        QTest::newRow("post without a body") << QByteArray("POST") << false;
    }
    void sentRequestWaitsByTheReceiveLimit()
    {
        // Once the request is out, the server's time to answer counts against the receive
        // limit, not the much shorter one for connecting.
        QFETCH(QByteArray, method);
        QFETCH(bool, withBody);
        // A 500 ms connect limit and a 10 s receive limit against a 1500 ms delay: the call fails
        // only if the delay is charged to the connect limit.
        Fixture f({500ms, std::nullopt, 10s});
        f.server.answer(method, "/api/x", TestHttpServer::json(ok).delayedBy(1500ms));

        const ApiBody body = withBody ? ApiBody(Json{{"text", "hi"}}) : ApiBody();
        const ApiResponse response =
            awaitTask(method == "POST" ? f.client.post(QStringLiteral("/x"), body)
                                       : f.client.get(QStringLiteral("/x")));

        QCOMPARE(response.status, 200);
    }

    void destroyingTheClientEndsWaitingCalls()
    {
        TestHttpServer server;
        server.answer("GET", "/slow", TestHttpServer::json(ok).delayedBy(5s));
        MemoryTokenStore store;
        // The client is built without the fixture, with only a store and the server's root URL, so
        // it can be destroyed mid-call.
        auto client =
            std::make_unique<ApiClient>(ApiClient::Collaborators{store, server.url().toString()});
        auto call = client->get(QStringLiteral("/slow"));
        // Waiting until the server has the request ensures the call is in flight when the client
        // goes away.
        QTRY_COMPARE(server.requests().size(), 1);

        client.reset();

        // The call must end with a TransportFailure within 1 s, well before the 5 s answer would
        // arrive.
        QVERIFY_THROWS_EXCEPTION(TransportFailure, awaitTask(std::move(call), 1s));
    }

    void refusedConnectionIsDescribed()
    {
        MemoryTokenStore store;
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        // The port was free a moment ago and is closed now, so the connection is refused and no
        // HTTP status exists.
        const QString url = QStringLiteral("http://127.0.0.1:%1/api").arg(closed.serverPort());
        closed.close();
        ApiClient client({store, url});

        const TransportFailure failure = failureOf(client.get(QStringLiteral("/x")));

        QVERIFY(!failure.status());
        QVERIFY(failure.description()->startsWith(QStringLiteral("网络连接失败: ")));
    }

    void refusingProxyIsDescribedAsAConnectionFailure()
    {
        // The system's proxy settings apply to the server's address (never to a loopback one).
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const QByteArray proxy = "http://127.0.0.1:" + QByteArray::number(closed.serverPort());
        closed.close();
        qputenv("http_proxy", proxy);
        MemoryTokenStore store;
        // The .invalid top-level domain is reserved and never resolves.
        ApiClient client({store, QStringLiteral("http://quelm-api.invalid/api")});

        const TransportFailure failure = failureOf(client.get(QStringLiteral("/x")));
        // The variable is unset before the checks, because a failing QVERIFY returns early and
        // would otherwise leave the proxy set for later tests.
        qunsetenv("http_proxy");

        QVERIFY(!failure.status());
        QVERIFY2(failure.description()->startsWith(QStringLiteral("网络连接失败: ")),
                 qPrintable(*failure.description()));
    }

    void answerAfterFailedExchangesSaysTheServerIsBack()
    {
        Fixture f;
        // The network layer sends a GET whose connection broke a second time by itself.
        const auto cut = TestHttpServer::json(ok).cutAt(TestHttpServer::Cut::beforeAnswer);
        // The first call uses up both cut answers, its own send and the network layer's resend,
        // and so fails without any answer.
        f.server.answerOnce("GET", "/api/x", cut);
        f.server.answerOnce("GET", "/api/x", cut);
        f.server.answerOnce("GET", "/api/x", TestHttpServer::json(ok, 500));
        f.server.answer("GET", "/api/x", TestHttpServer::json(ok));
        QSignalSpy back(&f.client, &ApiClient::serverBack);

        failureOf(f.client.get(QStringLiteral("/x")));
        QCOMPARE(back.size(), 0);
        // A 500 fails the call, but it is still an answer after failed exchanges, so serverBack
        // fires once.
        failureOf(f.client.get(QStringLiteral("/x")));
        QCOMPARE(back.size(), 1);
        // A success after an answer does not signal again; only the first answer after failed
        // exchanges counts.
        awaitTask(f.client.get(QStringLiteral("/x")));
        QCOMPARE(back.size(), 1);
    }
};

// Runs each private slot as a test under a QCoreApplication, whose event loop the network calls
// and coroutines need.
QTEST_GUILESS_MAIN(TestApiClient)
#include "tst_api_client.moc"
