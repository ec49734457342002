#pragma once

#include "core/json.h"
#include "translate/translation_levels.h"

#include <optional>
#include <string>

namespace devserver {

// One word or phrase of a translation, with everything the analysers found; the detail level
// decides what of it goes out.
struct WordEntry {
    std::string original;
    std::string translation;
    std::optional<std::string> phonetic;
    std::optional<std::string> pos;
    std::optional<std::string> example;
    bool isPhrase = false;
};

// {"original", "translation", ["phonetic", "pos"], ["example"], "is_phrase"}.
Json wordJson(const WordEntry& word, DetailLevel detail);

} // namespace devserver
