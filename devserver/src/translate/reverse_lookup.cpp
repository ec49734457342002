/*
 * Finds Chinese words for English text by scoring every dictionary entry with a gloss matching it,
 * then returning distinct headwords from the highest score down.
 */
#include "translate/reverse_lookup.h"

#include "dictionary/cedict.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace devserver {

namespace {

// For example, a verb looked up as a verb and matched on the only gloss of an entry with no
// compounds scores 3.0 + 2.0 + 0.3 + 0.6·ln(1) = 5.3. Capitalised pinyin costs 6.0, which
// outweighs even a first-gloss match. With no class given, verb glosses are neither rewarded nor
// penalised.
double matchScore(const Cedict& cedict, const GlossMatch& match, std::optional<WordClass> wordClass)
{
    const CedictEntry& entry = *match.entry;
    double score = match.glossPosition == 0 ? 3.0 : match.glossPosition == 1 ? 1.5
                                                  : match.glossPosition < 4   ? 0.5
                                                                              : 0.0;
    if (wordClass == WordClass::verb)
        score += match.verbGloss ? 2.0 : -1.0;
    else if (wordClass)
        score += match.verbGloss ? -1.5 : 0.5;
    if (!entry.pinyin.empty() && std::isupper(static_cast<unsigned char>(entry.pinyin[0])))
        score -= 6.0;
    if (match.markedGloss)
        score -= 2.5;
    if (match.qualifiedGloss)
        score -= 1.0;
    if (entry.glosses.size() == 1)
        score += 0.3;
    score += 0.6 * std::log1p(static_cast<double>(cedict.compoundCount(entry.simplified)));
    return score;
}

} // namespace

std::vector<std::string> chineseForEnglish(const Cedict& cedict, const std::string& english,
                                           std::optional<WordClass> wordClass, std::size_t limit)
{
    std::vector<std::pair<double, const CedictEntry*>> ranked;
    for (const GlossMatch& match : cedict.entriesGlossedAs(english))
        ranked.emplace_back(matchScore(cedict, match, wordClass), match.entry);
    // The stable sort keeps the dictionary's order among equal scores.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> words;
    // Entries that share a simplified form count once, so the limit counts distinct words. Because
    // the size check comes after the push, a limit of 0 behaves like 1.
    for (const auto& [score, entry] : ranked) {
        if (std::find(words.begin(), words.end(), entry->simplified) == words.end())
            words.push_back(entry->simplified);
        if (words.size() >= limit)
            break;
    }
    return words;
}

} // namespace devserver
