/*
 * Registers the dictionary lookup route. A request needs non-empty trimmed text, valid UTF-8 of at
 * most 5000 code points, and a known direction. It is charged in one transaction, translated from
 * the loaded dictionaries outside any transaction, and refunded in a second transaction when no
 * words come back. The refund is a separate ledger entry, not a rollback of the charge.
 */
#include "learning/dictionary_routes.h"

#include "billing/credit_book.h"
#include "config/system_config.h"
#include "core/utf8.h"
#include "dictionary/dictionaries.h"
#include "http/api_error.h"
#include "http/envelope.h"
#include "http/request_fields.h"
#include "http/router.h"
#include "store/database.h"
#include "translate/text_translator.h"

#include <httplib.h>

#include <algorithm>
#include <iostream>

namespace devserver {

namespace {

constexpr std::size_t longestText = 5000;

std::string directionOf(std::string_view text)
{
    const auto chars = decodeUtf8(text);
    // A single Han code point makes the text Chinese, so "apple 苹果" gives "cn2en".
    const bool chinese = std::any_of(chars.begin(), chars.end(), [](const Utf8Char& c) { return isHan(c.codePoint); });
    return chinese ? "cn2en" : "en2cn";
}

} // namespace

DictionaryRoutes::DictionaryRoutes(Database& db, const CreditBook& credits, const SystemConfig& config,
                                   const DictionaryLoader& dictionaries)
    : _db(db)
    , _credits(credits)
    , _config(config)
    , _dictionaries(dictionaries)
{
}

void DictionaryRoutes::addRoutes(Router& router)
{
    router.postForUser("/learning/dictionary", [this](const httplib::Request& req, httplib::Response& res,
                                                      std::int64_t userId) {
        const Json body = jsonObjectBody(req);
        const std::string query = trimmed(string(body, "text").value_or(""));
        if (query.empty())
            throw ApiError(400, _config.marketText("Enter a word or sentence", "请输入要查询的单词或句子"));
        // Length is counted in code points, not bytes; invalid UTF-8 is answered with 413 like
        // overlong text.
        if (!isValidUtf8(query) || decodeUtf8(query).size() > longestText)
            throw ApiError(413, _config.marketText("The text is too long (at most 5000 characters)", "内容太长，最多 5000 个字"));
        const std::string direction = string(body, "direction").value_or("auto");
        if (direction != "auto" && direction != "en2cn" && direction != "cn2en")
            throw ApiError(400, "direction must be one of auto, en2cn, cn2en");

        const std::int64_t cost = _config.creditRule("learning_cost_light");
        // Committed before the lookup, so the translation runs with no transaction open.
        _db.transaction([&](Database& tx) { _credits.charge(tx, userId, cost, LedgerEntryKind::dictionaryLookup); });
        Json words = Json::array();
        try {
            for (const WordEntry& word :
                 TextTranslator(_dictionaries.get()).translate(query, DetailLevel::high, FilterLevel::simple))
                words.push_back(wordJson(word, DetailLevel::high));
        } catch (const std::exception& error) {
            std::cerr << "[devserver] dictionary lookup failed: " << error.what() << std::endl;
            // A lookup that throws is treated like one that found nothing, and so is refunded too.
            words.clear();
        }
        if (words.empty()) {
            _db.transaction([&](Database& tx) { _credits.grant(tx, userId, cost, LedgerEntryKind::refund); });
            throw ApiError(422, _config.marketText("Nothing was found in the dictionary; the charge was refunded",
                                     "词典里没有找到这个词，费用已退还"));
        }
        // An explicit direction is only echoed back; the translator is not given it, and only
        // "auto" is worked out from the text.
        sendOk(res, Json{{"words", words}, {"direction", direction == "auto" ? directionOf(query) : direction}});
    });
}

} // namespace devserver
