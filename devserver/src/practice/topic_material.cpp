/*
 * Builds the practice material for a topic: an English theme plus up to `wanted` words, each with
 * a WordNet definition and example sentences. topicMaterial takes the theme from topicThemes and
 * adds the user's listed words first, then the word generator's words for the themes. Each word
 * goes through senseOf, which picks a sense, cuts the definition out of its gloss with
 * definitionOf and gathers examples with examplesOf. A word whose definition is missing, too short
 * or too long is dropped, so fewer than `wanted` words can come back.
 */
#include "practice/topic_material.h"

#include "core/utf8.h"
#include "dictionary/dictionaries.h"
#include "learning/learning_store.h"
#include "learning/topic_themes.h"
#include "learning/word_generator.h"
#include "practice/english_text.h"
#include "translate/part_of_speech.h"

#include <algorithm>
#include <optional>
#include <set>

namespace devserver {

namespace {

// At most this many examples per word; examples must have 3 to 20 words and definitions 2 to 30
// words.
constexpr std::size_t examplesKept = 3;
constexpr std::size_t longestExampleWords = 20;
constexpr std::size_t longestDefinitionWords = 30;

// "(botany) a plant that ...; more ...; \"an example\"" -> "a plant that ...".
std::string definitionOf(std::string_view gloss)
{
    // The definition ends at the first quote or semicolon: in "(botany) a plant that grows; more;
    // \"an example\"" the cut falls at the first ';', leaving "(botany) a plant that grows". If
    // neither occurs, both finds give npos and the whole gloss is kept.
    std::string_view definition = gloss.substr(0, std::min(gloss.find('"'), gloss.find(';')));
    // Drops each leading parenthesised label and the spaces after it, so "(botany) a plant that
    // grows" becomes "a plant that grows". An unclosed '(' stops the loop and stays in the text.
    while (!definition.empty() && definition.front() == '(') {
        const std::size_t close = definition.find(')');
        if (close == std::string_view::npos)
            break;
        definition.remove_prefix(close + 1);
        while (!definition.empty() && definition.front() == ' ')
            definition.remove_prefix(1);
    }
    std::string text = trimmed(definition);
    // Trailing ';', ':' and spaces left after trimming are removed, so "a plant that grows:" ends
    // at "grows".
    while (!text.empty() && (text.back() == ';' || text.back() == ' ' || text.back() == ':'))
        text.pop_back();
    return text;
}

std::vector<std::string> examplesOf(std::string_view gloss, const std::string& word)
{
    std::vector<std::string> using_, others;
    // After each example the search moves past its closing quote, so quotes pair as open and close
    // in order. A lone trailing quote ends the scan.
    for (std::size_t open = gloss.find('"'); open != std::string_view::npos; open = gloss.find('"', open + 1)) {
        const std::size_t close = gloss.find('"', open + 1);
        if (close == std::string_view::npos)
            break;
        const std::string example = trimmed(gloss.substr(open + 1, close - open - 1));
        open = close;
        const std::size_t words = englishWordCount(example);
        // Fragments under 3 words or over 20 are skipped, but they still use up their pair of
        // quotes.
        if (words < 3 || words > longestExampleWords)
            continue;
        const auto spoken = englishWords(example);
        // Prefix match on each lower-cased word of the example, so for "plant" both "Plants grow"
        // and "planted" count as using it.
        const bool usesWord = std::any_of(spoken.begin(), spoken.end(), [&](const std::string& w) {
            return toLowerAscii(w).rfind(word, 0) == 0;
        });
        (usesWord ? using_ : others).push_back(example);
    }
    // Examples that use the word come first, each group in gloss order, and only the first three
    // of the joined list are kept.
    using_.insert(using_.end(), others.begin(), others.end());
    if (using_.size() > examplesKept)
        using_.resize(examplesKept);
    return using_;
}

// Maps the generator's part-of-speech text back to one of four word classes. Any other text gives
// nullopt, and senseOf then falls back to the word's most common senses.
std::optional<WordClass> classOfAbbreviation(const std::string& pos)
{
    for (const WordClass wordClass : {WordClass::noun, WordClass::verb, WordClass::adjective, WordClass::adverb}) {
        if (posAbbreviation(wordClass) == pos)
            return wordClass;
    }
    return std::nullopt;
}

std::optional<WordSense> senseOf(const WordNet& wordNet, const std::string& word, std::optional<WordClass> wordClass)
{
    // A known class is tried first. If WordNet has no senses for it, mostCommonSenses picks from
    // any class, so the returned class can differ from the one asked for.
    const LemmaSenses* senses = wordClass ? wordNet.senses(word, *wordClass) : nullptr;
    if (!senses)
        senses = mostCommonSenses(wordNet, word);
    if (!senses)
        return std::nullopt;
    const auto synsets = wordNet.synsetsOf(*senses);
    if (synsets.empty())
        return std::nullopt;
    WordSense sense;
    sense.word = word;
    sense.wordClass = senses->wordClass;
    const std::string_view gloss = wordNet.glossOf(synsets.front());
    // Only the first synset's gloss supplies the definition, and its word count alone decides
    // whether the word is used at all.
    sense.definition = definitionOf(gloss);
    const std::size_t definitionWords = englishWordCount(sense.definition);
    if (definitionWords < 2 || definitionWords > longestDefinitionWords)
        return std::nullopt;
    // Examples come from every synset in order until three are held, so later senses can fill in
    // when the first has none.
    for (const SynsetRef synset : synsets) {
        for (std::string& example : examplesOf(wordNet.glossOf(synset), word)) {
            if (sense.examples.size() < examplesKept)
                sense.examples.push_back(std::move(example));
        }
    }
    return sense;
}

} // namespace

TopicMaterial topicMaterial(const Dictionaries& dictionaries, const TopicRow& topic,
                            const std::vector<std::string>& listed, std::size_t wanted)
{
    const std::vector<std::string> themes = topicThemes(dictionaries, topic.name, topic.description);
    TopicMaterial material;
    material.theme = themes.empty() ? topic.name : themes.front();
    // Underscores in a theme become spaces, so "ice_cream" is shown as "ice cream".
    std::replace(material.theme.begin(), material.theme.end(), '_', ' ');

    std::set<std::string> taken;
    const auto add = [&](const std::string& word, std::optional<WordClass> wordClass) {
        // The word goes into `taken` before senseOf runs. A word WordNet rejects is therefore not
        // tried again when the generator offers it later.
        if (material.words.size() >= wanted || !taken.insert(word).second)
            return;
        if (auto sense = senseOf(dictionaries.wordNet, word, wordClass))
            material.words.push_back(std::move(*sense));
    };
    for (const std::string& word : listed)
        add(word, std::nullopt);
    // The generator runs only when listed words left room and there are themes. `known` lets it
    // leave out words the user already listed.
    if (material.words.size() < wanted && !themes.empty()) {
        const std::set<std::string> known(listed.begin(), listed.end());
        for (const GeneratedWord& generated :
             WordGenerator(dictionaries).generate(themes, topic.difficulty, wanted, known))
            add(generated.word, classOfAbbreviation(generated.pos));
    }
    return material;
}

} // namespace devserver
