/*
 * Keeps each user's credit balance in the users row and pairs every change with a credit_ledger
 * row written by record, all inside the transaction the caller passes in. grant and charge change
 * the balance first and then record the signed amount, while creditInfo and ledgerEntries only
 * read.
 */
#include "billing/credit_book.h"

#include "config/system_config.h"
#include "core/clock.h"
#include "http/api_error.h"
#include "store/database.h"

namespace devserver {

CreditBook::CreditBook(const SystemConfig& config)
    : _config(config)
{
}

std::int64_t CreditBook::balance(Database& tx, std::int64_t userId) const
{
    auto query = tx.prepare("SELECT credit_balance FROM users WHERE id = ?");
    query.bindAll(userId);
    if (!query.step())
        throw ApiError(404, "User not found");
    return query.int64(0);
}

void CreditBook::record(Database& tx, std::int64_t userId, std::int64_t amount,
                        LedgerEntryKind kind, const std::string& detail) const
{
    tx.prepare("INSERT INTO credit_ledger (user_id, amount, transaction_type, description, created_at) "
               "VALUES (?, ?, ?, ?, ?)")
        .bindAll(userId, amount, ledgerTransactionType(kind),
                 ledgerDescription(kind, _config.market(), detail), unixNow())
        .run();
}

void CreditBook::grant(Database& tx, std::int64_t userId, std::int64_t amount, LedgerEntryKind kind,
                       const std::string& detail) const
{
    tx.prepare("UPDATE users SET credit_balance = credit_balance + ? WHERE id = ?")
        .bindAll(amount, userId)
        .run();
    record(tx, userId, amount, kind, detail);
}

void CreditBook::charge(Database& tx, std::int64_t userId, std::int64_t amount,
                        LedgerEntryKind kind) const
{
    // The guard in the WHERE clause makes the check and the deduction a single statement, so the
    // balance cannot drop below zero; zero changed rows means too few credits or no such user.
    tx.prepare("UPDATE users SET credit_balance = credit_balance - ? WHERE id = ? AND credit_balance >= ?")
        .bindAll(amount, userId, amount)
        .run();
    if (tx.changes() == 0) {
        Json data;
        data["required"] = amount;
        // Reading the balance here also turns a missing user into 404 instead of 402.
        data["balance"] = balance(tx, userId);
        throw ApiError(402, "Insufficient credits", data);
    }
    // A charge is recorded as a negative amount: charging 5 writes -5.
    record(tx, userId, -amount, kind, {});
}

void CreditBook::grantDailyGiftIfDue(Database& tx, std::int64_t userId) const
{
    const std::string today = utcDate(unixNow());
    // Claiming today's UTC date in the row first makes the gift once per day: a second sign-in on
    // the same day changes no rows and grants nothing.
    tx.prepare("UPDATE users SET last_daily_gift = ? WHERE id = ? AND "
               "(last_daily_gift IS NULL OR last_daily_gift <> ?)")
        .bindAll(today, userId, today)
        .run();
    const std::int64_t gift = _config.creditRule("daily_gift");
    // With daily_gift at zero or below, the date is still claimed but no credits are granted.
    if (tx.changes() > 0 && gift > 0)
        grant(tx, userId, gift, LedgerEntryKind::dailyGift);
}

Json CreditBook::creditInfo(Database& tx, std::int64_t userId) const
{
    auto query = tx.prepare(
        "SELECT credit_balance, subscription_plan, subscription_end FROM users WHERE id = ?");
    query.bindAll(userId);
    if (!query.step())
        throw ApiError(404, "User not found");
    const auto end = query.optionalInt64(2);
    // A subscription counts only while its end lies in the future; a past or missing end reports
    // plan "free" and a null end date.
    const bool active = end && *end > unixNow();
    Json info;
    info["credit_balance"] = query.int64(0);
    info["subscription_plan"] = active ? query.text(1) : "free";
    info["subscription_end_date"] = active ? Json(isoUtc(*end)) : Json(nullptr);
    return info;
}

Json CreditBook::ledgerEntries(Database& tx, std::int64_t userId, std::int64_t limit) const
{
    // Highest id first, at most limit rows.
    auto query = tx.prepare("SELECT id, amount, transaction_type, description, created_at "
                            "FROM credit_ledger WHERE user_id = ? ORDER BY id DESC LIMIT ?");
    query.bindAll(userId, limit);
    Json items = Json::array();
    while (query.step()) {
        Json item;
        item["id"] = query.int64(0);
        item["amount"] = query.int64(1);
        item["transaction_type"] = query.text(2);
        item["description"] = query.text(3);
        item["created_at"] = isoUtc(query.int64(4));
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace devserver
