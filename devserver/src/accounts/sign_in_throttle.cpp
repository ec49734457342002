/*
 * Keeps three FailureLogs: one keyed by remote address, and two keyed by decimal account id, for
 * passwords and for reset codes. The check calls consult a log and turn any wait into a 429
 * through refuse. The recording calls add or clear moments once the caller knows the outcome.
 */
#include "accounts/sign_in_throttle.h"

#include "http/api_error.h"

#include <httplib.h>

#include <algorithm>

namespace devserver {

namespace {

[[noreturn]] void refuse(std::chrono::seconds wait, httplib::Response& res)
{
    // Minutes are rounded up with a floor of 1, so 61 s reads as 2 minutes and 30 s as 1 minute.
    // Retry-After carries the exact seconds.
    const std::int64_t minutes = std::max<std::int64_t>(1, (wait.count() + 59) / 60);
    res.set_header("Retry-After", std::to_string(wait.count()));
    // The client knows this refusal by "too many requests".
    throw ApiError(429,
                   "Too many requests: too many failed attempts. Please try again in " + std::to_string(minutes)
                       + (minutes == 1 ? " minute" : " minutes"),
                   Json{{"retry_after", wait.count()}});
}

} // namespace

SignInThrottle::SignInThrottle(const SignInLimits& limits)
    : _addresses(limits.failuresPerAddress, limits.window)
    , _passwords(limits.wrongPasswordsPerAccount, limits.window)
    , _codes(limits.wrongCodesPerAccount, limits.window)
{
}

FailureLog& SignInThrottle::accountLog(Secret secret)
{
    // Separate logs let each kind of secret keep its own limit under the same account key.
    return secret == Secret::password ? _passwords : _codes;
}

void SignInThrottle::checkAddress(const std::string& address, httplib::Response& res)
{
    if (const auto wait = _addresses.waitFor(address))
        refuse(*wait, res);
}

void SignInThrottle::checkAccount(std::int64_t accountId, Secret secret, httplib::Response& res)
{
    if (const auto wait = accountLog(secret).waitFor(std::to_string(accountId)))
        refuse(*wait, res);
}

void SignInThrottle::unknownAccount(const std::string& address)
{
    _addresses.add(address);
}

void SignInThrottle::wrongSecret(const std::string& address, std::int64_t accountId, Secret secret)
{
    _addresses.add(address);
    accountLog(secret).add(std::to_string(accountId));
}

void SignInThrottle::rightSecret(std::int64_t accountId, Secret secret)
{
    _passwords.clear(std::to_string(accountId));
    if (secret == Secret::resetCode)
        _codes.clear(std::to_string(accountId));
}

} // namespace devserver
