#pragma once

#include "core/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

class Database;

// The cloud translation history. Every function runs inside the caller's transaction.
std::int64_t addHistory(Database& tx, std::int64_t userId, const std::optional<std::string>& image,
                        const Json& resultData, const std::string& modelName);

// {"records", "total", "page", "size"}, newest first; keyword matches inside the words.
Json historyPage(Database& tx, std::int64_t userId, std::int64_t page, std::int64_t size,
                 const std::string& keyword);

// Every record of the user, newest first.
Json allHistory(Database& tx, std::int64_t userId);

} // namespace devserver
