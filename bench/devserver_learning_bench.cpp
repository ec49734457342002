// How long the development server takes to generate learning material, one request at a time
// on 127.0.0.1, against the target of well under a second each: a topic's first 25 words
// (POST /learning/topics/) for a few themes in English and Chinese, then a listening passage,
// a reading article, a writing task and a speaking scenario for each preset topic.
#include "bench_dev_server.h"
#include "core/json.h"

#include <cstdio>
#include <functional>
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

struct Timing {
    std::vector<double> samples;
    bool failed = false;
};

// Posts each body to the path, `rounds` times over; `check` sees every answer's data.
Timing timePosts(httplib::Client& client, const BenchDevServer& server, const std::string& path,
                 const std::vector<Json>& bodies, const std::function<void(const Json&)>& check = {})
{
    Timing timing;
    for (int round = 0; round < rounds; ++round) {
        for (const Json& body : bodies) {
            const auto started = Clock::now();
            const auto answer = client.Post(path, server.headers(), body.dump(), "application/json");
            timing.samples.push_back(benchMilliseconds(Clock::now() - started));
            if (!answer || answer->status != 200) {
                std::cerr << path << " " << body.dump() << " failed" << std::endl;
                timing.failed = true;
                return timing;
            }
            if (check)
                check(Json::parse(answer->body)["data"]);
        }
    }
    return timing;
}

bool reportTiming(const char* what, const Timing& timing)
{
    if (timing.samples.empty()) {
        std::printf("%s: nothing was timed\n", what);
        return false;
    }
    std::printf("%s, %zu requests: p50 %.1f ms, p95 %.1f ms, max %.1f ms (target < %.0f ms)\n", what,
                timing.samples.size(), benchPercentile(timing.samples, 0.5), benchPercentile(timing.samples, 0.95),
                benchPercentile(timing.samples, 1.0), targetMs);
    return !timing.failed && benchPercentile(timing.samples, 1.0) < targetMs;
}

} // namespace

int main()
{
    BenchDevServer server;
    httplib::Client client = server.client();
    client.set_read_timeout(30, 0);
    // The first call waits for the dictionaries to load; it is not a figure of generation.
    const auto topics = client.Get("/api/learning/topics/", server.headers());
    client.Post("/api/learning/topics/", server.headers(),
                Json{{"name", "warm-up"}, {"difficulty", "B1"}, {"word_count", 25}}.dump(), "application/json");

    std::vector<Json> newTopics;
    for (const auto& [name, description] : themes)
        newTopics.push_back({{"name", name}, {"description", description}, {"difficulty", "B1"}, {"icon", "📚"},
                             {"auto_generate_words", true}, {"word_count", 25}});
    std::size_t shortest = 25;
    const Timing words = timePosts(client, server, "/api/learning/topics/", newTopics, [&](const Json& data) {
        shortest = std::min(shortest, data["words_generated"].get<std::size_t>());
    });
    bool ok = reportTiming("topic with 25 generated words", words);
    std::printf("fewest words made: %zu\n", shortest);

    std::vector<Json> presets;
    const Json listed = topics ? Json::parse(topics->body)["data"]["topics"] : Json::array();
    for (const Json& topic : listed) {
        if (topic["is_preset"] == true)
            presets.push_back({{"topic_id", topic["id"]}});
    }
    ok = reportTiming("listening passage of 120 s with its questions",
                      timePosts(client, server, "/api/learning/listening/generate", presets))
        && ok;
    ok = reportTiming("reading article of 500 words with its questions",
                      timePosts(client, server, "/api/learning/reading/generate", presets))
        && ok;
    ok = reportTiming("writing task with questions and key words",
                      timePosts(client, server, "/api/learning/writing/generate-prompt", presets))
        && ok;
    ok = reportTiming("speaking scenario with the partner's first line",
                      timePosts(client, server, "/api/learning/speaking/start", presets))
        && ok;
    return ok ? 0 : 2;
}
