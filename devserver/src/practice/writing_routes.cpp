/*
 * Registers the two writing-practice endpoints. generate-prompt charges for a task, builds it from
 * topicMaterial and writingTask, and stores it. submit checks the essay, charges by length inside
 * a transaction that also confirms the user owns the task, marks it outside any transaction, then
 * stores the result. A marking failure sends the cost to refundAndRefuse, as a task with no
 * material does.
 */
#include "practice/writing_routes.h"

#include "billing/credit_book.h"
#include "config/system_config.h"
#include "core/utf8.h"
#include "dictionary/dictionaries.h"
#include "http/api_error.h"
#include "http/envelope.h"
#include "http/request_fields.h"
#include "http/router.h"
#include "practice/english_text.h"
#include "practice/essay_marker.h"
#include "practice/practice_charge.h"
#include "practice/skill_progress.h"
#include "practice/topic_material.h"
#include "practice/writing_store.h"
#include "practice/writing_task.h"
#include "store/database.h"

#include <httplib.h>

#include <algorithm>
#include <iostream>

namespace devserver {

namespace {

constexpr std::size_t longestEssayBytes = 60000;
constexpr std::size_t mostEssayWords = 3000;
constexpr std::size_t taskMaterial = 12;

// The essay rule the client shows: the larger of the Chinese characters and the English words
// gives the length; up to 200 is short, up to 800 heavy, up to 2000 long, beyond that the most.
std::int64_t essayCost(const SystemConfig& config, const std::string& essay)
{
    const auto characters = decodeUtf8(essay);
    const auto han = static_cast<std::size_t>(
        std::count_if(characters.begin(), characters.end(), [](const Utf8Char& c) { return c.codePoint >= 0x4E00 && c.codePoint <= 0x9FFF; }));
    std::size_t letterRuns = 0;
    for (std::size_t i = 0; i < essay.size(); ++i) {
        const auto letter = [&](std::size_t at) { return (essay[at] >= 'a' && essay[at] <= 'z') || (essay[at] >= 'A' && essay[at] <= 'Z'); };
        if (letter(i) && (i == 0 || !letter(i - 1)))
            ++letterRuns;
    }
    const std::size_t length = std::max(han, letterRuns);
    if (length <= 200)
        return config.creditRule("learning_cost_essay_short");
    if (length <= 800)
        return config.creditRule("learning_cost_heavy");
    if (length <= 2000)
        return config.creditRule("learning_cost_essay_long");
    return config.creditRule("learning_cost_essay_max");
}

} // namespace

WritingRoutes::WritingRoutes(Database& db, const CreditBook& credits, const SystemConfig& config,
                             const DictionaryLoader& dictionaries, const LanguageCheckers& checkers)
    : _db(db)
    , _credits(credits)
    , _config(config)
    , _dictionaries(dictionaries)
    , _checkers(checkers)
{
}

void WritingRoutes::addRoutes(Router& router)
{
    router.postForUser("/learning/writing/generate-prompt", [this](const httplib::Request& req, httplib::Response& res,
                                                                   std::int64_t userId) {
        const Json body = jsonObjectBody(req);
        const std::int64_t topicId = requiredInteger(body, "topic_id");
        // max_words is bounded below by the accepted min_words, so max_words never ends up below
        // min_words.
        const std::int64_t minWords = boundedInteger(body, "min_words", 300, 50, 2000);
        const std::int64_t maxWords = boundedInteger(body, "max_words", 500, minWords, 3000);
        const std::int64_t cost = _config.creditRule("learning_cost_light");
        // The charge comes before any material is built. Every failure after this point leads to
        // refundAndRefuse with the same cost.
        const PaidTopic paid = payForTopic(_db, _credits, _config, userId, topicId, cost);
        Json task;
        try {
            const Dictionaries& dictionaries = _dictionaries.get();
            const TopicMaterial material = topicMaterial(dictionaries, paid.topic, paid.listed, taskMaterial);
            if (!material.words.empty())
                task = writingTask(material, dictionaries.cedict, minWords, maxWords);
        } catch (const std::exception& error) {
            std::cerr << "[devserver] writing task failed: " << error.what() << std::endl;
        }
        if (task.is_null())
            refundAndRefuse(_db, _credits, userId, cost,
                            noMaterialReason(_config));
        // The task is stored as it was built, and its row id is added to the response afterwards.
        task["id"] = _db.transaction([&](Database& tx) { return insertWritingTask(tx, userId, topicId, task); });
        sendOk(res, task);
    });

    router.postForUser(R"(/learning/writing/(\d+)/submit)", [this](const httplib::Request& req, httplib::Response& res,
                                                                   std::int64_t userId) {
        const std::int64_t exerciseId = pathId(req);
        const Json body = jsonObjectBody(req);
        const std::string essay = trimmed(requiredString(body, "essay_text", _config.marketText("Write your essay first", "请先写作文")));
        if (essay.empty())
            throw ApiError(400, _config.marketText("Write your essay first", "请先写作文"));
        // Size and word limits are checked before essayCost and the charge, so a refused essay
        // costs nothing.
        if (essay.size() > longestEssayBytes || englishWordCount(essay) > mostEssayWords)
            throw ApiError(413, _config.marketText("The essay is too long (at most 3000 words)", "作文太长，最多 3000 词"));
        if (englishWordCount(essay) == 0)
            throw ApiError(400, _config.marketText("Write the essay in English", "请用英文写作"));
        const std::int64_t cost = essayCost(_config, essay);
        // Ownership check and charge share one transaction: an unknown task or another user's task
        // throws 404 before anything is charged.
        const OwnedWriting writing = _db.transaction([&](Database& tx) {
            auto owned = ownedWriting(tx, userId, exerciseId);
            if (!owned)
                throw ApiError(404, _config.marketText("Writing task not found", "写作题目不存在"));
            _credits.charge(tx, userId, cost, LedgerEntryKind::skillPractice);
            return *owned;
        });
        EssayMark mark;
        // Marking runs outside any transaction, so the database lock is not held while the essay
        // is marked.
        try {
            const Dictionaries& dictionaries = _dictionaries.get();
            const SpellChecker::Rank rank = [&](const std::string& word) { return dictionaries.frequency.rank(word); };
            mark = markEssay(essay, writing.task, _checkers, rank, dictionaries.wordNet);
        } catch (const std::exception& error) {
            std::cerr << "[devserver] marking failed: " << error.what() << std::endl;
            refundAndRefuse(_db, _credits, userId, cost,
                            _config.marketText("The essay could not be marked; the charge was refunded",
                                               "批改暂时不可用，费用已退还"));
        }
        _db.transaction([&](Database& tx) {
            storeMarkedEssay(tx, exerciseId, essay, mark.feedback, mark.score);
            // `marked` was read before this submission, so only the first marked essay counts
            // toward skill progress. A resubmission still overwrites the essay, feedback and
            // score.
            if (!writing.marked)
                countSkillDone(tx, userId, writing.topicId, Skill::writing);
        });
        sendOk(res, Json{{"id", exerciseId}, {"essay_text", essay}, {"ai_feedback", mark.feedback}, {"score", mark.score}});
    });
}

} // namespace devserver
