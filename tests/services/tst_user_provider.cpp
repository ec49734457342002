/*
 * Tests the user provider's session handling over a scripted server. On construction the provider
 * checks the stored tokens. With a session present it loads the profile and then the credit
 * summary. login stores the tokens and loads both, and logout clears all of it locally. The
 * Fixture hands the client a clock that returns its fixed `now`, so tokens made by
 * testJwtExpiringAt relative to it stay fresh whatever the wall time. Other tests cover 401
 * answers and the renewal that follows, refused credential-store writes, and a provider destroyed
 * while another shares the client.
 */
#include "await_task.h"
#include "memory_token_store.h"
#include "providers/user_provider.h"
#include "services/net/api_client.h"
#include "services/auth/token_store.h"
#include "test_http_server.h"
#include "test_jwt.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// These keys let tests seed and inspect the store directly, without going through the provider.
const QString accessKey = QString::fromLatin1(TokenStore::accessTokenKey);
const QString refreshKey = QString::fromLatin1(TokenStore::refreshTokenKey);
const QString issuedAtKey = QString::fromLatin1(TokenStore::issuedAtKey);

// id 7 and a credit balance of 30 are the values the assertions look for.
const QByteArray profile = R"({"code":200,"data":{"id":7,"email":"a@example.com"}})";
const QByteArray credits =
    R"({"code":200,"data":{"credit_balance":30,"subscription_plan":"free"}})";

struct Fixture {
    // The lambda captures this and reads `now` at each call, so the client's clock is the
    // Fixture's field. `now` is declared before client, so it is set before client is built.
    Fixture()
        : client({store, server.url().toString(), {2s, std::nullopt, 2s}, [this] { return now; }})
    {
    }

    void storeFreshSession()
    {
        // Expiry is in seconds and lies one hour past `now`, so the token counts as fresh under
        // the fixed clock.
        store.set(accessKey, testJwtExpiringAt(now.toSecsSinceEpoch() + 3600));
        store.set(refreshKey, QStringLiteral("r1"));
        store.set(issuedAtKey, QString::number(now.toMSecsSinceEpoch()));
    }
    void answerProfileAndCredits()
    {
        server.answer("GET", "/user/profile", TestHttpServer::json(profile));
        server.answer("GET", "/auth/credit/info", TestHttpServer::json(credits));
    }

    // A fixed instant keeps every expiry and issue time the same from run to run.
    QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000);
    TestHttpServer server;
    MemoryTokenStore store;
    ApiClient client;
};

} // namespace

class TestUserProvider : public QObject {
    Q_OBJECT

private slots:
    // Without tokens the start-up check is over when the constructor returns: the memory store
    // answers at once and no request is needed.
    void withoutTokensStartsSignedOut()
    {
        Fixture f;
        UserProvider provider(f.client);

        QVERIFY(!provider.isLoggedIn());
        QVERIFY(!provider.userInfo());
        // With no tokens there is nothing to fetch, so not even the profile request is made.
        QVERIFY(f.server.requests().isEmpty());
    }

    void storedSessionLoadsProfileThenCredits()
    {
        Fixture f;
        f.storeFreshSession();
        f.answerProfileAndCredits();
        UserProvider provider(f.client);

        // Credits are the second load, so once they are present both requests have finished;
        // QTRY_VERIFY spins the event loop until then.
        QTRY_VERIFY(provider.creditInfo());
        QVERIFY(provider.isLoggedIn());
        QCOMPARE(provider.userInfo()->value("id", 0), 7);
        QCOMPARE(provider.creditInfo()->value("credit_balance", 0), 30);
        // The recorded order shows that the profile is asked for before the credits, not alongside
        // them.
        QCOMPARE(f.server.requests().at(0).path, QStringLiteral("/user/profile"));
        QCOMPARE(f.server.requests().at(1).path, QStringLiteral("/auth/credit/info"));
    }

    void answerWithoutDataIsKeptWhole()
    {
        Fixture f;
        f.storeFreshSession();
        // No "data" envelope: the whole object is kept as the profile, so the id 9 is read from
        // the top level.
        f.server.answer("GET", "/user/profile", TestHttpServer::json(R"({"id":9})"));
        f.server.answer("GET", "/auth/credit/info", TestHttpServer::json("[1,2]"));
        UserProvider provider(f.client);

        QTRY_VERIFY(provider.userInfo());
        QCOMPARE(provider.userInfo()->value("id", 0), 9);
        // A list is no credit summary: nothing is kept.
        QTRY_COMPARE(f.server.requests("GET", "/auth/credit/info").size(), 1);
        QVERIFY(!provider.creditInfo());
    }

