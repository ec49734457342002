#pragma once

#include <optional>
#include <string>

namespace devserver {

// English closed-class words, which WordNet leaves out: their part of speech, the lemma to look
// them up under, and whether the "simple" filter leaves them out.
struct FunctionWord {
    const char* pos;
    const char* lemma;
    bool stopWord;
};

std::optional<FunctionWord> englishFunctionWord(const std::string& lowerWord);

// Chinese particles and function characters the "simple" filter leaves out.
bool isChineseParticle(const std::string& word);

} // namespace devserver
