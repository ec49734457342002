/*
 * Declares the route module for e-mail registration, sign-in and token renewal. It holds
 * references to shared services, so those services must outlive it.
 */
#pragma once

#include "http/route_module.h"

namespace devserver {

class CreditBook;
class Database;
class SessionTokens;
class SignInThrottle;
class SystemConfig;

// E-mail registration and sign-in (throttled: see SignInThrottle), and token renewal.
class AuthRoutes : public RouteModule {
public:
    AuthRoutes(Database& db, const SessionTokens& tokens, const CreditBook& credits,
               const SystemConfig& config, SignInThrottle& throttle);
    void addRoutes(Router& router) override;

private:
    Database& _db;
    const SessionTokens& _tokens;
    const CreditBook& _credits;
    const SystemConfig& _config;
    SignInThrottle& _throttle;
};

} // namespace devserver
