/*
 * Converts numbered pinyin to tone-marked pinyin one whitespace-separated token at a time. "u:" is
 * rewritten as v, and a trailing tone digit is removed. The mark goes on the vowel picked by the
 * a/e, then "ou", then last-vowel rule, and every remaining v is written as ü. Tokens are joined
 * without spaces, with an apostrophe before any token after the first that starts with a, e or o.
 */
#include "dictionary/pinyin.h"

#include <array>
#include <cctype>
#include <sstream>
#include <vector>

namespace devserver {

namespace {

// The five vowels (and ü) with tones 1 to 4, lower then upper case.
struct MarkedVowel {
    char plain;
    std::array<const char*, 4> lower;
    std::array<const char*, 4> upper;
};

// Tone n is index n-1 of these arrays; 'v' stands for ü because syllableWithMark rewrites "u:" to
// v first.
constexpr std::array<MarkedVowel, 6> markedVowels{{
    {'a', {"ā", "á", "ǎ", "à"}, {"Ā", "Á", "Ǎ", "À"}},
    {'e', {"ē", "é", "ě", "è"}, {"Ē", "É", "Ě", "È"}},
    {'i', {"ī", "í", "ǐ", "ì"}, {"Ī", "Í", "Ǐ", "Ì"}},
    {'o', {"ō", "ó", "ǒ", "ò"}, {"Ō", "Ó", "Ǒ", "Ò"}},
    {'u', {"ū", "ú", "ǔ", "ù"}, {"Ū", "Ú", "Ǔ", "Ù"}},
    {'v', {"ǖ", "ǘ", "ǚ", "ǜ"}, {"Ǖ", "Ǘ", "Ǚ", "Ǜ"}},
}};

bool isVowel(char c)
{
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == 'a' || lower == 'e' || lower == 'i' || lower == 'o' || lower == 'u' || lower == 'v';
}

// Which letter takes the mark: a or e if present, o in "ou", otherwise the last vowel.
std::size_t toneVowelIndex(const std::string& letters)
{
    // Examples: "guo" has no a or e and its o is not followed by u, so the last vowel, o at index
    // 2, takes the mark ("guǒ"); "liu" marks u. A token with no vowel returns npos, and nothing is
    // marked.
    std::size_t last = std::string::npos;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letters[i])));
        if (lower == 'a' || lower == 'e')
            return i;
        if (lower == 'o' && i + 1 < letters.size()
            && std::tolower(static_cast<unsigned char>(letters[i + 1])) == 'u')
            return i;
        if (isVowel(letters[i]))
            last = i;
    }
    return last;
}

std::string plainLetter(char c)
{
    if (c == 'v')
        return "ü";
    if (c == 'V')
        return "Ü";
    return std::string(1, c);
}

std::string markedLetter(char c, int tone)
{
    const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const MarkedVowel& vowel : markedVowels) {
        // The caller passes only tones 1 to 4, so tone - 1 always indexes within the four entries.
        if (vowel.plain == lower)
            return upper ? vowel.upper[static_cast<std::size_t>(tone - 1)]
                         : vowel.lower[static_cast<std::size_t>(tone - 1)];
    }
    return std::string(1, c);
}

std::string syllableWithMark(std::string syllable)
{
    for (std::size_t at = syllable.find("u:"); at != std::string::npos; at = syllable.find("u:"))
        syllable.replace(at, 2, "v");
    for (std::size_t at = syllable.find("U:"); at != std::string::npos; at = syllable.find("U:"))
        syllable.replace(at, 2, "V");
    int tone = 0;
    // Tone 5 (neutral) is stripped but marks nothing; a token with no final digit marks nothing
    // and keeps its letters, apart from v written as ü.
    if (!syllable.empty() && syllable.back() >= '1' && syllable.back() <= '5') {
        tone = syllable.back() - '0';
        syllable.pop_back();
    }
    const std::size_t marked = (tone >= 1 && tone <= 4) ? toneVowelIndex(syllable) : std::string::npos;
    std::string result;
    for (std::size_t i = 0; i < syllable.size(); ++i)
        result += i == marked ? markedLetter(syllable[i], tone) : plainLetter(syllable[i]);
    return result;
}

} // namespace

std::string pinyinWithToneMarks(std::string_view numbered)
{
    std::istringstream stream{std::string(numbered)};
    std::string joined;
    for (std::string token; stream >> token;) {
        const std::string syllable = syllableWithMark(token);
        // Looks at the raw token, which the stream guarantees is non-empty: for "xi1 an1", "ān"
        // starts with a, so the result is "xī'ān".
        const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(token.front())));
        if (!joined.empty() && (first == 'a' || first == 'e' || first == 'o'))
            joined += '\'';
        joined += syllable;
    }
    return joined;
}

} // namespace devserver
