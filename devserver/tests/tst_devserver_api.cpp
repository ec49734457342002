// The calls around translation: configuration, bad input, the vocabulary book, checkout,
// privacy, support, the release feed, development faults and what survives a restart.
#include "support/test_server.h"

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string_view>
#include <tuple>

using namespace devserver;

namespace {

// Every TEST_F(Api, ...) shares one TestServer and one account's access token. Writes made by one
// test stay visible to later tests in the suite. So expectations such as a vocabulary total of 0,
// a balance of 200 or exactly one support ticket hold only for the state the earlier tests leave
// behind.
class Api : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = std::make_unique<TestServer>();
        // registerUser yields a pair. Its first element is the access token that the tests pass as
        // the bearer, and the second is the refresh token that ApiRestart uses.
        token = server->registerUser("api@example.com").first;
    }
    // Destroying the server here stops it when the suite ends, not during static destruction of
    // Api::server.
    static void TearDownTestSuite() { server.reset(); }

    static std::unique_ptr<TestServer> server;
    static std::string token;
};

std::unique_ptr<TestServer> Api::server;
std::string Api::token;

} // namespace

TEST_F(Api, systemConfigurationIsTheMarketsWithoutSignIn)
{
    // No token is passed, so the configuration must be readable without signing in.
    const Answer answer = server->get(api("/system/config"));
    ASSERT_EQ(answer.status, 200);
    const Json& data = answer.body["data"];
    EXPECT_EQ(data["credit_rules"]["cost_normal"], 5);
    EXPECT_EQ(data["credit_rules"]["cost_high"], 15);
    EXPECT_EQ(data["credit_display_name"], "岚露");
    EXPECT_EQ(data["payment_provider"], "wechat_manual");
    EXPECT_EQ(data["subscription_plans"]["standard"]["name"], "黄金版");
    EXPECT_FALSE(data["support_email"].get<std::string>().empty());

    // A second, separate server is built from the default options with only the market changed.
    // This shows that the market alone switches the payment provider and the phonetic scheme.
    ServerOptions us = TestServer::defaultOptions();
    us.market = "US";
    // The temporary TestServer lives until the end of this full expression, after usAnswer has
    // been initialised from its answer.
    const Answer usAnswer = TestServer(us).get(api("/system/config"));
    EXPECT_EQ(usAnswer.body["data"]["payment_provider"], "paypal");
    EXPECT_EQ(usAnswer.body["data"]["phonetic_scheme"], "pinyin");
}

// Each refusal must still be a JSON envelope whose code equals the HTTP status and whose message
// is non-empty. The two checks after the loop show that no case added a word or moved the credit
// balance.
TEST_F(Api, badInputGetsAnEnvelopeAndChangesNothing)
{
    struct Case {
        const char* name;
        std::string path;
        std::string body;
        int status;
    };
    // The oversized case is 17 * 1024 * 1024 = 17,825,792 bytes of 'x'. It is not JSON at all, yet
    // it must get 413 rather than 400, so the size limit has to be applied before the body is
    // parsed.
    const std::vector<Case> cases{
        {"malformed JSON", api("/vocabulary/add"), "{\"word\": ", 400},
        {"JSON that is not an object", api("/vocabulary/add"), "[1, 2]", 400},
        {"wrong type", api("/vocabulary/add"), R"({"word": 42})", 400},
        {"missing field", api("/vocabulary/remove"), "{}", 400},
        {"fraction for an id", api("/vocabulary/remove"), R"({"id": 1.5})", 400},
        {"invalid UTF-8", api("/vocabulary/add"), "{\"word\": \"\xff\xfe\"}", 400},
        {"unknown detail level", api("/translate/text"), R"({"text": "hi", "detail_level": "max"})", 400},
        {"unknown path", api("/no/such/call"), "{}", 404},
        {"oversized body", api("/vocabulary/add"), std::string(17 * 1024 * 1024, 'x'), 413},
    };
    for (const Case& bad : cases) {
        const Answer answer = server->postRaw(bad.path, bad.body, token);
        EXPECT_EQ(answer.status, bad.status) << bad.name;
        // Only the first 200 bytes of the raw answer are printed on failure, which keeps the log
        // short for large replies.
        ASSERT_TRUE(answer.body.is_object()) << bad.name << ": " << answer.raw.substr(0, 200);
        EXPECT_EQ(answer.body["code"], bad.status) << bad.name;
        EXPECT_FALSE(answer.body["message"].get<std::string>().empty()) << bad.name;
    }
    EXPECT_EQ(server->get(api("/vocabulary/list"), token).body["data"]["total"], 0);
    EXPECT_EQ(server->get(api("/auth/credit/info"), token).body["data"]["credit_balance"], 200);
}

