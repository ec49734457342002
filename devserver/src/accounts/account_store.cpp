/*
 * Reads and writes rows of the users table through a Database handle the caller supplies, so every
 * query joins whatever transaction that handle is in. Both lookups share one column list and one
 * row reader. profileJson turns an Account that was read into the public response shape.
 */
#include "accounts/account_store.h"

#include "core/clock.h"
#include "store/database.h"

namespace devserver {

namespace {

// The column order here fixes the indexes that readAccount reads, and the trailing space lets a
// WHERE clause be appended directly.
constexpr const char* selectAccount =
    "SELECT id, email, nickname, password_hash, created_at FROM users ";

std::optional<Account> readAccount(Statement& query)
{
    // Only the first row is read, and no row gives an empty optional rather than an error.
    if (!query.step())
        return std::nullopt;
    return Account{query.int64(0), query.text(1), query.optionalText(2), query.text(3), query.int64(4)};
}

} // namespace

std::optional<Account> findAccountByEmail(Database& tx, const std::string& email)
{
    auto query = tx.prepare(std::string(selectAccount) + "WHERE email = ?");
    query.bindAll(email);
    return readAccount(query);
}

std::optional<Account> findAccountById(Database& tx, std::int64_t id)
{
    auto query = tx.prepare(std::string(selectAccount) + "WHERE id = ?");
    query.bindAll(id);
    return readAccount(query);
}

std::int64_t createAccount(Database& tx, const std::string& email,
                           const std::optional<std::string>& nickname, const std::string& passwordHash)
{
    tx.prepare("INSERT INTO users (email, nickname, password_hash, created_at) VALUES (?, ?, ?, ?)")
        .bindAll(email, nickname, passwordHash, unixNow())
        .run();
    // This is read right after the insert on the same handle, so it is the id of the row just
    // written.
    return tx.lastInsertId();
}

void setPasswordHash(Database& tx, std::int64_t id, const std::string& passwordHash)
{
    tx.prepare("UPDATE users SET password_hash = ? WHERE id = ?").bindAll(passwordHash, id).run();
}

Json profileJson(const Account& account)
{
    Json profile;
    profile["id"] = account.id;
    profile["email"] = account.email;
    // An absent nickname is sent as JSON null rather than omitted, so the profile always has a
    // nickname key.
    profile["nickname"] = account.nickname ? Json(*account.nickname) : Json(nullptr);
    profile["created_at"] = isoUtc(account.createdAt);
    return profile;
}

} // namespace devserver
