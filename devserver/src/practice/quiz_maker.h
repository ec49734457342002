#pragma once

#include "practice/passage_writer.h"

#include <random>
#include <string>
#include <vector>

namespace devserver {

// One question with its answer key, kept on the server; the client sees the first three.
struct QuizItem {
    std::string questionType; // "multiple_choice", "true_false", "dictation" or "fill_blank"
    std::string question;
    std::vector<std::string> options;
    std::string correctAnswer; // the option letter, "True"/"False", the sentence or the word
    std::string explanation;   // the passage's own sentence that gives the answer away
};

enum class QuizKind { listening, reading };

// Questions on the words a passage presents, each answered by a sentence of the passage:
// which word a definition belongs to, whether a word means what a statement says, and for
// listening the dictation of a quoted example, for reading the missing word of one.
std::vector<QuizItem> makeQuiz(const Passage& passage, QuizKind kind, std::mt19937& random);

} // namespace devserver
