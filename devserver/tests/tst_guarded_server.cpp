// Connections that misbehave (silent, trickling, half-closed) cannot keep the server from
// answering, are cut at their limits, and a stop ends them without dropping answers being made.
#include "http/guarded_server.h"
#include "support/peer_socket.h"
#include "support/test_server.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace devserver;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// A request head without its closing blank line, so the server keeps waiting for more.
const std::string partialHead = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n";

// A bare guarded server with short limits and two routes: an instant one and a slow one.
class Guarded : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.Get("/ping", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("pong", "text/plain");
        });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(600ms);
            res.set_content("done", "text/plain");
        });
        // Refused before its body is read, as an injected fault is.
        server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
            if (req.path != "/refused")
                return httplib::Server::HandlerResponse::Unhandled;
            res.status = 401;
            return httplib::Server::HandlerResponse::Handled;
        });
        // The server picks a free port; listening runs on its own thread until shutDown.
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
    }

    // A test that stops the server itself puts a no-op thread in serving, so this join still has a
    // joinable thread.
    void TearDown() override
    {
        server.shutDown();
        serving.join();
    }

    static ConnectionLimits shortLimits()
    {
        ConnectionLimits limits;
        // One second for idle and for request arrival keeps each test within a few seconds.
        limits.idleWait = 1s;
        limits.requestArrival = 1s;
        limits.spareWorkers = 2;
        limits.mostWorkers = 64;
        return limits;
    }

    // Declared before port and serving, so the server exists when SetUp binds it.
    GuardedServer server{shortLimits()};
    int port = 0;
    std::thread serving;
};

} // namespace

TEST(GuardedDevServer, answersAtOnceWhileFiftyIdleAndSlowConnectionsAreOpen)
{
    TestServer server;
    std::vector<PeerSocket> peers;
    // Fifty connections that send nothing, ten with a half-sent head and ten with the writing side
    // closed, all open at once.
    for (int i = 0; i < 50; ++i)
        peers.emplace_back(server.port());
    for (int i = 0; i < 10; ++i) {
        PeerSocket& slow = peers.emplace_back(server.port());
        slow.send(partialHead);
    }
    for (int i = 0; i < 10; ++i)
        peers.emplace_back(server.port()).closeWriting();

    const auto started = Clock::now();
    const Answer answer = server.get(api("/system/config"));
    EXPECT_EQ(answer.status, 200);
    // The answer must come within a second despite the seventy open peers.
    EXPECT_LT(Clock::now() - started, 1s);
}

TEST(GuardedDevServer, answerToAnOversizedBodyReachesPeersStillSendingIt)
{
    // The refusal goes out once the head is read, while these peers are still sending the body:
    // each sends a piece once the server has taken the one before, as an upload on a slow link
    // does, and reads the answer only after the whole body, as an HTTP client does.
    TestServer server;
    // A 17 MiB body, which the server must refuse with 413.
    const std::size_t bodySize = 17 * 1024 * 1024;
    const std::string piece(256 * 1024, 'x');
    const std::string head = "POST " + api("/vocabulary/add") + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: application/json\r\nContent-Length: "
                             + std::to_string(bodySize) + "\r\n\r\n";
    std::vector<std::string> answers(4);
    std::vector<std::thread> uploads;
    for (std::string& answer : answers) {
        // Each thread gets the port by value and its own element of answers by reference, so no
        // two threads write the same string.
        uploads.emplace_back([&, port = server.port()] {
            PeerSocket peer(port);
            bool sent = peer.send(head);
            for (std::size_t offset = 0; sent && offset < bodySize; offset += piece.size())
                sent = peer.send(piece) && peer.waitUntilTaken(20s);
            if (!sent) {
                // A failed send is recorded as the answer, so the checks below print it.
                answer = "(the connection failed while the body was being sent)";
                return;
            }
            peer.closeWriting();
            answer = peer.readUntilClosed(20s);
        });
    }
    for (std::thread& upload : uploads)
        upload.join();
    for (const std::string& answer : answers) {
        EXPECT_NE(answer.find("HTTP/1.1 413"), std::string::npos) << answer.substr(0, 300);
        EXPECT_NE(answer.find("\"code\":413"), std::string::npos) << answer.substr(0, 300);
    }
}

