#pragma once

#include "core/json.h"

#include <cstdint>
#include <string>

namespace devserver {

class CreditBook;
class Database;
class SystemConfig;

// Plan orders. No payment is taken here: an order waits until something marks it paid
// (the development endpoint), which grants the plan's credits and 30 days of the plan.
// Every function runs inside the caller's transaction.
Json createOrder(Database& tx, std::int64_t userId, const std::string& planSku, const Json& plan);

// Throws ApiError 404 for an unknown order and 409 for one already paid.
Json markOrderPaid(Database& tx, const std::string& orderId, const CreditBook& credits,
                   const SystemConfig& config);

Json userOrders(Database& tx, std::int64_t userId);

// The approval address the client opens; its host is on the payment provider's domain.
std::string approvalUrl(const std::string& orderId);

} // namespace devserver
