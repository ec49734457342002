/*
 * Registers the history listing: reads paging and keyword from the query and answers with one page
 * of the signed-in user's records.
 */
#include "history/history_routes.h"

#include "history/history_store.h"
#include "http/envelope.h"
#include "http/request_fields.h"
#include "http/router.h"
#include "store/database.h"

#include <httplib.h>

namespace devserver {

HistoryRoutes::HistoryRoutes(Database& db)
    : _db(db)
{
}

void HistoryRoutes::addRoutes(Router& router)
{
    router.getForUser("/history/", [this](const httplib::Request& req, httplib::Response& res,
                                          std::int64_t userId) {
        // A page or size that is out of range or not a number is refused with 400 rather than
        // clamped, so size never exceeds 100 rows.
        const std::int64_t page = queryInteger(req, "page", 1, 1, 1000000);
        const std::int64_t size = queryInteger(req, "size", 20, 1, 100);
        const std::string keyword = req.get_param_value("keyword");
        sendOk(res, _db.transaction([&](Database& tx) { return historyPage(tx, userId, page, size, keyword); }));
    });
}

} // namespace devserver
