/*
 * Adds one to a per-skill counter on the user's progress row for a topic, creating the row the
 * first time. The skill chooses which of four counter columns the single upsert touches.
 */
#include "practice/skill_progress.h"

#include "store/database.h"

#include <string>

namespace devserver {

namespace {

const char* columnOf(Skill skill)
{
    switch (skill) {
    case Skill::writing:
        return "writings_completed";
    case Skill::reading:
        return "readings_completed";
    case Skill::listening:
        return "listenings_completed";
    case Skill::speaking:
        return "speakings_completed";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

} // namespace

void countSkillDone(Database& tx, std::int64_t userId, std::int64_t topicId, Skill skill)
{
    // The column name comes from the fixed list above, never from a request.
    const std::string column = columnOf(skill);
    // ON CONFLICT needs a unique key on (user_id, topic_id). A new row starts the chosen column at
    // 1. An existing row has that column incremented and its other counters left as they are.
    tx.prepare("INSERT INTO learning_progress (user_id, topic_id, " + column + ") VALUES (?, ?, 1) "
               "ON CONFLICT (user_id, topic_id) DO UPDATE SET " + column + " = " + column + " + 1")
        .bindAll(userId, topicId)
        .run();
}

} // namespace devserver
