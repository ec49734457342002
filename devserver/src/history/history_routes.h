#pragma once

#include "http/route_module.h"

namespace devserver {

class Database;

// GET "/history/": the signed-in user's translations, newest first, a page at a time.
class HistoryRoutes : public RouteModule {
public:
    explicit HistoryRoutes(Database& db);
    void addRoutes(Router& router) override;

private:
    Database& _db;
};

} // namespace devserver
