/*
 * Maps each ledger entry kind to the two strings a ledger row stores: a coarse transaction type
 * shared by several kinds, such as "refund" for all three refund kinds, and a description in the
 * market's language.
 */
#include "billing/ledger_entry_kind.h"

namespace devserver {

std::string ledgerTransactionType(LedgerEntryKind kind)
{
    switch (kind) {
    case LedgerEntryKind::registerGift:
        return "register_gift";
    case LedgerEntryKind::dailyGift:
        return "daily_gift";
    // Text and screenshot translations share one type; only the description tells them apart.
    case LedgerEntryKind::textTranslation:
    case LedgerEntryKind::imageTranslation:
        return "translation";
    case LedgerEntryKind::refund:
    case LedgerEntryKind::learningRefund:
    case LedgerEntryKind::skillPracticeRefund:
        return "refund";
    case LedgerEntryKind::learningWords:
    case LedgerEntryKind::dictionaryLookup:
    case LedgerEntryKind::skillPractice:
        return "learning";
    case LedgerEntryKind::purchase:
        return "purchase";
    case LedgerEntryKind::adjustment:
        return "adjustment";
    }
    // Reached only for a value outside the enumerators, since every case returns.
    return "other";
}

std::string ledgerDescription(LedgerEntryKind kind, const std::string& market, const std::string& detail)
{
    // Only the market "US" gets English; any other market string, CN included, gets the Chinese
    // text.
    const bool english = market == "US";
    switch (kind) {
    case LedgerEntryKind::registerGift:
        return english ? "Welcome gift" : "注册赠送";
    case LedgerEntryKind::dailyGift:
        return english ? "Daily login gift" : "每日登录赠送";
    case LedgerEntryKind::textTranslation:
        return english ? "Text translation" : "文本翻译";
    case LedgerEntryKind::imageTranslation:
        return english ? "Screenshot translation" : "截图翻译";
    case LedgerEntryKind::refund:
        return english ? "Refund for a failed translation" : "翻译失败退还";
    case LedgerEntryKind::learningWords:
        return english ? "Topic word list" : "生成主题词表";
    case LedgerEntryKind::learningRefund:
        return english ? "Refund for a word list that could not be made" : "词表生成失败退还";
    case LedgerEntryKind::dictionaryLookup:
        return english ? "Dictionary lookup" : "词典查询";
    case LedgerEntryKind::skillPractice:
        return english ? "Skill practice" : "技能练习";
    case LedgerEntryKind::skillPracticeRefund:
        return english ? "Refund for practice that could not be made" : "练习生成失败退还";
    case LedgerEntryKind::purchase:
        // Only purchases use detail, appended after the label: a plan named Pro gives "Plan
        // purchase: Pro" in the US market.
        return (english ? "Plan purchase: " : "购买会员: ") + detail;
    case LedgerEntryKind::adjustment:
        return english ? "Balance adjustment" : "余额调整";
    }
    return {};
}

} // namespace devserver
