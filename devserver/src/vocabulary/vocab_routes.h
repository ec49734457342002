#pragma once

#include "http/route_module.h"

namespace devserver {

class Database;

// The vocabulary book: add, list (a page at a time), remove.
class VocabRoutes : public RouteModule {
public:
    explicit VocabRoutes(Database& db);
    void addRoutes(Router& router) override;

private:
    Database& _db;
};

} // namespace devserver
