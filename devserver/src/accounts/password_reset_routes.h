#pragma once

#include "http/route_module.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace devserver {

class Database;
class DevOutbox;
class SessionTokens;
class SignInThrottle;

// Reset codes: six digits, kept only as a hash, valid 10 minutes, 5 tries each, one code per
// `codeInterval`. Wrong codes also count per account across its codes, and per address (see
// SignInThrottle). Setting a new password ends every session of the account.
class PasswordResetRoutes : public RouteModule {
public:
    PasswordResetRoutes(Database& db, const SessionTokens& tokens, DevOutbox& outbox, SignInThrottle& throttle,
                        std::chrono::seconds codeInterval);
    void addRoutes(Router& router) override;

private:
    // The account with this address, for an address that may still try; 404 (counted) when none.
    std::int64_t accountId(const std::string& email, const httplib::Request& req, httplib::Response& res);

    Database& _db;
    const SessionTokens& _tokens;
    DevOutbox& _outbox;
    SignInThrottle& _throttle;
    const std::chrono::seconds _codeInterval;
};

} // namespace devserver
