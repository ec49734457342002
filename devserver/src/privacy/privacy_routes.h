#pragma once

#include "http/route_module.h"

namespace devserver {

class CreditBook;
class Database;
class SystemConfig;

// GET "/privacy/export" (everything kept about the account) and POST "/privacy/deletion-requests"
// (recorded for support to handle; nothing is deleted here).
class PrivacyRoutes : public RouteModule {
public:
    PrivacyRoutes(Database& db, const CreditBook& credits, const SystemConfig& config);
    void addRoutes(Router& router) override;

private:
    Database& _db;
    const CreditBook& _credits;
    const SystemConfig& _config;
};

} // namespace devserver
