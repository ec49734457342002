#pragma once

#include "core/json.h"
#include "practice/line_review.h"

#include <string>

namespace devserver {

class WordNet;

struct EssayMark {
    Json feedback; // the keys the writing page shows, and the counts they come from
    double score = 0; // 0 to 10, one decimal
};

// Marks an essay against its task (writingTask): length against the asked range, spelling
// slips with suggestions, sentences without a complete parse, the key words used, words
// repeated too often (with WordNet synonyms), paragraphs; the improved version is the essay
// with its spelling fixed. The score adds up: length 2, spelling 2.5, grammar 3, key words
// 1.5, paragraphs 1.
EssayMark markEssay(const std::string& essay, const Json& task, const LanguageCheckers& checkers,
                    const SpellChecker::Rank& rank, const WordNet& wordNet);

} // namespace devserver
