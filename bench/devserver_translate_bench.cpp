// Loopback figures of the development server's POST /translate/text: the p50/p95 latency of a
// 20-word sentence, one request at a time, and answers per second with a few clients at once.
// The server runs in this process on a free 127.0.0.1 port over a temporary data folder; every
// loop is bounded by a request count and a time limit.
#include "bench_dev_server.h"
#include "core/json.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <thread>
#include <vector>

using namespace devserver;
using Clock = std::chrono::steady_clock;

namespace {

// Up to 400 requests per detail level, unless the 20 s limit runs out first.
constexpr int latencyRequests = 400;
constexpr int throughputClients = 4;
// At most 4 × 1500 = 6000 requests in all, also cut off by the same 20 s limit.
constexpr int throughputRequestsPerClient = 1500;
constexpr auto timeLimit = std::chrono::seconds(20);

// Twenty words each.
const std::vector<std::string> sentences{
    "The quick brown fox jumps over the lazy dog while the farmer watches from his small wooden house today",
    "She took off her heavy coat and sat down near the warm fire to read a very interesting book",
    "Our teacher asked every student to write a short story about their favourite holiday before next Monday morning",
    "Many people believe that learning a new language opens doors to different cultures and better jobs around the world",
    "After the long meeting we walked to the station and caught the last train back to the quiet city",
};

// Succeeds only on HTTP 200; a transport failure gives no answer and also counts as a failure.
bool translate(httplib::Client& client, const httplib::Headers& headers, const std::string& text,
               const std::string& detail)
{
    const Json body{{"text", text}, {"detail_level", detail}};
    const auto answer = client.Post("/api/translate/text", headers, body.dump(), "application/json");
    return answer && answer->status == 200;
}

// Sends requests one at a time over a single keep-alive connection, so each sample is one request
// and answer without any connection setup. On the first failure it returns without printing, so a
// failed level shows no figures at all.
void measureLatency(int port, const httplib::Headers& headers, const std::string& detail)
{
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    std::vector<double> samples;
    const auto deadline = Clock::now() + timeLimit;
    for (int i = 0; i < latencyRequests && Clock::now() < deadline; ++i) {
        const auto started = Clock::now();
        // Cycles through the five sentences: request 7 uses 7 % 5 = 2, the third one.
        if (!translate(client, headers, sentences[static_cast<std::size_t>(i) % sentences.size()], detail)) {
            std::cerr << "request failed" << std::endl;
            return;
        }
        samples.push_back(benchMilliseconds(Clock::now() - started));
    }
    // The printed request count is below 400 when the time limit cut the loop short.
    std::printf("latency, 20-word sentence, detail %-6s: p50 %.2f ms, p95 %.2f ms (%zu requests)\n",
                detail.c_str(), benchPercentile(samples, 0.50), benchPercentile(samples, 0.95), samples.size());
}

// Four threads share the answered and failed counters, which are atomic. The rate is taken over
// the whole span from before the threads start to after the last join, so thread start-up is part
// of the seconds.
void measureThroughput(int port, const httplib::Headers& headers)
{
    std::atomic<int> answered{0};
    std::atomic<int> failed{0};
    const auto started = Clock::now();
    const auto deadline = started + timeLimit;
    std::vector<std::thread> clients;
    for (int c = 0; c < throughputClients; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            for (int i = 0; i < throughputRequestsPerClient && Clock::now() < deadline; ++i) {
                // Offsetting by the client number makes the clients start on different sentences:
                // client 2's first request uses sentence 2.
                const auto& text = sentences[static_cast<std::size_t>(i + c) % sentences.size()];
                (translate(client, headers, text, "medium") ? answered : failed)++;
            }
        });
    }
    for (std::thread& client : clients)
        client.join();
    // Answers per second is answered divided by this; for example, 6000 answers in 12.0 s gives
    // 500/s.
    const double seconds = benchMilliseconds(Clock::now() - started) / 1000.0;
    std::printf("throughput, %d clients, detail medium: %.0f answers/s (%d answers, %d failures, %.1f s)\n",
                throughputClients, answered / seconds, answered.load(), failed.load(), seconds);
}

} // namespace

int main()
{
    BenchDevServer server;
    httplib::Client client = server.client();
    // ORs each warm-up result into status, so one failed warm-up makes it 1. That skips every
    // measurement and becomes the exit code.
    int status = 0;
    // The first translation waits for the dictionaries and fills the phonetic cache.
    for (const std::string& sentence : sentences)
        status |= translate(client, server.headers(), sentence, "high") ? 0 : 1;
    if (status == 0) {
        for (const char* detail : {"low", "medium", "high"})
            measureLatency(server.port(), server.headers(), detail);
        measureThroughput(server.port(), server.headers());
    }
    return status;
}
