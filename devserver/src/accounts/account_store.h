#pragma once

#include "core/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

class Database;

struct Account {
    std::int64_t id = 0;
    std::string email;
    std::optional<std::string> nickname;
    std::string passwordHash;
    std::int64_t createdAt = 0;
};

// The users table. Every function runs inside the caller's transaction.
std::optional<Account> findAccountByEmail(Database& tx, const std::string& email);
std::optional<Account> findAccountById(Database& tx, std::int64_t id);
std::int64_t createAccount(Database& tx, const std::string& email,
                           const std::optional<std::string>& nickname, const std::string& passwordHash);
void setPasswordHash(Database& tx, std::int64_t id, const std::string& passwordHash);

// What "/user/profile" answers: never the password hash.
Json profileJson(const Account& account);

} // namespace devserver
