#pragma once

#include "practice/topic_material.h"

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace devserver {

// A word as a passage presents it: the sentence that defines it and, when it has one, the
// example sentence quoted for it, both exactly as they stand in the text.
struct PresentedWord {
    const WordSense* sense = nullptr;
    std::string definitionSentence;
    std::optional<std::string> example;
};

struct Passage {
    std::string title;
    std::string content; // paragraphs separated by blank lines
    std::size_t wordCount = 0;
    std::vector<PresentedWord> presented;
};

// Writes a passage about a topic from its words' definitions and examples, paragraph by
// paragraph, until it holds about `targetWords` words: an opening, one short paragraph per
// few words, and a closing that sums the words up. Gives nothing when the material is empty.
std::optional<Passage> writePassage(const TopicMaterial& material, std::size_t targetWords, std::mt19937& random);

} // namespace devserver
