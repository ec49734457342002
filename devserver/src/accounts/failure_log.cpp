/*
 * Keeps a queue of failure moments on the steady clock for each key, guarded by one mutex. Every
 * waitFor and add first drops moments older than the window across all keys. As a result, a key's
 * queue never exceeds the limit, and keys with no moments left vanish.
 */
#include "accounts/failure_log.h"

#include <algorithm>
#include <iterator>

namespace devserver {

FailureLog::FailureLog(int limit, std::chrono::seconds window)
    : _limit(static_cast<std::size_t>(std::max(limit, 1)))
    , _window(window)
{
}

std::optional<std::chrono::seconds> FailureLog::waitFor(const std::string& key)
{
    std::lock_guard lock(_mutex);
    const auto now = Clock::now();
    dropAged(now);
    const auto found = _failures.find(key);
    if (found == _failures.end() || found->second.size() < _limit)
        return std::nullopt;
    // Whole seconds, rounded up: an answer never invites a try that is still refused.
    const auto left = found->second.front() + _window - now;
    return std::chrono::ceil<std::chrono::seconds>(left);
}

void FailureLog::add(const std::string& key)
{
    std::lock_guard lock(_mutex);
    const auto now = Clock::now();
    dropAged(now);
    Moments& moments = _failures[key];
    moments.push_back(now);
    if (moments.size() > _limit)
        moments.pop_front();
}

void FailureLog::clear(const std::string& key)
{
    std::lock_guard lock(_mutex);
    _failures.erase(key);
}

void FailureLog::dropAged(Clock::time_point now)
{
    for (auto entry = _failures.begin(); entry != _failures.end();) {
        Moments& moments = entry->second;
        while (!moments.empty() && moments.front() + _window <= now)
            moments.pop_front();
        entry = moments.empty() ? _failures.erase(entry) : std::next(entry);
    }
}

} // namespace devserver
