/*
 * Two fixed lookup tables for closed-class words. The English one maps a lowercase word to its
 * abbreviation, the lemma to look it up under, and a stop-word flag; the Chinese one is a set of
 * single characters. Each is built once, on the first call, as a function-local static and is only
 * read afterwards.
 */
#include "translate/function_words.h"

#include <unordered_map>
#include <unordered_set>

namespace devserver {

// Expects an already lowercased word, and the match is exact, so "The" or "the," find nothing.
// Every form of "be", "do" and "have" maps to its base lemma, so "was" is looked up as "be". "do",
// "does" and "did" are marked as auxiliaries, while "has" and "had" are marked as verbs. The third
// field is false only for "some", "any", "every", "because", "about", "over", "under", "very" and
// "too", so these survive the simple filter while every other listed word is dropped.
std::optional<FunctionWord> englishFunctionWord(const std::string& lowerWord)
{
    static const std::unordered_map<std::string, FunctionWord> words{
        {"a", {"art.", "a", true}},          {"an", {"art.", "an", true}},
        {"the", {"art.", "the", true}},      {"this", {"det.", "this", true}},
        {"that", {"det.", "that", true}},    {"these", {"det.", "these", true}},
        {"those", {"det.", "those", true}},  {"some", {"det.", "some", false}},
        {"any", {"det.", "any", false}},     {"every", {"det.", "every", false}},
        {"i", {"pron.", "i", true}},         {"you", {"pron.", "you", true}},
        {"he", {"pron.", "he", true}},       {"she", {"pron.", "she", true}},
        {"it", {"pron.", "it", true}},       {"we", {"pron.", "we", true}},
        {"they", {"pron.", "they", true}},   {"me", {"pron.", "me", true}},
        {"him", {"pron.", "him", true}},     {"her", {"pron.", "her", true}},
        {"us", {"pron.", "us", true}},       {"them", {"pron.", "them", true}},
        {"my", {"pron.", "my", true}},       {"your", {"pron.", "your", true}},
        {"his", {"pron.", "his", true}},     {"its", {"pron.", "its", true}},
        {"our", {"pron.", "our", true}},     {"their", {"pron.", "their", true}},
        {"and", {"conj.", "and", true}},     {"or", {"conj.", "or", true}},
        {"but", {"conj.", "but", true}},     {"because", {"conj.", "because", false}},
        {"if", {"conj.", "if", true}},       {"so", {"conj.", "so", true}},
        {"of", {"prep.", "of", true}},       {"to", {"prep.", "to", true}},
        {"in", {"prep.", "in", true}},       {"on", {"prep.", "on", true}},
        {"at", {"prep.", "at", true}},       {"for", {"prep.", "for", true}},
        {"with", {"prep.", "with", true}},   {"from", {"prep.", "from", true}},
        {"by", {"prep.", "by", true}},       {"about", {"prep.", "about", false}},
        {"over", {"prep.", "over", false}},  {"under", {"prep.", "under", false}},
        {"into", {"prep.", "into", true}},   {"as", {"prep.", "as", true}},
        {"is", {"v.", "be", true}},          {"are", {"v.", "be", true}},
        {"am", {"v.", "be", true}},          {"was", {"v.", "be", true}},
        {"were", {"v.", "be", true}},        {"be", {"v.", "be", true}},
        {"been", {"v.", "be", true}},        {"being", {"v.", "be", true}},
        {"do", {"aux.", "do", true}},        {"does", {"aux.", "do", true}},
        {"did", {"aux.", "do", true}},       {"has", {"v.", "have", true}},
        {"have", {"v.", "have", true}},      {"had", {"v.", "have", true}},
        {"will", {"aux.", "will", true}},    {"would", {"aux.", "would", true}},
        {"can", {"aux.", "can", true}},      {"could", {"aux.", "could", true}},
        {"shall", {"aux.", "shall", true}},  {"should", {"aux.", "should", true}},
        {"may", {"aux.", "may", true}},      {"might", {"aux.", "might", true}},
        {"must", {"aux.", "must", true}},    {"not", {"adv.", "not", true}},
        {"very", {"adv.", "very", false}},   {"too", {"adv.", "too", false}},
    };
    // A miss gives nullopt, which the English analyser treats as a content word to look up in
    // WordNet.
    const auto found = words.find(lowerWord);
    if (found == words.end())
        return std::nullopt;
    return found->second;
}

// Matches whole words only, so a multi-character word that contains one of these characters is not
// treated as a particle.
bool isChineseParticle(const std::string& word)
{
    static const std::unordered_set<std::string> particles{
        "的", "了", "是", "吗", "呢", "吧", "啊", "呀", "哦", "嘛", "着", "过", "地", "得",
        "之", "和", "与", "及", "或", "而", "在", "把", "被", "也", "就", "都", "很"};
    return particles.count(word) > 0;
}

} // namespace devserver
