#pragma once

#include "translate/word_entry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

class Cedict;
class WordNet;

// Chinese text: words by longest match over the dictionary's headwords, each with its English
// glosses, pinyin with tone marks, a part of speech read from the glosses, and, as an example,
// a common longer word built on it.
class ChineseAnalyzer {
public:
    ChineseAnalyzer(const Cedict& cedict, const WordNet& wordNet);

    // Splits a run of Chinese characters into words of at most maxLength characters.
    std::vector<std::string> segment(std::string_view run, std::size_t maxLength) const;

    WordEntry describe(const std::string& word) const;

private:
    // Read from the English glosses: particles, classifiers, "to ..." verbs, else WordNet's class
    // of the first gloss.
    std::optional<std::string> partOfSpeech(const std::vector<std::string>& glosses) const;

    const Cedict& _cedict;
    const WordNet& _wordNet;
};

} // namespace devserver