// A web page may post text or a form to this machine without asking the user: the JSON calls
// refuse both, the unauthenticated ones included.
TEST_F(Api, jsonCallsTakeOnlyJson)
{
    // A separate account keeps the final vocabulary total free of words added by other tests.
    const std::string own = server->registerUser("json-only@example.com").first;
    const std::string credentials = Json{{"email", "json-only@example.com"}, {"password", "secret-pass"}}.dump();
    const std::string word = Json{{"word", "typed"}, {"translation", "键入"}}.dump();
    struct Case {
        const char* contentType;
        int status;
    };
    // The media type is matched case-insensitively and may carry parameters. An empty type and a
    // type that merely starts with "application/json" are refused with 415.
    const Case cases[]{{"text/plain", 415},
                       {"application/x-www-form-urlencoded", 415},
                       {"", 415},
                       {"application/jsonp", 415},
                       {"application/json", 200},
                       {"application/json; charset=utf-8", 200},
                       {"Application/JSON", 200}};
    for (const Case& sent : cases) {
        // Each content type is tried on a call made without a token (login, with an empty string
        // as the token) and on a signed-in call (vocabulary add, as the separate account).
        for (const auto& [path, body, as] : {std::tuple{api("/auth/email/login"), credentials, std::string()},
                                             std::tuple{api("/vocabulary/add"), word, own}}) {
            const Answer answer = server->postRaw(path, body, as, sent.contentType);
            EXPECT_EQ(answer.status, sent.status) << path << " as \"" << sent.contentType << "\": " << answer.raw;
            EXPECT_EQ(answer.body["code"], sent.status) << path << " as \"" << sent.contentType << "\"";
            EXPECT_FALSE(answer.body["message"].get<std::string>().empty());
        }
    }
    // Three content types are accepted, and each posts the same word "typed". The total is still 1
    // because adding a word again updates its record.
    EXPECT_EQ(server->get(api("/vocabulary/list"), own).body["data"]["total"], 1);
}

namespace {

// Looks for the line that starts with field; rfind at position 0 is a prefix test. std::stoll then
// skips the padding and stops at the unit, so "VmRSS:   20480 kB" gives 20480. Returns -1 when no
// line matches or the file cannot be read.
std::int64_t statusKilobytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0)
            return std::stoll(line.substr(field.size()));
    }
    return -1;
}

// The most memory this process has held above what it held when this began.
class PeakMemoryGrowth {
public:
    // started() tells whether writing to clear_refs succeeded. Without that reset, VmHWM would
    // still hold an older, higher peak.
    PeakMemoryGrowth()
    {
        // The peak starts again from what is held now.
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5" << std::flush;
        _started = clear.good();
        // The starting point is the resident size now, in kilobytes, which is the baseline that
        // megabytes() subtracts.
        _start = statusKilobytes("VmRSS:");
    }
    bool started() const { return _started; }
    // Uses integer division of kilobytes. For example, a peak of 30720 kB over a start of 10240 kB
    // gives 20.
    std::int64_t megabytes() const { return (statusKilobytes("VmHWM:") - _start) / 1024; }

private:
    bool _started = false;
    std::int64_t _start = 0;
};

} // namespace

