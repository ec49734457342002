/*
 * Groups an English clause into units and turns each unit into a word card. units lowercases the
 * words once, then at each position asks phraseAt for the longest WordNet expression that also has
 * a Chinese translation. If there is none, it falls back to wordUnit, which picks a function word,
 * or a single lemma and class chosen using the neighbouring words. chineseFor ranks reverse
 * dictionary matches for the lemma, then the surface form, then synonyms, and phraseAt relies on
 * it to reject expressions with no translation. describe combines that translation with IPA, the
 * part of speech and a WordNet example.
 */
#include "translate/english_analyzer.h"

#include "core/utf8.h"
#include "dictionary/cedict.h"
#include "dictionary/ipa_transcriber.h"
#include "translate/function_words.h"
#include "translate/part_of_speech.h"
#include "translate/reverse_lookup.h"

#include <algorithm>
#include <unordered_set>

namespace devserver {

namespace {

// At most two Chinese words are joined into one translation, separated by a full-width semicolon.
constexpr std::size_t translationsShown = 2;
// How many WordNet synonyms chineseFor tries as a last resort, taking one translation from the
// first that has any.
constexpr std::size_t synonymsTried = 6;

// Determiners, possessives and "of": after one of these, wordUnit prefers a noun and phraseAt
// rejects verbal expressions.
bool isNounContext(const std::string& previous)
{
    static const std::unordered_set<std::string> words{"a", "an", "the", "this", "that", "these", "those",
                                                       "my", "your", "his", "her", "its", "our", "their",
                                                       "some", "any", "every", "of"};
    return words.count(previous) > 0;
}

// Subject pronouns, modals, "to", "not" and "please": after one of these, wordUnit prefers a verb.
bool isVerbContext(const std::string& previous)
{
    static const std::unordered_set<std::string> words{"to", "i", "you", "we", "they", "he", "she", "it",
                                                       "will", "would", "can", "could", "should", "must",
                                                       "may", "might", "do", "does", "did", "not", "please"};
    return words.count(previous) > 0;
}

// WordNet joins the words of an expression with underscores, but the reverse lookup needs spaces,
// so "ice_cream" becomes "ice cream".
std::string withSpaces(std::string lemma)
{
    std::replace(lemma.begin(), lemma.end(), '_', ' ');
    return lemma;
}

// Joins words[from, from + count) with the separator, and the caller keeps from + count within the
// vector. For example, ("take", "off", "now") with from 0, count 2 and "_" gives "take_off".
std::string joined(const std::vector<std::string>& words, std::size_t from, std::size_t count,
                   const char* separator)
{
    std::string text;
    for (std::size_t i = from; i < from + count; ++i)
        text += (i == from ? "" : separator) + words[i];
    return text;
}

} // namespace

EnglishAnalyzer::EnglishAnalyzer(const Cedict& cedict, const WordNet& wordNet, IpaTranscriber& ipa)
    : _cedict(cedict)
    , _wordNet(wordNet)
    , _ipa(ipa)
{
}

std::optional<EnglishUnit> EnglishAnalyzer::phraseAt(const std::vector<std::string>& lower,
                                                     const std::vector<std::string>& words,
                                                     std::size_t at) const
{
    // An expression can't run past the end of the clause or exceed WordNet's longest lemma. With 3
    // words left and a longest lemma of 8, counts 3 and then 2 are tried. Since the loop stops at
    // 2, a single word never becomes a phrase here.
    const std::size_t longest = std::min(_wordNet.longestLemmaWords(), lower.size() - at);
    for (std::size_t count = longest; count >= 2; --count) {
        // The expression as written, then with its first word as a verb's base ("took off")
        // or its last word as a noun's base ("ice creams").
        std::vector<std::string> candidates{joined(lower, at, count, "_")};
        // Suffix for the verb-base candidates: for "took off", count 2 gives "_off", which is
        // appended to "take".
        const std::string rest = "_" + joined(lower, at + 1, count - 1, "_");
        for (const std::string& base : _wordNet.baseForms(lower[at], WordClass::verb))
            candidates.push_back(base + rest);
        // Prefix for the noun-base candidates: for "ice creams", "ice_" is prepended to "cream".
        const std::string head = joined(lower, at, count - 1, "_") + "_";
        for (const std::string& base : _wordNet.baseForms(lower[at + count - 1], WordClass::noun))
            candidates.push_back(head + base);
        for (const std::string& candidate : candidates) {
            // The class in which the candidate is most frequent decides whether it counts as
            // verbal.
            const LemmaSenses* senses = mostCommonSenses(_wordNet, candidate);
            // After a determiner the first word is a noun ("a walk in the park"), so a verbal
            // expression is not what the sentence says.
            if (!senses || (senses->wordClass == WordClass::verb && at > 0 && isNounContext(lower[at - 1])))
                continue;
            // Candidates are tried in order, so the form as written beats the reduced forms at the
            // same length, and any longer expression beats a shorter one.
            EnglishUnit unit;
            unit.surface = joined(words, at, count, " ");
            unit.lemma = candidate;
            unit.wordClass = senses->wordClass;
            unit.phrase = true;
            // Without a translation the expression would be an empty card; its words say more.
            if (!chineseFor(unit).empty())
                return unit;
        }
    }
    return std::nullopt;
}

// Function words return at once with the table's lemma and abbreviation and no WordNet class. A
// word WordNet doesn't know keeps its lowercase form as its lemma and gets no class.
EnglishUnit EnglishAnalyzer::wordUnit(const std::string& word, const std::string& lower,
                                      const std::string& previousLower, const std::string& nextLower) const
{
    EnglishUnit unit;
    unit.surface = word;
    unit.lemma = lower;
    if (const auto function = englishFunctionWord(lower)) {
        unit.lemma = function->lemma;
        unit.functionPos = function->pos;
        return unit;
    }
    std::optional<WordClass> preferred;
    // After a determiner a word is a noun, unless a noun follows it: "the quick fox".
    const bool nounFollows = !nextLower.empty() && !englishFunctionWord(nextLower)
                             && !_wordNet.baseForms(nextLower, WordClass::noun).empty();
    // For "the quick fox", "quick" follows "the" and "fox" has a noun base, so adjective is
    // preferred if "quick" has an adjective base; otherwise noun is preferred.
    if (isNounContext(previousLower))
        preferred = nounFollows && !_wordNet.baseForms(lower, WordClass::adjective).empty()
                        ? WordClass::adjective
                        : WordClass::noun;
    else if (isVerbContext(previousLower))
        preferred = WordClass::verb;
    // The most frequent class wins, counting a class twice where the word is a lemma as
    // written ("interesting" is an adjective before it is a form of "interest").
    std::uint32_t bestWeight = 0;
    bool found = false;
    // Once the preferred class has a base form, it takes the unit and ends the loop whatever its
    // weight. Otherwise the heaviest class wins, and a tie keeps the earlier class. For example, a
    // lemma as written with frequency 4 weighs 11 and beats a reduced form with frequency 10.
    for (const WordClass wordClass :
         {WordClass::noun, WordClass::verb, WordClass::adjective, WordClass::adverb}) {
        const auto forms = _wordNet.baseForms(lower, wordClass);
        if (forms.empty())
            continue;
        const LemmaSenses* senses = _wordNet.senses(forms.front(), wordClass);
        const std::uint32_t weight = forms.front() == lower ? 2 * senses->frequency + 3 : senses->frequency;
        if (wordClass == preferred || !found || weight > bestWeight) {
            found = true;
            bestWeight = weight;
            unit.lemma = forms.front();
            unit.wordClass = wordClass;
        }
        if (wordClass == preferred)
            break;
    }
    return unit;
}

std::vector<EnglishUnit> EnglishAnalyzer::units(const std::vector<std::string>& words) const
{
    std::vector<std::string> lower;
    lower.reserve(words.size());
    for (const std::string& word : words)
        lower.push_back(toLowerAscii(word));
    std::vector<EnglishUnit> found;
    // The position advances by the number of words the phrase covered, counted from the
    // underscores in its lemma: "take_off" advances by 2.
    for (std::size_t at = 0; at < words.size();) {
        if (auto phrase = phraseAt(lower, words, at)) {
            at += static_cast<std::size_t>(std::count(phrase->lemma.begin(), phrase->lemma.end(), '_')) + 1;
            found.push_back(std::move(*phrase));
            continue;
        }
        // Neighbours are passed lowercased, or empty at the ends of the clause, which the context
        // tests treat as no context.
        found.push_back(wordUnit(words[at], lower[at], at > 0 ? lower[at - 1] : std::string(),
                                 at + 1 < lower.size() ? lower[at + 1] : std::string()));
        ++at;
    }
    return found;
}

std::string EnglishAnalyzer::chineseFor(const EnglishUnit& unit) const
{
    // The lemma is tried before the surface form, so "took" is looked up as "take" first and then
    // as "took".
    std::vector<std::string> keys{withSpaces(unit.lemma), toLowerAscii(unit.surface)};
    for (const std::string& key : keys) {
        const auto words = chineseForEnglish(_cedict, key, unit.wordClass, translationsShown);
        if (!words.empty())
            return words.size() == 1 ? words[0] : words[0] + "；" + words[1];
    }
    // Function words and unknown words stop here, because they have no WordNet senses to take
    // synonyms from.
    if (!unit.wordClass)
        return {};
    // No gloss names the word itself: try the other words of its first senses.
    const LemmaSenses* senses = _wordNet.senses(unit.lemma, *unit.wordClass);
    for (const std::string& synonym : _wordNet.synonyms(unit.lemma, *senses, synonymsTried)) {
        const auto words = chineseForEnglish(_cedict, synonym, unit.wordClass, 1);
        if (!words.empty())
            return words[0];
    }
    return {};
}

WordEntry EnglishAnalyzer::describe(const EnglishUnit& unit, bool withPhonetic) const
{
    WordEntry entry;
    entry.original = unit.surface;
    entry.isPhrase = unit.phrase;
    entry.translation = chineseFor(unit);
    // The phonetics come from the lowercased surface form as written, not from the lemma.
    if (withPhonetic)
        entry.phonetic = _ipa.transcribe(toLowerAscii(unit.surface));
    // A function word's abbreviation takes precedence over a WordNet class.
    if (unit.functionPos)
        entry.pos = unit.functionPos;
    else if (unit.wordClass)
        entry.pos = posAbbreviation(*unit.wordClass);
    // An example is given only when WordNet knows the lemma in that class.
    if (unit.wordClass) {
        if (const LemmaSenses* senses = _wordNet.senses(unit.lemma, *unit.wordClass))
            entry.example = _wordNet.example(unit.lemma, *senses);
    }
    return entry;
}

} // namespace devserver
