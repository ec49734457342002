/*
 * Turns the exact lowercase request words into detail and filter levels; any other spelling,
 * including another case or surrounding spaces, gives an empty optional for the caller to refuse.
 */
#include "translate/translation_levels.h"

namespace devserver {

std::optional<DetailLevel> parseDetailLevel(std::string_view text)
{
    if (text == "low")
        return DetailLevel::low;
    if (text == "medium")
        return DetailLevel::medium;
    if (text == "high")
        return DetailLevel::high;
    return std::nullopt;
}

std::optional<FilterLevel> parseFilterLevel(std::string_view text)
{
    if (text == "none")
        return FilterLevel::none;
    if (text == "simple")
        return FilterLevel::simple;
    return std::nullopt;
}

} // namespace devserver
