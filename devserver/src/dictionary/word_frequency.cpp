/*
 * Loads the frequency table into a map from word to rank, where the rank is the word's position
 * among the lines kept, and looks words up by string_view without building a key string.
 */
#include "dictionary/word_frequency.h"

#include "core/file_text.h"

#include <sstream>
#include <stdexcept>

namespace devserver {

WordFrequency WordFrequency::load(const std::filesystem::path& table)
{
    std::istringstream lines(readFileText(table, "run scripts/lib/prepare-data.sh"));
    WordFrequency frequency;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tab = line.find('\t');
        // Lines without a tab or with an empty word are skipped and take no rank. A repeated word
        // keeps its first rank, and because the rank is the map size plus one, the next new word
        // takes the following number.
        if (tab != std::string::npos && tab > 0)
            frequency._ranks.emplace(line.substr(0, tab), frequency._ranks.size() + 1);
    }
    if (frequency._ranks.empty())
        throw std::runtime_error("no words in " + table.string());
    return frequency;
}

std::optional<std::size_t> WordFrequency::rank(std::string_view word) const
{
    const auto found = _ranks.find(word);
    if (found == _ranks.end())
        return std::nullopt;
    return found->second;
}

} // namespace devserver
