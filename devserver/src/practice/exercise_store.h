#pragma once

#include "core/json.h"
#include "practice/quiz_maker.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class Database;

// Listening and reading exercises: the passage and its questions with their answer keys. All
// functions run inside the caller's transaction.

struct NewExercise {
    std::string kind; // "listening" or "reading"
    std::string title;
    std::string content;
    std::string difficulty;
    std::int64_t wordCount = 0;
    std::int64_t durationSeconds = 0;
    std::vector<QuizItem> quizzes;
};

struct StoredQuiz {
    std::int64_t id = 0;
    QuizItem item;
};

struct OwnedExercise {
    std::int64_t topicId = 0;
    bool submitted = false;
    std::vector<StoredQuiz> quizzes; // in question order
};

// Stores the exercise and gives it as the client reads it, without the answer keys.
Json insertExercise(Database& tx, std::int64_t userId, std::int64_t topicId, const NewExercise& exercise);

// The user's exercise of that kind; nothing for another user's or another kind's.
std::optional<OwnedExercise> ownedExercise(Database& tx, std::int64_t userId, std::int64_t exerciseId,
                                           const std::string& kind);

void markExerciseSubmitted(Database& tx, std::int64_t exerciseId);

} // namespace devserver