// A text field of megabytes is refused by its byte length. Counting its characters by decoding it
// first took 24 bytes per byte; reading, parsing and copying it take a handful.
TEST_F(Api, hugeFieldsAreRefusedWithoutDecodingThem)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory, so the peak measures every allocation";
#endif
    // The field is 8 << 20 = 8,388,608 bytes of 'a'.
    constexpr std::int64_t megabytes = 8;
    const std::string huge(megabytes << 20, 'a');
    struct Case {
        const char* name;
        std::string path;
        Json body;
        bool signedIn;
        int status;
    };
    const Case cases[]{
        {"nickname", api("/auth/email/register"), {{"email", "huge-nick@example.com"}, {"password", "secret-pass"}, {"nickname", huge}}, false, 400},
        {"password", api("/auth/email/register"), {{"email", "huge-pass@example.com"}, {"password", huge}}, false, 400},
        {"text to translate", api("/translate/text"), {{"text", huge}}, true, 413},
        {"support request", api("/support/tickets"), {{"category", "other"}, {"subject", "s"}, {"body", huge}}, true, 400},
        {"deletion note", api("/privacy/deletion-requests"), {{"note", huge}}, true, 400},
    };
    for (const Case& refused : cases) {
        // The body is serialised before the measurement starts, so the dump's own copy does not
        // count toward the growth.
        const std::string body = refused.body.dump();
        const PeakMemoryGrowth growth;
        ASSERT_TRUE(growth.started()) << "the system keeps no resettable peak";
        // Registration cases are sent without a token. The others are sent as the suite's user.
        const Answer answer = server->postRaw(refused.path, body, refused.signedIn ? token : std::string());
        EXPECT_EQ(answer.status, refused.status) << refused.name << ": " << answer.raw.substr(0, 200);
        // The bound is 16 * 8 = 128 MB of peak growth in this process, which is 16 bytes for each
        // byte of the field. The text to translate is refused with 413, and the other fields are
        // refused with 400.
        EXPECT_LT(growth.megabytes(), 16 * megabytes) << refused.name;
    }
}

// "apple" is added twice with different translations, so the list holds two words. "banana" comes
// first under sort=time even though apple was written last, so updating a word does not move it to
// the front.
TEST_F(Api, vocabularyBookAddsListsAndRemovesPerUser)
{
    const Json apple{{"word", "apple"}, {"translation", "苹果"}, {"phonetic", "/ˈæpəl/"}};
    const Answer added = server->post(api("/vocabulary/add"), apple, token);
    ASSERT_EQ(added.body["code"], 200) << added.raw;
    server->post(api("/vocabulary/add"), {{"word", "banana"}, {"translation", "香蕉"}}, token);
    server->post(api("/vocabulary/add"), {{"word", "apple"}, {"translation", "苹果；苹果树"}}, token);

    const Answer list = server->get(api("/vocabulary/list?page=1&size=20&sort=time"), token);
    const Json& records = list.body["data"]["records"];
    ASSERT_EQ(list.body["data"]["total"], 2) << "adding a word again updates it";
    EXPECT_EQ(records[0]["word"], "banana");
    EXPECT_EQ(records[1]["translation"], "苹果；苹果树");
    EXPECT_EQ(records[1]["review_stage"], 0);
    EXPECT_TRUE(records[1]["next_review_date"].is_string());

    const std::string other = server->registerUser("other@example.com").first;
    // The id comes from the first add. Removing by that id after the second add must still
    // succeed, so updating a word keeps its id.
    const Json appleId{{"id", added.body["data"]["id"]}};
    // Another user's word gets 404, the same answer as a missing id.
    EXPECT_EQ(server->post(api("/vocabulary/remove"), appleId, other).status, 404) << "not their word";
    EXPECT_EQ(server->post(api("/vocabulary/remove"), appleId, token).body["code"], 200);
    EXPECT_EQ(server->get(api("/vocabulary/list"), token).body["data"]["total"], 1);
}

