#pragma once

#include "billing/ledger_entry_kind.h"
#include "core/json.h"

#include <cstdint>

namespace devserver {

class Database;
class SystemConfig;

// Balances and the ledger. Every change writes its ledger entry in the same transaction, so
// the ledger always adds up to the balance. All members run inside the caller's transaction.
class CreditBook {
public:
    explicit CreditBook(const SystemConfig& config);

    std::int64_t balance(Database& tx, std::int64_t userId) const;

    void grant(Database& tx, std::int64_t userId, std::int64_t amount, LedgerEntryKind kind,
               const std::string& detail = {}) const;

    // Takes the amount, or refuses with 402 and "required"/"balance" when it is not there.
    void charge(Database& tx, std::int64_t userId, std::int64_t amount, LedgerEntryKind kind) const;

    // The first sign-in of a UTC day brings the daily gift.
    void grantDailyGiftIfDue(Database& tx, std::int64_t userId) const;

    // {"credit_balance", "subscription_plan", "subscription_end_date"}.
    Json creditInfo(Database& tx, std::int64_t userId) const;

    // Newest first.
    Json ledgerEntries(Database& tx, std::int64_t userId, std::int64_t limit) const;

private:
    void record(Database& tx, std::int64_t userId, std::int64_t amount, LedgerEntryKind kind,
                const std::string& detail) const;

    const SystemConfig& _config;
};

} // namespace devserver
