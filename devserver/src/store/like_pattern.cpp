/*
 * Builds a contains-match LIKE pattern: the text between two % signs, with each %, _ and backslash
 * escaped by a backslash, so "a_b" gives "%a\_b%".
 */
#include "store/like_pattern.h"

namespace devserver {

std::string containsPattern(const std::string& text)
{
    std::string pattern = "%";
    for (const char c : text) {
        if (c == '%' || c == '_' || c == '\\')
            pattern.push_back('\\');
        pattern.push_back(c);
    }
    pattern.push_back('%');
    return pattern;
}

} // namespace devserver
