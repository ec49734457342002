#pragma once

#include "core/json.h"

#include <cstdint>
#include <optional>

namespace devserver {

class Database;

// Writing tasks and their marked essays. All functions run inside the caller's transaction.

std::int64_t insertWritingTask(Database& tx, std::int64_t userId, std::int64_t topicId, const Json& task);

struct OwnedWriting {
    std::int64_t topicId = 0;
    Json task;
    bool marked = false;
};

// The user's writing exercise; nothing for another user's.
std::optional<OwnedWriting> ownedWriting(Database& tx, std::int64_t userId, std::int64_t exerciseId);

void storeMarkedEssay(Database& tx, std::int64_t exerciseId, const std::string& essay, const Json& feedback,
                      double score);

} // namespace devserver
