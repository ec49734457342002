#pragma once

#include <filesystem>
#include <string>

namespace devserver {

// A whole file's bytes; throws std::runtime_error naming the file and, when given, what to do.
std::string readFileText(const std::filesystem::path& file, const std::string& remedy = {});

} // namespace devserver
