#include "learning/word_generator.h"

#include "core/utf8.h"
#include "dictionary/dictionaries.h"
#include "translate/function_words.h"
#include "translate/part_of_speech.h"
#include "translate/reverse_lookup.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace devserver {

namespace {

constexpr std::size_t nounSensesUsed = 1;
constexpr std::size_t verbSensesUsed = 1;
constexpr std::size_t mentionsUsed = 80;
constexpr std::size_t definitionMentionsUsed = 25;
constexpr std::size_t largestSiblingFamily = 30;
constexpr std::size_t rarestRank = 30000;
// Definition words commoner than these say little about a theme: "day" and "place" are no
// vocabulary of their own, and "act" or "state" lead to whole fields of unrelated words.
constexpr std::size_t commonestDefinitionWordRank = 300;
constexpr std::size_t commonestLeadingWordRank = 900;

// How closely a relation ties a word to its theme.
enum Closeness : int {
    theme = 10,
    kind = 7,           // a kind or part of the theme, or a word derived from it
    member = 6,         // in the theme's topic domain, or a synonym
    mentions = 5,       // its definition mentions the theme
    kindOfKind = 4,
    sibling = 3,        // another kind of what the theme is a kind of
    inDefinition = 3,   // named in the definition of the theme or of one of its kinds
};

// The spoken-frequency ranks that suit each level: A1 the commonest thousand words, C2 up to
// the rarest words kept.
std::size_t highestRankFor(const std::string& level)
{
    static const std::map<std::string, std::size_t> ranks{
        {"A1", 1000}, {"A2", 2500}, {"B1", 5000}, {"B2", 10000}, {"C1", 20000}, {"C2", rarestRank}};
    const auto found = ranks.find(level);
    return found == ranks.end() ? ranks.at("B1") : found->second;
}

std::size_t lowestRankFor(const std::string& level)
{
    static const std::map<std::string, std::string> easier{
        {"A2", "A1"}, {"B1", "A2"}, {"B2", "B1"}, {"C1", "B2"}, {"C2", "C1"}};
    const auto found = easier.find(level);
    return found == easier.end() ? 0 : highestRankFor(found->second);
}

struct Candidate {
    WordClass wordClass;
    int closeness = 0;
    int relations = 0;
};

// Collects the words related to the themes, each with its closest relation.
class Collector {
public:
    Collector(const WordNet& wordNet, const WordFrequency& frequency)
        : _wordNet(wordNet)
        , _frequency(frequency)
    {
    }

    void addTheme(const std::string& lemma, int penalty)
    {
        _penalty = penalty;
        const LemmaSenses* nouns = _wordNet.senses(lemma, WordClass::noun);
        const LemmaSenses* verbs = _wordNet.senses(lemma, WordClass::verb);
        // A word's verb senses count only when it is mostly a verb ("travel", not "weather").
        if (verbs && nouns && verbs->frequency < nouns->frequency)
            verbs = nullptr;
        for (const LemmaSenses* senses : {nouns, verbs}) {
            if (!senses)
                continue;
            addWord(lemma, senses->wordClass, Closeness::theme);
            const std::size_t used = senses->wordClass == WordClass::noun ? nounSensesUsed : verbSensesUsed;
            const auto synsets = _wordNet.synsetsOf(*senses);
            for (std::size_t i = 0; i < std::min(used, synsets.size()); ++i)
                addSense(synsets[i]);
            if (senses->wordClass == WordClass::noun && !synsets.empty())
                addDefinitionMentions(synsets.front());
        }
        for (const WordClass wordClass : {WordClass::noun, WordClass::verb}) {
            const auto mentioning = _wordNet.synsetsMentioning(lemma, wordClass);
            for (std::size_t i = 0; i < std::min(mentionsUsed, mentioning.size()); ++i)
                addSynset(mentioning[i], Closeness::mentions);
        }
    }

    const std::map<std::string, Candidate>& candidates() const { return _candidates; }

private:
    void addSense(SynsetRef sense)
    {
        addSynset(sense, Closeness::member);
        addDefinitionWords(sense);
        for (const SynsetPointer& pointer : _wordNet.pointersOf(sense)) {
            const std::string& symbol = pointer.symbol;
            if (symbol == "~" || symbol == "~i") {
                addSynset(pointer.target, Closeness::kind);
                addDefinitionWords(pointer.target);
                for (const SynsetPointer& deeper : _wordNet.pointersOf(pointer.target)) {
                    if (deeper.symbol == "~" || deeper.symbol == "~i")
                        addSynset(deeper.target, Closeness::kindOfKind);
                }
            } else if (symbol == "%p" || symbol == "%m" || symbol == "%s" || symbol == "+") {
                addSynset(pointer.target, Closeness::kind);
            } else if (symbol == "-c" || symbol == "-u") {
                addSynset(pointer.target, Closeness::member);
            } else if (symbol == "@" && sense.wordClass == WordClass::noun) {
                addSiblings(pointer.target, sense);
            }
        }
    }

    // Other kinds of what the theme is a kind of ("lunch" beside "breakfast"), unless that
    // family is too large to say anything ("act", "object").
    void addSiblings(SynsetRef parent, SynsetRef self)
    {
        std::vector<SynsetRef> family;
        for (const SynsetPointer& pointer : _wordNet.pointersOf(parent)) {
            if (pointer.symbol == "~" && !(pointer.target == self))
                family.push_back(pointer.target);
        }
        if (family.size() > largestSiblingFamily)
            return;
        for (const SynsetRef sibling : family)
            addSynset(sibling, Closeness::sibling);
    }

