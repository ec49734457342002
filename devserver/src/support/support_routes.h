#pragma once

#include "http/route_module.h"

namespace devserver {

class Database;

// POST "/support/tickets": a ticket kept with the signed-in account; answered 201.
class SupportRoutes : public RouteModule {
public:
    explicit SupportRoutes(Database& db);
    void addRoutes(Router& router) override;

private:
    Database& _db;
};

} // namespace devserver
