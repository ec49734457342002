/*
 * Turns a CC-CEDICT gloss into lower-case English lookup keys. Cross-reference glosses give none;
 * the rest is split at semicolons. Each sense loses its bracketed notes, then a leading "to", then
 * leading articles, then trailing punctuation, and is kept only if it has four words or fewer. A
 * register tag anywhere in the gloss marks every key made from it.
 */
#include "dictionary/gloss_key.h"

#include "core/utf8.h"

#include <array>

namespace devserver {

namespace {

// Matched anywhere in the lower-cased gloss with the opening bracket but not the closing one, so
// "(literary)" and "(literary, ...)" both count.
constexpr std::array<std::string_view, 15> registerTags{
    "(literary", "(archaic", "(old",  "(dialect", "(tw",    "(cantonese", "(slang", "(classical",
    "(obsolete", "(taiwan",  "(hk",   "(vulgar",  "(derog", "(bound form", "(abbr"};

// A prefix counts at the start of the gloss or after a space, so a reference further on, as in
// "..., see X", also makes the whole gloss a reference.
constexpr std::array<std::string_view, 12> referencePrefixes{
    "variant of", "old variant", "archaic variant", "used in",        "see ",
    "surname ",   "erhua variant", "abbr. for",     "japanese variant", "unofficial variant",
    "euphemistic variant", "also written"};

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

// The sense without bracketed notes, with single spaces, and how many words that leaves.
std::string plainSense(std::string_view sense, std::size_t& words)
{
    // Bracketed text is dropped, tracking nesting depth; a closing bracket with no open one is
    // kept as text. A space is held back and written only before the next kept character, so
    // leading, trailing and repeated spaces vanish, and each kept run counts one word: " take  off
    // (of a plane) " gives "take off" with two words.
    std::string plain;
    words = 0;
    int depth = 0;
    bool pendingSpace = false;
    for (const char c : sense) {
        if (c == '(' || c == '[') {
            ++depth;
        } else if ((c == ')' || c == ']') && depth > 0) {
            --depth;
        } else if (depth == 0 && isSpace(c)) {
            pendingSpace = !plain.empty();
        } else if (depth == 0) {
            if (pendingSpace || plain.empty())
                ++words;
            if (pendingSpace)
                plain.push_back(' ');
            pendingSpace = false;
            plain.push_back(c);
        }
    }
    return plain;
}

void dropPrefix(std::string& key, std::string_view prefix, std::size_t& words)
{
    // Each dropped prefix is one word, so the count falls by one to stay in step with the shorter
    // key.
    if (startsWith(key, prefix) && key.size() > prefix.size()) {
        key.erase(0, prefix.size());
        --words;
    }
}

} // namespace

bool isReferenceGloss(std::string_view gloss)
{
    const std::string lower = toLowerAscii(gloss);
    const std::string_view text = lower;
    for (const std::string_view prefix : referencePrefixes) {
        const std::size_t at = text.find(prefix);
        if (at != std::string_view::npos && (at == 0 || text[at - 1] == ' '))
            return true;
    }
    return false;
}

std::vector<GlossKey> glossKeys(std::string_view gloss)
{
    std::vector<GlossKey> keys;
    if (isReferenceGloss(gloss))
        return keys;
    const std::string lower = toLowerAscii(gloss);
    bool marked = false;
    for (const std::string_view tag : registerTags)
        marked = marked || lower.find(tag) != std::string::npos;
    std::string_view rest = lower;
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        const std::string_view sense = rest.substr(0, end);
        // A trailing ";" leaves nothing, ending the loop; an empty sense between two semicolons
        // gives an empty key, which is dropped below.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);

        std::size_t words = 0;
        GlossKey result;
        result.key = plainSense(sense, words);
        result.marked = marked;
        // Checked on the raw sense, so only a round bracket sets this, not a square one.
        result.qualified = sense.find('(') != std::string_view::npos;
        if (startsWith(result.key, "to ")) {
            result.verb = true;
            dropPrefix(result.key, "to ", words);
        }
        // Runs after "to" is removed: "to the end" becomes "end".
        for (const std::string_view article : {"a ", "an ", "the "})
            dropPrefix(result.key, article, words);
        while (!result.key.empty() && (result.key.back() == '.' || result.key.back() == ','
                                       || result.key.back() == '!'))
            result.key.pop_back();
        // Example: "to take off (of a plane)" leaves "take off", two words, kept with verb and
        // qualified set.
        if (!result.key.empty() && words <= 4)
            keys.push_back(std::move(result));
    }
    return keys;
}

} // namespace devserver
