#pragma once

#include "learning/learning_store.h"

#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

class CreditBook;
class Database;
class SystemConfig;

// A topic the user may practise on, as it stood when the practice was paid for.
struct PaidTopic {
    TopicRow topic;
    std::vector<std::string> listed; // the user's words of the topic, in list order
};

// Takes `cost` for practice on a topic the user may see (404 for any other topic, 402 when
// the balance is short), in one transaction with reading the topic.
PaidTopic payForTopic(Database& db, const CreditBook& credits, const SystemConfig& config, std::int64_t userId,
                      std::int64_t topicId, std::int64_t cost);

// Why practice on a topic could not be made: nothing English to draw on.
std::string noMaterialReason(const SystemConfig& config);

// Gives `cost` back when the practice could not be made, and refuses the request with 422
// and `reason` (which tells the user the charge was refunded).
[[noreturn]] void refundAndRefuse(Database& db, const CreditBook& credits, std::int64_t userId, std::int64_t cost,
                                  const std::string& reason);

} // namespace devserver
