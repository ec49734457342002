/*
 * Serves the speaking-practice HTTP endpoints for a signed-in user. Every session lookup goes
 * through ownedSession inside a transaction, so another user's session id answers 404. Charging
 * happens at a different point per endpoint. Start pays before building the scenario and refunds
 * if none results. Turn charges in userLine once the input is accepted. Finish charges in the same
 * transaction that stores the score. Recognition, review, the partner's reply and scoring run
 * between transactions, on a snapshot of the session.
 */
#include "practice/speaking_routes.h"

#include "billing/credit_book.h"
#include "config/system_config.h"
#include "core/utf8.h"
#include "dictionary/dictionaries.h"
#include "http/api_error.h"
#include "http/envelope.h"
#include "http/request_fields.h"
#include "http/router.h"
#include "practice/conversation_partner.h"
#include "practice/english_text.h"
#include "practice/line_review.h"
#include "practice/practice_charge.h"
#include "practice/skill_progress.h"
#include "practice/speaking_score.h"
#include "practice/speaking_store.h"
#include "practice/speech_recognizer.h"
#include "practice/topic_material.h"
#include "practice/wav_audio.h"
#include "store/database.h"

#include <httplib.h>

#include <iostream>

namespace devserver {

namespace {

// The count passed to topicMaterial when building a scenario.
constexpr std::size_t scenarioMaterial = 12;
// The bound handed to boundedString for the typed "text" field.
constexpr std::size_t longestLine = 500;
// The refusal message repeats "30 seconds", so a change here needs the message changed too.
constexpr double longestRecordingSeconds = 30;
// The refusal message in the turn route repeats "30 turns", so the two must change together.
constexpr std::size_t mostUserTurns = 30;

// The fallback is used when "mode" is absent. Start passes "guided". Switch-mode passes "", so a
// missing mode there fails the check with 400.
std::string modeOf(const Json& body, const char* fallback)
{
    const std::string mode = string(body, "mode").value_or(fallback);
    if (mode != "guided" && mode != "free")
        throw ApiError(400, "mode must be \"guided\" or \"free\"");
    return mode;
}

// The recogniser writes lower case without punctuation: "i think so" -> "I think so."
std::string spokenSentence(const std::string& heard)
{
    std::string sentence = " " + heard + " ";
    // The search resumes at at + 1 rather than past the match, so "i i" finds both: the second " i
    // " starts on the space the first one ended with.
    for (std::size_t at = sentence.find(" i "); at != std::string::npos; at = sentence.find(" i ", at + 1))
        sentence[at + 1] = 'I';
    // Covers contractions such as "i'm" and "i'd".
    for (std::size_t at = sentence.find(" i'"); at != std::string::npos; at = sentence.find(" i'", at + 1))
        sentence[at + 1] = 'I';
    return asSentence(sentence);
}

} // namespace

SpeakingRoutes::SpeakingRoutes(Database& db, const CreditBook& credits, const SystemConfig& config,
                               const DictionaryLoader& dictionaries, const LanguageCheckers& checkers,
                               const SpeechRecognizer& recognizer)
    : _db(db)
    , _credits(credits)
    , _config(config)
    , _dictionaries(dictionaries)
    , _checkers(checkers)
    , _recognizer(recognizer)
{
}

std::string SpeakingRoutes::text(const char* english, const char* chinese) const
{
    return _config.marketText(english, chinese);
}

std::string SpeakingRoutes::userLine(const httplib::Request& req, std::int64_t userId, std::int64_t cost) const
{
    // The charge is wrapped in a lambda so both paths run it only after their input has passed
    // validation. It is a transaction of its own.
    const auto charge = [&] {
        _db.transaction([&](Database& tx) { _credits.charge(tx, userId, cost, LedgerEntryKind::skillPractice); });
    };
    // Multipart requests are read as a recording. Anything else is read as a JSON body with a
    // "text" field.
    if (req.is_multipart_form_data()) {
        if (!req.has_file("audio"))
            throw ApiError(400, text("Send the recording as the \"audio\" file", "请把录音作为 audio 文件发送"));
        std::vector<std::int16_t> samples;
        try {
            samples = speechSamples(req.get_file_value("audio").content, longestRecordingSeconds);
        } catch (const AudioTooLong&) {
            throw ApiError(413, text("The recording is too long (at most 30 seconds)", "录音太长，最多 30 秒"));
        } catch (const UnreadableAudio&) {
            throw ApiError(400, text("The recording could not be read (16-bit PCM WAV only)", "无法读取录音，请使用 16 位 PCM 的 WAV 文件"));
        }
        // The charge comes before transcription. A recognition failure is only logged, leaves
        // heard empty, and so ends in the refund below.
        charge();
        std::string heard;
        try {
            heard = _recognizer.transcribe(samples);
        } catch (const std::exception& error) {
            std::cerr << "[devserver] speech recognition failed: " << error.what() << std::endl;
        }
        // No English words in the transcript counts as nothing heard: the cost is given back
        // through refundAndRefuse instead of returning a line.
        if (englishWordCount(heard) == 0)
            refundAndRefuse(_db, _credits, userId, cost,
                            text("Nothing could be heard; the charge was refunded. Please say it again",
                                 "没有听清，费用已退还，请再说一次"));
        return spokenSentence(heard);
    }
    // A missing "text" becomes empty and is refused with 400 before anything is charged.
    const std::string line = trimmed(boundedString(jsonObjectBody(req), "text", longestLine).value_or(""));
    if (englishWordCount(line) == 0)
        throw ApiError(400, text("Say something in English", "请用英语说一句话"));
    charge();
    return line;
}

void SpeakingRoutes::addRoutes(Router& router)
{
    router.postForUser("/learning/speaking/start", [this](const httplib::Request& req, httplib::Response& res,
                                                          std::int64_t userId) {
        const Json body = jsonObjectBody(req);
        const std::int64_t topicId = requiredInteger(body, "topic_id");
        const std::string mode = modeOf(body, "guided");
        // Defaults to 6 turns, kept within 1 to 20.
        const std::int64_t targetTurns = boundedInteger(body, "target_turns", 6, 1, 20);
        const std::int64_t cost = _config.creditRule("learning_cost_light");
        // The start cost is charged here, before any material is built. That is why both failure
        // paths below must refund.
        const PaidTopic paid = payForTopic(_db, _credits, _config, userId, topicId, cost);
        Json scenario;
        try {
            const TopicMaterial material = topicMaterial(_dictionaries.get(), paid.topic, paid.listed, scenarioMaterial);
            // A fresh seed per request, so repeated starts on one topic can give different
            // scenarios.
            std::mt19937 random{std::random_device{}()};
            // A topic with no words leaves scenario null. A thrown error does the same after being
            // logged, and both lead to the refund.
            if (!material.words.empty())
                scenario = speakingScenario(material, random);
        } catch (const std::exception& error) {
            std::cerr << "[devserver] speaking scenario failed: " << error.what() << std::endl;
        }
        if (scenario.is_null())
            refundAndRefuse(_db, _credits, userId, cost, noMaterialReason(_config));
        // The session row and the partner's opening line are written in one transaction, so a
        // session is never stored without its first line. The reply is the session re-read as the
        // client sees it.
        sendOk(res, _db.transaction([&](Database& tx) {
            const std::int64_t id = insertSession(tx, userId, topicId, mode, scenario, targetTurns);
            appendTurn(tx, id, {"assistant", openingLine(scenario), nullptr});
            return ownedSession(tx, userId, id)->json();
        }));
    });

    router.postForUser(R"(/learning/speaking/(\d+)/turn)", [this](const httplib::Request& req, httplib::Response& res,
                                                                  std::int64_t userId) {
        const std::int64_t sessionId = pathId(req);
        // These refusals run before userLine, so a missing, finished or full session is refused
        // without a charge.
        const auto open = [&](Database& tx) {
            auto session = ownedSession(tx, userId, sessionId);
            if (!session)
                throw ApiError(404, text("Speaking session not found", "口语练习不存在"));
            if (session->score)
                throw ApiError(400, text("This session is finished; start a new one", "这次练习已经结束，请重新开始"));
            if (session->userTurns() >= mostUserTurns)
                throw ApiError(400, text("This session has reached 30 turns; finish it to see your score",
                                         "这次练习已满 30 轮，请结束评分"));
            return *session;
        };
        // The snapshot is taken and the transaction closed before charging, recognition and the
        // partner's reply.
        const OwnedSession session = _db.transaction(open);
        const std::string line = userLine(req, userId, _config.creditRule("learning_cost_turn"));
        const Dictionaries& dictionaries = _dictionaries.get();
        // Maps a word to its frequency rank, which the spelling review uses to order suggestions.
        const SpellChecker::Rank rank = [&](const std::string& word) { return dictionaries.frequency.rank(word); };
        const Json corrections = correctionsOf(reviewSentences(splitSentences(line), _checkers, rank));
        // userTurns() + 1 counts the line being answered. After two earlier lines, for example,
        // the partner is told this is turn 3 of the target.
        const std::string reply =
            partnerReply(session.scenario, session.mode, line, session.userTurns() + 1, std::size_t(session.targetTurns));
        sendOk(res, _db.transaction([&](Database& tx) {
            // The user's turn is inserted before the partner's. ownedSession orders turns by id,
            // so they replay in conversation order.
            const std::int64_t userTurn = appendTurn(tx, sessionId, {"user", line, corrections});
            const std::int64_t partnerTurn = appendTurn(tx, sessionId, {"assistant", reply, nullptr});
            return Json{{"user_text", line},
                        {"assistant_text", reply},
                        {"user_turn_id", userTurn},
                        {"assistant_turn_id", partnerTurn},
                        {"corrections", corrections}};
        }));
    });

    router.postForUser(R"(/learning/speaking/(\d+)/switch-mode)", [this](const httplib::Request& req,
                                                                        httplib::Response& res, std::int64_t userId) {
        const std::int64_t sessionId = pathId(req);
        const std::string mode = modeOf(jsonObjectBody(req), "");
        // The ownership check and the update share one transaction.
        _db.transaction([&](Database& tx) {
            if (!ownedSession(tx, userId, sessionId))
                throw ApiError(404, text("Speaking session not found", "口语练习不存在"));
            setSessionMode(tx, sessionId, mode);
        });
        sendOk(res, Json{{"mode", mode}});
    });

    router.postForUser(R"(/learning/speaking/(\d+)/finish)", [this](const httplib::Request& req, httplib::Response& res,
                                                                    std::int64_t userId) {
        const std::int64_t sessionId = pathId(req);
        const std::int64_t cost = _config.creditRule("learning_cost_heavy");
        const OwnedSession session = _db.transaction([&](Database& tx) {
            auto owned = ownedSession(tx, userId, sessionId);
            if (!owned)
                throw ApiError(404, text("Speaking session not found", "口语练习不存在"));
            // Only user turns count, so a session holding just the partner's opening line is
            // refused before any charge.
            if (owned->userTurns() == 0)
                throw ApiError(400, text("Say at least one line before finishing", "请先完成至少一轮对话再结束评分"));
            return *owned;
        });
        // A finished session answers with its result again, free.
        if (session.score) {
            sendOk(res, session.json());
            return;
        }
        const Dictionaries& dictionaries = _dictionaries.get();
        const SpellChecker::Rank rank = [&](const std::string& word) { return dictionaries.frequency.rank(word); };
        // Scoring runs outside any transaction, on the snapshot read above.
        const SpeakingResult result = scoreSession(session, _checkers, rank);
        // The charge and the result go in together, so of two finishes scored side by side only the
        // first pays and stores; the other answers with that result.
        sendOk(res, _db.transaction([&](Database& tx) {
            // The session is re-read inside the charging transaction. A score stored by a
            // concurrent finish is then seen here, and that finish's result is returned.
            const auto finished = ownedSession(tx, userId, sessionId);
            if (finished->score)
                return finished->json();
            _credits.charge(tx, userId, cost, LedgerEntryKind::skillPractice);
            storeSessionResult(tx, sessionId, result.feedback, result.score);
            // Progress is counted only on this first scoring, so asking for the result again does
            // not count the skill twice.
            countSkillDone(tx, userId, session.topicId, Skill::speaking);
            return ownedSession(tx, userId, sessionId)->json();
        }));
    });
}

} // namespace devserver
