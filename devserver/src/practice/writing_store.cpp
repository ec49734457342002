/*
 * Stores writing tasks and their marked essays in writing_exercises. The caller's transaction
 * holds the connection, so lastInsertId refers to the insert just made. A row counts as marked
 * once storeMarkedEssay has set its score.
 */
#include "practice/writing_store.h"

#include "core/clock.h"
#include "store/database.h"

namespace devserver {

std::int64_t insertWritingTask(Database& tx, std::int64_t userId, std::int64_t topicId, const Json& task)
{
    tx.prepare("INSERT INTO writing_exercises (user_id, topic_id, task_json, created_at) VALUES (?, ?, ?, ?)")
        .bindAll(userId, topicId, task.dump(), unixNow())
        .run();
    return tx.lastInsertId();
}

std::optional<OwnedWriting> ownedWriting(Database& tx, std::int64_t userId, std::int64_t exerciseId)
{
    // Matching on both id and user_id makes another user's exercise look the same as a missing
    // one.
    auto row = tx.prepare("SELECT topic_id, task_json, score IS NOT NULL FROM writing_exercises WHERE id = ? AND user_id = ?");
    if (!row.bindAll(exerciseId, userId).step())
        return std::nullopt;
    // The third column is the "score IS NOT NULL" test, read as 0 or 1.
    return OwnedWriting{row.int64(0), Json::parse(row.text(1)), row.int64(2) != 0};
}

void storeMarkedEssay(Database& tx, std::int64_t exerciseId, const std::string& essay, const Json& feedback,
                      double score)
{
    tx.prepare("UPDATE writing_exercises SET essay = ?, feedback_json = ?, score = ? WHERE id = ?")
        .bindAll(essay, feedback.dump(), score, exerciseId)
        .run();
}

} // namespace devserver
