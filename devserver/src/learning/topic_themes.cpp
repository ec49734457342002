/*
 * Reads up to four English theme lemmas out of a topic's name and description. addThemesOf walks
 * the decoded text: each run of Han characters is split greedily into CC-CEDICT words, and the
 * first glosses of each word are cut down to plain English. Each run of ASCII letters is taken as
 * an English word as it stands. Either way a candidate counts only when WordNet gives it a noun or
 * verb base form. Themes gather in one vector in order of first appearance with repeats dropped,
 * the name before the description, and the list is then cut to its first four.
 */
#include "learning/topic_themes.h"

#include "core/utf8.h"
#include "dictionary/dictionaries.h"
#include "translate/function_words.h"

#include <algorithm>

namespace devserver {

namespace {

// Cap on the returned list; later themes are dropped, not merged.
constexpr std::size_t mostThemes = 4;
// Only an entry's first four glosses are tried, so long entries with many senses add no more
// themes than that.
constexpr std::size_t glossesTried = 4;

// The lemma of a lower-case English word or two-word phrase when WordNet has it as a noun or a
// verb.
std::string themeLemma(const WordNet& wordNet, std::string word)
{
    // Multi-word phrases are looked up with underscores between words ("ice cream" becomes
    // "ice_cream").
    std::replace(word.begin(), word.end(), ' ', '_');
    // Under three bytes or a function word gives no theme; the empty string is the "none" value
    // that add() skips.
    if (word.size() < 3 || englishFunctionWord(word))
        return {};
    // Noun is tried before verb, so a word that is both yields its noun base form.
    for (const WordClass wordClass : {WordClass::noun, WordClass::verb}) {
        const auto forms = wordNet.baseForms(word, wordClass);
        if (!forms.empty())
            return forms.front();
    }
    return {};
}

// "to travel", "trip (abroad)", "a journey" -> the plain words of the gloss.
std::string plainGloss(const std::string& gloss)
{
    std::string plain;
    int depth = 0;
    for (const char c : gloss) {
        // Parenthesised text is skipped: "trip (abroad)" keeps "trip ", because '(' raises depth
        // before the test and ')' is excluded even though depth is back to 0.
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (depth == 0 && c != ')')
            plain += c;
    }
    plain = toLowerAscii(trimmed(plain));
    // Articles are stripped in this order, each at most once: "to the sea" loses "to " and then
    // "the ", leaving "sea".
    for (const char* article : {"to ", "a ", "an ", "the "}) {
        if (plain.rfind(article, 0) == 0)
            plain.erase(0, std::string(article).size());
    }
    // Any digit, punctuation, upper-case or non-ASCII byte left after cleaning rejects the gloss.
    const bool plainWords = !plain.empty() && std::all_of(plain.begin(), plain.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || c == ' ' || c == '-';
    });
    // At most one space, so two-word glosses like "ice cream" pass and "eat breakfast food" does
    // not.
    const bool fewWords = std::count(plain.begin(), plain.end(), ' ') <= 1;
    return plainWords && fewWords ? plain : std::string();
}

// Splits a run of Chinese characters into the longest dictionary words, left to right.
std::vector<const CedictEntry*> chineseWords(const Cedict& cedict, const std::vector<Utf8Char>& run,
                                             std::string_view text)
{
    std::vector<const CedictEntry*> found;
    for (std::size_t at = 0; at < run.size();) {
        // A position no dictionary word starts at is skipped one character at a time, adding
        // nothing.
        std::size_t taken = 1;
        // Longest candidate first, capped by the dictionary's longest headword and by the
        // characters left in the run.
        for (std::size_t length = std::min(cedict.longestHeadword(), run.size() - at); length > 0; --length) {
            const std::size_t end = at + length == run.size() ? text.size() : run[at + length].offset;
            // Offsets index the whole text, because run is a slice of characters decoded from it.
            const auto& entries = cedict.entriesFor(text.substr(run[at].offset, end - run[at].offset));
            if (!entries.empty()) {
                found.push_back(entries.front());
                taken = length;
                break;
            }
        }
        at += taken;
    }
    return found;
}

void addThemesOf(const Dictionaries& dictionaries, std::string_view text, std::vector<std::string>& themes)
{
    // Keeps first-seen order and drops empty or repeated lemmas.
    const auto add = [&](const std::string& lemma) {
        if (!lemma.empty() && std::find(themes.begin(), themes.end(), lemma) == themes.end())
            themes.push_back(lemma);
    };
    const std::vector<Utf8Char> characters = decodeUtf8(text);
    for (std::size_t at = 0; at < characters.size();) {
        std::size_t end = at;
        if (isHan(characters[at].codePoint)) {
            while (end < characters.size() && isHan(characters[end].codePoint))
                ++end;
            const std::vector<Utf8Char> run(characters.begin() + std::ptrdiff_t(at),
                                            characters.begin() + std::ptrdiff_t(end));
            for (const CedictEntry* entry : chineseWords(dictionaries.cedict, run, text)) {
                const std::size_t tried = std::min(glossesTried, entry->glosses.size());
                for (std::size_t i = 0; i < tried; ++i)
                    add(themeLemma(dictionaries.wordNet, plainGloss(entry->glosses[i])));
            }
        } else if (characters[at].codePoint < 0x80 && isLatinLetter(characters[at].codePoint)) {
            std::string word;
            while (end < characters.size() && characters[end].codePoint < 0x80
                   && isLatinLetter(characters[end].codePoint))
                word += static_cast<char>(characters[end++].codePoint);
            add(themeLemma(dictionaries.wordNet, toLowerAscii(word)));
        }
        // Advances at least one character, so spaces, digits, punctuation and other scripts are
        // passed over and the loop always ends.
        at = std::max(end, at + 1);
    }
}

} // namespace

std::vector<std::string> topicThemes(const Dictionaries& dictionaries, const std::string& name,
                                     const std::string& description)
{
    std::vector<std::string> themes;
    // Name first, so with three themes from the name and three new ones from the description, the
    // name's three and the description's first are kept.
    addThemesOf(dictionaries, name, themes);
    addThemesOf(dictionaries, description, themes);
    if (themes.size() > mostThemes)
        themes.resize(mostThemes);
    return themes;
}

} // namespace devserver
