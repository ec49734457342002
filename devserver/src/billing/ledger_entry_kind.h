#pragma once

#include <string>

namespace devserver {

enum class LedgerEntryKind {
    registerGift,
    dailyGift,
    textTranslation,
    imageTranslation,
    refund,
    learningWords,
    learningRefund,
    dictionaryLookup,
    skillPractice,
    skillPracticeRefund,
    purchase,
    adjustment,
};

// The "transaction_type" the ledger shows.
std::string ledgerTransactionType(LedgerEntryKind kind);

// The entry's description in the market's language; detail names the plan of a purchase.
std::string ledgerDescription(LedgerEntryKind kind, const std::string& market,
                              const std::string& detail = {});

} // namespace devserver
