/*
 * Registers the endpoint that files a support ticket for the signed-in user. The request body is
 * checked and trimmed here. The ticket is then stored through addTicket inside one transaction,
 * and the stored row is sent back with status 201.
 */
#include "support/support_routes.h"

#include "core/utf8.h"
#include "http/api_error.h"
#include "http/envelope.h"
#include "http/request_fields.h"
#include "http/router.h"
#include "store/database.h"
#include "support/ticket_store.h"

#include <httplib.h>

#include <array>
#include <algorithm>

namespace devserver {

SupportRoutes::SupportRoutes(Database& db)
    : _db(db)
{
}

void SupportRoutes::addRoutes(Router& router)
{
    router.postForUser("/support/tickets", [this](const httplib::Request& req, httplib::Response& res,
                                                  std::int64_t userId) {
        // A missing category falls back to "other". Any other value outside these four is answered
        // with 400 before anything is written.
        static constexpr std::array<std::string_view, 4> categories{"billing", "privacy", "technical", "other"};
        const Json body = jsonObjectBody(req);
        const std::string category = string(body, "category").value_or("other");
        if (std::find(categories.begin(), categories.end(), category) == categories.end())
            throw ApiError(400, "category must be one of billing, privacy, technical, other");
        // A missing subject or body is stored as an empty string. Trimming happens after
        // boundedString has applied its length limit.
        const std::string subject = trimmed(boundedString(body, "subject", 200).value_or(""));
        const std::string text = trimmed(boundedString(body, "body", 5000).value_or(""));
        const Json ticket = _db.transaction([&](Database& tx) { return addTicket(tx, userId, category, subject, text); });
        sendEnvelope(res, 201, "Ticket created", ticket);
    });
}

} // namespace devserver
