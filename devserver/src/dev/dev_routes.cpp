/*
 * Registers the development endpoints, each at the server origin, and ties them to the stores they
 * drive. The fault routes change the FaultInjector directly. The routes that touch data each run
 * in one Database transaction, so a failure partway, such as an unknown email, leaves nothing
 * written. Users are found by normalised email through userIdFor.
 */
#include "dev/dev_routes.h"

#include "accounts/account_store.h"
#include "accounts/dev_outbox.h"
#include "accounts/email_address.h"
#include "billing/credit_book.h"
#include "billing/orders.h"
#include "dev/fault_injector.h"
#include "http/api_error.h"
#include "http/envelope.h"
#include "http/request_fields.h"
#include "http/router.h"
#include "store/database.h"
#include "tokens/session_tokens.h"

#include <httplib.h>

namespace devserver {

namespace {

// The email is normalised first so it matches the stored form; a missing email field is rejected
// with the given message, and an unknown address with 404.
std::int64_t userIdFor(Database& tx, const Json& body)
{
    const auto account = findAccountByEmail(tx, normalisedEmail(requiredString(body, "email", "email is required")));
    if (!account)
        throw ApiError(404, "User not found");
    return account->id;
}

} // namespace

DevRoutes::DevRoutes(Database& db, FaultInjector& faults, const SessionTokens& tokens, const DevOutbox& outbox,
                     const CreditBook& credits, const SystemConfig& config)
    : _db(db)
    , _faults(faults)
    , _tokens(tokens)
    , _outbox(outbox)
    , _credits(credits)
    , _config(config)
{
}

void DevRoutes::addRoutes(Router& router)
{
    router.postAtOrigin("/__dev/faults", [this](const httplib::Request& req, httplib::Response& res) {
        _faults.add(FaultInjector::ruleFromJson(jsonObjectBody(req)));
        sendOk(res, nullptr, "Fault added");
    });

    router.deleteAtOrigin("/__dev/faults", [this](const httplib::Request&, httplib::Response& res) {
        _faults.clear();
        sendOk(res, nullptr, "Faults cleared");
    });

    router.postAtOrigin("/__dev/expire-tokens", [this](const httplib::Request& req, httplib::Response& res) {
        const Json body = jsonObjectBody(req);
        // userIdFor runs inside the transaction, so the lookup and the expiry see the same data.
        _db.transaction([&](Database& tx) { _tokens.expireAccessTokens(tx, userIdFor(tx, body)); });
        sendOk(res, nullptr, "Access tokens expired");
    });

    router.getAtOrigin("/__dev/outbox", [this](const httplib::Request& req, httplib::Response& res) {
        sendOk(res, _outbox.messagesTo(normalisedEmail(req.get_param_value("email"))));
    });

    // The pattern accepts the upper-case ids createOrder makes, and matches[1] is the captured id.
    // Paying inside the transaction commits the status change, subscription and credit grant
    // together or not at all.
    router.postAtOrigin(R"(/__dev/paypal/orders/([A-Z0-9]{1,32})/capture)",
                        [this](const httplib::Request& req, httplib::Response& res) {
                            const std::string id = req.matches[1];
                            sendOk(res, _db.transaction([&](Database& tx) {
                                       return markOrderPaid(tx, id, _credits, _config);
                                   }),
                                   "Order captured");
                        });

    router.postAtOrigin("/__dev/credits", [this](const httplib::Request& req, httplib::Response& res) {
        const Json body = jsonObjectBody(req);
        const std::int64_t wanted = requiredInteger(body, "balance");
        // This is checked before the transaction opens, so a negative value never touches the
        // database.
        if (wanted < 0)
            throw ApiError(400, "balance must be 0 or more");
        const Json info = _db.transaction([&](Database& tx) {
            const std::int64_t userId = userIdFor(tx, body);
            // Sets an absolute balance by granting the difference: a balance of 120 and a wanted
            // 50 give a change of -70, recorded as an adjustment. An equal balance writes no
            // ledger entry.
            const std::int64_t change = wanted - _credits.balance(tx, userId);
            if (change != 0)
                _credits.grant(tx, userId, change, LedgerEntryKind::adjustment);
            return _credits.creditInfo(tx, userId);
        });
        sendOk(res, info, "Balance set");
    });
}

} // namespace devserver
