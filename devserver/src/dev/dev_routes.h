#pragma once

#include "http/route_module.h"

namespace devserver {

class CreditBook;
class Database;
class DevOutbox;
class FaultInjector;
class SessionTokens;
class SystemConfig;

// Development endpoints under "/__dev/", registered only when the server runs with
// --dev-faults: faults, expiring a user's access tokens now, the mail outbox, completing a
// plan order, and setting a balance.
class DevRoutes : public RouteModule {
public:
    DevRoutes(Database& db, FaultInjector& faults, const SessionTokens& tokens, const DevOutbox& outbox,
              const CreditBook& credits, const SystemConfig& config);
    void addRoutes(Router& router) override;

private:
    Database& _db;
    FaultInjector& _faults;
    const SessionTokens& _tokens;
    const DevOutbox& _outbox;
    const CreditBook& _credits;
    const SystemConfig& _config;
};

} // namespace devserver
