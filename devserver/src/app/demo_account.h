#pragma once

namespace devserver {

class CreditBook;
class Database;

// The account --seed-demo creates (documented in README.md). It exists only on servers bound to
// the loopback address, since its password is public.
inline constexpr const char* demoEmail = "demo@quelm.example";
inline constexpr const char* demoPassword = "quelm-demo";

// Creates the demo account with 1000 credits unless it exists already.
void seedDemoAccount(Database& db, const CreditBook& credits);

} // namespace devserver
