#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

// The pixels decoding the image would make, as its header declares them, read without decoding
// it (for a GIF, every frame's); nothing when the header cannot be read. An image of a few
// kilobytes may declare billions.
std::optional<std::uint64_t> declaredPixelCount(const std::string& bytes);

} // namespace devserver
