/*
 * Stores listening and reading exercises with their ordered questions and reads them back for
 * their owner. insertExercise writes the exercise row and then one quiz row per question, keyed by
 * the new exercise id and by the question's index as its position. ownedExercise reads the quizzes
 * back in that position order, and markExerciseSubmitted flags the row. Options are stored in
 * options_json as a dumped JSON array and parsed back on read.
 */
#include "practice/exercise_store.h"

#include "core/clock.h"
#include "store/database.h"

namespace devserver {

Json insertExercise(Database& tx, std::int64_t userId, std::int64_t topicId, const NewExercise& exercise)
{
    tx.prepare("INSERT INTO practice_exercises (user_id, topic_id, kind, title, content, difficulty, word_count, "
               "duration_seconds, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bindAll(userId, topicId, exercise.kind, exercise.title, exercise.content, exercise.difficulty,
                 exercise.wordCount, exercise.durationSeconds, unixNow())
        .run();
    // Read straight after the exercise insert, before any quiz insert changes the last inserted
    // id.
    const std::int64_t id = tx.lastInsertId();
    Json quizzes = Json::array();
    for (std::size_t i = 0; i < exercise.quizzes.size(); ++i) {
        const QuizItem& quiz = exercise.quizzes[i];
        tx.prepare("INSERT INTO practice_quizzes (exercise_id, position, question_type, question, options_json, "
                   "correct_answer, explanation) VALUES (?, ?, ?, ?, ?, ?, ?)")
            .bindAll(id, static_cast<std::int64_t>(i), quiz.questionType, quiz.question, Json(quiz.options).dump(),
                     quiz.correctAnswer, quiz.explanation)
            .run();
        // The client copy carries each quiz's own row id but leaves out correct_answer and
        // explanation.
        quizzes.push_back({{"id", tx.lastInsertId()},
                           {"question_type", quiz.questionType},
                           {"question", quiz.question},
                           {"options", quiz.options}});
    }
    return Json{{"id", id},
                {"title", exercise.title},
                {"content", exercise.content},
                {"difficulty", exercise.difficulty},
                {"word_count", exercise.wordCount},
                {"duration_seconds", exercise.durationSeconds},
                {"quizzes", std::move(quizzes)}};
}

std::optional<OwnedExercise> ownedExercise(Database& tx, std::int64_t userId, std::int64_t exerciseId,
                                           const std::string& kind)
{
    auto row = tx.prepare("SELECT topic_id, submitted FROM practice_exercises WHERE id = ? AND user_id = ? AND kind = ?");
    // An id that belongs to another user or another kind finds no row, so nullopt is returned and
    // no quizzes are read.
    if (!row.bindAll(exerciseId, userId, kind).step())
        return std::nullopt;
    OwnedExercise exercise{row.int64(0), row.int64(1) != 0, {}};
    auto quizzes = tx.prepare("SELECT id, question_type, question, options_json, correct_answer, explanation "
                              "FROM practice_quizzes WHERE exercise_id = ? ORDER BY position");
    quizzes.bindAll(exerciseId);
    while (quizzes.step()) {
        // Columns follow the SELECT order: type, question, options (parsed back from the stored
        // JSON array), answer, explanation.
        QuizItem item{quizzes.text(1), quizzes.text(2), Json::parse(quizzes.text(3)).get<std::vector<std::string>>(),
                      quizzes.text(4), quizzes.text(5)};
        exercise.quizzes.push_back({quizzes.int64(0), std::move(item)});
    }
    return exercise;
}

void markExerciseSubmitted(Database& tx, std::int64_t exerciseId)
{
    tx.prepare("UPDATE practice_exercises SET submitted = 1 WHERE id = ?").bindAll(exerciseId).run();
}

} // namespace devserver
