/*
 * Registers the privacy endpoints. The export gathers the account, credits with the full ledger,
 * history, vocabulary, orders, support tickets and deletion requests inside one transaction, so
 * all parts come from the same database state. A deletion request only inserts a row with status
 * 'received' and returns the support email.
 */
#include "privacy/privacy_routes.h"

#include "accounts/account_store.h"
#include "billing/credit_book.h"
#include "billing/orders.h"
#include "config/system_config.h"
#include "core/clock.h"
#include "core/utf8.h"
#include "history/history_store.h"
#include "http/api_error.h"
#include "http/envelope.h"
#include "http/request_fields.h"
#include "http/router.h"
#include "store/database.h"
#include "store/row_list.h"
#include "support/ticket_store.h"
#include "vocabulary/vocab_store.h"

#include <httplib.h>

namespace devserver {

namespace {

// Passed as the ledger limit so the export includes every entry up to this count.
constexpr std::int64_t everyLedgerEntry = 1000000;

Json deletionRequests(Database& tx, std::int64_t userId)
{
    return userRows(tx, "SELECT id, note, status, created_at FROM deletion_requests WHERE user_id = ? ORDER BY id",
                    userId, [](const Statement& row) {
                        return Json{{"id", row.int64(0)},
                                    {"note", row.text(1)},
                                    {"status", row.text(2)},
                                    {"created_at", isoUtc(row.int64(3))}};
                    });
}

} // namespace

PrivacyRoutes::PrivacyRoutes(Database& db, const CreditBook& credits, const SystemConfig& config)
    : _db(db)
    , _credits(credits)
    , _config(config)
{
}

void PrivacyRoutes::addRoutes(Router& router)
{
    router.getForUser("/privacy/export", [this](const httplib::Request&, httplib::Response& res,
                                                std::int64_t userId) {
        const Json data = _db.transaction([&](Database& tx) {
            const auto account = findAccountById(tx, userId);
            // A token whose account no longer exists gets 401 rather than an empty export.
            if (!account)
                throw ApiError(401, "Invalid or expired token");
            Json exported;
            exported["exported_at"] = isoUtc(unixNow());
            exported["account"] = profileJson(*account);
            exported["credits"] = _credits.creditInfo(tx, userId);
            exported["credits"]["ledger"] = _credits.ledgerEntries(tx, userId, everyLedgerEntry);
            exported["history"] = allHistory(tx, userId);
            exported["vocabulary"] = allVocab(tx, userId);
            exported["orders"] = userOrders(tx, userId);
            exported["support_tickets"] = userTickets(tx, userId);
            exported["deletion_requests"] = deletionRequests(tx, userId);
            return exported;
        });
        sendOk(res, data, "Export ready");
    });

    router.postForUser("/privacy/deletion-requests", [this](const httplib::Request& req, httplib::Response& res,
                                                            std::int64_t userId) {
        // A missing note is stored as an empty string. A note over 2000 characters is refused
        // before anything is written.
        const std::string note = string(jsonObjectBody(req), "note").value_or("");
        if (hasMoreCharactersThan(note, 2000))
            throw ApiError(400, "The note is too long");
        const std::int64_t now = unixNow();
        // The same `now` is stored and returned, so created_at in the response matches the row.
        const std::int64_t id = _db.transaction([&](Database& tx) {
            tx.prepare("INSERT INTO deletion_requests (user_id, note, status, created_at) VALUES (?, ?, 'received', ?)")
                .bindAll(userId, note, now)
                .run();
            return tx.lastInsertId();
        });
        Json data;
        data["id"] = id;
        data["status"] = "received";
        data["support_email"] = _config.supportEmail();
        data["created_at"] = isoUtc(now);
        sendOk(res, data, "Deletion request recorded");
    });
}

} // namespace devserver