    void profile401SignsOutOnlyWhenTheSessionWasCleared_data()
    {
        QTest::addColumn<int>("renewalStatus");
        QTest::addColumn<bool>("signedIn");
        // A 401 on renewal clears the session, while a 500 leaves it in place to be tried again.
        QTest::newRow("renewal refused") << 401 << false;
        QTest::newRow("renewal failed for now") << 500 << true;
    }
    // The 401 on the profile makes the client try POST /auth/refresh, and the renewal status
    // decides the outcome. In both cases no credit request follows the failed profile.
    void profile401SignsOutOnlyWhenTheSessionWasCleared()
    {
        QFETCH(int, renewalStatus);
        QFETCH(bool, signedIn);
        Fixture f;
        f.storeFreshSession();
        f.server.answer("GET", "/user/profile", TestHttpServer::json("{}", 401));
        f.server.answer("POST", "/auth/refresh", TestHttpServer::json("{}", renewalStatus));
        UserProvider provider(f.client);
        // The spy is attached after the constructor returns. This works only because the start-up
        // load finishes later, on the event loop.
        QSignalSpy changed(&provider, &UserProvider::changed);
        QTRY_VERIFY(!changed.isEmpty());

        QCOMPARE(provider.isLoggedIn(), signedIn);
        // The stored access token is present exactly when the provider still counts as signed in.
        QCOMPARE(f.store.value(accessKey).has_value(), signedIn);
        QVERIFY(f.server.requests("GET", "/auth/credit/info").isEmpty());
    }

    void otherProfileFailureStillLoadsCredits()
    {
        Fixture f;
        f.storeFreshSession();
        // A 503 on the profile is neither an auth failure nor the end of the session, so the
        // credits are still fetched.
        f.server.answer("GET", "/user/profile", TestHttpServer::text("busy", 503));
        f.server.answer("GET", "/auth/credit/info", TestHttpServer::json(credits));
        UserProvider provider(f.client);

        QTRY_VERIFY(provider.creditInfo());
        QVERIFY(!provider.userInfo());
        QVERIFY(provider.isLoggedIn());
    }

    void profileMissedWhileTheServerWasAwayLoadsWhenItAnswersAgain()
    {
        Fixture f;
        f.storeFreshSession();
        // Cut twice: the network layer sends a GET whose connection broke a second time.
        const auto cut = TestHttpServer::json(profile).cutAt(TestHttpServer::Cut::beforeAnswer);
        // One-use answers are consumed before the standing ones set below, so two broken replies
        // come first and then the real profile.
        f.server.answerOnce("GET", "/user/profile", cut);
        f.server.answerOnce("GET", "/user/profile", cut);
        f.answerProfileAndCredits();
        UserProvider provider(f.client);

        // The credit answer that follows the failed profile request is the server's return.
        QTRY_VERIFY(provider.userInfo());
        QVERIFY(provider.creditInfo());
        // Two cut requests plus the one that was answered give 3.
        QCOMPARE(f.server.requests("GET", "/user/profile").size(), 3);
    }

    void failedCreditRequestKeepsThePreviousValue()
    {
        Fixture f;
        f.storeFreshSession();
        f.answerProfileAndCredits();
        UserProvider provider(f.client);
        QTRY_VERIFY(provider.creditInfo());

        // This standing answer replaces the earlier credit answer, and its body breaks halfway
        // through.
        f.server.answer("GET", "/auth/credit/info",
                        TestHttpServer::json(credits).cutAt(TestHttpServer::Cut::midBody));
        // awaitTask rethrows, so this line also requires fetchCreditInfo to finish without
        // throwing when the body is broken.
        awaitTask(provider.fetchCreditInfo());
        QCOMPARE(provider.creditInfo()->value("credit_balance", 0), 30);
    }

    void loginStoresTokensAndLoadsTheUser_data()
    {
        QTest::addColumn<QString>("refreshToken"); // empty: none given
        QTest::addColumn<QString>("storedRefreshToken");
        QTest::newRow("with refresh token") << "r2" << "r2";
        // With no refresh token given, login must leave the one already stored untouched.
        QTest::newRow("without keeps the earlier one") << QString() << "earlier";
    }
    void loginStoresTokensAndLoadsTheUser()
    {
        QFETCH(QString, refreshToken);
        QFETCH(QString, storedRefreshToken);
        Fixture f;
        f.answerProfileAndCredits();
        UserProvider provider(f.client);
        // The earlier refresh token is stored after construction, so the provider still started
        // signed out and made no requests.
        f.store.set(refreshKey, QStringLiteral("earlier"));
        const QString access = testJwtExpiringAt(f.now.toSecsSinceEpoch() + 3600);

        // An empty column value stands for "none given" and becomes std::nullopt.
        awaitTask(provider.login(access, refreshToken.isEmpty() ? std::nullopt
                                                                : std::optional(refreshToken)));

        QVERIFY(provider.isLoggedIn());
        QVERIFY(provider.userInfo());
        QVERIFY(provider.creditInfo());
        QCOMPARE(f.store.value(accessKey), access);
        QCOMPARE(f.store.value(refreshKey), storedRefreshToken);
        QCOMPARE(f.store.value(issuedAtKey), QString::number(f.now.toMSecsSinceEpoch()));
        // The profile request must already carry the new access token as a Bearer header.
        QCOMPARE(f.server.requests("GET", "/user/profile").constFirst().header("Authorization"),
                 "Bearer " + access.toLatin1());
    }

