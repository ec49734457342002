/*
 * SQL access for learning topics and words; each function works in a transaction its caller
 * opened. A topic with a null user_id is a preset shared by all users, and a user sees the presets
 * plus their own topics. Words are stored per user and topic with a sort_order that appendWords
 * extends. progressJson combines word counts with the learning_progress row into five equal
 * shares. Rows become Json with the keys the routes send.
 */
#include "learning/learning_store.h"

#include "core/clock.h"
#include "store/database.h"

#include <algorithm>
#include <array>

namespace devserver {

namespace {

// topicFrom reads these columns by position; the second is 1 for a preset. The trailing space lets
// a WHERE clause be appended directly.
constexpr const char* topicColumns =
    "SELECT id, user_id IS NULL, name, description, difficulty, icon, sort_order FROM learning_topics ";

TopicRow topicFrom(const Statement& row)
{
    return {row.int64(0), row.int64(1) != 0, row.text(2), row.text(3), row.text(4), row.text(5), row.int64(6)};
}

Json topicJson(const TopicRow& topic)
{
    return Json{{"id", topic.id},
                {"name", topic.name},
                {"description", topic.description},
                {"difficulty", topic.difficulty},
                {"icon", topic.icon},
                {"is_preset", topic.isPreset},
                {"sort_order", topic.sortOrder}};
}

// Each of the five skills is a fifth of a topic: ten learned words (or the whole list when
// it is shorter) for the words, one finished exercise for each of the others.
Json progressJson(Database& tx, std::int64_t userId, std::int64_t topicId)
{
    auto words = tx.prepare("SELECT COUNT(*), COALESCE(SUM(learned), 0) FROM learning_words "
                            "WHERE user_id = ? AND topic_id = ?");
    words.bindAll(userId, topicId).step();
    const std::int64_t total = words.int64(0);
    const std::int64_t learned = words.int64(1);
    std::array<std::int64_t, 4> done{};
    auto skills = tx.prepare("SELECT writings_completed, readings_completed, listenings_completed, "
                             "speakings_completed FROM learning_progress WHERE user_id = ? AND topic_id = ?");
    // With no progress row, all four skill counts stay at zero.
    if (skills.bindAll(userId, topicId).step()) {
        for (int i = 0; i < 4; ++i)
            done[static_cast<std::size_t>(i)] = skills.int64(i);
    }
    const std::int64_t enoughWords = std::min<std::int64_t>(total, 10);
    // An empty list gives a word share of 0 instead of dividing by zero.
    const double wordShare = total > 0 ? std::min(1.0, double(learned) / double(enoughWords)) : 0.0;
    const auto skillsDone = std::count_if(done.begin(), done.end(), [](std::int64_t n) { return n > 0; });
    // For example, 30 words with 5 learned give 0.5; with two skills started, overall is (0.5 + 2)
    // × 20 = 50, truncated toward zero.
    const std::int64_t overall = static_cast<std::int64_t>((wordShare + double(skillsDone)) * 20.0);
    return Json{{"vocab_learned", learned},
                {"vocab_total", total},
                {"writings_completed", done[0]},
                {"readings_completed", done[1]},
                {"listenings_completed", done[2]},
                {"speakings_completed", done[3]},
                {"overall_progress", overall},
                {"is_completed", wordShare >= 1.0 && skillsDone == 4}};
}

Json wordJson(const Statement& row)
{
    return Json{{"id", row.int64(0)},       {"word", row.text(1)},    {"translation", row.text(2)},
                {"phonetic", row.text(3)},  {"pos", row.text(4)},     {"example", row.text(5)},
                {"example_cn", row.text(6)}, {"sort_order", row.int64(7)}, {"learned", row.int64(8) != 0}};
}

} // namespace

Json topicList(Database& tx, std::int64_t userId)
{
    auto rows = tx.prepare(std::string(topicColumns)
                           + "WHERE user_id = ? OR user_id IS NULL "
                             "ORDER BY user_id IS NULL, CASE WHEN user_id IS NULL THEN sort_order END, id DESC");
    rows.bindAll(userId);
    Json topics = Json::array();
    while (rows.step()) {
        const TopicRow topic = topicFrom(rows);
        Json item = topicJson(topic);
        // Runs the two progress queries once for each listed topic.
        Json progress = progressJson(tx, userId, topic.id);
        item["word_count"] = progress["vocab_total"];
        item["user_progress"] = std::move(progress);
        topics.push_back(std::move(item));
    }
    return Json{{"topics", std::move(topics)}};
}

std::optional<TopicRow> visibleTopic(Database& tx, std::int64_t userId, std::int64_t topicId)
{
    auto row = tx.prepare(std::string(topicColumns) + "WHERE id = ? AND (user_id = ? OR user_id IS NULL)");
    if (!row.bindAll(topicId, userId).step())
        return std::nullopt;
    return topicFrom(row);
}

TopicRow insertTopic(Database& tx, std::int64_t userId, const NewTopic& topic)
{
    tx.prepare("INSERT INTO learning_topics (user_id, name, description, difficulty, icon, sort_order, "
               "created_at) VALUES (?, ?, ?, ?, ?, 0, ?)")
        .bindAll(userId, topic.name, topic.description, topic.difficulty, topic.icon, unixNow())
        .run();
    // Built from the input rather than read back: sort_order 0 and not a preset, as inserted.
    return {tx.lastInsertId(), false, topic.name, topic.description, topic.difficulty, topic.icon, 0};
}

bool deleteOwnTopic(Database& tx, std::int64_t userId, std::int64_t topicId)
{
    tx.prepare("DELETE FROM learning_topics WHERE id = ? AND user_id = ?").bindAll(topicId, userId).run();
    // False when no topic with that id belongs to the user, which also covers presets.
    return tx.changes() > 0;
}

Json topicDetail(Database& tx, std::int64_t userId, const TopicRow& topic)
{
    Json detail = topicJson(topic);
    // Only the array is taken from topicWords' wrapping object.
    detail["words"] = topicWords(tx, userId, topic.id)["words"];
    detail["progress"] = progressJson(tx, userId, topic.id);
    return detail;
}

Json topicWords(Database& tx, std::int64_t userId, std::int64_t topicId)
{
    auto rows = tx.prepare("SELECT id, word, translation, phonetic, pos, example, example_cn, sort_order, "
                           "learned FROM learning_words WHERE user_id = ? AND topic_id = ? ORDER BY sort_order, id");
    rows.bindAll(userId, topicId);
    Json words = Json::array();
    while (rows.step())
        words.push_back(wordJson(rows));
    return Json{{"words", std::move(words)}};
}

std::set<std::string> knownWords(Database& tx, std::int64_t userId, std::int64_t topicId)
{
    const std::vector<std::string> listed = listedWords(tx, userId, topicId);
    return {listed.begin(), listed.end()};
}

std::vector<std::string> listedWords(Database& tx, std::int64_t userId, std::int64_t topicId)
{
    auto rows = tx.prepare("SELECT word FROM learning_words WHERE user_id = ? AND topic_id = ? ORDER BY sort_order, id");
    rows.bindAll(userId, topicId);
    std::vector<std::string> words;
    while (rows.step())
        words.push_back(rows.text(0));
    return words;
}

std::int64_t appendWords(Database& tx, std::int64_t userId, std::int64_t topicId,
                         const std::vector<GeneratedWord>& words)
{
    auto last = tx.prepare("SELECT COALESCE(MAX(sort_order), 0) FROM learning_words WHERE user_id = ? AND topic_id = ?");
    last.bindAll(userId, topicId).step();
    // New words continue after the highest sort_order; an empty list starts at 1.
    std::int64_t order = last.int64(0);
    std::int64_t added = 0;
    for (const GeneratedWord& word : words) {
        tx.prepare("INSERT OR IGNORE INTO learning_words (topic_id, user_id, word, translation, phonetic, "
                   "pos, example, example_cn, sort_order) VALUES (?, ?, ?, ?, ?, ?, ?, '', ?)")
            .bindAll(topicId, userId, word.word, word.translation, word.phonetic, word.pos, word.example,
                     order + 1)
            .run();
        // The order advances only for rows actually inserted. With a highest order of 7 and three
        // words, the middle one ignored, the words get 8 and 9.
        if (tx.changes() > 0) {
            ++order;
            ++added;
        }
    }
    return added;
}

bool markWordLearned(Database& tx, std::int64_t userId, std::int64_t wordId)
{
    tx.prepare("UPDATE learning_words SET learned = 1 WHERE id = ? AND user_id = ?").bindAll(wordId, userId).run();
    // False when no word with that id belongs to the user.
    return tx.changes() > 0;
}

} // namespace devserver