// "gold" is no plan SKU and gets 400. The approval URL must begin with the PayPal sandbox origin;
// rfind at position 0 is a prefix test.
TEST_F(Api, checkoutGivesATrustedApprovalAddressAndPaymentCreditsThePlan)
{
    EXPECT_EQ(server->post(api("/billing/paypal/orders"), {{"plan_sku", "gold"}}, token).status, 400);
    const Answer order = server->post(api("/billing/paypal/orders"), {{"plan_sku", "standard"}}, token);
    ASSERT_EQ(order.status, 200) << order.raw;
    const std::string url = order.body["data"]["approval_url"];
    EXPECT_EQ(url.rfind("https://www.sandbox.paypal.com/", 0), 0u) << url;

    // Posting to the development capture route marks the order paid. No token is sent to it.
    const std::string capture = "/__dev/paypal/orders/" + order.body["data"]["order_id"].get<std::string>() + "/capture";
    ASSERT_EQ(server->post(capture, Json::object()).status, 200);
    EXPECT_EQ(server->post(capture, Json::object()).status, 409) << "paid once only";
    const Json info = server->get(api("/auth/credit/info"), token).body["data"];
    EXPECT_EQ(info["subscription_plan"], "standard");
    EXPECT_TRUE(info["subscription_end_date"].is_string());
    // Expected balance: the new account's 200 credits plus the standard plan's 3000, giving 3200.
    EXPECT_EQ(info["credit_balance"], 200 + 3000);
}

TEST_F(Api, privacyAndSupportKeepTheirRequests)
{
    // An empty subject and body are accepted with 201. An unknown category such as "urgent" is
    // refused with 400.
    const Answer ticket = server->post(api("/support/tickets"), {{"category", "other"}, {"subject", ""}, {"body", ""}}, token);
    EXPECT_EQ(ticket.status, 201);
    EXPECT_EQ(ticket.body["code"], 201);
    EXPECT_EQ(server->post(api("/support/tickets"), {{"category", "urgent"}}, token).status, 400);

    const Answer deletion = server->post(api("/privacy/deletion-requests"), {{"note", ""}}, token);
    EXPECT_EQ(deletion.body["data"]["support_email"], "support@quelm.example");

    const Answer exported = server->get(api("/privacy/export"), token);
    ASSERT_TRUE(exported.body["data"].is_object());
    const Json& data = exported.body["data"];
    EXPECT_EQ(data["account"]["email"], "api@example.com");
    for (const char* part : {"history", "vocabulary", "orders", "support_tickets", "deletion_requests"})
        EXPECT_TRUE(data[part].is_array()) << part;
    // Exactly one ticket is exported because the "urgent" ticket was refused. The oversized ticket
    // in the memory test was also refused.
    EXPECT_EQ(data["support_tickets"].size(), 1u);
    EXPECT_TRUE(data["credits"]["ledger"].is_array());
}

TEST_F(Api, releaseFeedAndInstallersComeFromTheUpdatesFolder)
{
    // The feed is 404 until a file exists in the updates folder, so nothing is served from
    // elsewhere.
    EXPECT_EQ(server->get("/updates/appcast.xml").status, 404);
    const auto folder = server->options().dataDir / "updates";
    std::ofstream(folder / "appcast.xml") << "<rss><channel><item><enclosure sparkle:os=\"windows\" "
                                             "sparkle:version=\"9.9.9\" url=\"x\"/></item></channel></rss>";
    std::ofstream(folder / "Quelm-Setup-9.9.9.exe", std::ios::binary) << std::string(100000, 'Z');
    const Answer feed = server->get("/updates/appcast.xml");
    EXPECT_EQ(feed.status, 200);
    EXPECT_NE(feed.raw.find("9.9.9"), std::string::npos);
    const Answer installer = server->get("/updates/Quelm-Setup-9.9.9.exe");
    EXPECT_EQ(installer.raw, std::string(100000, 'Z'));
    // The paths try an encoded slash, a dot file, and ".." out of /media and /updates. Each must
    // get a status of 400 or above and must not echo anything containing "sqlite".
    for (const char* escape : {"/updates/..%2Fdevserver.sqlite3", "/updates/.hidden", "/media/../jwt_secret",
                               "/updates/../jwt_secret"}) {
        const Answer answer = server->get(escape);
        EXPECT_GE(answer.status, 400) << escape;
        EXPECT_EQ(answer.raw.find("sqlite"), std::string::npos) << escape;
    }
}

