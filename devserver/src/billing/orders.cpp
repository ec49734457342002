/*
 * Creates plan orders, marks them paid and lists them, all through the caller's Database
 * transaction. createOrder inserts a CREATED row and reads it back through orderJson.
 * markOrderPaid moves a CREATED order to COMPLETED, extends the user's subscription by 30 days and
 * grants the credits named in the SystemConfig plan object. userOrders lists one user's orders.
 * Every answer is built by orderJson from a query that starts with the shared columns text, so the
 * column order there fixes the indexes orderJson reads.
 */
#include "billing/orders.h"

#include "billing/credit_book.h"
#include "config/system_config.h"
#include "core/clock.h"
#include "core/secure_random.h"
#include "http/api_error.h"
#include "store/database.h"
#include "store/row_list.h"

#include <algorithm>
#include <cctype>

namespace devserver {

namespace {

constexpr std::int64_t planDays = 30;

// Reads columns 0 to 5 in the order the columns text selects them; a NULL paid_at, as on an unpaid
// order, becomes JSON null rather than a date.
Json orderJson(const Statement& row)
{
    Json order;
    order["order_id"] = row.text(0);
    order["plan_sku"] = row.text(1);
    order["amount_usd"] = row.real(2);
    order["status"] = row.text(3);
    order["created_at"] = isoUtc(row.int64(4));
    const auto paid = row.optionalInt64(5);
    order["paid_at"] = paid ? Json(isoUtc(*paid)) : Json(nullptr);
    return order;
}

// Ends in a space so a WHERE clause can be appended directly.
constexpr const char* columns = "SELECT id, plan_sku, amount_usd, status, created_at, paid_at FROM orders ";

} // namespace

std::string approvalUrl(const std::string& orderId)
{
    return "https://www.sandbox.paypal.com/checkoutnow?token=" + orderId;
}

Json createOrder(Database& tx, std::int64_t userId, const std::string& planSku, const Json& plan)
{
    // 9 random bytes give 18 hex digits, which are upper-cased and cut to 17 characters; that fits
    // the [A-Z0-9]{1,32} pattern of the development capture route.
    std::string id = randomHex(9);
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::toupper(c); });
    id = id.substr(0, 17);
    // A price_usd that is present but not a number is stored as 0.
    const double price = plan.value("price_usd", Json(0.0)).is_number() ? plan["price_usd"].get<double>() : 0.0;
    tx.prepare("INSERT INTO orders (id, user_id, plan_sku, amount_usd, status, created_at) "
               "VALUES (?, ?, ?, ?, 'CREATED', ?)")
        .bindAll(id, userId, planSku, price, unixNow())
        .run();
    // Reads the inserted row back so the answer carries the stored created_at and a null paid_at.
    auto row = tx.prepare(std::string(columns) + "WHERE id = ?");
    row.bindAll(id);
    row.step();
    Json order = orderJson(row);
    order["approval_url"] = approvalUrl(id);
    return order;
}

Json markOrderPaid(Database& tx, const std::string& orderId, const CreditBook& credits,
                   const SystemConfig& config)
{
    auto row = tx.prepare("SELECT user_id, plan_sku, status FROM orders WHERE id = ?");
    row.bindAll(orderId);
    if (!row.step())
        throw ApiError(404, "Order not found");
    // Only a CREATED order can be paid, so capturing the same order twice grants credits once and
    // the second call gets 409.
    if (row.text(2) != "CREATED")
        throw ApiError(409, "Order already captured");
    const std::int64_t userId = row.int64(0);
    const std::string sku = row.text(1);
    const auto plan = config.plan(sku);
    if (!plan)
        throw ApiError(409, "The order's plan is no longer sold");
    const std::int64_t now = unixNow();
    // The days added are planDays * 24 * 60 * 60 = 2,592,000 seconds. A user whose same plan ends
    // 10 days from now gets an end 40 days from now; a user switching plans, or whose plan has
    // lapsed, gets now plus 30 days.
    tx.prepare("UPDATE orders SET status = 'COMPLETED', paid_at = ? WHERE id = ?").bindAll(now, orderId).run();
    // A renewal of the same plan adds its days to what is left; another plan starts today.
    tx.prepare("UPDATE users SET subscription_end = "
               "CASE WHEN subscription_plan = ? AND subscription_end > ? THEN subscription_end ELSE ? END + ?, "
               "subscription_plan = ? WHERE id = ?")
        .bindAll(sku, now, now, planDays * 24 * 60 * 60, sku, userId)
        .run();
    // A plan without credit_granted grants 0 credits, and the ledger label falls back to the plan
    // key when the plan has no name.
    credits.grant(tx, userId, plan->value("credit_granted", std::int64_t{0}), LedgerEntryKind::purchase,
                  plan->value("name", sku));
    auto paid = tx.prepare(std::string(columns) + "WHERE id = ?");
    paid.bindAll(orderId);
    paid.step();
    return orderJson(paid);
}

Json userOrders(Database& tx, std::int64_t userId)
{
    // Orders come oldest first, and each row becomes an order object through orderJson.
    return userRows(tx, std::string(columns) + "WHERE user_id = ? ORDER BY created_at", userId, orderJson);
}

} // namespace devserver
