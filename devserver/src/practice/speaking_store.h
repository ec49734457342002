#pragma once

#include "core/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class Database;

// Speaking sessions and their turns. All functions run inside the caller's transaction.

struct SpeakingTurnRow {
    std::string role; // "user" or "assistant"
    std::string text;
    Json corrections; // a list on user turns, null otherwise
};

struct OwnedSession {
    std::int64_t id = 0;
    std::int64_t topicId = 0;
    std::string mode;
    Json scenario;
    std::int64_t targetTurns = 0;
    Json feedback; // null until finished
    std::optional<double> score;
    std::vector<SpeakingTurnRow> turns;

    std::size_t userTurns() const;
    // The session as the client reads it.
    Json json() const;
};

std::int64_t insertSession(Database& tx, std::int64_t userId, std::int64_t topicId, const std::string& mode,
                           const Json& scenario, std::int64_t targetTurns);

// The user's session; nothing for another user's.
std::optional<OwnedSession> ownedSession(Database& tx, std::int64_t userId, std::int64_t sessionId);

std::int64_t appendTurn(Database& tx, std::int64_t sessionId, const SpeakingTurnRow& turn);

void setSessionMode(Database& tx, std::int64_t sessionId, const std::string& mode);

void storeSessionResult(Database& tx, std::int64_t sessionId, const Json& feedback, double score);

} // namespace devserver
