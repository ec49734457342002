/*
 * Registers three GET routes for signed-in users. The router supplies the user id, and each
 * handler reads through one short transaction and answers with sendOk.
 */
#include "accounts/profile_routes.h"

#include "accounts/account_store.h"
#include "billing/credit_book.h"
#include "http/api_error.h"
#include "http/envelope.h"
#include "http/router.h"
#include "store/database.h"

#include <httplib.h>

namespace devserver {

namespace {

constexpr std::int64_t ledgerLimit = 200;

} // namespace

ProfileRoutes::ProfileRoutes(Database& db, const CreditBook& credits)
    : _db(db)
    , _credits(credits)
{
}

void ProfileRoutes::addRoutes(Router& router)
{
    router.getForUser("/user/profile", [this](const httplib::Request&, httplib::Response& res,
                                              std::int64_t userId) {
        const auto account = _db.transaction([&](Database& tx) { return findAccountById(tx, userId); });
        // A valid token whose account no longer exists is answered as an invalid token.
        if (!account)
            throw ApiError(401, "Invalid or expired token");
        sendOk(res, profileJson(*account));
    });

    router.getForUser("/auth/credit/info", [this](const httplib::Request&, httplib::Response& res,
                                                  std::int64_t userId) {
        sendOk(res, _db.transaction([&](Database& tx) { return _credits.creditInfo(tx, userId); }));
    });

    router.getForUser("/auth/credit/ledger", [this](const httplib::Request&, httplib::Response& res,
                                                    std::int64_t userId) {
        // At most 200 entries are returned, and total counts only those returned, not the whole
        // ledger.
        const Json items = _db.transaction(
            [&](Database& tx) { return _credits.ledgerEntries(tx, userId, ledgerLimit); });
        Json data;
        data["items"] = items;
        data["total"] = items.size();
        sendOk(res, data);
    });
}

} // namespace devserver