    void loginFailsClearlyWithoutACredentialStore()
    {
        Fixture f;
        UserProvider provider(f.client);
        // The store is made unavailable only after construction, so the start-up check itself ran
        // normally.
        f.store.makeUnavailable(QStringLiteral("No credential store"));

        QVERIFY_THROWS_EXCEPTION(TokenStoreError,
                                 awaitTask(provider.login(QStringLiteral("a"), std::nullopt)));
        QVERIFY(!provider.isLoggedIn());
        QVERIFY(f.server.requests().isEmpty());
    }

    void failedSignInKeepsNoPartOfTheSession_data()
    {
        QTest::addColumn<QString>("refusedKey");
        // The row names give the write order: access token first, then refresh token, then issue
        // time last.
        QTest::newRow("refresh token, the second write") << refreshKey;
        QTest::newRow("issue time, the last write") << issuedAtKey;
    }
    void failedSignInKeepsNoPartOfTheSession()
    {
        // What was stored before the refused write would read as signed in at the next start.
        QFETCH(QString, refusedKey);
        Fixture f;
        UserProvider provider(f.client);
        // Access is written before either refused key, so this proves that an earlier successful
        // write is undone too.
        f.store.refuseWritesOf(refusedKey);

        QVERIFY_THROWS_EXCEPTION(
            TokenStoreError, awaitTask(provider.login(QStringLiteral("a"), QStringLiteral("r2"))));

        QVERIFY(!provider.isLoggedIn());
        for (const QString& key : {accessKey, refreshKey, issuedAtKey})
            QVERIFY2(!f.store.value(key), qPrintable(key));
        // A second provider over the same store is the next start. It must find no session and
        // send nothing.
        UserProvider nextStart(f.client);
        QVERIFY(!nextStart.isLoggedIn());
        QVERIFY(f.server.requests().isEmpty());
    }

    void logoutForgetsEverythingWithoutCallingTheServer()
    {
        Fixture f;
        f.storeFreshSession();
        f.answerProfileAndCredits();
        UserProvider provider(f.client);
        QTRY_VERIFY(provider.creditInfo());
        const qsizetype requestsBefore = f.server.requests().size();

        awaitTask(provider.logout());

        QVERIFY(!provider.isLoggedIn());
        QVERIFY(!provider.userInfo());
        QVERIFY(!provider.creditInfo());
        for (const QString& key : {accessKey, refreshKey, issuedAtKey})
            QVERIFY(!f.store.value(key));
        QCOMPARE(f.server.requests().size(), requestsBefore);
    }

    void disposedProviderGivesBackOnlyItsOwnCallback()
    {
        Fixture f;
        f.storeFreshSession();
        f.answerProfileAndCredits();
        // The refusal comes as code 403 inside an HTTP 200 body, and the test expects it to be
        // treated as a refused renewal.
        f.server.answer("POST", "/auth/refresh", TestHttpServer::json(R"({"code":403})"));
        // This 401 makes the shared client attempt renewal, and the client then tells the
        // providers still registered with it that the renewal failed.
        f.server.answer("GET", "/vocabulary/list", TestHttpServer::json("{}", 401));
        auto first = std::make_unique<UserProvider>(f.client);
        UserProvider second(f.client);
        QTRY_VERIFY(second.creditInfo());
        QTRY_VERIFY(first->creditInfo());

        // Only the first provider is destroyed, and the second must keep receiving the client's
        // session news.
        first.reset();
        // The call itself is expected to fail with TransportFailure, which is ignored; only its
        // effect on `second` is checked.
        try {
            awaitTask(f.client.get(QStringLiteral("/vocabulary/list")));
        } catch (const TransportFailure&) {
        }

        // The renewal was refused: the remaining provider learnt it.
        QVERIFY(!second.isLoggedIn());
        QVERIFY(!second.creditInfo());
    }
};

QTEST_GUILESS_MAIN(TestUserProvider)
#include "tst_user_provider.moc"
