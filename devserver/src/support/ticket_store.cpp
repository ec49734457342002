/*
 * Writes and reads support_tickets rows. Every row becomes the same JSON shape through one shared
 * column list and one converter. New tickets start as 'open' with the current Unix time, and times
 * are returned as ISO UTC text.
 */
#include "support/ticket_store.h"

#include "core/clock.h"
#include "store/database.h"
#include "store/row_list.h"

namespace devserver {

namespace {

// The column order here fixes the indexes ticketJson reads. The trailing space lets callers append
// a WHERE clause directly.
constexpr const char* columns = "SELECT id, category, subject, body, status, created_at FROM support_tickets ";

Json ticketJson(const Statement& row)
{
    Json ticket;
    ticket["id"] = row.int64(0);
    ticket["category"] = row.text(1);
    ticket["subject"] = row.text(2);
    ticket["body"] = row.text(3);
    ticket["status"] = row.text(4);
    ticket["created_at"] = isoUtc(row.int64(5));
    return ticket;
}

} // namespace

Json addTicket(Database& tx, std::int64_t userId, const std::string& category, const std::string& subject,
               const std::string& body)
{
    tx.prepare("INSERT INTO support_tickets (user_id, category, subject, body, status, created_at) "
               "VALUES (?, ?, ?, ?, 'open', ?)")
        .bindAll(userId, category, subject, body, unixNow())
        .run();
    // Reads the new row back by lastInsertId, so nothing may insert on tx between these
    // statements. The reply carries the stored values, including status and time.
    auto row = tx.prepare(std::string(columns) + "WHERE id = ?");
    row.bindAll(tx.lastInsertId());
    row.step();
    return ticketJson(row);
}

Json userTickets(Database& tx, std::int64_t userId)
{
    return userRows(tx, std::string(columns) + "WHERE user_id = ? ORDER BY id", userId, ticketJson);
}

} // namespace devserver
