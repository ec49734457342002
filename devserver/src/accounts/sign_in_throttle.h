#pragma once

#include "accounts/failure_log.h"
#include "accounts/sign_in_limits.h"

#include <cstdint>
#include <string>

namespace httplib {
struct Response;
}

namespace devserver {

// Counts wrong passwords and reset codes per account and per address (see SignInLimits). While an
// address, or an account for one kind of secret, has used up its tries, sign-in and reset are
// refused with 429 "Too many requests" and a Retry-After header, before any password is hashed.
// Kept in memory: a restart forgets the counts.
class SignInThrottle {
public:
    enum class Secret { password, resetCode };

    explicit SignInThrottle(const SignInLimits& limits);

    // Refuse (ApiError 429, with the header on `res`) while the address or the account must wait.
    void checkAddress(const std::string& address, httplib::Response& res);
    void checkAccount(std::int64_t accountId, Secret secret, httplib::Response& res);

    // A try for an account that does not exist.
    void unknownAccount(const std::string& address);
    void wrongSecret(const std::string& address, std::int64_t accountId, Secret secret);
    // The account's counts start again: a right password clears its wrong passwords, a right reset
    // code (which sets a new password) its wrong codes and passwords. The address keeps its count.
    void rightSecret(std::int64_t accountId, Secret secret);

private:
    FailureLog& accountLog(Secret secret);

    FailureLog _addresses;
    FailureLog _passwords;
    FailureLog _codes;
};

} // namespace devserver
