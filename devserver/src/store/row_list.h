#pragma once

#include "core/json.h"
#include "store/database.h"

#include <cstdint>
#include <string>

namespace devserver {

// Every row a query about one user gives, each turned into JSON by the reader, in query order.
template <class Reader>
Json userRows(Database& tx, const std::string& sql, std::int64_t userId, Reader read)
{
    auto query = tx.prepare(sql);
    query.bindAll(userId);
    Json rows = Json::array();
    while (query.step())
        rows.push_back(read(query));
    return rows;
}

// One page of a listing: {"records", "total", "page", "size"}.
inline Json pageJson(Json records, std::int64_t total, std::int64_t page, std::int64_t size)
{
    return {{"records", std::move(records)}, {"total", total}, {"page", page}, {"size", size}};
}

} // namespace devserver
