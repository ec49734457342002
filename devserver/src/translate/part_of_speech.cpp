/*
 * Maps WordNet's four word classes to dictionary abbreviations, and finds the class in which a
 * lemma is most frequent.
 */
#include "translate/part_of_speech.h"

namespace devserver {

std::string posAbbreviation(WordClass wordClass)
{
    switch (wordClass) {
    case WordClass::noun:
        return "n.";
    case WordClass::verb:
        return "v.";
    case WordClass::adjective:
        return "adj.";
    case WordClass::adverb:
        return "adv.";
    }
    // Reached only for a value outside the four enumerators, and gives an empty string.
    return {};
}

const LemmaSenses* mostCommonSenses(const WordNet& wordNet, const std::string& lemma)
{
    const LemmaSenses* best = nullptr;
    for (const WordClass wordClass :
         {WordClass::noun, WordClass::verb, WordClass::adjective, WordClass::adverb}) {
        const LemmaSenses* senses = wordNet.senses(lemma, wordClass);
        // Strict greater-than keeps the earlier class on a tie; the result is null when no class
        // knows the lemma.
        if (senses && (!best || senses->frequency > best->frequency))
            best = senses;
    }
    return best;
}

} // namespace devserver
