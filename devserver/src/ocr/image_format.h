#pragma once

#include <optional>
#include <string>

namespace devserver {

// The file extension of a PNG, JPEG, GIF, BMP, TIFF or WebP image judged by its first bytes;
// nothing for anything else.
std::optional<std::string> imageExtension(const std::string& bytes);

} // namespace devserver
