/*
 * Registers the learning topic routes: listing, creating, showing and deleting topics, listing and
 * generating their words, and marking words learned. Creating and generating charge credits in the
 * transaction that inserts or checks the topic. fillBatch then makes the words with no transaction
 * open and appends them in a new one, refunding the charge there when nothing was added. Every
 * read and write goes through the learning_store functions inside _db.transaction. Errors are
 * thrown as ApiError with market-specific texts.
 */
#include "learning/learning_routes.h"

#include "billing/credit_book.h"
#include "config/system_config.h"
#include "core/utf8.h"
#include "dictionary/dictionaries.h"
#include "http/api_error.h"
#include "http/envelope.h"
#include "http/request_fields.h"
#include "http/router.h"
#include "learning/learning_store.h"
#include "learning/topic_themes.h"
#include "learning/word_generator.h"
#include "store/database.h"

#include <httplib.h>

#include <array>

namespace devserver {

namespace {

constexpr std::size_t longestName = 50;
constexpr std::size_t longestDescription = 300;
constexpr std::size_t longestIcon = 8;
// Words made for a new topic and the default size of a generate request; creation accepts no more
// than this.
constexpr std::int64_t firstBatch = 25;
// Most words one generate request may ask for.
constexpr std::int64_t largestBatch = 50;
// Cap on the words in one user's list for a topic.
constexpr std::int64_t mostWordsPerTopic = 200;

const std::array<std::string, 6> levels{"A1", "A2", "B1", "B2", "C1", "C2"};

// What a batch of n words costs: the light rule up to 10, the heavy one up to 25, then the
// medium and long word rules.
std::int64_t batchCost(const SystemConfig& config, std::int64_t count)
{
    // For example, 10 words cost the light rule, 11 to 25 the heavy one, and 26 to 50 the medium
    // one.
    if (count <= 10)
        return config.creditRule("learning_cost_light");
    if (count <= 25)
        return config.creditRule("learning_cost_heavy");
    if (count <= 50)
        return config.creditRule("learning_cost_words_medium");
    return config.creditRule("learning_cost_words_long");
}

} // namespace

LearningRoutes::LearningRoutes(Database& db, CreditBook& credits, const SystemConfig& config,
                               const DictionaryLoader& dictionaries)
    : _db(db)
    , _credits(credits)
    , _config(config)
    , _dictionaries(dictionaries)
{
}

std::string LearningRoutes::text(const char* english, const char* chinese) const
{
    return _config.marketText(english, chinese);
}

LearningRoutes::Batch LearningRoutes::fillBatch(std::int64_t userId, const TopicRow& topic,
                                                std::int64_t count, std::int64_t charged) const
{
    // Read in its own short transaction so the generator can skip words already in the list.
    const auto known = _db.transaction([&](Database& tx) { return knownWords(tx, userId, topic.id); });
    // Made outside the database lock: the store stays free for other requests meanwhile.
    std::vector<GeneratedWord> words;
    try {
        const Dictionaries& dictionaries = _dictionaries.get();
        words = WordGenerator(dictionaries)
                    .generate(topicThemes(dictionaries, topic.name, topic.description), topic.difficulty,
                              static_cast<std::size_t>(count), known);
    } catch (const std::exception&) {
        // A failing generator counts as an empty batch, which leads to the refund below.
        words.clear();
    }
    return _db.transaction([&](Database& tx) {
        Batch batch;
        // appendWords skips rows the table rejects, so generated counts only the rows actually
        // added.
        batch.generated = appendWords(tx, userId, topic.id, words);
        batch.total = static_cast<std::int64_t>(knownWords(tx, userId, topic.id).size());
        if (batch.generated == 0) {
            // Refunds exactly what the caller charged, and only when nothing at all was added; a
            // partial batch keeps the full charge.
            _credits.grant(tx, userId, charged, LedgerEntryKind::learningRefund);
            batch.refunded = true;
        }
        return batch;
    });
}

void LearningRoutes::addRoutes(Router& router)
{
    router.getForUser("/learning/topics/?", [this](const httplib::Request&, httplib::Response& res,
                                                   std::int64_t userId) {
        sendOk(res, _db.transaction([&](Database& tx) { return topicList(tx, userId); }));
    });

    router.postForUser("/learning/topics/?", [this](const httplib::Request& req, httplib::Response& res,
                                                    std::int64_t userId) {
        const Json body = jsonObjectBody(req);
        NewTopic topic;
        topic.name = trimmed(string(body, "name").value_or(""));
        if (topic.name.empty())
            throw ApiError(400, text("Enter a topic name", "请输入主题名称"));
        if (decodeUtf8(topic.name).size() > longestName)
            throw ApiError(400, text("A topic name has at most 50 characters", "主题名称最多 50 个字"));
        topic.description = trimmed(string(body, "description").value_or(""));
        if (decodeUtf8(topic.description).size() > longestDescription)
            throw ApiError(400, text("A description has at most 300 characters", "描述最多 300 个字"));
        topic.difficulty = string(body, "difficulty").value_or("B1");
        if (std::find(levels.begin(), levels.end(), topic.difficulty) == levels.end())
            throw ApiError(400, text("The level must be one of A1 to C2", "难度必须是 A1 到 C2 之一"));
        topic.icon = trimmed(string(body, "icon").value_or(""));
        // An empty or overlong icon (more than 8 code points) falls back to the default instead of
        // failing.
        if (topic.icon.empty() || decodeUtf8(topic.icon).size() > longestIcon)
            topic.icon = "📚";
        const auto generate = body.find("auto_generate_words");
        // A missing or null field, or JSON true, turns generation on; false, strings and numbers
        // turn it off.
        const bool withWords = generate == body.end() || generate->is_null()
            || (generate->is_boolean() && generate->get<bool>());
        const std::int64_t count = integerOr(body, "word_count", firstBatch);
        // word_count is validated even when no words will be generated.
        if (count < 1 || count > firstBatch)
            throw ApiError(400, text("word_count must be from 1 to 25", "word_count 必须在 1 到 25 之间"));

        // The topic and the charge for its words stand or fall together.
        const std::int64_t cost = withWords ? batchCost(_config, count) : 0;
        // A failed charge leaves no topic, and a failed insert leaves no charge.
        const TopicRow created = _db.transaction([&](Database& tx) {
            if (withWords)
                _credits.charge(tx, userId, cost, LedgerEntryKind::learningWords);
            return insertTopic(tx, userId, topic);
        });
        Json data{{"id", created.id},
                  {"name", created.name},
                  {"description", created.description},
                  {"difficulty", created.difficulty},
                  {"icon", created.icon},
                  {"is_preset", false}};
        if (withWords) {
            // The topic is already committed here, so a batch that makes nothing leaves it in
            // place with the charge refunded.
            const Batch batch = fillBatch(userId, created, count, cost);
            data["words_generated"] = batch.generated;
            data["words_total"] = batch.total;
            if (batch.refunded)
                data["words_error"] = text("No English words fit this topic; the charge was refunded",
                                           "没有找到与这个主题相关的英文词，费用已退还");
        }
        sendOk(res, data);
    });

    router.getForUser(R"(/learning/topics/(\d+)/?)", [this](const httplib::Request& req,
                                                           httplib::Response& res, std::int64_t userId) {
        const std::int64_t topicId = pathId(req);
        sendOk(res, _db.transaction([&](Database& tx) {
            // Own topics and presets are visible; another user's topic answers 404 like a missing
            // one.
            const auto topic = visibleTopic(tx, userId, topicId);
            if (!topic)
                throw ApiError(404, text("Topic not found", "主题不存在"));
            return topicDetail(tx, userId, *topic);
        }));
    });

    router.deleteForUser(R"(/learning/topics/(\d+)/?)", [this](const httplib::Request& req,
                                                              httplib::Response& res, std::int64_t userId) {
        const std::int64_t topicId = pathId(req);
        _db.transaction([&](Database& tx) {
            const auto topic = visibleTopic(tx, userId, topicId);
            if (!topic)
                throw ApiError(404, text("Topic not found", "主题不存在"));
            // Presets can be seen but not deleted; deleteOwnTopic also matches on user_id.
            if (topic->isPreset)
                throw ApiError(403, text("Preset topics cannot be deleted", "预设主题不能删除"));
            deleteOwnTopic(tx, userId, topicId);
        });
        sendOk(res, nullptr, text("Topic deleted", "主题已删除"));
    });

    router.getForUser(R"(/learning/topics/(\d+)/words/?)", [this](const httplib::Request& req,
                                                                 httplib::Response& res, std::int64_t userId) {
        const std::int64_t topicId = pathId(req);
        sendOk(res, _db.transaction([&](Database& tx) {
            if (!visibleTopic(tx, userId, topicId))
                throw ApiError(404, text("Topic not found", "主题不存在"));
            return topicWords(tx, userId, topicId);
        }));
    });

    router.postForUser(R"(/learning/topics/(\d+)/generate-words)", [this](const httplib::Request& req,
                                                                          httplib::Response& res,
                                                                          std::int64_t userId) {
        const std::int64_t topicId = pathId(req);
        const std::int64_t wanted = integerOr(jsonObjectBody(req), "word_count", firstBatch);
        if (wanted < 1 || wanted > largestBatch)
            throw ApiError(400, text("word_count must be from 1 to 50", "word_count 必须在 1 到 50 之间"));
        std::int64_t count = 0, cost = 0;
        const TopicRow topic = _db.transaction([&](Database& tx) {
            const auto found = visibleTopic(tx, userId, topicId);
            if (!found)
                throw ApiError(404, text("Topic not found", "主题不存在"));
            const auto held = static_cast<std::int64_t>(knownWords(tx, userId, topicId).size());
            if (held >= mostWordsPerTopic)
                throw ApiError(400, text("A topic holds at most 200 words", "每个主题最多 200 个词"));
            // Clamped to the room left: with 190 words held and 25 wanted, 10 are made and charged
            // at the light rule.
            count = std::min(wanted, mostWordsPerTopic - held);
            cost = batchCost(_config, count);
            // Charged in the transaction that checked the cap, so the count and cost come from the
            // same view of the list.
            _credits.charge(tx, userId, cost, LedgerEntryKind::learningWords);
            return *found;
        });
        // A batch that found nothing new is still an answer: the client tells "no new words,
        // refunded" from a generated count of 0.
        const Batch batch = fillBatch(userId, topic, count, cost);
        sendOk(res, Json{{"generated", batch.generated}, {"words_total", batch.total}, {"refunded", batch.refunded}});
    });

    router.postForUser(R"(/learning/words/(\d+)/mark-learned)", [this](const httplib::Request& req,
                                                                      httplib::Response& res, std::int64_t userId) {
        const std::int64_t wordId = pathId(req);
        // Only the user's own word matches; any other id gives 404.
        if (!_db.transaction([&](Database& tx) { return markWordLearned(tx, userId, wordId); }))
            throw ApiError(404, text("Word not found", "词汇不存在"));
        sendOk(res, nullptr);
    });
}

} // namespace devserver
