/*
 * Registers a generate route and a quiz-submit route for each of listening and reading, with the
 * user id supplied by the router. generate charges for the topic and builds material, a passage
 * and a quiz with a freshly seeded engine. It refunds when that fails and stores the exercise in
 * one transaction. submit validates the answers before any database work, then checks them against
 * the user's exercise inside a transaction and marks every stored question. Skill progress counts
 * only on the first submission.
 */
#include "practice/comprehension_routes.h"

#include "config/system_config.h"
#include "core/utf8.h"
#include "dictionary/dictionaries.h"
#include "http/api_error.h"
#include "http/envelope.h"
#include "http/request_fields.h"
#include "http/router.h"
#include "practice/exercise_store.h"
#include "practice/passage_writer.h"
#include "practice/practice_charge.h"
#include "practice/quiz_marking.h"
#include "practice/skill_progress.h"
#include "practice/topic_material.h"
#include "store/database.h"

#include <httplib.h>

#include <cmath>
#include <map>

namespace devserver {

namespace {

// A learner's listening pace: slower than conversation.
constexpr double wordsPerMinute = 130;
// Limits on the answers list: at most 100 entries, each user_answer at most 2000 long as
// boundedString measures it.
constexpr std::size_t mostAnswers = 100;
constexpr std::size_t longestAnswer = 2000;

std::size_t materialWanted(std::size_t targetWords)
{
    // Asks for about one material item per 18 target words, kept between 12 and 50; e.g. 500 words
    // gives 27, 200 gives 11 raised to 12, and 1000 gives 55 lowered to 50.
    return std::clamp<std::size_t>(targetWords / 18, 12, 50);
}

// {quiz id: answer} from the "answers" list; anything else in its place is refused.
std::map<std::int64_t, std::string> answersOf(const Json& body)
{
    const auto answers = body.find("answers");
    if (answers == body.end() || !answers->is_array())
        throw ApiError(400, "Field \"answers\" must be a list");
    if (answers->size() > mostAnswers)
        throw ApiError(400, "Too many answers");
    std::map<std::int64_t, std::string> given;
    for (const Json& answer : *answers) {
        if (!answer.is_object())
            throw ApiError(400, "Each answer must be an object with quiz_id and user_answer");
        const std::int64_t id = requiredInteger(answer, "quiz_id");
        // A missing user_answer becomes an empty string, the same value submit marks for a
        // question left unanswered.
        const std::string text = boundedString(answer, "user_answer", longestAnswer).value_or("");
        // A repeated quiz_id is refused, so a later answer cannot silently replace an earlier one.
        if (!given.emplace(id, text).second)
            throw ApiError(400, "quiz_id " + std::to_string(id) + " is answered twice");
    }
    return given;
}

} // namespace

ComprehensionRoutes::ComprehensionRoutes(Database& db, const CreditBook& credits, const SystemConfig& config,
                                         const DictionaryLoader& dictionaries)
    : _db(db)
    , _credits(credits)
    , _config(config)
    , _dictionaries(dictionaries)
{
}

void ComprehensionRoutes::addRoutes(Router& router)
{
    // kind is captured by value in each handler, so the same generate and submit code serves both
    // practice types under their own paths.
    for (const std::string kind : {"listening", "reading"}) {
        router.postForUser("/learning/" + kind + "/generate",
                           [this, kind](const httplib::Request& req, httplib::Response& res, std::int64_t userId) {
                               generate(req, res, userId, kind);
                           });
        router.postForUser("/learning/" + kind + R"(/(\d+)/quiz-submit)",
                           [this, kind](const httplib::Request& req, httplib::Response& res, std::int64_t userId) {
                               submit(req, res, userId, kind);
                           });
    }
}

void ComprehensionRoutes::generate(const httplib::Request& req, httplib::Response& res, std::int64_t userId,
                                   const std::string& kind) const
{
    const Json body = jsonObjectBody(req);
    const std::int64_t topicId = requiredInteger(body, "topic_id");
    const bool listening = kind == "listening";
    // Listening length is turned from seconds into words at 130 per minute, e.g. 120 seconds gives
    // lround(120 × 130 / 60) = 260 words. Reading takes a word count directly.
    const std::size_t targetWords = listening
        ? static_cast<std::size_t>(std::lround(double(boundedInteger(body, "target_seconds", 120, 30, 300))
                                               * wordsPerMinute / 60.0))
        : static_cast<std::size_t>(boundedInteger(body, "word_count", 500, 100, 1000));

    const std::int64_t cost = _config.creditRule("learning_cost_passage");
    // The charge is taken before any material is written, so the failure path below refunds the
    // same cost.
    const PaidTopic paid = payForTopic(_db, _credits, _config, userId, topicId, cost);
    // Written outside the database lock: the store stays free for other requests meanwhile.
    std::optional<Passage> passage;
    std::vector<QuizItem> quizzes;
    // Any exception while building material, passage or quiz is treated like an empty result:
    // passage is reset and the refund path runs, rather than the error leaving the charge in
    // place.
    try {
        const TopicMaterial material =
            topicMaterial(_dictionaries.get(), paid.topic, paid.listed, materialWanted(targetWords));
        std::mt19937 random{std::random_device{}()};
        passage = writePassage(material, targetWords, random);
        if (passage)
            quizzes = makeQuiz(*passage, listening ? QuizKind::listening : QuizKind::reading, random);
    } catch (const std::exception&) {
        passage.reset();
    }
    if (!passage || quizzes.empty())
        refundAndRefuse(_db, _credits, userId, cost,
                        noMaterialReason(_config));

    // Estimated seconds reverse the same pace, e.g. 260 words gives lround(260 × 60 / 130) = 120.
    NewExercise exercise{kind,
                         passage->title,
                         passage->content,
                         paid.topic.difficulty,
                         static_cast<std::int64_t>(passage->wordCount),
                         std::lround(double(passage->wordCount) * 60.0 / wordsPerMinute),
                         std::move(quizzes)};
    // Only the insert runs inside the transaction, and its result becomes the response body.
    sendOk(res, _db.transaction([&](Database& tx) { return insertExercise(tx, userId, topicId, exercise); }));
}

void ComprehensionRoutes::submit(const httplib::Request& req, httplib::Response& res, std::int64_t userId,
                                 const std::string& kind) const
{
    const std::int64_t exerciseId = pathId(req);
    // Answers are parsed before the transaction opens, so a malformed body is refused without
    // touching the database.
    const auto given = answersOf(jsonObjectBody(req));
    sendOk(res, _db.transaction([&](Database& tx) {
        const auto exercise = ownedExercise(tx, userId, exerciseId, kind);
        if (!exercise)
            throw ApiError(404, _config.marketText("Exercise not found", "练习不存在"));
        // Every answered id must belong to this exercise, and the first unknown one fails the
        // whole request before anything is marked or recorded.
        for (const auto& [id, answer] : given) {
            const bool known = std::any_of(exercise->quizzes.begin(), exercise->quizzes.end(),
                                           [id = id](const StoredQuiz& quiz) { return quiz.id == id; });
            if (!known)
                throw ApiError(400, "quiz_id " + std::to_string(id) + " is not a question of this exercise");
        }
        Json results = Json::array();
        std::int64_t correct = 0;
        // Marking walks the stored questions, not the given answers, so each unanswered question
        // is marked against an empty string and still counts in the total.
        for (const StoredQuiz& quiz : exercise->quizzes) {
            const auto found = given.find(quiz.id);
            const std::string answer = found == given.end() ? std::string() : found->second;
            const bool right = answerIsCorrect(quiz.item, answer);
            correct += right ? 1 : 0;
            results.push_back({{"quiz_id", quiz.id},
                               {"question", quiz.item.question},
                               {"user_answer", answer},
                               {"correct_answer", shownAnswer(quiz.item)},
                               {"is_correct", right},
                               {"explanation", quiz.item.explanation}});
        }
        // Submitting again re-marks the answers, but only the first submission sets the submitted
        // flag and counts the skill.
        if (!exercise->submitted) {
            markExerciseSubmitted(tx, exerciseId);
            countSkillDone(tx, userId, exercise->topicId, kind == "listening" ? Skill::listening : Skill::reading);
        }
        const auto total = static_cast<std::int64_t>(exercise->quizzes.size());
        // The score is the rounded percentage correct, e.g. 7 of 9 gives lround(77.8) = 78. An
        // exercise with no questions scores 0 instead of dividing by zero.
        return Json{{"score", total > 0 ? std::lround(100.0 * double(correct) / double(total)) : 0},
                    {"correct_count", correct},
                    {"total", total},
                    {"results", std::move(results)}};
    }));
}

} // namespace devserver