    // The telling nouns a definition names ("a breakfast that includes a roll and coffee").
    std::vector<std::string> definitionNouns(SynsetRef synset, std::size_t commonestRank) const
    {
        const std::string_view gloss = _wordNet.glossOf(synset);
        const std::string_view definition = gloss.substr(0, gloss.find(';'));
        std::vector<std::string> nouns;
        std::string word;
        for (std::size_t at = 0; at <= definition.size(); ++at) {
            const char c = at < definition.size() ? definition[at] : ' ';
            if (c >= 'a' && c <= 'z') {
                word += c;
                continue;
            }
            if (!word.empty() && !englishFunctionWord(word)) {
                const auto forms = _wordNet.baseForms(word, WordClass::noun);
                const auto rank = forms.empty() ? std::nullopt : _frequency.rank(forms.front());
                if (rank && *rank > commonestRank)
                    nouns.push_back(forms.front());
            }
            word.clear();
        }
        return nouns;
    }

    void addDefinitionWords(SynsetRef synset)
    {
        for (const std::string& noun : definitionNouns(synset, commonestDefinitionWordRank))
            addWord(noun, WordClass::noun, Closeness::inDefinition);
    }

    // Words of the theme's own field whose definitions use the words of the theme's definition:
    // "rain" and "snow" speak of the "atmosphere" and "precipitation" that define "weather".
    void addDefinitionMentions(SynsetRef sense)
    {
        const int field = _wordNet.lexFileOf(sense);
        for (const std::string& noun : definitionNouns(sense, commonestLeadingWordRank)) {
            std::size_t added = 0;
            for (const SynsetRef synset : _wordNet.synsetsMentioning(noun, WordClass::noun)) {
                if (_wordNet.lexFileOf(synset) != field)
                    continue;
                addSynset(synset, Closeness::kindOfKind);
                if (++added >= definitionMentionsUsed)
                    break;
            }
        }
    }

    void addSynset(SynsetRef synset, int closeness)
    {
        for (const std::string& lemma : _wordNet.lemmasOf(synset))
            addWord(lemma, synset.wordClass, closeness);
    }

    void addWord(const std::string& lemma, WordClass wordClass, int closeness)
    {
        // Single plain words only: names, abbreviations and phrases are no vocabulary to drill.
        const bool plain = lemma.size() >= 3 && std::all_of(lemma.begin(), lemma.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || c == '-';
        });
        if (!plain || englishFunctionWord(lemma))
            return;
        // Things and people make better first words for a theme than ways of moving.
        const int score = closeness - _penalty - (wordClass == WordClass::verb ? 1 : 0);
        auto [it, added] = _candidates.try_emplace(lemma, Candidate{wordClass, score, 1});
        if (!added) {
            ++it->second.relations;
            if (score > it->second.closeness) {
                it->second.closeness = score;
                it->second.wordClass = wordClass;
            }
        }
    }

    const WordNet& _wordNet;
    const WordFrequency& _frequency;
    std::map<std::string, Candidate> _candidates;
    int _penalty = 0;
};

} // namespace

WordGenerator::WordGenerator(const Dictionaries& dictionaries)
    : _dictionaries(dictionaries)
{
}

std::vector<GeneratedWord> WordGenerator::generate(const std::vector<std::string>& themes,
                                                   const std::string& level, std::size_t count,
                                                   const std::set<std::string>& known) const
{
    Collector collector(_dictionaries.wordNet, _dictionaries.frequency);
    for (std::size_t i = 0; i < themes.size(); ++i)
        collector.addTheme(themes[i], static_cast<int>(std::min<std::size_t>(i, 2)));

    struct Ranked {
        const std::string* word;
        const Candidate* candidate;
        int fit; // 0 suits the level, 1 easier, 2 harder
        std::size_t rank;
    };
    const std::size_t lowest = lowestRankFor(level);
    const std::size_t highest = highestRankFor(level);
    std::vector<Ranked> ranked;
    for (const auto& [word, candidate] : collector.candidates()) {
        const auto rank = _dictionaries.frequency.rank(word);
        if (!rank || *rank > rarestRank || known.count(word))
            continue;
        const int fit = *rank > highest ? 2 : *rank <= lowest ? 1 : 0;
        ranked.push_back({&word, &candidate, fit, *rank});
    }
    // Close relations first; among equally close words, those of the level, then the commonest.
    const auto strength = [](const Candidate& c) { return c.closeness + std::min(c.relations - 1, 2); };
    std::sort(ranked.begin(), ranked.end(), [&](const Ranked& a, const Ranked& b) {
        const int left = strength(*a.candidate), right = strength(*b.candidate);
        if (left != right)
            return left > right;
        if (a.fit != b.fit)
            return a.fit < b.fit;
        return a.rank < b.rank;
    });

    std::vector<GeneratedWord> words;
    for (const Ranked& entry : ranked) {
        if (words.size() >= count)
            break;
        const std::string& word = *entry.word;
        const WordClass wordClass = entry.candidate->wordClass;
        const auto chinese = chineseForEnglish(_dictionaries.cedict, word, wordClass, 2);
        if (chinese.empty())
            continue;
        GeneratedWord generated;
        generated.word = word;
        generated.translation = chinese.size() == 1 ? chinese[0] : chinese[0] + "；" + chinese[1];
        generated.phonetic = _dictionaries.ipa->transcribe(word);
        generated.pos = posAbbreviation(wordClass);
        if (const LemmaSenses* senses = _dictionaries.wordNet.senses(word, wordClass))
            generated.example = _dictionaries.wordNet.example(word, *senses).value_or("");
        words.push_back(std::move(generated));
    }
    return words;
}

} // namespace devserver
