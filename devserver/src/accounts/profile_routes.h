#pragma once

#include "http/route_module.h"

namespace devserver {

class CreditBook;
class Database;

// The signed-in user's profile, credit summary and credit ledger.
class ProfileRoutes : public RouteModule {
public:
    ProfileRoutes(Database& db, const CreditBook& credits);
    void addRoutes(Router& router) override;

private:
    Database& _db;
    const CreditBook& _credits;
};

} // namespace devserver
