/*
 * Creates the demo account for local use: a first transaction checks whether an account with the
 * demo email exists, and only when none does is the password hashed and a second transaction used
 * to create the account and grant its starting credits.
 */
#include "app/demo_account.h"

#include "accounts/account_store.h"
#include "accounts/password_hash.h"
#include "billing/credit_book.h"
#include "store/database.h"

#include <iostream>

namespace devserver {

namespace {

constexpr std::int64_t demoCredits = 1000;

} // namespace

void seedDemoAccount(Database& db, const CreditBook& credits)
{
    if (db.transaction([](Database& tx) { return findAccountByEmail(tx, demoEmail).has_value(); }))
        return;
    const std::string hash = hashPassword(demoPassword);
    db.transaction([&](Database& tx) {
        const std::int64_t id = createAccount(tx, demoEmail, std::string("Demo"), hash);
        // The grant updates the balance and writes its ledger entry in this same transaction, so
        // the account and its credits are stored together or not at all.
        credits.grant(tx, id, demoCredits, LedgerEntryKind::adjustment);
    });
    std::cout << "[devserver] demo account " << demoEmail << " created" << std::endl;
}

} // namespace devserver
