#pragma once

#include "practice/quiz_maker.h"

#include <string>

namespace devserver {

// Whether an answer matches a question's key: a choice by its letter or its word, true/false
// in either case, a typed sentence or word by its words (case and punctuation aside).
bool answerIsCorrect(const QuizItem& quiz, const std::string& answer);

// The right answer as a learner reads it: "B. cereal" for a choice, else the key itself.
std::string shownAnswer(const QuizItem& quiz);

} // namespace devserver