namespace {

using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// Yields a null pointer when the file cannot be opened or holds no PEM certificate. unique_ptr
// skips X509_free for null, and the file is closed before returning.
Certificate certificateIn(const std::filesystem::path& file)
{
    std::FILE* in = std::fopen(file.c_str(), "r");
    Certificate certificate(in ? PEM_read_X509(in, nullptr, nullptr, nullptr) : nullptr, &X509_free);
    if (in)
        std::fclose(in);
    return certificate;
}

// For localhost and its addresses, and nothing else: a client that trusts it must not take it as
// an authority for other sites.
void expectServerCertificateOnly(const std::filesystem::path& file)
{
    const Certificate certificate = certificateIn(file);
    // In this void helper, ASSERT_TRUE returns only from the helper, so the calling test goes on.
    ASSERT_TRUE(certificate) << file;
    // X509_check_ca returns 0 only when the certificate cannot act as an authority.
    EXPECT_EQ(X509_check_ca(certificate.get()), 0);
    EXPECT_EQ(X509_check_purpose(certificate.get(), X509_PURPOSE_SSL_SERVER, 0), 1);
    // X509_get_key_usage returns all bits set when the certificate has no key usage extension.
    // This check therefore also requires the extension to be present and to leave out certificate
    // signing.
    EXPECT_EQ(X509_get_key_usage(certificate.get()) & KU_KEY_CERT_SIGN, 0u) << "its key signs no certificate";
    EXPECT_EQ(X509_check_host(certificate.get(), "localhost", 0, 0, nullptr), 1);
    EXPECT_EQ(X509_check_ip_asc(certificate.get(), "127.0.0.1", 0), 1);
    EXPECT_EQ(X509_check_ip_asc(certificate.get(), "::1", 0), 1);
}

} // namespace

