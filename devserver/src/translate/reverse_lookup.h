#pragma once

#include "dictionary/wordnet.h"

#include <optional>
#include <string>
#include <vector>

namespace devserver {

class Cedict;

// The Chinese words whose glosses are this English text, best first: first-listed senses, a
// verb gloss for a verb, common and productive headwords, no names or regional/literary senses.
std::vector<std::string> chineseForEnglish(const Cedict& cedict, const std::string& english,
                                           std::optional<WordClass> wordClass, std::size_t limit);

} // namespace devserver
