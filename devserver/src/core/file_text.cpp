/*
 * Reads a whole file as raw bytes, opening it in binary mode so no line endings are translated,
 * and on failure throws with the remedy in parentheses when one is given.
 */
#include "core/file_text.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace devserver {

std::string readFileText(const std::filesystem::path& file, const std::string& remedy)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string() + (remedy.empty() ? "" : " (" + remedy + ")"));
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

} // namespace devserver
