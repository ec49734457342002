/*
 * Charges credits for practice on a topic and gives them back when no practice can be made.
 * payForTopic checks that the user may see the topic and charges in one transaction.
 * refundAndRefuse grants the cost back in a separate transaction and then throws.
 */
#include "practice/practice_charge.h"

#include "billing/credit_book.h"
#include "config/system_config.h"
#include "http/api_error.h"
#include "store/database.h"

namespace devserver {

PaidTopic payForTopic(Database& db, const CreditBook& credits, const SystemConfig& config, std::int64_t userId,
                      std::int64_t topicId, std::int64_t cost)
{
    return db.transaction([&](Database& tx) {
        const auto topic = visibleTopic(tx, userId, topicId);
        // Thrown before the charge, so a topic the user cannot see costs nothing.
        if (!topic)
            throw ApiError(404, config.marketText("Topic not found", "主题不存在"));
        credits.charge(tx, userId, cost, LedgerEntryKind::skillPractice);
        return PaidTopic{*topic, listedWords(tx, userId, topicId)};
    });
}

std::string noMaterialReason(const SystemConfig& config)
{
    return config.marketText("No English material fits this topic; the charge was refunded",
                             "没有找到与这个主题相关的英文材料，费用已退还");
}

void refundAndRefuse(Database& db, const CreditBook& credits, std::int64_t userId, std::int64_t cost,
                     const std::string& reason)
{
    // The grant runs in its own transaction and finishes before the ApiError is thrown.
    db.transaction([&](Database& tx) { credits.grant(tx, userId, cost, LedgerEntryKind::skillPracticeRefund); });
    throw ApiError(422, reason);
}

} // namespace devserver
