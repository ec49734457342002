#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace devserver {

// Recent failures per key (an address, an account). A key with `limit` failures younger than
// `window` waits until the oldest of them has aged out. Keys without recent failures are dropped,
// so the log holds at most `limit` moments for each key that failed lately.
class FailureLog {
public:
    FailureLog(int limit, std::chrono::seconds window);

    // How long the key must wait before its next try; nothing when it may try now.
    std::optional<std::chrono::seconds> waitFor(const std::string& key);
    void add(const std::string& key);
    void clear(const std::string& key);

private:
    using Clock = std::chrono::steady_clock;
    using Moments = std::deque<Clock::time_point>;

    void dropAged(Clock::time_point now);

    const std::size_t _limit;
    const std::chrono::seconds _window;
    std::mutex _mutex;
    std::unordered_map<std::string, Moments> _failures;
};

} // namespace devserver
