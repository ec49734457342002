#pragma once

#include "dictionary/cedict.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace devserver {

// How common English words are in speech (SUBTLEX), as ranks: 1 is the most frequent word.
// Read from the table prepare-data.sh writes, most frequent first.
class WordFrequency {
public:
    // Throws std::runtime_error when the table is missing or empty.
    static WordFrequency load(const std::filesystem::path& table);

    // The rank of a lower-case word, or nothing for a word the list does not have.
    std::optional<std::size_t> rank(std::string_view word) const;

private:
    TextMap<std::size_t> _ranks;
};

} // namespace devserver
