#pragma once

#include "core/json.h"
#include "practice/topic_material.h"

#include <cstddef>
#include <random>
#include <string>

namespace devserver {

// The scenario of a speaking session, stored with it: a title and description for the learner,
// and the theme and words the partner talks about ({"word", "definition"}).
Json speakingScenario(const TopicMaterial& material, std::mt19937& random);

// The partner's first line.
std::string openingLine(const Json& scenario);

// The partner's answer to the learner's `userTurns`-th line (from 1). In "guided" mode it
// acknowledges the line and asks the next question on one of the scenario's words until the
// target is reached, then invites the learner to finish; in "free" mode it takes up a topic word
// or another word the learner used, explains it and asks on.
std::string partnerReply(const Json& scenario, const std::string& mode, const std::string& userText,
                         std::size_t userTurns, std::size_t targetTurns);

// The scenario's words that a line uses.
std::vector<std::string> topicWordsIn(const Json& scenario, const std::string& text);

} // namespace devserver
