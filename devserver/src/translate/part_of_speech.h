#pragma once

#include "dictionary/wordnet.h"

#include <optional>
#include <string>

namespace devserver {

// "n.", "v.", "adj.", "adv.".
std::string posAbbreviation(WordClass wordClass);

// The class in which a lemma is most common (by corpus frequency; nouns first on a tie).
const LemmaSenses* mostCommonSenses(const WordNet& wordNet, const std::string& lemma);

} // namespace devserver
