#pragma once

#include "http/route_module.h"

namespace devserver {

class Database;
class DevOutbox;
class SessionTokens;

// Reset codes: six digits, kept only as a hash, valid 10 minutes, 5 tries, one per minute.
// Setting a new password ends every session of the account.
class PasswordResetRoutes : public RouteModule {
public:
    PasswordResetRoutes(Database& db, const SessionTokens& tokens, DevOutbox& outbox);
    void addRoutes(Router& router) override;

private:
    Database& _db;
    const SessionTokens& _tokens;
    DevOutbox& _outbox;
};

} // namespace devserver
