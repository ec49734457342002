#pragma once

#include "dictionary/wordnet.h"
#include "translate/word_entry.h"

#include <optional>
#include <string>
#include <vector>

namespace devserver {

class Cedict;
class IpaTranscriber;

// One word or multi-word expression found in English text.
struct EnglishUnit {
    std::string surface;                 // as written
    std::string lemma;                   // WordNet form, "_" between the words of a phrase
    std::optional<WordClass> wordClass;  // absent for function words and unknown words
    std::optional<std::string> functionPos;
    bool phrase = false;
};

// English text: multi-word expressions by longest match over WordNet's lemmas (after reducing
// inflections), a part of speech from WordNet chosen with a little context, Chinese translations
// from the Chinese-English dictionary read in reverse, IPA from espeak-ng and WordNet's examples.
class EnglishAnalyzer {
public:
    EnglishAnalyzer(const Cedict& cedict, const WordNet& wordNet, IpaTranscriber& ipa);

    // Groups a sentence's words (as written, in order) into units.
    std::vector<EnglishUnit> units(const std::vector<std::string>& words) const;

    WordEntry describe(const EnglishUnit& unit, bool withPhonetic) const;

private:
    std::optional<EnglishUnit> phraseAt(const std::vector<std::string>& lower,
                                        const std::vector<std::string>& words, std::size_t at) const;
    EnglishUnit wordUnit(const std::string& word, const std::string& lower,
                         const std::string& previousLower, const std::string& nextLower) const;
    std::string chineseFor(const EnglishUnit& unit) const;

    const Cedict& _cedict;
    const WordNet& _wordNet;
    IpaTranscriber& _ipa;
};

} // namespace devserver
