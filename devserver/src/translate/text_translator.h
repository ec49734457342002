#pragma once

#include "translate/translation_levels.h"
#include "translate/word_entry.h"

#include <string_view>
#include <vector>

namespace devserver {

struct Dictionaries;

// Turns any text into its word-by-word breakdown: runs of Chinese characters go to the Chinese
// analyser, runs of Latin words (split at punctuation) to the English one. Each word appears
// once, in the order of the text. When the whole text is one Chinese word of three or more
// characters, its parts follow it, so a long word can be taken apart.
class TextTranslator {
public:
    explicit TextTranslator(const Dictionaries& dictionaries);

    std::vector<WordEntry> translate(std::string_view text, DetailLevel detail, FilterLevel filter) const;

private:
    const Dictionaries& _dictionaries;
};

} // namespace devserver
