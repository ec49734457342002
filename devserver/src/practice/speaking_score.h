#pragma once

#include "practice/line_review.h"
#include "practice/speaking_store.h"

namespace devserver {

struct SpeakingResult {
    Json feedback; // "overall_comment", "strengths", "suggestions" and the counts behind them
    double score = 0; // 0 to 10, one decimal
};

// Scores what the learner said: turns taken against the target (4 points), sentences with a
// complete parse (3), and the scenario's topic words used (3, full marks from three words).
SpeakingResult scoreSession(const OwnedSession& session, const LanguageCheckers& checkers, const SpellChecker::Rank& rank);

} // namespace devserver
