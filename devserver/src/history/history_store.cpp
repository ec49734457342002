/*
 * Writes and reads a user's translation history rows; record() turns one row of the shared column
 * list into the JSON item that both the paged and the full listing return.
 */
#include "history/history_store.h"

#include "core/clock.h"
#include "store/database.h"
#include "store/like_pattern.h"
#include "store/row_list.h"

namespace devserver {

namespace {

// Column indexes follow the order in columns, from 0 for id to 5 for created_at; a null image
// leaves the key out.
Json record(const Statement& row)
{
    Json item;
    item["id"] = row.int64(0);
    const auto image = row.optionalText(1);
    if (image)
        item["image"] = *image;
    // Parsed without throwing, so stored text that is not JSON becomes a discarded value instead
    // of failing the whole listing.
    item["result_json"] = Json::parse(row.text(2), nullptr, false);
    item["model_name"] = row.text(3);
    item["status"] = row.text(4);
    item["created_at"] = isoUtc(row.int64(5));
    return item;
}

constexpr const char* columns = "SELECT id, image, result_json, model_name, status, created_at FROM history ";

} // namespace

std::int64_t addHistory(Database& tx, std::int64_t userId, const std::optional<std::string>& image,
                        const Json& resultData, const std::string& modelName)
{
    tx.prepare("INSERT INTO history (user_id, image, result_json, model_name, status, created_at) "
               "VALUES (?, ?, ?, ?, 'success', ?)")
        .bindAll(userId, image, resultData.dump(), modelName, unixNow())
        .run();
    return tx.lastInsertId();
}

Json historyPage(Database& tx, std::int64_t userId, std::int64_t page, std::int64_t size,
                 const std::string& keyword)
{
    const std::string pattern = containsPattern(keyword);
    // The count uses the same user and keyword filter as the page query, so total counts every
    // matching record, not just this page.
    auto count = tx.prepare("SELECT COUNT(*) FROM history WHERE user_id = ? AND result_json LIKE ? ESCAPE '\\'");
    count.bindAll(userId, pattern);
    count.step();
    auto rows = tx.prepare(std::string(columns)
                           + "WHERE user_id = ? AND result_json LIKE ? ESCAPE '\\' "
                             "ORDER BY id DESC LIMIT ? OFFSET ?");
    // Offset example: page 3 with size 20 skips the 40 newest matches and returns matches 41 to
    // 60.
    rows.bindAll(userId, pattern, size, (page - 1) * size);
    Json records = Json::array();
    while (rows.step())
        records.push_back(record(rows));
    return pageJson(std::move(records), count.int64(0), page, size);
}

Json allHistory(Database& tx, std::int64_t userId)
{
    return userRows(tx, std::string(columns) + "WHERE user_id = ? ORDER BY id DESC", userId, record);
}

} // namespace devserver
