#pragma once

#include "dictionary/wordnet.h"

#include <cstddef>
#include <string>
#include <vector>

namespace devserver {

struct Dictionaries;
struct TopicRow;

// One word a practice text teaches, as WordNet describes its commonest sense.
struct WordSense {
    std::string word;
    WordClass wordClass = WordClass::noun;
    std::string definition;            // "a breakfast food prepared from grain"
    std::vector<std::string> examples; // WordNet's example sentences, those using the word first
};

struct TopicMaterial {
    std::string theme; // the topic's leading English theme ("breakfast"), else its name
    std::vector<WordSense> words;
};

// The words a topic's practice draws on: the user's word list first, then the words the word
// generator finds for the topic's themes, up to `wanted`; only words WordNet defines.
TopicMaterial topicMaterial(const Dictionaries& dictionaries, const TopicRow& topic,
                            const std::vector<std::string>& listed, std::size_t wanted);

} // namespace devserver
