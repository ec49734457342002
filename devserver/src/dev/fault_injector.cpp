/*
 * Holds test-requested fault rules behind a mutex and applies them to incoming requests.
 * ruleFromJson turns a request body into a checked FaultRule, and add and clear change the list.
 * intercept calls take to pick and count down the first rule that matches path and method, then
 * sleeps, drops the connection or answers with an error status.
 */
#include "dev/fault_injector.h"

#include "http/api_error.h"
#include "http/envelope.h"
#include "http/request_fields.h"

#include <httplib.h>

#include <chrono>
#include <thread>

namespace devserver {

namespace {

constexpr std::int64_t longestDelayMs = 120000;

} // namespace

FaultRule FaultInjector::ruleFromJson(const Json& body)
{
    FaultRule rule;
    rule.path = requiredString(body, "path", "path is required");
    rule.method = string(body, "method");
    rule.delayMs = body.contains("delay_ms") ? requiredInteger(body, "delay_ms") : 0;
    // drop is true only when it is the JSON boolean true; any other type counts as false.
    rule.drop = body.value("drop", Json(false)).is_boolean() && body.value("drop", false);
    if (body.contains("status")) {
        const std::int64_t status = requiredInteger(body, "status");
        if (status < 200 || status > 599)
            throw ApiError(400, "status must be from 200 to 599");
        rule.status = static_cast<int>(status);
    }
    rule.message = string(body, "message").value_or("Injected failure");
    // Without times the count is -1, which take never counts down, so the rule fires until clear
    // is called.
    rule.remaining = body.contains("times") ? requiredInteger(body, "times") : -1;
    if (rule.delayMs < 0 || rule.delayMs > longestDelayMs)
        throw ApiError(400, "delay_ms must be from 0 to 120000");
    // A rule with only a delay is allowed: it slows the request, then lets it through.
    if (rule.delayMs == 0 && !rule.drop && !rule.status)
        throw ApiError(400, "A fault needs delay_ms, drop or status");
    return rule;
}

void FaultInjector::add(FaultRule rule)
{
    std::lock_guard lock(_mutex);
    _rules.push_back(std::move(rule));
}

void FaultInjector::clear()
{
    std::lock_guard lock(_mutex);
    _rules.clear();
}

std::optional<FaultRule> FaultInjector::take(const httplib::Request& req)
{
    std::lock_guard lock(_mutex);
    for (auto rule = _rules.begin(); rule != _rules.end(); ++rule) {
        // The path must match exactly, and a rule without a method matches every method.
        if (rule->path != req.path || (rule->method && *rule->method != req.method))
            continue;
        FaultRule taken = *rule;
        // The copy is taken before erase invalidates the iterator. With times 2, the first match
        // leaves 1, and the second reaches 0 and removes the rule.
        if (rule->remaining > 0 && --rule->remaining == 0)
            _rules.erase(rule);
        return taken;
    }
    return std::nullopt;
}

bool FaultInjector::intercept(const httplib::Request& req, httplib::Response& res)
{
    const auto rule = take(req);
    if (!rule)
        return false;
    // The sleep runs after take has released the mutex, so a delayed request does not stop other
    // requests from being matched.
    if (rule->delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(rule->delayMs));
    if (rule->drop) {
        // The headers go out, then the body provider gives up: the client sees the connection
        // close in the middle of the answer.
        res.set_content_provider(1, "application/json",
                                 [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return true;
    }
    if (rule->status) {
        sendError(res, *rule->status, rule->message);
        return true;
    }
    // A delay-only rule ends here, and false tells the caller the request was not answered.
    return false;
}

} // namespace devserver
