#pragma once

#include "services/learning/quiz_question.h"

// The server's marking of a submitted comprehension quiz: the score, when it gives one, and a
// verdict per answer.
struct QuizMarking {
    std::optional<qint64> score;
    QList<QuizResult> results;

    static QuizMarking fromJson(const Json& json);
    friend bool operator==(const QuizMarking&, const QuizMarking&) = default;
};
