#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace devserver {

enum class WordClass { noun, verb, adjective, adverb };

// A lemma's senses in one word class. frequency is how often its senses were seen in WordNet's
// sense-tagged corpus, which orders the classes of an ambiguous word by how common they are.
struct LemmaSenses {
    WordClass wordClass;
    std::uint32_t frequency;
    std::vector<std::uint32_t> synsetOffsets;
};

// One synset: its class and its byte offset in that class's data file.
struct SynsetRef {
    WordClass wordClass;
    std::uint32_t offset;

    friend bool operator==(const SynsetRef&, const SynsetRef&) = default;
};

// A relation from one synset to another, by WordNet's pointer symbol ("~" hyponym, "%p" part,
// "+" derivation, ...).
struct SynsetPointer {
    std::string symbol;
    SynsetRef target;
};

// WordNet's database files (Debian's wordnet-base): lemmas, base forms and example sentences.
// Multi-word lemmas are written with "_" between the words, as in the files.
class WordNet {
public:
    // Throws std::runtime_error when a file is missing.
    static WordNet load(const std::filesystem::path& dir);

    // The lemmas a lower-case word form can come from in a class: the form itself when it is a
    // lemma, then the irregular forms' lemmas, then those the suffix rules give.
    std::vector<std::string> baseForms(const std::string& form, WordClass wordClass) const;

    const LemmaSenses* senses(const std::string& lemma, WordClass wordClass) const;

    // An example sentence from the first senses, preferring one that uses the lemma.
    std::optional<std::string> example(const std::string& lemma, const LemmaSenses& senses) const;

    // The other lemmas of the first synsets, in order, without "_".
    std::vector<std::string> synonyms(const std::string& lemma, const LemmaSenses& senses,
                                      std::size_t limit) const;

    // The synsets of a lemma's senses, most common sense first.
    std::vector<SynsetRef> synsetsOf(const LemmaSenses& senses) const;
    // The synset's lemmas as the files write them ("_" between words, no adjective markers).
    std::vector<std::string> lemmasOf(SynsetRef synset) const;
    std::vector<SynsetPointer> pointersOf(SynsetRef synset) const;
    // The definition and examples after the "|".
    std::string_view glossOf(SynsetRef synset) const { return gloss(synset.wordClass, synset.offset); }
    // The lexicographer file the synset belongs to (13 is noun.food, 19 noun.phenomenon, ...).
    int lexFileOf(SynsetRef synset) const;
    // Synsets of a class whose gloss uses the lower-case word as a whole word.
    std::vector<SynsetRef> synsetsMentioning(const std::string& word, WordClass wordClass) const;

    // The most words a lemma has.
    std::size_t longestLemmaWords() const { return _longestLemmaWords; }

private:
    WordNet() = default;
    void readFrequencies(const std::filesystem::path& counts);
    std::string_view gloss(WordClass wordClass, std::uint32_t offset) const;
    std::vector<std::string> synsetWords(WordClass wordClass, std::uint32_t offset) const;
    std::string_view synsetLine(WordClass wordClass, std::uint32_t offset) const;

    static constexpr std::size_t classCount = 4;
    std::array<std::unordered_map<std::string, LemmaSenses>, classCount> _index;
    std::array<std::unordered_map<std::string, std::vector<std::string>>, classCount> _exceptions;
    std::array<std::string, classCount> _data;
    std::size_t _longestLemmaWords = 1;
};

} // namespace devserver
