/*
 * Reads and writes speaking sessions and their turns inside the caller's transaction. A session
 * row holds the mode, the scenario JSON and the target turns, and once finished the feedback JSON
 * and the score. Turns are separate rows keyed by session. ownedSession loads both into an
 * OwnedSession, which counts the user's turns and renders the JSON the client reads.
 */
#include "practice/speaking_store.h"

#include "core/clock.h"
#include "store/database.h"

#include <algorithm>

namespace devserver {

std::size_t OwnedSession::userTurns() const
{
    // Counts only "user" rows, so the partner's opening line and replies never count. A fresh
    // session reports 0.
    return static_cast<std::size_t>(
        std::count_if(turns.begin(), turns.end(), [](const SpeakingTurnRow& turn) { return turn.role == "user"; }));
}

Json OwnedSession::json() const
{
    Json list = Json::array();
    for (const SpeakingTurnRow& turn : turns) {
        Json item{{"role", turn.role}, {"text", turn.text}};
        // Corrections are included only on turns that stored them.
        if (!turn.corrections.is_null())
            item["corrections"] = turn.corrections;
        list.push_back(std::move(item));
    }
    // Of the scenario, only the title and description reach the client. Its other fields, such as
    // the word list and theme, stay on the server.
    Json session{{"id", id},
                 {"mode", mode},
                 {"scenario_title", scenario.value("title", "")},
                 {"scenario_description", scenario.value("description", "")},
                 {"target_turns", targetTurns},
                 {"turns", std::move(list)}};
    // ai_feedback and score appear only once the session has been finished.
    if (!feedback.is_null())
        session["ai_feedback"] = feedback;
    if (score)
        session["score"] = *score;
    return session;
}

std::int64_t insertSession(Database& tx, std::int64_t userId, std::int64_t topicId, const std::string& mode,
                           const Json& scenario, std::int64_t targetTurns)
{
    // The scenario is stored as its JSON text, with the creation time as Unix seconds.
    tx.prepare("INSERT INTO speaking_sessions (user_id, topic_id, mode, scenario_json, target_turns, created_at) "
               "VALUES (?, ?, ?, ?, ?, ?)")
        .bindAll(userId, topicId, mode, scenario.dump(), targetTurns, unixNow())
        .run();
    // The id of the row just inserted, which becomes the session id.
    return tx.lastInsertId();
}

std::optional<OwnedSession> ownedSession(Database& tx, std::int64_t userId, std::int64_t sessionId)
{
    // Matching on user_id as well as id makes another user's session read as not found.
    auto row = tx.prepare("SELECT topic_id, mode, scenario_json, target_turns, feedback_json, score "
                          "FROM speaking_sessions WHERE id = ? AND user_id = ?");
    if (!row.bindAll(sessionId, userId).step())
        return std::nullopt;
    OwnedSession session;
    session.id = sessionId;
    session.topicId = row.int64(0);
    session.mode = row.text(1);
    session.scenario = Json::parse(row.text(2));
    session.targetTurns = row.int64(3);
    if (const auto feedback = row.optionalText(4))
        session.feedback = Json::parse(*feedback);
    // optionalText serves as the NULL test, so score stays empty until a result is stored.
    if (row.optionalText(5))
        session.score = row.real(5);
    // Ordering by id replays turns in insertion order, which is conversation order.
    auto turns = tx.prepare("SELECT role, text, corrections_json FROM speaking_turns WHERE session_id = ? ORDER BY id");
    turns.bindAll(sessionId);
    while (turns.step()) {
        const auto corrections = turns.optionalText(2);
        // A NULL corrections column becomes a null Json.
        session.turns.push_back({turns.text(0), turns.text(1), corrections ? Json::parse(*corrections) : Json()});
    }
    return session;
}

std::int64_t appendTurn(Database& tx, std::int64_t sessionId, const SpeakingTurnRow& turn)
{
    tx.prepare("INSERT INTO speaking_turns (session_id, role, text, corrections_json) VALUES (?, ?, ?, ?)")
        .bindAll(sessionId, turn.role, turn.text,
                 turn.corrections.is_null() ? std::optional<std::string>() : turn.corrections.dump())
        .run();
    return tx.lastInsertId();
}

void setSessionMode(Database& tx, std::int64_t sessionId, const std::string& mode)
{
    tx.prepare("UPDATE speaking_sessions SET mode = ? WHERE id = ?").bindAll(mode, sessionId).run();
}

void storeSessionResult(Database& tx, std::int64_t sessionId, const Json& feedback, double score)
{
    // Feedback and score are written together. A non-null score is what the routes treat as a
    // finished session.
    tx.prepare("UPDATE speaking_sessions SET feedback_json = ?, score = ? WHERE id = ?")
        .bindAll(feedback.dump(), score, sessionId)
        .run();
}

} // namespace devserver
