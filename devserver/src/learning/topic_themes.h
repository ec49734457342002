#pragma once

#include <string>
#include <vector>

namespace devserver {

struct Dictionaries;

// The English words a topic is about, read from its name and description: English words that
// WordNet knows as nouns or verbs, and Chinese words through the English glosses CC-CEDICT gives
// them ("早餐" -> "breakfast"). Most telling first, the name before the description.
std::vector<std::string> topicThemes(const Dictionaries& dictionaries, const std::string& name,
                                     const std::string& description);

} // namespace devserver