TEST_F(Guarded, silentAndTricklingConnectionsAreClosedAtTheirLimits)
{
    PeerSocket silent(port);
    // Should close near the one-second idle limit; 3s leaves slack.
    EXPECT_TRUE(silent.closedWithin(3s)) << "a connection that never sends a request";

    // A byte every 100 ms would pass any time-out per read; the request as a whole is late.
    PeerSocket trickling(port);
    const auto started = Clock::now();
    bool open = trickling.send(partialHead);
    // Sends one byte every 100 ms for up to 5s, stopping as soon as a send fails or the peer sees
    // the connection closed.
    while (open && Clock::now() - started < 5s) {
        std::this_thread::sleep_for(100ms);
        open = trickling.send("X") && !trickling.closedWithin(0ms);
    }
    EXPECT_FALSE(open);
    // The one-second arrival limit plus slack; the trickle must not reset it.
    EXPECT_LT(Clock::now() - started, 1800ms);
}

TEST_F(Guarded, requestNamingTheWholeAddressAsThroughAProxyIsRouted)
{
    PeerSocket proxied(port);
    // An absolute-form request target must still reach /ping, with its query string left off the
    // route.
    proxied.send("GET http://quelm-api.invalid:8787/ping?x=1 HTTP/1.1\r\nHost: quelm-api.invalid:8787\r\n"
                 "Connection: close\r\n\r\n");
    const std::string answer = proxied.readUntilClosed(2s);
    EXPECT_NE(answer.find("200 OK"), std::string::npos) << answer;
    EXPECT_NE(answer.find("pong"), std::string::npos) << answer;
}

TEST_F(Guarded, bodyOfARequestRefusedEarlyIsNotTakenForTheNextRequest)
{
    PeerSocket peer(port);
    // Content-Length 21 is exactly the JSON body, which itself reads like a request. If the body
    // were left unread, it would be parsed as the next request and give 400. The request after it
    // closes the connection, so readUntilClosed ends.
    peer.send("POST /refused HTTP/1.1\r\nHost: x\r\nContent-Length: 21\r\n\r\n{\"text\": \"GET /ping\"}"
              "GET /ping HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    const std::string answers = peer.readUntilClosed(2s);
    EXPECT_EQ(answers.find("400"), std::string::npos) << answers;
    EXPECT_NE(answers.find("401"), std::string::npos) << answers;
    EXPECT_NE(answers.find("pong"), std::string::npos) << answers;
}

TEST_F(Guarded, oversizedHeadIsRefused)
{
    PeerSocket feeding(port);
    feeding.send(partialHead);
    // Each header line is 1009 bytes, about 200 KB in all. Closing within 500 ms, well inside the
    // arrival limit, shows that size rather than time cut the connection.
    const std::string header = "X-Pad: " + std::string(1000, 'a') + "\r\n";
    bool open = true;
    for (int i = 0; i < 200 && open; ++i)
        open = feeding.send(header);
    EXPECT_TRUE(feeding.closedWithin(500ms)) << "cut off long before the time for a request is up";
}

TEST_F(Guarded, stopRefusesArrivingRequestsAndSendsAnswersBeingMade)
{
    // One idle connection and one with a half-sent head, while a /slow request takes 600 ms.
    PeerSocket silent(port);
    PeerSocket arriving(port);
    arriving.send(partialHead);
    std::string slowAnswer;
    std::thread asking([&] {
        httplib::Client client("127.0.0.1", port);
        if (const auto answer = client.Get("/slow"))
            slowAnswer = answer->body;
    });
    // Gives the slow request time to reach its handler before the stop.
    std::this_thread::sleep_for(200ms);

    const auto stopped = Clock::now();
    server.shutDown();
    serving.join();
    asking.join();
    // 900 ms covers the rest of the slow answer plus slack, and stays below the one-second idle
    // and arrival limits.
    EXPECT_LT(Clock::now() - stopped, 900ms)
        << "stops without waiting for idle or arriving requests";
    EXPECT_EQ(slowAnswer, "done");
    EXPECT_TRUE(silent.closedWithin(0ms));
    // The half-sent request gets no 200 after the stop.
    EXPECT_EQ(arriving.readUntilClosed(0ms).find("200 OK"), std::string::npos);
    EXPECT_FALSE(PeerSocket(port).connected());
    // Replaces the joined thread with a joinable no-op, so TearDown's join does not fail.
    serving = std::thread([] {});
}
