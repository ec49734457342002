// How long the development server takes to make a topic's first 25 words: POST /learning/topics/
// for a few themes in English and Chinese, one request at a time on 127.0.0.1, against the
// target of well under a second.
#include "bench_dev_server.h"
#include "core/json.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

using namespace devserver;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double targetMs = 1000;
constexpr int rounds = 3;

const std::vector<std::pair<std::string, std::string>> themes{
    {"早餐", "点餐、食物和早晨的习惯"}, {"travel", ""}, {"天气", ""}, {"sports", "games and fitness"},
    {"office work", ""}, {"cooking", "kitchen"}, {"music", ""}, {"health", "doctor"},
};

} // namespace

int main()
{
    BenchDevServer server;
    httplib::Client client = server.client();
    client.set_read_timeout(30, 0);
    // The first call waits for the dictionaries to load; it is not a figure of generation.
    client.Get("/api/learning/topics/", server.headers());
    client.Post("/api/learning/topics/", server.headers(),
                Json{{"name", "warm-up"}, {"difficulty", "B1"}, {"word_count", 25}}.dump(), "application/json");

    std::vector<double> samples;
    std::size_t shortest = 25;
    for (int round = 0; round < rounds; ++round) {
        for (const auto& [name, description] : themes) {
            const Json body{{"name", name}, {"description", description}, {"difficulty", "B1"},
                            {"icon", "📚"}, {"auto_generate_words", true}, {"word_count", 25}};
            const auto started = Clock::now();
            const auto answer = client.Post("/api/learning/topics/", server.headers(), body.dump(), "application/json");
            samples.push_back(benchMilliseconds(Clock::now() - started));
            if (!answer || answer->status != 200) {
                std::cerr << "creating \"" << name << "\" failed" << std::endl;
                return 1;
            }
            const std::size_t made = Json::parse(answer->body)["data"]["words_generated"];
            shortest = std::min(shortest, made);
        }
    }
    std::printf("topic with 25 generated words, %zu requests: p50 %.1f ms, p95 %.1f ms, max %.1f ms "
                "(target < %.0f ms); fewest words made: %zu\n",
                samples.size(), benchPercentile(samples, 0.5), benchPercentile(samples, 0.95),
                benchPercentile(samples, 1.0), targetMs, shortest);
    return benchPercentile(samples, 1.0) < targetMs ? 0 : 2;
}
