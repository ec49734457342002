#pragma once

#include <optional>
#include <string_view>

namespace devserver {

// How much each word carries: low = translation only, medium = + phonetic and part of speech,
// high = + an example (and the higher price).
enum class DetailLevel { low, medium, high };

// none = every word; simple = leave out stop words and Chinese particles.
enum class FilterLevel { none, simple };

std::optional<DetailLevel> parseDetailLevel(std::string_view text);
std::optional<FilterLevel> parseFilterLevel(std::string_view text);

} // namespace devserver
