/*
 * Turns Chinese text into dictionary-backed word entries. segment splits a run greedily into the
 * longest headwords Cedict knows. describe picks one entry per word and builds a translation from
 * a few glosses, pinyin with tone marks, a part of speech and an example compound. Part of speech
 * is guessed from gloss wording, English function words and the most common WordNet sense.
 */
#include "translate/chinese_analyzer.h"

#include "core/utf8.h"
#include "dictionary/cedict.h"
#include "dictionary/gloss_key.h"
#include "dictionary/pinyin.h"
#include "translate/function_words.h"
#include "translate/part_of_speech.h"

#include <algorithm>
#include <cctype>

namespace devserver {

namespace {

constexpr std::size_t glossesShown = 3;
// shownGlosses checks this total before each addition, so the last kept gloss may carry the length
// past 60 bytes.
constexpr std::size_t translationLength = 60;
// A word of 4 or more characters is flagged as a phrase.
constexpr std::size_t phraseLength = 4;

bool isProperNoun(const CedictEntry& entry)
{
    // A proper noun is recognized by a capitalized first pinyin letter.
    return !entry.pinyin.empty() && std::isupper(static_cast<unsigned char>(entry.pinyin[0]));
}

bool isShownGloss(const std::string& gloss)
{
    // Cross-reference glosses and "CL:" classifier notes are left out of translations and add
    // nothing to an entry's score.
    return !isReferenceGloss(gloss) && gloss.rfind("CL:", 0) != 0;
}

// Prefers a common-noun reading with real senses over names and cross-references.
const CedictEntry* bestEntry(const std::vector<const CedictEntry*>& entries)
{
    const CedictEntry* best = nullptr;
    int bestScore = 0;
    for (const CedictEntry* entry : entries) {
        // Example: a proper noun with two shown glosses scores 4, while a common reading with one
        // scores 12. On a tie the earlier entry stays, since only a higher score replaces it. An
        // empty list gives nullptr.
        int score = isProperNoun(*entry) ? 0 : 10;
        for (const std::string& gloss : entry->glosses)
            score += isShownGloss(gloss) ? 2 : 0;
        if (!best || score > bestScore)
            best = entry, bestScore = score;
    }
    return best;
}

std::vector<std::string> shownGlosses(const CedictEntry& entry)
{
    std::vector<std::string> glosses;
    std::size_t length = 0;
    for (const std::string& gloss : entry.glosses) {
        if (!isShownGloss(gloss) || glosses.size() >= glossesShown || length >= translationLength)
            continue;
        glosses.push_back(gloss);
        length += gloss.size();
    }
    // If every gloss was filtered out, the first one is shown anyway, so an entry with glosses
    // never yields an empty list.
    if (glosses.empty() && !entry.glosses.empty())
        glosses.push_back(entry.glosses.front());
    return glosses;
}

std::string joined(const std::vector<std::string>& parts, const char* separator)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

} // namespace

// Needs at least one gloss, which describe ensures through shownGlosses. The first match wins:
// particle or marker anywhere, then a leading classifier, then the first key of the first gloss as
// a verb, an English function word, or a WordNet lemma.
std::optional<std::string> ChineseAnalyzer::partOfSpeech(const std::vector<std::string>& glosses) const
{
    const std::string lower = toLowerAscii(joined(glosses, "; "));
    if (lower.find("particle") != std::string::npos || lower.find("marker") != std::string::npos)
        return "particle";
    if (lower.rfind("classifier", 0) == 0 || lower.rfind("(classifier", 0) == 0)
        return "classifier";
    const auto keys = glossKeys(glosses.front());
    if (keys.empty())
        return std::nullopt;
    if (keys.front().verb)
        return "v.";
    if (const auto function = englishFunctionWord(keys.front().key))
        return function->pos;
    std::string lemma = keys.front().key;
    // WordNet writes lemma spaces as underscores, so "ice cream" is looked up as ice_cream.
    std::replace(lemma.begin(), lemma.end(), ' ', '_');
    if (const LemmaSenses* senses = mostCommonSenses(_wordNet, lemma))
        return posAbbreviation(senses->wordClass);
    return std::nullopt;
}

ChineseAnalyzer::ChineseAnalyzer(const Cedict& cedict, const WordNet& wordNet)
    : _cedict(cedict)
    , _wordNet(wordNet)
{
}

std::vector<std::string> ChineseAnalyzer::segment(std::string_view run, std::size_t maxLength) const
{
    const auto chars = decodeUtf8(run);
    std::vector<std::string> words;
    for (std::size_t begin = 0; begin < chars.size();) {
        // Starts from the smallest of maxLength, the longest headword and the characters left,
        // then shrinks until a headword matches. Length 1 is always taken, so unknown characters
        // come out one at a time. If AB is a headword but ABC is not, ABC splits into AB and C.
        std::size_t length = std::min({maxLength, _cedict.longestHeadword(), chars.size() - begin});
        for (; length > 1; --length) {
            const auto& last = chars[begin + length - 1];
            // Offsets come from the decoded characters, so every cut falls on a UTF-8 boundary.
            const std::string candidate(run.substr(chars[begin].offset,
                                                   last.offset + last.length - chars[begin].offset));
            if (!_cedict.entriesFor(candidate).empty())
                break;
        }
        const auto& last = chars[begin + length - 1];
        words.emplace_back(run.substr(chars[begin].offset, last.offset + last.length - chars[begin].offset));
        begin += length;
    }
    return words;
}

WordEntry ChineseAnalyzer::describe(const std::string& word) const
{
    WordEntry entry;
    entry.original = word;
    // isPhrase depends on the character count, not on bytes.
    entry.isPhrase = decodeUtf8(word).size() >= phraseLength;
    const CedictEntry* found = bestEntry(_cedict.entriesFor(word));
    // An unknown word, or an entry without glosses, keeps only original and isPhrase and leaves
    // the other fields unset.
    if (!found || found->glosses.empty())
        return entry;
    const auto glosses = shownGlosses(*found);
    entry.translation = joined(glosses, "; ");
    entry.phonetic = pinyinWithToneMarks(found->pinyin);

    entry.pos = partOfSpeech(glosses);
    // Among the compounds returned, the first one that is not a proper noun becomes the example,
    // written as "word (pinyin): first gloss".
    for (const CedictEntry* compound : _cedict.compoundsOf(found->simplified, 8)) {
        if (isProperNoun(*compound))
            continue;
        entry.example = compound->simplified + " (" + pinyinWithToneMarks(compound->pinyin)
                        + "): " + shownGlosses(*compound).front();
        break;
    }
    return entry;
}

} // namespace devserver
