/*
 * Reads the server's generated listening exercises and reading articles. Each has a few plain
 * members plus a list of quiz questions, which both read through quizzesOf.
 */
#include "services/learning/practice_material.h"

#include "services/learning/record_list.h"

namespace {

// Each element of "quizzes" goes through QuizQuestion::fromJson, and one element that is not an
// object throws JsonFieldError for the whole exercise.
QList<QuizQuestion> quizzesOf(const Json& json)
{
    return recordList<QuizQuestion>(JsonFields::list(json, "quizzes"), "a quiz question");
}

} // namespace

ListeningExerciseModel ListeningExerciseModel::fromJson(const Json& json)
{
    ListeningExerciseModel exercise;
    exercise.id = JsonFields::integer(json, "id", 0);
    exercise.title = JsonFields::string(json, "title", {});
    exercise.content = JsonFields::string(json, "content", {});
    exercise.durationSeconds = JsonFields::integer(json, "duration_seconds", 0);
    exercise.quizzes = quizzesOf(json);
    return exercise;
}

ReadingArticle ReadingArticle::fromJson(const Json& json)
{
    ReadingArticle article;
    article.id = JsonFields::integer(json, "id", 0);
    article.title = JsonFields::string(json, "title", {});
    article.content = JsonFields::string(json, "content", {});
    // Keeps the struct's "B1" when the answer gives none.
    article.difficulty = JsonFields::string(json, "difficulty", article.difficulty);
    article.wordCount = JsonFields::integer(json, "word_count", 0);
    article.quizzes = quizzesOf(json);
    return article;
}
