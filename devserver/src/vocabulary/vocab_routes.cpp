/*
 * Serves one signed-in user's vocabulary book. Each handler checks and bounds the request fields,
 * runs one store function inside a database transaction and answers through sendOk. Adding trims
 * the word and refuses an empty one. Listing reads page, size and sort from the query. Removing
 * answers 404 when the user's book has no entry with that id.
 */
#include "vocabulary/vocab_routes.h"

#include "core/utf8.h"
#include "http/api_error.h"
#include "http/envelope.h"
#include "http/request_fields.h"
#include "http/router.h"
#include "store/database.h"
#include "vocabulary/vocab_store.h"

#include <httplib.h>

namespace devserver {

namespace {

// Length limits given to boundedString: 200 for the word and phonetic, 2000 for the translation
// and example.
constexpr std::size_t longestWord = 200;
constexpr std::size_t longestText = 2000;

// A missing or empty sort means newest first; any unknown value is a 400 rather than a silent
// default.
VocabOrder orderFrom(const std::string& sort)
{
    if (sort.empty() || sort == "time")
        return VocabOrder::time;
    if (sort == "word")
        return VocabOrder::word;
    if (sort == "review")
        return VocabOrder::review;
    throw ApiError(400, "sort must be one of time, word, review");
}

} // namespace

VocabRoutes::VocabRoutes(Database& db)
    : _db(db)
{
}

void VocabRoutes::addRoutes(Router& router)
{
    router.postForUser("/vocabulary/add", [this](const httplib::Request& req, httplib::Response& res,
                                                 std::int64_t userId) {
        const Json body = jsonObjectBody(req);
        VocabWord word;
        // Trimming comes before the empty check, so a word made only of spaces is refused too.
        word.word = trimmed(boundedString(body, "word", longestWord).value_or(""));
        if (word.word.empty())
            throw ApiError(400, "Word is required");
        word.translation = boundedString(body, "translation", longestText).value_or("");
        word.phonetic = boundedString(body, "phonetic", longestWord);
        word.example = boundedString(body, "example", longestText);
        sendOk(res, _db.transaction([&](Database& tx) { return addVocab(tx, userId, word); }),
               "Added to vocabulary");
    });

    router.getForUser("/vocabulary/list", [this](const httplib::Request& req, httplib::Response& res,
                                                 std::int64_t userId) {
        const std::int64_t page = queryInteger(req, "page", 1, 1, 1000000);
        const std::int64_t size = queryInteger(req, "size", 20, 1, 100);
        const VocabOrder order = orderFrom(req.get_param_value("sort"));
        sendOk(res, _db.transaction([&](Database& tx) { return vocabPage(tx, userId, page, size, order); }));
    });

    router.postForUser("/vocabulary/remove", [this](const httplib::Request& req, httplib::Response& res,
                                                    std::int64_t userId) {
        const std::int64_t id = requiredInteger(jsonObjectBody(req), "id");
        // The delete also matches on the user id, so an id from another user's book gets the same
        // 404 as one that does not exist.
        if (!_db.transaction([&](Database& tx) { return removeVocab(tx, userId, id); }))
            throw ApiError(404, "Vocabulary entry not found");
        sendOk(res, nullptr, "Removed from vocabulary");
    });
}

} // namespace devserver
