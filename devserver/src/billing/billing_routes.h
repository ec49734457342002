#pragma once

#include "http/route_module.h"

namespace devserver {

class Database;
class SystemConfig;

// POST "/billing/paypal/orders": an order for a plan and the address where it is approved.
class BillingRoutes : public RouteModule {
public:
    BillingRoutes(Database& db, const SystemConfig& config);
    void addRoutes(Router& router) override;

private:
    Database& _db;
    const SystemConfig& _config;
};

} // namespace devserver
