#pragma once

#include "core/json.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace devserver {

// Faults a test asks for, matched on the request path: a delay, a dropped connection, or a
// fixed status with a message. Each rule fires a given number of times (or forever).
struct FaultRule {
    std::string path;
    std::optional<std::string> method;
    std::int64_t delayMs = 0;
    bool drop = false;
    std::optional<int> status;
    std::string message;
    std::int64_t remaining = -1;
};

class FaultInjector {
public:
    // Refuses (ApiError 400) a rule that does nothing or names a bad status.
    static FaultRule ruleFromJson(const Json& body);

    void add(FaultRule rule);
    void clear();

    // Applies the first matching rule; true when the request is answered (or dropped) here.
    bool intercept(const httplib::Request& req, httplib::Response& res);

private:
    std::optional<FaultRule> take(const httplib::Request& req);

    std::mutex _mutex;
    std::vector<FaultRule> _rules;
};

} // namespace devserver
