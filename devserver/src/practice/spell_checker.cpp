/*
 * Checks English spelling with Hunspell and ranks corrections. The Hunspell instance is built on
 * first use from the system en_US files, and a mutex makes checks run one at a time. suggestions
 * prefers dictionary words one edit away, ordered by a frequency rank the caller supplies. It
 * falls back on Hunspell's own suggestions only when no such word exists.
 */
#include "practice/spell_checker.h"

#include "core/utf8.h"

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace devserver {

namespace {

constexpr const char* affixFile = "/usr/share/hunspell/en_US.aff";
constexpr const char* wordFile = "/usr/share/hunspell/en_US.dic";

// Builds every deletion, adjacent swap, insertion and substitution with a to z. That is at most
// 54n + 25 strings for an n-letter word, for example 241 for a four-letter word, before the set
// drops duplicates.
std::set<std::string> oneEditAway(const std::string& word)
{
    static const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    std::set<std::string> edits;
    for (std::size_t i = 0; i <= word.size(); ++i) {
        if (i < word.size())
            edits.insert(word.substr(0, i) + word.substr(i + 1));
        if (i + 1 < word.size())
            edits.insert(word.substr(0, i) + word[i + 1] + word[i] + word.substr(i + 2));
        for (const char c : letters) {
            edits.insert(word.substr(0, i) + c + word.substr(i));
            if (i < word.size())
                edits.insert(word.substr(0, i) + c + word.substr(i + 1));
        }
    }
    // Substituting a letter with itself recreates the word, so the word itself is removed.
    edits.erase(word);
    return edits;
}

} // namespace

SpellChecker::SpellChecker() = default;
SpellChecker::~SpellChecker() = default;

Hunspell& SpellChecker::hunspell() const
{
    // Reached only from correct and suggestions, which hold the mutex, so the lazy creation is not
    // raced.
    if (!_hunspell) {
        if (!std::filesystem::exists(affixFile) || !std::filesystem::exists(wordFile))
            throw std::runtime_error("the English spelling dictionary is missing (install hunspell-en-us)");
        _hunspell = std::make_unique<Hunspell>(affixFile, wordFile);
    }
    return *_hunspell;
}

bool SpellChecker::correct(const std::string& word) const
{
    std::lock_guard lock(_mutex);
    return hunspell().spell(word);
}

std::vector<std::string> SpellChecker::suggestions(const std::string& word, const Rank& rank, std::size_t limit) const
{
    std::lock_guard lock(_mutex);
    const std::string lower = toLowerAscii(word);
    std::vector<std::pair<std::size_t, std::string>> found;
    for (const std::string& edit : oneEditAway(lower)) {
        if (hunspell().spell(edit))
            found.emplace_back(rank(edit).value_or(SIZE_MAX), edit);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> words;
    for (const auto& [ignored, edit] : found)
        words.push_back(edit);
    // Hunspell's own suggestions are used only when no one-edit candidate is a dictionary word.
    if (words.empty())
        words = hunspell().suggest(lower);
    // The limit is applied after sorting, so the most frequent candidates are kept.
    if (words.size() > limit)
        words.resize(limit);
    // Keep the writer's capital: "Brekfast" -> "Breakfast".
    if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z') {
        for (std::string& suggestion : words) {
            // Only an ASCII lower-case first letter is changed; other first characters are left as
            // they are.
            if (!suggestion.empty() && suggestion[0] >= 'a' && suggestion[0] <= 'z')
                suggestion[0] = static_cast<char>(suggestion[0] - 'a' + 'A');
        }
    }
    return words;
}

} // namespace devserver
