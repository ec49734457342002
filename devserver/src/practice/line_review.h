#pragma once

#include "core/json.h"
#include "practice/grammar_checker.h"
#include "practice/spell_checker.h"

#include <string>
#include <vector>

namespace devserver {

// The checkers a learner's English is reviewed with, shared by the writing and speaking routes.
struct LanguageCheckers {
    SpellChecker spelling;
    GrammarChecker grammar;
};

struct SpellingSlip {
    std::string word;
    std::vector<std::string> suggestions; // commonest first; may be empty
};

struct SentenceReview {
    std::string sentence;
    std::string respelt; // the sentence with each slip replaced by its first suggestion
    std::vector<SpellingSlip> slips;
    bool tooLong = false; // longer than the parser is asked to judge
    bool parses = true;   // the respelt sentence has a complete parse
};

// Reviews sentences one by one: the misspelt words with suggestions, and whether the sentence,
// spelt right, has a complete grammatical parse.
std::vector<SentenceReview> reviewSentences(const std::vector<std::string>& sentences, const LanguageCheckers& checkers,
                                            const SpellChecker::Rank& rank);

// The corrections of one spoken or written line as the client shows them: objects with
// "original", "suggestion" and "explanation".
Json correctionsOf(const std::vector<SentenceReview>& reviews);

} // namespace devserver
