#pragma once

#include "core/json.h"

#include <cstdint>
#include <string>

namespace devserver {

class Database;

// Support tickets. Both run inside the caller's transaction.
Json addTicket(Database& tx, std::int64_t userId, const std::string& category, const std::string& subject,
               const std::string& body);
Json userTickets(Database& tx, std::int64_t userId);

} // namespace devserver
