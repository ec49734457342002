// Sign-up, sign-in, token renewal and password reset, as the client relies on them.
#include "support/test_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

using namespace devserver;

namespace {

// One server is shared by every test of the suite, created before the first test and destroyed
// after the last; each test registers its own email so accounts do not collide.
class Accounts : public testing::Test {
protected:
    static void SetUpTestSuite() { server = std::make_unique<TestServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    static std::unique_ptr<TestServer> server;
};

std::unique_ptr<TestServer> Accounts::server;

// One request that must be refused, with the status it must carry and a piece of text its
// lowercased message must contain.
struct RefusalCase {
    const char* name;
    const char* path;
    Json body;
    int status;
    const char* messagePart; // what the client's error mapping looks for
};

} // namespace

TEST_F(Accounts, registrationSignsInWithTheGiftAndAProfile)
{
    // Registering returns both tokens at once, so the account is signed in without a separate
    // login.
    const auto [token, refresh] = server->registerUser("new.user@example.com");
    EXPECT_FALSE(refresh.empty());
    const Answer profile = server->get(api("/user/profile"), token);
    EXPECT_EQ(profile.body["code"], 200);
    EXPECT_EQ(profile.body["data"]["email"], "new.user@example.com");
    // The profile must not expose the stored password hash.
    EXPECT_FALSE(profile.body["data"].contains("password_hash"));

    const Answer credit = server->get(api("/auth/credit/info"), token);
    // A new account starts with 200 credits on the free plan, recorded as exactly one
    // register_gift ledger entry.
    EXPECT_EQ(credit.body["data"]["credit_balance"], 200);
    EXPECT_EQ(credit.body["data"]["subscription_plan"], "free");
    EXPECT_TRUE(credit.body["data"]["subscription_end_date"].is_null());

    const Answer ledger = server->get(api("/auth/credit/ledger"), token);
    ASSERT_EQ(ledger.body["data"]["items"].size(), 1u);
    EXPECT_EQ(ledger.body["data"]["items"][0]["amount"], 200);
    EXPECT_EQ(ledger.body["data"]["items"][0]["transaction_type"], "register_gift");
}

TEST_F(Accounts, refusalsCarryTheMessagesTheClientMaps)
{
    server->registerUser("taken@example.com", "right-password");
    // The duplicate case wraps the taken email in spaces and changes its case, so the server must
    // trim and compare emails without case to find the clash.
    const std::vector<RefusalCase> cases{
        {"wrong password", "/auth/email/login", {{"email", "taken@example.com"}, {"password", "wrong-password"}}, 401, "invalid password"},
        {"unknown user", "/auth/email/login", {{"email", "nobody@example.com"}, {"password", "whatever"}}, 404, "user not found"},
        {"no email", "/auth/email/login", {{"password", "whatever"}}, 400, "email is required"},
        {"registered twice", "/auth/email/register", {{"email", " Taken@Example.com "}, {"password", "another-one"}}, 409, "already registered"},
        {"short password", "/auth/email/register", {{"email", "short@example.com"}, {"password", "12345"}}, 400, "at least 6 characters"},
        {"reset for unknown user", "/auth/email/password/reset-code", {{"email", "nobody@example.com"}}, 404, "user not found"},
        {"wrong reset code", "/auth/email/password/reset", {{"email", "taken@example.com"}, {"code", "000000"}, {"new_password", "new-password"}}, 400, "invalid or expired verification code"},
    };
    for (const RefusalCase& refusal : cases) {
        const Answer answer = server->post(api(refusal.path), refusal.body);
        EXPECT_EQ(answer.status, refusal.status) << refusal.name;
        // Both the HTTP status and the envelope's code field must equal the expected status.
        EXPECT_EQ(answer.body["code"], refusal.status) << refusal.name;
        std::string message = answer.body.value("message", "");
        // Lowering the message makes the check ignore how the server capitalises its wording.
        std::transform(message.begin(), message.end(), message.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_NE(message.find(refusal.messagePart), std::string::npos) << refusal.name << ": " << message;
    }
}

TEST_F(Accounts, refreshTokensRotateAndAReusedOneEndsTheSession)
{
    const auto [access, refresh] = server->registerUser("rotate@example.com");
    const Answer renewed = server->post(api("/auth/refresh"), {{"refresh_token", refresh}});
    ASSERT_EQ(renewed.status, 200) << renewed.raw;
    const std::string nextRefresh = renewed.body["data"]["refresh_token"];
    // Each renewal hands out a new refresh token, and the new access token it returns works.
    EXPECT_NE(nextRefresh, refresh);
    EXPECT_EQ(server->get(api("/user/profile"), renewed.body["data"]["token"]).status, 200);
    const Answer renewedAgain = server->post(api("/auth/refresh"), {{"refresh_token", nextRefresh}});
    ASSERT_EQ(renewedAgain.status, 200) << renewedAgain.raw;

    // The first token's replacement was used: showing it again is theft, which ends every session.
    EXPECT_EQ(server->post(api("/auth/refresh"), {{"refresh_token", refresh}}).status, 401);
    const std::string newest = renewedAgain.body["data"]["refresh_token"];
    // After the reuse even the newest token of the chain is refused, so the whole session has
    // ended.
    EXPECT_EQ(server->post(api("/auth/refresh"), {{"refresh_token", newest}}).status, 401);
    // A made-up token, a missing field and a non-string token must each be refused with some
    // status of 400 or above, without fixing which one.
    for (const Json& unknown : {Json{{"refresh_token", "made-up"}}, Json::object(), Json{{"refresh_token", 5}}})
        EXPECT_GE(server->post(api("/auth/refresh"), unknown).status, 400) << unknown.dump();
}

TEST_F(Accounts, aRenewalWhoseAnswerWasLostCanBeRepeated)
{
    const auto [access, refresh] = server->registerUser("lost@example.com");
    const Answer lost = server->post(api("/auth/refresh"), {{"refresh_token", refresh}});
    ASSERT_EQ(lost.status, 200) << lost.raw;

    // Showing the same refresh token again right after a successful renewal counts as a retry and
    // succeeds with a fresh pair.
    const Answer retried = server->post(api("/auth/refresh"), {{"refresh_token", refresh}});
    ASSERT_EQ(retried.status, 200) << retried.raw;
    const std::string kept = retried.body["data"]["refresh_token"];
    EXPECT_NE(kept, lost.body["data"]["refresh_token"].get<std::string>());
    // Once the retry has replaced it, the pair from the first renewal is refused.
    EXPECT_EQ(server->post(api("/auth/refresh"), {{"refresh_token", lost.body["data"]["refresh_token"]}}).status, 401)
        << "the pair that never arrived is retired";

    // That refusal counts as theft too, so the client that kept the retry's pair is cut off as well.
    EXPECT_EQ(server->post(api("/auth/refresh"), {{"refresh_token", kept}}).status, 401);
}

TEST_F(Accounts, accessTokensAreRefusedWhenMissingForgedOrExpired)
{
    const auto [access, refresh] = server->registerUser("expire@example.com");
    // No token, a garbage string and a real token with one extra character must all get 401 with a
    // non-empty message.
    for (const std::string& token : {std::string(), std::string("not-a-token"), access + "x"}) {
        const Answer answer = server->get(api("/auth/credit/info"), token);
        EXPECT_EQ(answer.status, 401) << token;
        EXPECT_EQ(answer.body["code"], 401);
        EXPECT_FALSE(answer.body["message"].get<std::string>().empty());
    }
    // The development route makes this user's access tokens expire without waiting; the refresh
    // token still renews.
    ASSERT_EQ(server->post("/__dev/expire-tokens", {{"email", "expire@example.com"}}).status, 200);
    EXPECT_EQ(server->get(api("/auth/credit/info"), access).status, 401);
    const Answer renewed = server->post(api("/auth/refresh"), {{"refresh_token", refresh}});
    EXPECT_EQ(server->get(api("/auth/credit/info"), renewed.body["data"]["token"]).status, 200);
}

TEST_F(Accounts, shortLivedTokensExpireAndBoundTheRetryOfARenewal)
{
    ServerOptions options = TestServer::defaultOptions();
    // Access tokens live 5 seconds on this server of its own, so their expiry can be waited out
    // within the test.
    options.accessTokenSeconds = 5;
    TestServer shortLived(options);
    const auto [access, refresh] = shortLived.registerUser("short@example.com");
    EXPECT_EQ(shortLived.get(api("/user/profile"), access).status, 200);
    ASSERT_EQ(shortLived.post(api("/auth/refresh"), {{"refresh_token", refresh}}).status, 200);
    // Sleeping 6 seconds passes the 5 second lifetime of the access token.
    std::this_thread::sleep_for(std::chrono::seconds(6));
    EXPECT_EQ(shortLived.get(api("/user/profile"), access).status, 401);
    // The refresh token was already used once; after the access lifetime has passed, a second use
    // is refused instead of treated as a retry.
    EXPECT_EQ(shortLived.post(api("/auth/refresh"), {{"refresh_token", refresh}}).status, 401)
        << "a used token is no longer a retry once an access token's lifetime has passed";
}

TEST_F(Accounts, passwordResetGoesThroughTheOutboxAndEndsOldSessions)
{
    const auto [access, refresh] = server->registerUser("forgot@example.com", "old-password");
    ASSERT_EQ(server->post(api("/auth/email/password/reset-code"), {{"email", "forgot@example.com"}}).status, 200);
    const Answer again = server->post(api("/auth/email/password/reset-code"), {{"email", "forgot@example.com"}});
    // A second code request right after the first is refused with 429, and the message names the
    // 60 second wait.
    EXPECT_EQ(again.status, 429);
    EXPECT_NE(again.body["message"].get<std::string>().find("wait 60 seconds"), std::string::npos);

    // The development outbox holds the mail the server would have sent; only one is there because
    // the second request was refused.
    const Answer outbox = server->get("/__dev/outbox?email=forgot@example.com");
    ASSERT_EQ(outbox.body["data"].size(), 1u);
    const std::string body = outbox.body["data"][0]["body"];
    // The code is taken as the six characters starting at the first digit of the mail body.
    const std::string code = body.substr(body.find_first_of("0123456789"), 6);

    const Json reset{{"email", "forgot@example.com"}, {"code", code}, {"new_password", "new-password"}};
    ASSERT_EQ(server->post(api("/auth/email/password/reset"), reset).status, 200);
    // Sending the same reset again is refused, since the code is spent once used.
    EXPECT_EQ(server->post(api("/auth/email/password/reset"), reset).status, 400) << "a code works once";
    // The reset ends old sessions: the old access token, refresh token and password all stop
    // working, and only the new password signs in.
    EXPECT_EQ(server->get(api("/user/profile"), access).status, 401);
    EXPECT_EQ(server->post(api("/auth/refresh"), {{"refresh_token", refresh}}).status, 401);
    EXPECT_EQ(server->post(api("/auth/email/login"), {{"email", "forgot@example.com"}, {"password", "old-password"}}).status, 401);
    EXPECT_EQ(server->post(api("/auth/email/login"), {{"email", "forgot@example.com"}, {"password", "new-password"}}).status, 200);
}

namespace {

// A server of its own whose sign-in limits a test can reach.
ServerOptions withLimits(const SignInLimits& limits)
{
    // Starting from the default options keeps the server on its own free port and its own data
    // folder.
    ServerOptions options = TestServer::defaultOptions();
    options.signInLimits = limits;
    return options;
}

Answer signIn(const TestServer& server, const std::string& email, const std::string& password)
{
    return server.post(api("/auth/email/login"), {{"email", email}, {"password", password}});
}

// Each byte goes through unsigned char so non-ASCII bytes never reach tolower as negative values.
std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A refusal for too many failures, worded so the client shows its "too many requests" text, that
// says when to try again: within the window the failures count in.
void expectThrottled(const Answer& answer, const SignInLimits& limits, const std::string& what)
{
    EXPECT_EQ(answer.status, 429) << what << ": " << answer.raw;
    EXPECT_EQ(answer.body["code"], 429) << what;
    EXPECT_NE(lowerCase(answer.body.value("message", "")).find("too many requests"), std::string::npos) << what;
    // Retry-After must be present and lie between 1 second and the failure window, counted in
    // seconds.
    const auto retryAfter = answer.headers.find("Retry-After");
    ASSERT_NE(retryAfter, answer.headers.end()) << what;
    EXPECT_GT(std::stoi(retryAfter->second), 0) << what;
    EXPECT_LE(std::stoi(retryAfter->second), limits.window.count()) << what;
}

} // namespace

TEST(SignInThrottling, wrongPasswordsHoldUpTheAccountAndThenTheAddress)
{
    SignInLimits limits;
    limits.wrongPasswordsPerAccount = 3;
    // Three wrong passwords hold the account; six failures of any kind from one address hold the
    // address.
    limits.failuresPerAddress = 6;
    TestServer server(withLimits(limits));
    server.registerUser("guessed@example.com", "right-password");
    server.registerUser("bystander@example.com", "right-password");

    // Wrong passwords answer 401 until the account's limit is reached.
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_EQ(signIn(server, "guessed@example.com", "wrong-password").status, 401);
    // After three wrong passwords even the right one is throttled for this account.
    expectThrottled(signIn(server, "guessed@example.com", "right-password"), limits, "the guessed account");
    EXPECT_EQ(signIn(server, "bystander@example.com", "right-password").status, 200) << "other accounts still sign in";

    // Three failures came from this address so far; three tries of unknown accounts use up the rest.
    for (const char* unknown : {"nobody1@example.com", "nobody2@example.com", "nobody3@example.com"})
        EXPECT_EQ(signIn(server, unknown, "whatever").status, 404);
    // Unknown-account refusals count toward the address limit: 3 wrong passwords plus 3 unknown
    // accounts make 6, so the bystander's right password is now refused too.
    expectThrottled(signIn(server, "bystander@example.com", "right-password"), limits, "the address, signing in");
    // The address hold also covers asking for a reset code, not only signing in.
    expectThrottled(server.post(api("/auth/email/password/reset-code"), {{"email", "bystander@example.com"}}),
                    limits, "the address, asking for a reset code");
}

TEST(SignInThrottling, wrongResetCodesCountAcrossNewCodes)
{
    SignInLimits limits;
    limits.wrongCodesPerAccount = 4;
    // A zero code interval lets the test ask for a new code at once, without the wait between
    // requests.
    limits.codeInterval = std::chrono::seconds(0);
    TestServer server(withLimits(limits));
    const std::string email = "forgot@example.com";
    server.registerUser(email, "old-password");
    const auto newCode = [&] {
        EXPECT_EQ(server.post(api("/auth/email/password/reset-code"), {{"email", email}}).status, 200);
        // back() takes the newest mail, since the outbox keeps every code sent to this address.
        const std::string body = server.get("/__dev/outbox?email=" + email).body["data"].back()["body"];
        return body.substr(body.find_first_of("0123456789"), 6);
    };
    const auto reset = [&](const std::string& code) {
        return server.post(api("/auth/email/password/reset"),
                           {{"email", email}, {"code", code}, {"new_password", "new-password"}});
    };
    // Gives a six-digit code that is certain to differ from the real one.
    const auto wrong = [](const std::string& code) { return code == "000000" ? "111111" : "000000"; };

    std::string code = newCode();
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(reset(wrong(code)).status, 400);
    // Two wrong codes against each of two issued codes make four; the count carries over when a
    // new code is issued.
    code = newCode();
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(reset(wrong(code)).status, 400);
    // With four wrong codes reached, even the right current code is throttled and the password is
    // not changed.
    expectThrottled(reset(code), limits, "the right code after four wrong ones");
    EXPECT_EQ(signIn(server, email, "old-password").status, 200) << "the password stands";
}

TEST(SignInThrottling, theHoldEndsWhenTheFailuresAgeOut)
{
    SignInLimits limits;
    limits.window = std::chrono::seconds(5);
    // One wrong password holds the account for the 5 second window.
    limits.wrongPasswordsPerAccount = 1;
    TestServer server(withLimits(limits));
    server.registerUser("patient@example.com", "right-password");
    ASSERT_EQ(signIn(server, "patient@example.com", "wrong-password").status, 401);
    const Answer held = signIn(server, "patient@example.com", "right-password");
    expectThrottled(held, limits, "right after the failure");

    // Retries every 100 ms for up to 60 seconds; if each refused try restarted the window, the
    // loop would keep getting 429 until the deadline and the final check would fail.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = held.status;
    while (status == 429 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        status = signIn(server, "patient@example.com", "right-password").status;
    }
    EXPECT_EQ(status, 200) << "refused tries do not prolong the hold";
}
