/*
 * Registers one route for signed-in users that creates an order for a plan: the body's plan_sku is
 * looked up in the system configuration, and the order is created inside one database transaction
 * whose result goes back in the success envelope.
 */
#include "billing/billing_routes.h"

#include "billing/orders.h"
#include "config/system_config.h"
#include "http/api_error.h"
#include "http/envelope.h"
#include "http/request_fields.h"
#include "http/router.h"
#include "store/database.h"

#include <httplib.h>

namespace devserver {

BillingRoutes::BillingRoutes(Database& db, const SystemConfig& config)
    : _db(db)
    , _config(config)
{
}

void BillingRoutes::addRoutes(Router& router)
{
    router.postForUser("/billing/paypal/orders", [this](const httplib::Request& req, httplib::Response& res,
                                                        std::int64_t userId) {
        const std::string sku = requiredString(jsonObjectBody(req), "plan_sku", "plan_sku is required");
        const auto plan = _config.plan(sku);
        // An unknown SKU is refused with 400 before any database work starts.
        if (!plan)
            throw ApiError(400, "Unknown plan: " + sku);
        sendOk(res, _db.transaction([&](Database& tx) { return createOrder(tx, userId, sku, *plan); }),
               "Order created");
    });
}

} // namespace devserver
