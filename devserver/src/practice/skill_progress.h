#pragma once

#include <cstdint>

namespace devserver {

class Database;

enum class Skill { writing, reading, listening, speaking };

// Counts one finished piece of practice towards the user's progress in a topic.
void countSkillDone(Database& tx, std::int64_t userId, std::int64_t topicId, Skill skill);

} // namespace devserver