// Without a certificate of its own the server makes one that clients can trust as it stands.
TEST(DevServerTls, servesTheSameRoutesOverHttpsWithItsOwnCertificate)
{
    // The test reads the TLS port back through server.tlsPort() rather than setting it.
    ServerOptions options = TestServer::defaultOptions();
    options.tlsPort = 0;
    TestServer server(options);
    std::ofstream(options.dataDir / "updates" / "appcast.xml") << "<rss/>";
    const auto certificate = options.dataDir / "tls" / "cert.pem";
    const auto key = options.dataDir / "tls" / "key.pem";

    httplib::SSLClient client("127.0.0.1", server.tlsPort());
    client.set_ca_cert_path(certificate.c_str());
    client.enable_server_certificate_verification(true);
    const auto feed = client.Get("/updates/appcast.xml");
    ASSERT_TRUE(feed) << httplib::to_string(feed.error());
    EXPECT_EQ(feed->status, 200);
    EXPECT_EQ(feed->body, "<rss/>");
    const auto config = client.Get(api("/system/config"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->status, 200);
    EXPECT_EQ(server.get("/updates/appcast.xml").raw, "<rss/>") << "http still answers";
    // The private key must carry no group or other permission bits.
    const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
    EXPECT_EQ(std::filesystem::status(key).permissions() & others, std::filesystem::perms::none);
    expectServerCertificateOnly(certificate);
}

// A pair an older server made as a certificate authority is made again as a server's own.
TEST(DevServerTls, replacesACertificateMadeAsAnAuthority)
{
    ServerOptions options = TestServer::defaultOptions();
    options.tlsPort = 0;
    const auto tls = options.dataDir / "tls";
    std::filesystem::create_directories(tls);
    // Builds an EC P-256 pair through the openssl command line with basicConstraints CA:TRUE, at
    // the same paths the server uses. This needs openssl on the PATH.
    const std::string makeAuthority = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1"
                                      " -subj '/CN=quelm-devserver localhost' -addext basicConstraints=critical,CA:TRUE"
                                      " -keyout '" + (tls / "key.pem").string() + "' -out '" + (tls / "cert.pem").string()
                                      + "' 2>/dev/null";
    ASSERT_EQ(std::system(makeAuthority.c_str()), 0);
    ASSERT_NE(X509_check_ca(certificateIn(tls / "cert.pem").get()), 0) << "the old kind";

    TestServer server(options);
    // The same file now passes the server-only checks, so the server replaced the authority pair
    // on start.
    expectServerCertificateOnly(tls / "cert.pem");
    httplib::SSLClient client("127.0.0.1", server.tlsPort());
    client.set_ca_cert_path((tls / "cert.pem").c_str());
    client.enable_server_certificate_verification(true);
    const auto config = client.Get(api("/system/config"));
    ASSERT_TRUE(config) << httplib::to_string(config.error());
    EXPECT_EQ(config->status, 200);
}

TEST_F(Api, injectedFaultsDelayDropOrAnswerAGivenStatus)
{
    const std::string path = api("/system/config");
    // A fault with times 1 is used up by the next matching request.
    server->post("/__dev/faults", {{"path", path}, {"status", 503}, {"message", "Maintenance"}, {"times", 1}});
    const Answer refused = server->get(path);
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(refused.body["message"], "Maintenance");
    EXPECT_EQ(server->get(path).status, 200) << "the fault fired once";

    server->post("/__dev/faults", {{"path", path}, {"drop", true}, {"times", 1}});
    // The raw client exposes the transport error. A dropped request ends as a read error with no
    // response.
    EXPECT_EQ(server->client().Get(path).error(), httplib::Error::Read);

    server->post("/__dev/faults", {{"path", path}, {"delay_ms", 300}, {"times", 1}});
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(server->get(path).status, 200);
    // Timing uses steady_clock, so clock adjustments cannot shorten the measured delay.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
    // A fault with only a path, and no status, drop or delay, is refused with 400.
    EXPECT_EQ(server->post("/__dev/faults", {{"path", path}}).status, 400) << "a fault that does nothing";
}

TEST(ApiWithoutDevFaults, developmentEndpointsDoNotExist)
{
    ServerOptions options = TestServer::defaultOptions();
    // With devFaults off, the /__dev routes must be 404 while the normal API still answers.
    options.devFaults = false;
    TestServer plain(options);
    EXPECT_EQ(plain.post("/__dev/faults", {{"path", "/api/system/config"}, {"status", 500}}).status, 404);
    EXPECT_EQ(plain.get("/__dev/outbox?email=a@b.c").status, 404);
    EXPECT_EQ(plain.get(api("/system/config")).status, 200);
}

TEST(ApiRestart, accountsTokensAndDataSurviveARestart)
{
    TestServer server;
    const auto [access, refresh] = server.registerUser("keep@example.com");
    server.post(api("/vocabulary/add"), {{"word", "keep"}, {"translation", "保留"}}, access);
    // The access token from before the restart must still verify, which needs the signing key to
    // persist.
    server.restart();
    EXPECT_EQ(server.get(api("/user/profile"), access).status, 200) << "the signing key is kept";
    EXPECT_EQ(server.get(api("/vocabulary/list"), access).body["data"]["total"], 1);
    EXPECT_EQ(server.post(api("/auth/refresh"), {{"refresh_token", refresh}}).status, 200);
    const auto secret = server.options().dataDir / "jwt_secret";
    // Masking with perms::all and comparing to owner read and write means the key file must be
    // exactly mode 0600.
    EXPECT_EQ(std::filesystem::status(secret).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}
